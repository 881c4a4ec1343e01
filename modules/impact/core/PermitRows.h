#pragma once
// The rows the permit application window writes by its commands: the application's year (ker),
// the yearly rows of water, electricity and heat (pek 61 to 63) with the current-year rows they
// start from, the numbered rows of accidents, incidents and measures, water sources, attachments
// (pek 75), the contact person copied from the staff list, the year check of the yearly product
// and raw-material rows, and the raw-material balances at the start of a year.

#include "modules/impact/core/PermitScope.h"

#include <QString>
#include <optional>

class TDataSet;

namespace impactreg {

class TDM;

// The enterprise's application year: a new ker row gets the work year (committed).
int EnsureApplicationYear(TDM& dm, const QString& kodp, int workYear);

// The next of the years Y+1 to Y+8 of section Nt (pek 61 to 63; of the rows named Name in p4 when
// given) as a new row: p2 and p3 copied from the current-year row, p4 the name, num 1; committed.
// None when the eight years are there.
std::optional<QString> AddYearRow(TDM& dm, const TPermitScope& scope, int nt, const std::optional<QString>& name,
                                  const QString& p2, const QString& p3);
// A row of year Y of section Nt numbered one past the section's largest number of that year (1 for
// the first), or Number: num and p2 the number; committed. Returns its id.
QString AppendNumberedRow(TDM& dm, const TPermitScope& scope, int nt, std::optional<int> number = std::nullopt);
// A water supply source of year Y (pek 61) numbered one past the largest; committed; its id.
QString AddWaterSource(TDM& dm, const TPermitScope& scope);
// The sources of year Y named Name (for "Не уникальное наименование источника!").
int WaterSourcesNamed(TDM& dm, const TPermitScope& scope, const QString& name);
// The current-year rows the energy page starts from: electricity (pek 62, num 1) and the heat rows
// "пар" (num 1) and "гор.вода" (num 2) of pek 63, each only when its section has no row of year Y.
void EnsureEnergyRows(TDM& dm, const TPermitScope& scope);
// A quantity typed with a comma as decimal separator stored with a point.
QString PointDecimals(const QString& text);

// Whether another yearly row (sprppry or sprpsry, a fixed name of the caller) of the product or raw
// material Id1 has the year.
bool YearTaken(TDM& dm, const QString& table, const QString& id1, int year, const QString& ownId);

// An attachment (pek 75, year 0) of the enterprise and region numbered one past the largest number
// of those without idpol: num and p1; committed. Returns its id.
QString AddAttachment(TDM& dm, const QString& kodp, const QString& reg);
// The contact person (or executor) of the nt 76 row being edited from the staff list row StaffId:
// p6 to p10 its name, position, telephone, fax and e-mail, p15 the staff id.
void CopyStaffContact(TDM& dm, TDataSet& row, const QString& staffId);
// The nt 76 row of the enterprise and region (year 0), created when missing (committed); its id.
QString EnsureOtherInformationRow(TDM& dm, const QString& kodp, const QString& reg);

// The balance of raw material RawId at the start of Year: its known balance walked through its
// yearly rows.
double RawMaterialBalance(TDM& dm, const QString& rawId, int year);

}   // namespace impactreg
