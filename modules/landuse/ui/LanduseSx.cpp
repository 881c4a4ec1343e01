#include "modules/landuse/ui/LanduseSx.h"

#include "modules/landuse/core/ContaminationGrade.h"
#include "modules/landuse/core/ContaminationPlots.h"
#include "modules/landuse/core/FarmRules.h"
#include "modules/landuse/core/FarmTables.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/ui/LanduseShow.h"
#include "modules/landuse/ui/PlotMapPage.h"
#include "modules/landuse/ui/SiblingLibraries.h"
#include "modules/landuse/ui/WindowRoutines.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Format.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace landuse {

namespace {

const TLandPlotsForm::TKind FarmKind{"FLanduseSx", "ZEMUCHSX", "ZEMUCHSXTEK", 2, "Поля, теплицы и др. объекты земледелия",
                                      "Наименование объекта", "Чьи угодья показывать?"};
const QString CombinedCaption = QStringLiteral("Показатели загрязнения почв по объектам земледелия");
const QString PerSiteCaption = QStringLiteral("Показатели загрязнения почв по площадкам наблюдения");
const char* const PollutionFields[] = {"KODZW", "NAME_ZW", "EDIZM", "VIDPDK", "TEXTPDK", "PDK", "FONS", "SKZW", "MKZW"};

QPushButton* PickerButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(28);
    return button;
}

// An edit of the field with its picker button in one row of the form.
TDBEdit* PickedRow(QFormLayout* form, const QString& label, const char* field, TDataSource* source, QPushButton* button)
{
    auto* row = new QWidget(form->parentWidget());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* edit = new TDBEdit(row);
    edit->setObjectName(QLatin1String(field) + QStringLiteral("Edit"));
    edit->SetDataSource(source);
    edit->SetDataField(QLatin1String(field));
    edit->setReadOnly(true);
    line->addWidget(edit, 1);
    button->setParent(row);
    line->addWidget(button);
    form->addRow(label, row);
    return edit;
}

QGroupBox* NewGroup(QWidget* parent, const char* title, QFormLayout*& form)
{
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return box;
}

}   // namespace

TFLanduseSx::TFLanduseSx(QWidget* owner, bool readOnly, ILanduseProject* project)
    : TLandPlotsForm(owner, FarmKind, readOnly, project)
{
    setWindowTitle(QStringLiteral("Сведения о производстве сельскохозяйственных культур"));
    NameMemo->SetDataField(QStringLiteral("SNAZ"));
    Data->AllYears = ProjectMode();
    Data->Yearly->BeforePost = [](TDataSet* row) { ApplyFarmRowRules(*row); };

    mont = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    mont->ForcedRefresh = true;
    mont->ModifySQL().SetText(QStringLiteral("update ZEMMONT set XLIST = :XLIST, YLIST = :YLIST where ID = :ID"));
    MontSource.SetDataSet(mont.get());
    Pollution = std::make_unique<TkvMemoryData>();
    for (int i = 0; i < 9; ++i)   // the texts, then the norm, background and contents
        Pollution->FieldDefs().Add(QLatin1String(PollutionFields[i]), i < 5 ? ftString : ftFloat, i < 5 ? 250 : 0);
    for (const char* name : {"FONSP", "FONMP"})
        Pollution->FieldDefs().Add(QLatin1String(name), ftString, 50);
    Planned = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Planned->SetTablename(QStringLiteral("ZEMPOKP"));
    Planned->AutoGen = !readOnly;
    Planned->ForcedRefresh = true;
    Planned->CanInsert = false;
    for (const char* name : {"NAME_ZW", "EDIZM", "VIDPDK", "TEXTPDK", "FONSP"})
        Planned->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 250;
    Planned->OnCalcFields = [](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("KODZW"))->IsNull())
            return;
        const TPlannedComponent component = PlannedComponentOf(*DM, row->FieldByName(QStringLiteral("KODZW"))->AsString());
        row->FieldByName(QStringLiteral("NAME_ZW"))->SetAsString(component.Name);
        row->FieldByName(QStringLiteral("EDIZM"))->SetAsString(component.Unit);
        row->FieldByName(QStringLiteral("VIDPDK"))->SetAsString(component.NormKind);
        row->FieldByName(QStringLiteral("TEXTPDK"))->SetAsString(component.NormText);
        const double fons = row->FieldByName(QStringLiteral("FONS"))->AsFloat();
        const double skzw = row->FieldByName(QStringLiteral("SKZW"))->AsFloat();
        if (fons != 0 && skzw / fons > 1)
            row->FieldByName(QStringLiteral("FONSP"))->SetAsString(FormatFloat(QStringLiteral("######.#"), skzw / fons));
    };
    Planned->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId().toLongLong());
        row->FieldByName(QStringLiteral("ID1"))->SetAsVariant(Data->Plots->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    PollutionSource.SetDataSet(ProjectMode() ? static_cast<TDataSet*>(Planned.get()) : Pollution.get());

    LeftLayout->addWidget(buildSitesPanel());
    DataPages = new QStackedWidget(PageControl1);
    DataPages->setObjectName(QStringLiteral("DataPages"));
    YearPage = buildYearPage();
    ProjectPage = buildProjectPage();
    DataPages->addWidget(YearPage);
    DataPages->addWidget(ProjectPage);
    DataPages->setCurrentWidget(ProjectMode() ? ProjectPage : YearPage);
    PageControl1->addTab(DataPages, QStringLiteral("Сведения о земледелии"));
    PageControl1->addTab(MapPage, QStringLiteral("Карта сельхозугодий"));
    PollutionPage = buildPollutionPage();
    PageControl1->addTab(PollutionPage, QStringLiteral("Сведения о загрязнении почв"));
    buildPrintMenu();

    const TCropClassifier crops = CropClassifierOfYear(CurYear, QDate::currentDate().year());
    CropKindBox->setCurrentIndex(crops.Okpd ? 1 : 0);
    CropKindBox->setEnabled(crops.Switchable);
    CropEdit->SetDataField(crops.Okpd ? QStringLiteral("NAME34") : QStringLiteral("SKULT"));
    connect(CropKindBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { CropEdit->SetDataField(index == 1 ? QStringLiteral("NAME34") : QStringLiteral("SKULT")); });
    WhenFocused(PlotGrid, [this] { MapPage->SetMarkSource(Data->Plots.get()); });
    WhenFocused(SitesGrid, [this] { MapPage->SetMarkSource(mont.get()); });
}

