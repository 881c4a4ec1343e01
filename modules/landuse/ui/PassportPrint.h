#pragma once
// The land tables 7.1 to 7.4 of the ecological passport printed through the report engine, from the
// land-use window's "Печать" and, without a window, from the tasks 751 to 754.

#include "modules/landuse/core/LandReportRows.h"

class QWidget;
class TOpenerTable;

namespace landuse {

// Table 7.<Table> of the scope; 7.1 without land up to the year prints nothing and says nothing.
void PrintPassportTable(QWidget* parent, int table, const TLandReportScope& scope);
// The openers "PrintPassportTable71" to "PrintPassportTable74", over the module's enterprise,
// region and year.
void RegisterPassportOpeners(TOpenerTable& openers);

}   // namespace landuse
