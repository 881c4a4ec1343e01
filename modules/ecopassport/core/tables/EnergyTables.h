#pragma once
// The rules of the passport's energy consumption tables 5.2 to 5.6 that need no window: their
// selects of the current year, the seeding of a table from the enterprise's workshops, the fuel
// codes of table 5.3, and the units of table 5.6.

#include <QString>
#include <QStringList>

namespace naturecard {

// The consumers of the table (TABLE52M, TABLE53, TABLE54, TABLE55 in workshop order, TABLE56 by
// fuel name) of the enterprise, the regions beginning with the region and the year :pYear.
QString ConsumerSelect(const QString& table);
// Seeding: the delete of the enterprise's rows of the regions beginning with the region and of the
// year, and the insert of one row per workshop of B0100 (parameters pKODP, pREG, pYEAR).
QString SeedDeleteStatement(const QString& table);
QString SeedInsertStatement(const QString& table);

// The fuels of a consumer of table 5.3 (:ID the consumer's ID), and the filter of their codes in
// the product classifier.
QString FuelSelect();
QString FuelCodeFilter();

// The units a motor fuel's quantity is given in.
QStringList MotorFuelUnits();

}   // namespace naturecard
