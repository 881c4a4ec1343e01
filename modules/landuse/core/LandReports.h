#pragma once
// The land-use window's reports, each built into its table of text fields from the database: the
// summary reports of the enterprise and every enterprise below it (current year, last five years,
// land allotment, reclamation, topsoil and improvement measures) and the plan reports of one
// land-management project. The window prints them through the report engine.

#include "modules/landuse/core/LandReportRows.h"

namespace landuse {

// The map kinds of the plan sheets the purpose reports read.
enum class TPlanSheets
{
    Genplan = 0,
    Construction = 1,
};

// Land use of the year: a row per plot, subtotals per enterprise and, over several, "Всего".
TLandReport LandUseReport(TDM& dm, const TLandReportScope& scope);
// Land use by purpose of the year's plan sheets of the kind, with the title of the report.
TLandReport PurposeReport(TDM& dm, const TLandReportScope& scope, TPlanSheets sheets, const QString& title);
// The contaminated plots of the year with their sites, grades and littering.
TLandReport ContaminationReport(TDM& dm, const TLandReportScope& scope);

// The same over the last five years with data up to the scope's year, one column per year; without
// such years only the template is shown.
TLandReport LandUseYearsReport(TDM& dm, const TLandReportScope& scope);
TLandReport PurposeYearsReport(TDM& dm, const TLandReportScope& scope, TPlanSheets sheets, const QString& title);
TLandReport ContaminationYearsReport(TDM& dm, const TLandReportScope& scope);

// The land acquired in the years From to To (the report year alone without a period), each plot's
// records of its earliest year; over a period with year totals.
struct TAllotmentPeriod
{
    int From = 0, To = 0;
};
TLandReport AllotmentReport(TDM& dm, const TLandReportScope& scope, const std::optional<TAllotmentPeriod>& period);

// Reclamation of the plots disturbed in the year, topsoil per enterprise, improvement measures of
// the year.
TLandReport ReclamationReport(TDM& dm, const TLandReportScope& scope);
TLandReport TopsoilReport(TDM& dm, const TLandReportScope& scope);
TLandReport MeasuresReport(TDM& dm, const TLandReportScope& scope);

// The plan reports of the project; Year bounds the reclamation plan's yearly rows.
TLandReport ProjectLandUseReport(TDM& dm, qlonglong project);
TLandReport ProjectPurposeReport(TDM& dm, qlonglong project, TPlanSheets sheets);
TLandReport ProjectAcquiredLandReport(TDM& dm, qlonglong project);
TLandReport ProjectContaminationReport(TDM& dm, qlonglong project);
TLandReport ProjectReclamationReport(TDM& dm, qlonglong project, int year);
TLandReport ProjectTopsoilReport(TDM& dm, qlonglong project);
TLandReport ProjectMeasuresReport(TDM& dm, qlonglong project);

}   // namespace landuse
