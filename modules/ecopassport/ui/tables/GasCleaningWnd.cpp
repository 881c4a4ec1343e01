#include "modules/ecopassport/ui/tables/GasCleaningWnd.h"

#include "modules/ecopassport/core/tables/AirTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

TwT644::TwT644(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT644"));
    setWindowTitle(QStringLiteral("Показатели работы ГОУ в источниках выбросов, таблица 6.4.4"));
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE642"));
    equipment_ = MakeDetailList(QStringLiteral("TABLE642L1"), DataSource,
                                QStringLiteral("select * from Table642L1 where ID642=:ID order by KOB"), QStringLiteral("ID642"));
    TABLE642L1 = equipment_.get();
    EquipmentSource = new TDataSource(TABLE642L1);
    units_ = MakeDetailList(QStringLiteral("TABLE644L2"), DataSource,
                            QStringLiteral("select * from Table644L2 where ID644=:ID order by KGU"), QStringLiteral("ID644"));
    TABLE644L2 = units_.get();
    UnitSource = new TDataSource(TABLE644L2);
    substances_ = MakeDetailList(QStringLiteral("TABLE644L3"), UnitSource,
                                 QStringLiteral("select * from Table644L3 where ID644=:ID order by KDZV"), QStringLiteral("ID644"));
    TABLE644L3 = substances_.get();
    SubstanceSource = new TDataSource(TABLE644L3);

    BindRowActions(this, [this] { AddActExecute(); }, [this] { DelActExecuteOnFocus(); });
    SetFileMenu(this, {AddAct, DelAct, CloseAct});
    ToolBar1->addAction(AddAct);
    ToolBar1->addAction(DelAct);
    std::tie(PrintGostAct, PrintModifiedAct) =
        AddPrintMenu(this, ToolBar1, QStringLiteral("показатели работы газоочистных и пылеулавливающих установок"), [this](bool modified) { Print(modified); });
    ToolBar1->addAction(CloseAct);

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QGridLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Источник выброса"), left), 0, 0, 1, 2);
    SourceGrid = ListGrid("SourceGrid", DataSource, left, {{"NIZ", "Номер", "Номер", 60}, {"NKIZ", "Наименование", "Наименование", 200}});
    ShowHandOverColumns(SourceGrid, {1});
    leftLayout->addWidget(SourceGrid, 1, 0, 1, 2);
    AddFieldRow(leftLayout, 2, 0, QStringLiteral("Объем очищаемых\r\nгазов, тыс. м3:"), DataSource, QStringLiteral("PR"));

    PageControl = new QTabWidget(halves);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    EquipmentGrid = ListGrid("EquipmentGrid", EquipmentSource, PageControl,
                             {{"KOB", "Код", "Код оборудования", 60},
                              {"NKOB", "Наименование", "Наименование оборудования", 200},
                              {"IN_", "Инвентарный номер", "Инвентарный номер", 90}});
    EquipmentGrid->Column(0)->SetReadOnly(true);
    EquipmentGrid->Column(1)->SetReadOnly(true);
    ShowHandOverColumns(EquipmentGrid, {0, 1});
    PageControl->addTab(EquipmentGrid, QStringLiteral("Оборудование"));
    auto* unitPage = new QWidget(PageControl);
    auto* unitLayout = new QVBoxLayout(unitPage);
    UnitGrid = ListGrid("UnitGrid", UnitSource, unitPage,
                        {{"KGU", "Код", "Код ГОУ", 60},
                         {"NGOU", "Наименование", "Наименование ГОУ", 200},
                         {"COLU", "Кол. установок, шт", "Количество установок, шт.", 70},
                         {"COLA", "Кол. аппаратов, шт", "Количество аппаратов, шт", 70}});
    UnitGrid->Column(0)->SetReadOnly(true);
    UnitGrid->Column(1)->SetReadOnly(true);
    ShowHandOverColumns(UnitGrid, {0, 1});
    unitLayout->addWidget(UnitGrid, 1);
    auto* performance = new QGroupBox(QStringLiteral("Показатели работы ГОУ"), unitPage);
    auto* performanceLayout = new QGridLayout(performance);
    AddFieldRow(performanceLayout, 0, 0, QStringLiteral("Коэфф. обеспеченности,\r\nнормативный, %:"), UnitSource, QStringLiteral("KOBN"));
    AddFieldRow(performanceLayout, 0, 2, QStringLiteral("фактический:"), UnitSource, QStringLiteral("KOBF"));
    AddFieldRow(performanceLayout, 1, 0, QStringLiteral("Капитальные вложения,\r\nтыс. руб.:"), UnitSource, QStringLiteral("KAP"));
    AddFieldRow(performanceLayout, 1, 2, QStringLiteral("Затраты на газоочистку,\r\nтыс. руб./год:"), UnitSource, QStringLiteral("ZAT"));
    unitLayout->addWidget(performance);
    unitLayout->addWidget(ListCaption(QStringLiteral("Вещества по которым происходит очистка"), unitPage));
    SubstanceGrid = ListGrid("SubstanceGrid", SubstanceSource, unitPage,
                             {{"KDZV", "Код", "Код загрязняющего вещества, по которому происходит очистка", 60},
                              {"NZV", "Наименование", "Наименование загрязняющего вещества, по которому происходит очистка", 200}});
    SubstanceGrid->Column(0)->SetReadOnly(true);
    SubstanceGrid->Column(1)->SetReadOnly(true);
    unitLayout->addWidget(SubstanceGrid, 1);
    auto* efficiency = new QWidget(unitPage);
    auto* efficiencyLayout = new QGridLayout(efficiency);
    AddFieldRow(efficiencyLayout, 0, 0, QStringLiteral("КПД, проектный:"), SubstanceSource, QStringLiteral("KPDP"));
    AddFieldRow(efficiencyLayout, 0, 2, QStringLiteral("фактический:"), SubstanceSource, QStringLiteral("KPDF"));
    unitLayout->addWidget(efficiency);
    PageControl->addTab(unitPage, QStringLiteral("ГОУ"));
    halves->setStretchFactor(1, 1);
    FitNameColumnOnResize(SourceGrid, 1);
    FitNameColumnOnResize(EquipmentGrid, 1);
    FitNameColumnOnResize(UnitGrid, 1);
    FitNameColumnOnResize(SubstanceGrid, 1);
    AddContent(halves, 1);

    SourceGrid->OnDblClick = [this](QObject*) {
        if (SourceGrid->SelectedIndex() == 1)
            ShowingErrors(this, [this] { PickSourceName(); })();
    };
    EquipmentGrid->OnDblClick = [this](QObject*) {
        if (EquipmentGrid->SelectedIndex() <= 1)
            ShowingErrors(this, [this] { PickEquipment(); })();
    };
    UnitGrid->OnDblClick = [this](QObject*) {
        if (UnitGrid->SelectedIndex() <= 1)
            ShowingErrors(this, [this] { PickUnit(); })();
    };
    SubstanceGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { PickSubstance(); })(); };

    OpenPassportList(kvDataSet, AirSourcesSelect(QStringLiteral("NIZ")), false);
    for (TkvIBDataSet* detail : {TABLE642L1, TABLE644L2, TABLE644L3})
        detail->Open();
    EnableWithSavedRow({DelAct}, kvDataSet);
    PageControl->setCurrentIndex(0);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT644::~TwT644()
{
    DetachDataControls(this);
    for (TkvIBDataSet* detail : {TABLE644L3, TABLE644L2, TABLE642L1})
        detail->SetDataSource(nullptr);
    delete SubstanceSource;
    delete UnitSource;
    delete EquipmentSource;
}

