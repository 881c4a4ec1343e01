#pragma once
// What the oil outflow window hands the formula explanation window for each computed value: the
// page and its value lines with the current numbers.

#include "modules/pipes/core/OutflowValues.h"

#include <QStringList>

namespace pipes {

// The current hole of the list.
struct TOutflowHoleValues
{
    int Kind = 0;
    double S = 0, Dekv = 0, Re = 0, Mu = 0;
};

struct TOutflowExplanation
{
    int Page = 0;
    QStringList Lines;
};

// Page 0 (−1 for a circle), 1, 2, 7 to 22; Segment the current row of the segment list (pages 13
// to 16).
TOutflowExplanation OutflowExplanation(int page, const TOutflowValues& v, const TOutflowHoleValues& hole,
                                       const TOutflowSegment& segment);

}   // namespace pipes
