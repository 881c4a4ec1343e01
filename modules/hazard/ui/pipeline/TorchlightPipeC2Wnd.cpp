/*
 * Calculates the two jet flames of a ruptured gas pipeline and shows their sizes, the heat flux
 * over distance, the harm probabilities, charts and map zones. The current HELDRA_INFO row is the
 * shared state: the edits, the method object and the zones work on its columns, while the rows per
 * distance are kept in HELDRA_ADDONS. A full calculation saves and checks the inputs, computes
 * both jets and stores them; CalcFq then takes the jet chosen in CL01 and renews the table. CalcFq
 * can also run alone, but it relies on jets stored earlier.
 */
#include "modules/hazard/ui/pipeline/TorchlightPipeC2Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/pipeline/JetFlames.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/pipeline/FlameZones.h"
#include "modules/hazard/ui/pipeline/PipelineMenus.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/text/Encoding.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <cmath>
#include <numbers>

namespace heldra {

namespace {

const QString TankFormula =
    QStringLiteral("ln (ttf)  \\ = \\ -1.128 \\cdot ln(q) \\ - \\ 2.667 \\cdot 10 ^-5 \\ \\cdot V \\ + \\ 9.887");
// Display text for the pressure vessel. For q = 60 and V = 50 it reads -0.947 · 4.094 + 8.835 ·
// 1.133 = 6.136, so ttf is about 462 s.
const QString VesselFormula = QStringLiteral("ln (ttf)  \\ = \\ -0.947 \\cdot ln(q) \\ + \\ 8.835 \\ \\cdot V ^0.032");

TMapWindowSettings JetSettings()
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("TorchlightPipeC2Wnd");
    settings.Caption = QStringLiteral("Расчет геометрических размеров пламени для сценариев группы С2 \"струевые пламена\"");
    settings.HelpTopic = QStringLiteral("stryevie_plamena.htm");
    settings.StandardsTopic = QStringLiteral("gp2233512009.htm#Pr09");
    settings.PrintTemplate = QStringLiteral("heldra_calcsto03.jdbr");
    // The order of these items and of the chart items matters, since Zones and ChartItem choose by
    // position, 0 to 2.
    settings.ZoneItems = {QStringLiteral("- проекция факела на  местность"),
                          QStringLiteral("- области интенсивности теплового излучения "),
                          QStringLiteral("- изолинии интенсивности теплового излучения")};
    settings.ChartItems = {QStringLiteral("Интенсивность теплового излучения"),
                           QStringLiteral("Условная вероятность поражения человека тепловым излучением"),
                           QStringLiteral("Условная вероятность поражения оборудования тепловым излучением")};
    return settings;
}

// Set while ShowTorchlightPipeC2Window runs; the scope guard there clears it on every way out, an
// exception included.
TTorchlightPipeC2Wnd* Instance = nullptr;

}   // namespace

TTorchlightPipeC2Wnd::TTorchlightPipeC2Wnd() : TMapCalcWnd(JetSettings(), std::make_unique<TJetFlamesMethod>()) {}

const TJetFlamesMethod& TTorchlightPipeC2Wnd::jets() const
{
    // The cast is unchecked. It holds because the constructor hands the base a TJetFlamesMethod,
    // so a change of method there must be matched here.
    return static_cast<const TJetFlamesMethod&>(Method());
}

TEquipmentKind TTorchlightPipeC2Wnd::Equipment() const
{
    // Index 1 is the pressure vessel. Everything else counts as a tank, including a combo box that
    // is not built yet or has no selection (-1).
    return EquipmentComboBox && EquipmentComboBox->currentIndex() == 1 ? TEquipmentKind::PressureVessel
                                                                        : TEquipmentKind::Tank;
}