TFLanduseSx::~TFLanduseSx()
{
    FormDestroy();
}

QWidget* TFLanduseSx::buildYearPage()
{
    auto* page = new QWidget(DataPages);
    auto* grid = new QGridLayout(page);
    TDataSource* year = &Data->YearlySource;
    QFormLayout* form = nullptr;
    QGroupBox* general = NewGroup(page, "Общие сведения", form);
    AddEdit(form, QStringLiteral("Площадь участка, всего м2"), "PLOSH", year, ReadOnly);
    AddEdit(form, QStringLiteral("в том числе площадь полива, м2"), "PLOSHPOL", year, ReadOnly);
    AddEdit(form, QStringLiteral("внесения навозных стоков, м2"), "PLOSHNAV", year, ReadOnly);
    AddEdit(form, QStringLiteral("осушения, м2"), "PLOSHOSU", year, ReadOnly);
    grid->addWidget(general, 0, 0);

    QGroupBox* soil = NewGroup(page, "Основные характеристики почвы", form);
    SoilButton = PickerButton(page, "SoilButton");
    PickedRow(form, QStringLiteral("тип  и подтип почвы"), "SVIDPOCH", &Data->PlotsSource, SoilButton);
    AddEdit(form, QStringLiteral("содержание гумуса, %"), "PROCGUM", year, ReadOnly);
    AddEdit(form, QStringLiteral("pH"), "PH", year, ReadOnly);
    AddEdit(form, QStringLiteral("содержание фосфора,мг/кг"), "FOSFOR", year, ReadOnly);
    AddEdit(form, QStringLiteral("содержание калия, мг/кг"), "KALIY", year, ReadOnly);
    MexsosBox = new QComboBox(soil);
    MexsosBox->setObjectName(QStringLiteral("MexsosBox"));
    MexsosBox->addItems(MechanicalCompositions);
    MexsosBox->setEnabled(!ReadOnly);
    form->addRow(QStringLiteral("Механический состав"), MexsosBox);
    grid->addWidget(soil, 0, 1);

    QGroupBox* crop = NewGroup(page, "Возделываемая культура", form);
    CropKindBox = new QComboBox(crop);
    CropKindBox->setObjectName(QStringLiteral("CropKindBox"));
    CropKindBox->addItems({QStringLiteral("наименование по ОКП"), QStringLiteral("наименование по ОКПД")});
    form->addRow(CropKindBox);
    CropButton = PickerButton(crop, "CropButton");
    CropEdit = PickedRow(form, QString(), "SKULT", year, CropButton);
    CropClearButton = new QPushButton(QStringLiteral("X"), crop);
    CropClearButton->setObjectName(QStringLiteral("CropClearButton"));
    CropClearButton->setVisible(!ReadOnly);
    form->addRow(CropClearButton);
    AddEdit(form, QStringLiteral("урожайность, ц/га план"), "UROJP", year, ReadOnly);
    AddEdit(form, QStringLiteral("факт"), "UROJF", year, ReadOnly);
    grid->addWidget(crop, 1, 0);

    QGroupBox* fertilisers = NewGroup(page, "Внесено удобрений, г/м2", form);
    AddEdit(form, QStringLiteral("азот"), "VAZOT", year, ReadOnly);
    AddEdit(form, QStringLiteral("фосфор"), "VFOSFOR", year, ReadOnly);
    AddEdit(form, QStringLiteral("калий"), "VKALIY", year, ReadOnly);
    AddEdit(form, QStringLiteral("органи- ческих"), "VORG", year, ReadOnly);
    grid->addWidget(fertilisers, 1, 1);

    QGroupBox* pests = NewGroup(page, "Обработано пестицидами", form);
    AddEdit(form, QStringLiteral("Наименование препарата"), "PEST", year, ReadOnly);
    AddEdit(form, QStringLiteral("норма, г/м2"), "VPEST", year, ReadOnly);
    grid->addWidget(pests, 2, 0);

    QGroupBox* watering = NewGroup(page, "Полив, м3/га", form);
    SourceButton = PickerButton(watering, "SourceButton");
    PickedRow(form, QStringLiteral("источник орошения"), "NUMIPOL", year, SourceButton);
    OutletButton = PickerButton(watering, "OutletButton");
    PickedRow(form, QStringLiteral("№ выпуска"), "NUMVPOL", year, OutletButton);
    AddEdit(form, QStringLiteral("план"), "POLIVP", year, ReadOnly);
    AddEdit(form, QStringLiteral("факт"), "POLIVF", year, ReadOnly);
    grid->addWidget(watering, 2, 1);

    QGroupBox* ph = NewGroup(page, "Внесено для изменения pH", form);
    PhKindBox = new QComboBox(ph);
    PhKindBox->setObjectName(QStringLiteral("PhKindBox"));
    PhKindBox->addItems(PhCorrections);
    PhKindBox->setEnabled(!ReadOnly);
    form->addRow(PhKindBox);
    AddEdit(form, QStringLiteral("количество"), "KOLPH", year, ReadOnly);
    grid->addWidget(ph, 3, 0);
    grid->setRowStretch(4, 1);

    for (QPushButton* button : {SoilButton, CropButton, SourceButton, OutletButton})
        button->setEnabled(!ReadOnly);
    connect(SoilButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { PickSoil(); }));
    connect(CropButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { PickCrop(); }));
    connect(CropClearButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { ClearCrop(); }));
    connect(SourceButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { PickSource(); }));
    connect(OutletButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { PickOutlet(); }));
    connect(MexsosBox, &QComboBox::activated, this, [this](int index) {
        ShowingErrors(this, [this, index] {
            if (Data->HasPlot()) {
                TModuleData::StartEdit(*Data->Plots);
                Data->Plots->FieldByName(QStringLiteral("MEXSOS"))->SetAsString(MechanicalCompositions.value(index));
                DM->PostAndCommit(*Data->Plots, true);
            }
        })();
    });
    connect(PhKindBox, &QComboBox::activated, this,
            [this](int index) { ShowingErrors(this, [this, index] { storeField("TIPPH", index + 1); })(); });
    return page;
}

