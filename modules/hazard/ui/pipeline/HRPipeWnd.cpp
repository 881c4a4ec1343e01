/*
 * Computes the heat flux of a gas pipeline fire over a range of distances and shows it as a table,
 * charts and rings on the map. The pages edit columns of the current HELDRA_INFO row, and the
 * flame shape and its variants sit there as 1-based codes in CL01 to CL04. CalcActExecute saves
 * the row, lets THeatFluxMethod fill in its results, stores it and has the distance table written
 * to HELDRA_ADDONS, which the grid, the charts and Zones() then read. ShowHRPipeWindow runs the
 * window modally for one accident, while CalcHRPipeRiskField uses the same method class without a
 * window.
 */
#include "modules/hazard/ui/pipeline/HRPipeWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/fire/SpillFireMethods.h"
#include "modules/hazard/core/pipeline/HeatFlux.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/pipeline/FlameZones.h"
#include "modules/hazard/ui/register/ArchivePicker.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/text/TextRoutines.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <cmath>
#include <numbers>

namespace heldra {

namespace {

// Display text only: what reaches the calculation is the kind answered by Equipment(). For q = 20
// and V = 1000 the formula gives ln(ttf) = 9.887 - 3.379 - 0.027 = 6.481, so ttf is about 650.
const QString TankFormula =
    QStringLiteral("ln (ttf)  \\ = \\ -1.128 \\cdot ln(q) \\ - \\ 2.667 \\cdot 10 ^-5 \\ \\cdot V \\ + \\ 9.887");
// For q = 60 and V = 100 this gives ln(ttf) = 8.835 · 1.159 - 3.877 = 6.36, so ttf is about 580. V
// has little weight here because of its small exponent.
const QString VesselFormula = QStringLiteral("ln (ttf)  \\ = \\ -0.947 \\cdot ln(q) \\ + \\ 8.835 \\ \\cdot V ^0.032");

// The order of the two item lists is a contract with Zones() and ChartItem(), which know an item
// by its position alone. Chart item 1, for example, is the heat flux and must stay second in the
// list; a reordered list would put a title over another column's curve.
TMapWindowSettings HeatSettings()
{
    TMapWindowSettings settings;
    settings.Name = QStringLiteral("HRPipeWnd");
    settings.Caption = QStringLiteral("Тепловой поток с поверхности пламени");
    settings.HelpTopic = QStringLiteral("teplovoi_potok.htm");
    settings.StandardsTopic = QStringLiteral("gp2233512009.htm#Pr14");
    settings.ZoneItems = {QStringLiteral("- области интенсивности теплового излучения "),
                          QStringLiteral("- изолинии интенсивности теплового излучения")};
    settings.ChartItems = {QStringLiteral("Коэффициент поглощения излучения атмосферой "),
                           QStringLiteral("Радиационное тепловое воздействие"),
                           QStringLiteral("Условная вероятность поражения человека тепловым излучением"),
                           QStringLiteral("Условная вероятность поражения оборудования тепловым излучением")};
    return settings;
}

// Does not own the window: the unique_ptr in ShowHRPipeWindow does, and a scope guard there clears
// this pointer before the window is destroyed.
THRPipeWnd* Instance = nullptr;

// The page must already have a QFormLayout, since the cast is unchecked. The combo is not bound to
// a column, so the caller connects it and stores the choice itself. The order of the items
// matters, because callers turn the index into a code.
QComboBox* addChooser(QWidget* page, const QString& name, const QString& label, const QStringList& items)
{
    auto* combo = new QComboBox(page);
    combo->setObjectName(name);
    combo->addItems(items);
    static_cast<QFormLayout*>(page->layout())->addRow(label, combo);
    return combo;
}

}   // namespace

THRPipeWnd::THRPipeWnd() : TMapCalcWnd(HeatSettings(), std::make_unique<THeatFluxMethod>()) {}

const THeatFluxMethod& THRPipeWnd::heat() const
{
    // The downcast holds because the constructor hands the base a THeatFluxMethod and nothing
    // else.
    return static_cast<const THeatFluxMethod&>(Method());
}

TEquipmentKind THRPipeWnd::Equipment() const
{
    // The kind is read from the widget, not from a column of the row, so it is not stored with the
    // inputs. Before the pages are built, or with nothing selected, the answer is Tank.
    return ComboBox5 && ComboBox5->currentIndex() == 1 ? TEquipmentKind::PressureVessel : TEquipmentKind::Tank;
}

void THRPipeWnd::BuildPages()
{
    // The order of the pages matters: the handler of currentChanged below takes the first two as
    // input pages without a grid.
    buildParametersPage();
    buildModelPage();
    buildProbabilityPage();
    QWidget* charts = AddPage(QStringLiteral("Диаграмма"));
    static_cast<QFormLayout*>(charts->layout())->addRow(ChartComboBox);
    static_cast<QFormLayout*>(charts->layout())->addRow(Chart);
    Chart->setMinimumHeight(300);
    // ResizeColumns addresses these columns by position: it stretches the third and fourth and
    // takes the last four to be equally wide. A column added or moved here needs a matching change
    // there.
    SetGridColumns(KVGrid, {{"VAR2", "", "Обозначение на схеме", 18},
                            {"VAR1", "R, м", "Расстояние от эпицентра, м", 60},
                            {"VAR4", "v - коэфф. поглощения", "Коэффициент поглощения излучения атмосферой", 120},
                            {"VAR5", "q(x,y), кВт/м2", "Радиационное тепловое воздействие", 100},
                            {"VAR8", "Pr", "Величина пробит-функции поражения человека тепловым излучением", 60},
                            {"VAR3", "Qd%", "Условная вероятность поражения человека тепловым излучением, %", 60},
                            {"VAR13", "Pro", "Величина пробит-функции поражения оборудования тепловым излучением", 60},
                            {"VAR14", "Qdo, %", "Условная вероятность поражения оборудования тепловым излучением, %", 60}});
    // The results go with the probability, chart and map pages.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        // The parameters and model pages have indexes 0 and 1 and keep no grid; index -1 of an
        // empty tab widget leaves here too.
        if (index < 2)
            return;
        QWidget* page = PageControl->widget(index);
        // One grid serves several pages by moving to the page just opened. Qt hides a widget when
        // its parent changes, so without the show() below the grid would vanish after the first
        // move.
        KVGrid->setParent(page);
        page->layout()->addWidget(KVGrid);
        KVGrid->show();
    });
    // The legend: the flame's angle θ; the ring style redraws the rings on a fresh map.
    auto* legend = new QWidget(LegendPanel);
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    // The frame redraws the compass and the rings after Enter in an edit of this name.
    AddRowEdits(legend, row, {{"WindDegreeEdit", "- угол наклона к горизонту оси пламени, °:", "WIND_SPEED"}});
    row->addStretch();
    LegendPanel->layout()->addWidget(legend);
    // Drops whatever connections this signal already has to the window; otherwise the earlier
    // handler would run along with the new one and the rings would be drawn twice.
    disconnect(ZoneComboBox, &QComboBox::activated, this, nullptr);
    connect(ZoneComboBox, &QComboBox::activated, this, [this] { DrowZones(true); });
    // The print follows the model and its variant.
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    // PrintItemClick picks the template from CL01 to CL04 at the moment of printing, so a changed
    // shape needs no new connection.
    connect(PrintAct, &QAction::triggered, this, [this] { PrintItemClick(); });
}

