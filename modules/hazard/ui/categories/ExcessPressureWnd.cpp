#include "modules/hazard/ui/categories/ExcessPressureWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/register/ArchivePicks.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"
#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"
#include "modules/hazard/ui/categories/ZCoefficientPicks.h"
#include "modules/hazard/ui/pipeline/PipelineMenus.h"
#include "modules/hazard/ui/register/ArchivePicker.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

const QString IndividualText = QStringLiteral("для индивидуальных горючих веществ, состоящих из атомов С, Н, О, N, Cl, Вr, I, F");
const QString OtherText = QStringLiteral("для индивидуальных веществ, кроме увеществ, состоящих из атомов С, Н, О, N, Cl, Вr, I, F, "
                                         "а также для смесей");
const QString OtherText16 = QStringLiteral("для индивидуальных веществ, кроме веществ, состоящих из атомов С, Н, О, N, Cl, Вr, I, F, "
                                           "а также для смесей");
const QString DustText = QStringLiteral("горючие пыли");
const QString MixtureText = QStringLiteral("для смесей, содержащих горючие газы (пары) и пыли");
const QString WaterText = QStringLiteral("для веществ и материалов, способных сгорать при взаимодействии с водой, кислородом воздуха "
                                         "или друг с другом с образованием волн давления");
const QString WaterText19 = QStringLiteral("для веществ и материалов, способных сгорать при взаимодействии с водой, кислородом "
                                           "воздуха или друг с другом");

const QString IndividualHeading = QStringLiteral("кПа, для индивидуальных горючих веществ, состоящих из атомов С, Н, О, N, Cl, Вr, "
                                                 "I, F, рассчитывают по формуле");
const QString HeatHeading = QStringLiteral("кПа, для индивидуальных веществ, кроме упомянутых, а также для смесей");

const QString StoichiometricFormula = QStringLiteral(
    "\\Delta P \\ = \\ ( P _{max} - P _0 ) \\cdot ( m \\cdot Z / V _{св} \\cdot \\rho _{г,п} ) \\cdot ( 100 / C _{ст} ) "
    "\\cdot ( 1 / K _н )");
const QString HeatFormula = QStringLiteral(
    "\\Delta P \\ = \\ ( H _т \\cdot m \\cdot P _0 \\cdot Z / V _{св} \\cdot \\rho _в \\cdot C _p \\cdot T _0 ) \\cdot ( 1 / K _н )");

const QString DustMassLabel = QStringLiteral("- расчетная масса взвешенной в объеме помещения горючей\r\n"
                                             " пыли, образовавшейся в результате аварийной ситуации:");
const QString GasMassLabel = QStringLiteral("- масса горючего газа (ГГ) или паров\r\n легковоспламеняющихся (ЛВЖ) и горючих\r\n"
                                            " жидкостей (ГЖ):");

// The calculations of masses the archive offers, with the column each answers in kg.
constexpr int MassArchiveTag = 0;

QLabel* LabelOf(QWidget* window, const QWidget* edit)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == edit)
            return label;
    return nullptr;
}

}   // namespace

