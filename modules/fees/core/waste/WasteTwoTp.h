#pragma once
// The waste lines of the nature user's 2-TP (waste) report of the year, made from the fee
// calculation: one line per calculation row with the year's balances and its four quarters' movement.

namespace feecalc {

class TPaymentCalc;

// Asks (Calc.Ask) before it replaces the year's report of the nature user and region, then writes
// the lines and tells (Calc.Warn) that the report is made. The earlier report's deletion and the new
// lines are one unit: an error leaves the earlier report as it was. False when nothing was written.
bool Create2tpLines(const TPaymentCalc& calc);

}   // namespace feecalc