void THRPipeWnd::buildParametersPage()
{
    QWidget* page = AddPage(QStringLiteral("Расчет параметров"));
    auto* method = new QLabel(QStringLiteral("Расчет радиационного теплового воздействия пожаров на газопроводах на прилегающие "
                                             "объекты q(x,y) проводится по формуле:"),
                              page);
    method->setWordWrap(true);
    static_cast<QFormLayout*>(page->layout())->addRow(method);
    auto* formula = new TMathLabel(page);
    formula->setText(QStringLiteral("q(x,y) \\ = \\ E _f \\cdot \\nu \\cdot \\varphi(x,y)"));
    formula->setMinimumHeight(30);
    static_cast<QFormLayout*>(page->layout())->addRow(formula);
    AddEdit(page, QStringLiteral("K1Edit"), QStringLiteral("- относительная влажность воздуха, %:"), QStringLiteral("K1"));
    // The tag of a help button is an index into the topics of PageHelpTopic, here and on the other
    // pages.
    AddHelpButton(page, 0);
    AddEdit(page, QStringLiteral("G2Edit"), QStringLiteral("- характерный размер источника выброса газа, м:"), QStringLiteral("G2"));
    // The tags go through FireParamsClick to the archive picker. A successful pick fills the
    // flame's inputs of this row, so these edits can be taken from an earlier calculation instead
    // of being typed.
    AddMenuButton(page, QStringLiteral("Calc02Act"),
                  {{QStringLiteral("Расчет геометрических размеров пламени для сценариев группы С1 \"Пожар в котловане\""), 40},
                   {QStringLiteral("Расчет геометрических размеров пламени для сценариев группы С2 \"струевые пламена\""), 41}},
                  [this](int tag) { FireParamsClick(tag); });
    AddEdit(page, QStringLiteral("G1Edit"), QStringLiteral("- общее тепловыделение пожара, кВт:"), QStringLiteral("G1"));
    AddEdit(page, QStringLiteral("SFEdit"), QStringLiteral("- площадь излучающей поверхности, м2:"), QStringLiteral("SF"));
    AddEdit(page, QStringLiteral("HISPEdit"),
            QStringLiteral("- плотность паров топлива при температуре поверхности раздела фаз (можно принимать равной плотности "
                           "газа при нормальных условиях), кг/м3"),
            QStringLiteral("HISP"));
    auto* density = new QPushButton(QStringLiteral("..."), page);
    density->setObjectName(QStringLiteral("Calc05Act"));
    // The calculator's temperature has its own column: T is the last distance here.
    connect(density, &QPushButton::clicked, this, [this] { ShowGasDensityCalc(DataSource.get(), 8); });
    static_cast<QFormLayout*>(page->layout())->addRow(QString(), density);
    AddEdit(page, QStringLiteral("WIND_SPEEDEdit"), QStringLiteral("a - средняя в пределах высоты пламени скорость ветра, м/с:"),
            QStringLiteral("WIND_SPEED"));
    AddEdit(page, QStringLiteral("G1_1Edit"),
            QStringLiteral("m - массовая скорость поступления топлива в зону реакции с единицы поверхности очага горения, кг/м2 · с:"),
            QStringLiteral("G1_1"));
    // Tag 1 opens the calculator for unheated liquids and tag 2 the one for a free surface;
    // MItemClick puts the resulting rate into G1_1, the column of the edit above.
    AddMenuButton(page, QStringLiteral("MCalcAct"),
                  {{QStringLiteral("Интенсивность испарения для ненагретых жидкостей"), 1},
                   {QStringLiteral("Интенсивность испарения жидкости со свободной поверхности "), 2}},
                  [this](int tag) { MItemClick(tag); });
    // Shown for the reader of the formulas only: the edit has no column, so the calculation does
    // not take g from here.
    auto* gravity = new QLineEdit(QStringLiteral("9.81"), page);
    gravity->setObjectName(QStringLiteral("GravityEdit"));
    gravity->setReadOnly(true);
    static_cast<QFormLayout*>(page->layout())->addRow(QStringLiteral("g - ускорение свободного падения, м/с2:"), gravity);
    AddEdit(page, QStringLiteral("K2Edit"), QStringLiteral("η:"), QStringLiteral("K2"));
    // Tag 0 opens a calculator, while tags 1 and 2 set the fixed values 0.25 and 0.2 in K2, see
    // EtaClick.
    AddMenuButton(page, QStringLiteral("Calc03Act"),
                  {{QStringLiteral("Для случая горения свободных настильных струй"), 0},
                   {QStringLiteral("Для пожара в котловане"), 1},
                   {QStringLiteral("Для струевого пламени"), 2}},
                  [this](int tag) { EtaClick(tag); });
    AddHelpButton(page, 1);
    AddEdit(page, QStringLiteral("GEdit"), QStringLiteral("Qизл, кВт:"), QStringLiteral("G"), true);
    AddEdit(page, QStringLiteral("Q0Edit"), QStringLiteral("Ef, кВт/м²:"), QStringLiteral("Q0"), true);
    AddEdit(page, QStringLiteral("K4Edit"), QStringLiteral("a: "), QStringLiteral("K4"), true);
    AddHelpButton(page, 2);
    auto* range = new QWidget(page);
    auto* row = new QHBoxLayout(range);
    row->setContentsMargins(0, 0, 0, 0);
    // The column names do not tell their use here: WIND_TEMP is the first distance, T the last one
    // and WIND_DEGREE the step. MethodRowDefaults starts a new row with 0, 50 and 0.5.
    AddRowEdits(range, row, {{"WIND_TEMPEdit", "Произвести расчет для расстояний с ", "WIND_TEMP"},
                             {"TEdit", "по:", "T"},
                             {"WIND_DEGREEEdit", "с шагом:", "WIND_DEGREE"}});
    static_cast<QFormLayout*>(page->layout())->addRow(range);
}