void TTorchlightPipeC2Wnd::BuildPages()
{
    // The order of the pages is fixed: the handler at the end of this method knows the view
    // factor, probability and chart pages by their indices 2, 3 and 4. A page inserted before them
    // would send the table to the wrong place.
    buildInputPage();
    buildResultPage();
    buildViewFactorPage();
    buildProbabilityPage();
    QWidget* charts = AddPage(QStringLiteral("Диаграммы"));
    ChartLabel = new QLabel(QStringLiteral("Диаграмма для струи 1"), charts);
    ChartLabel->setObjectName(QStringLiteral("ChartLabel"));
    static_cast<QFormLayout*>(charts->layout())->addRow(ChartLabel, ChartComboBox);
    static_cast<QFormLayout*>(charts->layout())->addRow(Chart);
    Chart->setMinimumHeight(300);
    buildLegend();
    // ResizeColumns addresses these columns by position: it stretches the third and fourth, keeps
    // the other six, and does nothing with fewer than eight.
    SetGridColumns(KVGrid, {{"VAR2", "", "Обозначение на схеме", 18},
                            {"VAR1", "r, м", "r, м", 60},
                            {"VAR4", "коэфф. пропускания", "коэфф. пропускания", 110},
                            {"VAR5", "q(x,y), кВт/м2", "q(x,y), кВт/м2", 100},
                            {"VAR8", "Pr", "Pr", 60},
                            {"VAR3", "Qd, % ", "Qd, % ", 60},
                            {"VAR13", "Pro", "Pro", 60},
                            {"VAR14", "Qdo, % ", "Qdo, % ", 60}});
    // The table goes with the page shown among the angular-coefficient, probability and chart pages.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        // On the input and result pages the table is not needed and stays with the page that had
        // it last.
        if (index < 2 || index > 4)
            return;
        QWidget* page = PageControl->widget(index);
        KVGrid->setParent(page);
        static_cast<QFormLayout*>(page->layout())->addRow(KVGrid);
        // Qt hides a widget when its parent changes, so without this call the table would vanish
        // after the move.
        KVGrid->show();
    });
}

void TTorchlightPipeC2Wnd::buildInputPage()
{
    QWidget* page = AddPage(QStringLiteral("Исходные данные"));
    const TMenuItems outflows = GasOutflowMenu();
    AddEdit(page, QStringLiteral("G1_1Edit"),
            QStringLiteral("G1 - интенсивность истечения газа из аварийного участка газопровода выше по потоку газа от места "
                           "разрыва, кг/с:"),
            QStringLiteral("G1_1"));
    // The first outflow's pick keeps quiet about its errors; the second lets them through.
    AddMenuButton(page, QStringLiteral("SpeedButton10"), outflows, [this](int tag) {
        // The pick is evaluated before SetValue is called, so when it throws, G1_1 keeps its
        // earlier value.
        try {
            SetValue(QStringLiteral("G1_1"), PickFromArchive(tag));
        } catch (const std::exception&) {
        }
    });
    AddEdit(page, QStringLiteral("G1_2Edit"),
            QStringLiteral("G2 - интенсивность истечения газа из аварийного участка газопровода ниже по потоку газа от места "
                           "разрыва, кг/с:"),
            QStringLiteral("G1_2"));
    AddMenuButton(page, QStringLiteral("SpeedButton12"), outflows,
                  [this](int tag) { SetValue(QStringLiteral("G1_2"), PickFromArchive(tag)); });
    AddEdit(page, QStringLiteral("G2_1Edit"), QStringLiteral("- низшая теплота сгорания газа, Дж/кг:"), QStringLiteral("G2_1"));
    AddMenuButton(page, QStringLiteral("GetQntAct"), CombustionHeatMenu(), [this](int tag) { qntClick(tag); });
    AddEdit(page, QStringLiteral("QE1Edit"), QStringLiteral("- плотность газа в нормальных условиях, кг/м3:"), QStringLiteral("QE1"));
    auto* density = new QPushButton(QStringLiteral("..."), page);
    density->setObjectName(QStringLiteral("GepPAct"));
    connect(density, &QPushButton::clicked, this, [this] { ShowGasDensityCalc(DataSource.get(), 5); });
    static_cast<QFormLayout*>(page->layout())->addRow(QString(), density);
    AddEdit(page, QStringLiteral("WIND_UEdit"), QStringLiteral("- скорость ветра, м/с:"), QStringLiteral("WIND_U"));
    AddEdit(page, QStringLiteral("DTEdit"), QStringLiteral("- атмосферная влажность, %"), QStringLiteral("DT"));
    // This box is bound to no column. It only shows the constant, and changing its text would not
    // reach the calculation, which works from the row.
    auto* gravity = new QLineEdit(QStringLiteral("9.81"), page);
    gravity->setObjectName(QStringLiteral("GEdit"));
    gravity->setReadOnly(true);
    static_cast<QFormLayout*>(page->layout())->addRow(QStringLiteral("g - ускорение свободного падения, м/с2:"), gravity);
    AddEdit(page, QStringLiteral("G2_2Edit"), QStringLiteral("k - показатель адиабаты газа:"), QStringLiteral("G2_2"));
    AddMenuButton(page, QStringLiteral("GetKAct"),
                  {{QStringLiteral("Определение коэффициента адиабаты по ГОСТ 30319.3-2015"), 45},
                   {QStringLiteral("Определение коэффициента адиабаты по формуле Кобза ГОСТ 30319.2-2015"), 46}},
                  [this](int tag) { adiabadClick(tag); });
    AddEdit(page, QStringLiteral("G1Edit"), QStringLiteral("R - удельная газовая постоянная, Дж/(моль · K):"), QStringLiteral("G1"));
    AddEdit(page, QStringLiteral("WIND_DEGREEEdit"), QStringLiteral("- угол наклона к горизонту оси конусообразного пламени, °:"),
            QStringLiteral("WIND_DEGREE"));
    AddEdit(page, QStringLiteral("TEdit"), QStringLiteral("- температура транспортируемого газа в месте разрыва до аварии, K:"),
            QStringLiteral("T"));
    AddEdit(page, QStringLiteral("DEdit"), QStringLiteral("- диаметр трубы, м:"), QStringLiteral("D"));
    AddEdit(page, QStringLiteral("METEO_PPAEdit"), QStringLiteral("- атмосферное давление, Па:"), QStringLiteral("METEO_PPA"));
    AddEdit(page, QStringLiteral("HISPEdit"), QStringLiteral("- плотность воздуха при Pа и 293 K, кг/м3:"), QStringLiteral("HISP"));
    Sel02Act = new QAction(QStringLiteral("..."), this);
    Sel02Act->setObjectName(QStringLiteral("Sel02Act"));
    Sel02Act->setToolTip(QStringLiteral("Выбор из классификатора"));
    connect(Sel02Act, &QAction::triggered, this, [this] { selectAirDensity(); });
    auto* air = new QToolButton(page);
    air->setDefaultAction(Sel02Act);
    static_cast<QFormLayout*>(page->layout())->addRow(QString(), air);
    // The column names do not tell what is stored here: WIND_TEMP holds the first distance, C0 the
    // last and WIND_SPEED the step, all in metres. Values of 10, 50 and 10 ask for distances from
    // 10 to 50 m, 10 m apart.
    auto* range = new QWidget(page);
    auto* row = new QHBoxLayout(range);
    row->setContentsMargins(0, 0, 0, 0);
    AddRowEdits(range, row, {{"WIND_TEMPEdit", "Произвести расчет для расстояний с ", "WIND_TEMP"},
                             {"C0Edit", "по:", "C0"},
                             {"WIND_SPEEDEdit", "с шагом ΔL", "WIND_SPEED"}});
    row->addWidget(new QLabel(QStringLiteral("м."), range));
    static_cast<QFormLayout*>(page->layout())->addRow(range);
    AddHelpButton(page, 0);
}

