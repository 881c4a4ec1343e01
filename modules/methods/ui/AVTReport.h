#pragma once
// The report of the car-park window: a title sheet of the calculation's scheme, one sheet per
// vehicle group (its input, months and results, the internal drive in schemes 2 and 4) and the
// totals with the split of the nitrogen oxides, from the AVTP templates.

namespace methodbook {

class TAVTF;

void PrintCarParkReport(TAVTF& window);

}   // namespace methodbook