void THRPipeWnd::buildModelPage()
{
    QWidget* page = AddPage(QStringLiteral("Угловой коэфф. облучения"));
    ModelComboBox = addChooser(page, QStringLiteral("QComboBox"), QStringLiteral("Метод расчета углового коэфф. облучения q(x,y):"),
                               {QStringLiteral("Излучатель в виде плоской пластины"), QStringLiteral("Сферический излучатель"),
                                QStringLiteral("Излучатель в виде лежащих полуцилиндров"),
                                QStringLiteral("Излучатель в виде наклонного цилиндра, стоящего на торце"),
                                QStringLiteral("Излучатель в виде усеченного вертикально стоящего конуса")});
    // The signal is activated, not currentIndexChanged, because it comes from the user's choice
    // alone. FormatColumns sets the index from the row, and with the other signal that would write
    // the row again and could ask about clearing the results.
    connect(ModelComboBox, &QComboBox::activated, this, [this](int item) { QComboBoxChange(0, item); });
    PageControlQXY = new QStackedWidget(page);
    PageControlQXY->setObjectName(QStringLiteral("PageControlQXY"));
    static_cast<QFormLayout*>(page->layout())->addRow(PageControlQXY);
    // Each sheet gets its form layout at once, because addChooser and the rows added below cast
    // the sheet's layout to QFormLayout.
    auto modelPage = [this](const QString& name) {
        auto* sheet = new QWidget(PageControlQXY);
        sheet->setObjectName(name);
        new QFormLayout(sheet);
        PageControlQXY->addWidget(sheet);
        return sheet;
    };
    // Must be added first: it takes index 0, so that the five shapes get indexes 1 to 5, equal to
    // their codes in CL01. The sheets must therefore follow the order of the chooser's items. The
    // inclined cylinder, for instance, is item 3, code 4 and sheet 4.
    modelPage(QStringLiteral("NoModelPage"));

    QWidget* plate = modelPage(QStringLiteral("PlatePage"));
    static_cast<QFormLayout*>(plate->layout())
        ->addRow(new QLabel(QStringLiteral("Плоский излучатель разбивается на две части, как показано на рисунке. Для каждой из "
                                           "частей расчет ведется по нижеприведенным формулам. После чего результат суммируется."),
                            plate));
    AddEdit(plate, QStringLiteral("HEdit"), QStringLiteral("h - высота облучаемого объекта, м:"), QStringLiteral("H"));
    // K5, K6 and K7 are shared by the shapes and change meaning with them: K5 is a length on this
    // sheet, θ for the sphere and β for the cone. A change of shape does not reset them, so a
    // number typed for one shape shows up under another label on the next.
    AddEdit(plate, QStringLiteral("PlateK5Edit"), QStringLiteral("Lф1, м:"), QStringLiteral("K5"));
    AddEdit(plate, QStringLiteral("PlateK6Edit"), QStringLiteral("Lф2, м:"), QStringLiteral("K6"));
    AddHelpButton(plate, 3);

    QWidget* sphere = modelPage(QStringLiteral("SpherePage"));
    AddEdit(sphere, QStringLiteral("SphereK5Edit"), QStringLiteral("θ, °:"), QStringLiteral("K5"));
    AddEdit(sphere, QStringLiteral("SphereK6Edit"), QStringLiteral("β, °:"), QStringLiteral("K6"));
    AddEdit(sphere, QStringLiteral("SphereMEdit"), QStringLiteral("r, м:"), QStringLiteral("M"), true);
    AddHelpButton(sphere, 4);

    QWidget* halves = modelPage(QStringLiteral("HalfCylindersPage"));
    ComboBox1 = addChooser(halves, QStringLiteral("ComboBox1"), QStringLiteral("Лучи:"),
                           {QStringLiteral("Л1 - Л6"), QStringLiteral("ЛС1 - ЛС2")});
    // The first argument says which chooser was used and selects its column in QComboBoxChange: 1
    // is CL02, 2 is CL03 and 3 is CL04.
    connect(ComboBox1, &QComboBox::activated, this, [this](int item) { QComboBoxChange(1, item); });
    HalfCylinderText = new QLabel(halves);
    HalfCylinderText->setObjectName(QStringLiteral("HalfCylinderText"));
    HalfCylinderText->setWordWrap(true);
    static_cast<QFormLayout*>(halves->layout())->addRow(HalfCylinderText);
    AddEdit(halves, QStringLiteral("HalfMEdit"), QStringLiteral("Rэкв, м:"), QStringLiteral("M"), true);
    AddEdit(halves, QStringLiteral("HalfK5Edit"), QStringLiteral("Lф1, м:"), QStringLiteral("K5"));
    AddEdit(halves, QStringLiteral("HalfK6Edit"), QStringLiteral("Lф2, м:"), QStringLiteral("K6"));
    AddHelpButton(halves, 5);

    QWidget* cylinder = modelPage(QStringLiteral("CylinderPage"));
    ComboBox2 = addChooser(cylinder, QStringLiteral("ComboBox2"), QStringLiteral("Направление:"),
                           {QStringLiteral("в направлении по ветру от центра нижней поверхности цилиндра"),
                            QStringLiteral("в направлении, перпендикулярном к плоскости наклона"),
                            QStringLiteral("при отсутствии ветрового воздействия")});
    connect(ComboBox2, &QComboBox::activated, this, [this](int item) { QComboBoxChange(2, item); });
    CylinderText = new QLabel(cylinder);
    CylinderText->setObjectName(QStringLiteral("CylinderText"));
    CylinderText->setWordWrap(true);
    static_cast<QFormLayout*>(cylinder->layout())->addRow(CylinderText);
    // The same column as the source size on the parameters page, repeated here under the name it
    // has in the cylinder's formulas.
    AddEdit(cylinder, QStringLiteral("CylinderG2Edit"), QStringLiteral("Dэф, м:"), QStringLiteral("G2"), true);
    AddEdit(cylinder, QStringLiteral("CylinderK5Edit"), QStringLiteral("L1, м:"), QStringLiteral("K5"));
    AddEdit(cylinder, QStringLiteral("CylinderK6Edit"), QStringLiteral("L2, м:"), QStringLiteral("K6"));
    AddEdit(cylinder, QStringLiteral("CylinderK7Edit"), QStringLiteral("θ, °:"), QStringLiteral("K7"));
    AddHelpButton(cylinder, 5);

    QWidget* cone = modelPage(QStringLiteral("ConePage"));
    ComboBox3 = addChooser(cone, QStringLiteral("ComboBox3"), QStringLiteral("Положение площадки:"),
                           {QStringLiteral("Плоскость и конус пересекаются"), QStringLiteral("Плоскость и конус не пересекаются")});
    connect(ComboBox3, &QComboBox::activated, this, [this](int item) { QComboBoxChange(3, item); });
    AddEdit(cone, QStringLiteral("ConeK5Edit"), QStringLiteral("β, °:"), QStringLiteral("K5"));
    AddEdit(cone, QStringLiteral("ConeK6Edit"), QStringLiteral("s, м:"), QStringLiteral("K6"));
    AddEdit(cone, QStringLiteral("ConeK7Edit"), QStringLiteral("h, м:"), QStringLiteral("K7"));
    ConeHeightsText = new QLabel(cone);
    ConeHeightsText->setObjectName(QStringLiteral("ConeHeightsText"));
    static_cast<QFormLayout*>(cone->layout())->addRow(ConeHeightsText);
    AddHelpButton(cone, 6);
}

