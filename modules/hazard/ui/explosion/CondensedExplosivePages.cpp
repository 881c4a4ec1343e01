// The pages of the condensed explosive window: the inputs, the zone rows on the map page, the charts
// of the distance table and its probabilities, and the wave parameters.
#include "modules/hazard/ui/explosion/CondensedExplosiveWnd.h"

#include "modules/hazard/core/explosion/CondensedExplosion.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/ImageSeveDlg.h"
#include "modules/hazard/ui/explosion/BlastProbitTexts.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/ChartSeries.h"
#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

// The probability items of the probabilities page, charted from the table's columns.
constexpr std::array<const char*, 5> ProbabilityItems{
    "Вероятность повреждений стен промышленных зданий, при которых возможно восстановление зданий без их сноса",
    "Вероятность разрушений промышленных зданий, при которых здания подлежат сносу",
    "Вероятность длительной потери управляемости у людей (состояние нокдауна)",
    "Вероятность разрыва барабанных перепонок у людей", "Вероятность отброса людей волной давления"};
// Paired by index with ProbabilityItems and ProbitFormulas. The columns are not consecutive, since
// the fourth item jumps from VAR5 to VAR10, so a column can't be computed from the item number and
// all three arrays must be changed together.
constexpr std::array<const char*, 5> ProbabilityColumns{"VAR3", "VAR4", "VAR5", "VAR10", "VAR11"};
// Each entry is a pair of texts: ChangeChart puts the first into ProbitFormula and the second into
// ProbitTerms. The throw formula comes from its own constant and has to stay last to match the
// last item.
constexpr std::array<TProbitFormulaText, 5> ProbitFormulas{BlastProbitFormulas[0], BlastProbitFormulas[1],
                                                          BlastProbitFormulas[2], BlastProbitFormulas[3],
                                                          ThrowProbitFormula};

// The wave parameters: item, formula, grid title, chart title and axis.
struct TWaveParameterTexts
{
    // The texts are UTF-8 literals and are converted with fromUtf8 where they are shown.
    const char* Item;
    const char* Formula;
    const char* Column;
    const char* Axis;
};
// The position of an entry is also a data key: UpdateParamsData binds the index of the chosen item
// to DELAYT. Reordering the entries would show the rows of one parameter under the title and
// formula of another.
constexpr std::array<TWaveParameterTexts, 3> WaveParameters{{
    {"Длительность фазы сжатия", "\\tau _+ 0\\ = \\ 1,5 \\ \\cdot \\ 10 ^-3 \\ \\cdot ^6 \\sqrt C \\sqrt R ",
     "Длительность фазы сжатия, c", "Длительность фазы сжатия, c"},
    {"Максимальное давление разрежения", "\\Delta \\ P \\_ \\ = \\ - \\ 0,03 \\ \\sqrt R ",
     "Максимальное давление разрежения, мПа", "Максимальное давление разрежения, мПа"},
    {"Длительность фазы разрежения", "\\tau \\ \\_ \\ = \\ 0,013 \\ ^3 \\sqrt C ", "Длительность фазы разрежения, c",
     "Длительность фазы разрежения, с"},
}};

// Shares its index with ZoneHints, with ZoneRows and with the ZoneColours of the method, so a zone
// keeps one number through all four.
constexpr std::array<const char*, 6> ZoneCaptions{"Полное разрушение зданий", "Тяжелые повреждения, здание подлежит сносу ",
                                                  "Средн. поврежд., возможно восстановление здания",
                                                  "Разрушение оконных проемов, легкосбрасываемых конструкций ",
                                                  "Частичное разрушение остекления ", "Радиус смертельного поражения человека "};