QWidget* TFLanduseSx::buildProjectPage()
{
    auto* page = new QWidget(DataPages);
    auto* layout = new QVBoxLayout(page);
    QToolBar* bar = NewEntryBar(this, page, "ProjectInput", "ProjectDelete", ProjectInput, ProjectDelete);
    ClassifierAct = AddBarAction(this, bar, QStringLiteral("Классификатор"), "ClassifierAct");
    ClassifierAct->setVisible(false);
    for (QAction* action : {ProjectInput, ProjectDelete})
        action->setVisible(!ReadOnly);
    layout->addWidget(bar);
    const auto grid = [&](const char* name, const char* title) {
        layout->addWidget(new QLabel(QString::fromUtf8(title), page));
        auto* g = new TKVGrid(page);
        g->setObjectName(QLatin1String(name));
        g->SetDataSource(&Data->YearlySource);
        layout->addWidget(g, 1);
        return g;
    };
    GeneralGrid = grid("GeneralGrid", "Общие сведения");
    SetGridColumns(GeneralGrid, {{"YEAR_", "Год", "Год", 40},
                                 {"PLOSH", "Площадь, м2", "Площадь участка, м2", 80},
                                 {"PLOSHPOL", "Полив, м2", "Площадь полива, м2", 80},
                                 {"NUMIPOL", "Источник", "Источник орошения", 80},
                                 {"POLIVP", "Полив, м3/га", "Полив план, м3/га", 80},
                                 {"PLOSHOSU", "Осушение, м2", "Площадь осушения, м2", 80},
                                 {"PLOSHNAV", "Стоки, м2", "Площадь внесения навозных стоков, м2", 80}});
    CropsGrid = grid("CropsGrid", "Возделываемые культуры");
    SetGridColumns(CropsGrid, {{"YEAR_", "Год", "Год", 40},
                               {"SKULT", "Культура", "Возделываемая культура", 200},
                               {"UROJP", "Урожайность", "Урожайность план, ц/га", 80},
                               {"PEST", "Пестицид", "Наименование препарата", 120},
                               {"VPEST", "Норма", "Норма, г/м2", 60}});
    FertGrid = grid("FertGrid", "Внесение удобрений");
    SetGridColumns(FertGrid, {{"YEAR_", "Год", "Год", 40},
                              {"VFOSFOR", "Фосфор", "Внесено фосфора, г/м2", 60},
                              {"FOSFOR", "Сод. фосфора", "Содержание фосфора, мг/кг", 60},
                              {"VKALIY", "Калий", "Внесено калия, г/м2", 60},
                              {"KALIY", "Сод. калия", "Содержание калия, мг/кг", 60},
                              {"VAZOT", "Азот", "Внесено азота, г/м2", 60},
                              {"VORG", "Органические", "Внесено органических, г/м2", 60},
                              {"PROCGUM", "Гумус", "Содержание гумуса, %", 60},
                              {"TIPPH", "Изменение pH", "Внесено для изменения pH", 140},
                              {"KOLPH", "Количество", "Количество, г/м2", 60},
                              {"PH", "pH", "pH", 40}});
    FertGrid->Column(8)->PickList = PhCorrections;
    connect(ProjectInput, &QAction::triggered, this, ShowingErrors(this, [this] { Data->AddProjectYear(); }));
    connect(ProjectDelete, &QAction::triggered, this, ShowingErrors(this, [this] { ConfirmAndDeleteRecord(*Data->Yearly); }));
    connect(ClassifierAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                if (CropsGrid->hasFocus())
                    PickCrop();
                else
                    PickSource();
            }));
    for (TKVGrid* g : {GeneralGrid, CropsGrid})
        WhenFocused(g, [this] { ClassifierAct->setVisible(!ReadOnly); });
    return page;
}

