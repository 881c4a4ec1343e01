#pragma once
// The base amounts the one-quarter methods of the advance payments start from, per fee kind: 1 air
// emissions, 2 associated-gas flaring, 3 discharges, 4 production waste, 5 municipal solid waste.

#include <QString>

namespace feecalc {

// The year as text (not a number: the waste kinds read it as 2019).
double AdvanceBase(int kind, const QString& year, const QString& kodp, const QString& region);

}   // namespace feecalc
