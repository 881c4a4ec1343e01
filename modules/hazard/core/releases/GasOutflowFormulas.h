#pragma once
// Outflow of a gas from a vessel through a hole. Compressed gas, subcritical or supercritical by
// the pressure ratio (columns: METEO_PPA the atmospheric pressure, K6 the vessel's pressure, K2 γ,
// K3 the hole's area, K1 μ, D the gas density; result QE1). Liquefied gas, the vapour and the
// liquid phase by the reduced pressure and temperature (columns: K3 the hole's area, K1 μ, K6 the
// vessel's pressure, K2 the critical pressure, K4 the molar mass, T the critical and N the
// vessel's temperature, D and H the vapour and liquid densities; results K5, TG, QE1, QE2).

#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <QStringList>

namespace heldra {

enum class TGasOutflowType { Invalid = 0, Subcritical = 1, Supercritical = 2 };

QStringList CheckCompressedGas(const TMethodRow& row);
// Invalid when the check fails.
TGasOutflowType CompressedGasOutflowType(const TMethodRow& row);
// The mass flow G, 0 for an invalid row.
double CompressedGasFlow(const TMethodRow& row);

QStringList CheckLiquefiedGas(const TMethodRow& row);
// P_R, T_R, G_v and G_L into the row.
void ComputeLiquefiedGas(TMethodRow& row);

}   // namespace heldra