TDeltaPrCalkWnd::TDeltaPrCalkWnd()
    : TAccidentWnd(QStringLiteral("DeltaPrCalkWnd"),
                   QStringLiteral("Расчет избыточного давления для горючих газов, паров легковоспламеняющихся, горючих "
                                  "жидкостей, пыли"))
{
    auto* recommended = new QPushButton(QStringLiteral("Допустимые знач."), this);
    recommended->setObjectName(QStringLiteral("GetRecValAct"));
    recommended->setToolTip(QStringLiteral("Подставить допустимые значения"));
    recommended->setAutoDefault(false);
    connect(recommended, &QPushButton::clicked, this, ShowingErrors(this, [this] { GetRecValActExecute(); }));
    FormulaPanel()->addWidget(recommended, 0, Qt::AlignLeft);
    auto* method = new QPushButton(QStringLiteral("Методика"), this);
    method->setObjectName(QStringLiteral("ShowMetAct"));
    method->setAutoDefault(false);
    connect(method, &QPushButton::clicked, this, [this] { openHelp(TRoomPressureHelp::Method); });
    FormulaPanel()->addWidget(method, 0, Qt::AlignLeft);
    auto* fill = new QPushButton(QStringLiteral("Заполнить параметры из справочника"), this);
    fill->setObjectName(QStringLiteral("GetParamact"));
    fill->setAutoDefault(false);
    fill->setEnabled(static_cast<bool>(Libraries.CatGetKlSVPar));
    connect(fill, &QPushButton::clicked, this, ShowingErrors(this, [this] { GetParamactExecute(); }));
    FormulaPanel()->addWidget(fill, 0, Qt::AlignLeft);

    auto* classLine = new QHBoxLayout;
    classLine->addWidget(new QLabel(QStringLiteral("Расчет для:"), this));
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    classLine->addWidget(ComboBox, 1);
    FormulaPanel()->addLayout(classLine);
    Heading = new QLabel(this);
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setWordWrap(true);
    FormulaPanel()->addWidget(Heading);
    formula_ = new TMathLabel(this);
    formula_->setObjectName(QStringLiteral("Formula"));
    FormulaPanel()->addWidget(formula_);

    individual_ << addInput(QStringLiteral("TG"), QStringLiteral("Pmax - максимальное давление взрыва стехиометрической "
                                                                   "газовоздушной или паровоздушной смеси в замкнутом объеме, кПа:"));
    addHelpButton(individual_.back(), TRoomPressureHelp::Reference, QStringLiteral("GetLocalHelp01"));
    MassEdit = addInput(QStringLiteral("K3"), GasMassLabel);
    MassButton = addInputButton(MassEdit, QStringLiteral("Sel05Act"), QStringLiteral("Вычислить массу горючего вещества"));
    addInput(QStringLiteral("METEO_PPA"), QStringLiteral("P0 - начальное давление, кПа:"));
    ZEdit = addInput(QStringLiteral("WIND_DEGREE"), QStringLiteral("Z - коэффициент участия горючего во взрыве:"));
    ZButton = addInputButton(ZEdit, QStringLiteral("Sel02Act"), QStringLiteral("Коэффициент участия горючего во взрыве"));
    addHelpButton(ZEdit, TRoomPressureHelp::Reference, QStringLiteral("GetLocalHelp01Z"));
    addInput(QStringLiteral("CP"), QStringLiteral("Vсв - свободный объем помещения, м3:"));
    TKVDBEdit* density = addInput(QStringLiteral("D"), QStringLiteral("ρг,п - плотность газа или пара при расчетной температуре, кг/м3:"));
    individual_ << density;
    addInputButton(density, QStringLiteral("Sel03Act"), QStringLiteral("Вычислить плотность газа или пара"));
    TKVDBEdit* stoichiometric = addInput(QStringLiteral("K2"), QStringLiteral("Cст - стехиометрическая концентрация ГГ или паров "
                                                                               "ЛВЖ и ГЖ, % (об.):"));
    individual_ << stoichiometric;
    QToolButton* stoichiometricButton = addInputButton(stoichiometric, QStringLiteral("Sel04Act"),
                                                       QStringLiteral("Вычислить стехиометрическую концентрацию"));
    TKVDBEdit* leakage = addInput(QStringLiteral("WIND_TEMP"), QStringLiteral("Kн - коэффициент, учитывающий негерметичность помещения и "
                                                                             "неадиабатичность процесса горения:"));
    addHelpButton(leakage, TRoomPressureHelp::Leakage, QStringLiteral("Local01Hlp"));
    TKVDBEdit* heatOfCombustion = addInput(QStringLiteral("Q0"), QStringLiteral("Hт - теплота сгорания, Дж/кг:"));
    heat_ << heatOfCombustion;
    QToolButton* heatButton = addInputButton(heatOfCombustion, QStringLiteral("GetHtAct"), QStringLiteral("Вычислить теплоту сгорания"));
    TKVDBEdit* airTemperature = addInput(QStringLiteral("T"), QStringLiteral("T0 - начальная температура воздуха, K:"));
    heat_ << airTemperature;
    QToolButton* airButton = addInputButton(airTemperature, QStringLiteral("GetAirPar"), QString());
    airButton->setText(QStringLiteral("..."));
    addHelpButton(airTemperature, TRoomPressureHelp::AirTemperature, QStringLiteral("Local02Hlp"));
    heat_ << addInput(QStringLiteral("X"), QStringLiteral("Cp - теплоемкость воздуха, Дж/(кг·К):"));
    TKVDBEdit* airDensity = addInput(QStringLiteral("H"), QStringLiteral("ρв - плотность воздуха до взрыва при начальной температуре T0, кг/м3:"));
    heat_ << airDensity;
    QToolButton* airDensityButton = addInputButton(airDensity, QStringLiteral("GetAirRho"), QString());
    connect(airButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { GetAirParExecute(); }));
    connect(airTemperature, &QLineEdit::editingFinished, this, ShowingErrors(this, [this, airTemperature] {
        // The edit's own text: the row may not have taken it yet.
        const QString typed = airTemperature->text().trimmed();
        if (!typed.isEmpty())
            ApplyAirRow(NearestAirRow(static_cast<double>(ParseNumberText(typed, ENumberSigns::Kept))));
    }));
    connect(airDensityButton, &QToolButton::clicked, this, ShowingErrors(this, [this] {
        ensureRow();
        const double rho = ShowAirDensityCalc(RowData()->FieldByName(QStringLiteral("ID"))->AsString(), AccidentId, MethodCode);
        if (rho >= 0)
            storeValue(QStringLiteral("H"), rho);
    }));
    TKVDBEdit* result = AddEdit(QStringLiteral("GEdit"), QStringLiteral("G"), true);
    LabelOf(this, result)->setText(QStringLiteral("ΔP - избыточное давление взрыва, кПа:"));

    ZMenu = new QMenu(this);
    ZMenu->addAction(QStringLiteral("Рассчитать"), this, ShowingErrors(this, [this] {
        if (const auto z = CalculateZCoefficient(AccidentId, RowData()->FieldByName(QStringLiteral("ID"))->AsString()))
            storeValue(QStringLiteral("WIND_DEGREE"), *z);
    }));
    ZMenu->addAction(QStringLiteral("Выбрать из таблицы"), this, ShowingErrors(this, [this] {
        if (const auto z = PickTabulatedZCoefficient())
            storeValue(QStringLiteral("WIND_DEGREE"), *z);
    }));

    MassMenu = new QMenu(this);
    const auto massItem = [this](const QString& text, std::function<double()> calculator) {
        MassMenu->addAction(text, this, ShowingErrors(this, [this, calculator] {
            const double mass = calculator();
            if (mass > 0)
                storeValue(QStringLiteral("K3"), mass);
        }));
    };
    const auto code = [this](int low) { return MethodCode < 1000 ? low : low + 1000; };
    massItem(QStringLiteral("масса горючего вещества, поступившая в помещение, окружающее пространство"),
             [this] { return ShowRoomSubstanceMassCalc(RowSource(), 0); });
    massItem(QStringLiteral("масса паров жидкости m, поступивших в помещение при наличии нескольких источников испарения"),
             [this] { return ShowMultiSourceVapourMassCalc(RowData()->FieldByName(QStringLiteral("ID"))->AsString(), 0); });
    massItem(QStringLiteral("расчет массы паров ЛВЖ, выходящих через дыхательную арматуру"),
             [this, code] { return ShowBreathingValveVapourMassCalc(RowSource(), code(36)); });
    massItem(QStringLiteral("расчет массы паров ЛВЖ при испарении со свободной поверхности в резервуаре"),
             [this] { return ShowTankSurfaceVapourMassCalc(RowSource(), MethodCode); });
    massItem(QStringLiteral("разгерметизация надземного резервуара"), [this, code] {
        double spillArea = 0;
        return ShowTankDepressurisationCalc(RowSource(), code(35), spillArea);
    });
    massItem(QStringLiteral("масса испарившегося сжиженного углеводородного газа из пролива"),
             [this, code] { return ShowLpgSpillEvaporationCalc(RowSource(), code(45)); });
    massItem(QStringLiteral("масса паров при испарении жидкости, нагретой выше расчетной температуры, но не выше температуры "
                            "кипения жидкости"),
             [this, code] { return ShowOverheatedLiquidVapourCalc(RowSource(), code(44)); });
    massItem(QStringLiteral("масса природного газа"), [this, code] {
        const int gasCode = code(110);
        const QString accident = ShowMassOfGas(BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных...")), gasCode,
                                               AccidentId, QString())
                                     .section(QLatin1Char(';'), 0, 0);
        return 1000 * static_cast<double>(ParseNumberText(DM->GetSqlValue(
                          QStringLiteral("select first 1 M from HELDRA_INFO where IDM=? and PKIND=?"), {accident, gasCode}), ENumberSigns::Kept));
    });
    MassMenu->addAction(QStringLiteral("Выбор из архива"), this, ShowingErrors(this, [this] { PickMassFromArchive(); }));

    QMenu* stoichiometricMenu = new QMenu(this);
    stoichiometricMenu->addAction(QStringLiteral("Для горючих веществ, состоящих из атомов С, Н, О, N,  F, Cl, Br, J"), this,
                                  ShowingErrors(this, [this] { ShowStoichiometricConcentrationCalc(RowSource()); }));
    stoichiometricMenu->addAction(QStringLiteral("Для горючих веществ, состоящих из атомов С, Н, О, N, S, Si, Р, F, Cl, Br, J"), this,
                                  ShowingErrors(this, [this] { ShowStoichiometricConcentrationExtendedCalc(RowSource(), QString()); }));

    connect(ZButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { Sel02ActExecute(); }));
    connect(MassButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { Sel05ActExecute(); }));
    connect(findChild<QToolButton*>(QStringLiteral("Sel03Act")), &QToolButton::clicked, this, ShowingErrors(this, [this] {
        ensureRow();
        ShowGasDensityCalc(RowSource(), 0);
    }));
    connect(stoichiometricButton, &QToolButton::clicked, this, ShowingErrors(this, [this, stoichiometricButton, stoichiometricMenu] {
        ensureRow();
        stoichiometricMenu->exec(stoichiometricButton->mapToGlobal(QPoint(0, stoichiometricButton->height())));
    }));
    HeatMenu = new QMenu(this);
    TMenuItems heatItems = CombustionHeatMenu();
    heatItems << std::pair{QStringLiteral("Для индивидуальных горючих веществ по ТКП 474-2013"), 101}
              << std::pair{QStringLiteral("Для смесей ГЖ и нефтепродуктов по ТКП 474-2013"), 102}
              << std::pair{QStringLiteral("Для смесей ГГ и паров ЛВЖ по ТКП 474-2013"), 103};
    for (const auto& item : heatItems)
        HeatMenu->addAction(item.first, this, ShowingErrors(this, [this, tag = item.second] { HtClick(tag); }));
    connect(heatButton, &QToolButton::clicked, this, ShowingErrors(this, [this, heatButton] {
        ensureRow();
        HeatMenu->exec(heatButton->mapToGlobal(QPoint(0, heatButton->height())));
    }));
    connect(ComboBox, &QComboBox::activated, this, [this](int item) { ShowingErrors(this, [this, item] { ComboBoxChange(item); })(); });
}

