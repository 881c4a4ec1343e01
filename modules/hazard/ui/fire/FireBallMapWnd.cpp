/*
 * Calculates the heat radiation of a fireball and shows it as input pages, a table over distance,
 * charts and zones on the map. The inputs and single results live in the HELDRA_INFO row and the
 * table in HELDRA_ADDONS; TFireBallMethod does the arithmetic on a copy of the row. CalcActExecute
 * checks and saves the inputs, stores the computed row, has the table written from it, and then
 * redraws the map and renews the description. The method code chooses formula labels, help topics,
 * print template and visible controls, so ShowFireBallMap opens the row first and then calls
 * SetMode and SetLabels.
 */
#include "modules/hazard/ui/fire/FireBallMapWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/fire/FireBall.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/ZoneEllipse.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace heldra {

namespace {

TMapWindowSettings FireBallSettings()
{
    TMapWindowSettings settings = HeatRadiationWindowSettings(
        QStringLiteral("FireBallMapWnd"), QStringLiteral("Интенсивность теплового излучения. Огненный шар"), QStringLiteral("fbn.htm"),
        QStringLiteral("Интенсивность теплового излучения для огненного шара"));
    settings.ProjectNumber = true;
    return settings;
}

// Codes above 1000 are the same methods in a second range: 1076 becomes 76, while 76 stays 76. The
// choices by code below go through this, so one case label serves both ranges.
int BaseCode(int code)
{
    return code > 1000 ? code - 1000 : code;
}

// The documents of the code ("Нормативная документация").
QString StandardsTopic(int code)
{
    switch (BaseCode(code)) {
    case 10:
        return QStringLiteral("P404.htm#sub_13602");
    case 24:
    case 25:
        return QStringLiteral("182.htm#sub_3500");
    case 216:
        return QStringLiteral("p533.htm#Par1613");
    default:
        return QStringLiteral("GOST047_12.htm#p11");
    }
}

// Keyed by the base code, and a code without a case of its own gets the default template.
// SheetSwitches has to agree with it, since its switches are passed to the template named here.
QString PrintTemplateOf(int code)
{
    switch (BaseCode(code)) {
    case 25:
        return QStringLiteral("heldra_calc40430.jdbr");
    case 76:
        return QStringLiteral("heldra_calc649_3.jdbr");
    case 216:
        return QStringLiteral("heldra_calc533_1.jdbr");
    default:
        return QStringLiteral("heldra_calc40404.jdbr");
    }
}

// Exactly one of the three sheets is switched on for a code: the third for 24 and 25, the second
// for 29, the first otherwise.
QStringList SheetSwitches(int code)
{
    switch (BaseCode(code)) {
    case 24:
    case 25:
        return {QStringLiteral("_Лист01=0"), QStringLiteral("_Лист02=0"), QStringLiteral("_Лист03=1")};
    case 29:
        return {QStringLiteral("_Лист01=0"), QStringLiteral("_Лист02=1"), QStringLiteral("_Лист03=0")};
    default:
        return {QStringLiteral("_Лист01=1"), QStringLiteral("_Лист02=0"), QStringLiteral("_Лист03=0")};
    }
}

// Set only while ShowFireBallMap runs; it does not own the window, and it is cleared before the
// window is destroyed.
TFireBallMapWnd* Instance = nullptr;

}   // namespace

// Gives the colour of the ten-percent band a probability falls in. Both the legend and the circles
// on the map take their colours here, so the two stay in step.
QColor ProbabilityZoneColour(double percent)
{
    static const QColor scale[] = {QColor(0, 128, 0),     QColor(159, 228, 7),   QColor(184, 248, 52), QColor(205, 231, 126),
                                   QColor(224, 230, 128), QColor(255, 255, 0),   QColor(239, 209, 118), QColor(255, 128, 64),
                                   QColor(255, 204, 204), QColor(255, 138, 138), QColor(255, 0, 0)};
    if (percent <= 0)
        return scale[0];
    // Rounding up puts a value on a bound into the lower band: 40 gives index 4, 40.1 gives 5 and
    // 0.5 gives 1. The clamp holds values over 100 at the last colour, index 10.
    const int bound = static_cast<int>(std::ceil(percent / 10));
    return scale[std::clamp(bound, 1, 10)];
}

TFireBallMapWnd::TFireBallMapWnd() : TMapCalcWnd(FireBallSettings(), std::make_unique<TFireBallMethod>()) {}

// The cast holds because the constructor always hands the base class a TFireBallMethod.
const TFireBallMethod& TFireBallMapWnd::fireBall() const
{
    return static_cast<const TFireBallMethod&>(Method());
}

