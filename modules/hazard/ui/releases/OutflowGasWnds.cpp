/*
 * Two windows calculate the mass flow of gas out of a tank, one for compressed gas and one for
 * liquefied gas with a vapour and a liquid phase. Both bind edits to columns of the calculation
 * row and hand that row to free functions for checking and computing. The compressed gas window
 * also classifies the outflow and keeps the answer in ShownType, which its result lines and report
 * template read later. ShownType therefore has to be renewed through GetOutflowType whenever the
 * row has been recalculated.
 */
#include "modules/hazard/ui/releases/OutflowGasWnds.h"

#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"

#include "shared/formula/ui/MathLabel.h"

#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace heldra {

// ---- compressed gas ----

TOutflowCompGasWnd::TOutflowCompGasWnd() : TReleaseWnd(QStringLiteral("OutflowCompGasWnd"), QStringLiteral("Истечение сжатого газа"))
{
    // The three labels stay without text until SetLabels knows the outflow type. On the panel they
    // appear in the order they are added below: type, condition, then the caption of the formula.
    FormulaCaption = new QLabel(this);
    FormulaCaption->setObjectName(QStringLiteral("FormulaCaption"));
    TypeLabel = new QLabel(this);
    TypeLabel->setObjectName(QStringLiteral("TypeLabel"));
    ConditionLabel = new TMathLabel(this);
    ConditionLabel->setObjectName(QStringLiteral("ConditionLabel"));
    FormulaPanel()->addWidget(TypeLabel);
    FormulaPanel()->addWidget(ConditionLabel);
    FormulaPanel()->addWidget(FormulaCaption);
    // The numbers are the tags Topic switches on, so a new button needs a matching case there.
    AddHelpButtons({{QStringLiteral("Критическое отношение давлений"), 2}, {QStringLiteral("Массовая скорость истечения"), 3}});

    AddInput(QStringLiteral("PaEdit"), QStringLiteral("P_a - атмосферное давление, Па:"), QStringLiteral("METEO_PPA"));
    AddInput(QStringLiteral("PvEdit"), QStringLiteral("P_v - давление газа в резервуаре, Па:"), QStringLiteral("K6"));
    TKVDBEdit* gamma = AddInput(QStringLiteral("GammaEdit"), QStringLiteral("γ - показатель адиабаты газа:"), QStringLiteral("K2"));
    // Every item writes to K2, the adiabatic index; the tag selects the way it is found.
    AddMenuButton(gamma, QStringLiteral("CalcGammaAct"),
                  {{QStringLiteral("Определение коэффициента адиабаты по ГОСТ 30319.3-2015"), 45},
                   {QStringLiteral("Определение коэффициента адиабаты по формуле Кобза ГОСТ 30319.2-2015"), 46},
                   {QStringLiteral("Определение коэффициента адиабаты по ГОСТ 31610.10-2022"), 68}},
                  [this](int tag) { PickInto(QStringLiteral("K2"), tag, true); });
    AddInput(QStringLiteral("HoleEdit"), QStringLiteral("A_hol - площадь отверстия, м2:"), QStringLiteral("K3"));
    AddInput(QStringLiteral("MuEdit"), QStringLiteral("μ - коэффициент истечения:"), QStringLiteral("K1"));
    TKVDBEdit* density = AddInput(QStringLiteral("DensityEdit"), QStringLiteral("ρ_v - плотность газа в резервуаре, кг/м3:"),
                                  QStringLiteral("D"));
    // Both density items store a density, whatever method computed it.
    AddMenuButton(density, QStringLiteral("SpeedButton5"),
                  {{QStringLiteral("Плотность газа по ГОСТ 30319.3-2015"), 63}, {QStringLiteral("Плотность газа по ГОСТ 30319.2-2015"), 46}},
                  [this](int tag) { PickInto(QStringLiteral("D"), tag, true); });
    AddInput(QStringLiteral("FlowEdit"), QStringLiteral("G - массовая скорость истечения газа, кг/с:"), QStringLiteral("QE1"), true);
}