QWidget* TFLanduseSx::buildSitesPanel()
{
    SitesPanel = new QWidget(this);
    SitesPanel->setObjectName(QStringLiteral("SitesPanel"));
    auto* layout = new QVBoxLayout(SitesPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Площадки мониторинга загрязнения почв"), SitesPanel));
    QToolBar* bar = NewEntryBar(this, SitesPanel, "SiteInput", "SiteDelete", SiteInput, SiteDelete);
    MonitoringAct = AddBarAction(this, bar, QStringLiteral("Мониторинг"), "MonitoringAct");
    for (QAction* action : {SiteInput, SiteDelete})
        action->setVisible(!ReadOnly);
    layout->addWidget(bar);
    SitesGrid = new TKVGrid(SitesPanel);
    SitesGrid->setObjectName(QStringLiteral("SitesGrid"));
    SitesGrid->SetDataSource(&MontSource);
    SitesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetGridColumns(SitesGrid, {{"NT", "№ площ.", "№ площадки", 60}, {"MESTO", "Местоположение", "Местоположение", 150}});
    layout->addWidget(SitesGrid);
    SitesPanel->setVisible(!ProjectMode());
    connect(SiteInput, &QAction::triggered, this, ShowingErrors(this, [this] { LinkSite(); }));
    connect(SiteDelete, &QAction::triggered, this, ShowingErrors(this, [this] { UnlinkSite(); }));
    connect(MonitoringAct, &QAction::triggered, this, ShowingErrors(this, [this] { OpenMonitoring(); }));
    return SitesPanel;
}

QWidget* TFLanduseSx::buildPollutionPage()
{
    auto* page = new QWidget(PageControl1);
    auto* layout = new QVBoxLayout(page);
    auto* head = new QHBoxLayout;
    PollutionCaption = new QLabel(CombinedCaption, page);
    PollutionCaption->setObjectName(QStringLiteral("PollutionCaption"));
    ViewButton = new QPushButton(QStringLiteral("по площадкам"), page);
    ViewButton->setObjectName(QStringLiteral("ViewButton"));
    ViewButton->setVisible(!ProjectMode());
    head->addWidget(PollutionCaption, 1);
    head->addWidget(ViewButton);
    layout->addLayout(head);
    PlannedBar = NewEntryBar(this, page, "PlannedInput", "PlannedDelete", PlannedInput, PlannedDelete);
    PlannedClassifier = AddBarAction(this, PlannedBar, QStringLiteral("Классификатор"), "PlannedClassifier");
    QAction* monitoring = AddBarAction(this, PlannedBar, QStringLiteral("Мониторинг"), "PlannedMonitoring");
    PlannedBar->setVisible(ProjectMode());
    for (QAction* action : {PlannedInput, PlannedDelete})
        action->setVisible(!ReadOnly);
    layout->addWidget(PlannedBar);
    PollutionGrid = new TKVGrid(page);
    PollutionGrid->setObjectName(QStringLiteral("PollutionGrid"));
    PollutionGrid->SetDataSource(&PollutionSource);
    const bool project = ProjectMode();
    SetGridColumns(PollutionGrid, {{"YEAR_", "Год", "Год", 40},
                                   {"KODZW", "Код", "Код", 50},
                                   {"NAME_ZW", "Наименование показателя", "Наименование показателя", 145},
                                   {"EDIZM", "Ед.изм.", "Ед.изм.", 50},
                                   {"VIDPDK", "Вид нормы", "Вид нормы", 50},
                                   {"TEXTPDK", "Норма", "Норма", 50},
                                   {"FONS", "РФК", "РФК", 50},
                                   {"SKZW", project ? "План.пок" : "Ср.факт", project ? "План.пок" : "Ср.факт", 60},
                                   {"MKZW", "Max факт", "Max факт", 60},
                                   {"FONSP", project ? "Превыш.РФК" : "Ср.превыш.РФК", project ? "Превыш.РФК" : "Ср.превыш.РФК", 80},
                                   {"FONMP", "Ср.превыш.нормы", "Ср.превыш.нормы", 80}});
    if (!project) {
        PollutionGrid->Column(0)->SetVisible(false);
        PollutionGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else {
        PollutionGrid->Column(8)->SetVisible(false);
        PollutionGrid->Column(10)->SetVisible(false);
    }
    if (project)
        PollutionGrid->OnTitleClick = [this](TColumn* column) {
            for (int i = 0; i < 2; ++i)
                if (PollutionGrid->Columns()[i] == column)
                    SortPlanned(i + 1);
        };
    layout->addWidget(PollutionGrid, 1);
    auto* name = new TDBMemo(page);   // the whole name of the current pollutant
    name->setObjectName(QStringLiteral("PollutantNameMemo"));
    name->SetDataSource(&PollutionSource);
    name->SetDataField(QStringLiteral("NAME_ZW"));
    name->setReadOnly(true);
    name->setMaximumHeight(50);
    layout->addWidget(name);
    connect(ViewButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { SwitchPollutionView(); }));
    connect(PlannedInput, &QAction::triggered, this, ShowingErrors(this, [this] { AddPlanned(); }));
    connect(PlannedDelete, &QAction::triggered, this, ShowingErrors(this, [this] { ConfirmAndDeleteRecord(*Planned); }));
    connect(PlannedClassifier, &QAction::triggered, this, ShowingErrors(this, [this] { ChoosePlannedPollutant(); }));
    connect(monitoring, &QAction::triggered, this, ShowingErrors(this, [this] { OpenMonitoring(); }));
    return page;
}

void TFLanduseSx::buildPrintMenu()
{
    auto* passport = new QMenu(QStringLiteral("Экологический паспорт"), this);
    N461 = passport->addAction(QStringLiteral(
        "Таблица 4.6 - Использование минеральных и органических удобрений и пестицидов в  производстве  культур"));
    N461->setObjectName(QStringLiteral("N461"));
    auto* t47 = passport->addMenu(
        QStringLiteral("Таблица  4.7 - Фактическая концентрация вредных веществ в почвах возможного загрязнения"));
    N4711 = t47->addAction(QStringLiteral("по ГОСТ Р 17.00.06-2000"));
    N4711->setObjectName(QStringLiteral("N471"));
    N5 = t47->addAction(QStringLiteral("(измененная форма)"));
    N5->setObjectName(QStringLiteral("N5"));
    auto* projectMenu = new QMenu(QStringLiteral("Проект"), this);
    N3 = projectMenu->addAction(
        QStringLiteral("Проект использования минеральных и органических удобрений и пестицидов в  производстве  культур"));
    N3->setObjectName(QStringLiteral("N3"));
    N3431 = projectMenu->addAction(QStringLiteral("Планируемая концентрация вредных веществ в почвах возможного загрязнения"));
    N3431->setObjectName(QStringLiteral("N3431"));
    QMenu* shown = ProjectMode() ? projectMenu : passport;
    PrintMenu->addActions(shown->actions());
    PrintAct->setMenu(shown);
    connect(N461, &QAction::triggered, this, ShowingErrors(this, [this] { N461Click(); }));
    connect(N4711, &QAction::triggered, this, ShowingErrors(this, [this] { N471Click(); }));
    connect(N5, &QAction::triggered, this, ShowingErrors(this, [this] { N5Click(); }));
    connect(N3, &QAction::triggered, this, ShowingErrors(this, [this] { N3Click(); }));
    connect(N3431, &QAction::triggered, this, ShowingErrors(this, [this] { N3431Click(); }));
}

bool TFLanduseSx::Okpd() const
{
    return CropKindBox->currentIndex() == 1;
}

void TFLanduseSx::Opened()
{
    if (ProjectMode()) {
        Planned->SetDataSource(&Data->PlotsSource);
        PlannedSort = 1;
        openPlanned(QStringLiteral("YEAR_, KODZW"));
    }
    RefreshPollution();
}

void TFLanduseSx::openPlanned(const QString& order)
{
    OpenSelection(*Planned, QStringLiteral("select * from ZEMPOKP where ID1 = :ID order by ") + order, {});
}

void TFLanduseSx::SortPlanned(int column)
{
    if (!Planned->Active() || (column != 1 && column != 2))
        return;
    DM->PostAndCommit(*Planned, true);
    const bool descending = PlannedSort == column;
    const QString year = descending ? QStringLiteral("YEAR_ desc") : QStringLiteral("YEAR_");
    openPlanned(column == 1 ? year + QStringLiteral(", KODZW") : QStringLiteral("KODZW, ") + year);
    PlannedSort = descending ? -column : column;
}

void TFLanduseSx::Closing()
{
    if (Planned->Active())
        DM->PostAndCommit(*Planned, false);
    Planned->Close();
    Planned->SetDataSource(nullptr);
    mont->Close();
    Pollution->Close();
}

void TFLanduseSx::PlotMoved()
{
    showRowTexts();
    if (!ProjectMode()) {
        mont->Close();
        if (Data->HasPlot()) {
            OpenSelection(*mont,
                          QStringLiteral("select a.NT, a.MESTO, b.ID, b.XLIST, b.YLIST from MONT a, ZEMMONT b where a.KODP = :KODP "
                                         "and a.REG = :REG and a.SREDA = 9 and a.IDPOL = '-' and a.NT = b.NT and b.ID1 = :ID "
                                         "order by a.NT"),
                          {{QStringLiteral("KODP"), Data->Plots->FieldByName(QStringLiteral("KODP"))->AsString()},
                           {QStringLiteral("REG"), Data->Plots->FieldByName(QStringLiteral("REG"))->AsString()},
                           {QStringLiteral("ID"), Data->Plots->FieldByName(QStringLiteral("ID"))->AsVariant()}});
            mont->AfterScroll = [this](TDataSet*) {
                if (PerSite)
                    RefreshPollution();
            };
        }
        RefreshPollution();
    }
}

void TFLanduseSx::showRowTexts()
{
    const bool plot = Data->HasPlot();
    MexsosBox->setCurrentIndex(plot ? MechanicalCompositions.indexOf(Data->Plots->FieldByName(QStringLiteral("MEXSOS"))->AsString()) : -1);
    const bool row = plot && HasRows(*Data->Yearly);
    const int tipph = row ? Data->Yearly->FieldByName(QStringLiteral("TIPPH"))->AsInteger() : 0;
    PhKindBox->setCurrentIndex(tipph == 1 || tipph == 2 ? tipph - 1 : -1);
}

void TFLanduseSx::storeField(const char* name, const QVariant& value)
{
    if (!Data->HasPlot() || !Data->Yearly->Active())
        return;
    TModuleData::StartEdit(*Data->Yearly);
    TField* field = Data->Yearly->FieldByName(QLatin1String(name));
    if (value.isNull())
        field->Clear();
    else
        field->SetAsVariant(value);
    DM->PostAndCommit(*Data->Yearly, true);
}

void TFLanduseSx::RefreshPollution()
{
    if (ProjectMode())
        return;
    Pollution->Close();
    Pollution->Open();
    if (!Data->HasPlot())
        return;
    std::optional<QString> site;
    if (PerSite) {
        if (!HasRows(*mont))
            return;
        site = mont->FieldByName(QStringLiteral("NT"))->AsString();
    }
    const TIndicatorSelect select =
        IndicatorSelect(Data->Plots->FieldByName(QStringLiteral("KODP"))->AsString(),
                        Data->Plots->FieldByName(QStringLiteral("REG"))->AsString(), Y,
                        Data->Plots->FieldByName(QStringLiteral("ID"))->AsVariant().toLongLong(), site);
    for (const QVariantList& row : DM->QueryRows(select.Sql, select.Params)) {
        Pollution->Append();
        for (int i = 0; i < 9; ++i)
            if (!row.value(i).isNull())
                Pollution->FieldByName(QLatin1String(PollutionFields[i]))->SetAsVariant(row.value(i));
        const double skzw = row.value(7).toDouble();
        Pollution->FieldByName(QStringLiteral("FONSP"))->SetAsString(ExcessText(skzw, row.value(6).toDouble()));
        Pollution->FieldByName(QStringLiteral("FONMP"))->SetAsString(ExcessText(skzw, row.value(5).toDouble()));
        Pollution->Post();
    }
    Pollution->First();
}

void TFLanduseSx::SwitchPollutionView()
{
    PerSite = !PerSite;
    PollutionCaption->setText(PerSite ? PerSiteCaption : CombinedCaption);
    ViewButton->setText(PerSite ? QStringLiteral("по объектам") : QStringLiteral("по площадкам"));
    RefreshPollution();
}

void TFLanduseSx::LinkSite()
{
    if (!Data->HasPlot())
        return;
    const QString kodp = Data->Plots->FieldByName(QStringLiteral("KODP"))->AsString();
    const QString reg = Data->Plots->FieldByName(QStringLiteral("REG"))->AsString();
    if (DM->Catlib.SetParam)
        DM->Catlib.SetParam("REG", ToWin1251(REG).constData());
    const QString current = HasRows(*mont) ? mont->FieldByName(QStringLiteral("NT"))->AsString() : QString();
    const QString nt = SelectFromClassifier(QStringLiteral("mont"),
                                            QStringLiteral("kodp=%1 and reg=%2 and sreda=9 and idpol='-'").arg(SqlTextLiteral(kodp), SqlTextLiteral(reg)),
                                            current, !ReadOnly, false);
    if (nt.isEmpty())
        return;
    mont->Close();
    DM->ExecQuerySQL(QStringLiteral("insert into ZEMMONT (ID, ID1, NT) values (?, ?, ?)"),
                     {DM->NewId().toLongLong(), Data->Plots->FieldByName(QStringLiteral("ID"))->AsVariant(), nt});
    DM->MainTR.CommitRetaining();
    PlotMoved();
    mont->Locate(QStringLiteral("NT"), nt, {});
    RefreshPollution();
}

void TFLanduseSx::UnlinkSite()
{
    if (!HasRows(*mont))
        return;
    const QString nt = mont->FieldByName(QStringLiteral("NT"))->AsString();
    mont->Close();
    DM->ExecQuerySQL(QStringLiteral("delete from ZEMMONT where ID1 = ? and NT = ?"),
                     {Data->Plots->FieldByName(QStringLiteral("ID"))->AsVariant(), nt});
    DM->MainTR.CommitRetaining();
    PlotMoved();
}

void TFLanduseSx::OpenMonitoring()
{
    if (!Data->HasPlot())
        return;
    const QString kodp = CurKODP, reg = CurRegion;
    CurKODP = Data->Plots->FieldByName(QStringLiteral("KODP"))->AsString();
    CurRegion = Data->Plots->FieldByName(QStringLiteral("REG"))->AsString();
    ShowOtherModuleTask(QStringLiteral("watchpost.dll"), QStringLiteral("5319"));
    CurKODP = kodp;
    CurRegion = reg;
    RefreshPollution();
}

void TFLanduseSx::AddPlanned()
{
    if (!Data->HasPlot() || !Planned->Active())
        return;
    const QString code = SelectFromClassifier(QStringLiteral("klzp"), QString(), LastPollutant, !ReadOnly, false);
    if (code.isEmpty())
        return;
    const QString latest = DM->GetSQL(QStringLiteral("select max(YEAR_) from ZEMPOKP where ID1 = ? and KODZW = ?"),
                                      {Data->Plots->FieldByName(QStringLiteral("ID"))->AsVariant(), code.toInt()});
    const int year = NextPlannedYear(latest.isEmpty() ? std::nullopt : std::optional<int>(latest.toInt()), Y);
    Planned->CanInsert = true;
    Planned->Append();
    Planned->FieldByName(QStringLiteral("KODZW"))->SetAsInteger(code.toInt());
    Planned->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year);
    DM->PostAndCommit(*Planned, true);
    Planned->CanInsert = false;
    LastPollutant = code;
}

