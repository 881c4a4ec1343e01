#pragma once
// What the process-plant method windows share about their results: a calculation replaces the
// results of the calculation, keeping those written before a stop; the print opens with the input
// row and the results and names each pollutant's amounts after its code; the degree of sulphur
// capture in wet ash collectors is read off the nomogram into INDSH and N2 (a fraction).

#include "modules/methods/core/MethodCalc.h"

#include <functional>
#include <optional>

class QGridLayout;
class QPushButton;
class QWidget;

namespace methodbook {

class TMethodReport;
class TMethodRowForm;

// Posts what is typed into the row, empties the results, runs the calculation into Out and writes
// its pollutants, also when the calculation stops with an error (which then goes on to the caller).
void ReplaceResults(TMethodRowForm& form, const TCalcOutput& out, const std::function<void()>& calculate);
// "MOS<code>" and "MOG<code>": the g/s and t/year of each pollutant.
void PollutantVars(TMethodReport& report, const TCalcOutput& out);
// The input row as data set 1, the results as data set 2 and the emission source of the window.
void RowAndResults(TMethodReport& report, TMethodRowForm& form);
// The check box "Мокрые золоуловители" (ISMOKRZV) on the line and under it the panel of N2, whose
// button opens the nomogram with the row's curve and the reduced sulphur ReducedSulphur gives (none:
// the nomogram stays shut); on OK the curve and the share read are stored in INDSH and N2.
struct TWetCollector
{
    QWidget* Panel;
    QPushButton* Button;
};
TWetCollector AddWetCollector(TMethodRowForm& form, QGridLayout* grid, int line,
                              std::function<std::optional<double>()> reducedSulphur);

}   // namespace methodbook