constexpr std::array<const char*, 6> ZoneHints{
    "Полное разрушение зданий",
    "Граница области сильным разрушений: 50-75 % стен разрушено или находится на грани разрушения",
    "Граница области значительных повреждений: повреждение некоторых конструктивных элементов, несущих нагрузку",
    "Граница области минимальных повреждений: разрывы некоторых соединений, расчленение конструкций", "50 % выживание",
    "Порог выживания (при меньшим значениям смерт. поражения людей маловероятны)"};

// The cast is unchecked, so the page passed in must already have a QFormLayout as its layout.
QFormLayout* formOf(QWidget* page)
{
    return static_cast<QFormLayout*>(page->layout());
}

}   // namespace

// Builds the window in an order that matters. The chart pages are moved behind the map and the
// wave page is then appended, which leaves it last. The signals and the menu actions come after
// the pages, because their handlers use the widgets made there.
void TCondensedExplosiveWnd::BuildPages()
{
    buildInputs(AddInputPage(AddInputSide(QStringLiteral("InputPages")), QStringLiteral("Исходные данные для расчета")));
    buildZonePanel();
    buildChartPages();
    buildWavePage();

    // The order of this list is relied on elsewhere: ResizeColumns stretches column 2, which
    // counting from 0 is VAR8, the overpressure. The tooltips of the probability columns reuse
    // ProbabilityItems, so the grid and the chart selector name them alike.
    SetGridColumns(KVGrid, {{"VAR2", "", "", 14},
                            {"VAR1", "R, м", "Расстояние от центра облака, м", 70},
                            {"VAR8", "Изб. давл., Па", "Избыточное давление, Па", 110},
                            {"VAR9", "I, Па*с", "Импульс волны давления, Па*с", 90},
                            {"VAR3", "Qd1, %", ProbabilityItems[0], 60},
                            {"VAR4", "Qd2, %", ProbabilityItems[1], 60},
                            {"VAR5", "Qd3, %", ProbabilityItems[2], 60},
                            {"VAR10", "Qd4, %", ProbabilityItems[3], 60},
                            {"VAR11", "Qd5, %", ProbabilityItems[4], 60}});
    connect(ZoneComboBox, &QComboBox::activated, this, [this] { legendChanged(); });
    // Connected only now, because building the pages adds and removes tabs, which can change the
    // current one, and pageChanged needs the finished pages. It also uses SaveWaveChartAct,
    // created further down, so no tab should be added or switched in between.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { pageChanged(); });

    // "Горюч. вещ-во": the substance of the accident in the classifier.
    AddSubstanceMenu();

    // The prints: the calculation report, the damage factors over distance and the wave parameters,
    // which have no report.
    PrintAct->setText(QStringLiteral("Расчет масштаба поражения"));
    // The menu that holds PrintAct is found through the objects the action was added to. Those can
    // also be toolbars or buttons, so the cast filters them and the extra prints go into menus
    // alone.
    for (QObject* owner : PrintAct->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            PrintFactorsAct = menu->addAction(QStringLiteral("Величины поражающих факторов при удалении от эпицентра"));
            PrintFactorsAct->setObjectName(QStringLiteral("PrintFactorsAct"));
            connect(PrintFactorsAct, &QAction::triggered, this, [this] { PrintFactorsClick(); });
            PrintWaveAct = menu->addAction(QStringLiteral("Параметры волны давления"));
            PrintWaveAct->setEnabled(false);
        }
    // The wave chart is saved from the file menu while the wave page is shown.
    SaveWaveChartAct = new QAction(QStringLiteral("Сохранить диаграмму параметров волны давления"), this);
    SaveWaveChartAct->setObjectName(QStringLiteral("SaveWaveCargeAct"));
    SaveWaveChartAct->setEnabled(false);
    connect(SaveWaveChartAct, &QAction::triggered, this, [this] {
        // The suggested file name is the parameter selected at the moment of saving, for example
        // "Длительность фазы сжатия.bmp".
        SaveChartPicture(this, *WaveChart, ParamComboBox->currentText() + QStringLiteral(".bmp"));
    });
    // The same search as for the prints, but insertAction places the wave item directly before
    // SaveChartAct instead of at the end of the menu.
    for (QObject* owner : SaveChartAct->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner))
            menu->insertAction(SaveChartAct, SaveWaveChartAct);
}

