#include "modules/waste/ui/measures/MarkedWasteWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/measures/MeasureSql.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/DBMemo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace waste {

namespace {

// From this client height the FKKO name shows above the RKKO name.
constexpr int FullNamesHeight = 550;
// From this grid width the name column shows.
constexpr int NameColumnGridWidth = 170;

}   // namespace

QIcon MarkIcon(bool marked)
{
    return QApplication::style()->standardIcon(marked ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton);
}

TMarkedWasteWnd::TMarkedWasteWnd(QObject* owner, const QString& projectId, const QString& title)
    : TInventoryWnd(owner, projectId, QString(), title, 0)
{
    Scope.Group = IsGroupCollection(WS.Kodp);
    Scope.HostMaster = HostMode();
    DataType = WS.Kodp.isEmpty() ? -1 : DataCollectionKind(WS.Kodp);
    Wastes = CreateWasteDataSet(this);
    Wastes->Name = QStringLiteral("Limit_phsv");
    Wastes->CanEdit = Wastes->CanInsert = Wastes->CanDelete = false;
    WasteSource = new TDataSource(Wastes);
    WASTE_SV = CreateWasteDataSet(this);
    WASTE_SV->Name = QStringLiteral("WASTE_SV");
    WASTE_SV->SetTablename(QStringLiteral("WASTE_SV"));
    WASTE_SV->OnlyDataField = true;
    WASTE_SV->AutoGen = !WS.ReadOnly;
    WASTE_SV->CanEdit = WASTE_SV->CanInsert = WASTE_SV->CanDelete = !WS.ReadOnly;
    WASTE_SV->SetDataSource(WasteSource);
    WASTE_SV->BeforePost = [this](TDataSet* row) { StampNewRow(row); };
    const auto committed = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        Wastes->ReQueryAndRelocate(QStringLiteral("ID_WASTE"));
        updateMarkPicture();
    };
    WASTE_SV->AfterPost = committed;
    WASTE_SV->AfterDelete = committed;
    WASTE_SV->AfterScroll = [this](TDataSet*) { updateMarkPicture(); };
    Wastes->AfterScroll = [this](TDataSet*) { updateMarkPicture(); };
    MeasureSource = new TDataSource(WASTE_SV);

    CheckAct = AddWindowAction(this, QStringLiteral("Отметить"), "CheckAct", QKeySequence(), [this] { ToggleMark(); });
    CheckAct->setToolTip(QStringLiteral("Установить/убрать признак печати"));
    CheckAct->setEnabled(!WS.ReadOnly);
    PrintAct = AddWindowAction(this, QStringLiteral("Печать"), "PrintAct", QKeySequence(Qt::CTRL | Qt::Key_P), [] {});
    PrintAct->setEnabled(WS.AppType == 1);

    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    Body->addWidget(splitter, 1);
    WasteGrid = NewWatchedGrid(splitter, "WasteGrid", this);
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"CHECKED", "  ", "Отметка", 16},
                               {"KTV", "Код отхода", "Код отхода по РККО", 85},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                               {"KL_OP", "КО", "Класс опасности", 20}});
    WasteGrid->SetDataSource(WasteSource);
    WasteGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                         TGridDrawState) {
        if (dataCol != 0 || !Wastes->Active() || Wastes->IsEmpty())
            return;
        painter.fillRect(rect, palette().base());
        const bool marked = Wastes->FieldByName(QStringLiteral("CHECKED"))->AsInteger() == 1;
        painter.drawPixmap(rect.topLeft() + QPoint(1, 1), MarkIcon(marked).pixmap(14, 14));
    };
    WasteGrid->OnDblClick = [this](QObject*) {
        if (WasteGrid->SelectedIndex() == 0 && CheckAct->isEnabled())
            CheckAct->trigger();
    };

    auto* right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("RightPanel"));
    right->setMinimumWidth(429);
    RightLayout = new QVBoxLayout(right);
    RightLayout->setContentsMargins(4, 0, 0, 0);
    NamesPanel = new QWidget(right);
    NamesPanel->setObjectName(QStringLiteral("NamesPanel"));
    auto* names = new QFormLayout(NamesPanel);
    names->setContentsMargins(0, 0, 0, 0);
    FkkoNameEdit = NewFieldEdit(NamesPanel, WasteSource, "NKTV786", true);
    FkkoNameLabel = new QLabel(QStringLiteral("Наименование отхода\r\nпо ФККО:"), NamesPanel);
    names->addRow(FkkoNameLabel, FkkoNameEdit);
    names->addRow(QStringLiteral("Наименование отхода\r\nпо РККО:"), NewFieldEdit(NamesPanel, WasteSource, "NKTV", true));
    names->addRow(QStringLiteral("Код отхода по ФККО:"), NewFieldEdit(NamesPanel, WasteSource, "KTV786", true));
    RightLayout->addWidget(NamesPanel);
    splitter->setStretchFactor(0, 1);

    auto* legend = new QWidget(this);
    auto* legendRow = new QHBoxLayout(legend);
    legendRow->setContentsMargins(4, 0, 4, 0);
    for (auto [label, marked] : {std::pair{&UnmarkedLegend, false}, std::pair{&MarkedLegend, true}}) {
        auto* picture = new QLabel(legend);
        picture->setPixmap(MarkIcon(marked).pixmap(14, 14));
        legendRow->addWidget(picture);
        *label = new QLabel(legend);
        legendRow->addWidget(*label);
    }
    legendRow->addStretch(1);
    Body->addWidget(legend);
}