void TFLanduseSx::ChoosePlannedPollutant()
{
    if (!HasRows(*Planned))
        return;
    const QString code = SelectFromClassifier(QStringLiteral("klzp"), QString(),
                                              Planned->FieldByName(QStringLiteral("KODZW"))->AsString(), !ReadOnly, false);
    if (code.isEmpty())
        return;
    TModuleData::StartEdit(*Planned);
    Planned->FieldByName(QStringLiteral("KODZW"))->SetAsInteger(code.toInt());
    DM->PostAndCommit(*Planned, true);
    LastPollutant = code;
}

void TFLanduseSx::PickSoil()
{
    if (!Data->HasPlot())
        return;
    const QString code = SelectFromClassifier(QStringLiteral("zemklpochv"), QString(),
                                              Data->Plots->FieldByName(QStringLiteral("VIDPOCH"))->AsString(), !ReadOnly, false);
    if (code.isEmpty())
        return;
    TModuleData::StartEdit(*Data->Plots);
    Data->Plots->FieldByName(QStringLiteral("VIDPOCH"))->SetAsString(code);
    DM->PostAndCommit(*Data->Plots, true);
    Data->Plots->Refresh();
}

void TFLanduseSx::PickCrop()
{
    if (!HasRows(*Data->Yearly))
        return;
    const bool okpd = Okpd();
    const char* field = okpd ? "KOD34" : "KULT";
    const QString code = SelectFromClassifier(okpd ? QStringLiteral("klok034") : QStringLiteral("okp_pol"),
                                              okpd ? QStringLiteral("kod='A'") : QStringLiteral("kod=970000"),
                                              Data->Yearly->FieldByName(QLatin1String(field))->AsString(), !ReadOnly, false);
    if (!code.isEmpty()) {
        storeField(field, code);
        Data->Yearly->Refresh();
    }
}