void TDeltaPrCalkWnd::GetParamactExecute()
{
    if (AccidentId.isEmpty() || !Libraries.CatGetKlSVPar)
        return;
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(CurKODP).constData());
    const QString code = DM->GetAccidentSubstanceCode(AccidentId);
    storeValue(QStringLiteral("Q0"), SubstanceReferenceNumber(code, ReferenceConditionsCold, 541, 16).value_or(0));
    storeValue(QStringLiteral("D"), SubstanceReferenceNumber(code, ReferenceConditionsCold, 312, 107).value_or(0));
}

QString TDeltaPrCalkWnd::NearestAirRow(double temperature) const
{
    const int nearest = DM->GetNearestAirTemperature(static_cast<int>(temperature));
    return DM->GetSqlValue(QStringLiteral("select first 1 ID from KLAIRPAR where TK=?"), {nearest});
}

void TDeltaPrCalkWnd::GetAirParExecute()
{
    if (!Libraries.CatShowKl)
        return;
    ApplyAirRow(PickClassifierCode(QStringLiteral("KLAIRPAR"), NearestAirRow(Value(QStringLiteral("T")))));
}

void TDeltaPrCalkWnd::ApplyAirRow(const QString& airId)
{
    if (airId.isEmpty())
        return;
    const auto rows = DM->GetRows(QStringLiteral("select TK, C0, RHO from KLAIRPAR where ID=?"), {airId});
    if (rows.empty())
        return;
    ensureRow();
    SetValue(QStringLiteral("T"), rows.front().value(0).toDouble());
    SetValue(QStringLiteral("X"), rows.front().value(1).toDouble());
    SetValue(QStringLiteral("H"), rows.front().value(2).toDouble());
    PostRow();
}

