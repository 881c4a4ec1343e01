#pragma once
// The rules of the passport's air protection tables of section 6.4 that need no window: the
// selects of the emission sources and their lists, the kinds of source, the copy of a source, the
// vehicles' classifier filter and pick lists, the efficiency taken from the gas-cleaning units and
// the fee coefficients of table 6.4.8.1 read from table 2.4.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace naturecard {

// The passport's emission sources (enterprise, region prefix, year) in the order given.
QString AirSourcesSelect(const QString& order);
// The passport's rows of a table with KODP, REG and YEAR_ in the order given.
QString PassportRowsSelect(const QString& table, const QString& order);

// "организованный", "неорганизованный", "орг. залповый", "неорг. залповый": VID 0 to 3.
QStringList SourceKinds();
// The kind's text; "организованный" for 0 and for any value that is not a kind.
QString SourceKindText(const QVariant& vid);

// Copies a source row (parameter pID) without its equipment; the database gives the copy its ID.
QString CopySourceStatement();

// The pollutants of the sources with the master row's number in its enterprise and year and the
// region (parameters KODP, YEAR_, NIZ of the master, pREG the region code as a prefix).
QString ControlPollutantsSelect();

// The sum of the actual efficiencies of the source's units (pID) that clean the pollutant (pKDZV),
// and the efficiency it gives: 0 or less keeps the row's, more than 100 % is taken as 100.
QString CleaningEfficiencySql();
QVariant TakenEfficiency(double sum);

// The classifier filter of the vehicle types of the enterprise (or common to all).
QString VehicleFilter(const QString& kodp);
// The fuels the fuel pickers offer.
QString FuelFilter();
QStringList BusClasses();
QStringList EngineTypes();
// The list position of a 1-based code; -1 for an empty or unknown one.
int CodeListIndex(const QVariant& code, int count);

// Table 6.4.8.1: the development year G (GRAZR when within Y - 4 and Y, else Y), the column of
// year Y in the table 2.4 copy of base year G (YEAR1 to YEAR5), and a coefficient read from it
// (empty or 0 gives 1; a text that is no number raises).
int FeeBaseYear(const QVariant& developmentYear, int year);
QString CoefficientColumn(int year, int baseYear);
double CoefficientOrOne(const QString& value);
// The coefficient of row NPP of the table 2.4 copy (parameters pKODP, pREG, pYEAR).
QString CoefficientSql(int year, int baseYear, int npp);

// The measures' assessment: "не выполнено" (0 and empty), "выполнено" (1).
QStringList MeasureAssessments();

}   // namespace naturecard
