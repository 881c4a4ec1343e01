/*
 * Builds and drives the window that calculates thermal radiation from a burning liquid spill and
 * shows it as map zones and charts. The input fields are bound to columns of the current
 * HELDRA_INFO row, and the small buttons and menus beside them fill single columns from
 * calculators, reference tables or archived results. CalcActExecute saves the edits, runs the pool
 * fire method on a copy of the row, stores the copy and redraws. MethodCode selects the formulas,
 * captions, help topics and report throughout. ShowHeatRadiationMap opens the window; its setup
 * calls SetMode and then SetLabels, and both need the pages to be built already.
 */
#include "modules/hazard/ui/fire/HeatRadiationWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/fire/PoolFireMethod.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"
#include "modules/hazard/ui/fire/PoolFireMenus.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/TextRoutines.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QToolButton>

namespace heldra {

namespace {

// Folds a code above 1000 onto its base, so 72 and 1072 both give 72 and share help topics,
// captions and reports. The test is strict: 1000 itself passes through unchanged, as does 220.
// Code that must tell the two ranges apart compares MethodCode with 1000 directly.
int BaseCode(int code)
{
    return code > 1000 ? code - 1000 : code;
}

TMapWindowSettings HeatRadiationSettings()
{
    // Starts from the settings common to the heat radiation windows; the two flags set afterwards
    // are what this window changes in them.
    TMapWindowSettings settings = HeatRadiationWindowSettings(
        QStringLiteral("HeatRadiationWnd"), QStringLiteral("Интенсивность теплового излучения. Пожар пролива"), QStringLiteral("777.htm"),
        QStringLiteral("Интенсивность теплового излучения для пожара пролива ЛВЖ, ГЖ или СУГ"));
    settings.Compass = false;
    settings.CuttingNeedsMap = true;
    return settings;
}

// The help topics of the page buttons (tags 0 to 7) and of "Нормативная документация" (8), by code;
// code 72 by the module's task: the standard's pages under task 6057.
QString PoolTopic(int code, int tag)
{
    // Each table holds nine entries and is indexed directly by tag, so a new table must also cover
    // 0 to 8 in the same order.
    static const char* const p404[] = {"P404.htm#b01", "P404.htm#b02", "P404.htm#b03", "P404.htm#sub_13023", "",
                                       "P404.htm#b02", "P404.htm#b06", "",             "P404.htm#sub_13600"};
    static const char* const order182[] = {"182.htm#sub_3053", "182.htm#sub_3055", "182.htm#sub_3055", "182.htm#sub_3052",
                                           "182.htm#sub_4003", "182.htm#sub_3055", "182.htm#sub_4011", "",
                                           "182.htm#sub_3500"};
    static const char* const gost[] = {"GOST047_12.htm#p09", "GOST047_12.htm#p10", "GOST047_12.htm#p10",
                                       "GOST047_12.htm#p09", "GOST047_12.htm#p09", "GOST047_12.htm#p10",
                                       "",                   "",                   "GOST047_12.htm#p09"};
    static const char* const gost72[] = {"GOST047_12.htm#p09", "GOST047_12.htm#p10", "GOST047_12.htm#p10",
                                         "GOST047_12.htm#p09", "GOST047_12.htm#p09", "GOST047_12.htm#p10",
                                         "GOST047_12.htm#b001", "",                  "GOST047_12.htm#p09"};
    static const char* const p649[] = {"p649.htm#b002",      "p649.htm#b004",       "p649.htm#b001", "p649.htm#sub_13023",
                                       "182.htm#sub_4003",   "p649.htm#b004",       "p649.htm#sub_13611", "",
                                       "P404.htm#sub_13601"};
    // Must stay ahead of the lookups, because the tables are plain arrays and an index outside 0
    // to 8 would read past them.
    if (tag < 0 || tag > 8)
        return QString();
    // Tag 7 has one topic for all codes and returns here. The entries at index 7 in the tables are
    // therefore not read; they keep tag 8 at its proper place.
    if (tag == 7)
        return QStringLiteral("pr387_20052025.htm#P1454");
    switch (BaseCode(code)) {
    case 9:
        return QLatin1String(p404[tag]);
    case 22:
    case 23:
        return QLatin1String(order182[tag]);
    case 28:
        return QLatin1String(gost[tag]);
    case 72:
        // The task number is read at each call, so codes 72 and 1072 follow the task that is
        // current when help is asked for.
        return QLatin1String(Heldra.TaskNumber == 6057 ? gost72[tag] : p649[tag]);
    default:
        // Base codes without a table, 220 among them, get this single page for every tag that
        // reaches the switch.
        return QStringLiteral("p533.htm#Par1472");
    }
}


}   // namespace

THeatRadiationWnd::THeatRadiationWnd() : TMapCalcWnd(HeatRadiationSettings(), std::make_unique<TPoolFireMethod>())
{
    // The dataset of radiation levels works on the main database and transaction. It stays closed
    // here; openLevels gives it its query and opens it.
    HELDRA_ANIMATION = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    HELDRA_ANIMATION->SetTablename(QStringLiteral("HELDRA_ANIMATION"));
    HELDRA_ANIMATION->Tag = 15;
    HELDRA_ANIMATION->AddField<TStringField>(QStringLiteral("NAME"), fkCalculated)->Size = 200;
    // NAME is not stored in the table but worked out for each row from its level G. The lambda
    // reads MethodCode when a row is calculated, not when the window is constructed, so the
    // wording follows the code in force at that time.
    HELDRA_ANIMATION->OnCalcFields = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("NAME"))
            ->SetAsString(PoolLevelName(row->FieldByName(QStringLiteral("G"))->AsFloat(), MethodCode));
    };
    // The data source is given a bare pointer to the dataset, so the dataset has to be created
    // first.
    DataSourceAnim = std::make_unique<TDataSource>(HELDRA_ANIMATION.get());
}

