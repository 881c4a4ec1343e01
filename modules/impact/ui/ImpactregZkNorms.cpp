// Section II of the permit application window: the technological norms of emissions (2.2) and of
// discharges (2.3). The data pages show, for the current technology, its technique's indicators
// with the object's indicators, the linked emission sources or water outlets, their pollutants and
// the totals; "Сформировать" writes the result tables, which the results pages show.

#include "modules/impact/ui/ImpactregZk.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/PermitSources.h"
#include "modules/impact/core/TechnologicalNorms.h"
#include "modules/impact/ui/ApplicationPanels.h"
#include "modules/impact/ui/ImpactRoutines.h"
#include "modules/impact/ui/ImpactWidgets.h"
#include "modules/impact/ui/PermitFields.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <tuple>

namespace impactreg {

namespace {

// A column the data set doesn't have reads as an empty string, the same as an empty value. The
// checks below on P10, P11 or ID therefore need no separate test for the column.
QString NormText(TDataSet* data, const char* field)
{
    TField* found = data->FindField(QString::fromLatin1(field));
    return found ? found->AsString() : QString();
}

// Empty text is skipped, so the field of a freshly appended row stays unset instead of receiving
// an empty string. It can't be used to clear a value that is already there.
void SetNormText(TDataSet* data, const char* field, const QString& text)
{
    if (!text.isEmpty())
        data->FieldByName(QString::fromLatin1(field))->SetAsString(text);
}

// Copies the current technology row into plain text keyed by upper-case column name, so that
// LoadNormTechnology works from values and doesn't depend on DS25 or its position. A column added
// to the calculation has to be added to this list too.
QMap<QString, QString> TechnologyValues(TDataSet* data)
{
    QMap<QString, QString> values;
    for (const char* column : {"ID", "P1", "P5", "P10", "P11", "P15", "P16", "P17"})
        values.insert(QString::fromLatin1(column), NormText(data, column));
    return values;
}

// QSplitter takes ownership of the widgets added to it. That is why the panels below can be
// created with a null parent and handed straight over.
QSplitter* Split(QWidget* parent, Qt::Orientation orientation, std::initializer_list<QWidget*> parts)
{
    auto* splitter = new QSplitter(orientation, parent);
    for (QWidget* part : parts)
        splitter->addWidget(part);
    return splitter;
}

// The pair of buttons of a results panel: the first hides the other panels, so that this one fills
// the page, and gives way to the second, which shows them again.
void ConnectCollapse(QToolButton* collapse, QToolButton* restore, std::vector<QWidget*> others)
{
    collapse->setToolTip(QStringLiteral("Развернуть"));
    restore->setToolTip(QStringLiteral("Восстановить"));
    // The starting state equals that after show(true): each panel visible, the enlarging button
    // shown and the restoring one hidden. The buttons must already be on their bars here, because
    // Qt shows and hides a tool bar's widget through the action that addWidget makes for it.
    SetBarButtonVisible(restore, false);
    // The lambda is copied into both connections, with its own list of panels. Since the enlarged
    // panel hides the other one that has such a pair, two panels can't be enlarged at the same
    // time.
    const auto show = [collapse, restore, others](bool all) {
        for (QWidget* panel : others)
            panel->setVisible(all);
        SetBarButtonVisible(collapse, all);
        SetBarButtonVisible(restore, !all);
    };
    QObject::connect(collapse, &QToolButton::clicked, collapse, [show] { show(false); });
    QObject::connect(restore, &QToolButton::clicked, restore, [show] { show(true); });
}

// A results page: its three list panels one under another; a pair of buttons (named as given) on
// the second's and on the third's tool bar lets each fill the page.
std::tuple<QToolButton*, QToolButton*, QToolButton*, QToolButton*>
LayResultPanels(QWidget* page, QWidget* first, QWidget* second, QWidget* third, const std::array<const char*, 4>& names)
{
    auto* layout = new QVBoxLayout(page);
    // The first panel takes a quarter of the page, the other two half of the rest each.
    QSplitter* panels = Split(page, Qt::Vertical, {first, second, third});
    for (int i = 0; i < 3; ++i)
        panels->setStretchFactor(i, i == 0 ? 2 : 3);
    layout->addWidget(panels);
    QToolButton* buttons[4];
    // Buttons 0 and 1 go on the second panel's bar, 2 and 3 on the third's; an even index enlarges
    // and an odd one restores. The bar is found as a child of the panel, so both panels must
    // contain a QToolBar even when they were made without buttons of their own.
    for (int i = 0; i < 4; ++i) {
        auto* bar = (i < 2 ? second : third)->findChild<QToolBar*>();
        buttons[i] = Button(bar, names[i], i % 2 == 0 ? QStringLiteral("▲") : QStringLiteral("▼"));
        bar->addWidget(buttons[i]);
    }
    ConnectCollapse(buttons[0], buttons[1], {first, third});
    ConnectCollapse(buttons[2], buttons[3], {first, second});
    return {buttons[0], buttons[1], buttons[2], buttons[3]};
}

const QString WriteQuestion = QStringLiteral("Все записи результирующих таблиц будут удалены!\r\nВы уверены в удалении записей?");

}   // namespace

// Each field is a string, so the loaders format numbers before storing them and the grids show
// that text as it is. The window owns the tables through memory_; the returned pointer stays valid
// when the vector grows, because just the unique_ptrs move. The field definitions have to be
// complete before Open.
TkvMemoryData* TFImpactregZk::memoryData(std::initializer_list<std::pair<const char*, int>> fields)
{
    memory_.push_back(std::make_unique<TkvMemoryData>());
    TkvMemoryData* data = memory_.back().get();
    for (const auto& [name, size] : fields)
        data->FieldDefs().Add(QString::fromLatin1(name), ftString, size);
    data->Open();
    return data;
}

// Builds three tabs on the same subject: the data page, the results for the screen and the results
// for print. PageControl3 with its tabs and DS25 must exist beforehand, since DS25 is the master
// list that the data page shows.
void TFImpactregZk::buildEmissionNormsPages()
{
    // The tabs are taken by position. WriteNormTables also switches to the results by number, 2
    // for emissions and 5 for discharges, so a tab inserted before these moves both.
    TabSheet29 = PageControl3->widget(1);
    TabSheet32 = PageControl3->widget(2);
    TabSheet16 = PageControl3->widget(3);
    // P1 is the indicator of the technique, P2 that of the object, P3 the object's total and P4
    // the conversion coefficient. P3 is filled by loadEmissionPage but has no column in KVGrid45.
    DS26 = memoryData({{"KODZW", 1000}, {"NAMEZV", 1000}, {"KLOP", 10}, {"EI", 50}, {"P1", 40}, {"P2", 40}, {"P3", 40}, {"P4", 40}});
    // ID and KODP aren't shown but are needed: ID is the kerndt row to delete, and KODP together
    // with NIZ finds the source again in emissionNorms_.
    DS26a = memoryData({{"NIZ", 20}, {"FNKIZ", 500}, {"OB", 40}, {"VR", 40}, {"ID", 20}, {"KODP", 20}});
    // DS26b holds the pollutants of the current source and DS26c the totals over the linked
    // sources. Their fields are the same so that fillPollutants and one list of columns serve
    // both.
    DS26b = memoryData({{"KDZV", 10}, {"NZV", 500}, {"KOP", 10}, {"KONC2", 40}, {"MOS", 40}, {"MOG", 40}, {"P1", 40}});
    DS26c = memoryData({{"KDZV", 10}, {"NZV", 500}, {"KOP", 10}, {"KONC2", 40}, {"MOS", 40}, {"MOG", 40}, {"P1", 40}});
    DS26d = memoryData({{"SNAZ", 60}});

    // the data page
    KVGrid44 = Grid("KVGrid44", source(DS25),
                    {{"P17", "Шифр ИТС"},
                     {"P1", "Наименование объекта, для которого установлены технологические показатели выбросов"},
                     {"P16", "Шифр НДТ"},
                     {"C11", "К-во источников в составе объектов"},
                     {"C12", "К-во ЗВ,для кот.установлен НДТ"},
                     {"P5", "Ед.изм."},
                     {"P15", "Объем продукции"}});
    // Column 6, the product volume P15, stays editable, so the user can correct it here directly
    // in DS25. WriteNormTables posts such an edit before it calculates.
    for (int column : {0, 1, 2, 3, 4, 5})
        KVGrid44->Columns()[column]->SetReadOnly(true);
    ToolButton124 = Button(nullptr, "ToolButton124", QStringLiteral("Классификатор"));
    KVGrid45 = Grid("KVGrid45", source(DS26),
                    {{"KODZW", "Код ЗВ"}, {"NAMEZV", "Загрязняющее вещество"}, {"KLOP", "Кл.оп."}, {"EI", "Ед.изм."},
                     {"P1", "Т.п. НДТ"}, {"P2", "Т.п. объекта"}, {"P4", "К-т пересчета"}});
    KVGrid45->Columns()[2]->SetVisible(false);
    ToolButton128 = Button(nullptr, "ToolButton128", QStringLiteral("Ввод"));
    ToolButton128->setToolTip(QStringLiteral("Выбор источников выбросов, относящихся к данной технологии"));
    auto* sourcesMenu = new QMenu(ToolButton128);
    MarkedSourcesItem = sourcesMenu->addAction(QStringLiteral("Только с маркерными веществами"));
    AllSourcesItem = sourcesMenu->addAction(QStringLiteral("Выбор из всех источников"));
    ToolButton128->setMenu(sourcesMenu);
    ToolButton128->setPopupMode(QToolButton::InstantPopup);
    ToolButton129 = Button(nullptr, "ToolButton129", QStringLiteral("Удалить"));
    ToolButton125 = Button(nullptr, "ToolButton125", QStringLiteral("Только с маркерными веществами"));
    ToolButton125->setToolTip(QStringLiteral("Фильтр по источникам с маркерными веществами"));
    ToolButton125->setCheckable(true);
    ToolButton130 = Button(nullptr, "ToolButton130", QStringLiteral("Сформировать"));
    ToolButton130->setToolTip(QStringLiteral("Сформировать выходные таблицы"));
    KVGrid46 = Grid("KVGrid46", source(DS26a),
                    {{"NIZ", "№ источника"}, {"FNKIZ", "Наименование источника"}, {"OB", "Объем ГВС,м3/с"}, {"VR", "Время,час/год"}});
    // The list is a named variable because two grids use it; its underlying array lives as long as
    // the variable does.
    const std::initializer_list<std::pair<const char*, const char*>> pollutantColumns = {
        {"KDZV", "Код ЗВ"},       {"NZV", "Загрязняющее вещество"}, {"KOP", "Кл.оп."},     {"KONC2", "Конц.,мг/м3"},
        {"MOS", "Выброс,г/с"}, {"MOG", "Выброс,т/год"},          {"P1", "Норматив,т/г"}};
    KVGrid47 = Grid("KVGrid47", source(DS26b), pollutantColumns);
    KVGrid48 = Grid("KVGrid48", source(DS26c), pollutantColumns);
    KVGrid49 = Grid("KVGrid49", source(DS26d), {{"SNAZ", "Предприятие"}});
    // These grids show memory tables that are rebuilt from emissionNorms_ and DM, so a value typed
    // into them would have nowhere to be stored. KVGrid44 is left out because it works on DS25.
    for (TKVGrid* grid : {KVGrid45, KVGrid46, KVGrid47, KVGrid48, KVGrid49})
        grid->ReadOnly = true;
    for (TKVGrid* grid : {KVGrid44, KVGrid45, KVGrid46, KVGrid47, KVGrid48})
        StretchColumnOnResize(grid, 1, 200);
    auto* indicators = new QWidget;
    auto* indicatorsLayout = new QVBoxLayout(indicators);
    indicatorsLayout->setContentsMargins(0, 0, 0, 0);
    indicatorsLayout->addWidget(ListPanel(indicators, QStringLiteral("Технологические показатели (ТП) выбросов"), KVGrid45,
                                          {ToolButton124}),
                                1);
    // By this formula a technique's indicator of 80 against the object's 100 gives 0.8, while 100
    // against 80 gives 80 / 80 = 1: the coefficient lowers the norm when the object is worse than
    // the technique and never raises it above 1.
    indicatorsLayout->addWidget(new QLabel(QStringLiteral("К-т пересчета = MIN(Т.п. НДТ,Т.п. объекта) / Т.п. объекта"), indicators));
    auto* page = new QVBoxLayout(TabSheet29);
    // From top to bottom the page follows the data: the technology with the enterprises that apply
    // it, the indicators of its technique, the linked sources beside the pollutants of the current
    // one, and the totals. Panels made with a null parent get theirs from the splitters.
    page->addWidget(Split(
        TabSheet29, Qt::Vertical,
        {Split(TabSheet29, Qt::Horizontal,
               {ListPanel(nullptr,
                          QStringLiteral("Сведения об объектах, входящих в состав объекта негативного воздействия (ОНВ), для "
                                         "которых установлены технологические показатели (ТП) выбросов"),
                          KVGrid44, {}),
                KVGrid49}),
         indicators,
         Split(TabSheet29, Qt::Horizontal,
               {ListPanel(nullptr, QStringLiteral("Источники выбросов"), KVGrid46,
                          {ToolButton128, ToolButton129, ToolButton125, ToolButton130}),
                ListPanel(nullptr, QStringLiteral("Маркерные загрязняющие вещества по источникам"), KVGrid47, {})}),
         ListPanel(nullptr, QStringLiteral("Маркерные загрязняющие вещества суммарно по ОНВ"), KVGrid48, {})}));

    // the screen form
    DS13 = WindowDataSet(this, "DS13", "PEK");
    DS13a = WindowDataSet(this, "DS13a", "PEK");
    ds13b = WindowDataSet(this, "ds13b", "PEK");
    DS13c = WindowDataSet(this, "DS13c", "PEK");
    DS13d = WindowDataSet(this, "DS13d", "PEK");
    // The rows of these tables are produced by WriteNormTables, so insertion is switched off.
    for (TkvIBDataSet* table : {DS13, DS13a, ds13b, DS13c, DS13d})
        table->CanInsert = false;
    // DS13 feeds this grid and EmissionSummaryGrid on the print tab, so both share one current
    // row, and moving in either reloads the details below. Column 5, the remark P5, is the one
    // left open for editing.
    KVGrid58 = Grid("KVGrid58", source(DS13),
                    {{"P8", "ШифрИТС"}, {"P7", "Шифр НДТ"}, {"P14", "Наименование стационарного источника (их совокупности)"},
                     {"P3", "К-во объектов в составе ОНВ"}, {"P4", "К-во ЗВ,для кот.установлен НДТ"}, {"P5", "Примечание"}});
    for (int column : {0, 1, 2, 3, 4})
        KVGrid58->Columns()[column]->SetReadOnly(true);
    KVGrid59 = Grid("KVGrid59", source(DS13c),
                    {{"P14", "Наименование"}, {"P5", "Мощность: Ед.изм."}, {"P6", "Мощность: Величина"}, {"P18", "Код ЗВ"},
                     {"P1", "Загрязняющее вещество: Наименование"}, {"P7", "Загрязняющее вещество: Класс опас- ности"},
                     {"IDPOL", "Выброс, т/год"}, {"P8", "Технологический показатель НДТ: Ед.изм."},
                     {"P9", "Технологический показатель НДТ: Величина"},
                     {"P10", "Технологический показатель стационарного источника: Ед.изм."},
                     {"P11", "Технологический показатель стационарного источника: Величина"},
                     {"P16", "Технологический норматив выброса, т/год"}, {"P19", "Примечание"}});
    KVGrid60 = Grid("KVGrid60", source(DS13d),
                    {{"P14", "Наименование"}, {"P17", "Время работы источника выброса, час/год"},
                     {"P12", "Объем газовоздушной смеси: Ед.изм."}, {"P13", "Объем газовоздушной смеси: Величина"},
                     {"P18", "Код ЗВ"}, {"P1", "Загрязняющее вещество"}, {"P7", "Класс опас- ности"},
                     {"P20", "Выброс: мг/м3"}, {"P21", "Выброс: г/с"}, {"IDPOL", "Выброс: т/год"},
                     {"P24", "Коэффициент пересчета"}, {"P22", "Технологический норматив выброса: мг/м3"},
                     {"P23", "Технологический норматив выброса: г/с"}, {"P15", "Технологический норматив выброса: т/год"}});
    for (TKVGrid* grid : {KVGrid59, KVGrid60})
        grid->ReadOnly = true;
    ToolButton147 = Button(nullptr, "ToolButton147", QStringLiteral("Печать"));
    QWidget* screenObjects =
        ListPanel(nullptr,
                  QStringLiteral("2.2.1. Сведения об объектах, входящих в состав объекта негативного воздействия (ОНВ), для "
                                 "которых установлены технологические показатели (ТП) выбросов"),
                  KVGrid58, {ToolButton147});
    QWidget* screenCalculations = ListPanel(nullptr, QStringLiteral("Расчеты технологических нормативов выбросов"), KVGrid59, {});
    QWidget* screenSources =
        ListPanel(nullptr,
                  QStringLiteral("Технологические показатели источников выбросов загрязняющих веществ, обеспечивающие "
                                 "выполнение технологических нормативов выбросов"),
                  KVGrid60, {});
    // The tuple comes back as enlarge and restore for the second panel, then enlarge and restore
    // for the third. The names are given in the same order as the variables, because each name
    // becomes that of the button at its position.
    std::tie(SpeedButton17, SpeedButton18, SpeedButton20, SpeedButton19) =
        LayResultPanels(TabSheet32, screenObjects, screenCalculations, screenSources,
                        {"SpeedButton17", "SpeedButton18", "SpeedButton20", "SpeedButton19"});

    // the print form
    EmissionSummaryGrid = Grid("KVGrid12", source(DS13),
                               {{"P2", "№пп"}, {"P14", "Наименование стационарного источника (их совокупности)"},
                                {"P3", "К-во объектов в составе ОНВ"}, {"P4", "К-во ЗВ,для кот.установлен НДТ"},
                                {"P5", "Примечание"}});
    // KVGrid12 is also the name of the programme's grid in Section I, so this one gets a name of
    // its own; a lookup by object name can then tell the two apart.
    EmissionSummaryGrid->setObjectName(QStringLiteral("EmissionSummaryGrid"));
    KVGrid13 = Grid("KVGrid13", source(DS13a),
                    {{"P2", "№пп"}, {"P14", "Наименование"}, {"P4", "Кол-во источ- ников"}, {"P5", "Мощность: Ед.изм."},
                     {"P6", "Мощность: Величина"}, {"P18", "Код ЗВ"}, {"P1", "Загрязняющее вещество"}, {"P7", "Класс"},
                     {"P8", "Технологический показатель НДТ: Ед.изм."}, {"P9", "Технологический показатель НДТ: Величина"},
                     {"P10", "Технологический показатель стационарного источника: Ед.изм."},
                     {"P11", "Технологический показатель стационарного источника: Величина"},
                     {"P12", "Объем газовоздушной смеси: Ед.изм."}, {"P13", "Объем газовоздушной смеси: Величина"},
                     {"P17", "Время работы источника выброса, час/год"},
                     {"P15", "Технологический норматив выброса, т/год: по стационар- ному источнику"},
                     {"P16", "Технологический норматив выброса, т/год: по ОНВ в целом"}});
    KVGrid42 = Grid("KVGrid42", source(ds13b),
                    {{"P14", "Наименование стационарного источника (их совокупности)"}, {"P9", "Номер источника выброса"},
                     {"P3", "Наименование источника выброса"}, {"P18", "Код ЗВ"}, {"P4", "Наименование"}, {"P6", "Кл.оп."},
                     {"P7", "Максимальное значение технологического показателя источника выбросов: мг/м3"},
                     {"P8", "Максимальное значение технологического показателя источника выбросов: г/с"},
                     {"P5", "Примечание"}});
    for (TKVGrid* grid : {EmissionSummaryGrid, KVGrid13, KVGrid42})
        grid->ReadOnly = true;
    ToolButton104 = Button(nullptr, "ToolButton104", QStringLiteral("Печать"));
    ToolButton105 = Button(nullptr, "ToolButton105", QStringLiteral("Печать"));
    ToolButton106 = Button(nullptr, "ToolButton106", QStringLiteral("Печать"));
    QWidget* normObjects =
        ListPanel(nullptr,
                  QStringLiteral("2.2.1. Сведения об объектах, входящих в состав объекта негативного воздействия (ОНВ), для "
                                 "которых установлены технологические показатели (ТП) выбросов"),
                  EmissionSummaryGrid, {ToolButton104});
    QWidget* normCalculations = ListPanel(nullptr, QStringLiteral("2.2.2. Расчеты технологических нормативов выбросов"), KVGrid13,
                                      {ToolButton105});
    QWidget* sourceIndicators =
        ListPanel(nullptr,
                  QStringLiteral("2.2.3.Технологические показатели источников выбросов загрязняющих веществ, обеспечивающие "
                                 "выполнение технологических нормативов выбросов"),
                  KVGrid42, {ToolButton106});
    // The second argument is a column index counted from 0: the name column in the first and third
    // grids and the pollutant's name in KVGrid13. It has to follow when the column lists above are
    // reordered.
    StretchColumnOnResize(EmissionSummaryGrid, 1, 150);
    StretchColumnOnResize(KVGrid13, 6, 50);
    StretchColumnOnResize(KVGrid42, 0, 100);
    std::tie(SpeedButton7, SpeedButton10, SpeedButton12, SpeedButton11) =
        LayResultPanels(TabSheet16, normObjects, normCalculations, sourceIndicators,
                        {"SpeedButton7", "SpeedButton10", "SpeedButton12", "SpeedButton11"});
}

// Unlike the emission page, where sources and pollutants are memory copies, the outlets (DS27a)
// and their measurements (DS27b) are live queries, because volume, hours and concentrations are
// typed here. The indicators and totals remain memory tables filled by loadDischargePage.
void TFImpactregZk::buildDischargeNormsPages()
{
    TabSheet30 = PageControl3->widget(4);
    TabSheet17 = PageControl3->widget(5);
    DS27 = memoryData({{"KODZW", 1000}, {"NAMEZV", 1000}, {"KLOP", 10}, {"EI", 50}, {"P1", 40}, {"P2", 40}});
    DS27c = memoryData({{"KDZV", 20}, {"NZV", 500}, {"KOP", 10}, {"KONC2", 40}, {"MOS", 40}, {"MOG", 40}});
    DS27d = memoryData({{"SNAZ", 60}});
    DS27a = WindowDataSet(this, "DS27a", nullptr);
    DS27b = WindowDataSet(this, "DS27b", nullptr);
    DS27a->CanInsert = false;
    DS27b->CanInsert = false;
    // These three aren't columns of water_qual. They are declared as calculated fields before the
    // set is opened, and OnCalcFields, set in connectNorms, fills them from the concentration and
    // the current outlet.
    DS27b->AddField<TStringField>(QStringLiteral("KOP"), fkCalculated)->Size = 10;
    DS27b->AddField<TFloatField>(QStringLiteral("MOS"), fkCalculated);
    DS27b->AddField<TFloatField>(QStringLiteral("MOG"), fkCalculated);
    // The parameters carry the field names of the select in loadOutletMeasurements, where kzw is
    // called kdzv and cy is called konc2. Renaming an alias there means changing these four
    // statements as well.
    DS27b->InsertSQL().SetText(QStringLiteral(
        "insert into water_qual (kzw,idwo,kodp,year_,bp,monid,cy)values(:kdzv,:idwo,:kodp,:year_,:bp,:monid,:konc2)"));
    // The treatment mark bp is part of what identifies a measurement, along with year, enterprise,
    // outlet and pollutant. The row is therefore found by its old mark and given the new one;
    // matching on the new value would miss the row when the mark changes.
    DS27b->ModifySQL().SetText(QStringLiteral("update water_qual set cy=:konc2,bp=:new_bp where year_=:year_ and kodp=:kodp "
                                              "and idwo=:idwo and kzw=:kdzv and bp=:old_bp"));
    DS27b->RefreshSQL().SetText(QStringLiteral("select kzw kdzv,kzw_name nzv,cy konc2,bp,monid,idwo,kodp,year_ from water_qual "
                                               "where year_=:year_ and kodp=:kodp and idwo=:idwo and kzw=:kdzv and bp=:bp"));
    DS27b->DeleteSQL().SetText(QStringLiteral(
        "delete from water_qual where year_=:year_ and kodp=:kodp and idwo=:idwo and kzw=:kdzv and bp=:bp"));

    // Shows the same DS25 as KVGrid44, so the current technology is common to the emission and
    // discharge pages. The two counts come from separate columns, C11A and C12A, and again the
    // product volume alone can be edited.
    KVGrid50 = Grid("KVGrid50", source(DS25),
                    {{"P17", "Шифр ИТС"},
                     {"P1", "Наименование объекта, для которого установлены технологические показатели сбросов"},
                     {"P16", "Шифр"},
                     {"C11A", "К-во источников в составе объектов"},
                     {"C12A", "К-во ЗВ,для кот.установлен НДТ"},
                     {"P5", "Ед.изм."},
                     {"P15", "Объем продукции"}});
    for (int column : {0, 1, 2, 3, 4, 5})
        KVGrid50->Columns()[column]->SetReadOnly(true);
    ToolButton126 = Button(nullptr, "ToolButton126", QStringLiteral("Классификатор"));
    KVGrid51 = Grid("KVGrid51", source(DS27),
                    {{"KODZW", "Код ЗВ"}, {"NAMEZV", "Загрязняющее вещество"}, {"KLOP", "Кл.оп."}, {"EI", "Ед.изм."},
                     {"P1", "Т.п. НДТ"}, {"P2", "Т.п. объекта"}});
    OutletAdd = Button(nullptr, "OutletAdd", QStringLiteral("Ввод"));
    OutletAdd->setToolTip(QStringLiteral("Выбор источников выбросов, относящихся к данной технологии"));
    auto* outletMenu = new QMenu(OutletAdd);
    N40 = outletMenu->addAction(QStringLiteral("Ввод из инвентаризации сбросов"));
    N42 = outletMenu->addAction(QStringLiteral("Ручной ввод"));
    OutletAdd->setMenu(outletMenu);
    OutletAdd->setPopupMode(QToolButton::InstantPopup);
    ToolButton132 = Button(nullptr, "ToolButton132", QStringLiteral("Удалить"));
    ToolButton133 = Button(nullptr, "ToolButton133", QStringLiteral("Только с маркерными веществами"));
    ToolButton133->setToolTip(QStringLiteral("Фильтр по источникам с маркерными веществами"));
    ToolButton133->setCheckable(true);
    ToolButton127 = Button(nullptr, "ToolButton127", QStringLiteral("Сформировать"));
    ToolButton127->setToolTip(QStringLiteral("Сформировать выходные таблицы"));
    KVGrid53 = Grid("KVGrid53", source(DS27a),
                    {{"NIZ", "№ источника"}, {"NKIZ", "Наименование источника сбросов"}, {"OB", "Расход сточных вод,м3/год"},
                     {"VR", "Время,час/год"}});
    ToolButton134 = Button(nullptr, "ToolButton134", QStringLiteral("Ввод"));
    ToolButton135 = Button(nullptr, "ToolButton135", QStringLiteral("Удалить"));
    ToolButton137 = Button(nullptr, "ToolButton137", QStringLiteral("После очистки"));
    ToolButton137->setCheckable(true);
    KVGrid54 = Grid("KVGrid54", source(DS27b),
                    {{"KDZV", "Код ЗВ"}, {"NZV", "Загрязняющее вещество"}, {"KOP", "Кл.оп."}, {"KONC2", "Концентрация,мг/м3"},
                     {"MOS", "Сброс,г/с"}, {"MOG", "Сброс,т/год"}});
    // The concentration, column 3, is the one value entered here; the hazard class and both
    // discharges are calculated, and the pollutant is picked through AddMeasurement.
    for (int column : {0, 1, 2, 4, 5})
        KVGrid54->Columns()[column]->SetReadOnly(true);
    KVGrid55 = Grid("KVGrid55", source(DS27c),
                    {{"KDZV", "Код ЗВ"}, {"NZV", "Загрязняющее вещество"}, {"KOP", "Кл.оп."}, {"KONC2", "Концентрация,мг/м3"},
                     {"MOS", "Сброс,г/с"}, {"MOG", "Сброс,т/год"}});
    KVGrid52 = Grid("KVGrid52", source(DS27d), {{"SNAZ", "Предприятие"}});
    // The two memory lists of indicators and totals and the list of enterprises are closed to
    // typing. KVGrid53 and KVGrid54 are left out because loadDischargePage opens or closes them
    // according to the user's rights.
    for (TKVGrid* grid : {KVGrid51, KVGrid55, KVGrid52})
        grid->ReadOnly = true;
    for (TKVGrid* grid : {KVGrid50, KVGrid51, KVGrid53, KVGrid54, KVGrid55})
        StretchColumnOnResize(grid, 1, 200);
    auto* page = new QVBoxLayout(TabSheet30);
    page->addWidget(Split(
        TabSheet30, Qt::Vertical,
        {Split(TabSheet30, Qt::Horizontal,
               {ListPanel(nullptr,
                          QStringLiteral("Сведения об объектах, входящих в состав объекта негативного воздействия (ОНВ), для "
                                         "которых установлены технологические показатели (ТП) сбросов"),
                          KVGrid50, {}),
                KVGrid52}),
         ListPanel(nullptr, QStringLiteral("Технологические показатели (ТП) сбросов"), KVGrid51, {ToolButton126}),
         Split(TabSheet30, Qt::Horizontal,
               {ListPanel(nullptr, QStringLiteral("Источники сбросов"), KVGrid53,
                          {OutletAdd, ToolButton132, ToolButton133, ToolButton127}),
                ListPanel(nullptr, QStringLiteral("Маркерные загрязняющие вещества по источникам"), KVGrid54,
                          {ToolButton134, ToolButton135, ToolButton137})}),
         ListPanel(nullptr, QStringLiteral("Маркерные загрязняющие вещества суммарно по ОНВ"), KVGrid55, {})}));

    DS14 = WindowDataSet(this, "DS14", "PEK");
    DS14a = WindowDataSet(this, "DS14a", "PEK");
    DS14b = WindowDataSet(this, "DS14b", "PEK");
    // New rows come from WriteNormTables or from the entry buttons, which call AppendNumberedRow,
    // so insertion is switched off here too.
    for (TkvIBDataSet* table : {DS14, DS14a, DS14b})
        table->CanInsert = false;
    KVGrid14 = Grid("KVGrid14", source(DS14),
                    {{"P2", "№пп"}, {"P14", "Наименование стационарного источника (их совокупности)"},
                     {"P3", "К-во объектов в составе ОНВ"}, {"P4", "К-во ЗВ,для кот.установлен НДТ"}, {"P5", "Примечание"}});
    KVGrid15 = Grid("KVGrid15", source(DS14a),
                    {{"P2", "№пп"}, {"P14", "Наименование"}, {"P4", "Кол-во"}, {"P5", "Мощность: Ед.изм."},
                     {"P6", "Мощность: Величина"}, {"P1", "Загрязняющее вещество: Наименование"},
                     {"P7", "Загрязняющее вещество: Класс опас- ности"}, {"P8", "Технологический показатель НДТ: Ед.изм."},
                     {"P9", "Технологический показатель НДТ: Величина"},
                     {"P10", "Технологический показатель стационарного источника: Ед.изм."},
                     {"P11", "Технологический показатель стационарного источника: Величина"},
                     {"P12", "Расход сточных вод: Ед.изм."}, {"P13", "Расход сточных вод: Величина"},
                     {"P17", "Время работы источника сброса, час/год"},
                     {"P15", "Технологический норматив сброса, т/год: по стационар- ному источнику"},
                     {"P16", "Технологический норматив сброса, т/год: по ОНВ в целом"}});
    KVGrid43 = Grid("KVGrid43", source(DS14b),
                    {{"P14", "Наименование стационарного источника (их совокупности)"}, {"P9", "Номер источника сброса"},
                     {"P3", "Наименование источника сброса"}, {"P4", "Наименование"}, {"P6", "Кл.оп."},
                     {"P7", "Максимальное значение технологического показателя источника сбросов: мг/м3"},
                     {"P8", "Максимальное значение технологического показателя источника сбросов: г/с"},
                     {"P5", "Примечание"}});
    const auto button = [](const char* name, const char* caption) { return Button(nullptr, name, QString::fromUtf8(caption)); };
    ToolButton40 = button("ToolButton40", "Ввод");
    ToolButton41 = button("ToolButton41", "Удалить");
    ToolButton107 = button("ToolButton107", "Печать");
    ToolButton42 = button("ToolButton42", "Ввод");
    ToolButton43 = button("ToolButton43", "Удалить");
    ToolButton108 = button("ToolButton108", "Печать");
    ToolButton94 = button("ToolButton94", "Ввод");
    ToolButton95 = button("ToolButton95", "Удалить");
    ToolButton109 = button("ToolButton109", "Печать");
    QWidget* objects =
        ListPanel(nullptr,
                  QStringLiteral("2.3.1. Сведения об объектах, входящих в состав объекта негативного воздействия (ОНВ), для "
                                 "которых установлены технологические показатели (ТП) сбросов"),
                  KVGrid14, {ToolButton40, ToolButton41, ToolButton107});
    QWidget* calculations = ListPanel(nullptr, QStringLiteral("2.3.2. Расчеты технологических нормативов сбросов"), KVGrid15,
                                      {ToolButton42, ToolButton43, ToolButton108});
    QWidget* indicators =
        ListPanel(nullptr,
                  QStringLiteral("2.3.3.Технологические показатели источников сбросов загрязняющих веществ, обеспечивающие "
                                 "выполнение технологических нормативов сбросов"),
                  KVGrid43, {ToolButton94, ToolButton95, ToolButton109});
    StretchColumnOnResize(KVGrid14, 1, 180);
    StretchColumnOnResize(KVGrid15, 5, 180);
    StretchColumnOnResize(KVGrid43, 0, 220);
    std::tie(SpeedButton14, SpeedButton13, SpeedButton16, SpeedButton15) = LayResultPanels(
        TabSheet17, objects, calculations, indicators, {"SpeedButton14", "SpeedButton13", "SpeedButton16", "SpeedButton15"});
}

// Wires the widgets and data sets of both norm sections, so it has to run after
// buildEmissionNormsPages and buildDischargeNormsPages. The general pattern is that an edit is
// written to the database and the page is then loaded again, since the indicators and totals
// depend on the stored rows.
void TFImpactregZk::connectNorms()
{
    connect(ToolButton124, &QToolButton::clicked, this, [this] { chooseNormBat(1); });
    // A click in the indicators and pollutants of the data page names its column in the status bar,
    // one in the result tables shows the cell's text.
    for (TKVGrid* grid : {KVGrid45, KVGrid47, KVGrid48})
        grid->OnMouseDown = [this, grid](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            // A column without a long caption shows its ordinary title instead.
            if (auto* column = static_cast<TkvColumn*>(grid->SelectedColumn()))
                StatusBar1->showMessage(column->FullName.isEmpty() ? column->Title() : column->FullName);
        };
    for (TKVGrid* grid : {KVGrid58, KVGrid59, KVGrid60, EmissionSummaryGrid, KVGrid13, KVGrid42, KVGrid14, KVGrid15, KVGrid43})
        grid->OnMouseDown = [this, grid](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            TField* field = grid->SelectedField();
            // With no field under the click or a closed data set, an empty text replaces the
            // previous message, so that no stale value stays in the status bar.
            StatusBar1->showMessage(field && grid->DataSource()->DataSet()->Active() ? field->DisplayText() : QString());
        };
    connect(ToolButton126, &QToolButton::clicked, this, [this] { chooseNormBat(2); });
    connect(MarkedSourcesItem, &QAction::triggered, this, [this] { LinkEmissionSources(true); });
    connect(AllSourcesItem, &QAction::triggered, this, [this] { LinkEmissionSources(false); });
    connect(ToolButton130, &QToolButton::clicked, this, [this] { WriteNormTables(TNormMedium::Emissions); });
    connect(ToolButton127, &QToolButton::clicked, this, [this] { WriteNormTables(TNormMedium::Discharges); });
    connect(N40, &QAction::triggered, this, &TFImpactregZk::LinkInventoryOutlets);
    connect(N42, &QAction::triggered, this, &TFImpactregZk::AddOutletByHand);
    connect(ToolButton134, &QToolButton::clicked, this, &TFImpactregZk::AddMeasurement);
    connect(ToolButton137, &QToolButton::clicked, this, &TFImpactregZk::ToggleAfterTreatment);

    // A link deleted is its kerndt row; a hand-entered outlet goes with its water_obj row.
    DS26a->BeforeDelete = [](TDataSet* data) {
        DM->ExecQuerySQL(QStringLiteral("delete from kerndt where id=:id"), {NormText(data, "ID")});
    };
    connect(ToolButton129, &QToolButton::clicked, this, [this] {
        if (!IsLeaf || IR.ReadOnly || DS26a->IsEmpty())
            return;
        ConfirmAndDeleteRecord(*DS26a);
        // DS25 counts the linked sources in its own columns, so its row is read again after the
        // deletion, and DS25AfterScroll is then called directly to follow up the changed row. The
        // outlets' delete button does the same.
        DS25->Refresh();
        DS25AfterScroll();
    });
    DS27a->BeforeDelete = [](TDataSet* data) {
        // The mark kod tells where a link came from: 0 is an emission source, 1 an outlet picked
        // from the inventory and 2 one entered by hand. An inventory outlet keeps its water_obj
        // row and loses the link alone, which DS27a's own delete statement removes.
        if (NormText(data, "KOD") == QLatin1String("2"))
            DM->ExecQuerySQL(QStringLiteral("delete from water_obj where kodp=:kodp and id=:id"),
                             {NormText(data, "KODP"), NormText(data, "IDWO")});
    };
    connect(ToolButton132, &QToolButton::clicked, this, [this] {
        if (!IsLeaf || IR.ReadOnly || !DS27a->Active() || DS27a->IsEmpty())
            return;
        ConfirmAndDeleteRecord(*DS27a);
        DS25->Refresh();
        DS25AfterScroll();
    });
    connect(ToolButton135, &QToolButton::clicked, this, [this] {
        if (!IsLeaf || IR.ReadOnly || !DS27b->Active() || DS27b->IsEmpty())
            return;
        ConfirmAndDeleteRecord(*DS27b);
        // The whole page is loaded again because indicators and totals change. If the deleted
        // measurement was the one after treatment and one before treatment exists, the latter now
        // appears in its place, as the query shows it when no other is left.
        loadDischargePage();
    });

    // The markers filters: a source or outlet passes when it has a pollutant of the technique.
    DS26a->SetOnFilterRecord([this](TDataSet* data, bool& accept) {
        accept = false;
        for (const TNormSource& source : emissionNorms_.Sources)
            if (source.Number == NormText(data, "NIZ") && source.Kodp == NormText(data, "KODP"))
                accept = !source.Pollutants.isEmpty();
    });
    // Outlets are matched by the id of their kerndt link, which identifies one outlet of one
    // technology without the enterprise code.
    DS27a->SetOnFilterRecord([this](TDataSet* data, bool& accept) {
        accept = false;
        for (const TNormSource& outlet : dischargeNorms_.Sources)
            if (outlet.LinkId == NormText(data, "ID"))
                accept = !outlet.Pollutants.isEmpty();
    });
    const std::tuple<QToolButton*, TDataSet*, const char*> filters[] = {
        {ToolButton125, DS26a, "Все источники"}, {ToolButton133, DS27a, "Все источники сбросов"}};
    // The button's text names what the next click will do, not the present state: with the filter
    // on it offers the full list. The init captures are needed because C++17 doesn't let a lambda
    // capture structured bindings by name.
    for (const auto& [toggle, data, caption] : filters)
        connect(toggle, &QToolButton::toggled, this, [toggle = toggle, data = data, caption = caption](bool on) {
            toggle->setText(on ? QString::fromUtf8(caption) : QStringLiteral("Только с маркерными веществами"));
            data->SetFiltered(on);
        });
    DS26a->AfterScroll = [this](TDataSet*) { loadEmissionSourcePollutants(); };

    // The outlets' volume and hours: typed once, kept as their parts.
    DS27a->AfterOpen = [this](TDataSet* data) {
        TField* volume = data->FieldByName(QStringLiteral("OB"));
        volume->OnGetText = [](TField* field, QString& text, bool) {
            text = field->IsNull() ? QString() : FloatToStrF(field->AsFloat(), TFloatFormat::ffFixed, 15, 2);
        };
        // The typed total is kept by adjusting BLIM and leaving LIM and SLIM as they are: 1000
        // typed with LIM 600 and SLIM 100 gives BLIM 300, and the select adds the three up to 1000
        // again. The flag outletEditing_ stops the handler from entering itself while it sets
        // fields.
        volume->OnSetText = [this](TField* field, const QString& text) {
            if (outletEditing_)
                return;
            outletEditing_ = true;
            TDataSet* outlet = field->DataSet();
            const double typed = ReadNumberText(text, PointOrCommaNumberOptions(0));
            outlet->FieldByName(QStringLiteral("BLIM"))
                ->SetAsFloat(typed - outlet->FieldByName(QStringLiteral("LIM"))->AsFloat() -
                             outlet->FieldByName(QStringLiteral("SLIM"))->AsFloat());
            field->SetAsFloat(typed);
            outletEditing_ = false;
        };
        // The hours are cut to a whole number and split into hours per day and days per year. The
        // field then takes the product of the two, not the typed number, because the select
        // computes it that way: 8 hours on 250 days show as 2000. So the shown value may differ
        // from the typed one.
        data->FieldByName(QStringLiteral("VR"))->OnSetText = [this](TField* field, const QString& text) {
            if (outletEditing_)
                return;
            outletEditing_ = true;
            TDataSet* outlet = field->DataSet();
            const auto [perDay, days] = SplitWorkingHours(static_cast<int>(ReadNumberText(text, PointOrCommaNumberOptions(0))));
            outlet->FieldByName(QStringLiteral("HOURONDAYFACT"))->SetAsFloat(perDay);
            outlet->FieldByName(QStringLiteral("DAYONYEARFACT"))->SetAsFloat(days);
            field->SetAsFloat(perDay * days);
            outletEditing_ = false;
        };
    };
    // DS27a's own update statement changes just the link, so name, number, hours and volume are
    // written here by WriteOutletBack. The id it returns goes into NIZB, which the update stores
    // as kerndt.niz; the link thus keeps pointing at the outlet if its id has become another one.
    // OldId carries the id as it was loaded.
    DS27a->BeforePost = [this](TDataSet* data) {
        TOutletEdit outlet;
        outlet.Kodp = NormText(data, "KODP");
        outlet.Name = NormText(data, "NKIZ");
        outlet.OldId = NormText(data, "IDWO").toInt();
        outlet.Niz = NormText(data, "NIZ").toInt();
        outlet.HoursPerDay = data->FieldByName(QStringLiteral("HOURONDAYFACT"))->AsFloat();
        outlet.Days = data->FieldByName(QStringLiteral("DAYONYEARFACT"))->AsFloat();
        outlet.Blim = data->FieldByName(QStringLiteral("BLIM"))->AsFloat();
        data->FieldByName(QStringLiteral("NIZB"))->SetAsInteger(WriteOutletBack(*DM, IR.Year, outlet));
    };
    // Loading the page closes DS27a, which can't be done in the middle of its own post, so the
    // reload is queued until control is back in the event loop. The outlet number is taken
    // beforehand, since the reopened set has lost its position.
    DS27a->AfterPost = [this](TDataSet* data) {
        DM->MainTR.CommitRetaining();
        const QString niz = NormText(data, "NIZ");
        QMetaObject::invokeMethod(this, [this, niz] {
            loadDischargePage();
            DS27a->Locate(QStringLiteral("NIZ"), niz, {});
        }, Qt::QueuedConnection);
    };
    // A row being edited is posted before the cursor leaves it, so the volume and hours are stored
    // before the measurements of the next outlet are loaded.
    DS27a->BeforeScroll = [](TDataSet* data) {
        if (data->State() == dsEdit)
            DM->PostAndCommit(*data, true);
    };
    DS27a->AfterScroll = [this](TDataSet*) { loadOutletMeasurements(); };
    // DS27b holds the measurements of the current outlet, so volume and hours are taken from
    // DS27a's row. The annual figure converts milligrams to tonnes: 100000 m3 a year at 500 mg/m3
    // is 50000000 mg, and times 0.000000001 that is 0.05 t. With zero hours MOS is left unset,
    // which avoids a division by zero.
    DS27b->OnCalcFields = [this](TDataSet* data) {
        if (!DS27a->Active() || DS27a->IsEmpty())
            return;
        const double volume = DS27a->FieldByName(QStringLiteral("OB"))->AsFloat();
        const double hours = DS27a->FieldByName(QStringLiteral("VR"))->AsFloat();
        const double concentration = data->FieldByName(QStringLiteral("KONC2"))->AsFloat();
        data->FieldByName(QStringLiteral("MOG"))->SetAsFloat(volume * concentration * 0.000000001);
        if (hours != 0)
            data->FieldByName(QStringLiteral("MOS"))->SetAsFloat(volume * concentration / hours * 1000 / 3600);
        if (const QString code = NormText(data, "KDZV"); !code.isEmpty())
            SetNormText(data, "KOP", GetWaterPollutantHazardClass(*DM, code));
    };
    // A new concentration changes the object's indicators and the totals, so the page is loaded
    // again. The reload is queued because it closes DS27b, whose post is still running at this
    // point.
    DS27b->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        QMetaObject::invokeMethod(this, [this] { loadDischargePage(); }, Qt::QueuedConnection);
    };
    // Keeps the button in step with the current measurement. This doesn't start a toggle, because
    // ToggleAfterTreatment listens to clicked, which setChecked doesn't emit.
    DS27b->AfterScroll = [this](TDataSet* data) {
        ToolButton137->setChecked(data->Active() && !data->IsEmpty() && NormText(data, "BP") == QLatin1String("1"));
    };
    DS13->AfterScroll = [this](TDataSet*) { emissionSummaryAfterScroll(); };

