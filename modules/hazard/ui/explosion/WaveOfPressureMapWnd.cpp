/*
 * Calculates a pressure wave around an explosion and shows it as rings on the map, as a grid of
 * distances, as charts and as printed reports. One window serves several kinds of calculation: the
 * kind, fixed in the constructor, selects captions, inputs, formulas, help topics and the report.
 * The inputs are columns of HELDRA_INFO, filled by hand or by the calculators beside the edits.
 * CalcActExecute saves them, lets the method compute, reopens the detail lists and redraws. The
 * tab over the legend and the zone selector together decide which table supplies the rings and the
 * grid. The entries at the end run the window modally or compute a risk field without it.
 */
#include "modules/hazard/ui/explosion/WaveOfPressureMapWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/explosion/PressureWave.h"
#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "shared/data/JavaReport.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/calculators/AccidentWnd.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"
#include "modules/hazard/ui/categories/ZCoefficientPicks.h"
#include "modules/hazard/ui/explosion/BlastProbitTexts.h"
#include "modules/hazard/ui/explosion/GivenPressurePanel.h"
#include "modules/hazard/ui/explosion/MassMenu.h"
#include "modules/hazard/ui/explosion/TankBurstCalculators.h"
#include "modules/hazard/ui/mapwindow/MapImage.h"
#include "modules/hazard/ui/register/ArchivePicker.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace heldra {

namespace {

// Kinds from 1000 up are variants of the kind 1000 lower and share its texts and reports: 1021 is
// treated as 21, while 197 stays 197.
int baseKind(int kind)
{
    return kind >= 1000 ? kind - 1000 : kind;
}

// The default text is that of a tank burst, so a new kind that needs another caption has to be
// given a case here.
QString captionOf(int kind)
{
    switch (baseKind(kind)) {
    case 20:
        return QStringLiteral("Условная вероятность поражения человека избыточным давлением при сгорании газо-, паро-, "
                              "пылевоздушных смесей");
    case 21:
        return QStringLiteral("Расчет избыточного давления и импульса волны давления при сгорании смесей горючих газов и паров "
                              "с воздухом в открытом пространстве");
    case 30:
        return QStringLiteral("Расчет параметров волны давления при сгорании газопаровоздушных смесей в открытом пространстве");
    default:
        return QStringLiteral("Параметры волны давления при взрыве резервуара с перегретой жидкостью или сжиженным газом при "
                              "воздействии на него очага пожара");
    }
}

// Grouped differently from captionOf: 197 and 219 have topics of their own here, while 30 falls to
// the default.
QString standardsTopic(int kind)
{
    switch (baseKind(kind)) {
    case 20:
        return QStringLiteral("182.htm#sub_4000");
    case 21:
        return QStringLiteral("182.htm#sub_3300");
    case 197:
        return QStringLiteral("GOST047_12.htm#sub_147");
    case 219:
        return QStringLiteral("p533.htm#Par1428");
    default:
        return QStringLiteral("GOST047_12.htm#p14");
    }
}

// The tank-burst captions: kinds 7, 219 and 197.
bool tankCaptions(int kind)
{
    // The same test decides which inputs buildInputs lays out and whether GetZVParams fills
    // anything in.
    return IsTankBurstKind(kind) || IsFlashEvaporationKind(kind);
}

// A free function of the kind alone, because it runs while the base class is being constructed,
// when no member of the window exists yet.
TMapWindowSettings waveSettings(int kind)
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("WaveOfPressureMapWnd");
    settings.Caption = captionOf(kind);
    settings.HelpTopic = QStringLiteral("prikaz404_5.htm");
    settings.StandardsTopic = standardsTopic(kind);
    settings.PrintTemplate = PressureWaveTemplate(kind);
    // The rings are circles, the same in every direction, so turning the compass changes nothing
    // in them.
    settings.CompassRedrawsZones = false;
    // The position in this list carries meaning: Zones fills the rings for item 0 and outlines
    // them for item 1, and item 2 stands for the given pressures in displayModeChanged as well.
    // Reordering the texts would change what is drawn.
    settings.ZoneItems = {QStringLiteral("- области избыточного давления "), QStringLiteral("- изолинии избыточного давления "),
                          QStringLiteral("- изолинии заданного избыточного давления")};
    // Titles for chart indexes 0 and 1; ChartItem takes the titles from index 2 on from
    // ProbabilityItems.
    settings.ChartItems = {QStringLiteral("Избыточное давление"), QStringLiteral("Импульс фазы сжатия")};
    return settings;
}

// The selector of the page "Вероятности"; its items follow the two wave charts (Tag 2).
const QStringList ProbabilityItems{
    QStringLiteral("Условная вероятность поражения человека избыточным давлением"),
    QStringLiteral("Вероятность повреждений стен промышленных зданий, при которых возможно восстановление зданий без их сноса"),
    QStringLiteral("Вероятность разрушений промышленных зданий, при которых здания подлежат сносу"),
    QStringLiteral("Вероятность длительной потери управляемости у людей (состояние нокдауна)"),
    QStringLiteral("Вероятность разрыва барабанных перепонок у людей"),
    QStringLiteral("Вероятность отброса людей волной давления")};
// Offset from an item of the probability selector to the common chart index: item 0 is chart 2 and
// item 5 is chart 7.
constexpr int ProbabilityTag = 2;

// The legend panels DP0 to DP100 as red, green, blue.
constexpr std::array<std::array<int, 3>, 11> DangerColours{{{0, 128, 0},
                                                            {159, 228, 7},
                                                            {184, 248, 52},
                                                            {205, 231, 126},
                                                            {224, 230, 128},
                                                            {255, 255, 0},
                                                            {239, 209, 118},
                                                            {255, 128, 64},
                                                            {255, 204, 204},
                                                            {255, 138, 138},
                                                            {255, 0, 0}}};

// The window of an entry, one at a time.
TWaveOfPressureMapWnd* Instance = nullptr;

}   // namespace

int DangerPanelOf(double percent)
{
    if (percent <= 0)
        return 0;
    if (percent > 90)
        return 10;
    return static_cast<int>(std::ceil(percent / 10));
}

QColor DangerPanelColour(int panel)
{
    // The clamp keeps an index outside 0 to 10 from reading past the table.
    const auto& rgb = DangerColours[size_t(std::clamp(panel, 0, 10))];
    return QColor(rgb[0], rgb[1], rgb[2]);
}

// Finds the damage level by its pressure with a tolerance of 0.1, since an exact comparison of
// floating-point values read back from a table could miss. A pressure that matches no level is
// drawn black.
QColor DamageLevelColour(double pressure)
{
    // Paired with DamageLevels by position, from red for the first level down to green for the
    // last, so a change in the order or number of levels must be repeated here.
    static const std::array<int, 6> panels{10, 9, 7, 5, 3, 1};
    for (size_t i = 0; i < DamageLevels.size(); ++i)
        if (std::abs(DamageLevels[i].Pressure - pressure) < 0.1)
            return DangerPanelColour(panels[i]);
    return Qt::black;
}

// Turns an offset in pixels into metres, with mapStep in kilometres per centimetre of map. An
// offset of 30 by 40 pixels is 50 pixels long; at 50 pixels per centimetre and a step of 0.1 it
// makes 100 m. A zero resolution answers 0 instead of dividing by it.
double RulerMetres(int dx, int dy, double mapStep, int pixelsPerCm)
{
    if (pixelsPerCm == 0)
        return 0;
    return mapStep * std::round(std::sqrt(double(dx) * dx + double(dy) * dy)) * 1000 / pixelsPerCm;
}