void TOutflowCompGasWnd::NewRowDefaults(TDataSet* row)
{
    // New rows start from the standard atmosphere and an outflow coefficient of 0.8; both remain
    // ordinary inputs.
    row->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101325);
    row->FieldByName(QStringLiteral("K1"))->SetAsFloat(0.8);
}

void TOutflowCompGasWnd::ApplyConfiguration()
{
    SetFormat({QStringLiteral("K6"), QStringLiteral("K2"), QStringLiteral("METEO_PPA"), QStringLiteral("D")}, QStringLiteral("#0.000"));
    // Classifies the row on display right away, so that the labels and ShownType fit it before the
    // first calculation.
    GetOutflowType();
}

TGasOutflowType TOutflowCompGasWnd::GetOutflowType()
{
    // More than a query: through SetLabels it also rewrites the labels and ShownType. The type is
    // worked out from the row's present inputs, not read from a stored column.
    const TGasOutflowType type = CompressedGasOutflowType(MethodRow());
    SetLabels(type);
    return type;
}

void TOutflowCompGasWnd::SetLabels(TGasOutflowType type)
{
    // Kept for ResultLines and TemplateName, which do not classify the row again.
    ShownType = type;
    // An invalid type empties both captions and hides the condition, so no formula is shown for
    // inputs that fit neither case.
    const bool shown = type != TGasOutflowType::Invalid;
    FormulaCaption->setText(shown ? QStringLiteral("Массовая скорость истечения сжатого газа из резервуара определяется по формуле:")
                                  : QString());
    TypeLabel->setText(type == TGasOutflowType::Subcritical     ? QStringLiteral("Докритическое истечение")
                       : type == TGasOutflowType::Supercritical ? QStringLiteral("Сверхкритическое истечение")
                                                                : QString());
    ConditionLabel->setVisible(shown);
    // The right side is the critical pressure ratio. For γ = 1.4 it is (2 / 2.4)^3.5, about 0.528.
    // With P_a = 101325, a tank at 150000 Pa gives 0.676 and is subcritical, while one at 200000
    // Pa gives 0.507 and is supercritical.
    ConditionLabel->setText(QStringLiteral("P_a / P_v %1 (2 / (\\gamma + 1))^{\\gamma/(\\gamma-1)}")
                                .arg(type == TGasOutflowType::Subcritical ? QStringLiteral("\\ge") : QStringLiteral("<")));
}

void TOutflowCompGasWnd::CalcActExecute()
{
    TAccidentWnd::CalcActExecute();
    // Comes after the base run, to classify the row as that run left it, and before AddDescriptor,
    // so that the texts depending on ShownType are already current.
    GetOutflowType();
    AddDescriptor();
}

QStringList TOutflowCompGasWnd::CheckParams()
{
    return CheckCompressedGas(MethodRow());
}

void TOutflowCompGasWnd::ComputeRow(TMethodRow& row)
{
    // CompressedGasFlow only returns the flow, so it is stored here; ComputeLiquefiedGas is given
    // the row and nothing is stored after it.
    row.Set(QStringLiteral("QE1"), CompressedGasFlow(row));
}

QList<TResultLine> TOutflowCompGasWnd::ResultLines() const
{
    // The second line names the outflow type in its caption and has no value, only a dash.
    // Everything but Subcritical takes the supercritical text, so the lines presuppose a row of a
    // valid type.
    return {{1, QStringLiteral("Массовая скорость истечения сжатого газа из резервуара:"), QStringLiteral("кг/с"), 255,
             PlainResultText(QStringLiteral("QE1"))},
            {2,
             ShownType == TGasOutflowType::Subcritical ? QStringLiteral("Докритическое истечение")
                                                       : QStringLiteral("Сверхкритическое истечение"),
             QString(), 255, QStringLiteral("-")}};
}