    // The last number is the nt code that marks which of the tables in pek a row belongs to. It
    // has to agree with what NormTableCodes returns for discharges, or an appended row wouldn't
    // appear in the grid where it was added.
    const std::tuple<QToolButton*, QToolButton*, TkvIBDataSet*, int> entries[] = {
        {ToolButton40, ToolButton41, DS14, 69}, {ToolButton42, ToolButton43, DS14a, 70}, {ToolButton94, ToolButton95, DS14b, 79}};
    for (const auto& [add, remove, data, nt] : entries) {
        connect(add, &QToolButton::clicked, this, [this, data = data, nt = nt] { AppendNumberedRow(data, nt); });
        ConnectDeleteButton(remove, data);
    }
}

// Rebuilds the data page for the current technology. The norms and memory tables are cleared
// before the check, so a technology without an emission technique (P10) shows an empty page and
// not the figures of the previous one. emissionNorms_ is filled before the rows, because the
// filter, the pollutants list and the norms read it.
void TFImpactregZk::loadEmissionPage()
{
    emissionNorms_ = {};
    for (TkvMemoryData* data : {DS26, DS26a, DS26b, DS26c, DS26d})
        data->EmptyTable();
    if (!DS25->Active() || DS25->IsEmpty() || NormText(DS25, "P10").isEmpty())
        return;
    SetBarButtonVisible(ToolButton128, IsLeaf && !IR.ReadOnly);
    SetBarButtonVisible(ToolButton129, IsLeaf && !IR.ReadOnly);
    ToolButton130->setEnabled(IsLeaf && !IR.ReadOnly);
    emissionNorms_ = LoadNormTechnology(*DM, Scope(), TNormMedium::Emissions, TechnologyValues(DS25));
    // Indicators and Objects run in parallel: entry i of the second is the object's side of entry
    // i of the first. Their order must not be changed separately.
    for (qsizetype i = 0; i < emissionNorms_.Indicators.size(); ++i) {
        const TBatIndicator& indicator = emissionNorms_.Indicators[i];
        const TObjectIndicator& object = emissionNorms_.Objects[i];
        DS26->Append();
        SetNormText(DS26, "KODZW", indicator.Codes);
        SetNormText(DS26, "NAMEZV", indicator.Name);
        SetNormText(DS26, "KLOP", indicator.HazardClass);
        SetNormText(DS26, "EI", object.Unit);
        SetNormText(DS26, "P1", object.Bat);
        SetNormText(DS26, "P2", object.Object);
        SetNormText(DS26, "P3", FloatToStr(object.Total));
        // The coefficient is optional, and without one the cell stays blank rather than showing 0.
        // Up to six decimals are shown, so two thirds appears as 0.666667.
        if (object.Coefficient)
            SetNormText(DS26, "P4", FormatFloat(QStringLiteral("0.######"), *object.Coefficient));
        DS26->Post();
    }
    DS26->First();
    // The handler is taken off while the list is filled, or the pollutants would be rebuilt for
    // each appended source. It is put back after First, and the pollutants of the first source are
    // loaded once below.
    const auto scroll = DS26a->AfterScroll;
    DS26a->AfterScroll = nullptr;
    for (const TNormSource& source : emissionNorms_.Sources) {
        DS26a->Append();
        SetNormText(DS26a, "NIZ", source.Number);
        SetNormText(DS26a, "FNKIZ", source.Name);
        SetNormText(DS26a, "OB", FloatToStr(source.Volume));
        SetNormText(DS26a, "VR", FloatToStr(source.Hours));
        SetNormText(DS26a, "ID", source.LinkId);
        SetNormText(DS26a, "KODP", source.Kodp);
        DS26a->Post();
    }
    DS26a->First();
    DS26a->AfterScroll = scroll;
    fillPollutants(DS26c, PollutantTotals(emissionNorms_.Sources), false);
    loadEmissionSourcePollutants();
    KVGrid49->setVisible(!IsLeaf);
    // For an enterprise with units, lists those in the chosen scope that have a technology row (nt
    // 77) with the same technique in the application year. SectionCondition is given params as
    // well, so it is called before the query that uses them.
    if (!IsLeaf) {
        QVariantMap params{{QStringLiteral("y"), IR.Year}, {QStringLiteral("bat"), NormText(DS25, "P10")}};
        const QString group = SectionCondition(Scope(), QStringLiteral("t"), params);
        for (const QVariantList& row : DM->SelectRows(
                 QStringLiteral("select b.snaz from b0002 b where b.kod in (select t.kodp from pek t where t.nt=77 and "
                                "t.year_=:y and t.p10=:bat and ") + group + QStringLiteral(") order by b.kod"),
                 params)) {
            DS26d->Append();
            SetNormText(DS26d, "SNAZ", row.value(0).toString());
            DS26d->Post();
        }
        DS26d->First();
    }
}