// Used for the window settings and again by PrintItemClick, so both name the same report. Kinds
// without a case share the last template.
QString PressureWaveTemplate(int kind)
{
    switch (baseKind(kind)) {
    case 20:
        return QStringLiteral("heldra_calc40434.jdbr");
    case 21:
        return QStringLiteral("heldra_calc40410.jdbr");
    case 30:
        return QStringLiteral("heldra_calc123047_01.jdbr");
    default:
        return QStringLiteral("heldra_calc40401.jdbr");
    }
}

TWaveOfPressureMapWnd::TWaveOfPressureMapWnd(int kind)
    : TMapCalcWnd(waveSettings(kind), std::make_unique<TPressureWaveMethod>(kind)), kind_(kind)
{
    HELDRA_ADDITION = NewDetailData(QStringLiteral("HELDRA_ADDITION"));
    HELDRA_ANIMATION = NewDetailData(QStringLiteral("HELDRA_ANIMATION"));
    HELDRA_ANIMATION->AutoGen = false;
    HELDRA_ANIMATION->AddField<TStringField>(QStringLiteral("NAME"), fkCalculated)->Size = 200;
    // NAME is not stored: it is derived from the pressure G of each record, and stays empty for
    // kinds without damage levels.
    HELDRA_ANIMATION->OnCalcFields = [this](TDataSet* levels) {
        if (IsDamageLevelKind(kind_))
            levels->FieldByName(QStringLiteral("NAME"))->SetAsString(
                DamageLevelName(levels->FieldByName(QStringLiteral("G"))->AsFloat()));
    };
    DataSourceAddition = std::make_unique<TDataSource>(HELDRA_ADDITION.get());
    DataSourceAnim = std::make_unique<TDataSource>(HELDRA_ANIMATION.get());
}

// Defined here, where the types held by the smart pointers are complete, as their deletion
// requires.
TWaveOfPressureMapWnd::~TWaveOfPressureMapWnd() = default;

const TPressureWaveMethod& TWaveOfPressureMapWnd::wave() const
{
    // The cast holds because the constructor hands the base class a TPressureWaveMethod and
    // nothing else.
    return static_cast<const TPressureWaveMethod&>(Method());
}

void TWaveOfPressureMapWnd::MethodRowDefaults()
{
    // The defaults of the kind come first; the two common values below are written after them and
    // win if the kind's list names the same column.
    for (const auto& [column, value] : PressureWaveDefaults(kind_))
        HELDRA_INFO->FieldByName(column)->SetAsFloat(value);
    // Atmospheric pressure in kilopascals, as the label of its edit states.
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101);
    // The body mass of the knock-down probability.
    HELDRA_INFO->FieldByName(QStringLiteral("C0"))->SetAsFloat(70);
}

void TWaveOfPressureMapWnd::FormatColumns()
{
    auto format = [](TkvIBDataSet* data, std::initializer_list<const char*> columns, const char* text) {
        // Columns the dataset does not have are passed over, so one list can serve kinds with
        // different fields.
        for (const char* column : columns)
            if (TField* field = data->FindField(QLatin1String(column))) {
                field->DisplayFormat = QLatin1String(text);
                field->EditFormat = QLatin1String(text);
            }
    };
    format(HELDRA_INFO.get(), {"K3", "K4", "K5"}, "#0.00");
    format(HELDRA_INFO.get(), {"K6", "TOX", "G1", "QE1"}, "#0.000");
    format(HELDRA_INFO.get(), {"C0"}, "#0.0");
    format(HELDRA_ADDONS.get(), {"VAR8", "VAR9", "VAR12", "VAR13", "VAR14", "VAR15"}, "#0.000");
    format(HELDRA_ADDONS.get(), {"VAR1", "VAR3", "VAR4", "VAR5"}, "#0.00");
    // The detail lists are reopened together with the formats. They are selected by the ID of the
    // HELDRA_INFO row, so that row has to be loaded by now.
    openDetails();
}

void TWaveOfPressureMapWnd::openDetails()
{
    // With no calculation row the id is empty; the lists are opened all the same, so the grids
    // bound to them have an active dataset.
    const QString id = HELDRA_INFO->IsEmpty() ? QString() : HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
    for (const auto& [data, select] :
         {std::pair{HELDRA_ADDITION.get(), "select * from HELDRA_ADDITION where IDM=:ID order by VAL04"},
          {HELDRA_ANIMATION.get(), "select * from HELDRA_ANIMATION where IDM=:ID order by G"}}) {
        if (!data)
            continue;
        // The order matters: the dataset is closed before its text changes, the parameter comes
        // into being with the new text, and its value must be set before opening.
        data->Close();
        data->SelectSQL().SetText(QLatin1String(select));
        data->Params()[0].SetValue(id);
        data->Open();
    }
    if (TField* field = HELDRA_ADDITION ? HELDRA_ADDITION->FindField(QStringLiteral("VAL04")) : nullptr)
        field->DisplayFormat = QStringLiteral("#0.000");
}

// ---------------------------------------------------------------------------------------------
// Pages

QWidget* TWaveOfPressureMapWnd::addInputPage(const QString& title)
{
    // Every page made here gets a QFormLayout, on which the static casts in BuildPages and
    // buildInputs rely. Wrapping the rows puts the long labels above their edits.
    auto* page = new QWidget(PageControlCLC);
    (new QFormLayout(page))->setRowWrapPolicy(QFormLayout::WrapAllRows);
    PageControlCLC->addTab(page, title);
    return page;
}

