#include "modules/waste/ui/measures/Recycle.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/initialdata/InitialDataRules.h"
#include "modules/waste/core/measures/RecycleSql.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/technology/TechInfoWnd.h"
#include "modules/waste/ui/technology/TechnoListForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace waste {

namespace {

const QString RecycleTitle = QStringLiteral("Характеристика установок и технологий по переработке и обезвреживанию отходов");
const QColor HandEnteredColour(Qt::blue);

}   // namespace

TRecycleWnd::TRecycleWnd(QObject* owner, const QString& projectId)
    : TInventoryWnd(owner, projectId, QString(), RecycleTitle, 1)
{
    setObjectName(QStringLiteral("RecycleWnd"));
    setWindowTitle(RecycleTitle);
    Scope.Group = IsGroupCollection(WS.Kodp);
    Scope.HostMaster = HostMode();
    Wastes = CreateWasteDataSet(this);
    Wastes->Name = QStringLiteral("Limit_phsv");
    Wastes->CanEdit = Wastes->CanInsert = Wastes->CanDelete = false;
    WasteSource = new TDataSource(Wastes);
    WASTE_TECHREC = CreateInventoryDataSet(QStringLiteral("WASTE_TECHREC"), QStringLiteral("WASTE_TECHREC"),
                                           [this](TDataSet*) {
                                               ResizeAll();
                                               UpdateActions();
                                           });
    WASTE_TECHREC->SetDataSource(WasteSource);
    WASTE_TECHREC->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("ID_WASTE"))->SetAsString(CurrentText(Wastes, "ID_WASTE"));
        row->FieldByName(QStringLiteral("TYPETECHN"))->SetAsInteger(TechnologyKind);
    };
    TechnoSource = new TDataSource(WASTE_TECHREC);
    Wastes->AfterScroll = [this](TDataSet*) {
        ResizeAll();
        UpdateActions();
    };

    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    InsertAct = action(QStringLiteral("Ввод"), "InsertAct", QKeySequence(Qt::Key_Insert), [this] { Insert(); });
    DeleteAct = action(QStringLiteral("Удалить"), "DeleteAct", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                       [this] { DeleteCurrent(); });
    InfoAct = action(QStringLiteral("Доп. инф."), "InfoAct", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { ShowCard(); });
    disconnect(PeriodAct, &QAction::triggered, nullptr, nullptr);
    connect(PeriodAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        if (!AskPeriod())
            return;
        WS.Year = Scope.PeriodEnd.year();
        Scope.Year = WS.Year;
        ChooseKind(1);
        ResizeAll();
    }));
    QAction* normAct = action(QStringLiteral("Нормативные документы"), "NormAct", QKeySequence(),
                              [] { ShowHelp(QStringLiteral("waste.chm"), QStringLiteral("115.htm")); });
    disconnect(HelpAct, &QAction::triggered, nullptr, nullptr);
    connect(HelpAct, &QAction::triggered, this, [] {
        if (WS.AppType == 2)
            ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm006.htm"));
    });
    BuildFileMenu({InsertAct, DeleteAct, InfoAct, FindAct, normAct});
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(InsertAct);
    AddDeleteTool(DeleteAct);
    for (QAction* tool : {InfoAct, PeriodAct, FindAct})
        ToolBar->addAction(tool);
    QMenu* printMenu = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    Print1Act = printMenu->addAction(QStringLiteral("Характеристика технологий использования/обезвреживания отходов"));
    Print1Act->setObjectName(QStringLiteral("Print1Act"));
    connect(Print1Act, &QAction::triggered, this,
            ShowingErrors(this, [this] { Print(QStringLiteral("Лимиты_ИспользованиеПер_703.dbr")); }));
    Print2Act = printMenu->addAction(
        QStringLiteral("Сведения о применяемых технологиях, установках использования и обезвреживания отходов"));
    Print2Act->setObjectName(QStringLiteral("Print2Act"));
    connect(Print2Act, &QAction::triggered, this,
            ShowingErrors(this, [this] { Print(QStringLiteral("Лимиты_ИспользованиеПерS703.dbr")); }));
    Print2Act->setEnabled(HostMode());
    Print2Act->setVisible(HostMode());
    AddCloseButton();
    const bool editable = !WS.ReadOnly && !HostMode();
    for (QAction* tool : {InsertAct, DeleteAct})
        tool->setVisible(editable);
    if (HostMode())
        MoveToolsToHost({InfoAct, PeriodAct, FindAct});

    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    Body->addWidget(splitter, 1);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* kinds = new QHBoxLayout;
    UseButton = new QToolButton(left);
    UseButton->setObjectName(QStringLiteral("UseButton"));
    UseButton->setText(QStringLiteral("Использование отхода"));
    NeutralButton = new QToolButton(left);
    NeutralButton->setObjectName(QStringLiteral("NeutralButton"));
    NeutralButton->setText(QStringLiteral("Обезвреживание отхода"));
    for (auto [button, kind] : {std::pair{UseButton, 1}, std::pair{NeutralButton, 2}}) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
        connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, kind = kind] { ChooseKind(kind); }));
        kinds->addWidget(button);
    }
    kinds->addStretch(1);
    leftLayout->addLayout(kinds);
    WasteGrid = NewWatchedGrid(left, "WasteGrid", this);
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 75},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                               {"KL_OP", "Кл. оп.", "Класс опасности", 40}});
    WasteGrid->SetDataSource(WasteSource);
    WasteGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor&, bool highlight) {
        if (highlight || !Wastes->Active() || Wastes->IsEmpty())
            return;
        font = Wastes->FieldByName(QStringLiteral("YEAR_"))->AsInteger() == HandEnteredYear
                   ? HandEnteredColour
                   : palette().color(QPalette::WindowText);
    };
    leftLayout->addWidget(WasteGrid, 1);
    auto* legend = new QLabel(QStringLiteral("Легенда"), left);
    leftLayout->addWidget(legend);
    leftLayout->addWidget(new QLabel(QStringLiteral("- отходы из ПНООЛР"), left));
    auto* handLegend = new QLabel(QStringLiteral("- отходы введенные вручную"), left);
    QPalette palette = handLegend->palette();
    palette.setColor(QPalette::WindowText, HandEnteredColour);
    handLegend->setPalette(palette);
    leftLayout->addWidget(handLegend);

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    TechnoHeading = new QLabel(right);
    TechnoHeading->setObjectName(QStringLiteral("TechnoHeading"));
    rightLayout->addWidget(TechnoHeading);
    auto* note = new QLabel(QStringLiteral("Внимание! Данные о технологии заполняются только при ее наличии. Отходы у "
                                           "которых технологии не указаны печататся не будут"),
                            right);
    note->setWordWrap(true);
    rightLayout->addWidget(note);
    TechnoGrid = NewWatchedGrid(right, "TechnoGrid", this);
    AddGridColumns(TechnoGrid, {{"N", "№ п/п", "Номер технологии по порядку", 50},
                                {"NAME", "Наименование", "Наименование технологии", 300}});
    TechnoGrid->Columns()[1]->SetReadOnly(true);
    TechnoGrid->SetDataSource(TechnoSource);
    rightLayout->addWidget(TechnoGrid, 1);
    splitter->setStretchFactor(1, 1);

    SetActiveGrid(WasteGrid);
    ChooseKind(1);
}

