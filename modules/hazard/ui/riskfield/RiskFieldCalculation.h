#pragma once
// The risk-field window's grid calculation: the check of its scenarios and sources, each method's
// run over its grid and P(a) over the calculation area, with the window's progress and error lists.

#include "modules/hazard/core/riskfield/RiskProbability.h"

#include <QStringList>
#include <cstdint>

namespace heldra {

class TRiskFieldsWnd;

// The oil-spill library's Show on a calculation with the task (plus 1000 for a project kind), the
// application type, the module's flag, the calculation and the further items; its answer.
std::intptr_t ShowVuraCalculation(int task, int kind, const QString& calculationId, const QStringList& more = {});
// Runs the method behind a source's calculation without a window; non-zero when it succeeded.
// A kind whose run this library lacks fails.
int CalcExternalQ(const TRiskSourceRec& source);
// The grid calculation of the window (modes 0 and 4); false when nothing was computed.
bool CalcAllRisk(TRiskFieldsWnd& window);
// The calculation at the chosen points alone (modes 1 and 2); false when nothing was computed.
bool CalcOnlyPoints(TRiskFieldsWnd& window);
// Plugs the calculation into the window's hooks.
void InstallRiskFieldCalculation();

}   // namespace heldra