// Rows are appended to the form in call order, so the sequence of calls here is the layout of the
// page. A button that belongs to an edit has to be added right after it.
void TCondensedExplosiveWnd::buildInputs(QWidget* page)
{
    QFormLayout* form = formOf(page);
    // The two helpers append a row to the same form: this one a rendered formula, the next one a
    // wrapped line of plain text. Both labels are owned by the page.
    auto formula = [&](const QString& name, const QString& text) {
        auto* label = new TMathLabel(page);
        label->setObjectName(name);
        label->setText(text);
        label->setMinimumHeight(28);
        form->addRow(label);
    };
    auto text = [&](const QString& line) {
        auto* label = new QLabel(line, page);
        label->setWordWrap(true);
        form->addRow(label);
    };

    UnitComboBox = new QComboBox(page);
    UnitComboBox->setObjectName(QStringLiteral("UnitComboBox"));
    UnitComboBox->addItems({QStringLiteral("килограмм (кг)"), QStringLiteral("тонна (т)"), QStringLiteral("килотонна (кт)")});
    connect(UnitComboBox, &QComboBox::activated, this, [this] { UnitComboBoxChange(); });
    form->addRow(QStringLiteral("Диапазон измерения:"), UnitComboBox);
    AddEdit(page, QStringLiteral("K1Edit"), QStringLiteral("Тротиловый эквивалент С"), QStringLiteral("K1"));
    auto* chargeRow = new QWidget(page);
    auto* chargeLayout = new QHBoxLayout(chargeRow);
    chargeLayout->setContentsMargins(0, 0, 0, 0);
    // The unit is a label of its own, kept in a member, so that it can be changed when another
    // unit is picked in UnitComboBox.
    UnitLabel = new QLabel(QStringLiteral("кг"), chargeRow);
    UnitLabel->setObjectName(QStringLiteral("UnitLabel"));
    chargeLayout->addWidget(UnitLabel);
    auto* tnt = new QPushButton(QStringLiteral("Расчет тротилового эквивалента"), chargeRow);
    tnt->setObjectName(QStringLiteral("GetKPRButton"));
    connect(tnt, &QPushButton::clicked, this, [this] { GetKPRActExecute(); });
    chargeLayout->addWidget(tnt);
    chargeLayout->addStretch();
    form->addRow(chargeRow);

    GroundCheckBox = new QCheckBox(QStringLiteral("Наземный взрыв"), page);
    GroundCheckBox->setObjectName(QStringLiteral("GroundCheckBox"));
    // The clicked signal comes from the user and not from setChecked, so showing a record's value
    // in the box does not write it back. CL02 stores 1 for a ground burst and 0 otherwise, and
    // without a record nothing is written.
    connect(GroundCheckBox, &QCheckBox::clicked, this, [this](bool on) {
        if (!HELDRA_INFO->IsEmpty())
            SetValue(QStringLiteral("CL02"), on ? 1 : 0);
    });
    form->addRow(GroundCheckBox);
    AddEdit(page, QStringLiteral("K2Edit"), QStringLiteral("Расход энергии на образование воронки η"), QStringLiteral("K2"));
    // The menu belongs to the K2 edit above it, and the tag tells MassItemClick which kind of soil
    // was picked.
    AddMenuButton(page, QStringLiteral("Sel03Button"),
                  {{QStringLiteral("для средних грунтов  0,6-0,65"), 0}, {QStringLiteral("для плотных суглинков и глины 0,8"), 1}},
                  [this](int tag) { MassItemClick(tag); });
    auto* help = new QPushButton(QStringLiteral("?"), page);
    help->setObjectName(QStringLiteral("Hlp01Act"));
    help->setFixedWidth(28);
    connect(help, &QPushButton::clicked, this, [this] { OpenModuleHelp(QStringLiteral("heldra"), Settings().PageHelpTopic); });
    form->addRow(help);
    AddEdit(page, QStringLiteral("METEO_PPAEdit"), QStringLiteral("Атмосферное давление, Па"), QStringLiteral("METEO_PPA"));
    AddEdit(page, QStringLiteral("C0Edit"), QStringLiteral("Скорость звука в воздухе, м/с"), QStringLiteral("C0"));
    AddEdit(page, QStringLiteral("VEdit"), QStringLiteral("Расчет для макс. удаления R:"), QStringLiteral("V"));
    AddEdit(page, QStringLiteral("WIND_TEMPEdit"), QStringLiteral("с шагом:"), QStringLiteral("WIND_TEMP"));

    formula(QStringLiteral("MathLabel1"), QStringLiteral("R \\ = \\ R \\ \\ / \\ \\ ^3 \\sqrt C"));
    text(QStringLiteral("где: R - расстояние от эпицентра взрыва"));
    text(QStringLiteral("для свободно распространяющейся сферической воздушной волны определяют по формуле"));
    formula(QStringLiteral("MathLabel2"),
            QStringLiteral("\\Delta P _ф \\ = \\ 0,084 / R \\ + \\ 0,27 / R ^2 \\ + \\ 0,7 / R ^3"));
    text(QStringLiteral("Удельный импусльс, I определяемый для фазы сжатия по формуле:"));
    formula(QStringLiteral("MathLabel3"), QStringLiteral("I \\ = \\ A \\cdot C ^2/3 \\ / \\ R"));
    text(QStringLiteral("где A~0,4"));
}