void TDeltaPrCalkWnd::HtClick(int tag)
{
    ensureRow();
    const QString rowId = RowData()->FieldByName(QStringLiteral("ID"))->AsString();
    if (tag == 0) {
        ShowGasCombustionHeatCalc(RowSource(), 2, 0);
        PostRow();
        return;
    }
    if (tag == 3) {
        GetParamactExecute();
        return;
    }
    double heat = -1;
    if (tag == 101)
        heat = ShowSubstanceCombustionHeatCalc(rowId, AccidentId, tag);
    else if (tag == 102)
        heat = ShowLiquidMixtureCombustionHeatCalc(rowId, AccidentId, tag);
    else if (tag == 103)
        heat = ShowGasMixtureCombustionHeatCalc(rowId, AccidentId, tag);
    else
        heat = PickValueFromArchive(rowId, AccidentId, tag, QStringLiteral("0"), QString());   // 0 when nothing is picked
    // A cancelled calculator answers -1 and leaves the heat as it was.
    if (heat != -1)
        storeValue(QStringLiteral("Q0"), 1000 * heat);
}

TKVDBEdit* TDeltaPrCalkWnd::addInput(const QString& column, const QString& caption)
{
    TKVDBEdit* edit = AddEdit(column + QStringLiteral("Edit"), column);
    LabelOf(this, edit)->setText(caption);
    return edit;
}