// Lays out the inputs, the grid, the charts and the map panels, then extends the tool bar, the
// header and the print menu of the frame. The steps lean on one another: the chart pages must
// exist before the tabs are moved, and the grid before buildMapPanels takes it into the legend.
void TWaveOfPressureMapWnd::BuildPages()
{
    PageControlCLC = AddInputSide(QStringLiteral("PageControlCLC"));
    buildInputs(addInputPage(QStringLiteral("Исходные данные для расчета")));
    // The share that evaporates at once and the evaporation rate are asked for these kinds alone;
    // each has a calculator that writes its answer to K1 or K2.
    if (IsFlashEvaporationKind(kind_)) {
        TabSheet9 = addInputPage(QStringLiteral("п. И.2 - испарение"));
        TabSheet9->setObjectName(QStringLiteral("TabSheet9"));
        auto* note = new QLabel(QStringLiteral("Если δ ≥ 0,35, то в облако переходит вся жидкость."), TabSheet9);
        note->setWordWrap(true);
        static_cast<QFormLayout*>(TabSheet9->layout())->addRow(note);
        AddEdit(TabSheet9, QStringLiteral("K1Edit"), QStringLiteral("δ - массовая доля мгновенно испарившейся жидкости:"),
                QStringLiteral("K1"));
        AddMenuButton(TabSheet9, QStringLiteral("LocalCalc03Button"), {{QStringLiteral("Расчет"), 0}},
                      [this](int) { LocalCalc03ActExecute(); });
        AddEdit(TabSheet9, QStringLiteral("K2Edit"), QStringLiteral("W - интенсивность испарения, кг/(м2·с):"), QStringLiteral("K2"));
        AddMenuButton(TabSheet9, QStringLiteral("LocalCalc04Button"), {{QStringLiteral("Расчет"), 0}},
                      [this](int) { LocalCalc04ActExecute(); });
    }

    // The first column has no field: it is the colour sample painted in OnDrawColumnCell.
    // PrepareKVGrid rebinds columns 1 to 5 by position, so their order here must stay in step with
    // it.
    SetGridColumns(KVGrid, {{"", "", "", 20},
                            {"VAR1", "r, м", "Расстояние эпицентра взрыва, м", 100},
                            {"VAR4", "Изб. давление, Па", "Избыточное давление, Па", 110},
                            {"VAR5", "Импульс, Па*с", "Импульс фазы сжатия, Па*с", 110},
                            {"VAR8", "Pr", "Pr", 45},
                            {"VAR3", "Qd, %", "Условная вероятность поражения, %", 85},
                            {"VAR9", "Qd1, %", "Вероятность повреждений стен промышленных зданий, при которых возможно "
                                               "восстановление зданий без их сноса", 60},
                            {"VAR12", "Qd2, %", "Вероятность разрушений промышленных зданий, при которых здания подлежат сносу", 60},
                            {"VAR13", "Qd3, %", "Вероятность длительной потери управляемости у людей (состояние нокдауна)", 60},
                            {"VAR14", "Qd4, %", "Вероятность разрыва барабанных перепонок у людей", 60},
                            {"VAR15", "Qd5, %", "Вероятность отброса людей волной давления", 60}});
    // One chart panel, with the probit formulas under it, moves between the two chart pages.
    ChartsPage = AddPage(QStringLiteral("Диаграммы ВУВ, ВУС"));
    static_cast<QFormLayout*>(ChartsPage->layout())->addRow(ChartComboBox);
    ChartPanel = new QWidget(ChartsPage);
    ChartPanel->setObjectName(QStringLiteral("ChartPanel"));
    auto* chartLayout = new QVBoxLayout(ChartPanel);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    // The chart belongs to the frame; putting it inside ChartPanel lets PageControlChange move it
    // together with its formulas.
    Chart->setParent(ChartPanel);
    chartLayout->addWidget(Chart, 1);
    Chart->setMinimumHeight(300);
    ProbitFormula = new TMathLabel(ChartPanel);
    ProbitFormula->setObjectName(QStringLiteral("ProbitFormula"));
    ProbitTerms = new TMathLabel(ChartPanel);
    ProbitTerms->setObjectName(QStringLiteral("ProbitTerms"));
    ProbitHelpButton = new QPushButton(QStringLiteral("?"), ChartPanel);
    ProbitHelpButton->setObjectName(QStringLiteral("ProbitHelpButton"));
    ProbitHelpButton->setToolTip(QStringLiteral("Помощь"));
    ProbitHelpButton->setFixedWidth(28);
    // The topic is looked up at the click, because probitSheet_ changes with the chart shown.
    connect(ProbitHelpButton, &QPushButton::clicked, this,
            [this] { OpenModuleHelp(QStringLiteral("heldra"), ProbitHelpTopic(probitSheet_)); });
    auto* probitLine = new QHBoxLayout;
    probitLine->addWidget(ProbitFormula, 1);
    probitLine->addWidget(ProbitHelpButton, 0, Qt::AlignTop);
    chartLayout->addLayout(probitLine);
    chartLayout->addWidget(ProbitTerms);
    static_cast<QFormLayout*>(ChartsPage->layout())->addRow(ChartPanel);
    ProbabilityPage = AddPage(QStringLiteral("Вероятности"));
    ProbabilityComboBox = new QComboBox(ProbabilityPage);
    ProbabilityComboBox->setObjectName(QStringLiteral("ComboBox2"));
    ProbabilityComboBox->addItems(ProbabilityItems);
    auto* probabilityHelp = new QPushButton(QStringLiteral("?"), ProbabilityPage);
    probabilityHelp->setObjectName(QStringLiteral("PrHelpAct"));
    probabilityHelp->setToolTip(QStringLiteral("Помощь"));
    probabilityHelp->setFixedWidth(28);
    connect(probabilityHelp, &QPushButton::clicked, this,
            [] { OpenModuleHelp(QStringLiteral("heldra"), QStringLiteral("pr387_20052025.htm#P682")); });
    auto* probabilityLine = new QHBoxLayout;
    probabilityLine->addWidget(ProbabilityComboBox, 1);
    probabilityLine->addWidget(probabilityHelp);
    static_cast<QFormLayout*>(ProbabilityPage->layout())->addRow(probabilityLine);
    // The signal activated reports choices of the user and not calls of setCurrentIndex, so code
    // that resets a selector has to refresh the chart itself.
    connect(ChartComboBox, &QComboBox::activated, this, [this](int item) { showProbitFormula(item); });
    connect(ProbabilityComboBox, &QComboBox::activated, this, [this](int item) { PrepareCharts(item + ProbabilityTag); });
    // Index 0 is the pressure chart, which has no probit, so the formulas and their help button
    // start hidden.
    showProbitFormula(0);
    for (auto [page, title] : {std::pair{ChartsPage, QStringLiteral("Диаграммы ВУВ, ВУС")},
                               {ProbabilityPage, QStringLiteral("Вероятности")}}) {
        // Removing a tab does not delete its page. Both pages are put back directly behind the
        // map, the charts one place after it and the probabilities two.
        PageControl->removeTab(PageControl->indexOf(page));
        PageControl->insertTab(PageControl->indexOf(MapPage) + (page == ChartsPage ? 1 : 2), page, title);
    }
    // Connected after the tabs have been moved, so that the moving does not itself trigger a
    // change of page.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int) { PageControlChange(); });
    buildMapPanels();

    // "Горюч. вещ-во": the substance's card and its values for the calculation.
    QMenu* substanceMenu = AddSubstanceMenu();
    connect(substanceMenu->addAction(QStringLiteral("Заполнить параметры для расчета")), &QAction::triggered, this,
            [this] { GetZVParams(); });
    // The ruler stands on the tool bar between the substance and "Расчет".
    GetInfoFromMapAct = new QAction(QStringLiteral("Линейка"), this);
    GetInfoFromMapAct->setObjectName(QStringLiteral("GetInfoFromMapAct"));
    GetInfoFromMapAct->setCheckable(true);
    // The action is asked where it has been placed, and the ruler goes in front of it on whichever
    // tool bar turns up.
    for (QObject* owner : CalcAct->associatedObjects())
        if (auto* bar = qobject_cast<QToolBar*>(owner))
            bar->insertAction(CalcAct, GetInfoFromMapAct);
    // Without tracking, the image would receive mouse moves only while a button is held down.
    ImageMap->setMouseTracking(true);
    ImageMap->Moved = [this](const QPoint& pixel) { ImageMapMouseMove(pixel); };

    // The header pickers stand beside the cipher and the substance.
    auto* caption = static_cast<QHBoxLayout*>(ObjectCodeLabel->parentWidget()->layout());
    // Pointers to the member actions let one loop create both pickers. The position in the array
    // is the tag SelActExecute receives: 0 for the accident's cipher and 1 for the substance.
    const std::array<std::tuple<QAction**, const char*, const char*, QLabel*>, 2> pickers{
        {{&Sel01Act, "Sel01Act", "Выбор шифра аварии", ObjectCodeLabel}, {&Sel02Act, "Sel02Act", "Выбор СДЯВ", SubstanceLabel}}};
    for (int tag = 0; tag < 2; ++tag) {
        const auto& [act, name, hint, label] = pickers[size_t(tag)];
        *act = new QAction(QStringLiteral("..."), this);
        (*act)->setObjectName(QLatin1String(name));
        (*act)->setToolTip(QString::fromUtf8(hint));
        connect(*act, &QAction::triggered, this, [this, tag] { SelActExecute(tag); });
        auto* button = new QToolButton(ObjectCodeLabel->parentWidget());
        button->setDefaultAction(*act);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Looking up the label's place each time keeps the button right behind its own label, even
        // after the first button has shifted the layout.
        caption->insertWidget(caption->indexOf(label) + 1, button);
    }

    // The prints of the window: the kind's report, the isolines and the damage factors.
    PrintAct->setText(QStringLiteral("Расчет масштаба поражения"));
    // Drops the frame's own handler of the action; otherwise one click would run that print as
    // well as the one connected below.
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintItemClick(); });
    for (QObject* owner : PrintAct->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            // The two further prints go into the menu that already holds PrintAct.
            IsolinesAct = menu->addAction(QStringLiteral("Изолинии заданного избыточного давления"));
            IsolinesAct->setObjectName(QStringLiteral("IsolinesAct"));
            connect(IsolinesAct, &QAction::triggered, this, [this] { IsolinesActExecute(); });
            ProbhitAct = menu->addAction(QStringLiteral("Величины поражающих факторов"));
            connect(ProbhitAct, &QAction::triggered, this, [this] { ProbhitClick(); });
        }
}

