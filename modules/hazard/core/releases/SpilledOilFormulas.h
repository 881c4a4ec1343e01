#pragma once
// The mass of oil or an oil product reaching the surroundings from a tank: its contents (method 1:
// K1 the volume, K2 the density; result K3), or the gravity flow through a fully ruptured pipeline
// until it is shut off plus the contents of its sections (method 2: H the liquid column, K2 the
// density, K4 μ, D the inner diameter, T the shut-off time; results P, G and K3).

#include "modules/hazard/core/mapwindow/MethodRow.h"

namespace heldra {

// CL01 chooses the method; any other value computes nothing. SectionsLength is ΣLi of method 2.
void ComputeSpilledOil(TMethodRow& row, double sectionsLength);

}   // namespace heldra