// Serves the current source, the emission totals and the discharge totals. The flag discharges
// decides two things: whether codes from 9000 lose their figures, and whether a norm is written,
// which DS27c has no field for. The norm relies on emissionNorms_, so that must be loaded first.
void TFImpactregZk::fillPollutants(TkvMemoryData* data, const QList<TNormPollutant>& pollutants, bool discharges)
{
    data->EmptyTable();
    for (const TNormPollutant& pollutant : pollutants) {
        data->Append();
        SetNormText(data, "KDZV", pollutant.Code);
        SetNormText(data, "NZV", pollutant.Name);
        SetNormText(data, "KOP", pollutant.HazardClass);
        // Codes from 9000 are sums of other pollutants in the water classifier: no values of their own.
        if (!discharges || pollutant.Code.toInt() < 9000) {
            SetNormText(data, "KONC2", FloatToStr(pollutant.Concentration));
            SetNormText(data, "MOS", FloatToStr(pollutant.PerSecond));
            SetNormText(data, "MOG", FloatToStr(pollutant.Annual));
        }
        // SourceNormOfPollutant may give no value for a pollutant; the norm then stays blank,
        // which differs from a norm of 0.
        if (!discharges)
            if (const std::optional<double> norm =
                    SourceNormOfPollutant(pollutant, emissionNorms_.Indicators, emissionNorms_.Objects))
                SetNormText(data, "P1", FormatFloat(QStringLiteral("#####0.#######"), *norm));
        data->Post();
    }
    data->First();
}