// The tank kinds and the cloud kinds share columns with different meanings: V is the energy share
// k or the participation factor Z, and K4 is the heat capacity or the heat of combustion. Code
// that reads or fills these columns must know the kind.
void TWaveOfPressureMapWnd::buildInputs(QWidget* page)
{
    auto* form = static_cast<QFormLayout*>(page->layout());
    const bool tank = tankCaptions(kind_);
    // Appends a formula as the next row of the form, so the order of the calls is the order on the
    // page.
    auto formula = [&](const QString& name, const QString& text) {
        auto* label = new TMathLabel(page);
        label->setObjectName(name);
        label->setText(text);
        label->setMinimumHeight(28);
        form->addRow(label);
        return label;
    };
    auto* intro = new QLabel(baseKind(kind_) == 30 ? QStringLiteral("Избыточное давление при сгорании смесей горючих газов и "
                                                                     "паров с воздухом в открытом пространстве определяются по "
                                                                     "формулам")
                                                   : QStringLiteral("Избыточное давление и импульс волны давления при сгорании "
                                                                    "смесей горючих газов и паров с воздухом в открытом "
                                                                    "пространстве определяются по формулам"),
                             page);
    intro->setWordWrap(true);
    form->addRow(intro);
    // As written on the label, a reduced mass of 1000 kg at 100 m and P0 = 101 kPa gives 101 ·
    // (0.078 + 0.029 + 0.005), about 11.3 kPa.
    formula(QStringLiteral("MathLabel1"),
            QStringLiteral("\\Delta P = P _o \\cdot ( 0.8 \\cdot (m _пр ^0.33 \\ / r ) \\ + \\ 3 \\cdot (m _пр ^0.66 \\ / r ^2 ) \\ + "
                           "\\ 5 \\cdot (m _пр \\ / r ^3 ) ) "));
    // For the same 1000 kg at 100 m the impulse is 123 · 95.5 / 100, about 117 Pa·s.
    formula(QStringLiteral("MathLabel2"), QStringLiteral("I ^+ \\ = \\ 123 \\cdot \\ ( m _пр ^0.66 ) / r "));
    auto* help = new QPushButton(QStringLiteral("?"), page);
    help->setObjectName(QStringLiteral("HlpAct"));
    help->setToolTip(QStringLiteral("Помощь"));
    help->setFixedWidth(28);
    // The formulas' topic is the kind's standard, the cloud of kind 20 reading the one of kind 21.
    connect(help, &QPushButton::clicked, this,
            [this] { OpenModuleHelp(QStringLiteral("heldra"), standardsTopic(baseKind(kind_) == 20 ? 21 : kind_)); });
    form->addRow(help);
    // For a tank, k = 0.5, Cp = 2000, m = 1000 kg and T - Tb = 45.2 K give an energy of 45.2 MJ by
    // the next formula, or 4.52 · 10^7 J, and so a reduced mass of 10 kg.
    formula(QStringLiteral("MathLabel3"), tank ? QStringLiteral("m _пр \\ = \\ ( Е _eff / 4.52 ) \\cdot 10 ^-6 ")
                                               : QStringLiteral("m _пр \\ = \\ m \\cdot Z \\cdot Q _сг / Q _o "));
    if (tank)
        formula(QStringLiteral("MathLabel4"), QStringLiteral("E _eff = k \\cdot C _p \\ \\cdot m \\ \\cdot ( T - T _b )"));

    AddEdit(page, QStringLiteral("K3Edit"),
            tank ? QStringLiteral("m - масса ЛВЖ, ГЖ или СУГ в резервуаре, кг:")
                 : QStringLiteral("m - масса горючих газов и (или) паров, поступивших в результате аварии в окружающее "
                                  "пространство, кг:"),
            QStringLiteral("K3"));
    // The tag -1 stands for the archive and goes to N37Click; the other tags are mass calculators
    // handled by MassItemClick.
    AddMenuButton(page, QStringLiteral("LocalCalc02Button"),
                  MassMenuItems({2, 3, 4, 5, 6, 7, 8, 9, -1}),
                  [this](int tag) { tag < 0 ? N37Click() : MassItemClick(tag); });
    AddEdit(page, QStringLiteral("VEdit"),
            tank ? QStringLiteral("k - доля энергии волны давления:")
                 : QStringLiteral("Z - коэффициент участия горючих газов и паров в горении:"),
            QStringLiteral("V"));
    if (!tank) {
        QToolButton* z = AddMenuButton(page, QStringLiteral("Sel03Button"),
                                       {{QStringLiteral("Расчет"), 28}, {QStringLiteral("Выбор из справочника"), 29}}, [this](int tag) {
                                           if (tag == 28)
                                               LocalCalc01ActExecute();
                                           else
                                               N29Click();
                                       });
        // Kind 21 alone of the plain kinds takes the coefficient from a calculation beside it.
        z->setVisible(kind_ == 21 || IsDamageLevelKind(kind_));
    }
    AddEdit(page, QStringLiteral("K4Edit"),
            tank ? QStringLiteral("Cp - удельная теплоемкость жидкой фазы, Дж/кг К (допускается принимать равной 2000 Дж/кг К):")
                 : QStringLiteral("Qсг - удельная теплота сгорания газа или пара, Дж/кг:"),
            QStringLiteral("K4"));
    // Offered to the cloud kinds, where K4 is a heat of combustion. CPCalcClick treats the tags 0
    // and 3 by themselves and passes 31 to 33 on to the archive.
    if (!tank)
        AddMenuButton(page, QStringLiteral("SelCPButton"),
                      {{QStringLiteral("Для типичных углеводородов Приказ МЧС РФ от 10.07.2009 г. № 404"), 0},
                       {QStringLiteral("По формуле Д.И. Менделеева"), 31},
                       {QStringLiteral("По формуле ТКП 474-2013"), 32},
                       {QStringLiteral("Для смесей"), 33},
                       {QStringLiteral("Из справочника веществ"), 3}},
                      [this](int tag) { CPCalcClick(tag); });
    AddEdit(page, QStringLiteral("METEO_PPAEdit"), QStringLiteral("P0 - атмосферное давление, кПа:"), QStringLiteral("METEO_PPA"));
    // A tank needs both temperatures and shows the energy worked out from them; a cloud shows the
    // constant Qo in their place.
    if (tank) {
        AddEdit(page, QStringLiteral("TEdit"), QStringLiteral("T - температура жидкой фазы, К:"), QStringLiteral("T"));
        AddMenuButton(page, QStringLiteral("LocalCalc01Button"), {{QStringLiteral("Расчет"), 0}},
                      [this](int) { LocalCalc01ActExecute(); });
        AddEdit(page, QStringLiteral("NEdit"), QStringLiteral("Tb - нормальная температура кипения, К:"), QStringLiteral("N"));
        AddEdit(page, QStringLiteral("QE1Edit"), QStringLiteral("Eeff - эффективная энергия взрыва, МДж:"), QStringLiteral("QE1"),
                true);
    } else {
        AddEdit(page, QStringLiteral("K5Edit"), QStringLiteral("Qo - константа, Дж/кг:"), QStringLiteral("K5"), true);
    }
    AddEdit(page, QStringLiteral("QE2Edit"), QStringLiteral("mпр - приведенная масса газа или пара, кг:"), QStringLiteral("QE2"),
            true);
}