// Defined here rather than inline, where the headers of the dataset and data source are included
// and their types are complete for deletion.
THeatRadiationWnd::~THeatRadiationWnd() = default;

TPoolFireMethod& THeatRadiationWnd::poolMethod()
{
    // The cast is unchecked. It holds because the constructor hands the base window a
    // TPoolFireMethod; passing another method there would make every use of poolMethod undefined.
    return static_cast<TPoolFireMethod&>(MutableMethod());
}

void THeatRadiationWnd::BuildPages()
{
    // The page control doubles as the "already built" mark, so a repeated call neither adds the
    // pages twice nor connects the actions again.
    if (ClcPageControl)
        return;
    buildInputPages();
    buildLayers();
    PrintAct->setText(QStringLiteral("Расчет масштаба поражения"));
    // Drops whatever this window had already attached to the print action, so that one click runs
    // PrintItemClick alone. The order matters: disconnecting after the connect below would remove
    // the new handler too.
    disconnect(PrintAct, &QAction::triggered, this, nullptr);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintItemClick(); });
    // The map's zoom switches the ruler off first.
    for (QAction* zoom : {ZoomInAct, ZoomOutAct, ZoomResetAct})
        connect(zoom, &QAction::triggered, this, [this] { RulerOff(); });
}

void THeatRadiationWnd::buildInputPages()
{
    ClcPageControl = AddInputSide(QStringLiteral("ClcPageControl"));
    // Every page gets a QFormLayout here, and the helpers below cast sheet->layout() to that type
    // without a check. A page made in another way must not be passed to them.
    auto page = [this](const QString& name, const QString& title) {
        auto* sheet = new QWidget(ClcPageControl);
        sheet->setObjectName(name);
        (new QFormLayout(sheet))->setRowWrapPolicy(QFormLayout::WrapAllRows);
        ClcPageControl->addTab(sheet, title);
        return sheet;
    };
    // The caption may be left empty when the formula depends on the method code; SetLabels or
    // SetULabel then supplies it later.
    auto formula = [](QWidget* sheet, const QString& name, const QString& caption = QString()) {
        auto* label = new TMathLabel(sheet);
        label->setObjectName(name);
        label->setMinimumHeight(30);
        label->setText(caption);
        static_cast<QFormLayout*>(sheet->layout())->addRow(label);
        return label;
    };
    auto text = [](QWidget* sheet, const QString& name) {
        auto* label = new QLabel(sheet);
        label->setObjectName(name);
        label->setWordWrap(true);
        static_cast<QFormLayout*>(sheet->layout())->addRow(label);
        return label;
    };
    // The action is returned through a reference to a member pointer, which is how SetMode can
    // later hide or enable it. The function returns the tool button instead, so that the caller
    // can put its row on a list of rows to hide.
    auto button = [this](QWidget* sheet, QAction*& act, const QString& name, const QString& hint, std::function<void()> body) {
        act = new QAction(QStringLiteral("..."), this);
        act->setObjectName(name);
        act->setToolTip(hint);
        connect(act, &QAction::triggered, this, body);
        auto* tool = new QToolButton(sheet);
        tool->setDefaultAction(act);
        static_cast<QFormLayout*>(sheet->layout())->addRow(QString(), tool);
        return tool;
    };

    // The first page collects the spill, the flame and Ef. Rows that apply just to wind codes are
    // gathered in windFields_ while they are created, and SetLabels shows or hides them together;
    // a new wind row must join that list or it will stay visible for the other codes.
    QWidget* fire = page(QStringLiteral("TabSheet3"), QStringLiteral("Параметры пожара"));
    firePage_ = static_cast<QFormLayout*>(fire->layout());
    AddEdit(fire, QStringLiteral("TGEdit"), QStringLiteral("F - площадь пролива, м2:"), QStringLiteral("TG"));
    // The tags go to SpillAreaClick: 0 opens the tank calculator, 60 picks an archived area.
    AddMenuButton(fire, QStringLiteral("Sel08Act"),
                  {{QStringLiteral("Разгерметизация надземного резервуара"), 0},
                   {QStringLiteral("Растекание жидкости при квазимгновенном разрушении резервуара"), 60}},
                  [this](int tag) { SpillAreaClick(tag); });
    // By this formula a spill of F = 100 m2 has d = sqrt(400 / 3.1416), about 11.28 m.
    formula(fire, QStringLiteral("MathLabel1"), QStringLiteral("d \\ = \\ \\sqrt ( 4 \\cdot F / \\pi ) "));
    AddEdit(fire, QStringLiteral("S1Edit"), QStringLiteral("d, м:"), QStringLiteral("S1"), true);
    // LocalCalcExecute takes 0 for the diameter and 2 for the wind values. Its tag 1, the spill
    // area calculator, is reached from the area menu through SpillAreaClick.
    button(fire, Local01Calc, QStringLiteral("Local01Calc"), QStringLiteral("Вычислить d"), [this] { LocalCalcExecute(0); });
    AddHelpButton(fire, 0);
    FlameHeading = text(fire, QStringLiteral("FlameHeading"));
    FlameFormula = formula(fire, QStringLiteral("FlameFormula"));
    windFields_ << AddEdit(fire, QStringLiteral("WindSpeedEdit"), QStringLiteral("w0 - скорость ветра, м/с:"), QStringLiteral("WIND_SPEED"));
    windFields_ << formula(fire, QStringLiteral("UStarFormula"),
                           QStringLiteral("u _* \\ = \\ w _0 / ( m' \\cdot g \\cdot d / \\rho _v ) ^1/3 "));
    windFields_ << AddEdit(fire, QStringLiteral("TVEEdit"), QStringLiteral("u* - безразмерная скорость ветра:"), QStringLiteral("TVE"), true);
    windFields_ << button(fire, Local03Calc, QStringLiteral("Local03Calc"), QStringLiteral("Вычислить u* и θ"),
                          [this] { LocalCalcExecute(2); });
    // This row is put together by hand because its label has to be kept: SetLabels switches the
    // symbol in it between M and m'. The event filter lets the window see the field's events
    // before the field does.
    BurningRateLabel = new QLabel(fire);
    BurningRateLabel->setObjectName(QStringLiteral("BurningRateLabel"));
    auto* burning = new TKVDBEdit(fire);
    burning->setObjectName(QStringLiteral("ANGLE_DELTAEdit"));
    burning->SetDataField(QStringLiteral("ANGLE_DELTA"));
    burning->SetDataSource(DataSource.get());
    burning->installEventFilter(this);
    firePage_->addRow(BurningRateLabel, burning);
    // A tag of -1 fills the field from the reference data; the others are handed on by
    // BurningRateClick as archive kinds.
    AddMenuButton(fire, QStringLiteral("Sel04Act"),
                  {{QStringLiteral("Заполнить параметры из справочника"), -1},
                   {BurningRateItem(56), 56},
                   {BurningRateItem(57), 57},
                   {BurningRateItem(58), 58},
                   {BurningRateItem(59), 59},
                   {BurningRateItem(52), 52},
                   {BurningRateItem(43), 43}},
                  [this](int tag) { BurningRateClick(tag); });
    // Shown as fixed text and bound to no column, so editing the row cannot change g.
    auto* g = new QLabel(QStringLiteral("9.81"), fire);
    g->setObjectName(QStringLiteral("GravityText"));
    firePage_->addRow(QStringLiteral("g - ускорение свободного падения, м/с2:"), g);
    windFields_ << AddEdit(fire, QStringLiteral("HISPEdit"), QStringLiteral("ρv - плотность насыщенных паров топлива, кг/м3:"),
                           QStringLiteral("HISP"));
    // Tag 6 leads SelActExecute to the gas density calculator, while tag 4 of the air menu further
    // down leads it to the air reference table.
    windFields_ << AddMenuButton(fire, QStringLiteral("Sel07Act"), {{QStringLiteral("Плотность газа, пара при расчетной температуре"), 6}},
                                 [this](int tag) { SelActExecute(tag); });
    thetaField_ = AddEdit(fire, QStringLiteral("C0Edit"), QStringLiteral("θ - угол отклонения пламени от вертикали, °:"),
                          QStringLiteral("C0"), true);
    AddEdit(fire, QStringLiteral("DEdit"), QStringLiteral("ρa - плотность окружающего воздуха, кг/м3:"), QStringLiteral("D"));
    AddMenuButton(fire, QStringLiteral("Sel05Act"), {{QStringLiteral("Справочник параметров воздуха"), 4}},
                  [this](int tag) { SelActExecute(tag); });
    // Built by hand like the burning rate row, since SetLabels changes the caption between L and
    // H. The field is read-only: S2 is a result.
    FlameResultLabel = new QLabel(fire);
    FlameResultLabel->setObjectName(QStringLiteral("FlameResultLabel"));
    auto* flame = new TKVDBEdit(fire);
    flame->setObjectName(QStringLiteral("S2Edit"));
    flame->SetDataField(QStringLiteral("S2"));
    flame->SetDataSource(DataSource.get());
    flame->setReadOnly(true);
    firePage_->addRow(FlameResultLabel, flame);
    AddEdit(fire, QStringLiteral("VEdit"), QStringLiteral("Ef - среднеповерхностная интенсивность теплового излучения пламени, кВт/м2:"),
            QStringLiteral("V"));
    // The tags are those EfClick switches on: 0, 1 and 2 run calculators, 3 opens the reference
    // table, and 25 and 44 fall to its archive branch.
    AddMenuButton(fire, QStringLiteral("Sel03Act"),
                  {{QStringLiteral("Расчет Ef для нефти и нефтепродуктов"), 0},
                   {QStringLiteral("Расчет Ef для однокомпонентной жидкости"), 1},
                   {QStringLiteral("Расчет Ef для многокомпонентной жидкости или смеси"), 2},
                   {QStringLiteral("Расчет Еf  для стабильных и нестабильных углеводородных жидкостей"), 25},
                   {QStringLiteral("Выбор из справочника"), 3},
                   {QStringLiteral("Выбор из архива"), 44}},
                  [this](int tag) { EfClick(tag); });
    AddHelpButton(fire, 6);

    QWidget* flux = page(QStringLiteral("TabSheet4"), QStringLiteral("Интенсивность теплового излучения"));
    fluxPage_ = static_cast<QFormLayout*>(flux->layout());
    // The heading, the distance text, the four view factor formulas and the tau formula are
    // created without text on this page; SetLabels fills them for the current code.
    IntensityHeading = text(flux, QStringLiteral("IntensityHeading"));
    formula(flux, QStringLiteral("MathLabel2"), QStringLiteral("q \\ = \\ E _f \\cdot F _q \\cdot \\tau"));
    DistanceLabel = text(flux, QStringLiteral("DistanceLabel"));
    AddEdit(flux, QStringLiteral("XEdit"), QStringLiteral("расстояние, м:"), QStringLiteral("X"));
    for (const char* name : {"ViewFactor1", "ViewFactor2", "ViewFactor3", "ViewFactor4"})
        ViewFactorFormulas << formula(flux, QLatin1String(name));
    // Only the first entry spells out std::tuple; the type of the others follows from it. The
    // captions go through fromUtf8 because some of these lists hold Cyrillic text, while names and
    // columns are plain Latin.
    for (const auto& [name, caption, column] : {std::tuple{"K2Edit", "h (a):", "K2"}, {"K3Edit", "S (b):", "K3"},
                                                {"K4Edit", "A:", "K4"}, {"K5Edit", "B:", "K5"}})
        AddEdit(flux, QLatin1String(name), QString::fromUtf8(caption), QLatin1String(column), true);
    // C to F are shown for wind codes alone. They need a list of their own, apart from
    // windFields_, because setRowVisible works on the rows of one layout and these belong to the
    // second page.
    for (const auto& [name, caption, column] : {std::tuple{"TMEEdit", "C:", "TME"}, {"TVOEdit", "D:", "TVO"}, {"TMOEdit", "E:", "TMO"},
                                                {"Q0Edit", "F:", "Q0"}})
        cdefFields_ << AddEdit(flux, QLatin1String(name), QLatin1String(caption), QLatin1String(column), true);
    AddHelpButton(flux, 1);
    AddEdit(flux, QStringLiteral("K6Edit"), QStringLiteral("Fv:"), QStringLiteral("K6"), true);
    AddEdit(flux, QStringLiteral("K7Edit"), QStringLiteral("Fh:"), QStringLiteral("K7"), true);
    AddHelpButton(flux, 5);
    AddEdit(flux, QStringLiteral("K8Edit"), QStringLiteral("Fq:"), QStringLiteral("K8"), true);
    AddHelpButton(flux, 2);
    TauFormula = formula(flux, QStringLiteral("TauFormula"));
    AddEdit(flux, QStringLiteral("QE1Edit"), QStringLiteral("q, кВт/м2:"), QStringLiteral("QE1"), true);
    AddHelpButton(flux, 3);

    QWidget* person = page(QStringLiteral("TabSheet5"), QStringLiteral("Усл. вероятн. пораж. человека"));
    // With t = 15 s and q = 10 kW/m2 this gives ln(15 * 21.38) = 5.77, so Pr = -12.8 + 14.77,
    // about 1.97.
    formula(person, QStringLiteral("MathLabel4"), QStringLiteral("Pr \\ = \\ -12.8 \\ + \\ 2.56 \\cdot ln(t \\cdot q ^1.33)"));
    // For example, 5 s to notice the fire and 50 m to walk at 5 m/s, the speed set by
    // MethodRowDefaults, make 15 s of exposure.
    formula(person, QStringLiteral("MathLabel5"), QStringLiteral("t \\ = \\ t _o \\ + \\ x / u"));
    AddEdit(person, QStringLiteral("GEdit"), QStringLiteral("u - скорость движения человека, м/с:"), QStringLiteral("G"));
    AddEdit(person, QStringLiteral("CL02Edit"), QStringLiteral("tо - характерное время обнаружения пожара, с;"), QStringLiteral("CL02"));
    button(person, CalcTAct, QStringLiteral("CalcTAct"), QStringLiteral("Вычислить время экспозиции"), [this] { CalcTActExecute(); });
    AddHelpButton(person, 4);
    // These rows are bound to their columns but hidden by the loop that follows. That loop finds
    // them by object name, so both lists must be changed together. QE1Edit2 shows the same QE1
    // column as the field on the previous page.
    for (const auto& [name, caption, column] :
         {std::tuple{"SFEdit", "x - расстояние от места расположения человека до безопасной зоны, м:", "SF"},
          {"GMINEdit", "t - эффективное время экспозиции, с:", "GMIN"}, {"QE1Edit2", "q, кВт/м2:", "QE1"},
          {"TOXEdit", "Pr - пробит-функция:", "TOX"}, {"G1Edit", "Qd - условная вероятность поражения, %:", "G1"},
          {"CPEdit", "Q - частота реализации сценария, 1/год:", "CP"}, {"G2Edit", "P(а)=Qd*Q - пожарный риск, 1/год:", "G2"}})
        AddEdit(person, QLatin1String(name), QString::fromUtf8(caption), QLatin1String(column), true);
    for (const char* hidden : {"SFEdit", "GMINEdit", "QE1Edit2", "TOXEdit", "G1Edit", "CPEdit", "G2Edit"})
        static_cast<QFormLayout*>(person->layout())->setRowVisible(person->findChild<QWidget*>(QLatin1String(hidden)), false);

    QWidget* equipment = page(QStringLiteral("TabSheet8"), QStringLiteral("Усл. вероятн. пораж. оборудования"));
    // The order of the items is a contract with SetLabels, which takes index 1 as the pressure
    // vessel and anything else as the tank.
    ComboBox2 = new QComboBox(equipment);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("Резервуар, пороговое воздействие 15 кВт/м2"),
                         QStringLiteral("Сосуд под давлением, пороговое воздействие 50 кВт/м2")});
    // Connected after the items are added. Filling an empty combo box moves its index from -1 to 0
    // and emits this signal, which would run SetLabels before TtfFormula, created a few lines
    // below, exists.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { SetLabels(); });
    static_cast<QFormLayout*>(equipment->layout())->addRow(QStringLiteral("Категория оборудования:"), ComboBox2);
    AddHelpButton(equipment, 7);
    TtfFormula = formula(equipment, QStringLiteral("MathLabel34"));
    formula(equipment, QStringLiteral("MathLabel35"), QStringLiteral("Pr _o \\ = \\ 12.54 \\ - \\ 1.847 \\cdot ln (ttf)"));
    formula(equipment, QStringLiteral("MathLabel36"), QStringLiteral("D _обор \\ = \\ q \\ \\cdot t"));
    AddEdit(equipment, QStringLiteral("K10Edit"), QStringLiteral("V - объем резервуара/сосуда, м3:"), QStringLiteral("K10"));
}