// Follows the cursor of DS26a without a query, since LoadNormTechnology has already brought each
// source with its pollutants. With no source in the list, or none that matches, the table ends up
// empty.
void TFImpactregZk::loadEmissionSourcePollutants()
{
    QList<TNormPollutant> pollutants;
    if (!DS26a->IsEmpty())
        for (const TNormSource& source : emissionNorms_.Sources)
            if (source.Number == NormText(DS26a, "NIZ") && source.Kodp == NormText(DS26a, "KODP"))
                pollutants = source.Pollutants;
    fillPollutants(DS26b, pollutants, false);
}

// Rebuilds the discharge page for the current technology. The scroll handler is removed before
// DS27a is closed, so closing and reopening don't load measurements against half-built norms; it
// is set again after the opening. Without a discharge technique (P11) the method stops with both
// queries closed, which is why the buttons' handlers test Active first.
void TFImpactregZk::loadDischargePage()
{
    dischargeNorms_ = {};
    for (TkvMemoryData* data : {DS27, DS27c, DS27d})
        data->EmptyTable();
    DS27a->AfterScroll = nullptr;
    DS27a->Close();
    DS27b->Close();
    if (!DS25->Active() || DS25->IsEmpty() || NormText(DS25, "P11").isEmpty())
        return;
    // Editing needs both an enterprise without units and a module that isn't read-only; sums over
    // units can only be looked at.
    const bool editable = IsLeaf && !IR.ReadOnly;
    for (QToolButton* button : {OutletAdd, ToolButton132, ToolButton134, ToolButton135, ToolButton137})
        SetBarButtonVisible(button, editable);
    ToolButton127->setEnabled(editable);
    KVGrid53->ReadOnly = !editable;
    KVGrid54->ReadOnly = !editable;
    dischargeNorms_ = LoadNormTechnology(*DM, Scope(), TNormMedium::Discharges, TechnologyValues(DS25));
    for (qsizetype i = 0; i < dischargeNorms_.Indicators.size(); ++i) {
        DS27->Append();
        SetNormText(DS27, "KODZW", dischargeNorms_.Indicators[i].Codes);
        SetNormText(DS27, "NAMEZV", dischargeNorms_.Indicators[i].Name);
        SetNormText(DS27, "KLOP", dischargeNorms_.Indicators[i].HazardClass);
        SetNormText(DS27, "EI", dischargeNorms_.Objects[i].Unit);
        SetNormText(DS27, "P1", dischargeNorms_.Objects[i].Bat);
        SetNormText(DS27, "P2", dischargeNorms_.Objects[i].Object);
        DS27->Post();
    }
    DS27->First();
    fillPollutants(DS27c, PollutantTotals(dischargeNorms_.Sources), true);

    // The linked outlets with the parts of their volume and hours of the application year.
    QVariantMap params{{QStringLiteral("y"), IR.Year}, {QStringLiteral("id1"), NormText(DS25, "ID")},
                       {QStringLiteral("kodp"), IR.Factory}};
    // For outlets kerndt.niz holds the id of the water_obj row, not its number, and kod<>0 leaves
    // out the links to emission sources. The left joins keep an outlet that has no hours or volume
    // for the year, and coalesce turns the missing parts into 0: blim 300, lim 600 and no slim
    // give a volume of 900.
    OpenWithSelect(DS27a,
                   QStringLiteral(
                       "select k.kod,o.id idwo,o.num niz,o.naim nkiz,o.kodp,k.id,k.id1,k.niz nizb,v.blim,v.lim,v.slim,"
                       "c.hourondayfact,c.dayonyearfact,coalesce(c.hourondayfact,0)*coalesce(c.dayonyearfact,0) vr,"
                       "coalesce(v.blim,0)+coalesce(v.lim,0)+coalesce(v.slim,0) ob from kerndt k "
                       "join water_obj o on o.kodp=:kodp and o.id=k.niz "
                       "left join water_obj_char c on c.kodp=o.kodp and c.id=o.id and c.year_=:y "
                       "left join water_obj_volume v on v.kodp=o.kodp and v.id=o.id and v.year_=:y and v.monthid=0 and "
                       "v.n_stat=-1 where k.id1=:id1 and k.kod<>0 order by o.num"),
                   params, false);
    // Only the link itself is updated by DS27a; the other edited columns belong to joined tables
    // and are written in BeforePost.
    DS27a->ModifySQL().SetText(QStringLiteral("update kerndt set niz=:nizb where id=:id"));
    DS27a->DeleteSQL().SetText(QStringLiteral("delete from kerndt where id=:id"));
    DS27a->AfterScroll = [this](TDataSet*) { loadOutletMeasurements(); };
    // The set was opened without its scroll handler, so the measurements of the first outlet are
    // loaded here.
    loadOutletMeasurements();
    KVGrid52->setVisible(!IsLeaf);
}

