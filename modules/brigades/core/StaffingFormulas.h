#pragma once
// The formula texts the staffing windows draw beside each quantity of equations (1) to (40), in the
// notation of the formula label, the equation number being part of the text.

#include <QString>

namespace brigadeplan {

// The caption of the equation; empty for a number without one (33).
QString StaffingFormulaCaption(int equation);

}   // namespace brigadeplan