void TTorchlightPipeC2Wnd::buildResultPage()
{
    QWidget* page = AddPage(QStringLiteral("Расчет параметров"));
    // Most results come in pairs for jets 1 and 2. Other methods depend on some of these pairs:
    // SetCountParams switches between ZI and ZI1 and between G2 and G, and Zones draws the
    // projection from G2 with GMIN or from G with M.
    const std::tuple<const char*, const char*, const char*> results[] = {
        {"K1Edit", "- скорость потока, м/с", "K1"},
        {"K4Edit", "fE - площадь сечения трубы, м2:", "K4"},
        {"K2Edit", "- плотность потока (струя 1), кг/м3", "K2"},
        {"K3Edit", "- плотность потока (струя 2), кг/м3", "K3"},
        {"K5Edit", "- давление в потоке (струя 1), кПа", "K5"},
        {"K6Edit", "- давление в потоке (струя 2), кПа", "K6"},
        {"K7Edit", "λs1:", "K7"},
        {"K8Edit", "λs2:", "K8"},
        {"XIEdit", "Ts1, K:", "XI"},
        {"XI1Edit", "Ts2, K:", "XI1"},
        {"XJEdit", "Ms1:", "XJ"},
        {"XJ1Edit", "Ms2:", "XJ1"},
        {"XTEdit", "ρs1:", "XT"},
        {"XT1Edit", "ρs2:", "XT1"},
        {"ZIEdit", "Dэф1, м:", "ZI"},
        {"ZI1Edit", "Dэф2, м:", "ZI1"},
        {"ZJEdit", "Общее тепловыделение пожара, для каждой струи, кВт (струя 1):", "ZJ"},
        {"ZJ1Edit", "Общее тепловыделение пожара, для каждой струи, кВт (струя 2):", "ZJ1"},
        {"G2Edit", "- общая длина струевого пламени (факела), для каждой из труб, м (1):", "G2"},
        {"GEdit", "- общая длина струевого пламени (факела), для каждой из труб, м (2):", "G"},
        {"Z1Edit", "h - отрыв факела от выходного сечения отверстия истечения, м: (1)", "Z1"},
        {"Z2Edit", "h - отрыв факела от выходного сечения отверстия истечения, м: (2)", "Z2"},
        {"S1Edit", "- длина видимой части конусообразного пламени (высота усеченного конуса), м: (1)", "S1"},
        {"S2Edit", "- длина видимой части конусообразного пламени (высота усеченного конуса), м: (2)", "S2"},
        {"GNEdit", "- ширина малого основания усеченного конуса пламени, м:", "GN"},
        {"GMINEdit", "- ширина большого основания усеченного конуса пламени, м: (1)", "GMIN"},
        {"MEdit", "- ширина большого основания усеченного конуса пламени, м: (2)", "M"}};
    // The labels hold Cyrillic and Greek letters and need fromUtf8; the object and column names
    // are plain ASCII, for which QLatin1String is enough.
    for (const auto& [name, label, column] : results)
        AddEdit(page, QLatin1String(name), QString::fromUtf8(label), QLatin1String(column), true);
    AddHelpButton(page, 0);
}

