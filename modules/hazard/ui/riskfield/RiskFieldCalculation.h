#pragma once
// The risk-field window's grid calculation: the check of its scenarios and sources, each method's
// run over its grid and P(a) over the calculation area, with the window's progress and error lists.

#include "modules/hazard/core/riskfield/RiskProbability.h"

namespace heldra {

class TRiskFieldsWnd;

// Runs the method behind a source's calculation without a window; non-zero when it succeeded.
// A kind whose run this library lacks fails.
int CalcExternalQ(const TRiskSourceRec& source);
// The grid calculation of the window (modes 0 and 4); false when nothing was computed.
bool CalcAllRisk(TRiskFieldsWnd& window);
// Plugs the calculation into the window's hooks.
void InstallRiskFieldCalculation();

}   // namespace heldra