void THeatRadiationWnd::SetMode()
{
    // The exposure time calculator is offered for wind codes alone, whereas the diameter can be
    // calculated for any code.
    const bool wind = IsPoolWindCode(MethodCode);
    CalcTAct->setEnabled(wind);
    CalcTAct->setVisible(wind);
    Local01Calc->setEnabled(true);
    Local01Calc->setVisible(true);
    // Code 220 is kept by number as the project codes are.
    const bool numbered = MethodCode > 1000 || MethodCode == 220;
    TimeLabel->setText(numbered ? QStringLiteral("№ расч.") : QStringLiteral("Время:"));
    // The same edit serves two columns: the calculation number for codes above 1000 and for 220,
    // the time for the rest. The caption set just before has to agree with it.
    if (auto* time = findChild<TKVDBEdit*>(QStringLiteral("FTIMEEdit")))
        time->SetDataField(numbered ? QStringLiteral("COUNT_NMB") : QStringLiteral("FTIME"));
    // Goes back to the tank. If the pressure vessel was selected, the change of index also runs
    // SetLabels through the connected signal.
    ComboBox2->setCurrentIndex(0);
    ComboBox3->setCurrentIndex(0);
    ChartComboBox->setCurrentIndex(0);
    ClcPageControl->setCurrentIndex(0);
    const int base = BaseCode(MethodCode);
    // Base codes 22 and 23 have no degree page, so 1022 and 1023 hide it as well. The first tab is
    // selected afterwards, so the window does not open on a page left over from earlier.
    PageControl1->setTabVisible(PageControl1->indexOf(DegreePage), base != 22 && base != 23);
    PageControl1->setCurrentIndex(0);
    ComboBox3->setVisible(false);
    // Tag 8 asks PoolTopic for the standards document; when Task777 is set, one fixed topic
    // replaces it for every code.
    MutableSettings().StandardsTopic = Heldra.Task777 ? QStringLiteral("addition001.htm#p0002") : PoolTopic(MethodCode, 8);
}

