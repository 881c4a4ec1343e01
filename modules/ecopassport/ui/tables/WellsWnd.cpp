#include "modules/ecopassport/ui/tables/WellsWnd.h"

#include "modules/ecopassport/core/tables/WaterTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/SelectWnd.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace naturecard {

namespace {

const char* const WellListFields[] = {"TIP", "VDM", "NA_ZS", "NA_GU", "NA_BV"};

}   // namespace

TwT653::TwT653(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT653"));
    setWindowTitle(QStringLiteral("Характеристика скважин, таблица 6.5.3"));
    setMinimumSize(640, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE653"));
    kvDataSet->BeforeOpen = BindWaterSourceContext;
    RequeryAfterChanges(kvDataSet, [this] { StretchColumns(LeftGrid, SecondColumnRule); });
    BindRowActions(this, [this] { AddActExecute(); }, [this] { DelActExecuteAsking(); });
    PrintAct = AddPrintAction(this, [this] { PrintActExecute(); });
    AddAct->setToolTip(QStringLiteral("Добавить строку"));
    DelAct->setToolTip(QStringLiteral("Удалить строку"));
    CloseAct->setToolTip(QStringLiteral("Закрыть окно"));
    SetListBars(this, {AddAct, DelAct, nullptr, PrintAct, nullptr, CloseAct}, DataSource);

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QGridLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Каталог скважин"), left), 0, 0);
    LeftGrid = ListGrid("LeftGrid", DataSource, left,
                        {{"NSK", "Номер", "Номер скважины первичного владения", 60},
                         {"MESTO", "Местоположение", "Местоположение (населенный пункт и расстояние от ближайших построек)", 200},
                         {"NS", "№ источника", "Номер источника водоснабжения", 70}});
    LeftGrid->Column(2)->SetReadOnly(true);
    LeftGrid->Column(2)->SetColor(Qt::cyan);
    ShowHandOverColumns(LeftGrid, {2});
    leftLayout->addWidget(LeftGrid, 1, 0);

    PageControl = new QTabWidget(halves);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* first = new QWidget(PageControl);
    auto* firstLayout = new QGridLayout(first);
    firstLayout->addWidget(new QLabel(QStringLiteral("Целевое назначение\r\nскважин:"), first), 0, 0);
    PurposeList = ReferenceList("PurposeList", QStringLiteral("select * from ZELNAZ"), first);
    firstLayout->addWidget(PurposeList, 0, 1);
    AddFieldRow(firstLayout, 1, 0, QStringLiteral("Год бурения:"), DataSource, QStringLiteral("GOD_B"));
    AddFieldRow(firstLayout, 2, 0, QStringLiteral("Минерализация,\r\nмг/дм3:"), DataSource, QStringLiteral("MINER"));
    AddFieldRow(firstLayout, 3, 0, QStringLiteral("Жёсткость,\r\nмг-экв/дм3"), DataSource, QStringLiteral("GEST"));
    firstLayout->addWidget(new QLabel(QStringLiteral("Тип косвенного учета :"), first), 4, 0);
    CodeLists << CodeList("TipList", IndirectMeteringItems(), first);
    firstLayout->addWidget(CodeLists.last(), 4, 1);
    auto* pump = new QGroupBox(QStringLiteral("Насос установленный в скважине"), first);
    auto* pumpLayout = new QGridLayout(pump);
    AddFieldRow(pumpLayout, 0, 0, QStringLiteral("тип, марка:"), DataSource, QStringLiteral("NASOS"));
    AddFieldRow(pumpLayout, 1, 0, QStringLiteral("производительность,\r\nм3/час:"), DataSource, QStringLiteral("PROIZV"));
    firstLayout->addWidget(pump, 5, 0, 1, 2);
    auto* intake = new QGroupBox(QStringLiteral("Забор воды, м3/сут.:"), first);
    auto* intakeLayout = new QGridLayout(intake);
    AddFieldRow(intakeLayout, 0, 0, QStringLiteral("питьевой:"), DataSource, QStringLiteral("VOL2"));
    AddFieldRow(intakeLayout, 0, 2, QStringLiteral("технической:"), DataSource, QStringLiteral("VOL1"));
    firstLayout->addWidget(intake, 6, 0, 1, 2);
    firstLayout->setRowStretch(7, 1);
    PageControl->addTab(first, QStringLiteral("Графы 4-11"));
    auto* second = new QWidget(PageControl);
    auto* secondLayout = new QGridLayout(second);
    auto* presence = new QGroupBox(QStringLiteral("Наличие:"), second);
    auto* presenceLayout = new QGridLayout(presence);
    const char* labels[4] = {"Водомеров:", "Pоны строгого сани-\r\nтарного режима:", "Герметизации\r\nустья скважин:",
                             "Бетонного воротника\r\nили бетон. в над- \r\nустьевом помещении скважин:"};
    for (int row = 0; row < 4; ++row) {
        presenceLayout->addWidget(new QLabel(QString::fromUtf8(labels[row]), presence), row, 0);
        CodeLists << CodeList(WellListFields[row + 1], PresenceItems(), presence);
        presenceLayout->addWidget(CodeLists.last(), row, 1);
    }
    secondLayout->addWidget(presence, 0, 0);
    auto* yield = new QGroupBox(QStringLiteral("Дебит скважин в настоящее время:"), second);
    auto* yieldLayout = new QGridLayout(yield);
    AddFieldRow(yieldLayout, 0, 0, QStringLiteral("м3/ч:"), DataSource, QStringLiteral("DEBIT"));
    AddFieldRow(yieldLayout, 1, 0, QStringLiteral("м3/сут:"), DataSource, QStringLiteral("DEB_SUT"));
    secondLayout->addWidget(yield, 1, 0);
    secondLayout->setRowStretch(2, 1);
    PageControl->addTab(second, QStringLiteral("Графы 12-17"));
    halves->setStretchFactor(1, 1);
    StretchColumnsOnResize(LeftGrid, SecondColumnRule);
    AddContent(halves, 1);

    for (int list = 0; list < CodeLists.size(); ++list)
        connect(CodeLists[list], qOverload<int>(&QComboBox::activated), this, ShowingErrors(this, [this, list] {
                    listChosen(CodeLists[list], QString::fromLatin1(WellListFields[list]), CodeLists[list]->currentIndex() + 1);
                }));
    connect(PurposeList, qOverload<int>(&QComboBox::activated), this,
            ShowingErrors(this, [this] { listChosen(PurposeList, QStringLiteral("NAZ"), PurposeList->currentData()); }));
    LeftGrid->OnDblClick = [this](QObject*) {
        if (LeftGrid->SelectedIndex() == 2 && RowSaved(kvDataSet))
            ShowingErrors(this, [this] { GetSource(); })();
    };
    kvDataSet->AfterScroll = [this](TDataSet*) { showLists(); };
    // A well the grid's keys add asks for its source as soon as the insert has begun.
    kvDataSet->OnNewRecord = [this](TDataSet*) {
        if (!adding_)
            QTimer::singleShot(0, this, ShowingErrors(this, [this] {
                if (kvDataSet->State() == dsInsert && kvDataSet->FieldByName(QStringLiteral("ID652"))->IsNull() && !GetSource())
                    kvDataSet->Cancel();
            }));
    };

    OpenPassportList(kvDataSet, WellsSelect(), false);
    EnableWithSavedRow({DelAct}, kvDataSet);
    showLists();
    PageControl->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT653::~TwT653()
{
    DetachDataControls(this);
}

void TwT653::showLists()
{
    for (int list = 0; list < CodeLists.size(); ++list)
        ShowListCode(CodeLists[list], kvDataSet, QString::fromLatin1(WellListFields[list]));
    ShowReference(PurposeList, kvDataSet, QStringLiteral("NAZ"));
}

void TwT653::listChosen(QComboBox* list, const QString& field, const QVariant& value)
{
    if (ReadOnlyMode || !kvDataSet->Active() || kvDataSet->IsEmpty() || list->currentIndex() < 0) {
        showLists();
        return;
    }
    StoreRowValue(kvDataSet, field, value);
}

void TwT653::AddActExecute()
{
    if (!kvDataSet->CanInsert)
        return;
    adding_ = true;
    try {
        kvDataSet->Append();
    } catch (...) {
        adding_ = false;
        throw;
    }
    adding_ = false;
    if (!GetSource())
        kvDataSet->Cancel();
}

void TwT653::DelActExecuteAsking()
{
    DeleteCurrentAsking(this, kvDataSet, QStringLiteral("NSK"));
}

bool TwT653::GetSource()
{
    ShowSourceSearchWindow();
    const QString chosen = SelectWaterSource(kvDataSet->FieldByName(QStringLiteral("ID652"))->AsString());
    if (chosen.isEmpty())
        return false;
    StoreRowValue(kvDataSet, QStringLiteral("ID652"), chosen.left(255).toInt());
    return true;
}

void TwT653::PrintActExecute()
{
    PostPendingRows();
    PrintReportTemplate(QStringLiteral("PASP_T653.dbr"));
}

void TwT653::PostPendingRows()
{
    PostPending(kvDataSet, true);
}

}   // namespace naturecard