void THRPipeWnd::buildProbabilityPage()
{
    QWidget* page = AddPage(QStringLiteral("Вероятности поражения"));
    auto* person = new TMathLabel(page);
    // With t = 60 and q = 10, q^1.33 is 21.4 and the logarithm 7.157, so Pr = -12.8 + 18.32 =
    // 5.52, a little above the probit of 5 that stands for 50 %.
    person->setText(QStringLiteral("Pr \\ = \\ -12.8 \\ + \\ 2.56 \\cdot ln(t \\cdot q ^1.33)"));
    person->setMinimumHeight(30);
    static_cast<QFormLayout*>(page->layout())->addRow(person);
    AddHelpButton(page, 7);
    AddEdit(page, QStringLiteral("K10Edit"), QStringLiteral("V - объем резервуара/сосуда, м3:"), QStringLiteral("K10"));
    ComboBox5 = addChooser(page, QStringLiteral("ComboBox5"), QStringLiteral("Категория оборудования:"),
                           {QStringLiteral("Резервуар, пороговое воздействие 15 кВт/м2"),
                            QStringLiteral("Сосуд под давлением, пороговое воздействие 50 кВт/м2")});
    auto* ttf = new TMathLabel(page);
    ttf->setObjectName(QStringLiteral("TtfFormula"));
    ttf->setText(TankFormula);
    ttf->setMinimumHeight(30);
    static_cast<QFormLayout*>(page->layout())->addRow(ttf);
    // Here currentIndexChanged is wanted, because ShowHRPipeWindow resets the chooser from code
    // and the formula has to follow that as well as the user's choice.
    connect(ComboBox5, &QComboBox::currentIndexChanged, this,
            [ttf](int index) { ttf->setText(index == 1 ? VesselFormula : TankFormula); });
    AddHelpButton(page, 8);
}