std::vector<TListLevel> TwT644::lists() const
{
    return {{SourceGrid, kvDataSet, nullptr, "NKIZ"}, {EquipmentGrid, TABLE642L1, kvDataSet, "NKOB"},
            {UnitGrid, TABLE644L2, kvDataSet, "NGOU"}, {SubstanceGrid, TABLE644L3, TABLE644L2, "NZV"}};
}

void TwT644::AddActExecute()
{
    if (kvDataSet->Active())
        InsertIntoFocusedList(lists());
}

void TwT644::DelActExecuteOnFocus()
{
    DeleteFromFocusedList(this, lists(), kvDataSet);
}

void TwT644::PickSourceName()
{
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("NKIZ"), QStringLiteral("kliv"), 1);
}

void TwT644::PickEquipment()
{
    // The equipment's code goes into KKOB as table 6.4.2 keeps it; KOB stays the number of the
    // source of release.
    PickChildCode(kvDataSet, TABLE642L1, QStringLiteral("KKOB"), QStringLiteral("klobob"), 1, QStringLiteral("KODP=") + SqlTextLiteral(CurKODP));
}

void TwT644::PickUnit()
{
    PickChildCode(kvDataSet, TABLE644L2, QStringLiteral("KGU"), QStringLiteral("klgouob"));
}

void TwT644::PickSubstance()
{
    PickChildCode(TABLE644L2, TABLE644L3, QStringLiteral("KDZV"), QStringLiteral("klzav"));
}

void TwT644::PostPendingRows()
{
    PostPending(kvDataSet);
    for (TkvIBDataSet* detail : {TABLE642L1, TABLE644L2, TABLE644L3})
        PostPending(detail, true);
}

void TwT644::Print(bool modified)
{
    PostPendingRows();
    PrintReportTemplate(modified ? QStringLiteral("PASP_T644M.dbr") : QStringLiteral("PASP_T644.dbr"));
}

}   // namespace naturecard
