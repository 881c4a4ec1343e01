/*
 * Two calculation windows that describe their inputs, results and report variables to the shared
 * release window and leave the arithmetic to free functions working on a method row. Each
 * constructor binds labelled edits to columns of the row; CheckParams and ComputeRow then pass
 * that same row on, and ResultLines reads the results back. The gas window also depends on column
 * CL01, which tells the flow regime and decides its label, result text and printed formula. The
 * columns are general-purpose, so one name can mean different quantities in the two windows.
 */
#include "modules/hazard/ui/releases/Gost31610Wnds.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"

#include <QVBoxLayout>

namespace heldra {

// ---- liquid leak ----

TGOST31610_1WND::TGOST31610_1WND() : TReleaseWnd(QStringLiteral("GOST31610_1WND"), QStringLiteral("Интенсивность утечки жидкости"))
{
    auto* formula = new TMathLabel(this);
    // Display only: changing this text does not change the calculation, which ComputeLiquidLeak
    // does.
    formula->setText(QStringLiteral("W = C_d S \\sqrt(2 \\Delta p \\rho),  \\Delta p = \\rho g \\Delta h + \\Delta p_v"));
    FormulaPanel()->addWidget(formula);
    // The third argument is the column that stores the value. K1 is the discharge coefficient here
    // but the opening's area in the gas window, so a column's meaning must not be carried from one
    // window to the other.
    AddInput(QStringLiteral("CdEdit"), QStringLiteral("C_d - коэффициент расхода:"), QStringLiteral("K1"));
    AddInput(QStringLiteral("RhoEdit"), QStringLiteral("ρ - плотность жидкости, кг/м3:"), QStringLiteral("K2"));
    AddInput(QStringLiteral("SEdit"), QStringLiteral("S - площадь поперечного сечения проема, м2:"), QStringLiteral("K3"));
    AddInput(QStringLiteral("DhEdit"), QStringLiteral("Δh - разность высоты между поверхностью жидкости и проемом, м:"), QStringLiteral("H"));
    // By the formula above, ρ = 1000, Δh = 2 and Δp_v = 0 give Δp = 1000 x 9.81 x 2 = 19620 Pa;
    // with C_d = 0.6 and S = 0.001 the leak is 0.0006 x √(2 x 19620 x 1000), about 3.76 kg/s.
    AddInput(QStringLiteral("DpvEdit"), QStringLiteral("Δp_v - установленное избыточное давление дыхательного клапана, Па:"),
             QStringLiteral("P"));
    AddConstant(QStringLiteral("g - ускорение свободного падения, м/с2:"), QStringLiteral("9,81"));
    // METEO_PPA holds the pressure drop at the opening here, while the gas window keeps the
    // atmospheric pressure in it.
    AddInput(QStringLiteral("DpEdit"), QStringLiteral("Δp - перепад давления у проема, Па:"), QStringLiteral("METEO_PPA"), true);
    AddInput(QStringLiteral("WEdit"), QStringLiteral("W - интенсивность утечки жидкости, кг/с:"), QStringLiteral("QE1"), true);
}

void TGOST31610_1WND::ApplyConfiguration()
{
    SetFormat({QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("H"), QStringLiteral("P"), QStringLiteral("METEO_PPA")},
              QStringLiteral("#0.000"));
    // Openings are small: 0.0004 m2 would read 0.000 with the three decimals of the other inputs.
    SetFormat({QStringLiteral("K3")}, QStringLiteral("#0.000000"));
    // The result's format is set on the field itself, and skipped when the row's data set has no
    // such field.
    if (TField* field = RowData()->FindField(QStringLiteral("QE1")))
        field->DisplayFormat = QStringLiteral("#0.000000");
}

QStringList TGOST31610_1WND::CheckParams()
{
    return CheckLiquidLeak(MethodRow());
}

void TGOST31610_1WND::ComputeRow(TMethodRow& row)
{
    ComputeLiquidLeak(row);
}

QList<TResultLine> TGOST31610_1WND::ResultLines() const
{
    return {{1, QStringLiteral("Интенсивность утечки жидкости:"), QStringLiteral("кг/с"), 255, PlainResultText(QStringLiteral("QE1"))}};
}

QStringList TGOST31610_1WND::PrintVariables() const
{
    return {QStringLiteral("PID=") + AccidentId};
}

// ---- compressed gas or vapour ----

TGOST31610_2WND::TGOST31610_2WND() : TReleaseWnd(QStringLiteral("GOST31610_2WND"), QStringLiteral("Истечение сжатого газа"))
{
    // Left without text here, because the regime is known only from a stored CL01; SetLabels fills
    // it in.
    RegimeLabel = new TMathLabel(this);
    RegimeLabel->setObjectName(QStringLiteral("RegimeLabel"));
    FormulaPanel()->addWidget(RegimeLabel);
    AddInput(QStringLiteral("PaEdit"), QStringLiteral("P_a - атмосферное давление, Па:"), QStringLiteral("METEO_PPA"));
    TKVDBEdit* gamma = AddInput(QStringLiteral("GammaEdit"), QStringLiteral("γ - показатель адиабаты (политропы) газа:"), QStringLiteral("K2"));
    // All three items write to K2; the tag handed to PickInto is what tells the ways of finding
    // the index apart.
    AddMenuButton(gamma, QStringLiteral("CalcGammaAct"),
                  {{QStringLiteral("Определение коэффициента адиабаты по ГОСТ 30319.3-2015"), 45},
                   {QStringLiteral("Определение коэффициента адиабаты по формуле Кобза ГОСТ 30319.2-2015"), 46},
                   {QStringLiteral("Определение показателя адиабаты по ГОСТ 31610.10-1-2022"), 68}},
                  [this](int tag) { PickInto(QStringLiteral("K2"), tag, true); });
    AddInput(QStringLiteral("PcEdit"), QStringLiteral("P_c - критическое давление, Па:"), QStringLiteral("K4"), true);
    TKVDBEdit* cd = AddInput(QStringLiteral("CdEdit"), QStringLiteral("C_d - коэффициент расхода:"), QStringLiteral("K3"));
    AddMenuButton(cd, QStringLiteral("GetCdAct"),
                  {{QStringLiteral("0,50-0,75 для острых отверстий"), 0}, {QStringLiteral("0,95-0,99 для круглых отверстий"), 1}},
                  [this](int tag) {
                      // No calculator opens here: the item stores the lower end of its range, 0.5
                      // for sharp openings and 0.95 for round ones. The user can then type another
                      // value, and PostRow keeps the choice in the row.
                      SetValue(QStringLiteral("K3"), tag == 0 ? 0.5 : 0.95);
                      PostRow();
                  });
    AddInput(QStringLiteral("PEdit"), QStringLiteral("P - давление газа в резервуаре или трубопроводе, Па:"), QStringLiteral("K6"));
    AddInput(QStringLiteral("SEdit"), QStringLiteral("S - площадь поперечного сечения проема, м2:"), QStringLiteral("K1"));
    TKVDBEdit* molar = AddInput(QStringLiteral("MEdit"), QStringLiteral("M - молекулярная масса, кг/кмоль:"), QStringLiteral("D"));
    AddButton(molar, QStringLiteral("GetMAct"), [this] { PickInto(QStringLiteral("D"), 42); });
    AddInput(QStringLiteral("ZEdit"), QStringLiteral("Z - коэффициент сжимаемости:"), QStringLiteral("K5"));
    AddInput(QStringLiteral("TEdit"), QStringLiteral("T - температура внутри резервуара, газа или жидкости, К:"), QStringLiteral("T"));
    AddInput(QStringLiteral("TaEdit"), QStringLiteral("T_a - температура окружающей среды, К:"), QStringLiteral("V"));
    // The constant is per kilomole, so M has to be in kg/kmol: about 16 for methane, not 0.016.
    // The liquefied gas window works per mole instead, with 8.31.
    AddConstant(QStringLiteral("R - универсальная газовая постоянная, Дж/(кмоль x К):"), QStringLiteral("8314.5"));
    AddInput(QStringLiteral("WgEdit"), QStringLiteral("W_g - интенсивность истечения, кг/с:"), QStringLiteral("QE1"), true);
    AddInput(QStringLiteral("RhoGEdit"), QStringLiteral("ρ_g - плотность газа при окружающих условиях, кг/м3:"), QStringLiteral("GN"), true);
    AddInput(QStringLiteral("QgEdit"), QStringLiteral("Q_g - объемный расход, м3/с:"), QStringLiteral("QE2"), true);
}

void TGOST31610_2WND::NewRowDefaults(TDataSet* row)
{
    // 101325 Pa is the standard atmosphere, a starting value the user can overwrite.
    row->FieldByName(QStringLiteral("METEO_PPA"))->SetAsFloat(101325);
    row->FieldByName(QStringLiteral("K1"))->SetAsFloat(0.8);
}

void TGOST31610_2WND::ApplyConfiguration()
{
    SetFormat({QStringLiteral("METEO_PPA"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K6"), QStringLiteral("D"),
               QStringLiteral("K5")},
              QStringLiteral("#0.000"));
    SetFormat({QStringLiteral("K1")}, QStringLiteral("#0.000000000"));
    // K4 and GN get their format directly on the field, as QE1 does in the liquid window.
    for (const char* column : {"K4", "GN"})
        if (TField* field = RowData()->FindField(QLatin1String(column)))
            field->DisplayFormat = QStringLiteral("#0.000");
    // A row calculated earlier shows its regime at once, without a new calculation.
    SetLabels();
}

void TGOST31610_2WND::CalcActExecute()
{
    // The base run goes first, since the label is taken from CL01 as that run leaves it in the
    // row.
    TAccidentWnd::CalcActExecute();
    SetLabels();
}

TGasRegime TGOST31610_2WND::regime() const
{
    // CL01 = 0 means the critical regime and any other value the subcritical one. ResultLines and
    // PrintVariables ask for the regime without a null test of their own, so they count on a
    // calculated row.
    return Value(QStringLiteral("CL01")) == 0 ? TGasRegime::Critical : TGasRegime::Subcritical;
}

void TGOST31610_2WND::SetLabels()
{
    // With no row or a null CL01 there is no regime to tell, and the label keeps the text it has.
    if (RowData()->IsEmpty() || RowData()->FieldByName(QStringLiteral("CL01"))->IsNull())
        return;
    // At or above the critical pressure the gas leaves at the speed of sound.
    RegimeLabel->setText(regime() == TGasRegime::Critical
                             ? QStringLiteral("Скорость \\ выделяющегося \\ газа \\ предельная, \\ так \\ как \\ p \\ > \\ p _c")
                             : QStringLiteral("Скорость \\ выделяющегося \\ газа \\ допредельная, \\ так \\ как \\ p \\ < \\ p _c"));
}

QStringList TGOST31610_2WND::CheckParams()
{
    return CheckGasRelease(MethodRow());
}

void TGOST31610_2WND::ComputeRow(TMethodRow& row)
{
    ComputeGasRelease(row);
}

QList<TResultLine> TGOST31610_2WND::ResultLines() const
{
    // The third line carries the regime in its caption; it has no quantity, hence the empty unit
    // and the dash as its value.
    return {{1, QStringLiteral("Интенсивность истечения сжатого газа или пара:"), QStringLiteral("кг/с"), 255,
             PlainResultText(QStringLiteral("QE1"))},
            {2, QStringLiteral("Объемный расход сжатого газа или пара:"), QStringLiteral("м3/с"), 255, PlainResultText(QStringLiteral("QE2"))},
            {3, GasRegimeName(regime()), QString(), 255, QStringLiteral("-")}};
}

QStringList TGOST31610_2WND::PrintVariables() const
{
    const bool critical = regime() == TGasRegime::Critical;
    // Each entry is name=value for the report. The formula is HTML with √ and γ as character
    // codes, and it contains equals signs of its own, so the name ends at the first one. Its
    // regime test must agree with the one behind _РежимИстечения, or the report would name one
    // regime and print the other's formula.
    return {QStringLiteral("PID=") + AccidentId, QStringLiteral("_РежимИстечения=") + GasRegimeReportText(regime()),
            QStringLiteral("_Формула=")
                + (critical ? QStringLiteral("<html><head></head><body><p style=\"margin-top: 0\">W<sub>g</sub>=C<sub>d</sub>SP&#8730;(M/ZRT)"
                                             "(2/&#947;+1)<sup>(&#947;+1)/(&#947;-1)</sup></p></body></html>")
                            : QStringLiteral("<html><head></head><body><p style=\"margin-top: 0\">W<sub>g</sub>=C<sub>d</sub>SP&#8730;{(M/ZRT)"
                                             "(2&#947;/&#947;-1)[1-(P<sub>a</sub>/P)]<sup>(&#947;-1)/&#947;</sup>}(P<sub>a</sub>/P)"
                                             "<sup>1/&#947;</sup></p></body></html>"))};
}

}   // namespace heldra