void THRPipeWnd::FormatColumns()
{
    // FindField answers null for a column that the data set lacks, and such a column is passed
    // over.
    for (const char* column : {"P", "K1", "K2", "K3", "K4", "K5", "K6", "K7", "H", "G2", "G1", "G", "SF", "Q0"})
        if (TField* field = HELDRA_INFO->FindField(QLatin1String(column))) {
            field->DisplayFormat = QStringLiteral("#0.000");
            field->EditFormat = QStringLiteral("#0.000");
        }
    for (const auto& [column, format] : {std::pair{"VAR4", "#0.0000"}, {"VAR5", "#0.000"}, {"VAR8", "#0.000"},
                                         {"VAR3", "#0.00"}, {"VAR13", "#0.000"}, {"VAR14", "#0.00"}})
        if (TField* field = HELDRA_ADDONS->FindField(QLatin1String(column)))
            field->DisplayFormat = QLatin1String(format);
    // The choosers follow the row.
    if (ModelComboBox && !HELDRA_INFO->IsEmpty()) {
        // Runs only with the choosers built and a row present, since both are needed below. The
        // codes are 1-based and the indexes 0-based, so a stored 0 gives -1 and leaves that
        // chooser blank.
        const std::pair<QComboBox*, const char*> choosers[] = {
            {ModelComboBox, "CL01"}, {ComboBox1, "CL02"}, {ComboBox2, "CL03"}, {ComboBox3, "CL04"}};
        for (const auto& [combo, column] : choosers)
            combo->setCurrentIndex(static_cast<int>(Value(QLatin1String(column))) - 1);
        // The sheet and its texts come from the row, not from the choosers, so they must be
        // refreshed separately.
        ShowMethod();
    }
}