QString TOutflowCompGasWnd::TemplateName() const
{
    // Each outflow type has its own report template; the test is the same as in ResultLines, which
    // keeps the report and the result text in agreement.
    return ShownType == TGasOutflowType::Subcritical ? QStringLiteral("heldra_calc40407.jdbr") : QStringLiteral("heldra_calc40408.jdbr");
}

QStringList TOutflowCompGasWnd::PrintVariables() const
{
    return {QStringLiteral("PID=") + AccidentId};
}

QString TOutflowCompGasWnd::Topic(int tag) const
{
    // Tag 0 has no topic.
    if (tag == 0)
        return QString();
    // Under code 224 one topic serves all the buttons, so this test has to precede the choice by
    // tag.
    if (PlainCode() == 224)
        return QStringLiteral("p533.htm#Par905");
    switch (tag) {
    case 1:
        return QStringLiteral("P404.htm#sub_13102");
    case 2:
        return QStringLiteral("P404.htm#sub_13003");
    default:
        return QStringLiteral("P404.htm#b05");
    }
}

// ---- liquefied gas ----

TOutflowLiqGasWnd::TOutflowLiqGasWnd() : TReleaseWnd(QStringLiteral("OutflowLiqGasWnd"), QStringLiteral("Истечение сжиженного газа"))
{
    auto* formula = new TMathLabel(this);
    // Text for the reader only; the flows are computed by ComputeLiquefiedGas.
    formula->setText(QStringLiteral("G_v = \\mu A_{hol} \\sqrt(0.167 P_R^5 + 0.534 P_R^{1.95}) (P_c M / R T_c) P_c)"));
    FormulaPanel()->addWidget(formula);
    // Tags 2 to 4 lead to the second to fourth entries of the table in Topic.
    AddHelpButtons({{QStringLiteral("Паровая фаза"), 2}, {QStringLiteral("Жидкая фаза"), 3},
                    {QStringLiteral("Приведенные давление и температура"), 4}});
    GetZVParamsButton = new QPushButton(QStringLiteral("Заполнить параметры для расчета"), this);
    GetZVParamsButton->setObjectName(QStringLiteral("GetZVParamsAct"));
    // In a dialog an auto-default button can be pressed by Enter from an edit, which here would
    // start filling in parameters while the user is typing.
    GetZVParamsButton->setAutoDefault(false);
    connect(GetZVParamsButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { GetZVParams(); }));
    FormulaPanel()->addWidget(GetZVParamsButton, 0, Qt::AlignLeft);

    AddInput(QStringLiteral("HoleEdit"), QStringLiteral("A_hol - площадь отверстия, м2:"), QStringLiteral("K3"));
    AddInput(QStringLiteral("MuEdit"), QStringLiteral("μ - коэффициент истечения:"), QStringLiteral("K1"));
    AddInput(QStringLiteral("PvEdit"), QStringLiteral("P_v - давление газа в резервуаре, Па:"), QStringLiteral("K6"));
    AddInput(QStringLiteral("PcEdit"), QStringLiteral("P_c - критическое давление сжиженного газа, Па:"), QStringLiteral("K2"));
    TKVDBEdit* molar = AddInput(QStringLiteral("MEdit"), QStringLiteral("M - молярная масса, кг/моль"), QStringLiteral("K4"));
    AddButton(molar, QStringLiteral("GetMAct"), [this] { PickInto(QStringLiteral("K4"), 42); });
    // The column names mislead here: T holds the critical temperature and N the actual one in the
    // tank. Swapping them would invert the reduced temperature.
    AddInput(QStringLiteral("TcEdit"), QStringLiteral("T_c - критическая температура сжиженного газа, К:"), QStringLiteral("T"));
    AddInput(QStringLiteral("TEdit"), QStringLiteral("T - температура сжиженного газа в резервуаре, К:"), QStringLiteral("N"));
    TKVDBEdit* vapour = AddInput(QStringLiteral("RhoVEdit"), QStringLiteral("ρ_v - плотность паровой фазы, кг/м3:"), QStringLiteral("D"));
    AddButton(vapour, QStringLiteral("CalcRhoAct"), [this] {
        // The calculator works on the row source itself, so values still being edited are posted
        // first.
        PostRow();
        ShowGasDensityCalc(RowSource(), 3);
    });
    AddInput(QStringLiteral("RhoLEdit"), QStringLiteral("ρ_L - плотность жидкой фазы, кг/м3:"), QStringLiteral("H"));
    // Given per mole, which goes with M in kg/mol: propane is about 0.044 here, not 44.
    AddConstant(QStringLiteral("R - универсальная газовая постоянная, Дж/К*моль:"), QStringLiteral("8.31"));
    // Reduced values are ratios to the critical point: P_v = 850000 over P_c = 4250000 is 0.2, and
    // T = 293 over T_c = 370 is about 0.79. Both pressures must be in pascals and both
    // temperatures in kelvins.
    AddInput(QStringLiteral("PREdit"), QStringLiteral("P_R - приведенное давление:"), QStringLiteral("K5"), true);
    AddInput(QStringLiteral("TREdit"), QStringLiteral("T_R - приведенная температура:"), QStringLiteral("TG"), true);
    AddInput(QStringLiteral("GvEdit"), QStringLiteral("G_v - массовая скорость истечения паровой фазы, кг/с:"), QStringLiteral("QE1"), true);
    AddInput(QStringLiteral("GLEdit"), QStringLiteral("G_L - массовая скорость истечения жидкой фазы, кг/с:"), QStringLiteral("QE2"), true);
}