void TTorchlightPipeC2Wnd::buildViewFactorPage()
{
    QWidget* page = AddPage(QStringLiteral("Угловой коэффициент облученности"));
    JetComboBox = new QComboBox(page);
    JetComboBox->setObjectName(QStringLiteral("JetComboBox"));
    JetComboBox->addItems({QStringLiteral("струи 1"), QStringLiteral("струи 2")});
    static_cast<QFormLayout*>(page->layout())->addRow(QStringLiteral("Расчет для:"), JetComboBox);
    // Qt emits activated only for the user's own choice, so setting the index in FormatColumns
    // does not write the row. CL01 counts from 1: picking index 1 stores 2. The edits are rebound
    // at once, while the factors below wait for the next CalcFq.
    connect(JetComboBox, &QComboBox::activated, this, [this](int index) {
        SetValue(QStringLiteral("CL01"), index + 1);
        SetCountParams();
    });
    AddEdit(page, QStringLiteral("VEdit"), QStringLiteral("- среднеповерхностная интенсивность теплового излучения пламени, кВт/м2;"),
            QStringLiteral("V"));
    AddMenuButton(page, QStringLiteral("Sel01Act"), EmissivePowerMenu(), [this](int tag) { efClick(tag); });
    // Both edits start on the columns of jet 1; SetCountParams points them at the chosen jet.
    DiameterEdit = AddEdit(page, QStringLiteral("DiameterEdit"), QStringLiteral("d, м:"), QStringLiteral("ZI"), true);
    LengthEdit = AddEdit(page, QStringLiteral("LengthEdit"), QStringLiteral("H, м:"), QStringLiteral("G2"), true);
    for (const auto& [name, label, column] :
         {std::tuple{"K9Edit", "h:", "K9"}, {"K10Edit", "S:", "K10"}, {"K11Edit", "A:", "K11"}, {"K12Edit", "B:", "K12"},
          {"K13Edit", "Fv:", "K13"}, {"K14Edit", "Fн:", "K14"}, {"K15Edit", "Fq:", "K15"}, {"K16Edit", "τ:", "K16"},
          {"K17Edit", "- значение теплового потока в месте начального расположения человека, кВт/м2", "K17"}})
        AddEdit(page, QLatin1String(name), QString::fromUtf8(label), QLatin1String(column), true);
    // Renews the point values and the table from the jets already stored in the row, without
    // calling CalculateJets.
    auto* local = new QPushButton(QStringLiteral("Рассчитать"), page);
    local->setObjectName(QStringLiteral("Local01Calc"));
    connect(local, &QPushButton::clicked, this, [this] { CalcFq(); });
    static_cast<QFormLayout*>(page->layout())->addRow(local);
}