void TCondensedExplosiveWnd::buildZonePanel()
{
    ZonePanel = new QWidget(MapPage);
    ZonePanel->setObjectName(QStringLiteral("ZonePanel"));
    auto* grid = new QGridLayout(ZonePanel);
    grid->setContentsMargins(2, 2, 2, 2);
    QStringList captions;
    QList<QColor> colours;
    // Runs over the captions, so ZoneColours must hold at least as many entries. The method keeps
    // colours as label numbers, and ColourOfLabel turns them into the QColor the rows need.
    for (size_t i = 0; i < ZoneCaptions.size(); ++i) {
        captions << QString::fromUtf8(ZoneCaptions[i]);
        colours << ColourOfLabel(condensed().ZoneColours[i]);
    }
    // The second callback makes the reverse trip: it reads the colour of the row's panel, stores
    // it in the method as a label number and redraws, so the map and the method agree. It reaches
    // ZoneRows through this when it runs, which must be after AddZoneRows has returned and the
    // member is set.
    ZoneRows = AddZoneRows(ZonePanel, grid, captions, colours, 3, 0, [this] { drowCircle(); }, [this](int zone) {
        condensed().ZoneColours[size_t(zone)] = LabelOfColour(PanelColour(ZoneRows[zone].Panel));
        drowCircle();
    });
    for (int i = 0; i < ZoneRows.size(); ++i)
        ZoneRows[i].Text->setToolTip(QString::fromUtf8(ZoneHints[size_t(i)]));
    ComboBox2 = new QComboBox(ZonePanel);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("Грубая оценка"), QStringLiteral("По результатам расчета")});
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    grid->addWidget(ComboBox2, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(4, 1);
    MapPage->layout()->addWidget(ZonePanel);
    // The panel starts hidden, although it already has its place in the layout of the map page.
    ZonePanel->hide();
}