void TFLanduseSx::ClearCrop()
{
    if (!HasRows(*Data->Yearly))
        return;
    TModuleData::StartEdit(*Data->Yearly);
    Data->Yearly->FieldByName(QStringLiteral("KOD34"))->Clear();
    Data->Yearly->FieldByName(QStringLiteral("KULT"))->Clear();
    DM->PostAndCommit(*Data->Yearly, true);
    Data->Yearly->Refresh();
}

QString TFLanduseSx::pickWaterObject(const QString& classifier, const QString& filter, const QString& current)
{
    if (DM->Catlib.SetParam)
        DM->Catlib.SetParam("REG", ToWin1251(REG).constData());
    const QString chosen = SelectFromClassifier(classifier, filter, current, !ReadOnly, !ReadOnly);
    const QString number = chosen.section(QLatin1Char(';'), 0, 0);
    return number.isEmpty() ? QString() : number.left(number.size() - 1);
}

void TFLanduseSx::PickSource()
{
    if (!HasRows(*Data->Yearly))
        return;
    const QString number = pickWaterObject(QStringLiteral("water_obj_ist"), QStringLiteral("kodp=") + SqlTextLiteral(KODP),
                                           Data->Yearly->FieldByName(QStringLiteral("NUMIPOL"))->AsString() + QLatin1Char('0'));
    if (!number.isEmpty())
        storeField("NUMIPOL", number.toInt());
}