void TDeltaPrCalkWnd::openHelp(TRoomPressureHelp help)
{
    const QString topic = RoomPressureHelpTopic(help, MethodCode, Heldra.TaskNumber, ComboBox->currentIndex());
    if (!topic.isEmpty())
        OpenHelpTopic(QStringLiteral("heldra.chm#") + topic);
}

void TDeltaPrCalkWnd::addHelpButton(TKVDBEdit* edit, TRoomPressureHelp help, const QString& name)
{
    QToolButton* button = addInputButton(edit, name, help == TRoomPressureHelp::Reference ? QStringLiteral("Ссылка на нормативную документацию")
                                                                                          : QString());
    button->setText(QStringLiteral("?"));
    connect(button, &QToolButton::clicked, this, [this, help] { openHelp(help); });
}

QToolButton* TDeltaPrCalkWnd::addInputButton(TKVDBEdit* edit, const QString& name, const QString& hint)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    button->setToolTip(hint);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    CalcGrid()->getItemPosition(CalcGrid()->indexOf(edit), &row, &column, &rowSpan, &columnSpan);
    CalcGrid()->addWidget(button, row, 2);
    return button;
}

// ---- the class list ----

void TDeltaPrCalkWnd::fillClassList()
{
    struct TEntry
    {
        QString Text;
        TPressureClass Kind;
    };
    std::vector<TEntry> entries = {{IndividualText, TPressureClass::Individual}, {OtherText, TPressureClass::Other},
                                   {DustText, TPressureClass::Dust},             {MixtureText, TPressureClass::Mixture},
                                   {WaterText, TPressureClass::WaterReactive}};
    int selected = 0;
    bool enabled = true;
    QString heatHeading = HeatHeading;
    switch (MethodCode) {
    case 16: case 1016:
        entries = {{IndividualText, TPressureClass::Individual}, {OtherText16, TPressureClass::Other},
                   {WaterText, TPressureClass::WaterReactive}};
        heatHeading = QStringLiteral("кПа, ") + OtherText16;
        break;
    case 17: case 32: case 1017: case 1032:
        selected = 2;
        enabled = false;
        break;
    case 19: case 1019:
        entries[1] = {WaterText19, TPressureClass::WaterReactive};
        selected = 1;
        enabled = false;
        heatHeading = QStringLiteral("кПа, ") + WaterText19;
        setWindowTitle(QStringLiteral("Избыточное давление для веществ и материалов, способных сгорать при взаимодействии с "
                                      "водой, кислородом воздуха или друг с другом с образованием волн давления. А.5. "
                                      "Приложение А."));
        break;
    case 31: case 1031:
        entries.resize(3);
        break;
    default:   // 3001, the register's 1131 and any other code: the whole list
        break;
    }
    ComboBox->clear();
    for (const TEntry& entry : entries)
        ComboBox->addItem(entry.Text, static_cast<int>(entry.Kind));
    ComboBox->setCurrentIndex(selected);
    ComboBox->setEnabled(enabled);
    selected_ = selected;
    Heading->setProperty("heatHeading", heatHeading);
    ZEdit->setEnabled(!waterReactiveCode());
    ZButton->setEnabled(!waterReactiveCode());
}

