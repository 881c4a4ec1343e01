#pragma once
// The payment and coefficient tables of the passport's section 2 as year tables.

#include "modules/ecopassport/core/tables/YearTable.h"

namespace naturecard {

// Table 2.3: payments for the use of natural resources (rows 36 to 39 never shown).
TYearTableSpec Table23Spec();
// Table 2.4: coefficients to the base rates of the pollution fee, all typed.
TYearTableSpec Table24Spec();
// Table 2.5: payments for pollution, in the modified form (PRIS 1) or the GOST layout (PRIS 2).
TYearTableSpec Table25Spec();

}   // namespace naturecard