void TWaveOfPressureMapWnd::buildMapPanels()
{
    auto* legend = static_cast<QVBoxLayout*>(LegendPanel->layout());
    PageControl1 = new QTabBar(LegendPanel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(QStringLiteral("Избыточное давление"));
    PageControl1->addTab(QStringLiteral("Условная вероятность поражения"));
    PageControl1->addTab(QStringLiteral("Степень поражения"));
    // The tab is hidden and not left out, so that page numbers stay the same for every kind.
    PageControl1->setTabVisible(DegreePage, IsDamageLevelKind(kind_));
    legend->insertWidget(0, PageControl1);
    connect(PageControl1, &QTabBar::currentChanged, this, [this](int page) { PageControl1Change(page); });

    RangePanel = new QWidget(LegendPanel);
    RangePanel->setObjectName(QStringLiteral("RangePanel"));
    auto* range = new QHBoxLayout(RangePanel);
    range->setContentsMargins(0, 0, 0, 0);
    range->addWidget(new QLabel(QStringLiteral("для расстояний r, м:"), RangePanel));
    // The range of distances is kept in columns whose names speak of wind and temperature:
    // WIND_DEGREE is the start, TG the end and WIND_TEMP the step.
    for (const auto& [name, label, column] : {std::tuple{"WIND_DEGREEEdit", "начиная с:", "WIND_DEGREE"},
                                              {"TGEdit", "по:", "TG"}, {"WIND_TEMPEdit", "с шагом:", "WIND_TEMP"}}) {
        range->addWidget(new QLabel(QString::fromUtf8(label), RangePanel));
        auto* edit = new TKVDBEdit(RangePanel);
        edit->setObjectName(QLatin1String(name));
        edit->SetDataField(QLatin1String(column));
        edit->SetDataSource(DataSource.get());
        edit->installEventFilter(this);
        range->addWidget(edit);
    }
    range->addStretch();
    legend->addWidget(RangePanel);
    KVGrid->setParent(LegendPanel);
    legend->addWidget(KVGrid, 1);
    // Paints the colour samples: column 0 on the pressure page and column 4, the legend, on the
    // page of damage levels. The fields are read from the current record of the dataset, hence the
    // checks that it is open and not empty.
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        const int page = PageControl1->currentIndex();
        if (page == PressurePage && dataCol == 0 && HELDRA_ADDONS->Active() && !HELDRA_ADDONS->IsEmpty())
            painter.fillRect(rect.adjusted(1, 1, -1, -1),
                             ColourOfLabel(HELDRA_ADDONS->FieldByName(QStringLiteral("VAR2"))->AsInteger()));
        else if (page == DegreePage && dataCol == 4 && HELDRA_ANIMATION->Active() && !HELDRA_ANIMATION->IsEmpty())
            painter.fillRect(rect.adjusted(1, 1, -1, -1),
                             IsDamageLevelKind(kind_) ? DamageLevelColour(HELDRA_ANIMATION->FieldByName(QStringLiteral("G"))->AsFloat())
                                                      : QColor(Qt::black));
    };

    // The list of given pressures edits HELDRA_ADDITION and stays hidden until the third zone item
    // is chosen on the pressure page.
    DPPanel = BuildGivenPressurePanel(MapPage, QStringLiteral("DPPanel"), DataSourceAddition.get(), HELDRA_ADDITION.get(),
                                      {{"VAL04", "Изб. давление, кПа", "Избыточное давление, кПа", 120},
                                       {"DELTAT", "r, м", "Расстояние эпицентра взрыва, м", 100}},
                                      {"COLOR", "DELAYT"}, DPGrid);
    MapPage->layout()->addWidget(DPPanel);
    DPPanel->hide();

    DangerLegend = new QWidget(MapPage);
    DangerLegend->setObjectName(QStringLiteral("DangerLegend"));
    auto* colours = new QHBoxLayout(DangerLegend);
    colours->setContentsMargins(2, 2, 2, 2);
    colours->addWidget(new QLabel(QStringLiteral("Не более:"), DangerLegend));
    // The boxes are added from 100% down to 0%, while DangerPanels remains indexed by panel
    // number.
    for (int panel = 10; panel >= 0; --panel) {
        auto* box = new QLabel(QStringLiteral("%1%").arg(panel * 10), DangerLegend);
        box->setObjectName(QStringLiteral("DP%1").arg(panel * 10));
        box->setAlignment(Qt::AlignCenter);
        box->setMinimumWidth(44);
        box->setStyleSheet(QStringLiteral("background-color: %1").arg(DangerPanelColour(panel).name()));
        DangerPanels[size_t(panel)] = box;
        colours->addWidget(box);
    }
    colours->addStretch();
    MapPage->layout()->addWidget(DangerLegend);
    DangerLegend->hide();
    DegreeNote = new QLabel(QStringLiteral("Предельно допустимое избыточное давление при сгорании газо-, паро- или пылевоздушных "
                                           "смесей в помещениях или в открытом пространстве"),
                            MapPage);
    DegreeNote->setObjectName(QStringLiteral("DegreeNote"));
    DegreeNote->setWordWrap(true);
    MapPage->layout()->addWidget(DegreeNote);
    DegreeNote->hide();
    LegendPanel->setFixedHeight(GridLegendHeight);
    // Switches the panels under the map when the user picks another way of showing the zones.
    connect(ZoneComboBox, &QComboBox::activated, this, [this] { displayModeChanged(); });
}

void TWaveOfPressureMapWnd::SetHeaderPickers(bool on)
{
    for (QAction* picker : {Sel01Act, Sel02Act}) {
        picker->setEnabled(on);
        picker->setVisible(on);
    }
}

// Either picker works directly on the accident's record. Both captions are refreshed whichever was
// used, and the substance values are filled again because the substance may have changed.
void TWaveOfPressureMapWnd::SelActExecute(int tag)
{
    const bool picked = tag == 0 ? PickAccidentDeclaration(*HELDRA_FAILURE) : PickAccidentSubstance(*HELDRA_FAILURE);
    if (!picked)
        return;
    SubstanceLabel->setText(HELDRA_FAILURE->FieldByName(QStringLiteral("ZV_NAME"))->AsString());
    ObjectCodeLabel->setText(HELDRA_FAILURE->FieldByName(QStringLiteral("SIGNA"))->AsString());
    GetZVParams();
}

void TWaveOfPressureMapWnd::GetZVParams()
{
    // The reference gives a heat capacity: the cloud kinds keep their heat of combustion in K4.
    if (HELDRA_INFO->IsEmpty() || !tankCaptions(kind_))
        return;
    // An accident without a substance code leaves the inputs as they are.
    const QString code = DM->GetAccidentSubstanceCode(AccidentId);
    if (code.trimmed().isEmpty())
        return;
    // Fills the boiling temperature and the heat capacity. A number the reference does not have is
    // stored as 0 and replaces what was typed.
    for (const auto& [column, parameter, qualifier] : {std::tuple{"N", 915, 27}, {"K4", 341, 20}})
        storeValue(QLatin1String(column),
                   SubstanceReferenceNumber(code, ReferenceConditionsWarm, parameter, qualifier).value_or(0));
}