void TTorchlightPipeC2Wnd::buildProbabilityPage()
{
    QWidget* page = AddPage(QStringLiteral("Вероятности"));
    AddEdit(page, QStringLiteral("XEdit"), QStringLiteral("r - начальное расстояние от места расположения человека до центра пожара, м:"),
            QStringLiteral("X"));
    AddEdit(page, QStringLiteral("K18Edit"), QStringLiteral("- скорость движения человека, м/с"), QStringLiteral("K18"));
    auto* person = new TMathLabel(page);
    person->setText(QStringLiteral("Pr \\ = \\ -12.8 \\ + \\ 2.56 \\cdot ln(D _чел)"));
    person->setMinimumHeight(30);
    static_cast<QFormLayout*>(page->layout())->addRow(person);
    AddEdit(page, QStringLiteral("K19Edit"), QStringLiteral("V - объем резервуара/сосуда подвергающегося воздействию теплового излучения, м3:"),
            QStringLiteral("K19"));
    // The order of the two items is read by Equipment() and by the formula switch below, so both
    // must change together with it.
    EquipmentComboBox = new QComboBox(page);
    EquipmentComboBox->setObjectName(QStringLiteral("ComboBox3"));
    EquipmentComboBox->addItems({QStringLiteral("Резервуар, пороговое воздействие 15 кВт/м2"),
                                 QStringLiteral("Сосуд под давлением, пороговое воздействие 50 кВт/м2")});
    static_cast<QFormLayout*>(page->layout())->addRow(QStringLiteral("Категория оборудования:"), EquipmentComboBox);
    auto* ttf = new TMathLabel(page);
    ttf->setObjectName(QStringLiteral("TtfFormula"));
    ttf->setText(TankFormula);
    ttf->setMinimumHeight(30);
    static_cast<QFormLayout*>(page->layout())->addRow(ttf);
    // The formula follows the category at once, but the table takes the new category only when
    // CalcFq passes Equipment() to WriteTable.
    connect(EquipmentComboBox, &QComboBox::currentIndexChanged, this,
            [ttf](int index) { ttf->setText(index == 1 ? VesselFormula : TankFormula); });
    static_cast<QFormLayout*>(page->layout())->addRow(new QLabel(QStringLiteral("ttf - время до разрушения, с:"), page));
    AddHelpButton(page, 0);
    AddHelpButton(page, 7);
}

void TTorchlightPipeC2Wnd::buildLegend()
{
    auto* legend = new QWidget(LegendPanel);
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Максимальная зона распространения пламени при любом положении факела после "
                                             "разрыва трубы"),
                              legend));
    // This choice is independent of the jet in CL01. It governs the length shown in the legend and
    // the projection zone, so the map can show the second pipe while the table belongs to jet 1.
    PipeComboBox = new QComboBox(legend);
    PipeComboBox->setObjectName(QStringLiteral("ComboBoxPipe"));
    PipeComboBox->addItems({QStringLiteral("Для первой трубы"), QStringLiteral("Для второй трубы")});
    row->addWidget(PipeComboBox);
    LegendLengthEdit = new TKVDBEdit(legend);
    LegendLengthEdit->setObjectName(QStringLiteral("LegendLengthEdit"));
    LegendLengthEdit->SetDataField(QStringLiteral("G2"));
    LegendLengthEdit->SetDataSource(DataSource.get());
    LegendLengthEdit->setReadOnly(true);
    row->addWidget(LegendLengthEdit);
    // The length edit moves to the other column first, then the zones are drawn again because
    // Zones(0) reads this combo box.
    connect(PipeComboBox, &QComboBox::activated, this, [this](int index) {
        LegendLengthEdit->SetDataField(index == 1 ? QStringLiteral("G") : QStringLiteral("G2"));
        DrowZones(true);
    });
    AddRowEdits(legend, row, {{"WindDegreeEdit", "α, °:", "WIND_DEGREE"}});
    AddColourButton(legend, row, QStringLiteral("ZP01"), QStringLiteral("- проекция факела на местность"), ProjectionColour);
    row->addStretch();
    LegendPanel->layout()->addWidget(legend);
}

void TTorchlightPipeC2Wnd::FormatColumns()
{
    // A column the dataset lacks is skipped, so a narrower query does no harm. With edit set, the
    // pattern also applies to the text while the field is being edited.
    auto format = [](TkvIBDataSet* data, std::initializer_list<const char*> columns, const char* pattern, bool edit) {
        for (const char* column : columns)
            if (TField* field = data->FindField(QLatin1String(column))) {
                field->DisplayFormat = QLatin1String(pattern);
                if (edit)
                    field->EditFormat = QLatin1String(pattern);
            }
    };
    format(HELDRA_INFO.get(), {"G1", "G2", "G", "K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9", "K10", "K11", "K12",
                               "K17", "S1", "S2", "GN", "GMIN", "M"},
           "#0.000", false);
    format(HELDRA_INFO.get(), {"G1_1", "G1_2", "G2_1", "G2_2", "K19"}, "#0.000", true);
    format(HELDRA_INFO.get(), {"K13", "K14", "K15", "K16"}, "#0.000000", false);
    format(HELDRA_INFO.get(), {"K18"}, "#0.00", true);
    format(HELDRA_ADDONS.get(), {"VAR13"}, "#0.000", false);
    format(HELDRA_ADDONS.get(), {"VAR14"}, "#0.00", false);
    // The formats are set even before the pages exist, but the combo box needs both itself and a
    // row. CL01 counts from 1 and the index from 0, so a stored 2 selects index 1.
    if (JetComboBox && !HELDRA_INFO->IsEmpty()) {
        JetComboBox->setCurrentIndex(std::max(0, static_cast<int>(Value(QStringLiteral("CL01"))) - 1));
        SetCountParams();
    }
}

