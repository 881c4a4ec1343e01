#pragma once
// The calculators of a tank's vapour space: the gas-space temperature, the vapour-liquid equilibrium
// constant and the mean vapour volume of a tank or a group of tanks. Each is bound to the caller's
// row (the main row, or the pollutant row for the equilibrium constant) and returns its result, 0
// when nothing was computed.

#include "modules/hazard/ui/airemission/ValueCalcDialog.h"

namespace heldra {

// Roles S1 = tж, S2 = tов.
double ShowTankGasSpaceTemperatureCalc(TDataSource* source, const TFieldMap& fields = {});
// Role P = Pi.
double ShowEquilibriumConstantCalc(TDataSource* source, const TFieldMap& fields = {});
// Roles S1 = ΣVр, S2 = φmax, Z1 = Vкплз, Z2 = Vкплн; mode 0 a storage tank, 1 a transport tank
// whose φmax comes from its boiler's volumes.
double ShowTankVapourVolumeCalc(TDataSource* source, int mode, const TFieldMap& fields = {});
// Roles S1 = ΣVр, S2 = φmax, K4 = Qзак, K5 = Qотк.
double ShowTankGroupVapourVolumeCalc(TDataSource* source, const TFieldMap& fields = {});

const TCalcSpec& TankGasSpaceTemperatureSpec();
const TCalcSpec& EquilibriumConstantSpec();
const TCalcSpec& TankVapourVolumeSpec();
const TCalcSpec& TankGroupVapourVolumeSpec();

}   // namespace heldra
