#pragma once
// The environmental cost tables of the passport's section 2 as year tables.

#include "modules/ecopassport/core/tables/YearTable.h"

namespace naturecard {

// Table 2.1: capital costs of environmental protection by sources of financing.
TYearTableSpec Table21Spec();
// Table 2.2: current costs of environmental protection, in the GOST layout (PRIS 2) or the modified
// form (PRIS 1).
TYearTableSpec Table22Spec();

}   // namespace naturecard