void TFireBallMapWnd::BuildPages()
{
    // The input side doubles as the mark that the pages exist, so a second call adds nothing.
    if (ClcPageControl)
        return;
    CompasPanel->hide();
    ClcPageControl = AddInputSide(QStringLiteral("ClcPageControl"));
    // Each page gets a QFormLayout, and the static casts of page layouts further down depend on
    // that.
    auto page = [this](const QString& name, const QString& title) {
        auto* sheet = new QWidget(ClcPageControl);
        sheet->setObjectName(name);
        (new QFormLayout(sheet))->setRowWrapPolicy(QFormLayout::WrapLongRows);
        ClcPageControl->addTab(sheet, title);
        return sheet;
    };

    QWidget* ball = page(QStringLiteral("TabSheet3"), QStringLiteral("Параметры огненного шара"));
    AddEdit(ball, QStringLiteral("VEdit"), QStringLiteral("Ef - среднеповерхностная плотность теплового излучения пламени, кВт/м2:"),
            QStringLiteral("V"));
    // The numbers are the tags EfClick receives: 0 opens the reference, 1 sets 100, and 2 and 3
    // both set 40.
    AddMenuButton(ball, QStringLiteral("Sel03Act"),
                  {{QStringLiteral("Из справочника"), 0},
                   {QStringLiteral("Еf равна 100кВт*м-2 для СУГ"), 1},
                   {QStringLiteral("Еf равна 40 кВт*м-2 для нефтепродуктов"), 2},
                   {QStringLiteral("Еf равна 40 кВт*м-2 для твердых материалов"), 3}},
                  [this](int tag) { EfClick(tag); });
    AddEdit(ball, QStringLiteral("K3Edit"), QStringLiteral("m - масса продукта, поступившего в окружающее пространство, кг:"),
            QStringLiteral("K3"));
    // These tags are the cases of MassItemClick, which ignores tags outside 2 to 9; a new entry
    // needs a case there too.
    AddMenuButton(ball, QStringLiteral("GetMassAct"),
                  {{QStringLiteral("расчет массы паров ЛВЖ, выходящих через дыхательную арматуру"), 2},
                   {QStringLiteral("расчет массы паров ЛВЖ при испарении со свободной поверхности в резервуаре"), 3},
                   {QStringLiteral("разгерметизация надземного резервуара"), 4},
                   {QStringLiteral("масса горючего вещества, поступившая в помещение, окружающее пространство"), 5},
                   {QStringLiteral("масса паров жидкости m, поступивших в помещение при наличии нескольких источников "
                                   "испарения"), 6},
                   {QStringLiteral("масса испарившегося сжиженного углеводородного газа из пролива"), 7},
                   {QStringLiteral("масса паров при испарении жидкости, нагретой выше расчетной температуры, но не выше "
                                   "температуры кипения жидкости"), 8},
                   {QStringLiteral("масса природного газа"), 9}},
                  [this](int tag) { MassItemClick(tag); });
    // Left without text here because the formula depends on the method code; SetLabels fills it,
    // as it does MathLabel25, MathLabel14 and MathLabel34.
    MathLabel5 = AddFormula(ball, QStringLiteral("MathLabel5"), QString());
    AddEdit(ball, QStringLiteral("S1Edit"), QStringLiteral("Ds - эффективный диаметр огненного шара, м:"), QStringLiteral("S1"), true);
    DCalcAct = new QAction(QStringLiteral("Вычислить"), this);
    DCalcAct->setObjectName(QStringLiteral("DCalcAct"));
    connect(DCalcAct, &QAction::triggered, this, [this] { DCalcActExecute(); });
    auto* dButton = new QToolButton(ball);
    dButton->setDefaultAction(DCalcAct);
    static_cast<QFormLayout*>(ball->layout())->addRow(QString(), dButton);
    AddHelpButton(ball, 0);
    // The caption, formula and value of the lifetime share one container, so SetMode can hide them
    // together.
    LifetimeRow = new QWidget(ball);
    LifetimeRow->setObjectName(QStringLiteral("LifetimeRow"));
    auto* lifetime = new QFormLayout(LifetimeRow);
    lifetime->setContentsMargins(0, 0, 0, 0);
    MathLabel25 = new TMathLabel(LifetimeRow);
    MathLabel25->setObjectName(QStringLiteral("MathLabel25"));
    MathLabel25->setMinimumHeight(30);
    lifetime->addRow(new QLabel(QStringLiteral("Время существования огненного шара "), LifetimeRow));
    lifetime->addRow(MathLabel25);
    auto* ts = new TKVDBEdit(LifetimeRow);
    ts->setObjectName(QStringLiteral("K4Edit"));
    ts->SetDataField(QStringLiteral("K4"));
    ts->SetDataSource(DataSource.get());
    ts->setReadOnly(true);
    lifetime->addRow(QStringLiteral("ts, с:"), ts);
    static_cast<QFormLayout*>(ball->layout())->addRow(LifetimeRow);
    static_cast<QFormLayout*>(ball->layout())->addRow(new QLabel(QStringLiteral("Fq - угловой коэффициент облученности"), ball));
    AddHelpButton(ball, 4);

    QWidget* flux = page(QStringLiteral("TabSheet4"), QStringLiteral("Интенсивность теплового излучения"));
    // With Ef = 100, Ds = 60, H = 50 and r = 100 the newer form of Fq gives 3600 / (4·12500) =
    // 0.072. The path outside the ball is 111.8 − 30 = 81.8 m, so τ is about 0.944 and q about 6.8
    // kW/m2.
    AddFormula(flux, QStringLiteral("MathLabel2"), QStringLiteral("q \\ = \\ E _f \\cdot F _q \\cdot \\tau"));
    AddHelpButton(flux, 0);
    AddEdit(flux, QStringLiteral("XEdit"), QStringLiteral("r - расстояние от облучаемого объекта до точки на поверхности земли "
                                                          "непосредственно под центром огненного шара, м:"),
            QStringLiteral("X"));
    AddEdit(flux, QStringLiteral("S2Edit"), QStringLiteral("H - высота центра огненного шара, м:"), QStringLiteral("S2"));
    AddHelpButton(flux, 3);
    AddFormula(flux, QStringLiteral("MathLabel3"),
            QStringLiteral("\\tau \\ = \\ exp(-7 \\cdot 10 ^-4 \\cdot (\\sqrt(r ^2 + H ^2) - D _s / 2))"));
    AddEdit(flux, QStringLiteral("K1Edit"), QStringLiteral("τ - коэффициент пропускания атмосферы:"), QStringLiteral("K1"), true);
    MathLabel14 = AddFormula(flux, QStringLiteral("MathLabel14"), QString());
    AddHelpButton(flux, 1);
    AddEdit(flux, QStringLiteral("K8Edit"), QStringLiteral("Fq - угловой коэффициент облученности:"), QStringLiteral("K8"), true);
    AddEdit(flux, QStringLiteral("QE1Edit"), QStringLiteral("q - интенсивность теплового излучения, кВт/м2:"), QStringLiteral("QE1"), true);

    QWidget* person = page(QStringLiteral("TabSheet5"), QStringLiteral("Усл. вероятн. пораж. человека"));
    // For t = 10 s and q = 20 kW/m2, q^1.33 is about 53.7, the logarithm of the product about 6.29
    // and Pr about 3.3.
    AddFormula(person, QStringLiteral("MathLabel4"), QStringLiteral("Pr \\ = \\ -12.8 \\ + \\ 2.56 \\cdot ln(t \\cdot q ^1.33)"));
    AddHelpButton(person, 2);
    AddEdit(person, QStringLiteral("GMINEdit"), QStringLiteral("t - эффективное время экспозиции, с:"), QStringLiteral("GMIN"));
    CalcTimeAct = new QAction(QStringLiteral("..."), this);
    CalcTimeAct->setObjectName(QStringLiteral("CalcTimeAct"));
    CalcTimeAct->setToolTip(QStringLiteral("Вычислить время экспозиции"));
    connect(CalcTimeAct, &QAction::triggered, this, [this] { CalcTimeActExecute(); });
    auto* timeButton = new QToolButton(person);
    timeButton->setDefaultAction(CalcTimeAct);
    static_cast<QFormLayout*>(person->layout())->addRow(QString(), timeButton);
    // Shows the same QE1 column as the flux page, so the intensity used by the probit can be seen
    // here without a second value to keep up to date.
    AddEdit(person, QStringLiteral("QE1Edit2"), QStringLiteral("q - интенсивность теплового излучения, кВт/м2:"), QStringLiteral("QE1"), true);
    AddEdit(person, QStringLiteral("TOXEdit"), QStringLiteral("Pr - пробит-функция:"), QStringLiteral("TOX"), true);
    AddEdit(person, QStringLiteral("G1Edit"), QStringLiteral("Qd - условная вероятность поражения, %:"), QStringLiteral("G1"), true);
    AddEdit(person, QStringLiteral("CPEdit"), QStringLiteral("Q - частота реализации сценария, 1/год:"), QStringLiteral("CP"));
    AddEdit(person, QStringLiteral("G2Edit"), QStringLiteral("P(а)=Qd*Q - пожарный риск, 1/год:"), QStringLiteral("G2"), true);

    QWidget* equipment = page(QStringLiteral("TabSheet8"), QStringLiteral("Усл. вероятн. пораж. оборудования"));
    ComboBox2 = new QComboBox(equipment);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("Резервуар, пороговое воздействие 15 кВт/м2"),
                         QStringLiteral("Сосуд под давлением, пороговое воздействие 50 кВт/м2")});
    // A change of category only rewrites the formula label; the table keeps the earlier category
    // until the next calculation. The activated signal comes from the user's choice alone, so the
    // index SetMode sets does not call this.
    connect(ComboBox2, &QComboBox::activated, this, [this] { SetLabels(); });
    static_cast<QFormLayout*>(equipment->layout())->addRow(QStringLiteral("Категория оборудования:"), ComboBox2);
    MathLabel34 = AddFormula(equipment, QStringLiteral("MathLabel34"), QString());
    AddFormula(equipment, QStringLiteral("MathLabel35"), QStringLiteral("Pr _o \\ = \\ 12.54 \\ - \\ 1.847 \\cdot ln (ttf)"));
    AddEdit(equipment, QStringLiteral("K10Edit"), QStringLiteral("V - объем резервуара (сосуда), м3:"), QStringLiteral("K10"));

    // The chart page follows the map; the grid lies under the map on the map page.
    auto* charts = new QWidget(PageControl);
    charts->setObjectName(QStringLiteral("TabSheet2"));
    auto* chartLayout = new QVBoxLayout(charts);
    // Adding the chart controls to this layout also moves them from their former parent to the new
    // page.
    chartLayout->addWidget(ChartComboBox);
    chartLayout->addWidget(Chart, 1);
    Chart->setMinimumHeight(300);
    PageControl->addTab(charts, QStringLiteral("Диаграммы"));

    PrintAct->setText(QStringLiteral("Расчет масштаба поражения"));
    // The base window's own handlers have to be removed first, or one click would run them as well
    // as PrintItemClick.
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintItemClick(); });

    // The zone tabs and the range of the table under the map.
    PageControl1 = AddLayerTabs();
    // This tab is added behind the layer tab that AddLayerTabs supplies; zoneTabChanged relies on
    // the zones being at index 0.
    auto* dangerZones = new QWidget(PageControl1);
    auto* dangerLayout = new QHBoxLayout(dangerZones);
    dangerLayout->setContentsMargins(2, 2, 2, 2);
    ComboBox3 = new QComboBox(dangerZones);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems({QStringLiteral("Условная вероятность поражения человека"),
                         QStringLiteral("Условная вероятность поражения оборудования")});
    connect(ComboBox3, &QComboBox::activated, this, [this] { DrowDangers(true); });
    dangerLayout->addWidget(ComboBox3);
    dangerLayout->addWidget(new QLabel(QStringLiteral("Не более:"), dangerZones));
    for (int percent = 100; percent >= 0; percent -= 10) {
        auto* panel = new QLabel(QStringLiteral("%1%").arg(percent), dangerZones);
        panel->setObjectName(QStringLiteral("DP%1").arg(percent));
        panel->setAlignment(Qt::AlignCenter);
        panel->setMinimumWidth(34);
        // The swatches are painted with the colours of the map circles. Of these colours only the
        // dark green of 0% has a lightness below 100, so it alone gets white text.
        const QColor colour = ProbabilityZoneColour(percent);
        panel->setStyleSheet(QStringLiteral("background: %1; color: %2")
                                 .arg(colour.name(), colour.lightness() < 100 ? QStringLiteral("white") : QStringLiteral("black")));
        dangerLayout->addWidget(panel);
    }
    PageControl1->addTab(dangerZones, QStringLiteral("Условная вероятность поражения"));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) { zoneTabChanged(index); });

    // Whatever their names say, these three columns hold the range of distances r for the table.
    QWidget* range = AddRangeRow(LegendPanel, QStringLiteral("Произвести расчет q для расстояний r, м:"), "WIND_TEMP", "T", "WIND_DEGREE");
    auto* legend = static_cast<QVBoxLayout*>(LegendPanel->layout());
    legend->addWidget(PageControl1);
    legend->addWidget(range);
    LegendPanel->setFixedHeight(120);
    // setParent hides a widget, so the grid needs the show call once it is in the layout of the
    // map page.
    KVGrid->setParent(MapPage);
    static_cast<QVBoxLayout*>(MapPage->layout())->addWidget(KVGrid);
    KVGrid->setMinimumHeight(140);
    KVGrid->show();
    // The VAR columns have no meaning of their own, so this list is the key to them: VAR1 is the
    // distance, VAR3 the probability for people and VAR14 the one for equipment. DrowDangers and
    // ChartItem read the same columns.
    SetGridColumns(KVGrid, {{"VAR2", "", "", 20},
                            {"VAR1", "r, м", "Расстояние от геометрического центра пролива до облучаемого объекта, м", 60},
                            {"VAR4", "Коэфф. пропускания атм.", "Коэффициент пропускания атмосферы", 140},
                            {"VAR5", "q, кВт/м2", "Интенсивность теплового излучения для пожара пролива ЛВЖ, ГЖ или СУГ", 80},
                            {"VAR8", "Pr", "Величина пробит-функции", 70},
                            {"VAR3", "Qd, %", "Условная вероятность поражения, %", 70},
                            {"VAR13", "Pro", "Величина пробит-функции, поражения оборудования", 70},
                            {"VAR14", "Qdo, %", "Условная вероятность поражения оборудования, %", 70}});
}

