#pragma once
// The calculators of process apparatus: the leak coefficient of equipment, the mole fraction of a
// substance in the vapour-gas phase and the vapour-gas volume of eight kinds of apparatus. Each is
// bound to the caller's main row (and the vapour-phase one to the substance row too) and returns its
// result, 0 when nothing was computed. The caller names its own columns for the roles where they
// differ from the defaults given beside each entry.

#include "modules/hazard/ui/airemission/ValueCalcDialog.h"

namespace heldra {

// Roles Before (Z1), After (Z2).
double ShowLeakCoefficientCalc(TDataSource* main, const TFieldMap& fields = {});
// Roles Pi (substance P), Xi (substance K3), Ki (substance K2), Pressure (main T).
double ShowVapourPhaseCompositionCalc(TDataSource* main, TDataSource* substance, const TFieldMap& fields = {});
// Roles S1 = Vап, S2 = Vж.
double ShowVesselVapourVolumeCalc(TDataSource* main, const TFieldMap& fields = {});
// Roles D, H, K4 = hа, CL01 = Nа, K5 = ε.
double ShowGasPhaseReactorVapourVolumeCalc(TDataSource* main, const TFieldMap& fields = {});
// Roles D, H, K4 = hнас, CL01 = Nнас, K6 = hкж.
double ShowLiquidPhaseReactorVapourVolumeCalc(TDataSource* main, const TFieldMap& fields = {});
// Roles D, H = Hт, K4 = hп, K6 = hк, CL01 = Nт, K7 = Sсл.
double ShowOverflowTrayColumnVapourVolumeCalc(TDataSource* main, const TFieldMap& fields = {});
// Roles D, H = Hт, K4 = hп, K6 = hк, CL01 = Nт, K8 = Нж.
double ShowDualFlowTrayColumnVapourVolumeCalc(TDataSource* main, const TFieldMap& fields = {});
// Roles D, H = lтр, K4 = dн or Vк, CL01 = nтр; the mode in CL02.
double ShowTubularCondenserVapourVolumeCalc(TDataSource* main, const TFieldMap& fields = {});
// Roles D = Дтр, H = Lтр.
double ShowPipelineVapourVolumeCalc(TDataSource* main, const TFieldMap& fields = {});
// Roles D, H, K4 (receiver, pipelines, third volume); the mode in CL02.
double ShowCompressorVapourVolumeCalc(TDataSource* main, const TFieldMap& fields = {});

const TCalcSpec& LeakCoefficientSpec();
const TCalcSpec& VapourPhaseCompositionSpec();
const TCalcSpec& TubularCondenserSpec();
const TCalcSpec& CompressorSpec();

}   // namespace heldra
