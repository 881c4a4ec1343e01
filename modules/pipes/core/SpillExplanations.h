#pragma once
// What the 1996 method's window hands the formula explanation window for each of its computed
// values: the mode and the value lines with the numbers as the window shows them.

#include "modules/pipes/core/SpillMethods.h"

#include <QStringList>

namespace pipes {

struct TSpillExplanation
{
    int Mode = 0;
    QStringList Lines;
};

// Tag 1 Re_т, 2 µт, 3 Re_о, 4 µо, 5 Qж, 6 Qн, 7 Vн, 8 Мн, 9 dэкв; any other tag none (mode -2).
TSpillExplanation SpillExplanation(int tag, const TSpillPipe& pipe, const TSpillLiquid& liquid, const TPipeFlow& flow,
                                   const TSpillHole& hole);

// The µ(Re) formula and its calculation with the numbers, by the range of Re; Pipe the texts of µт.
struct TDischargeTexts
{
    QString Formula, Calculation;
};
TDischargeTexts DischargeFormulaTexts(double re, double mu, bool pipe);

}   // namespace pipes
