#pragma once
// The rows of one car-park calculation in the database and the work done on them: the month rows
// of a vehicle group built from the settlement's temperatures, the per-period counts and daily
// averages of the groups, the peak shares of the months, and the emission calculation that fills
// the pollutant and month-pollutant rows of every group and writes the totals to the results.
// Every read and write goes through the connection given; errors reach the caller.

#include "modules/methods/core/CarParkFormulas.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <vector>

class TIBDatabase;
class TIBTransaction;

namespace methodbook {

class TCalcResults;

class TCarParkData
{
public:
    TCarParkData(TIBDatabase* database, TIBTransaction* transaction, std::int64_t calculationId);

    using TRow = QVariantMap;
    // ---- reading ----
    std::vector<TRow> Select(const QString& sql, const QVariantList& params = {});
    void Exec(const QString& sql, const QVariantList& params = {});
    QString NewId();
    // The calculation row; empty when there is none.
    TRow Calculation();
    // The groups of the calculation, ordered by category and brand.
    std::vector<TRow> Groups();
    TRow Group(const QVariant& idss);
    std::vector<TRow> Months(const QVariant& idss);
    // TE1..TE12 of the calculation's settlement; all 0 without one.
    std::vector<double> Temperatures();

    // ---- the months and counts of a group ----
    // Makes the missing month rows (21 days, SRED and MAXI the group's count), sets their mean
    // temperature, period and class, and stores the group's month counts and working days per
    // period; with Averages also its daily departures per period.
    void BuildMonths(const QVariant& idss, bool averages);
    // The daily departures per period from the month rows.
    void StoreAverages(const QVariant& idss);
    // A month may not count more departures than the group has vehicles.
    void RecountAverages(const QVariant& idss);
    void StorePeakShares(const QVariant& idss);
    // Scheme 2: the object's daily passes of its internal drive from the group's months.
    void StoreDriveAverages(const QVariant& groupIdss, const QVariant& objectIdss);
    // Before a calculation and after a change of storage condition, settlement or parking type.
    // coldDrive: the object current in the window has a cold internal drive.
    void PrepareGroups(bool coldDrive);

    // ---- the calculation ----
    // Fills the pollutant and month-pollutant rows and replaces the results (opened by the call).
    void CalculateEmissions(TCalcResults& results, bool coldDrive);
    // Grams per second and tonnes a year per pollutant, summed over the groups.
    std::vector<TPollutantShare> Totals(int scheme);

private:
    void calculateGroup(const TRow& calculation, const TRow& group, bool coldDrive);

    TIBDatabase* database_;
    TIBTransaction* transaction_;
    std::int64_t calculationId_;
};

// A value of a row read as a number; 0 for null.
double Num(const QVariantMap& row, const char* column);

}   // namespace methodbook