// Fits the window to the method code and puts the selectors back to their first entries. It needs
// the pages built and MethodCode set. The exposure time calculator is offered for base code 76
// only, and the lifetime of the ball is hidden for 216.
void TFireBallMapWnd::SetMode()
{
    const bool newerTime = BaseCode(MethodCode) == 76;
    CalcTimeAct->setEnabled(newerTime);
    CalcTimeAct->setVisible(newerTime);
    LifetimeRow->setVisible(BaseCode(MethodCode) != 216);
    ComboBox2->setCurrentIndex(0);
    ComboBox3->setCurrentIndex(0);
    PageControl1->setCurrentIndex(0);
    ClcPageControl->setCurrentIndex(0);
    // Help topic and print template are kept in the window settings, from which PrintItemClick
    // later takes the template.
    MutableSettings().StandardsTopic = StandardsTopic(MethodCode);
    MutableSettings().PrintTemplate = PrintTemplateOf(MethodCode);
}

// Changes the displayed formulas only; the numbers come from TFireBallMethod, so both have to
// follow the same test of the code. For 1000 kg the newer texts give Ds of about 61.2 m and ts of
// about 5.1 s, the older ones about 51.0 m and 7.5 s.
void TFireBallMapWnd::SetLabels()
{
    if (IsNewerFireBallCode(MethodCode)) {
        MathLabel14->setText(QStringLiteral("F _q \\ = \\ D _s ^2 / (4 \\cdot ( H ^2 + r ^2)) "));
        MathLabel5->setText(QStringLiteral("D _s \\ = \\ 6.48 \\cdot m ^0.325 "));
        MathLabel25->setText(QStringLiteral("t _s \\ = \\ 0.852 \\cdot m ^0.26 "));
    } else {
        MathLabel14->setText(QStringLiteral("F _q \\ = \\ ( H / D _s \\ + \\ 0.5 ) / 4 \\ \\cdot \\ ( ( H / D _s + 0.5 ) ^2 \\ + \\ "
                                            "( r \\ /  \\ D _s ) ^2 ) ^1.5 "));
        MathLabel5->setText(QStringLiteral("D _s \\ = \\ 5.33 \\cdot m ^0.327 "));
        MathLabel25->setText(QStringLiteral("t _s \\ = \\ 0.92 \\cdot m ^0.303 "));
    }
    // Index 1 is the pressure vessel and the other entry the tank, the same reading of ComboBox2
    // as in CalcAdditional.
    MathLabel34->setText(ComboBox2->currentIndex() == 1
                             ? QStringLiteral("ln (ttf)  \\ = \\ -0.947 \\cdot ln(q) \\ + \\ 8.835 \\ \\cdot V ^0.032")
                             : QStringLiteral("ln (ttf)  \\ = \\ -1.128 \\cdot ln(q) \\ - \\ 2.667 \\cdot 10 ^-5 \\ \\cdot V \\ + \\ 9.887"));
}