void TWaveOfPressureMapWnd::displayModeChanged()
{
    // Item 2 shows the isolines of given pressures, for which the list of those pressures takes
    // the place of the range and the grid.
    const bool given = ZoneComboBox->currentIndex() == 2;
    // The frame's own placing of the grid is undone: here it stays under the range.
    KVGrid->setParent(LegendPanel);
    static_cast<QVBoxLayout*>(LegendPanel->layout())->addWidget(KVGrid, 1);
    LegendPanel->setFixedHeight(given ? 110 : GridLegendHeight);
    RangePanel->setVisible(!given);
    // Changing a widget's parent hides it, so the visibility of the grid is set after it has been
    // put back.
    KVGrid->setVisible(!given);
    DPPanel->setVisible(given);
    if (given) {
        DPPanel->setFixedHeight(std::max(100, MapPage->height() / 4));
        // The widths are adjusted once control is back in the event loop, when the layout has
        // given the shown panel its real size.
        QTimer::singleShot(0, this, [this] { ResizeColumns(); });
    }
}

// Arranges the map side for one legend tab: which selector, list and legend are visible, what the
// grid shows and which rings are drawn. It serves both as the handler of the tab bar and as a
// direct call.
void TWaveOfPressureMapWnd::PageControl1Change(int page)
{
    // A direct call moves the tab first. That emits currentChanged and enters this method again,
    // where the indexes agree, so the recursion ends there.
    if (PageControl1->currentIndex() != page)
        PageControl1->setCurrentIndex(page);
    const bool given = page == PressurePage && ZoneComboBox->currentIndex() == 2;
    // The way of showing the zones matters on the pressure page alone; Zones ignores the item on
    // the other two.
    ZoneComboBox->setVisible(page == PressurePage);
    RangePanel->setVisible(page == PressurePage && !given);
    DPPanel->setVisible(given);
    KVGrid->setVisible(!given);
    LegendPanel->setFixedHeight(given ? 110 : GridLegendHeight);
    DangerLegend->setVisible(page == DangerPage);
    DegreeNote->setVisible(page == DegreePage);
    PrepareKVGrid(page == DegreePage ? 1 : 0);
    // Drawn after the tab has been set, because Zones reads the current tab to choose its table.
    DrowZones(true);
}

// Mode 1 shows the damage levels of HELDRA_ANIMATION and any other mode the distances of
// HELDRA_ADDONS, on the same grid columns.
void TWaveOfPressureMapWnd::PrepareKVGrid(int mode)
{
    TDBGridColumns& columns = KVGrid->Columns();
    // Columns are addressed up to index 5, so fewer than six means the grid has not been set up.
    if (columns.Count() < 6)
        return;
    // The grid is detached while its columns change, so that new field names are not looked up in
    // the old dataset.
    KVGrid->SetDataSource(nullptr);
    const auto bind = [&columns](int index, const QString& field, const QString& title, const QString& fullName) {
        auto* column = static_cast<TkvColumn*>(columns[index]);
        column->SetFieldName(field);
        column->SetTitle(title);
        column->FullName = fullName;
    };
    if (mode == 1) {
        bind(1, QStringLiteral("SF"), QStringLiteral("r, м"), QStringLiteral("Расстояние эпицентра взрыва, м"));
        bind(2, QStringLiteral("NAME"), QStringLiteral("Степень поражения"), QStringLiteral("Степень поражения"));
        bind(3, QStringLiteral("G"), QStringLiteral("Изб. давление, Па"), QStringLiteral("Избыточное давление, Па"));
        // A column without a field: its cells are painted by OnDrawColumnCell with the colour of
        // the damage level.
        bind(4, QString(), QStringLiteral("Легенда"), QStringLiteral("Легенда"));
        columns[5]->SetVisible(false);
        KVGrid->SetDataSource(DataSourceAnim.get());
    } else {
        bind(1, QStringLiteral("VAR1"), QStringLiteral("r, м"), QStringLiteral("Расстояние эпицентра взрыва, м"));
        bind(2, QStringLiteral("VAR4"), QStringLiteral("Изб. давление, Па"), QStringLiteral("Избыточное давление, Па"));
        bind(3, QStringLiteral("VAR5"), QStringLiteral("Импульс, Па*с"), QStringLiteral("Импульс фазы сжатия, Па*с"));
        bind(4, QStringLiteral("VAR8"), QStringLiteral("Pr"), QStringLiteral("Pr"));
        bind(5, QStringLiteral("VAR3"), QStringLiteral("Qd, %"), QStringLiteral("Условная вероятность поражения, %"));
        columns[5]->SetVisible(true);
        columns[5]->SetWidth(85);
        KVGrid->SetDataSource(DataSourceAdd.get());
    }
    ResizeColumns();
}

void TWaveOfPressureMapWnd::ResizeColumns()
{
    // The pressure column takes what the others leave.
    StretchGridColumn(2, 40, 25);
}

// The same index from 0 to 7 selects the chart and the formula under it: 0 and 1 are the wave
// charts, 2 to 7 the probabilities.
void TWaveOfPressureMapWnd::PrepareCharts(int index)
{
    ShowChart(ChartItem(index));
    showProbitFormula(index);
}

void TWaveOfPressureMapWnd::PageControlChange()
{
    QWidget* page = PageControl->currentWidget();
    if (page != ChartsPage && page != ProbabilityPage)
        return;
    auto* form = static_cast<QFormLayout*>(page->layout());
    // The single chart panel moves to whichever of the two pages is opened. Since a change of
    // parent hides it, it has to be shown again.
    if (ChartPanel->parentWidget() != page) {
        ChartPanel->setParent(page);
        form->addRow(ChartPanel);
        ChartPanel->show();
    }
    // The wave charts start from the pressure each time the page is opened. The selector is set
    // silently, so the chart is drawn by an explicit call.
    if (page == ChartsPage) {
        ChartComboBox->setCurrentIndex(0);
        PrepareCharts(0);
    }
}

// ---------------------------------------------------------------------------------------------
// Zones and charts

QList<TMapZone> TWaveOfPressureMapWnd::Zones(int item) const
{
    // Builds the rings for the map from the stored results. The table depends on the legend tab
    // and, on the pressure page, on the zone item. With no calculation row the list is empty.
    QList<TMapZone> zones;
    if (HELDRA_INFO->IsEmpty())
        return zones;
    const QString id = HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
    auto circle = [&](double metres, const QColor& colour, bool filled) {
        TMapZone zone;
        // Equal half-axes make the ellipse of the frame a circle around the explosion.
        zone.A = zone.B = MetresToMapPixels(metres);
        zone.Colour = colour;
        zone.Filled = filled;
        return zone;
    };
    // The tab bar is made in buildMapPanels; until then the pressure page is assumed.
    const int page = PageControl1 ? PageControl1->currentIndex() : PressurePage;
    if (page == DegreePage) {
        // Sorted from the largest distance down, so the smaller filled circles are drawn over the
        // larger ones and stay visible.
        for (const QVariantList& level :
             DM->GetRows(QStringLiteral("select SF, G from HELDRA_ANIMATION where IDM=? order by SF desc"), {id}))
            zones << circle(level.value(0).toDouble(), DamageLevelColour(level.value(1).toDouble()), true);
        return zones;
    }
    // The rings of given pressures are outlines in the colours kept with them and leave the map
    // readable underneath.
    if (page == PressurePage && item == 2) {
        for (const QVariantList& given :
             DM->GetRows(QStringLiteral("select DELTAT, COLOR from HELDRA_ADDITION where IDM=? order by DELTAT desc"), {id}))
            zones << circle(given.value(0).toDouble(), ColourOfLabel(given.value(1).toInt()), false);
        return zones;
    }
    // The farthest ring first, so that the nearer ones stay on top.
    for (const QVariantList& row :
         DM->GetRows(QStringLiteral("select VAR1, VAR2, VAR3 from HELDRA_ADDONS where IDM=? order by VAR1 desc"), {id})) {
        // On the page of probabilities the colour follows VAR3 in percent: 35 gives panel 4. The
        // other branch uses the colour kept in VAR2 and fills the ring for item 0 alone.
        if (page == DangerPage)
            zones << circle(row.value(0).toDouble(), DangerPanelColour(DangerPanelOf(row.value(2).toDouble())), true);
        else
            zones << circle(row.value(0).toDouble(), ColourOfLabel(row.value(1).toInt()), item == 0);
    }
    return zones;
}

