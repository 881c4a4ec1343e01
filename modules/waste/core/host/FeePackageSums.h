#pragma once
// The amounts of wastes buried and stored that a fee package brings for its quarter, and the
// running totals since the start of the year that the database adds to them.

#include <QString>

class TDataSet;

struct TPlacedAmounts
{
    double Razm = 0;        // buried at municipal and other objects, t
    double RazmCp = 0;      // buried at own objects
    double Accumul = 0;     // stored at municipal and other objects
    double AccumulCp = 0;   // stored at own objects

    TPlacedAmounts operator+(const TPlacedAmounts& other) const
    {
        return {Razm + other.Razm, RazmCp + other.RazmCp, Accumul + other.Accumul, AccumulCp + other.AccumulCp};
    }
};

struct TFeePackageSums
{
    int Quarter = 0;        // the PQ of the first amount row
    int WasteCount = 0;     // the calculation rows
    TPlacedAmounts Amounts;
};

// Payments: rows with ID, YEAR_ and REG; facts: rows with IDM, PQ and the four amounts. Only the
// calculations of the package's year and region count, and only amounts of the first row's quarter.
TFeePackageSums SumFeePackage(TDataSet& payments, TDataSet& facts, const QString& year, const QString& region);

// The database's amounts of the enterprise, region and year in the quarters before the quarter.
TPlacedAmounts EarlierQuarterAmounts(const QString& kodp, const QString& region, const QString& year, int quarter);

struct TReportAmounts
{
    int Lines = 0;
    TPlacedAmounts Amounts;   // DRPREDZAH, OBRAZMZAH, DRPREDHR, OBRAZMHR
};
// The year's 2-TP (waste) lines of the enterprise and region (those without a quarter).
TReportAmounts ReportAmounts(const QString& kodp, const QString& region, int reportYear);
