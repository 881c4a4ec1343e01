#pragma once
// The land tables of the ecological passport over the enterprise with every enterprise below it:
// 7.1 land use over the latest five years with data (its rows of rights, plan items, protected and
// affected land, and a row per enterprise as the linked table), 7.2 the use of the year's land by
// passport group, and 7.3 the year's reclamation and topsoil. Table 7.4's template selects its data.

#include "modules/landuse/core/LandReportRows.h"

namespace landuse {

// Table 7.1; none when no year up to the report year has land plots.
std::optional<TLandReport> PassportTable71(TDM& dm, const TLandReportScope& scope);
TLandReport PassportTable72(TDM& dm, const TLandReportScope& scope);
TLandReport PassportTable73(TDM& dm, const TLandReportScope& scope);

}   // namespace landuse