void TFireBallMapWnd::MethodRowDefaults()
{
    HELDRA_INFO->FieldByName(QStringLiteral("D"))->SetAsFloat(1.22);
    HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->SetAsInteger(10);
}

// Sets display formats only, not stored values. CalcAdditional calls it again after reopening the
// table, and a column the data set does not have is passed over.
void TFireBallMapWnd::FormatColumns()
{
    for (const char* column : {"G", "SF", "GMIN", "G1", "S1", "K4"})
        if (auto* field = HELDRA_INFO->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.00");
    if (auto* field = HELDRA_INFO->FindField(QStringLiteral("K10")))
        field->DisplayFormat = QStringLiteral("#0.000");
    for (const auto& [column, format] : {std::pair{"VAR3", "#0.00"}, {"VAR4", "#0.0000"}, {"VAR5", "#0.000"}, {"VAR8", "#0.000"},
                                         {"VAR13", "#0.000"}, {"VAR14", "#0.00"}})
        if (auto* field = HELDRA_ADDONS->FindField(QLatin1String(column)))
            field->DisplayFormat = QLatin1String(format);
}

void TFireBallMapWnd::ResizeColumns()
{
    StretchGridColumn(2, 60, 22);
}

void TFireBallMapWnd::CalcActExecute()
{
    // This copy serves the check alone. If parameters are missing they are listed in one box, and
    // nothing is saved or drawn.
    const TMethodRow before = CurrentRow();
    if (const QStringList failed = fireBall().CheckAllParam(before); !failed.isEmpty()) {
        MessageBox(QStringLiteral("Предупреждение..."),
                   QStringLiteral("Для расчета необходимо указать следующие параметры:\r\n") + failed.join(QStringLiteral("\r\n")),
                   true);
        return;
    }
    RulerOff();
    if (!SaveAll())
        return;
    // The row is read afresh after saving, so the calculation starts from what was posted and not
    // from the copy that was checked.
    TMethodRow row = CurrentRow();
    const bool computed = fireBall().Calculate(row);
    if (!computed)
        MessageBox(QStringLiteral("Сообщение..."), QStringLiteral("Для Ds=0 расчет не выполнен"));
    // The row has to be stored before CalcAdditional, which builds the table from the current row
    // and not from this copy.
    StoreRow(row);
    CalcAdditional();
    // If the probability tab was open, this switch already redraws the zones through
    // zoneTabChanged. The call below reloads the map picture first, so the circles are not laid on
    // twice.
    PageControl1->setCurrentIndex(0);
    DrowZones(true);
    // Comes last because the description keeps a picture of the chart, which CalcAdditional has
    // just prepared.
    AddDescriptor();
}

// Has the distance table written and brings grid and charts up to date. On either refusal it
// returns before reopening the table, so the charts are not prepared anew.
void TFireBallMapWnd::CalcAdditional()
{
    QString refusal;
    const TFireBallTableOutcome outcome = fireBall().WriteTable(
        CurrentRow(), ComboBox2->currentIndex() == 1 ? TEquipmentKind::PressureVessel : TEquipmentKind::Tank, &refusal);
    // Distances inside the ball are refused: with Ds = 60 m the range may start at 30 m but not at
    // 20 m.
    if (outcome == TFireBallTableOutcome::StartTooNear) {
        MessageBox(QStringLiteral("Предупреждение..."),
                   QStringLiteral("Расчет может быть произведен начиная с расстояния не менее 1/2 эффективного диаметра "
                                  "огненного шара"),
                   true);
        return;
    }
    if (outcome == TFireBallTableOutcome::RangeRefused) {
        MessageBox(QStringLiteral("Предупреждение..."), refusal, true);
        return;
    }
    // Closing and opening makes the data set read the rows the method has just written; formats,
    // charts and column widths depend on the reopened set and therefore follow.
    HELDRA_ADDONS->Close();
    HELDRA_ADDONS->Open();
    FormatColumns();
    ChartComboBox->setCurrentIndex(0);
    PrepareCharts();
    ResizeColumns();
}

// Runs the diameter step alone and puts the row back. Table, charts and map are left as they are
// until the full calculation.
void TFireBallMapWnd::DCalcActExecute()
{
    TMethodRow row = CurrentRow();
    fireBall().CalculateDiameter(row);
    StoreRow(row);
}

void TFireBallMapWnd::CalcTimeActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The time window binds the same row by its ID, so edits pending here have to be posted before
    // it opens.
    SaveAll();
    // The row is read again even after Cancel, which answers −1, because inputs edited in that
    // window stay posted. ReQueryAndRelocate brings in the new values and returns to the same ID.
    if (ShowFireballExposureTimeCalc(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()) >= -1)
        HELDRA_INFO->ReQueryAndRelocate(QStringLiteral("ID"));
}

