#pragma once
// What the process-plant method windows share about their results: a calculation replaces the
// results of the calculation, keeping those written before a stop, and the print names each
// pollutant's amounts after its code.

#include "modules/methods/core/MethodCalc.h"

#include <functional>

namespace methodbook {

class TMethodReport;
class TZadezDDEForm;

// Empties the results, runs the calculation into Out and writes its pollutants, also when the
// calculation stops with an error (which then goes on to the caller).
void ReplaceResults(TZadezDDEForm& form, const TCalcOutput& out, const std::function<void()>& calculate);
// "MOS<code>" and "MOG<code>": the g/s and t/year of each pollutant.
void PollutantVars(TMethodReport& report, const TCalcOutput& out);

}   // namespace methodbook