void TCondensedExplosiveWnd::buildChartPages()
{
    ChartsPage = AddPage(QStringLiteral("Диаграммы ВУВ, ВУС"));
    // ChartComboBox and Chart are existing widgets that are moved into this page, not created
    // here. The chart moves again in pageChanged.
    formOf(ChartsPage)->addRow(ChartComboBox);
    formOf(ChartsPage)->addRow(Chart);
    Chart->setMinimumHeight(300);
    ProbabilityPage = AddPage(QStringLiteral("Вероятности"));
    ProbabilityComboBox = new QComboBox(ProbabilityPage);
    ProbabilityComboBox->setObjectName(QStringLiteral("ProbabilityComboBox"));
    for (const char* item : ProbabilityItems)
        ProbabilityComboBox->addItem(QString::fromUtf8(item));
    // Chart codes 0 and 1 belong to overpressure and impulse, so the probabilities start at 2: the
    // first item asks for code 2, the fifth for code 6.
    connect(ProbabilityComboBox, &QComboBox::activated, this, [this](int item) { ChangeChart(item + 2); });
    formOf(ProbabilityPage)->addRow(ProbabilityComboBox);
    ProbitFormula = new TMathLabel(ProbabilityPage);
    ProbitFormula->setObjectName(QStringLiteral("ProbitFormula"));
    ProbitTerms = new TMathLabel(ProbabilityPage);
    ProbitTerms->setObjectName(QStringLiteral("ProbitTerms"));
    auto* help = new QPushButton(QStringLiteral("?"), ProbabilityPage);
    help->setObjectName(QStringLiteral("Hlp02Act"));
    help->setFixedWidth(28);
    connect(help, &QPushButton::clicked, this,
            [] { OpenModuleHelp(QStringLiteral("heldra"), QStringLiteral("pr387_20052025.htm#P682")); });
    formOf(ProbabilityPage)->addRow(ProbitFormula);
    formOf(ProbabilityPage)->addRow(ProbitTerms);
    formOf(ProbabilityPage)->addRow(help);
    // The pages follow the map.
    for (QWidget* page : {ChartsPage, ProbabilityPage}) {
        // The title is read before removeTab, because the tab loses it there. Removing a tab does
        // not delete its page, so the same widget can be appended again at the end. Going through
        // the pages in this order keeps the charts before the probabilities.
        const QString title = PageControl->tabText(PageControl->indexOf(page));
        PageControl->removeTab(PageControl->indexOf(page));
        PageControl->addTab(page, title);
    }
    // These items are chart codes as they stand, with no shift, unlike those of the probability
    // selector.
    connect(ChartComboBox, &QComboBox::activated, this, [this](int item) { ChangeChart(item); });
}

