/*
 * Works out a heat of combustion from β on a row that belongs to the caller, so the window issues
 * no select for a row of its own. Open picks the result and β columns by mode, binds the two edits
 * to them, sets captions for the method and unit, and looks up β for the row's accident.
 * CalckActExecute then reads β, writes the heat and leaves it in Result. GetZVParams refreshes β
 * alone, so the heat has to be calculated again afterwards.
 */
#include "modules/hazard/ui/calculators/LocalCalc09Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/PropertyFormulas.h"

#include "shared/data/ModuleSettings.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QLineEdit>
#include <QPushButton>

namespace heldra {

namespace {

// Result and β columns by mode; any other mode: Q0 from TG.
std::pair<const char*, const char*> CombustionModeColumns(int mode)
{
    static constexpr std::pair<const char*, const char*> columns[] = {{"K4", "Z2"},  {"Q0", "Z2"},  {"G1_2", "Z2"},
                                                                      {"K2", "Z2"},  {"QE1", "Z2"}, {"K1", "Z2"},
                                                                      {"G2_1", "K24"}, {"K3", "Z2"}};
    // Modes count from 1: mode 7 reads columns[6], the G2_1 and K24 pair, while 0 and 9 take the
    // fallback. The bound 8 is the table's length and has to grow with it.
    return mode >= 1 && mode <= 8 ? columns[mode - 1] : std::pair{"Q0", "TG"};
}

// Decides the formula symbol, the result caption and the help page; the code also goes to the β
// lookup in Open.
bool FuelAirMethod(int code)
{
    return code == 1 || code == 1001;
}

}   // namespace

TLocalCalc09Wnd::TLocalCalc09Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc09Wnd"), QStringLiteral("Теплота сгорания горючего газа"))
{
    AddSubstanceLine(QStringLiteral("Вещество:"), false);
    SetReferenceFillText(QStringLiteral("Заполнить параметры для расчета"));
    formula_ = AddFormula(QStringLiteral("FormulaLabel"), QStringLiteral("E _уд = 44000000 \\cdot \\beta "));
    resultLabel_ = AddFormula(QStringLiteral("ResultLabel"), QStringLiteral("Е _уд , \\ Дж/кг \\ = "));
    resultEdit_ = AddEdit(QStringLiteral("ResultEdit"), QStringLiteral("Теплота сгорания"), QStringLiteral("Q0"));
    // Q0 and TG are only starting columns; Open binds both edits again for the chosen mode.
    betaEdit_ = AddEdit(QStringLiteral("BetaEdit"), QStringLiteral("\u03b2 - корректировочный параметр "), QStringLiteral("TG"));
    PrintButton->hide();
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalckActExecute(); }));
    // The method code is read at the click, so the help page follows the row bound at that moment.
    connect(NMDButton, &QPushButton::clicked, this, [this] {
        OpenHelp(FuelAirMethod(static_cast<int>(Value(QStringLiteral("PKIND")))) ? QStringLiteral("RD0340901N.htm#b01")
                                                                                 : QStringLiteral("P404.htm#sub_13014"));
    });
}

void TLocalCalc09Wnd::Open(TDataSource* source, int mode, int unit)
{
    Mode = mode;
    Unit = unit;
    const auto [result, beta] = CombustionModeColumns(mode);
    ResultColumn = QString::fromLatin1(result);
    BetaColumn = QString::fromLatin1(beta);
    BindEdit(resultEdit_, ResultColumn);
    BindEdit(betaEdit_, BetaColumn);
    BindSource(source);
    // The formats, captions and β lookup below all depend on a row, so they are skipped without a
    // source.
    if (!source)
        return;
    SetFormat({ResultColumn}, QStringLiteral("#0.000"));
    SetFormat({BetaColumn}, QStringLiteral("#0.00"));
    const int code = static_cast<int>(Value(QStringLiteral("PKIND")));
    const bool gas = FuelAirMethod(code);
    formula_->setText(gas ? QStringLiteral("q _г = 44000000 \\cdot \\beta ") : QStringLiteral("E _уд = 44000000 \\cdot \\beta "));
    // The same unit goes to GasCombustionHeat, so this caption and the conversion there must agree
    // on the codes: 1, 2, and joules for anything else.
    const QString unitText = unit == 1 ? QStringLiteral(" \\ кДж/кг \\ = ")
                             : unit == 2 ? QStringLiteral(" \\ МДж/кг \\ = ")
                                         : QStringLiteral(" \\ Дж/кг \\ = ");
    resultLabel_->setText((gas ? QStringLiteral("q _г ,") : QStringLiteral("Е _уд ,")) + unitText);
    const QString accident = Text(QStringLiteral("IDM"));
    if (accident.isEmpty())
        return;
    ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {accident}));
    // A value found here replaces the β already in the row at each opening; without one the stored
    // β stays.
    if (const auto beta = CombustibleBeta(accident, code)) {
        SetValue(BetaColumn, *beta);
        PostRow();
    }
}

void TLocalCalc09Wnd::CalckActExecute()
{
    if (!HasRow())
        return;
    SetValue(ResultColumn, GasCombustionHeat(Value(BetaColumn), Unit));
    PostRow();
    // Read back from the row after posting, so the caller gets what the column holds.
    Result = Value(ResultColumn);
}

void TLocalCalc09Wnd::GetZVParams()
{
    if (!HasRow())
        return;
    // Unlike the lookup in Open, this one is keyed by CurKODP and not by the method code.
    if (const auto beta = SubstanceParameter350(Text(QStringLiteral("IDM")), CurKODP)) {
        SetValue(BetaColumn, *beta);
        PostRow();
    }
}

void TLocalCalc09Wnd::SubstanceInfoExecute()
{
    const QString accident = Text(QStringLiteral("IDM"));
    if (!accident.isEmpty())
        ShowSubstanceInfo(DM->GetAccidentSubstanceCode(accident));
}

}   // namespace heldra