TPressureClass TDeltaPrCalkWnd::SelectedClass() const
{
    return static_cast<TPressureClass>(ComboBox->currentData().toInt());
}

void TDeltaPrCalkWnd::showPage()
{
    const TPressureClass kind = SelectedClass();
    const bool individual = kind == TPressureClass::Individual;
    const bool heat = kind == TPressureClass::Other || kind == TPressureClass::Dust || kind == TPressureClass::WaterReactive;
    const bool any = individual || heat;
    for (TKVDBEdit* edit : individual_)
        SetLineVisible(CalcGrid(), edit, individual);
    for (TKVDBEdit* edit : heat_)
        SetLineVisible(CalcGrid(), edit, heat);
    for (int row = 0; row < CalcGrid()->rowCount(); ++row) {
        QLayoutItem* item = CalcGrid()->itemAtPosition(row, 1);
        auto* edit = item ? qobject_cast<TKVDBEdit*>(item->widget()) : nullptr;
        if (edit && !individual_.contains(edit) && !heat_.contains(edit))
            SetLineVisible(CalcGrid(), edit, any);
    }
    formula_->setVisible(any);
    Heading->setVisible(any);
    formula_->setText(individual ? StoichiometricFormula : HeatFormula);
    Heading->setText(QStringLiteral("Избыточное давление взрыва ΔP, ")
                     + (individual ? IndividualHeading
                        : kind == TPressureClass::Dust ? QStringLiteral("кПа, для горючих пылей")
                                                       : Heading->property("heatHeading").toString()));
    LabelOf(this, MassEdit)->setText(kind == TPressureClass::Dust ? DustMassLabel : GasMassLabel);
}

void TDeltaPrCalkWnd::ApplyConfiguration()
{
    SetFormat({QStringLiteral("D")}, QStringLiteral("#0.000"));
    // ΔP is kept unrounded; it shows in kPa to two decimals, as the prints do.
    SetFormat({QStringLiteral("G")}, QStringLiteral("0.00"));
    Sel01Button->setVisible(false);
    fillClassList();
    if (RowData()->State() == dsInsert)
        setDefaults(waterReactiveCode());
    showPage();
}

void TDeltaPrCalkWnd::setDefaults(bool withZ)
{
    SetValue(QStringLiteral("WIND_TEMP"), 3);
    SetValue(QStringLiteral("METEO_PPA"), 101);
    SetValue(QStringLiteral("TG"), 900);
    SetValue(QStringLiteral("X"), 1010);
    if (withZ)
        SetValue(QStringLiteral("WIND_DEGREE"), 1);
}

void TDeltaPrCalkWnd::ComboBoxChange(int item)
{
    const bool stored = RowData()->Active() && !RowData()->IsEmpty()
        && !RowData()->FieldByName(QStringLiteral("ID"))->AsString().isEmpty();
    if (stored) {
        QMessageBox question(QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Результаты расчета будут очищены?"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        if (question.exec() != QMessageBox::Yes) {
            ComboBox->setCurrentIndex(selected_);
            return;
        }
        if (RowData()->State() != dsEdit && RowData()->State() != dsInsert)
            RowData()->Edit();
        RowData()->FieldByName(QStringLiteral("G"))->Clear();
        if (waterReactiveCode())
            SetValue(QStringLiteral("WIND_DEGREE"), 1);
        PostRow();
    }
    selected_ = item;
    showPage();
}

