#pragma once
// Table 6.5.1 of the passport: water intake, water use and water disposal over five years from the
// development year, with its totals and subtotals.

#include "modules/ecopassport/core/tables/YearTable.h"

namespace naturecard {

TYearTableSpec Table651Spec();

}   // namespace naturecard