void TOutflowLiqGasWnd::ApplyConfiguration()
{
    SetFormat({QStringLiteral("K6"), QStringLiteral("K2")}, QStringLiteral("#0.00"));
}

void TOutflowLiqGasWnd::GetZVParams()
{
    // Without a substance there is nothing to look up, and the row stays as it is.
    if (SubstanceCode().isEmpty())
        return;
    // Only K4, the molar mass, is named as the target; the critical values and densities are still
    // entered separately.
    FillFromReference(QStringLiteral("K4"), ReferenceConditionsCold, {{401, 26}, {104, 26}}, 1000);
}

QStringList TOutflowLiqGasWnd::CheckParams()
{
    return CheckLiquefiedGas(MethodRow());
}

void TOutflowLiqGasWnd::ComputeRow(TMethodRow& row)
{
    ComputeLiquefiedGas(row);
}

QList<TResultLine> TOutflowLiqGasWnd::ResultLines() const
{
    // QE1 is the vapour flow and QE2 the liquid flow, two separate results that are not added up.
    return {{1, QStringLiteral("Массовая скорость истечения паровой фазы:"), QStringLiteral("кг/с"), 255, PlainResultText(QStringLiteral("QE1"))},
            {2, QStringLiteral("Массовая скорость истечения жидкой фазы:"), QStringLiteral("кг/с"), 255, PlainResultText(QStringLiteral("QE2"))}};
}

QStringList TOutflowLiqGasWnd::PrintVariables() const
{
    return {QStringLiteral("PID=") + AccidentId};
}

QString TOutflowLiqGasWnd::Topic(int tag) const
{
    if (tag == 0)
        return QString();
    // Code 225 plays the part that 224 has in the compressed gas window: one topic for every
    // button.
    if (PlainCode() == 225)
        return QStringLiteral("p533.htm#Par905");
    static const char* const topics[] = {"P404.htm#sub_13103", "P404.htm#sub_41", "P404.htm#sub_42", "P404.htm#sub_500"};
    // Tags count from 1 and the table from 0: tag 2 takes entry 1, sub_41. Tags above 4 are held
    // at the last entry, so 6 still gives sub_500.
    return QString::fromLatin1(topics[std::min(tag, 4) - 1]);
}

}   // namespace heldra