TMarkedWasteWnd::~TMarkedWasteWnd()
{
    WasteGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TDBMemo* memo : findChildren<TDBMemo*>())
        memo->SetDataSource(nullptr);
    WASTE_SV->SetDataSource(nullptr);
    delete MeasureSource;
    delete WasteSource;
}

TDBMemo* TMarkedWasteWnd::NewMeasureMemo(QWidget* parent, const char* field)
{
    auto* memo = new TDBMemo(parent);
    memo->setObjectName(QString::fromLatin1(field) + QStringLiteral("Memo"));
    memo->SetDataSource(MeasureSource);
    memo->SetDataField(QString::fromLatin1(field));
    memo->setReadOnly(WS.ReadOnly);
    return memo;
}

void TMarkedWasteWnd::SetLegend(const QString& unmarked, const QString& marked)
{
    UnmarkedLegend->setText(unmarked);
    MarkedLegend->setText(marked);
}

void TMarkedWasteWnd::SetHeading(const QString& text)
{
    heading_ = text;
    StaticText->setText(text);
}

void TMarkedWasteWnd::DockedModeChanged(bool docked)
{
    TInventoryWnd::DockedModeChanged(docked);
    StaticText->setText(heading_);
}

void TMarkedWasteWnd::OpenLists(const TNamedSql& list, const TNamedSql& rows)
{
    const QString current = CurrentText(Wastes, "ID_WASTE");
    PostPendingEdit(WASTE_SV);
    WASTE_SV->Close();
    Scope.Kodp = WS.Kodp;
    Scope.Region = WS.Region;
    if (Scope.HostMaster && DockWnd)
        Wastes->SetDataSource(DockWnd->DataSource);
    OpenNamed(Wastes, list);
    WASTE_SV->CloseAndClearSql();
    WASTE_SV->SetTablename(QStringLiteral("WASTE_SV"));
    OpenNamed(WASTE_SV, rows);
    if (!current.isEmpty())
        Wastes->Locate(QStringLiteral("ID_WASTE"), current, {});
    updateMarkPicture();
}

void TMarkedWasteWnd::ToggleMark()
{
    if (!Wastes->Active() || Wastes->IsEmpty())
        return;
    EditUnlessEditing(WASTE_SV);
    TField* checked = WASTE_SV->FieldByName(QStringLiteral("CHECKED"));
    checked->SetAsInteger(ToggledMark(checked->IsNull() ? QVariant() : QVariant(checked->AsInteger())));
    WASTE_SV->Post();
}

void TMarkedWasteWnd::updateMarkPicture()
{
    const bool marked = WASTE_SV->Active() && !WASTE_SV->IsEmpty() &&
                        WASTE_SV->FieldByName(QStringLiteral("CHECKED"))->AsInteger() == 1;
    CheckAct->setIcon(MarkIcon(marked));
}

void TMarkedWasteWnd::PrintMeasures(const QString& templateName)
{
    PostPendingEdit(WASTE_SV);
    WS.ReportType = DataType;
    PrintForCurrentWaste([&templateName] { ShowEngineReport(templateName); });
}

void TMarkedWasteWnd::FinishEditing()
{
    PostPendingEdit(WASTE_SV);
}

void TMarkedWasteWnd::ResizeAll()
{
    const int width = WasteGrid->viewport()->width();
    TDBGridColumns& columns = WasteGrid->Columns();
    if (width >= NameColumnGridWidth) {
        columns[1]->SetWidth(85);
        columns[3]->SetWidth(40);
        columns[3]->SetTitle(QStringLiteral("Кл. оп."));
        columns[2]->SetVisible(true);
        columns[2]->SetWidth(std::max(20, width - columns[0]->Width() - 85 - 40 - 17));
    } else {
        columns[3]->SetWidth(20);
        columns[3]->SetTitle(QStringLiteral("КО"));
        columns[2]->SetVisible(false);
        columns[1]->SetWidth(std::max(20, width - columns[0]->Width() - 20 - 17));
    }
}

void TMarkedWasteWnd::resizeEvent(QResizeEvent* event)
{
    TInventoryWnd::resizeEvent(event);
    const bool full = height() >= FullNamesHeight;
    FkkoNameLabel->setVisible(full);
    FkkoNameEdit->setVisible(full);
    NamesPanel->setFixedHeight(full ? 100 : 65);
}

void TMarkedWasteWnd::closeEvent(QCloseEvent* event)
{
    FinishEditing();
    TInventoryWnd::closeEvent(event);
}

}   // namespace waste