// Computes nothing: it only points the edits and the chart caption at one jet, with ZI and G2 for
// the first and ZI1 and G for the second. It must run after each change of CL01.
void TTorchlightPipeC2Wnd::SetCountParams()
{
    const bool first = Value(QStringLiteral("CL01")) == 1;
    DiameterEdit->SetDataField(first ? QStringLiteral("ZI") : QStringLiteral("ZI1"));
    LengthEdit->SetDataField(first ? QStringLiteral("G2") : QStringLiteral("G"));
    ChartLabel->setText(first ? QStringLiteral("Диаграмма для струи 1") : QStringLiteral("Диаграмма для струи 2"));
}

void TTorchlightPipeC2Wnd::PipelineObjectDefaults(const QString& pipelineId)
{
    const auto rows = DM->GetRows(QStringLiteral("select FDIAMETER from B3009 where ID=?"), {pipelineId});
    // An unknown pipeline leaves both the diameter and the pressure as they were.
    if (rows.empty())
        return;
    bool ok = false;
    const double millimetres = rows.front().value(0).toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    HELDRA_INFO->FieldByName(QStringLiteral("D"))->SetAsFloat(ok ? millimetres / 1000 : 0);
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101000);
}

void TTorchlightPipeC2Wnd::StoreReferenceValue(double value)
{
    // G2_1 is in J/kg while the reference value comes in kJ/kg, so 50000 is stored as 50000000.
    // The archive picks in qntClick are scaled the same way.
    HELDRA_INFO->FieldByName(QStringLiteral("G2_1"))->SetAsFloat(value * 1000);
}

void TTorchlightPipeC2Wnd::CalcActExecute()
{
    // Open edits are saved first, so that the check and CurrentRow work with what the user has
    // typed.
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        SaveAll();
    if (!CheckAllParam())
        return;
    // The method fills a local copy of the row. StoreRow has to write it back before CalcFq, which
    // reads the row anew and would otherwise work with the jets of the previous run.
    TMethodRow row = CurrentRow();
    jets().CalculateJets(row);
    StoreRow(row);
    SetCountParams();
    CalcFq();
    // Drawing comes after CalcFq because the areas and isolines are built from the table it
    // writes, not only from the flame sizes.
    DrowZones(true);
    AddDescriptor();
}

// Takes the jets' results from the stored row, so CalculateJets must have run for the present
// inputs at some earlier time.
void TTorchlightPipeC2Wnd::CalcFq()
{
    // A speed of zero or less ends here before anything is stored, so the earlier point values,
    // table and charts remain.
    if (Value(QStringLiteral("K18")) <= 0) {
        MessageBox(QStringLiteral("Предупреждение..."), QString::fromUtf8(PersonSpeedMessage), true);
        return;
    }
    TMethodRow row = CurrentRow();
    jets().CalculateAtX(row);
    StoreRow(row);
    // The row is read again so that the table is built from the values just stored. On false the
    // grid is neither queried nor resized, but the charts are prepared in both cases.
    if (jets().WriteTable(CurrentRow(), Equipment())) {
        // The method writes the table, not the grid's dataset, so the new rows appear only after a
        // fresh query.
        HELDRA_ADDONS->ReQueryAndRelocate(QStringLiteral("var1"));
        ResizeColumns();
    }
    PrepareCharts();
}

void TTorchlightPipeC2Wnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    // The code below goes up to index 7, which needs eight columns.
    if (columns.Count() < 8)
        return;
    const int client = KVGrid->viewport()->width();
    int fixed = columns[0]->Width() + columns[1]->Width();
    for (int i = 4; i < 8; ++i)
        fixed += columns[i]->Width();
    // The two stretched columns share what the other six leave, with some pixels spare, and
    // neither goes below 40. With a width of 800 and 318 taken, column 2 gets (800 - 318 - 18) / 2
    // = 232 and column 3 gets 800 - 318 - 232 - 20 = 230.
    columns[2]->SetWidth(std::max(40, static_cast<int>(std::lround((client - fixed - 18) / 2.0))));
    columns[3]->SetWidth(std::max(40, client - fixed - columns[2]->Width() - 20));
}