void TFLanduseSx::PickOutlet()
{
    if (!HasRows(*Data->Yearly))
        return;
    const QString number =
        pickWaterObject(QStringLiteral("water_obj_out"), QStringLiteral("kodp=%1 and kiw in (70,71,72,80,82,83)").arg(SqlTextLiteral(KODP)),
                        Data->Yearly->FieldByName(QStringLiteral("NUMVPOL"))->AsString() + QLatin1Char('1'));
    if (number.isEmpty())
        return;
    TModuleData::StartEdit(*Data->Yearly);
    Data->Yearly->FieldByName(QStringLiteral("NUMVPOL"))->SetAsInteger(number.toInt());
    const double area = Data->Yearly->FieldByName(QStringLiteral("PLOSHPOL"))->AsFloat();
    if (area != 0) {
        const auto volume = [&](int month) {
            // the text carries the user's decimal separator
            return StrToFloatDef(DM->GetSQL(QStringLiteral("select first 1 LIM from WATER_OBJ_VOLUME where KODP = ? and "
                                                           "YEAR_ = ? and ID = ? and MONTHID = ?"),
                                            {KODP, Y, (number + QLatin1Char('1')).toInt(), month}),
                                 0);
        };
        const double planned = volume(-1), actual = volume(0);
        if (planned > 0)
            Data->Yearly->FieldByName(QStringLiteral("POLIVP"))->SetAsFloat(IrrigationPerHectare(planned, area));
        if (actual > 0)
            Data->Yearly->FieldByName(QStringLiteral("POLIVF"))->SetAsFloat(IrrigationPerHectare(actual, area));
    }
    DM->PostAndCommit(*Data->Yearly, true);
}