void TDeltaPrCalkWnd::GetRecValActExecute()
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Подставить допустимые значения параметров?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (question.exec() != QMessageBox::Yes)
        return;
    setDefaults(waterReactiveCode());
    PostRow();
    QList<QString> painted = {QStringLiteral("WIND_TEMP"), QStringLiteral("METEO_PPA"), QStringLiteral("TG"), QStringLiteral("X")};
    if (waterReactiveCode())
        painted << QStringLiteral("WIND_DEGREE");
    for (const QString& column : painted)
        if (auto* edit = findChild<TKVDBEdit*>(column + QStringLiteral("Edit"))) {
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Text, Qt::blue);
            edit->setPalette(palette);
        }
}

// ---- the inputs' buttons ----

void TDeltaPrCalkWnd::ensureRow()
{
    TkvIBDataSet* row = RowData();
    if (row->IsEmpty() && row->State() != dsInsert) {
        row->Append();
        setDefaults(waterReactiveCode());
    }
    PostRow();
}

void TDeltaPrCalkWnd::storeValue(const QString& column, double value)
{
    SetValue(column, value);
    PostRow();
}

void TDeltaPrCalkWnd::Sel02ActExecute()
{
    ensureRow();
    if (SelectedClass() == TPressureClass::Dust) {
        const double z = ShowDustZCoefficientCalc(RowSource());
        if (z != 0)
            storeValue(QStringLiteral("WIND_DEGREE"), z);
        return;
    }
    ZMenu->exec(ZButton->mapToGlobal(QPoint(0, ZButton->height())));
}

void TDeltaPrCalkWnd::Sel05ActExecute()
{
    ensureRow();
    if (SelectedClass() == TPressureClass::Dust) {
        TWindowCall call;
        call.WaitForm = BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных..."));
        call.MethodCode = DustMassMethod;
        call.AccidentId = AccidentId;
        call.ObjectText = RowData()->FieldByName(QStringLiteral("ID"))->AsString();
        const QString massRow = OpenWindowEntry(DustMassEntry, call);
        if (!massRow.isEmpty())
            storeValue(QStringLiteral("K3"),
                       static_cast<double>(ParseNumberText(DM->GetSqlValue(QStringLiteral("select G from HELDRA_INFO where ID=?"), {massRow}), ENumberSigns::Kept)));
        return;
    }
    MassMenu->exec(MassButton->mapToGlobal(QPoint(0, MassButton->height())));
}

void TDeltaPrCalkWnd::PickMassFromArchive()
{
    const QString kod = DM->GetSqlValue(QStringLiteral("select KOD from HELDRA_FAILURE where ID=?"), {AccidentId});
    const QString chosen = PickCalculationFromArchive(RowData()->FieldByName(QStringLiteral("ID"))->AsString(), AccidentId,
                                                      MassArchiveTag, kod.isEmpty() ? QStringLiteral("0") : kod, QString());
    double mass = 0;
    if (!chosen.isEmpty()) {
        mass = ArchiveValueOf(chosen, MassArchiveTag);
        // The natural-gas calculation keeps tonnes.
        if (DM->GetSqlValue(QStringLiteral("select first 1 PKIND from HELDRA_INFO where IDM=?"), {chosen}) == QLatin1String("1110"))
            mass *= 1000;
    }
    storeValue(QStringLiteral("K3"), mass);
}

// ---- computing ----

TExcessPressureInputs TDeltaPrCalkWnd::inputs() const
{
    TExcessPressureInputs in;
    in.MaxPressure = Value(QStringLiteral("TG"));
    in.InitialPressure = Value(QStringLiteral("METEO_PPA"));
    in.GasDensity = Value(QStringLiteral("D"));
    in.Mass = Value(QStringLiteral("K3"));
    in.Participation = Value(QStringLiteral("WIND_DEGREE"));
    in.FreeVolume = Value(QStringLiteral("CP"));
    in.Stoichiometric = Value(QStringLiteral("K2"));
    in.Leakiness = Value(QStringLiteral("WIND_TEMP"));
    in.CombustionHeat = Value(QStringLiteral("Q0"));
    in.AirTemperature = Value(QStringLiteral("T"));
    in.AirHeatCapacity = Value(QStringLiteral("X"));
    in.AirDensity = Value(QStringLiteral("H"));
    return in;
}

