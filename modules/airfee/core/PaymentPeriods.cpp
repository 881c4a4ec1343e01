/*
 * Cuts a year or quarter into stretches with and without an emission permit and keeps the rows of
 * payment_air in step with them. PermitsOfPeriod feeds SplitPeriodByPermits, and
 * CreateMissingCalculations compares the resulting parts with the stored calculations, corrects
 * their dates and inserts what is lacking. RepairPermitLinks should run before that, because a
 * calculation still pointing at a deleted permit cannot take a part without permit. The first and
 * last day are worked out once in the constructor and shared by the methods.
 */
#include "modules/airfee/core/PaymentPeriods.h"

#include "modules/airfee/core/DM.h"

#include <algorithm>

namespace emissionfee {

namespace {

// The date value 0 of the calculations without permit.
const QDate NoPermitDate(1899, 12, 30);

}   // namespace

// Walks the permits with a cursor on the first day not yet covered. The permits must come sorted
// by begin and overlap the period, otherwise gaps are misplaced or a part ends before it begins.
// For January 1 to March 31 and one permit from February 10 without an end, the result is January
// 1 to February 9 without permit and February 10 to March 31 with it.
QList<TRazrVbr> SplitPeriodByPermits(const QList<TPermitTerm>& permits, const QDate& first, const QDate& last)
{
    if (permits.isEmpty())
        return {WithoutPermitPart(first, last)};
    QList<TRazrVbr> parts;
    QDate cursor = first;
    for (const TPermitTerm& permit : permits) {
        // A permit without an end runs past the period.
        const QDate end = permit.End.isValid() ? permit.End : last;
        if (permit.Begin.isValid() && permit.Begin > cursor)
            parts << WithoutPermitPart(cursor, permit.Begin.addDays(-1));
        TRazrVbr part;
        part.Caption = QStringLiteral("№ ") + permit.Number + QStringLiteral("   действующее  c  ") +
                       ShortDateText(permit.Begin) + QStringLiteral("  по  ") + ShortDateText(permit.End);
        part.Number = permit.Number;
        part.IssueDate = permit.IssueDate;
        part.Id = permit.Id;
        part.TermBegin = permit.Begin;
        part.TermEnd = permit.End;
        // The part keeps the permit's full term in TermBegin and TermEnd, while these two dates
        // are cut to the period. A missing begin counts as the first day.
        part.PeriodBegin = permit.Begin.isValid() ? std::max(first, permit.Begin) : first;
        part.PeriodEnd = std::min(last, end);
        parts << part;
        // Overlapping permits never move the cursor back over a covered stretch.
        cursor = std::max(cursor, end.addDays(1));
    }
    // After a permit that reaches the last day the cursor stands one day past it, so no tail is
    // added.
    if (cursor <= last)
        parts << WithoutPermitPart(cursor, last);
    return parts;
}

TPaymentPeriods::TPaymentPeriods(TDM& dm, const QString& kodp, const QString& region, int year, int period)
    : dm_(dm), kodp_(kodp), region_(region), year_(year), period_(period),
      first_(PeriodFirstDay(year, period)), last_(PeriodLastDay(year, period))
{
}

QList<TPermitTerm> TPaymentPeriods::PermitsOfPeriod()
{
    QList<TPermitTerm> permits;
    // The four conditions cover a term that begins inside the period, ends inside it, or spans it
    // whole. The value list holds one entry per distinct parameter name, in order of first
    // appearance, although :B and :E occur several times.
    for (const QVariantList& row : dm_.QueryRows(
             QStringLiteral("select id, numreg, datev, datebegin, dateend from razrvbr where kodp=:KODP and reg=:REG "
                            "and (datebegin between :B and :E or dateend between :B and :E or "
                            ":B between datebegin and dateend or :E between datebegin and dateend) "
                            "order by datebegin"),
             {kodp_, region_, first_, last_}))
        permits << TPermitTerm{row[0].toLongLong(), row[1].toString(), row[2].toDate(), row[3].toDate(), row[4].toDate()};
    return permits;
}

// Touches rows with a positive perm_id that no longer names a permit of the same enterprise and
// region. The number and issue date stored in the calculation itself serve to find the
// replacement, so they must survive the deletion of the permit.
void TPaymentPeriods::RepairPermitLinks()
{
    dm_.ExecSQL(QStringLiteral(
                    "update payment_air a set a.perm_id=coalesce((select first 1 r.id from razrvbr r where "
                    "r.kodp=a.kodp and r.reg=a.reg and r.numreg=a.perm_num and r.datev=a.perm_date), 0) "
                    "where a.kodp=:KODP and a.reg=:REG and a.year_=:YEAR_ and a.kv=:KV and a.perm_id>0 and not exists "
                    "(select 1 from razrvbr r where r.id=a.perm_id and r.kodp=a.kodp and r.reg=a.reg)"),
                {kodp_, region_, year_, period_});
}

int TPaymentPeriods::CreateMissingCalculations()
{
    // The list starts with every part of the period and shrinks as calculations claim them; what
    // is left at the end has no calculation yet.
    QList<TRazrVbr> parts = PermitPeriods();
    for (const QVariantList& row : dm_.QueryRows(
             QStringLiteral("select id, perm_id, perm_num, perm_date, dateb, datee from payment_air where kodp=:KODP "
                            "and year_=:YEAR_ and kv=:KV and reg=:REG order by year_, kv, dateb"),
             {kodp_, year_, period_, region_})) {
        // A null perm_id is treated like 0, meaning no permit.
        const qint64 permit = row[1].isNull() ? 0 : row[1].toLongLong();
        const QString number = row[2].toString();
        const QDate issued = row[3].toDate(), begin = row[4].toDate(), end = row[5].toDate();
        // Each calculation takes at most one part, the last one that fits. Removing the entry is
        // harmless because the loop is left at once.
        for (int i = int(parts.size()) - 1; i >= 0; --i) {
            const TRazrVbr& part = parts[i];
            // A part without permit never takes a calculation that has one.
            const bool matches = part.WithoutPermit
                ? permit <= 0 && (begin == part.PeriodBegin || end == part.PeriodEnd)
                : permit == part.Id || (!number.isEmpty() && number == part.Number && issued == part.IssueDate);
            if (!matches)
                continue;
            // One agreeing end is enough for a part without permit, so the other may need moving:
            // a row for January 1 to March 31 becomes January 1 to February 9 once a permit starts
            // on February 10.
            if (begin != part.PeriodBegin || end != part.PeriodEnd)
                dm_.ExecSQL(QStringLiteral("update payment_air set dateb=:B, datee=:E where id=:ID"),
                            {part.PeriodBegin, part.PeriodEnd, row[0]});
            parts.removeAt(i);
            break;
        }
    }
    for (const TRazrVbr& part : parts)
        dm_.ExecSQL(QStringLiteral("insert into payment_air (id, kodp, reg, year_, kv, perm_id, perm_num, perm_date, "
                                   "dateb, datee) values (:ID, :KODP, :REG, :YEAR_, :KV, :PERM_ID, :PERM_NUM, "
                                   ":PERM_DATE, :B, :E)"),
                    {dm_.NewIdValue(), kodp_, region_, year_, period_, part.Id, part.Number,
                     part.WithoutPermit ? NoPermitDate : part.IssueDate, part.PeriodBegin, part.PeriodEnd});
    if (!parts.isEmpty())
        dm_.MainTR.CommitRetaining();
    return int(parts.size());
}

std::vector<std::pair<int, double>> TPaymentPeriods::InventoryEmissions()
{
    // The exists test checks the region without joining, so a source with several matching rows in
    // b0302 is still summed once. Grouping goes by the first column, the pollutant code cast to
    // integer.
    std::vector<std::pair<int, double>> sums;
    for (const QVariantList& row : dm_.QueryRows(
             QStringLiteral("select cast(k.kdzv as integer), sum(k.mog) from b0304k k where k.year_=:YEAR_ and "
                            "k.kv=:KV and k.kodp=:KODP and exists (select 1 from b0302 s where s.year_=k.year_ and "
                            "s.kodp=k.kodp and s.niz=k.niz and s.reg=:REG) group by 1"),
             {year_, period_, kodp_, region_}))
        sums.emplace_back(row[0].toInt(), row[1].toDouble());
    return sums;
}

}   // namespace emissionfee