void THRPipeWnd::ShowMethod()
{
    const int model = static_cast<int>(Value(QStringLiteral("CL01")));
    // A code is also the index of its sheet: 3 opens the half-cylinders. With six sheets the valid
    // codes are 1 to 5; anything else, such as 0 in a row without a chosen shape, opens the empty
    // sheet.
    PageControlQXY->setCurrentIndex(model >= 1 && model < PageControlQXY->count() ? model : 0);
    // Code 2 is the sphere; for it the panel with the flame's angle and the ring style is hidden.
    LegendPanel->setVisible(model != 2);
    HalfCylinderText->setText(
        Value(QStringLiteral("CL02")) == 2
            ? QStringLiteral("Для лучей ЛС1 и ЛС2 расчет угловых коэффициентов излучения при x > Rэкв проводится по формуле "
                             "(полуокружность для точек, лежащих на оси)")
            : QStringLiteral("Для лучей Л1 ... Л6 угловой коэффициент излучения от лежащего полуцилиндра для вертикально "
                             "ориентированных площадок-приемников излучения и для горизонтально расположенных площадок, на "
                             "поверхности грунта рассчитывается по формулам:"));
    const int direction = static_cast<int>(Value(QStringLiteral("CL03")));
    // Code 2 is across the wind and 3 is without wind. Any other value, including an unset one,
    // gets the downwind text.
    CylinderText->setText(
        direction == 2 ? QStringLiteral("Угловые коэффициенты облучения от пламени в виде наклонного цилиндра в направлении, "
                                        "перпендикулярном к плоскости наклона рассчитываются по формулам:")
        : direction == 3
            ? QStringLiteral("Угловые коэффициенты облучения от пламени в виде наклонного цилиндра в направлении, "
                             "перпендикулярном к плоскости наклона при отсутствии ветрового воздействия рассчитываются по "
                             "формулам:")
            : QStringLiteral("Угловые коэффициенты облучения от пламени в виде наклонного цилиндра для вертикальной и "
                             "горизонтальной единичных площадок на поверхности грунта на удалении X в направлении по ветру от "
                             "центра нижней поверхности цилиндра (точка А) рассчитываются по формулам:"));
    // The variant changes what s and h mean, while the edits stay bound to K6 and K7. With code 2,
    // s is the lift of the flame above the site and h its full height; otherwise s is the height
    // of the site and h the part of the flame above it.
    ConeHeightsText->setText(Value(QStringLiteral("CL04")) == 2
                                 ? QStringLiteral("s - подъем факела над облучаемой площадкой, м\nh - общая высота факела, м")
                                 : QStringLiteral("s - высота облучаемой площадки, м\nh - высота факела над облучаемой площадкой, м"));
}

void THRPipeWnd::deleteDetailRows()
{
    // The rows are deleted by a statement past the data set, so it is closed first and reopened
    // afterwards; otherwise the grid and IsEmpty() would go on with the deleted rows. Only the
    // rows of the current method row go.
    HELDRA_ADDONS->Close();
    DM->ExecSql(QStringLiteral("delete from HELDRA_ADDONS where IDM=?"), {CurrentRow().Id});
    HELDRA_ADDONS->Open();
}

void THRPipeWnd::QComboBoxChange(int tag, int item)
{
    // Indexed by the tag without a check, so callers must pass 0 to 3.
    static const char* const Columns[] = {"CL01", "CL02", "CL03", "CL04"};
    // Only the shape itself asks, and only when there are results to lose. The variants of a
    // shape, tags 1 to 3, are stored straight away.
    if (tag == 0 && !HELDRA_ADDONS->IsEmpty()) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                        QStringLiteral("При изменении метода расчета q(x,y) необходимо выполнить перерасчет теплового потока. "
                                       "Очистить существующий расчет теплового потока?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        if (box.exec() != QMessageBox::Yes) {
            // By now the combo already shows the new item, but CL01 still holds the old code, so
            // the old choice is restored from it. Setting the index from code does not emit
            // activated, so the question does not come up again.
            ModelComboBox->setCurrentIndex(static_cast<int>(Value(QStringLiteral("CL01"))) - 1);
            return;
        }
        deleteDetailRows();
    }
    // The index becomes a 1-based code, the fourth item being stored as 4. ShowMethod reads the
    // code back from the row and so has to come after this.
    SetValue(QLatin1String(Columns[tag]), item + 1);
    ShowMethod();
}

void THRPipeWnd::CalcActExecute()
{
    // Values still being edited are saved first, so that the check and CurrentRow() below work on
    // what the user sees.
    if (HELDRA_INFO->State() == dsEdit || HELDRA_INFO->State() == dsInsert)
        SaveAll();
    if (!CheckAllParam())
        return;
    QPointer<QWidget> wait = BuildWaitWindow(QStringLiteral("Подождите, идет расчет..."));
    // Closes the wait window however the function is left, also by an exception from the
    // calculation.
    const auto close = qScopeGuard([&wait] { FreeWaitForm(wait); });
    // Calculate fills in a copy, which StoreRow puts back. WriteTable then gets the row read anew,
    // so the table is made from the stored values.
    TMethodRow row = CurrentRow();
    heat().Calculate(row);
    StoreRow(row);
    heat().WriteTable(CurrentRow(), Equipment());
    // The table was written behind the data set, so it has to be queried again before the charts
    // use it. The rings read the same rows by their own query and likewise depend on WriteTable
    // having run.
    HELDRA_ADDONS->ReQueryAndRelocate(QStringLiteral("VAR1"));
    ResizeColumns();
    PrepareCharts();
    DrowZones(true);
    AddDescriptor();
}