// Shows the measurements of the current outlet for the pollutants of the technique. It stops with
// DS27b closed when the technique names no pollutant, as an empty "in ()" list isn't valid SQL, or
// when there is no outlet.
void TFImpactregZk::loadOutletMeasurements()
{
    DS27b->Close();
    const QStringList codes = BatCodes(dischargeNorms_.Indicators);
    if (codes.isEmpty() || !DS27a->Active() || DS27a->IsEmpty())
        return;
    QVariantMap params{{QStringLiteral("y"), IR.Year}, {QStringLiteral("kodp"), NormText(DS27a, "KODP")},
                       {QStringLiteral("idwo"), NormText(DS27a, "IDWO")}};
    QStringList marks;
    // Each code gets its own parameter, so three codes give ":c0,:c1,:c2" in the query and three
    // entries in params.
    for (int i = 0; i < codes.size(); ++i) {
        marks << QStringLiteral(":c%1").arg(i);
        params.insert(QStringLiteral("c%1").arg(i), codes[i]);
    }
    // Each pollutant shows its measurement after treatment when there is one.
    const QString select =
        QStringLiteral("select w.kzw kdzv,w.kzw_name nzv,w.cy konc2,w.bp,w.monid,w.idwo,w.kodp,w.year_ from water_qual w "
                       "where w.year_=:y and w.kodp=:kodp and w.idwo=:idwo and w.kzw in (%1) and (w.bp=1 or not exists "
                       "(select 1 from water_qual a where a.year_=w.year_ and a.kodp=w.kodp and a.idwo=w.idwo and "
                       "a.kzw=w.kzw and a.bp=1)) order by w.kzw")
            .arg(marks.join(QLatin1Char(',')));
    DS27b->SelectSQL().SetText(select);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (TParam* param = DS27b->Params().FindParam(it.key()))
            param->SetValue(it.value());
    DS27b->Open();
    // The handler is called directly so that the "После очистки" button is also set when the
    // result is empty; it is then unchecked.
    if (DS27b->AfterScroll)
        DS27b->AfterScroll(DS27b);
}

