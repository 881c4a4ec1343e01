#pragma once
// The water-use records of the children of a structure object, by page (structural units,
// equipment, products, consumers, other organisations): the statements of the records' data set,
// whose grid fields are aliases of WP_POTR columns (one stored column each), the page counts and
// visibility, the limits of the working time and the derivations of the hourly, daily and annual
// volumes the windows' recalculations share.

#include <QString>
#include <optional>

namespace hydrouse {

enum TStructurePage { UnitsPage = 0, EquipmentPage, ProductsPage, ConsumersPage, OrganisationsPage };

// The records of the children of :P (for the enterprise row, the top of the structure of :KODP)
// for the year :Y, with the child's ID, KODP, ID1, TYP, KOD, NUM, the record's ID as WPID and every
// grid field; a child whose record is cancelled (CANED other than 0) is left out.
QString StructureRecordSelect(int page, bool enterpriseRow);
// Writes every grid field of the record WPID.
QString StructureRecordModify();

// Children of the page under Parent (the enterprise row: Parent empty, pages 0 and 1 only) that
// have a live water-use record of Year.
int StructurePageCount(const QString& kodp, int year, const QString& parent, int page);
// Whether the page shows for an object-list row of the type and code.
bool StructurePageVisible(int page, int type, const QString& code);

// Hours a day within 0..24; days a year not below 0.
std::optional<double> ClampedHours(std::optional<double> hours);
std::optional<double> ClampedDays(std::optional<double> days);

// One side (permitted or actual) of a record's consumption: hours a day, days a year, litres an
// hour, m3 a day, thousand m3 a year; a zero divisor or a missing operand clears the result.
struct TWaterUseFigures
{
    std::optional<double> Hours, Days, PerHour, PerDay, PerYear;
};
void DeriveFromHourly(TWaterUseFigures& figures);
void DeriveFromDaily(TWaterUseFigures& figures);
void DeriveFromAnnual(TWaterUseFigures& figures);

// The recalculation menu of the permitted grid: its tags.
enum TWaterUseRecalc { RecalcFromHourly = 1, RecalcFromDaily, RecalcFromAnnual, RecalcDischargeFromDaily,
                       RecalcDischargeFromAnnual };

}   // namespace hydrouse