// Maps a chart index to its title, axis and column. Index 3, for example, reads VAR9 and takes its
// title from ProbabilityItems[1]. An index outside 0 to 7 is moved to the nearest end, so neither
// the column table nor the lists are overrun.
TMapCalcWnd::TChartItem TWaveOfPressureMapWnd::ChartItem(int item) const
{
    static const char* const columns[] = {"VAR4", "VAR5", "VAR3", "VAR9", "VAR12", "VAR13", "VAR14", "VAR15"};
    const int index = std::clamp(item, 0, 7);
    QString axis = QStringLiteral("Вероятность, %");
    if (index == 0)
        axis = QStringLiteral("Избыточное давление, Па");
    else if (index == 1)
        axis = QStringLiteral("Импульс фазы сжатия, Па*с");
    else if (index == 2)
        axis = QStringLiteral("Условная вероятность поражения человека избыточным давлением при сгорании газо-, паро-, "
                              "пылевоздушных смесей, %");
    const QString title = index < ProbabilityTag ? Settings().ChartItems.value(index) : ProbabilityItems.value(index - ProbabilityTag);
    return {title, axis, QLatin1String(columns[index])};
}

void TWaveOfPressureMapWnd::showProbitFormula(int index)
{
    // The probit of each probability chart: the conditional probability of harm reads the walls'.
    static const std::array<TProbitFormulaText, 6> formulas{BlastProbitFormulas[0], BlastProbitFormulas[0],
                                                            BlastProbitFormulas[1], BlastProbitFormulas[2],
                                                            BlastProbitFormulas[3], ThrowProbitFormulaDotted};
    // The bounds are those of the formulas array shifted by two; the charts of pressure and
    // impulse have no probit and hide the labels.
    const bool shown = index >= 2 && index <= 7;
    ProbitFormula->setVisible(shown);
    ProbitTerms->setVisible(shown);
    ProbitHelpButton->setVisible(shown);
    if (!shown)
        return;
    // Remembered for the help button, whose handler passes it to ProbitHelpTopic. It counts from
    // the first probability chart, so index 3 becomes sheet 1.
    probitSheet_ = index - 2;
    ProbitFormula->setText(QString::fromUtf8(formulas[size_t(index - 2)].first));
    ProbitTerms->setText(QString::fromUtf8(formulas[size_t(index - 2)].second));
}

// The first sheet depends on the kind, the second on the running task, and the remaining sheets
// share one topic.
QString TWaveOfPressureMapWnd::ProbitHelpTopic(int sheet) const
{
    if (sheet == 0)
        return baseKind(kind_) == 30 ? QStringLiteral("GOST047_12.htm#pr500") : QStringLiteral("182.htm#sub_4002");
    if (sheet == 1)
        return Heldra.TaskNumber == 5053 ? QStringLiteral("GOST047_12.htm#p14") : QStringLiteral("404_649.htm#sub_14100");
    return QStringLiteral("pr387_20052025.htm#pr01");
}

// ---------------------------------------------------------------------------------------------
// The calculation

void TWaveOfPressureMapWnd::ImageMapMouseMove(const QPoint& picturePixel)
{
    // Called for every move of the mouse over the map, so it leaves at once unless the ruler is
    // switched on and there are results to look up.
    if (!GetInfoFromMapAct->isChecked() || !HELDRA_ADDONS->Active() || HELDRA_ADDONS->IsEmpty() || HELDRA_INFO->IsEmpty())
        return;
    const int x = static_cast<int>(Value(QStringLiteral("LEFT_")));
    const int y = static_cast<int>(Value(QStringLiteral("TOP_")));
    const double step = Value(QStringLiteral("MAP_STEP"));
    // Position 0, 0 is taken to mean that the explosion has not been placed on the map. Without a
    // map scale no distance can be worked out either.
    if ((x == 0 && y == 0) || step == 0)
        return;
    const double metres = RulerMetres(picturePixel.x() - x, picturePixel.y() - y, step,
                                      PixelsPerCm(PixelsPerInch > 0 ? PixelsPerInch : logicalDpiX()));
    if (metres <= 0)
        return;
    // Takes the farthest calculated distance that does not exceed the cursor's. With rows at 10,
    // 20 and 30 m a cursor at 24 m selects 20; nearer than the first row the query yields nothing
    // and the grid stays where it is.
    const QString row = DM->GetSqlValue(QStringLiteral("select max(VAR1) from HELDRA_ADDONS where IDM=? and VAR1<=?"),
                                        {HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), metres});
    if (row.trimmed().isEmpty() || row == QLatin1String("0"))
        return;
    // Moves the current record, and with it the row marked in the grid, to the distance found.
    HELDRA_ADDONS->Locate(QStringLiteral("VAR1"), row.toDouble(), {});
}

void TWaveOfPressureMapWnd::CalcActExecute()
{
    // The ruler is switched off, as it would look up rows that the calculation is about to
    // replace.
    GetInfoFromMapAct->setChecked(false);
    // Edits must be in the table before CurrentRow takes its copy, or the calculation would use
    // the old values.
    SaveAll();
    if (HELDRA_INFO->IsEmpty())
        return;
    TMethodRow row = CurrentRow();
    TWaveOutcome outcome = TWaveOutcome::Done;
    {
        // The wait window lives for this block alone and is gone before a message can appear.
        const std::unique_ptr<QWidget> wait(BuildWaitWindow(QStringLiteral("Подождите, идет расчет...")));
        outcome = wave().Calculate(row);
    }
    // The row is stored and the lists are reopened before the outcome is examined, so the window
    // shows the state of the tables after a failure too.
    StoreRow(row);
    openDetails();
    if (outcome != TWaveOutcome::Done) {
        MessageBox(QStringLiteral("Предупреждение..."), WaveOutcomeText(outcome), true);
        return;
    }
    // Setting the selectors does not emit activated, so the chart is brought in line with them by
    // the call that follows.
    ChartComboBox->setCurrentIndex(0);
    ProbabilityComboBox->setCurrentIndex(0);
    PrepareCharts(0);
    ResizeColumns();
    PageControl->setCurrentWidget(MapPage);
    PageControl1Change(PressurePage);
    // The summary comes last: its picture is a grab of the chart, which has to show the new
    // pressure curve by then.
    AddDescriptor();
}

QImage TWaveOfPressureMapWnd::DescriptorPicture() const
{
    return Chart->grab().toImage();
}

// ---------------------------------------------------------------------------------------------
// The inputs' calculators

void TWaveOfPressureMapWnd::postPending()
{
    // Posting is meant for a row under change; in any other state there is nothing to write.
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        HELDRA_INFO->Post();
}

void TWaveOfPressureMapWnd::storeValue(const QString& column, double value)
{
    if (!HELDRA_INFO->IsEmpty())
        SetValue(column, value);
}