void TCondensedExplosiveWnd::buildWavePage()
{
    // The page makes its own form layout and its own grid and chart. They read HELDRA_ADDITION,
    // not the distance table behind Chart, so this page works apart from the two chart pages.
    WavePage = new QWidget(PageControl);
    WavePage->setObjectName(QStringLiteral("WavePage"));
    auto* form = new QFormLayout(WavePage);
    PageControl->addTab(WavePage, QStringLiteral("Волна давления"));
    WaveTypeComboBox = new QComboBox(WavePage);
    WaveTypeComboBox->setObjectName(QStringLiteral("WaveTypeComboBox"));
    WaveTypeComboBox->addItem(QStringLiteral("Параметры ударной волны"));
    // The box has a single entry and is disabled, so it serves as a caption.
    WaveTypeComboBox->setEnabled(false);
    form->addRow(WaveTypeComboBox);
    ParamComboBox = new QComboBox(WavePage);
    ParamComboBox->setObjectName(QStringLiteral("ParamComboBox"));
    for (const TWaveParameterTexts& parameter : WaveParameters)
        ParamComboBox->addItem(QString::fromUtf8(parameter.Item));
    connect(ParamComboBox, &QComboBox::activated, this, [this] { ParamComboBoxChange(); });
    form->addRow(ParamComboBox);
    WaveUnitLabel = new QLabel(WavePage);
    WaveUnitLabel->setObjectName(QStringLiteral("WaveUnitLabel"));
    form->addRow(WaveUnitLabel);
    WaveFormula = new TMathLabel(WavePage);
    WaveFormula->setObjectName(QStringLiteral("WaveFormula"));
    WaveFormula->setMinimumHeight(28);
    form->addRow(WaveFormula);
    auto* sheet = new QWidget(WavePage);
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(0, 0, 0, 0);
    WaveGrid = new TKVGrid(sheet);
    WaveGrid->setObjectName(QStringLiteral("WaveGrid"));
    WaveGrid->SetDataSource(DataSourceAddition.get());
    WaveGrid->ReadOnly = true;
    // The grid is capped at 360 pixels and the chart has the stretch factor, so extra width goes
    // to the chart.
    WaveGrid->setMaximumWidth(360);
    row->addWidget(WaveGrid);
    WaveChart = new TDBChart(sheet);
    WaveChart->setObjectName(QStringLiteral("WaveChart"));
    WaveChart->BottomAxis.Title = QStringLiteral("Расстояние, м");
    auto* series = WaveChart->AddSeries<TLineSeries>();
    // The series is bound to the dataset itself and the grid to its data source, so both show the
    // rows of the query that UpdateParamsData opens. VAL01 is the distance and VAL03 the value of
    // the chosen parameter.
    series->DataSource = HELDRA_ADDITION.get();
    series->XValuesSource = QStringLiteral("VAL01");
    series->YValuesSource = QStringLiteral("VAL03");
    row->addWidget(WaveChart, 1);
    form->addRow(sheet);
    // Setting the index from code does not emit activated, so no query runs here. The data is
    // loaded when the page is first shown.
    ParamComboBox->setCurrentIndex(0);
}

// ---------------------------------------------------------------------------------------------
// Charts and pages

TMapCalcWnd::TChartItem TCondensedExplosiveWnd::ChartItem(int item) const
{
    // Codes 2 to 6 map to array positions 0 to 4: code 5 gives position 3, the eardrum item, with
    // its column VAR10. The range check keeps the index inside both arrays.
    if (item >= 2 && item <= 6) {
        const char* text = ProbabilityItems[size_t(item - 2)];
        return {QString::fromUtf8(text), QStringLiteral("Вероятность, %"), QLatin1String(ProbabilityColumns[size_t(item - 2)])};
    }
    // The table keeps pascals whatever the unit shown.
    if (item == 1)
        return {QStringLiteral("Импульс фазы сжатия"), QStringLiteral("Импульс фазы сжатия, Па*с"), QStringLiteral("VAR9")};
    // Code 0 ends here, and so does any other code outside 1 to 6, so the caller gets a valid
    // chart for every number.
    return {QStringLiteral("Избыточное давление"), QStringLiteral("Избыточное давление, Па"), QStringLiteral("VAR8")};
}

void TCondensedExplosiveWnd::ChangeChart(int code)
{
    ShowChart(ChartItem(code));
    // Code 4 is position 2, the loss of control item. The note on body mass goes in after
    // ShowChart, so that it stands above the title set for the chart.
    if (code == 4)
        Chart->Title.prepend(QStringLiteral("Расчет для человека массой 80 кг."));
    // The same range as in ChartItem. The formula labels are hidden for overpressure and impulse,
    // and the lookup by code - 2 is made only inside the range.
    const bool probability = code >= 2 && code <= 6;
    ProbitFormula->setVisible(probability);
    ProbitTerms->setVisible(probability);
    if (probability) {
        ProbitFormula->setText(QString::fromUtf8(ProbitFormulas[size_t(code - 2)].first));
        ProbitTerms->setText(QString::fromUtf8(ProbitFormulas[size_t(code - 2)].second));
    }
}

