#pragma once
// The calculations of an enterprise and region for a year or quarter: one per emission permit
// valid in the period and one per stretch of the period that no permit covers. Missing ones are
// created, existing ones follow their permit's term, and calculations whose permit was deleted and
// entered again are linked to it anew. Also the fills of a calculation's pollutants from the
// emission inventory and from another period.

#include "modules/airfee/core/FeeRules.h"

#include <QList>
#include <utility>
#include <vector>

namespace emissionfee {

class TDM;

// A permit of the enterprise as the splitting takes it.
struct TPermitTerm
{
    qint64 Id = 0;
    QString Number;
    QDate IssueDate, Begin, End;
};

// The parts of the period First to Last: each permit (in order of its begin) cut to the period,
// with a part "Без разрешения" before each permit that leaves a gap and after the last one.
QList<TRazrVbr> SplitPeriodByPermits(const QList<TPermitTerm>& permits, const QDate& first, const QDate& last);

class TPaymentPeriods
{
public:
    TPaymentPeriods(TDM& dm, const QString& kodp, const QString& region, int year, int period);

    // The permits whose term overlaps the period, in order of their begin.
    QList<TPermitTerm> PermitsOfPeriod();
    QList<TRazrVbr> PermitPeriods() { return SplitPeriodByPermits(PermitsOfPeriod(), first_, last_); }
    // A calculation whose permit is gone takes the permit of the same number and issue date, else
    // none (PERM_ID 0).
    void RepairPermitLinks();
    // Matches the calculations with the parts of the period (moving their dates to the part's),
    // and appends a calculation for each part left; the number appended.
    int CreateMissingCalculations();

    // The inventory's emission of each pollutant in the period: the sources of the region.
    std::vector<std::pair<int, double>> InventoryEmissions();

private:
    TDM& dm_;
    QString kodp_, region_;
    int year_, period_;
    QDate first_, last_;
};

}   // namespace emissionfee
