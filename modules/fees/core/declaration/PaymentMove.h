#pragma once
// Moving a nature user's waste fee calculation of a year to another region: its permits, calculation
// rows, the stored results of the period (the new region's own results deleted first), the results
// by territory and the title sheet rows. All of it is one unit: a failing statement leaves both
// regions as they were.

#include <QString>

namespace feecalc {

// Runs on the data module's transaction; a database error travels to the caller after the rollback.
void MovePaymentToRegion(const QString& kodp, const QString& oldRegion, const QString& newRegion, int year,
                         int period);

}   // namespace feecalc