// The medium picks the column of the technology that receives the technique: 1 writes P10 for
// emissions, 2 writes P11 for discharges. These two columns decide whether the corresponding data
// page has anything to load.
void TFImpactregZk::chooseNormBat(int medium)
{
    if (!IsLeaf || !DS25->Active() || DS25->IsEmpty())
        return;
    ChooseBatReference(medium, medium == 1 ? "P10" : "P11");
}

// Links the chosen sources to the current technology, one kerndt row each. The filter for marked
// sources is built from emissionNorms_.Indicators, so the page must be loaded for this technology.
// An empty choice adds nothing, and the reload that follows shows the same list.
void TFImpactregZk::LinkEmissionSources(bool markedOnly)
{
    if (!IsLeaf || IR.ReadOnly || !DS25->Active() || DS25->IsEmpty() || NormText(DS25, "P10").isEmpty())
        return;
    const QString filter = SourcePickerFilter(*DM, Scope(), emissionNorms_.Indicators, markedOnly);
    const QStringList lines =
        SelectManyFromModule(QStringLiteral("jbridge.dll"), QStringLiteral("b0302"), filter, QString(), !IR.ReadOnly, true);
    for (const QString& line : lines) {
        // The picker returns lines of fields separated by semicolons with the source number first:
        // "12;..." gives "12". Lines without a number are skipped.
        const QString niz = line.section(QLatin1Char(';'), 0, 0).trimmed();
        if (niz.isEmpty())
            continue;
        DM->ExecQuerySQL(QStringLiteral("insert into kerndt (id,id1,niz,kod) values (:id,:id1,:niz,0)"),
                         {DM->NewId(), NormText(DS25, "ID"), niz});
    }
    DM->MainTR.CommitRetaining();
    DS25->Refresh();
    DS25AfterScroll();
}