void THeatRadiationWnd::SetLabels()
{
    // Three families are told apart here: wind codes, base codes 22 and 23 with their own symbols,
    // and the rest. Besides the texts, the method sets which rows are visible and which equipment
    // the calculation assumes, so it must run after each change of MethodCode or of the equipment
    // choice.
    const bool wind = IsPoolWindCode(MethodCode);
    const int base = BaseCode(MethodCode);
    const bool order = base == 22 || base == 23;
    IntensityHeading->setText(wind ? QStringLiteral("Интенсивность теплового излучения для пожара пролива ЛВЖ, ГЖ, СПГ или СУГ "
                                                    "определяется по формуле:")
                                   : QStringLiteral("Интенсивность теплового излучения для пожара пролива ЛВЖ, ГЖ или СУГ определяется "
                                                    "по формуле:"));
    FlameHeading->setText(wind ? QStringLiteral("Длина пламени L (м) определяется по формуле:")
                          : base == 9 ? QStringLiteral("В зависимости от u* высота пламени Н (м) определяется по формуле:")
                                      : QStringLiteral("Высота пламени Н (м) определяется по формуле:"));
    // For wind codes the flame length formula also depends on u*, so that choice is left to
    // SetULabel, which can be repeated after a calculation without resetting the other texts.
    if (wind)
        SetULabel();
    else
        FlameFormula->setText(order ? QStringLiteral("H \\ = \\ 42 \\cdot d \\cdot ( M / ( \\rho _в \\cdot \\sqrt g \\cdot d) ) ^0.61 ")
                                    : QStringLiteral("H \\ = \\ 42 \\cdot d \\cdot ( m' / ( \\rho _a \\cdot \\sqrt g \\cdot d) ) ^0.61 "));
    BurningRateLabel->setText(order ? QStringLiteral("M - удельн. массовая скорость выгорания топлива, кг/м2 с:")
                                    : QStringLiteral("m' - удельн. массовая скорость выгорания топлива, кг/м2 с:"));
    FlameResultLabel->setText(wind ? QStringLiteral("L, м:") : QStringLiteral("H, м:"));
    // The order matches the four labels made in buildInputPages. Without wind, H = 15, d = 10 and
    // r = 20 give h = 3 and S = 4, hence A = 26 / 8 = 3.25 and B = 17 / 8 = 2.125. With wind, a =
    // 3, b = 4 and an upright flame give A = sqrt(34), about 5.83, and B = sqrt(18), about 4.24.
    const QStringList factors =
        wind ? QStringList{QStringLiteral("a \\ = \\ 2 \\cdot L / d "), QStringLiteral("b \\ = \\ 2 \\cdot X / d "),
                           QStringLiteral("A \\ = \\sqrt ( a ^2 \\ + \\ ( b \\ + \\ 1 ) ^2 \\ - \\ 2 \\cdot a \\cdot ( b \\ + \\ 1) "
                                          "\\cdot sin \\ \\Theta ) "),
                           QStringLiteral("B \\ = \\sqrt ( a ^2 \\ + \\ ( b \\ - \\ 1 ) ^2 \\ - \\ 2 \\cdot a \\cdot ( b \\ - \\ 1) "
                                          "\\cdot sin \\ \\Theta ) ")}
             : QStringList{QStringLiteral("h \\ = \\ 2 \\cdot H / d "), QStringLiteral("S \\ = \\ 2 \\cdot r / d "),
                           QStringLiteral("A \\ = \\ ( h ^2 \\ + \\ S ^2 \\ + \\ 1 ) / ( 2 \\cdot S ) "),
                           QStringLiteral("B \\ = \\ ( 1 \\ + \\ S ^2 ) / ( 2 \\cdot S ) ")};
    for (int i = 0; i < ViewFactorFormulas.size(); ++i)
        ViewFactorFormulas[i]->setText(factors.value(i));
    const QString distance = wind ? QStringLiteral("X") : QStringLiteral("r");
    // The distance is counted from the edge of the spill: at 50 m from the centre with d = 20 m,
    // tau = exp(-0.0007 * 40), about 0.972.
    TauFormula->setText(QStringLiteral("\\tau \\ = \\ exp \\ (- 7 \\cdot 10 ^-4 \\ \\cdot \\ ( %1 \\ - \\ 0.5 \\cdot d ) ) ").arg(distance));
    DistanceLabel->setText(distance + QStringLiteral(" - расстояние от геометрического центра пролива до облучаемого объекта, м"));
    // Hiding the row through the layout takes its label away together with the field, which hiding
    // the widget alone would not do.
    for (QWidget* field : windFields_)
        firePage_->setRowVisible(field, wind);
    firePage_->setRowVisible(thetaField_, wind);
    for (QWidget* field : cdefFields_)
        fluxPage_->setRowVisible(field, wind);
    // For q = 20 kW/m2 and V = 1000 m3 the tank formula gives ln(ttf) of about 6.48 and the
    // pressure vessel formula about 8.18, so the choice changes the result considerably.
    TtfFormula->setText(ComboBox2->currentIndex() == 1
                            ? QStringLiteral("ln (ttf)  \\ = \\ -0.947 \\cdot ln(q) \\ + \\ 8.835 \\ \\cdot V ^0.032")
                            : QStringLiteral("ln (ttf)  \\ = \\ -1.128 \\cdot ln(q) \\ - \\ 2.667 \\cdot 10 ^-5 \\ \\cdot V \\ + \\ 9.887"));
    // Not just a label: this carries the selected equipment into the method object, and the next
    // Calculate works with it.
    poolMethod().pool.Equipment = ComboBox2->currentIndex() == 1 ? TEquipmentKind::PressureVessel : TEquipmentKind::Tank;
}