QString TTorchlightPipeC2Wnd::PageHelpTopic(int tag) const
{
    // The tags are those given to AddHelpButton: 0 on the input, result and probability pages, 7
    // on the probability page alone. Any other tag has no topic and gets an empty string.
    if (tag == 0)
        return QStringLiteral("pr454_22122022.htm#Par6480");
    return tag == 7 ? QStringLiteral("pr387_20052025.htm#P1454") : QString();
}

void TTorchlightPipeC2Wnd::qntClick(int tag)
{
    // The calculator receives the data source and returns nothing to this method. Tags other than
    // 0 and 3 are archive picks in kJ/kg, converted here to J/kg.
    if (tag == 0)
        ShowGasCombustionHeatCalc(DataSource.get(), 7, 0);
    else if (tag == 3)
        GetFromSpr();
    else
        SetValue(QStringLiteral("G2_1"), PickFromArchive(tag) * 1000);
}

void TTorchlightPipeC2Wnd::adiabadClick(int tag)
{
    // The library function is optional; without it the pick still opens, only with no temperature
    // handed over. The temperature has to be passed before PickFromArchive, which may already need
    // it.
    if (Libraries.VuraSetParam) {
        // The bytes are kept in a named variable because constData() points into them and must
        // stay valid during the call.
        const QByteArray temperature = ToWin1251(HELDRA_INFO->FieldByName(QStringLiteral("T"))->AsString() + QStringLiteral(";27"));
        Libraries.VuraSetParam("T", temperature.constData());
    }
    SetValue(QStringLiteral("G2_2"), PickFromArchive(tag));
}

void TTorchlightPipeC2Wnd::selectAirDensity()
{
    // The classifier is opened and closed around the pick, and it is closed also when the library
    // function is absent or nothing was chosen.
    SetClassifierFactory(CurKODP);
    const QString chosen = Libraries.CatShowKl ? PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLAIRPAR"), 1, 1, QString(),
                                                                QStringLiteral("14"))
                                               : QString();
    CloseClassifier();
    // The answer is a list split by semicolons with the id first, so "12;x" gives "12". An empty
    // id, as after an absent library function, leaves the density unchanged.
    const QString id = chosen.section(QLatin1Char(';'), 0, 0);
    if (id.isEmpty())
        return;
    bool ok = false;
    const double rho = DM->GetSqlValue(QStringLiteral("select RHO from KLAIRPAR where ID=?"), {id}).toDouble(&ok);
    // A density that cannot be read as a number is stored as 0.
    SetValue(QStringLiteral("HISP"), ok ? rho : 0);
}

void TTorchlightPipeC2Wnd::efClick(int tag)
{
    if (HELDRA_FAILURE->IsEmpty())
        return;
    // The calculators' codes move with the window's own: above 1000, 73 becomes 1073 and 74
    // becomes 1074.
    const int offset = MethodCode > 1000 ? 1000 : 0;
    // The jet is taken from the row, so the calculators below start from the sizes that the last
    // stored calculation gave.
    const TJetFlame jet = ChosenJet(CurrentRow());
    double ef = 0;
    switch (tag) {
    case 0:
        ef = ShowEfOilProductsCalc(AccidentId, 73 + offset, 0, jet.Diameter);
        break;
    case 1:
        ef = ShowEfOneComponentLiquidCalc(AccidentId, 74 + offset, 0, jet.Diameter, 0, jet.Length);
        break;
    case 2:
        // This item only informs the user; V is left as it is.
        MessageBox(QStringLiteral("Информация..."),
                   QStringLiteral("Для многокомпонентных смесей жидкостей допускается определение значений Ef и m'\r\n"
                                  "по компонентам, для которых величины Ef и m' максимальны"));
        return;
    case 3:
        // No value comes back here, so the common assignment below is bypassed. A row left in edit
        // state is posted at once.
        GetFlameEf(QString());
        if (HELDRA_INFO->State() == dsEdit)
            HELDRA_INFO->Post();
        return;
    default:
        // The archive writes what it returns, 0 when nothing was chosen.
        SetValue(QStringLiteral("V"), PickFromArchive(tag));
        return;
    }
    // A result of 0 means no value was obtained, and the Ef entered earlier is kept, unlike with
    // an archive pick.
    if (ef != 0)
        SetValue(QStringLiteral("V"), ef);
}