// One action with two meanings: for the tank burst it calculates the temperature of the liquid,
// for the other kinds the coefficient Z, which is written to V.
void TWaveOfPressureMapWnd::LocalCalc01ActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    if (IsTankBurstKind(kind_)) {
        // The calculator writes T into the row itself.
        ShowLiquidPhaseTemperatureCalc(DataSource.get());
        postPending();
        return;
    }
    // An empty answer means no coefficient was accepted, and V keeps its value.
    if (const auto z = CalculateZCoefficient(AccidentId, HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()))
        storeValue(QStringLiteral("V"), *z);
}

void TWaveOfPressureMapWnd::N29Click()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    if (const auto z = PickTabulatedZCoefficient())
        storeValue(QStringLiteral("V"), *z);
}

void TWaveOfPressureMapWnd::MassItemClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The calculator receives the data source and may leave the row in editing, so the row is
    // posted before the mass is stored. A mass of zero or less counts as no answer.
    const double mass = CalculateMassOfItem(tag, DataSource.get(), HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                                            AccidentId, kind_);
    postPending();
    if (mass > 0)
        storeValue(QStringLiteral("K3"), mass);
}

void TWaveOfPressureMapWnd::N37Click()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    const QString chosen =
        PickCalculationFromArchive(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), AccidentId, 0, QString(), QString());
    // No choice in the archive is treated like a mass of 0 and leaves K3 alone.
    const double mass = chosen.isEmpty() ? 0 : ArchivedMassOf(chosen);
    if (mass > 0)
        storeValue(QStringLiteral("K3"), mass);
}

void TWaveOfPressureMapWnd::CPCalcClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The first item works on the bound row itself, so there is no answer to store, just pending
    // changes to post.
    if (tag == 0) {
        ShowGasCombustionHeatCalc(DataSource.get(), 1, 0);
        postPending();
    } else if (tag == 3) {
        const std::optional<double> value = SubstanceReferenceNumber(DM->GetAccidentSubstanceCode(AccidentId),
                                                                     ReferenceConditionsCold, 541, 18);
        // The reference gives kilojoules per kilogram while K4 is in joules: 46000 becomes
        // 46000000. A missing or zero value does not overwrite the input.
        if (value && *value > 0)
            storeValue(QStringLiteral("K4"), 1000 * *value);
    } else {
        // The tags 31 to 33 choose the archive calculation whose heat is taken; it is scaled by
        // 1000 like the reference value.
        const double heat = PickFromArchive(tag);
        if (heat > 0)
            storeValue(QStringLiteral("K4"), 1000 * heat);
    }
}

void TWaveOfPressureMapWnd::LocalCalc03ActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The calculator opens on this window's own row id. Since the kind passed is not 39 or 1039,
    // it writes no summary of its own.
    const double delta = ShowLocalCalc14Window(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), AccidentId, kind_);
    // The comparison can be exact because -1 is a fixed mark for a cancel and not a computed
    // number. A fraction of 0 is a valid answer and is stored.
    if (delta != -1)
        storeValue(QStringLiteral("K1"), delta);
}

void TWaveOfPressureMapWnd::LocalCalc04ActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    const double intensity =
        ShowFreeSurfaceEvaporationCalc(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), AccidentId, kind_);
    // As above, -1 marks a cancel, and a rate of 0 is stored.
    if (intensity != -1)
        storeValue(QStringLiteral("K2"), intensity);
}

// ---------------------------------------------------------------------------------------------
// Prints

void TWaveOfPressureMapWnd::printTemplate(const QString& name, const QStringList& variables)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The kind and the accident are placed in the global state for the report and must be set
    // before the print starts.
    Heldra.ReportType = QString::number(kind_);
    Heldra.ReportObject = AccidentId;
    PrintTemplate(name, variables);
}

void TWaveOfPressureMapWnd::PrintItemClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // PID is the accident and PIDM the calculation row. The TNT equivalent window passes them the
    // other way round, so the lists cannot be exchanged.
    printTemplate(PressureWaveTemplate(kind_),
                  {QStringLiteral("PID=") + AccidentId,
                   QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                   QStringLiteral("TTYPE=") + QString::number(kind_)});
}

void TWaveOfPressureMapWnd::IsolinesActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // the given pressures with their distances, as the list under the map shows them
    AddJavaReportDataSet(QStringLiteral("HELDRA_ANIMATION"), HELDRA_ANIMATION.get());
    printTemplate(QStringLiteral("isolines.jdbr"),
                  {QStringLiteral("PID=") + AccidentId,
                   QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                   QStringLiteral("TTYPE=") + QString::number(kind_)});
}

void TWaveOfPressureMapWnd::ProbhitClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // This report is given the two ids without the kind.
    printTemplate(QStringLiteral("BlastMapRN.jdbr"),
                  {QStringLiteral("PID=") + AccidentId,
                   QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()});
}

// ---------------------------------------------------------------------------------------------
// Entries

QString ShowWaveOfPressureMapWindow(QWidget* waitForm, int methodCode, const QString& accidentId,
                                    const QString& declarationOrCopyId)
{
    if (!Instance)
        Instance = new TWaveOfPressureMapWnd(methodCode);
    // Takes over the window, so it is deleted however this function ends.
    const std::unique_ptr<TWaveOfPressureMapWnd> window(Instance);
    // Declared after the owner and therefore run before it: Instance is cleared first, and no
    // pointer to a deleted window remains.
    const auto release = qScopeGuard([] { Instance = nullptr; });
    // A short fourth argument is a scenario flag of callers outside this system, a long one a
    // declaration; without an accident it names the accident to copy.
    const bool copy = accidentId.isEmpty() && !declarationOrCopyId.isEmpty();
    // More than two characters make the argument a declaration: "1" is passed over, while a long
    // id is handed on.
    const QString declaration = !accidentId.isEmpty() && declarationOrCopyId.size() > 2 ? declarationOrCopyId : QString();
    window->OpenAccident(methodCode, accidentId, declaration, copy ? declarationOrCopyId : QString());
    // The window opens on the probabilities of harm. The accident has to be loaded first, because
    // this call fills the grid and draws the rings from its rows.
    window->PageControl1Change(TWaveOfPressureMapWnd::DangerPage);
    // A declaration or a copy fixes the header.
    window->SetHeaderPickers(declaration.isEmpty() && !copy);
    // The caller's wait window is owned here and stays up until the map window is filled. Deleting
    // a null pointer does nothing.
    delete waitForm;
    // In print mode the report is produced without the window being shown.
    if (Heldra.PrintMode) {
        window->PrintItemClick();
    } else {
        window->setWindowState(Qt::WindowMaximized);
        window->exec();
    }
    window->DelMarks();
    // The id is copied into the return value before the window is destroyed. It can differ from
    // the argument, for instance when an accident was copied.
    return window->AccidentId;
}

int CalcWaveOfPressureRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId,
                                double frequency)
{
    // Deleted ahead of the check below, so the wait window goes away even when there is no
    // accident to calculate.
    delete waitForm;
    if (accidentId.isEmpty())
        return 0;
    // No window is opened on this path, so the data module is prepared here before the calculation
    // uses it.
    CreateDM();
    QString message;
    const int result = RunPressureWaveRiskField(methodCode, accidentId, objectId, frequency, &message);
    // A warning needs a zero result, a text and permission to show boxes; with HideMessageBoxes
    // set a series of runs is not stopped, and the caller sees the 0 alone.
    if (result == 0 && !message.isEmpty() && !Heldra.Risk.HideMessageBoxes)
        QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."), message).exec();
    return result;
}

}   // namespace heldra