void THRPipeWnd::EtaClick(int tag)
{
    // -1 marks that there is no value to take over; K2 then stays as it was.
    double eta = -1;
    if (tag == 0)
        eta = ShowEmissivityCoefficientCalc(Value(QStringLiteral("K3")), Value(QStringLiteral("K2")));
    else
        eta = tag == 1 ? 0.25 : 0.2;
    if (eta != -1)
        SetValue(QStringLiteral("K2"), eta);
}

void THRPipeWnd::FireParamsClick(int tag)
{
    // Brings this window back to the front after the picker on each way out, the early returns
    // included.
    const auto foreground = qScopeGuard([this] {
        raise();
        activateWindow();
    });
    if (HELDRA_INFO->IsEmpty())
        return;
    // The answer is used as the kind of calculation picked, not as a value: 1100 is the crater
    // fire and 1102 the jet flames. Any other number ends here with the row unchanged.
    const int kind = static_cast<int>(PickValueFromArchive(CurrentRow().Id, AccidentId, tag, QString(), QString()));
    if (kind != 1100 && kind != 1102)
        return;
    const int out = kind == 1100 ? 777 : 555;
    // The id of the picked calculation arrives through a row of CONST, keyed by the kind and an
    // OUT number: 777 for 1100 and 555 for 1102. It is deleted as soon as it is read, even when
    // empty, so that a later pick cannot find this one's id.
    const QString picked = DM->GetSqlValue(QStringLiteral("select TEXT from CONST where ID=? and OUT=?"), {kind, out});
    DM->ExecSql(QStringLiteral("delete from CONST where ID=? and OUT=?"), {kind, out});
    if (picked.isEmpty())
        return;
    TMethodRow row = CurrentRow();
    THeatFluxMethod::FillFromFlame(kind == 1100 ? TFlameSource::CraterFire : TFlameSource::JetFlames, picked, row);
    // IDT keeps the link to the picked calculation; the flame values filled in above go into the
    // row through StoreRow.
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set IDT=? where ID=?"), {picked, row.Id});
    StoreRow(row);
}

void THRPipeWnd::MItemClick(int tag)
{
    const QString id = CurrentRow().Id;
    const double rate = tag == 1 ? ShowUnheatedLiquidEvaporationCalc(id, AccidentId, 1037)
                                 : ShowFreeSurfaceEvaporationCalc(QString(), id, 1049);
    // A rate of zero or less is not taken over, so G1_1 keeps its earlier value.
    if (rate > 0)
        SetValue(QStringLiteral("G1_1"), rate);
}

void THRPipeWnd::PrintItemClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    const int model = static_cast<int>(Value(QStringLiteral("CL01")));
    // A template exists per shape, so a row without a valid shape code prints nothing.
    if (model < 1 || model > 5)
        return;
    SetPictureFromField();
    // The variant codes are passed whatever the shape is, and FlameShapeTemplate chooses by them
    // together. The template gets the accident as PID and the method row as PIDM.
    PrintTemplate(FlameShapeTemplate(model, static_cast<int>(Value(QStringLiteral("CL02"))),
                                   static_cast<int>(Value(QStringLiteral("CL03"))), static_cast<int>(Value(QStringLiteral("CL04")))),
                  {QStringLiteral("PID=") + AccidentId, QStringLiteral("PIDM=") + CurrentRow().Id});
}

void THRPipeWnd::PipelineObjectDefaults(const QString& pipelineId)
{
    const auto rows = DM->GetRows(QStringLiteral("select FDIAMETER, GL_FOPRESSURE from B3009 where ID=?"), {pipelineId});
    // With an unknown pipeline the row keeps its D and P. Otherwise both are parsed from text and
    // stored as they are, without a change of unit.
    if (rows.empty())
        return;
    HELDRA_INFO->FieldByName(QStringLiteral("D"))->SetAsFloat(static_cast<double>(ParseNumberText(rows.front().value(0).toString(), ENumberSigns::Kept)));
    HELDRA_INFO->FieldByName(QStringLiteral("P"))->SetAsFloat(static_cast<double>(ParseNumberText(rows.front().value(1).toString(), ENumberSigns::Kept)));
}

void THRPipeWnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101);
    // The range of distances: from 0 to 50 m in steps of 0.5 m.
    HELDRA_INFO->FieldByName(QStringLiteral("WIND_TEMP"))->SetAsFloat(0);
    HELDRA_INFO->FieldByName(QStringLiteral("T"))->SetAsFloat(50);
    HELDRA_INFO->FieldByName(QStringLiteral("WIND_DEGREE"))->SetAsFloat(0.5);
    const QString kod = HELDRA_FAILURE->IsEmpty() ? QString() : HELDRA_FAILURE->FieldByName(QStringLiteral("KOD"))->AsString();
    if (!kod.isEmpty())
        HELDRA_INFO->FieldByName(QStringLiteral("KATM"))
            ->SetAsFloat(DM->GetSqlValue(QStringLiteral("select CLASS from HELDRA_COMBMAT where KOD=?"), {kod}).toDouble());
}

