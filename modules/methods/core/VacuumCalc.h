#pragma once
// The hydrocarbons and hydrogen sulphide of the vacuum-creating system of a crude distillation
// unit, from the feedstock rate, its sulphur and the specific emissions of the system's group.

#include "modules/methods/core/MethodCalc.h"

namespace methodbook {

// The group of the system: 4 for surface condensers, else by the feedstock rate, t/h.
int VacuumGroup(int system, double feedstock);

// The VAKUUM row (COUNTS, VR, SODS) with QI and KS of its group.
TCalcOutput CalculateVacuum(const TInputRow& row, double qi, double ks);

}   // namespace methodbook
