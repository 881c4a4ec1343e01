#pragma once
// The potential risk at the chosen points of a site (places where people stay, drawn on its map): for
// each point inside the calculation area the probability of every scenario (FAILURE_PROBABILITY),
// the value a declared scenario's risk report reads (RISK_AV) and P(a) itself (POJRISK). It works on
// a calculation whose check has passed.

#include "modules/hazard/core/riskfield/RiskGridCalc.h"
#include "modules/hazard/core/riskfield/RiskMapObjects.h"

#include <QList>

namespace heldra {

// P(a) below this is stored as 0.
inline constexpr double RiskPointFloor = 1e-10;

// The method name and its document of a kind: NAME, a blank and NMD of its HELDRA_METODICS row.
QString GetNamePK(int kind);

// Stores the point results of the site; false when the risk window's stop flag ended it early.
bool CalcRiskPoints(TRiskFieldCalc& calc, const QList<TRiskPoint>& points, const TRiskCalcFeedback& feedback = {});

}   // namespace heldra
