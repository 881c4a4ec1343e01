#include "modules/ecopassport/ui/tables/ControlPlanWnd.h"

#include "modules/ecopassport/core/tables/AirTables.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Params.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace naturecard {

TControlPlanForm::TControlPlanForm(const char* name, const QString& caption, const QString& printTemplate,
                                   const QString& table, const QString& pollutantTable, const QString& pollutantSelect,
                                   const QString& link, QWidget* parent)
    : TPassportListForm(parent), printTemplate_(printTemplate)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(table);
    pollutants_ = MakeDetailList(pollutantTable, DataSource, pollutantSelect, link);
    Pollutants = pollutants_.get();
    PollutantSource = new TDataSource(Pollutants);
    BindRowActions(this, [this] { InsertIntoFocusedList(lists()); }, [this] { DeleteFromFocusedList(this, lists(), kvDataSet); });
    PrintAct = AddPrintAction(this, [this] { PrintActExecute(); });
    SetListBars(this, {AddAct, DelAct, PrintAct, CloseAct});
    EnableWithSavedRow({DelAct}, kvDataSet);
    PeriodButton = nullptr;
    MasterGrid = PollutantGrid = nullptr;
}

TControlPlanForm::~TControlPlanForm()
{
    DetachDataControls(this);
    Pollutants->SetDataSource(nullptr);
    delete PollutantSource;
}

void TControlPlanForm::AddScheduleFields(QGridLayout* layout, int row)
{
    QWidget* parent = layout->parentWidget();
    AddFieldRow(layout, row, 0, QStringLiteral("Периодичность контроля:"), PollutantSource, QStringLiteral("NPER"));
    AddFieldRow(layout, row, 2, QStringLiteral("раз в"), PollutantSource, QStringLiteral("NAMEPER"), true);
    PeriodButton = PickerButton("PeriodButton", parent);
    layout->addWidget(PeriodButton, row, 4);
    connect(PeriodButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickPeriod(); }));
    AddFieldRow(layout, row + 1, 0, QStringLiteral("Кем осуществляется\r\nконтроль:"), PollutantSource, QStringLiteral("KONTR"));
    layout->addWidget(new QLabel(QStringLiteral("Методика осуществления\r\nконтроля:"), parent), row + 2, 0);
    auto* method = new TDBMemo(parent);
    method->setObjectName(QStringLiteral("METKONTR"));
    method->SetDataSource(PollutantSource);
    method->SetDataField(QStringLiteral("METKONTR"));
    layout->addWidget(method, row + 2, 1, 1, 4);
}

void TControlPlanForm::PickPeriod()
{
    if (!ReadOnlyMode && Pollutants->Active() && !Pollutants->IsEmpty())
        StoreClassifierCode(Pollutants, QStringLiteral("KPER"), QStringLiteral("KLPERIODICITY"));
}

void TControlPlanForm::PostPendingRows()
{
    PostPending(kvDataSet);
    PostPending(Pollutants, true);
}

void TControlPlanForm::PrintActExecute()
{
    PostPendingRows();
    PrintReportTemplate(printTemplate_);
}

TwT649::TwT649(QWidget* parent)
    : TControlPlanForm("wT649",
                       QStringLiteral("План-график контроля на предприятии за соблюдением нормативов ПДВ на источниках выбросов, таблица 6.4.9"),
                       QStringLiteral("PASP_T649.dbr"), QStringLiteral("TABLE642"), QStringLiteral("TABLE645"),
                       ControlPollutantsSelect(), QStringLiteral("ID644"), parent)
{
    Pollutants->CanInsert = Pollutants->CanDelete = false;
    Pollutants->BeforeOpen = [](TDataSet* d) {
        if (TParam* region = static_cast<TkvIBDataSet*>(d)->Params().FindParam(QStringLiteral("pREG")))
            region->SetAsString(CurRegion);
    };
    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Источник выброса"), left));
    MasterGrid = ListGrid("SourceGrid", DataSource, left,
                          {{"NIZ", "Номер", "Номер источника выброса", 60},
                           {"NZ", "№ цеха", "Номер цеха", 60},
                           {"NNZ", "Наименование", "Наименование цеха", 200}});
    MasterGrid->Column(2)->SetReadOnly(true);
    leftLayout->addWidget(MasterGrid);
    auto* right = new QWidget(halves);
    auto* rightLayout = new QGridLayout(right);
    rightLayout->addWidget(ListCaption(QStringLiteral("Загрязняющие вещества"), right), 0, 0, 1, 5);
    PollutantGrid = ListGrid("PollutantGrid", PollutantSource, right,
                             {{"KDZV", "Код", "Код загрязняющего вещества", 60},
                              {"NZV", "Наименование", "Наименование загрязняющего вещества", 200}},
                             true);
    rightLayout->addWidget(PollutantGrid, 1, 0, 1, 5);
    rightLayout->setRowStretch(1, 1);
    auto* norms = new QGroupBox(QStringLiteral("Установленные нормативы"), right);
    auto* normLayout = new QGridLayout(norms);
    AddFieldRow(normLayout, 0, 0, QStringLiteral("ПДВ, г/с:"), PollutantSource, QStringLiteral("RSS1"));
    AddFieldRow(normLayout, 0, 2, QStringLiteral("ВСВ, г/с:"), PollutantSource, QStringLiteral("RSS2"));
    rightLayout->addWidget(norms, 2, 0, 1, 5);
    AddScheduleFields(rightLayout, 3);
    halves->setStretchFactor(1, 1);
    FitNameColumnOnResize(MasterGrid, 2);
    FitNameColumnOnResize(PollutantGrid, 1);
    AddContent(halves, 1);

    OpenPassportList(kvDataSet, AirSourcesSelect(QStringLiteral("NIZ,NZ")), false);
    Pollutants->Open();
    setWindowState(windowState() | Qt::WindowMaximized);
}