void TFImpactregZk::LinkInventoryOutlets()
{
    if (!IsLeaf || IR.ReadOnly || !DS25->Active() || DS25->IsEmpty() || NormText(DS25, "P11").isEmpty())
        return;
    // An outlet still being edited is stored first, because the reload at the end closes DS27a and
    // the edit would be lost.
    DM->PostAndCommit(*DS27a, true);
    const QStringList ids = SelectManyFromClassifier(QStringLiteral("water_out"), QStringLiteral("kodp=") + SqlTextLiteral(IR.Factory),
                                                     QString(), false, true, true);
    for (const QString& id : ids) {
        if (id.trimmed().isEmpty())
            continue;
        // Here niz takes the outlet's id, and kod 1 marks it as coming from the inventory, so
        // deleting the link later leaves the outlet itself in place.
        DM->ExecQuerySQL(QStringLiteral("insert into kerndt (id,id1,niz,kod) values (:id,:id1,:niz,1)"),
                         {DM->NewId(), NormText(DS25, "ID"), id.trimmed()});
    }
    DM->MainTR.CommitRetaining();
    DS25->Refresh();
    DS25AfterScroll();
}

void TFImpactregZk::AddOutletByHand()
{
    if (!IsLeaf || IR.ReadOnly || !DS25->Active() || DS25->IsEmpty() || NormText(DS25, "P11").isEmpty())
        return;
    // Posting comes before the next number is worked out, since a pending edit may hold a changed
    // outlet number that max(num) has to see.
    DM->PostAndCommit(*DS27a, true);
    const int number = DM->GetSQL(QStringLiteral("select coalesce(max(num),0)+1 from water_obj where kodp=:kodp and klass=1"),
                                  {IR.Factory})
                           .toInt();
    // The id is derived from the number: with 7 as the highest number the new outlet gets 8 and
    // the id 81. The first outlet of an enterprise gets number 1 and id 11.
    const int id = number * 10 + 1;
    DM->ExecQuerySQL(QStringLiteral("insert into water_obj (id,num,klass,kodp,reg) values (:id,:num,1,:kodp,:reg)"),
                     {id, number, IR.Factory, IR.Region});
    // Mark 2 lets the delete handler remove the water_obj row along with the link. Both inserts
    // are committed together below, so a link isn't committed without its outlet.
    DM->ExecQuerySQL(QStringLiteral("insert into kerndt (id,id1,niz,kod) values (:id,:id1,:niz,2)"),
                     {DM->NewId(), NormText(DS25, "ID"), QString::number(id)});
    DM->MainTR.CommitRetaining();
    DS25->Refresh();
    DS25AfterScroll();
    // Works on the list that has just been loaded again, and puts the cursor on the new outlet so
    // that its name, volume and hours can be typed straight away.
    DS27a->Locate(QStringLiteral("NIZ"), number, {});
}

