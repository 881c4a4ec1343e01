/*
 * Adds up buried and stored waste amounts from three places so that they can be compared: the rows
 * of a fee package held in data sets, the fee tables of the database, and the 2-TP lines.
 * SumFeePackage walks the two data sets it is given and moves their cursors. The other two
 * functions run one aggregate query each in the main transaction and fill TPlacedAmounts by
 * position.
 */
#include "modules/waste/core/host/FeePackageSums.h"

#include "modules/waste/core/DM.h"

#include "platform/data/DataSet.h"
#include "platform/db/IBSQL.h"

namespace {

double Amount(TDataSet& set, const char* field)
{
    return set.FieldByName(QString::fromLatin1(field))->AsFloat();
}

}   // namespace

TFeePackageSums SumFeePackage(TDataSet& payments, TDataSet& facts, const QString& year, const QString& region)
{
    TFeePackageSums sums;
    // Taken before the year and region filter and before the early return, so it covers all
    // calculation rows.
    sums.WasteCount = payments.RecordCount();
    // With either set empty the quarter stays 0 and the amounts stay zero.
    if (facts.IsEmpty() || payments.IsEmpty())
        return sums;
    // The set may stand on any row when it comes in, and the quarter must be read from the first
    // one.
    facts.First();
    sums.Quarter = facts.FieldByName(QStringLiteral("PQ"))->AsInteger();
    for (payments.First(); !payments.Eof(); payments.Next()) {
        if (payments.FieldByName(QStringLiteral("YEAR_"))->AsString() != year
            || payments.FieldByName(QStringLiteral("REG"))->AsString() != region)
            continue;
        const QString id = payments.FieldByName(QStringLiteral("ID"))->AsString();
        // The facts are walked again from the start for each calculation that passes the filter.
        // With PQ values 2, 2, 3 the quarter is 2 and the third row is left out.
        for (facts.First(); !facts.Eof(); facts.Next()) {
            if (facts.FieldByName(QStringLiteral("PQ"))->AsInteger() != sums.Quarter
                || facts.FieldByName(QStringLiteral("IDM"))->AsString() != id)
                continue;
            // The order must follow the members of TPlacedAmounts, since the values are assigned
            // by position.
            sums.Amounts = sums.Amounts + TPlacedAmounts{Amount(facts, "RAZM"), Amount(facts, "RAZM_CP"),
                                                         Amount(facts, "ACCUMUL"), Amount(facts, "ACCUMUL_CP")};
        }
    }
    return sums;
}

TPlacedAmounts EarlierQuarterAmounts(const QString& kodp, const QString& region, const QString& year, int quarter)
{
    TIBSQL query(&waste::DM->MainDB, &waste::DM->MainTR);
    // For quarter 3 this sums quarters 1 and 2; for quarter 1 nothing matches and coalesce turns
    // the null sums into 0. PQ 0 is kept out explicitly, as it would pass the "less than" test.
    query.SetSQL(QStringLiteral(
        "select coalesce(sum(F.RAZM), 0), coalesce(sum(F.RAZM_CP), 0), coalesce(sum(F.ACCUMUL), 0), "
        "coalesce(sum(F.ACCUMUL_CP), 0) from WASTE_FACT F join WASTE_PAYMENT P on F.IDM = P.ID "
        "where P.KODP = ? and P.REG = ? and P.YEAR_ = ? and F.PQ <> 0 and F.PQ < ?"));
    query.Params(0).SetAsString(kodp);
    query.Params(1).SetAsString(region);
    query.Params(2).SetAsString(year);
    query.Params(3).SetAsInteger(quarter);
    query.ExecQuery();
    // An aggregate without group by returns exactly one row, so the fields can be read without
    // testing Eof.
    const TPlacedAmounts amounts{query.Fields(0).AsDouble(), query.Fields(1).AsDouble(), query.Fields(2).AsDouble(),
                                 query.Fields(3).AsDouble()};
    query.Close();
    return amounts;
}

TReportAmounts ReportAmounts(const QString& kodp, const QString& region, int reportYear)
{
    TIBSQL query(&waste::DM->MainDB, &waste::DM->MainTR);
    query.SetSQL(QStringLiteral(
        "select count(*), coalesce(sum(DRPREDZAH), 0), coalesce(sum(OBRAZMZAH), 0), coalesce(sum(DRPREDHR), 0), "
        "coalesce(sum(OBRAZMHR), 0) from O2TPR1 where KODP = ? and REG = ? and GNV(PQ) = 0 and YEAR_ = ?"));
    query.Params(0).SetAsString(kodp);
    query.Params(1).SetAsString(region);
    query.Params(2).SetAsInteger(reportYear);
    query.ExecQuery();
    TReportAmounts report;
    // The number of lines lets a caller tell a missing report from one whose amounts are all zero.
    report.Lines = query.Fields(0).AsInteger();
    report.Amounts = {query.Fields(1).AsDouble(), query.Fields(2).AsDouble(), query.Fields(3).AsDouble(),
                      query.Fields(4).AsDouble()};
    query.Close();
    return report;
}