void THRPipeWnd::ResizeColumns()
{
    TDBGridColumns& columns = KVGrid->Columns();
    // The positions below need all eight columns, so a grid not yet set up is left as it is.
    if (columns.Count() < 8)
        return;
    const int client = KVGrid->viewport()->width();
    // The last four columns count as four times the width of the fifth. With widths of 18, 60 and
    // 60 and a client width of 1000, fixed is 318, the third column gets (1000 - 318 - 16) / 2 =
    // 333 and the fourth 1000 - 318 - 333 - 20 = 329. The 20 pixels left over keep the columns
    // inside the view, and 40 is the least width in a narrow one.
    const int fixed = columns[0]->Width() + columns[1]->Width() + 4 * columns[4]->Width();
    columns[2]->SetWidth(std::max(40, static_cast<int>(std::lround((client - fixed - 16) / 2.0))));
    columns[3]->SetWidth(std::max(40, client - fixed - columns[2]->Width() - 20));
}

QString THRPipeWnd::PageHelpTopic(int tag) const
{
    static const char* const Topics[] = {"gp2233512009.htm#pr14", "gp2233512009.htm#pr15", "gp2233512009.htm#pr16",
                                         "gp2233512009.htm#pr17", "gp2233512009.htm#pr18", "gp2233512009.htm#pr19",
                                         "gp2233512009.htm#pr22", "pr387_20052025.htm#P893", "pr387_20052025.htm#P1454"};
    // The bound 9 must follow the length of the list. A tag outside it gives an empty topic.
    return tag >= 0 && tag < 9 ? QLatin1String(Topics[tag]) : QString();
}

QList<TMapZone> THRPipeWnd::Zones(int item) const
{
    // The angle in degrees, from the column that the legend's edit writes; it both shortens the
    // rings and is handed on with them.
    const double theta = Value(QStringLiteral("WIND_SPEED"));
    QList<TMapZone> zones;
    // The largest ring first, so that the nearer ones lie over it; the short semi-axis is a third of
    // the distance.
    for (const QVariantList& row :
         DM->GetRows(QStringLiteral("select VAR1, VAR2 from HELDRA_ADDONS where IDM=? order by VAR1 desc"), {CurrentRow().Id})) {
        // At a distance of 30 m and θ = 60° the ring's semi-axes are 30 / 3 = 10 m and cos 60° ·
        // 30 = 15 m, turned into map pixels. VAR2 is the row's label, which gives the ring the
        // colour of its table row. Item 0 stands for areas, the other for isolines.
        const double distance = row.value(0).toDouble();
        zones << InclinedFlameZone(MetresToMapPixels(distance / 3),
                                   MetresToMapPixels(std::cos(theta * std::numbers::pi / 180) * distance), theta,
                                   ColourOfLabel(row.value(1).toInt()), item == 0);
    }
    return zones;
}

TMapCalcWnd::TChartItem THRPipeWnd::ChartItem(int item) const
{
    switch (item) {
    case 1:
        return {QStringLiteral("Радиационное тепловое воздействие"), QStringLiteral("q(x,y), кДж/м2"), QStringLiteral("VAR5")};
    case 2:
        return {QStringLiteral("Условная вероятность поражения человека тепловым излучением, %"), QStringLiteral("Qd, %"),
                QStringLiteral("VAR3")};
    case 3:
        return {QStringLiteral("Условная вероятность поражения оборудования тепловым излучением, %"), QStringLiteral("Qdo, %"),
                QStringLiteral("VAR14")};
    // Item 0 and any number outside the list show the absorption coefficient.
    default:
        return {QStringLiteral("Коэффициент поглощения излучения атмосферой"), QStringLiteral("v"), QStringLiteral("VAR4")};
    }
}

QImage THRPipeWnd::DescriptorPicture() const
{
    // T is the last distance of the table, so the picture reaches as far as the results do. With
    // no distance set it takes 200 instead.
    const double last = Value(QStringLiteral("T"));
    return PictureAround(last == 0 ? 200 : last);
}

QString ShowHRPipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& declaredObjectId)
{
    if (!Instance)
        Instance = new THRPipeWnd;
    const std::unique_ptr<THRPipeWnd> window(Instance);
    // Declared after the unique_ptr and so run before it: the pointer is cleared first and the
    // window destroyed next.
    const auto release = qScopeGuard([] { Instance = nullptr; });
    // The accident is opened first, as the rings need its row. The equipment kind is not stored
    // and starts as a tank each time.
    window->OpenAccident(methodCode, accidentId, declaredObjectId);
    window->ComboBox5->setCurrentIndex(0);
    window->DrowZones(false);
    // The wait window stays until this one is filled and drawn, and is deleted here, so the caller
    // must not use it afterwards.
    delete waitForm;
    window->setWindowState(Qt::WindowMaximized);
    window->exec();
    window->DelMarks();
    // Read from the window, not from the argument, which is empty for a new accident.
    return window->AccidentId;
}

int CalcHRPipeRiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency)
{
    // Uses a method object of its own and needs no THRPipeWnd. The lambda captures the arguments
    // by reference, so it must be run before this function returns.
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        return RunRiskField(THeatFluxMethod(), accidentId, objectId, frequency, message);
    });
}

}   // namespace heldra
