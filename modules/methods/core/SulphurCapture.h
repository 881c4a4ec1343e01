#pragma once
// The nomogram of the share of sulphur oxides caught in wet ash collectors (η''SO2, whole per cent)
// against the reduced sulphur content of the fuel S/Q (% kg/MJ), one curve per alkalinity of the
// irrigating water: item 0 10, item 1 5, item 2 0 mg-eq/dm3. The chart is 360 × 350 pixels;
// 0.01 % kg/MJ per 20 pixels across, 1 % per 10 pixels up from row 350.

#include "modules/methods/core/CurveReader.h"

namespace methodbook {

inline constexpr int SulphurCaptureCurves = 3;

// The chart of an alkalinity item (item 0 for an index out of range).
TCurveChart SulphurCaptureChart(int item);

struct TSulphurCaptureReading
{
    int Column = 0;
    std::optional<int> Row;   // none when the column misses the curve
    int Share = 0;            // whole per cent, 0 without a reading
};

TSulphurCaptureReading ReadSulphurCapture(int item, double reducedSulphur);

}   // namespace methodbook