QList<TMapZone> TTorchlightPipeC2Wnd::Zones(int item) const
{
    const double alpha = Value(QStringLiteral("WIND_DEGREE"));
    if (item == 0) {
        const bool second = PipeComboBox && PipeComboBox->currentIndex() == 1;
        const double width = Value(second ? QStringLiteral("M") : QStringLiteral("GMIN"));
        const double length = Value(second ? QStringLiteral("G") : QStringLiteral("G2"));
        // The flame's length is projected on the ground by the cosine of its angle, given in
        // degrees: 100 m at 60° covers 50 m, and at 0° the full 100 m. The width is not shortened.
        return {InclinedFlameZone(MetresToMapPixels(width), MetresToMapPixels(std::cos(alpha * std::numbers::pi / 180) * length),
                                  alpha, ProjectionColour, false)};
    }
    // The rows come with the greatest distance first, so zones drawn in list order leave the
    // smaller ones visible on top of the larger.
    QList<TMapZone> zones;
    for (const QVariantList& row :
         DM->GetRows(QStringLiteral("select VAR1, VAR2 from HELDRA_ADDONS where IDM=? order by VAR1 desc"), {CurrentRow().Id})) {
        const double distance = row.value(0).toDouble();
        // Each distance serves as both the width and the unprojected length: 40 m at 60° gives a
        // zone 40 m wide and 20 m long. Areas and isolines share these shapes and differ only in
        // the last argument. VAR2 picks the colour and is also the grid's first column, which ties
        // a zone to its row.
        zones << InclinedFlameZone(MetresToMapPixels(distance),
                                   MetresToMapPixels(std::cos(alpha * std::numbers::pi / 180) * distance), alpha,
                                   ColourOfLabel(row.value(1).toInt()), item == 1);
    }
    return zones;
}

TMapCalcWnd::TChartItem TTorchlightPipeC2Wnd::ChartItem(int item) const
{
    // The answer names the table column to plot. Item 0, and any number outside the list, falls
    // through to the heat flux in VAR5.
    if (item == 1)
        return {QStringLiteral("Условная вероятность поражения человека тепловым излучением при пожаре"), QStringLiteral("Qd, %"),
                QStringLiteral("VAR3")};
    if (item == 2)
        return {QStringLiteral("Условная вероятность поражения оборудования тепловым излучением при пожаре"),
                QStringLiteral("Qdo, %"), QStringLiteral("VAR14")};
    return {QStringLiteral("Интенсивность теплового излучения"), QStringLiteral("q, кВт/м2"), QStringLiteral("VAR5")};
}

QImage TTorchlightPipeC2Wnd::DescriptorPicture() const
{
    // The longer flame bounds the cut; no flame, no picture.
    const double radius = std::max(Value(QStringLiteral("G2")), Value(QStringLiteral("G")));
    return radius < 0 ? QImage() : PictureAround(radius);
}

QString ShowTorchlightPipeC2Window(QWidget* waitForm, int methodCode, const QString& accidentId,
                                   const QString& declaredObjectId)
{
    if (!Instance)
        Instance = new TTorchlightPipeC2Wnd;
    // The window is owned here and the guard is declared after it. Locals are destroyed in reverse
    // order, so Instance is cleared before the window is deleted and never points at a dead one.
    const std::unique_ptr<TTorchlightPipeC2Wnd> window(Instance);
    const auto release = qScopeGuard([] { Instance = nullptr; });
    window->OpenAccident(methodCode, accidentId, declaredObjectId);
    // Setting an index from code does not emit activated, so nothing is redrawn here; the length
    // edit of a new window is on G2 already, which matches index 0.
    window->PipeComboBox->setCurrentIndex(0);
    window->EquipmentComboBox->setCurrentIndex(0);
    // The wait window stays up while the accident is opened and has to go before exec, which
    // blocks until the user closes the window. Deleting a null pointer does nothing.
    delete waitForm;
    window->setWindowState(Qt::WindowMaximized);
    window->exec();
    // The marks are taken off the map while the window still exists, and the id is copied into the
    // result before the window is deleted.
    window->DelMarks();
    return window->AccidentId;
}

int CalcTorchlightPipeC2RiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency)
{
    // Runs on a method object of its own and creates no window, so Instance and the choices on
    // screen play no part. The lambda holds the arguments by reference and may be called only
    // before this function returns.
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        return RunRiskField(TJetFlamesMethod(), accidentId, objectId, frequency, message);
    });
}

}   // namespace heldra
