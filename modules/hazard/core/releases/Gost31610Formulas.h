#pragma once
// Release intensities through an opening of a tank: a liquid leak (columns K1 C_d, K2 ρ, K3 S, H
// Δh, P the valve's overpressure; results METEO_PPA Δp and QE1 W) and compressed gas or vapour
// (columns METEO_PPA P_a, K2 γ, K3 C_d, K6 P, K1 S, D M, K5 Z, T the inner and V the ambient
// temperature; results K4 P_c, CL01 the regime, QE1 W_g, GN ρ_g, QE2 Q_g).

#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <QStringList>

namespace heldra {

QStringList CheckLiquidLeak(const TMethodRow& row);
void ComputeLiquidLeak(TMethodRow& row);

// The regimes of CL01: at and above the critical pressure the flow is choked.
enum class TGasRegime { Critical = 0, Subcritical = 1 };

QStringList CheckGasRelease(const TMethodRow& row);
void ComputeGasRelease(TMethodRow& row);

// The regime's texts: in the register's result lines, and the report's "_РежимИстечения".
QString GasRegimeName(TGasRegime regime);
QString GasRegimeReportText(TGasRegime regime);

}   // namespace heldra