void THeatRadiationWnd::SetULabel()
{
    if (!IsPoolWindCode(MethodCode))
        return;
    // The boundary belongs to the stronger wind: u* = 1 exactly takes the 55 and 0.67 formula.
    // While the dataset is closed there is no row to read, and the formula for u* below 1 is
    // shown. PrintTemplateName uses the same limit, so both must change together.
    const bool strong = HELDRA_INFO->Active() && Value(QStringLiteral("TVE")) >= 1;
    FlameFormula->setText(strong ? QStringLiteral("L \\ = \\ 55 \\cdot d \\cdot ( m' / ( P _a \\cdot \\sqrt g \\cdot d) ) ^0.67 \\ \\cdot u _* "
                                                  "^0.21 \\ \\ при \\ u _* \\ge 1 ")
                                 : QStringLiteral("L \\ = \\ 42 \\cdot d \\cdot ( m' / ( P _a \\cdot \\sqrt g \\cdot d) ) ^0.61  \\ \\ при "
                                                  "\\ u _* < 1 "));
}

void THeatRadiationWnd::MethodRowDefaults()
{
    // Starting values for a new row: air density in D and walking speed in G, both of which the
    // user can edit. CL01 has no field on these pages; EfClick passes it to the reference table
    // picker. The frequency CP is filled in only when the calculation has a source scenario, and
    // is otherwise left as it was.
    HELDRA_INFO->FieldByName(QStringLiteral("D"))->SetAsFloat(1.22);
    HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->SetAsInteger(1000);
    HELDRA_INFO->FieldByName(QStringLiteral("G"))->SetAsFloat(5);
    // The declared scenario's frequency.
    if (!SourceId.isEmpty())
        HELDRA_INFO->FieldByName(QStringLiteral("CP"))
            ->SetAsFloat(static_cast<double>(ParseNumberText(DM->GetSqlValue(QStringLiteral("select CHAST from RISKDO_DAT where IDDAT=?"), {SourceId}), ENumberSigns::Kept)));
}

