#pragma once
// The storage's area-depth function laid out evenly: the area falls linearly from MAXF at the
// surface of maximum filling (depth 0) to MINF at the maximum outflow depth HMAX.

#include "modules/damrisk/core/BreachFormation.h"

#include <vector>

namespace damrisk {

// The rows h = 0, step, 2·step, … below HMAX, then (HMAX, MINF). A depth within a millionth of a
// metre of HMAX counts as HMAX, so sums of steps that miss it by rounding add no second last row.
// None for a step or HMAX that is not above 0.
std::vector<TAreaRow> PartitionAreaRows(double hmax, double step, double minf, double maxf);

}   // namespace damrisk
