#pragma once
// The print of a staffing calculation: the template and the rows it lays out, one per quantity of
// the calculation (its symbol, what it is and its value).

#include "modules/brigades/core/DepotPrints.h"

namespace brigadeplan {

inline const QString StaffingPrintTemplate = QStringLiteral("FDEPO_Calc.jdbr");

// The data set QUANTITIES over the calculation of parameter CALCID.
TPrintRows StaffingPrintRows();

}   // namespace brigadeplan