TRecycleWnd::~TRecycleWnd()
{
    WasteGrid->SetDataSource(nullptr);
    TechnoGrid->SetDataSource(nullptr);
    WASTE_TECHREC->SetDataSource(nullptr);
    delete TechnoSource;
    delete WasteSource;
}

void TRecycleWnd::ChooseKind(int kind)
{
    TechnologyKind = kind;
    (kind == 1 ? UseButton : NeutralButton)->setChecked(true);
    TechnoHeading->setText(kind == 1 ? QStringLiteral("Технолонии использования отходов")
                                     : QStringLiteral("Технолонии обезвреживания отходов"));
    UpdateData();
    ResizeAll();
}

void TRecycleWnd::UpdateData()
{
    ShowTitle();
    Scope.Kodp = WS.Kodp;
    Scope.Region = WS.Region;
    HandEntry = RecycleHandEntryAllowed(Scope, HostMode());
    WASTE_TECHREC->Close();
    if (Scope.HostMaster && DockWnd)
        Wastes->SetDataSource(DockWnd->DataSource);
    const QString current = CurrentText(Wastes, "ID_WASTE");
    OpenNamed(Wastes, RecycleWasteList(Scope, TechnologyKind));
    if (!current.isEmpty())
        Wastes->Locate(QStringLiteral("ID_WASTE"), current, {});
    OpenNamed(WASTE_TECHREC, RecycleTechnologies(TechnologyKind));
    UpdateActions();
}