void TFLanduseSx::printRows(const QString& templateName, int fields, const QList<int>& wideFields, int wideSize, int size,
                            const QList<QStringList>& rows)
{
    TkvMemoryData report;
    for (int i = 1; i <= fields; ++i)
        report.FieldDefs().Add(QStringLiteral("P%1").arg(i), ftString, wideFields.contains(i) ? wideSize : size);
    report.Open();
    for (const QStringList& row : rows) {
        report.Append();
        for (int i = 0; i < fields && i < row.size(); ++i)
            report.FieldByName(QStringLiteral("P%1").arg(i + 1))->SetAsString(row[i]);
        report.Post();
    }
    report.First();
    PrintReportTemplate(templateName, nullptr, [&report] { AddReportDataSet(&report, 1, false); },
                        QStringLiteral("Сообщение"), -1, QStringLiteral("Отсутствует файл шаблона: "));
    report.Close();
}

void TFLanduseSx::N461Click()
{
    printRows(QStringLiteral("EP_T46.dbr"), 23, {1, 4, 6, 7, 14, 23}, 200, 20,
              FarmTable46(*DM, {CurKODP, CurRegion, CurYear, Okpd()}));
}

void TFLanduseSx::N471Click()
{
    printRows(QStringLiteral("EP_T47.dbr"), 15, {1}, 200, 20, FarmTable47(*DM, {CurKODP, CurRegion, CurYear, Okpd()}));
}

void TFLanduseSx::N5Click()
{
    printRows(QStringLiteral("EP_T47n.dbr"), 9, {1, 5, 9}, 500, 50, FarmTable47Changed(*DM, {CurKODP, CurRegion, CurYear, Okpd()}));
}

void TFLanduseSx::N3Click()
{
    if (ProjectMode())
        printRows(QStringLiteral("LANDUSE_PT8.dbr"), 23, {1, 4, 6, 7, 14, 23}, 200, 20,
                  FarmProjectTable(*DM, {CurKODP, CurRegion, CurYear, Okpd()}, Project->ProjectId()));
}

void TFLanduseSx::N3431Click()
{
    if (ProjectMode())
        printRows(QStringLiteral("LANDUSE_PT9.dbr"), 9, {1, 5}, 500, 50, FarmPlannedTable(*DM, Project->ProjectId()));
}

void ShowFarmWindow(const QString& kodp, const QString& reg, const QString& captionText, ILanduseProject* project)
{
    TFLanduseSx window(nullptr, LS.ReadOnly, project);
    ShowPlotsWindowModal(window, kodp, reg, captionText, LS.ModuleFolder + QStringLiteral("/help/zem_help.chm`svezem.htm"));
}

void RegisterFarmOpeners(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowLanduseFarm"), [](const QVariantList&) -> QVariant {
        TFLanduseSx window(nullptr, LS.ReadOnly);
        RunPlotsWindowDocked(window);
        return {};
    });
    for (const bool t46 : {true, false})
        openers.Register(t46 ? QStringLiteral("PrintFarmTable46") : QStringLiteral("PrintFarmTable47"),
                         [t46](const QVariantList&) -> QVariant {
                             TFLanduseSx window(nullptr, LS.ReadOnly);
                             if (t46)
                                 window.N461Click();
                             else
                                 window.N471Click();
                             return {};
                         });
}

}   // namespace landuse