// For the newer codes the reference is offered without rows 21 to 25, so 20 and 26 are still
// there; other codes see it unfiltered.
void TFireBallMapWnd::EfClick(int tag)
{
    if (tag == 0)
        GetFlameEf(IsNewerFireBallCode(MethodCode) ? QStringLiteral("(ID<21 or ID>25)") : QString());
    else if (tag == 1)
        SetValue(QStringLiteral("V"), 100);
    else
        SetValue(QStringLiteral("V"), 40);
}

// Opens the mass calculator of the chosen menu entry and takes its answer into K3. An answer of 0
// or less leaves the present mass alone.
void TFireBallMapWnd::MassItemClick(int tag)
{
    if (HELDRA_INFO->IsEmpty() || tag < 2 || tag > 9)
        return;
    // Keeps the calculators in the same code range as this window: under method 1076 the spill
    // evaporation runs as 1045, under 76 as 45.
    const int project = MethodCode > 1000 ? 1000 : 0;
    double mass = 0;
    switch (tag) {
    case 2:
        mass = ShowBreathingValveVapourMassCalc(DataSource.get(), 36 + project);
        break;
    case 3:
        mass = ShowTankSurfaceVapourMassCalc(DataSource.get(), MethodCode);
        break;
    case 4: {
        // The calculator also hands back an area, which this window has no use for.
        double area = 0;
        mass = ShowTankDepressurisationCalc(DataSource.get(), 35 + project, area);
        break;
    }
    case 5:
        mass = ShowRoomSubstanceMassCalc(DataSource.get(), 0);
        break;
    case 6:
        mass = ShowMultiSourceVapourMassCalc(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(), 0);
        break;
    case 7:
        mass = ShowLpgSpillEvaporationCalc(DataSource.get(), 45 + project);
        break;
    case 8:
        mass = ShowOverheatedLiquidVapourCalc(DataSource.get(), 44 + project);
        break;
    default: {
        // The answer is a list separated by semicolons, and its first part is the accident whose
        // gas mass is wanted. An empty part means nothing was chosen and K3 stays.
        const QString gasAccident =
            ShowMassOfGas(BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных...")), 110 + project, AccidentId, QString())
                .section(QLatin1Char(';'), 0, 0);
        if (gasAccident.isEmpty())
            return;
        const auto rows = DM->GetRows(QStringLiteral("select M from HELDRA_INFO where IDM=? and PKIND=?"), {gasAccident, 110 + project});
        // K3 is in kilograms, hence the factor: a stored M of 1.5 becomes 1500.
        if (!rows.empty())
            mass = rows.front().value(0).toDouble() * 1000;
        break;
    }
    }
    if (mass > 0)
        SetValue(QStringLiteral("K3"), mass);
}

QList<TMapZone> TFireBallMapWnd::Zones(int item) const
{
    return TableCircles(item == 0);
}

// Draws the circles of the table for the first entry of the zone selector and leaves the other
// entries to the base class. With redraw the map picture is loaded anew, which removes earlier
// circles; without it they are added to the picture as it is.
void TFireBallMapWnd::DrowZones(bool redraw)
{
    if (ZoneComboBox->currentIndex() > 0) {
        TMapCalcWnd::DrowZones(redraw);
        return;
    }
    // MAP_STEP of 0 gives no scale for turning metres into pixels, so nothing is drawn.
    if (Value(QStringLiteral("MAP_STEP")) == 0)
        return;
    if (redraw) {
        LoadImage();
        SetMarks();
    }
    // The largest circle first, each nearer one over it; white leaves the map as it is.
    AndCircles(Zones(0));
    // The marks are set once more because the circles may have covered them.
    SetMarks();
}

// Paints one hatched circle per table row in the colour of its probability, for people or for
// equipment as ComboBox3 says. It does nothing without an open table with rows, or without a map
// scale.
void TFireBallMapWnd::DrowDangers(bool reload)
{
    if (!HELDRA_ADDONS->Active() || HELDRA_ADDONS->IsEmpty() || Value(QStringLiteral("MAP_STEP")) == 0)
        return;
    if (reload) {
        LoadImage();
        SetMarks();
    }
    const QString column = ComboBox3->currentIndex() == 1 ? QStringLiteral("VAR14") : QStringLiteral("VAR3");
    // The descending order matters: large circles are painted first and nearer ones over them,
    // otherwise the outermost would cover the rest. The column name is put into the text because a
    // query parameter can stand only for a value; it is one of the two constants above.
    const auto rows = DM->GetRows(QStringLiteral("select VAR1, %1 from HELDRA_ADDONS where IDM=? order by VAR1 desc").arg(column),
                                  {CurrentRow().Id});
    const QPoint point(static_cast<int>(Value(QStringLiteral("LEFT_"))), static_cast<int>(Value(QStringLiteral("TOP_"))));
    PaintOnMap([&](QImage& map) {
        QPainter painter(&map);
        for (const QVariantList& row : rows) {
            const int g = MetresToMapPixels(row.value(0).toDouble());
            const QColor colour = ProbabilityZoneColour(row.value(1).toDouble());
            painter.setPen(QPen(colour, 1));
            painter.setBrush(QBrush(colour, Qt::DiagCrossPattern));
            // The rectangle reaches g pixels to each side of the accident point, so 20 pixels of
            // radius make it 41 wide with the point in the middle.
            painter.drawEllipse(QRect(point - QPoint(g, g), point + QPoint(g, g)));
        }
    });
    SetMarks();
}

// Both branches reload the map picture, so the drawing of the tab being left disappears.
void TFireBallMapWnd::zoneTabChanged(int index)
{
    if (index == 0)
        DrowZones(true);
    else
        DrowDangers(true);
}

// Gives title, axis caption and table column for an entry of the chart selector. Whatever is
// neither 1 nor 2 falls to the intensity, including the 0 that CalcAdditional selects.
TMapCalcWnd::TChartItem TFireBallMapWnd::ChartItem(int item) const
{
    if (item == 1)
        return {QStringLiteral("Условная вероятность поражения человека тепловым излучением при пожаре пролива горючей "
                               "жидкости, пожаре твердого материала"),
                QStringLiteral("Qd, %"), QStringLiteral("VAR3")};
    if (item == 2)
        return {QStringLiteral("Условная вероятность поражения оборудования тепловым излучением при пожаре пролива "
                               "горючей жидкости, пожаре твердого материала"),
                QStringLiteral("Qdo, %"), QStringLiteral("VAR14")};
    return {QStringLiteral("Интенсивность теплового излучения для огненного шара"), QStringLiteral("q, кВт/м2"),
            QStringLiteral("VAR5")};
}

QImage TFireBallMapWnd::DescriptorPicture() const
{
    // The description keeps the chart.
    return ChartPicture();
}

// The tag is the number given to AddHelpButton and the position in the tables: 0 stands beside the
// diameter and flux formulas, 1 beside Fq, 2 beside the probit, 3 beside the height and 4 beneath
// the Fq caption of the ball page. A new tag needs an entry in each table and a wider range check.
QString TFireBallMapWnd::PageHelpTopic(int tag) const
{
    const int base = BaseCode(MethodCode);
    if (base == 216)
        return QStringLiteral("p533.htm#Par1613");
    static const char* const classic10[] = {"P404.htm#sub_13602", "P404.htm#sub_2410", "", "P404.htm#b08", "P404.htm#b06"};
    static const char* const order182[] = {"182.htm#sub_3056", "182.htm#sub_3056", "182.htm#sub_4003", "182.htm#sub_3059",
                                           "182.htm#sub_4011"};
    static const char* const gost29[] = {"GOST047_12.htm#p12", "GOST047_12.htm#p13", "GOST047_12.htm#p11",
                                         "GOST047_12.htm#p13", ""};
    static const char* const gost76[] = {"GOST047_12.htm#p12", "GOST047_12.htm#p13", "GOST047_12.htm#p11",
                                         "GOST047_12.htm#p13", "GOST047_12.htm#p13"};
    // The tables have five entries each, so a tag outside 0 to 4 must not reach them. Base code
    // 216 has answered before this, as it uses one topic for any tag.
    if (tag < 0 || tag > 4)
        return QString();
    switch (base) {
    case 10:
        return QLatin1String(classic10[tag]);
    case 24:
    case 25:
        return QLatin1String(order182[tag]);
    case 29:
        return QLatin1String(gost29[tag]);
    default:
        return QLatin1String(gost76[tag]);
    }
}

// Hands the report the accident, the method code and the row ID, followed by the sheet switches.
// The code goes out in full, so 1076 is not reduced to 76 here, while SheetSwitches reduces it for
// itself.
void TFireBallMapWnd::PrintItemClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    Heldra.ReportType = QString::number(MethodCode);
    Heldra.ReportObject = AccidentId;
    PrintTemplate(Settings().PrintTemplate,
                  QStringList{QStringLiteral("PID=") + AccidentId, QStringLiteral("TTYPE=") + QString::number(MethodCode),
                              QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()}
                      + SheetSwitches(MethodCode));
}

// Runs one session of the window, from opening the row to the answer of RunEntry, and destroys the
// window on return.
QString ShowFireBallMap(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    if (!Instance)
        Instance = new TFireBallMapWnd;
    const std::unique_ptr<TFireBallMapWnd> window(Instance);
    // Declared after the owning pointer and therefore run before it: Instance is already null when
    // the window is deleted, also when an exception ends the session.
    const auto release = qScopeGuard([] { Instance = nullptr; });
    window->MethodCode = methodCode;
    window->OpenByEntry(methodCode, accidentId, copyFromId, true);
    window->SetMode();
    // Follows SetMode, which resets ComboBox2, because the equipment formula depends on that
    // selection.
    window->SetLabels();
    window->ZoneComboBox->setCurrentIndex(0);
    // Draws the stored zones on the picture without loading it again.
    window->DrowZones(false);
    // The wait window stays up until the map is fully prepared and goes just before the session
    // starts; this function takes over its ownership.
    delete waitForm;
    return window->RunEntry();
}

}   // namespace heldra