void TRecycleWnd::UpdateActions()
{
    const bool wasteGrid = ActiveGrid() == WasteGrid;
    const bool hasWaste = Wastes->Active() && !Wastes->IsEmpty() && !CurrentText(Wastes, "ID_WASTE").isEmpty();
    const bool handRows = wasteGrid && HandEntry && WS.AppType == 2;
    InsertAct->setEnabled(InsertAct->isVisible() && ((!wasteGrid && hasWaste) || handRows));
    DeleteAct->setEnabled(DeleteAct->isVisible() &&
                          ((!wasteGrid && WASTE_TECHREC->Active() && !WASTE_TECHREC->IsEmpty()) ||
                           (handRows && hasWaste && CurrentText(Wastes, "YEAR_").toInt() == HandEnteredYear)));
    InfoAct->setEnabled(WASTE_TECHREC->Active() && !WASTE_TECHREC->IsEmpty() &&
                        !CurrentText(WASTE_TECHREC, "ID_TECHN").isEmpty());
}

void TRecycleWnd::Insert()
{
    UpdateActions();
    if (!InsertAct->isEnabled())
        return;
    if (ActiveGrid() == WasteGrid) {
        addHandEnteredWastes();
        return;
    }
    const int editAllowed = WS.EditAllowed;
    WS.EditAllowed = 1;
    const QString chosen = PickTechnologyForWaste(TechnologyKind);
    WS.EditAllowed = editAllowed;
    if (chosen.isEmpty())
        return;
    const int number = NextTechnologyNumber(TechnologyKind, CurrentText(Wastes, "ID_WASTE"));
    InsertRow(WASTE_TECHREC);
    WASTE_TECHREC->FieldByName(QStringLiteral("ID_TECHN"))->SetAsString(chosen);
    WASTE_TECHREC->FieldByName(QStringLiteral("N"))->SetAsInteger(number);
    WASTE_TECHREC->Post();
    // the database names the row after its technology
    WASTE_TECHREC->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TRecycleWnd::addHandEnteredWastes()
{
    QString answer;
    if (!PickDirectoryWastes(CurrentText(Wastes, "ID_WASTE"), answer))
        return;
    const QStringList ids = NewDirectoryIds(answer, ColumnTexts(Wastes, QStringLiteral("ID_WASTE")));
    if (ids.isEmpty())
        return;
    TInventoryScope hand = Scope;
    hand.ProjectId.clear();
    hand.Year = HandEnteredYear;
    hand.FixedMode = TSelectionMode::Year;
    const TNamedSql insert = DirectoryInsert(hand, 1, ids);
    QVariantList values;
    for (const auto& param : insert.Params)
        values.append(param.second);
    DM->ExecSql(insert.Sql, values);
    UpdateData();
    Journal(QStringLiteral("Сбор, переработка. Добавлен перечень отходов ПНООЛР ID_LIMIT=") + ProjectId,
            QStringLiteral("LIMIT_PHSV"), QString(), false);
}

void TRecycleWnd::DeleteCurrent()
{
    UpdateActions();
    if (!DeleteAct->isEnabled())
        return;
    if (ActiveGrid() == WasteGrid) {
        if (Ask(QStringLiteral("Удалить ") + CurrentText(Wastes, "NKTV") + QStringLiteral("?")) != QMessageBox::Yes)
            return;
        DeleteHandEnteredWaste(WS.Kodp, WS.Region, CurrentText(Wastes, "ID_WASTE"));
        UpdateData();
        return;
    }
    if (Ask(QStringLiteral("Удалить ") + CurrentText(WASTE_TECHREC, "NAME") + QStringLiteral("?")) == QMessageBox::Yes)
        WASTE_TECHREC->Delete();
}

void TRecycleWnd::ShowCard()
{
    UpdateActions();
    if (!InfoAct->isEnabled())
        return;
    ShowTechnologyWnd(CurrentText(WASTE_TECHREC, "ID_TECHN"), ProjectId, TechnologyKind);
}

void TRecycleWnd::Print(const QString& templateName)
{
    PrintForCurrentWaste([&templateName] { ShowEngineReport(templateName); });
}

void TRecycleWnd::ResizeAll()
{
    TDBGridColumns& wastes = WasteGrid->Columns();
    wastes[1]->SetWidth(std::max(20, WasteGrid->viewport()->width() - wastes[0]->Width() - wastes[2]->Width() - 17));
    TDBGridColumns& technologies = TechnoGrid->Columns();
    technologies[1]->SetWidth(std::max(20, TechnoGrid->viewport()->width() - technologies[0]->Width() - 15));
}

}   // namespace waste