void THeatRadiationWnd::FormatColumns()
{
    // The formats affect how numbers are displayed, not the stored values. FindField is checked
    // for null, so a column absent from the dataset is skipped.
    for (const char* column : {"G", "SF", "GMIN", "G1", "K10"})
        if (auto* field = HELDRA_INFO->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.00");
    for (const auto& [column, format] : {std::pair{"VAR3", "#0.00"}, {"VAR4", "#0.0000"}, {"VAR5", "#0.000"}, {"VAR8", "#0.000"},
                                         {"VAR9", "#0.000"}, {"VAR10", "#0.000"}, {"VAR12", "#0.00"}, {"VAR13", "#0.000"},
                                         {"VAR14", "#0.00"}})
        if (auto* field = HELDRA_ADDONS->FindField(QLatin1String(column)))
            field->DisplayFormat = QLatin1String(format);
    // The levels belong to the current row, so they are reopened together with the column setup.
    openLevels();
}

void THeatRadiationWnd::openLevels()
{
    // The old query is closed and cleared before the new text is set, since the dataset may still
    // be open for the previous row.
    HELDRA_ANIMATION->CloseAndClearSql();
    HELDRA_ANIMATION->SelectSQL().SetText(QStringLiteral("select * from HELDRA_ANIMATION where IDM=:ID order by G"));
    // With no calculation row an empty string is bound, which avoids reading ID from an empty
    // dataset.
    HELDRA_ANIMATION->Params()[0].SetValue(HELDRA_INFO->IsEmpty() ? QString()
                                                                  : HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
    HELDRA_ANIMATION->Open();
}

void THeatRadiationWnd::showMessages(const QList<TFireMessage>& messages)
{
    // Messages appear one after another in the order the calculation produced them; the last
    // argument is true for those that are not mere information.
    for (const TFireMessage& message : messages)
        MessageBox(WarningCaption, message.Text, !message.Information);
}

void THeatRadiationWnd::CalcActExecute()
{
    RulerOff();
    // If saving fails the calculation stops here, so it does not run on values that differ from
    // the stored row.
    if (!SaveAll())
        return;
    // Calculate works on this copy, and nothing reaches the dataset until StoreRow. The messages
    // are held back until the results are stored.
    TMethodRow row = CurrentRow();
    const QList<TFireMessage> messages = poolMethod().pool.Calculate(row);
    StoreRow(row);
    showMessages(messages);
    // The calculation may have moved u* across 1, so the flame formula is chosen again from the
    // stored value.
    SetULabel();
    ChartComboBox->setCurrentIndex(0);
    PreparePoolCharts();
    PageControl1->setCurrentIndex(0);
    DrowZones(true);
    AddDescriptor();
}

void THeatRadiationWnd::LocalCalcExecute(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The tank calculator returns the area through its last argument. It starts at 0, so if the
    // calculator leaves it alone the old TG stays. Codes above 1000 use 1035 for it, the others
    // 35.
    if (tag == 1) {
        RulerOff();
        double area = 0;
        ShowTankDepressurisationCalc(DataSource.get(), MethodCode > 1000 ? 1035 : 35, area);
        if (area > 0)
            SetValue(QStringLiteral("TG"), area);
        return;
    }
    TMethodRow row = CurrentRow();
    // Stays empty for the diameter, which reports nothing; just the wind calculation can fill it.
    QList<TFireMessage> messages;
    if (tag == 0)
        poolMethod().pool.LocalCalcDiameter(row);
    else
        messages = poolMethod().pool.LocalCalcWind(row);
    SaveMethodRow(row);
    // The row was saved past the bound fields, so the dataset is read again and put back on the
    // same ID for them to show the new values.
    HELDRA_INFO->ReQueryAndRelocate(QStringLiteral("ID"));
    showMessages(messages);
    SetULabel();
}

void THeatRadiationWnd::CalcTActExecute()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The calculator is given nothing but the row's ID, so pending edits have to be saved before
    // it opens. A result above -1 leads to a fresh read of the row.
    SaveAll();
    if (ShowPoolFireExposureTimeCalc(HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()) > -1)
        HELDRA_INFO->ReQueryAndRelocate(QStringLiteral("ID"));
}

void THeatRadiationWnd::SelActExecute(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    if (tag == 6) {
        SaveAll();
        ShowGasDensityCalc(DataSource.get(), 1);
        return;
    }
    // The factory must be set before the picker opens, and CloseClassifier ends that use whether
    // or not anything was picked.
    SetClassifierFactory(CurKODP);
    const QString answer = Libraries.CatShowKl ? PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLAIRPAR"), 0, 1, QString(), QString())
                                               : QString();
    CloseClassifier();
    // The answer is a list separated by semicolons whose first part is the record's ID. It is
    // empty when the library is unavailable, and the density is then left alone.
    const QString code = answer.section(QLatin1Char(';'), 0, 0);
    if (code.isEmpty())
        return;
    const auto rows = DM->GetRows(QStringLiteral("select RHO from KLAIRPAR where ID=?"), {code});
    if (!rows.empty())
        SetValue(QStringLiteral("D"), rows.front().value(0).toDouble());
}

void THeatRadiationWnd::EfClick(int tag)
{
    if (AccidentId.isEmpty() || HELDRA_INFO->IsEmpty())
        return;
    // Moves a calculation kind into the range of the current code: 75 stays 75 for code 72 and
    // becomes 1075 for code 1072.
    const int offset = MethodCode > 1000 ? 1000 : 0;
    SaveAll();
    switch (tag) {
    case 0:
    case 2:
        // A result of zero means there is no new Ef, and the value in the field is kept. The two
        // zeros stand where item 1 passes the burning rate and flame height.
        if (const double ef = EfOfCalculatorItem(this, tag, AccidentId, MethodCode, Value(QStringLiteral("S1")), 0, 0); ef != 0)
            SetValue(QStringLiteral("V"), ef);
        break;
    case 1: {
        const double ef = EfOfCalculatorItem(this, tag, AccidentId, MethodCode, Value(QStringLiteral("S1")),
                                             Value(QStringLiteral("ANGLE_DELTA")), Value(QStringLiteral("S2")));
        if (ef != 0)
            SetValue(QStringLiteral("V"), ef);
        // The burning rate the calculator took from the accident's own burning-rate calculation.
        if (Value(QStringLiteral("ANGLE_DELTA")) == 0) {
            // Looked up just when the field holds zero, so a rate entered by the user is not
            // overwritten. A missing row or a null value leaves the zero.
            const auto rows = DM->GetRows(QStringLiteral("select ANGLE_DELTA from HELDRA_INFO where IDM=? and PKIND=?"),
                                          {AccidentId, 75 + offset});
            if (!rows.empty() && !rows.front().value(0).isNull())
                SetValue(QStringLiteral("ANGLE_DELTA"), rows.front().value(0).toDouble());
        }
        break;
    }
    case 3: {
        SetClassifierFactory(CurKODP);
        // For wind codes the filter leaves out records 21 to 25; the other codes see the whole
        // table.
        const QString answer = Libraries.CatShowKl
                                   ? PickWithShowKl(Libraries.CatShowKl, QStringLiteral("HELDRA_DENSITYHR"), 0, 1,
                                                    IsPoolWindCode(MethodCode) ? QStringLiteral("(ID<21 or ID>25)") : QString(),
                                                    HELDRA_INFO->FieldByName(QStringLiteral("CL01"))->AsString())
                                   : QString();
        CloseClassifier();
        const QString code = answer.section(QLatin1Char(';'), 0, 0);
        const auto rows = code.isEmpty() ? std::vector<QVariantList>()
                                         : DM->GetRows(QStringLiteral("select EF, M from HELDRA_DENSITYHR where ID=?"), {code});
        if (!rows.empty()) {
            // The query returns EF first and M second, so column 1 goes to the burning rate and
            // column 0 to Ef. Both are replaced together, to keep the pair from one record.
            SetValue(QStringLiteral("ANGLE_DELTA"), rows.front().value(1).toDouble());
            SetValue(QStringLiteral("V"), rows.front().value(0).toDouble());
        }
        break;
    }
    default:
        // 25 the hydrocarbon liquids' calculation, 44 an archived Ef.
        SetValue(QStringLiteral("V"), PickFromArchive(tag));
        break;
    }
}

void THeatRadiationWnd::BurningRateClick(int tag)
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // Archive items and the reference item share this handler; -1 is the one negative tag in the
    // menu. Tag 43 shows the note on mixtures before its archive opens.
    if (tag >= 0) {
        if (tag == 43)
            ShowMixtureNote(this, false);
        SetValue(QStringLiteral("ANGLE_DELTA"), PickFromArchive(tag));
        return;
    }
    SetClassifierFactory(CurKODP);
    const std::optional<double> rate =
        SubstanceReferenceNumber(DM->GetAccidentSubstanceCode(AccidentId), ReferenceConditionsWarm, 510, 25);
    // When the reference data has no rate for the substance, the field becomes 0. EfClick treats
    // that zero as "not given" and may fill the rate from the accident's own calculation.
    SetValue(QStringLiteral("ANGLE_DELTA"), rate.value_or(0));
}