void TDeltaPrCalkWnd::Compute()
{
    const TPressureClass kind = SelectedClass();
    const TExcessPressureInputs in = inputs();
    const QStringList missing = CheckExcessPressureInputs(kind, in);
    if (!missing.isEmpty())
        QMessageBox(QMessageBox::Warning, QStringLiteral("Внимание..."),
                    QStringLiteral("Расчет не возможен:\r\n") + missing.join(QStringLiteral("\r\n")), QMessageBox::Ok, this)
            .exec();
    SetValue(QStringLiteral("G"), ExcessPressure(kind, in));
}

QString TDeltaPrCalkWnd::TemplateName() const
{
    switch (SelectedClass()) {
    case TPressureClass::Individual: return QStringLiteral("heldra_calc40417.jdbr");
    case TPressureClass::Dust: return QStringLiteral("heldra_calc40419.jdbr");
    case TPressureClass::Other:
    case TPressureClass::WaterReactive:
        return waterReactiveCode() ? QStringLiteral("heldra_calc40420.jdbr") : QStringLiteral("heldra_calc40418.jdbr");
    case TPressureClass::Mixture: break;
    }
    return QString();
}

TDataSet* TDeltaPrCalkWnd::PrintData()
{
    if (!printed_)
        printed_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    printed_->CloseAndClearSql();
    printed_->SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID=:PID"));
    printed_->Params().ParamByName(QStringLiteral("PID")).SetAsString(RowData()->FieldByName(QStringLiteral("ID"))->AsString());
    printed_->Open();
    return printed_.get();
}

QStringList TDeltaPrCalkWnd::PrintVariables() const
{
    return {QStringLiteral("TTYPE=%1").arg(MethodCode),
            QStringLiteral("PID=") + RowData()->FieldByName(QStringLiteral("ID"))->AsString(),
            QStringLiteral("PIDM=") + AccidentId};
}

QString TDeltaPrCalkWnd::DocumentTopic() const
{
    return RoomPressureHelpTopic(TRoomPressureHelp::Documents, MethodCode, Heldra.TaskNumber, ComboBox->currentIndex());
}

QString RoomPressureHelpTopic(TRoomPressureHelp help, int methodCode, int task, int entry)
{
    const int base = methodCode > 1000 && methodCode < 3000 ? methodCode - 1000 : methodCode;
    const bool ownStandard = base == 16 || base == 17 || base == 19;
    const bool waterReactive = base == 19;
    const bool gost = task == 5077;
    const auto reference = [&] {
        if (waterReactive)
            return gost ? QStringLiteral("GOST047_12.htm#p29") : QStringLiteral("182.htm#sub_1500");
        if (methodCode == 3001)
            return entry <= 1 ? QStringLiteral("GOST047_12.htm#p02") : QStringLiteral("GOST047_12.htm#p06");
        return entry == 0 ? QStringLiteral("GOST047_12.htm#p15") : entry == 1 ? QStringLiteral("GOST047_12.htm#p16")
                                                                   : QStringLiteral("GOST047_12.htm#p06");
    };
    switch (help) {
    case TRoomPressureHelp::Documents:
        if (ownStandard)
            return gost ? QStringLiteral("GOST047_12.htm") : QStringLiteral("182.htm");
        return base == 31 || base == 32 || methodCode == 3001 ? QStringLiteral("GOST047_12.htm") : QString();
    case TRoomPressureHelp::Reference:
        return reference();
    case TRoomPressureHelp::Method:
        return waterReactive ? reference() : QStringLiteral("GOST047_12.htm#p01");
    case TRoomPressureHelp::Leakage:
        return ownStandard && !gost ? QStringLiteral("182.htm#b200") : QStringLiteral("GOST047_12.htm#p30");
    case TRoomPressureHelp::AirTemperature:
        return QStringLiteral("182.htm#sub_1022");
    }
    return QString();
}

QString ShowExcessPressureCalc(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString&)
{
    TDeltaPrCalkWnd window;
    return window.Run(waitForm, methodCode, accidentId, QString());
}

}   // namespace heldra