// Adds an empty measurement for a pollutant of the technique; the concentration is typed in the
// grid afterwards. The first measurement of a pollutant gets bp 0, before treatment, and the
// second bp 1, after it. Once one after treatment exists, nothing more is added.
void TFImpactregZk::AddMeasurement()
{
    if (!IsLeaf || IR.ReadOnly || !DS27a->Active() || DS27a->IsEmpty())
        return;
    const QStringList codes = BatCodes(dischargeNorms_.Indicators);
    if (codes.isEmpty())
        return;
    QStringList quoted;
    for (const QString& code : codes)
        quoted << SqlTextLiteral(code);
    // The classifier takes its condition as text, so the codes are quoted by SqlTextLiteral
    // instead of being passed as parameters.
    const QString filter = codes.size() == 1 ? QStringLiteral("kzw=") + quoted.first()
                                             : QStringLiteral("kzw in (") + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
    const QString code = SelectFromClassifier(QStringLiteral("KLzw"), filter, QString(), false, !IR.ReadOnly, true);
    if (code.isEmpty())
        return;
    const QVariantList key{IR.Year, NormText(DS27a, "KODP"), NormText(DS27a, "NIZB"), code};
    // Counts the outlet's measurements of this pollutant in one state. The values in key stand in
    // the order of the placeholders, and bp is appended last to match.
    const auto count = [&key](int bp) {
        QVariantList params = key;
        params << bp;
        return DM->GetSQL(QStringLiteral("select count(*) from water_qual where year_=:y and kodp=:kodp and idwo=:idwo and "
                                         "kzw=:kzw and bp=:bp"),
                          params)
            .toInt();
    };
    if (count(1) > 0)
        return;
    const int bp = count(0) > 0 ? 1 : 0;
    DM->ExecQuerySQL(QStringLiteral("insert into water_qual (kzw,idwo,kodp,year_,bp,monid) values "
                                    "(:kzw,:idwo,:kodp,:y,:bp,:monid)"),
                     {code, NormText(DS27a, "NIZB"), NormText(DS27a, "KODP"), IR.Year, bp, NormText(DS27a, "NIZ")});
    DM->MainTR.CommitRetaining();
    // Number and code are kept because the reload reopens both sets; the two Locate calls return
    // to the outlet first and then to its new measurement, since moving the outlet reloads the
    // measurements.
    const QString niz = NormText(DS27a, "NIZ");
    loadDischargePage();
    DS27a->Locate(QStringLiteral("NIZ"), niz, {});
    DS27b->Locate(QStringLiteral("KDZV"), code, {});
}

void TFImpactregZk::ToggleAfterTreatment()
{
    if (!IsLeaf || IR.ReadOnly || !DS27b->Active() || DS27b->IsEmpty()) {
        // The button is checkable and has already changed its look when this runs, so it is set
        // back when there is nothing to toggle.
        ToolButton137->setChecked(false);
        return;
    }
    const int bp = NormText(DS27b, "BP").toInt();
    const int other = bp == 1 ? 0 : 1;
    const QVariantList key{IR.Year, NormText(DS27b, "KODP"), NormText(DS27b, "IDWO"), NormText(DS27b, "KDZV")};
    QVariantList taken = key;
    taken << other;
    // The move is made only when no measurement stands in the other state, since two rows with the
    // same key and bp couldn't be told apart. If the place is taken, the database stays as it was
    // and the reload below returns the button to the true state.
    if (DM->GetSQL(QStringLiteral("select count(*) from water_qual where year_=:y and kodp=:kodp and idwo=:idwo and kzw=:kzw "
                                  "and bp=:bp"),
                   taken)
            .toInt() == 0) {
        // The values follow the placeholders: the new mark, the four parts of the key, the old
        // mark. Streaming one QVariantList into another appends its elements, not the list as a
        // single value.
        QVariantList params{other};
        params << key << bp;
        DM->ExecQuerySQL(QStringLiteral("update water_qual set bp=:new where year_=:y and kodp=:kodp and idwo=:idwo and "
                                        "kzw=:kzw and bp=:old"),
                         params);
        DM->MainTR.CommitRetaining();
    }
    // The code is read before the reload closes DS27b, then used to return to the same pollutant.
    const QString code = NormText(DS27b, "KDZV");
    loadOutletMeasurements();
    DS27b->Locate(QStringLiteral("KDZV"), code, {});
}

// Replaces the result tables of one medium for the whole scope, which also removes remarks and
// rows entered there by hand; hence the question first. It then turns to the results page and
// opens the new rows.
void TFImpactregZk::WriteNormTables(TNormMedium medium)
{
    if (!IsLeaf || IR.ReadOnly || !DS25->Active())
        return;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Запрос на удаление"), WriteQuestion,
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setButtonText(QMessageBox::Cancel, QStringLiteral("Отмена"));
    if (question.exec() != QMessageBox::Ok)
        return;
    // The calculation reads the database, so a product volume still being edited in DS25 is stored
    // first.
    DM->PostAndCommit(*DS25, true);
    // The namespace is spelled out because the method has the same name as the core function and
    // would hide it. ShowingErrors returns a callable, which is run at once.
    ShowingErrors(this, [this, medium] { impactreg::WriteNormTables(*DM, Scope(), medium); })();
    PageControl3->setCurrentIndex(medium == TNormMedium::Emissions ? 2 : 5);
    openNormResults(medium);
}

// Opens the three result tables of a medium from pek, told apart by nt. NormTableCodes must give
// its codes in the order of the grids: summary, calculations, indicators of the sources.
void TFImpactregZk::openNormResults(TNormMedium medium)
{
    QVariantMap params{{QStringLiteral("y"), IR.Year}};
    const QString where = QStringLiteral("select * from pek p where ") + ScopeCondition(Scope(), QStringLiteral("p"), params) +
                          QStringLiteral(" and p.year_=:y and p.nt=");
    // The number num is cast so that 10 comes after 9, which a comparison as text wouldn't give.
    // Over several units the numbers repeat, so the rows go by enterprise and id instead.
    const QString order = IsLeaf ? QStringLiteral(" order by cast(p.num as integer)") : QStringLiteral(" order by p.kodp,p.id");
    const QList<int> codes = NormTableCodes(medium);
    const bool emissions = medium == TNormMedium::Emissions;
    TkvIBDataSet* const tables[] = {emissions ? DS13 : DS14, emissions ? DS13a : DS14a, emissions ? ds13b : DS14b};
    for (int i = 0; i < 3; ++i)
        OpenWithSelect(tables[i], where + QString::number(codes[i]) + order, params, IsLeaf);
    if (emissions) {
        KVGrid58->ReadOnly = !IsLeaf || IR.ReadOnly;
        // DS13 is opened before DS13a, so the scroll handler may have run without a table to
        // position. It is called again here, once the three tables are open.
        emissionSummaryAfterScroll();
    } else {
        setEntry({ToolButton40, ToolButton41, ToolButton42, ToolButton43, ToolButton94, ToolButton95},
                 {KVGrid14, KVGrid15, KVGrid43}, IsLeaf);
    }
}

// Brings the details in line with the current summary row, and leaves them closed when there is
// none. DS13 is shown on both results tabs, so a move on the print tab also reloads the tables of
// the screen tab.
void TFImpactregZk::emissionSummaryAfterScroll()
{
    DS13c->Close();
    DS13d->Close();
    if (!DS13->Active() || DS13->IsEmpty() || NormText(DS13, "ID").isEmpty())
        return;
    // P6 of the summary row holds the number P2 of a row in the calculations table, and the cursor
    // there is moved to it. The Active test is needed because this can run while DS13a isn't open
    // yet.
    if (DS13a->Active() && !NormText(DS13, "P6").isEmpty())
        DS13a->Locate(QStringLiteral("P2"), NormText(DS13, "P6"), {});
    const QVariantMap params{{QStringLiteral("idm"), NormText(DS13, "ID")}};
    // Both detail lists come from the same nt 68 rows of the summary record and are split by which
    // norm is empty: without P15, the norm per source, a row belongs to the calculations; without
    // P16, the norm for the whole object, it belongs to the sources. A row with neither would show
    // in both lists.
    OpenWithSelect(DS13c, QStringLiteral("select * from pek where nt=68 and idm=:idm and p15 is null order by cast(num as integer)"),
                   params, false);
    OpenWithSelect(DS13d, QStringLiteral("select * from pek where nt=68 and idm=:idm and p16 is null order by cast(num as integer)"),
                   params, false);
}

}   // namespace impactreg