void THeatRadiationWnd::SpillAreaClick(int tag)
{
    if (tag == 0) {
        LocalCalcExecute(1);
        return;
    }
    // Just a positive area replaces TG, so a pick that yields zero leaves the entered value in
    // place.
    if (const double area = PickFromArchive(tag); area > 0)
        SetValue(QStringLiteral("TG"), area);
}

QString THeatRadiationWnd::PrintTemplateName() const
{
    // Base codes 9 and 28 share one template, and PrintItemClick tells it which sheet to use. For
    // 72 and 220 the template follows the flame formula: u* of 1 or more takes the first, less
    // takes the second.
    switch (BaseCode(MethodCode)) {
    case 9:
    case 28:
        return QStringLiteral("heldra_calc649_4.jdbr");
    case 23:
        return QStringLiteral("heldra_calc40429.jdbr");
    case 72:
    case 220:
        return Value(QStringLiteral("TVE")) >= 1 ? QStringLiteral("heldra_calc649_1.jdbr") : QStringLiteral("heldra_calc649_2.jdbr");
    default:
        return QStringLiteral("heldra_calc40403.jdbr");
    }
}

void THeatRadiationWnd::PrintItemClick()
{
    if (HELDRA_INFO->IsEmpty())
        return;
    // The report type keeps the full code, so 1009 is passed as 1009 although the template is
    // chosen by base code 9. These shared values are set before PrintTemplate is called.
    Heldra.ReportType = QString::number(MethodCode);
    Heldra.ReportObject = AccidentId;
    QStringList variables{QStringLiteral("PID=") + AccidentId,
                          QStringLiteral("PIDM=") + HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString(),
                          QStringLiteral("TTYPE=") + QString::number(MethodCode)};
    // The two sheet variables are opposites: base code 9 turns on the first sheet, 28 the second.
    // Other codes do not pass them.
    if (BaseCode(MethodCode) == 9)
        variables << QStringLiteral("_Лист01=1") << QStringLiteral("_Лист02=0");
    else if (BaseCode(MethodCode) == 28)
        variables << QStringLiteral("_Лист01=0") << QStringLiteral("_Лист02=1");
    PrintTemplate(PrintTemplateName(), variables);
}

QImage THeatRadiationWnd::DescriptorPicture() const
{
    return ChartPicture();
}

QString THeatRadiationWnd::PageHelpTopic(int tag) const
{
    // The tags are the numbers given to AddHelpButton when the pages were built.
    return PoolTopic(MethodCode, tag);
}

QString ShowHeatRadiationMap(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth)
{
    return RunMapWindow<THeatRadiationWnd>(waitForm, methodCode, accidentId, fourth, true, [&](THeatRadiationWnd& w) {
        w.SetMode();
        // Called explicitly even though SetMode resets the equipment box: the box emits no signal
        // when its index is already 0, and the captions would stay empty.
        w.SetLabels();
        w.ZoneComboBox->setCurrentIndex(0);
        // Charts and zones come last, once the mode, the labels and the zone choice are settled.
        // DrowZones gets false here and true after a calculation.
        w.PreparePoolCharts();
        w.DrowZones(false);
    });
}

}   // namespace heldra
