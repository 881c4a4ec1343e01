#pragma once
// The rows the application window writes outside its grids: the object's application row in
// eren16 and its applicant, new section and programme rows of pek, the yearly product volumes of
// sprppry and the locality names of an address picked by its territory code.

#include <QString>
#include <functional>
#include <optional>

class TDataSet;

namespace impactreg {

class TDM;

// The applicant of the object: kodpz of its eren16 row, the object itself when that is empty or
// there is no row.
QString ApplicantCodeOf(TDM& dm, const QString& objectCode);
// Gives the object its eren16 row (kt "00", kp "0000") or resets both parts when either is empty;
// commits retaining.
void EnsureApplicationRow(TDM& dm, const QString& objectCode);
// Stores the applicant as kodpz of the object's row; commits retaining.
void StoreApplicant(TDM& dm, const QString& objectCode, const QString& applicantCode);

// The object group as a condition on a row's enterprise code column (a fixed name of the caller):
// the object enterprise (parameters :KODP and :KODP1) and those of its units that the user
// (:USERNAME, the login name) has ticked in the navigator.
QString ObjectGroupCondition(const QString& column);

// Appends a row of section Nt (2, 51, 52, 53) for the enterprise and region with year 0 and the
// next number (one more than the section's largest, 1 for the first) in num and p1; returns its id.
QString AddSectionRow(TDM& dm, const QString& kodp, const QString& reg, int nt);
// Appends a production-control programme (section 0) of the year after the enterprise's latest,
// or of the work year for its first; returns its id.
QString AddProgrammeRow(TDM& dm, const QString& kodp, const QString& reg, int workYear);
// Appends a product of the enterprise; returns its id.
QString AddProductRow(TDM& dm, const QString& kodp);
// Stores a product's volume of the work year: a new sprppry row when Idb is empty, else that row
// updated. Returns the id of the row.
QString StoreProductVolume(TDM& dm, const QString& productId, const QString& idb, double volume, int workYear);

// The locality names an address takes from its territory code: each a name of a prefix of the
// code, by the code's length; a name not given keeps the field's value.
struct TLocalityNames
{
    std::optional<QString> Region, Rayon, City, Village;
};
TLocalityNames LocalityNames(const QString& code, const std::function<QString(const QString&)>& nameOf);
// Stores the code in the address row (being edited) with its locality names from klreg, okato of
// the code and oktmo of that okato.
void FillAddressLocality(TDM& dm, TDataSet& address, const QString& code);

}   // namespace impactreg