void TCondensedExplosiveWnd::pageChanged()
{
    QWidget* page = PageControl->currentWidget();
    // The two save actions follow the page: one for the shared chart, one for the wave chart. On
    // the other pages both are disabled.
    SaveChartAct->setEnabled(page == ChartsPage || page == ProbabilityPage);
    SaveWaveChartAct->setEnabled(page == WavePage);
    // One chart serves both chart pages.
    if (page == ChartsPage) {
        // Adding the chart to this form takes it out of the other page's layout and gives it a new
        // parent. It must then be filled again, because it may still show what was chosen on the
        // other page.
        formOf(ChartsPage)->addRow(Chart);
        ChangeChart(std::max(ChartComboBox->currentIndex(), 0));
    } else if (page == ProbabilityPage) {
        // Row 0 is the selector, so the chart goes between it and the formulas. A selector with no
        // current item reports -1, which max turns into 0, and adding 2 gives the first
        // probability.
        formOf(ProbabilityPage)->insertRow(1, Chart);
        ChangeChart(std::max(ProbabilityComboBox->currentIndex(), 0) + 2);
    } else if (page == WavePage) {
        // Reads the stored rows again on every visit, so results calculated while another page was
        // open appear here.
        UpdateParamsData();
    }
}

void TCondensedExplosiveWnd::ParamComboBoxChange()
{
    // The query is switched to the new parameter first and the calculation is started after it.
    // Opening the page, by contrast, only reads.
    UpdateParamsData();
    CalcActExecute();
}

void TCondensedExplosiveWnd::UpdateParamsData()
{
    // Without the dataset or the selector there is nothing to query or to choose from, so an early
    // call returns before touching either.
    if (!HELDRA_ADDITION || !ParamComboBox)
        return;
    const int parameter = std::max(ParamComboBox->currentIndex(), 0);
    const TWaveParameterTexts& texts = WaveParameters[size_t(parameter)];
    WaveFormula->setText(QString::fromUtf8(texts.Formula));
    // The query is closed before its text and parameters are replaced, and the new ones take
    // effect at Open.
    HELDRA_ADDITION->Close();
    // DELAYT holds the number of the wave parameter, counted from 0: the third item, the
    // rarefaction phase duration, binds K=2. Sorting by VAL01 gives the line its points in order
    // of distance.
    HELDRA_ADDITION->SelectSQL().SetText(
        QStringLiteral("select * from HELDRA_ADDITION where IDM=:ID and DELTAT=0 and DELAYT=:K order by VAL01"));
    // With no current calculation the ID field is not read, and an empty string is bound in its
    // place.
    HELDRA_ADDITION->Params()[0].SetValue(HELDRA_INFO->IsEmpty() ? QString()
                                                                 : HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
    HELDRA_ADDITION->Params()[1].SetValue(parameter);
    HELDRA_ADDITION->Open();
    // The fields are looked up after Open, when they belong to the new result. FindField may
    // return null, hence the test, and the format shows distances with three decimals, so 12.5
    // appears as 12.500.
    if (TField* field = HELDRA_ADDITION->FindField(QStringLiteral("VAL01")))
        field->DisplayFormat = QStringLiteral("#0.000");
    // The columns are set again on each call, because the title of VAL03 names the chosen
    // parameter and its unit.
    SetGridColumns(WaveGrid, {{"VAL01", "R, м", "R, м", 80}, {"VAL03", texts.Column, texts.Column, 240}});
    WaveChart->Title.clear();
    WaveChart->Title << QString::fromUtf8(texts.Item);
    WaveChart->LeftAxis.Title = QString::fromUtf8(texts.Axis);
    // Comes last, so the chart is drawn from the reopened rows with the new title and axis.
    WaveChart->RefreshData();
}

// Column 2 is VAR8 in the list set by BuildPages, counted from 0. If that list is reordered, the
// number here has to change with it.
void TCondensedExplosiveWnd::ResizeColumns()
{
    // The overpressure takes the width the others leave.
    StretchGridColumn(2, 80);
}

}   // namespace heldra