std::vector<TListLevel> TwT649::lists() const
{
    return {{MasterGrid, kvDataSet, nullptr, "NKIZ"}};
}

TwT6410::TwT6410(QWidget* parent)
    : TControlPlanForm("wT6410",
                       QStringLiteral("План-график контроля за соблюдением нормативов ПДВ на контрольных точках, таблица 6.4.10"),
                       QStringLiteral("PASP_T6410.dbr"), QStringLiteral("TABLE6410"), QStringLiteral("TABLE6410L1"),
                       QStringLiteral("select * from TABLE6410L1 where TABLE6410L1.ID6410=:ID order by KDZV"),
                       QStringLiteral("ID6410"), parent)
{
    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Контрольные точки"), left));
    MasterGrid = ListGrid("PointGrid", DataSource, left,
                          {{"NAME", "Наименование", "Наименование", 200},
                           {"X", "X, м", "Координата X, м", 64},
                           {"Y", "Y, м", "Координата Y, м", 64}});
    leftLayout->addWidget(MasterGrid);
    auto* right = new QWidget(halves);
    auto* rightLayout = new QGridLayout(right);
    auto* concentration = new QGroupBox(QStringLiteral("Максимальная приземная концентрация:"), right);
    auto* concentrationLayout = new QGridLayout(concentration);
    AddFieldRow(concentrationLayout, 0, 0, QStringLiteral("в мг/м3:"), PollutantSource, QStringLiteral("MAXM"));
    AddFieldRow(concentrationLayout, 0, 2, QStringLiteral("в долях ПДК:"), PollutantSource, QStringLiteral("MAXP"));
    rightLayout->addWidget(concentration, 0, 0, 1, 5);
    AddScheduleFields(rightLayout, 1);
    rightLayout->addWidget(ListCaption(QStringLiteral("Загрязняющие вещества"), right), 4, 0, 1, 5);
    PollutantGrid = ListGrid("PollutantGrid", PollutantSource, right,
                             {{"KDZV", "Код", "Код загрязняющего вещества", 60},
                              {"NZV", "Наименование", "Наименование загрязняющего вещества", 200},
                              {"PDK", "ПДК, мг/м3", "Предельно допустимая концентрация, мг/м3", 80}});
    PollutantGrid->Column(0)->SetReadOnly(true);
    PollutantGrid->Column(1)->SetReadOnly(true);
    rightLayout->addWidget(PollutantGrid, 5, 0, 1, 5);
    rightLayout->setRowStretch(5, 1);
    halves->setStretchFactor(1, 1);
    FitNameColumnOnResize(MasterGrid, 0);
    FitNameColumnOnResize(PollutantGrid, 1);
    AddContent(halves, 1);
    PollutantGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { PickPollutant(); })(); };

    OpenPassportList(kvDataSet, PassportRowsSelect(QStringLiteral("TABLE6410"), QStringLiteral("NAME")), false);
    Pollutants->Open();
    setWindowState(windowState() | Qt::WindowMaximized);
}

std::vector<TListLevel> TwT6410::lists() const
{
    return {{MasterGrid, kvDataSet, nullptr, "NAME"}, {PollutantGrid, Pollutants, kvDataSet, "NZV"}};
}

void TwT6410::PickPollutant()
{
    PickChildCode(kvDataSet, Pollutants, QStringLiteral("KDZV"), QStringLiteral("klzav"));
}

}   // namespace naturecard
