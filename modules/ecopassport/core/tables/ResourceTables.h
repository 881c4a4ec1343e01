#pragma once
// The five-year tables of the passport's sections 5 and 6 on energy, economy and natural resources.

#include "modules/ecopassport/core/tables/YearTable.h"

namespace naturecard {

// Table 5.1: the total consumption of energy carriers, in the modified form or the GOST layout.
TYearTableSpec Table51Spec();
// Table 6.1: production indicators; row 3 sums rows 5, 7 and 9.
TYearTableSpec Table61Spec();
// Table 6.2: economic indicators, all typed.
TYearTableSpec Table62Spec();
// Table 6.3: the use of natural resources, with its totals.
TYearTableSpec Table63Spec();
// Table 6.3.2: the use of forest land, all typed.
TYearTableSpec Table632Spec();

}   // namespace naturecard
