/*
 * Keeps the periods of WASTE_PMAIN for one KODP and region prefix free of overlaps and gaps. New
 * dates are proposed and checked before a row is stored, and fee rows of years a changed period no
 * longer covers are deleted. YearsLeftOut compares against the dates still in the table, so it has
 * to run before the row is updated; its list then feeds DeleteFeeYears. No state is held here
 * beyond the database.
 */
#include "modules/fees/core/waste/PermitPeriods.h"

#include "modules/fees/core/DM.h"

namespace feecalc {

namespace {

constexpr int DefaultValidityDays = 1825;

}   // namespace

// With a latest end of 31.12.2024 the result is 01.01.2025 to 31.12.2029. The max() of no rows is
// null, which gives an invalid date and so falls back to today.
std::pair<QDate, QDate> NewPermitDates(const TPermitScope& scope, const QDate& today)
{
    const auto rows = DM->QueryRows(QStringLiteral("select max(LIMD2) from WASTE_PMAIN where KODP = :pKODP and REG "
                                                   "starting with :pREG"),
                                    {scope.Kodp, scope.Region});
    const QDate latest = rows.empty() ? QDate() : rows.front().value(0).toDate();
    const QDate start = (latest.isValid() ? latest : today).addDays(1);
    return {start, start.addDays(DefaultValidityDays)};
}

QString PermitPeriodRefusal(const TPermitScope& scope, const QString& id, const QDate& start, QDate& end)
{
    if (!start.isValid())
        return QStringLiteral("Даты начала и окончания периода действия должны быть обязательно заполнены,\r\n"
                              "даже для периода \"без лимита\"");
    // The default is written into the caller's variable, so the caller must store that end and not
    // its earlier copy.
    if (!end.isValid())
        end = start.addDays(DefaultValidityDays);
    if (start > end)
        return QStringLiteral("Даты окончания периода должна быть, по крайней мере,\r\nна один день позднее даты "
                              "начала периода");
    // Both bounds are inclusive, so sharing one day is an overlap: against a stored end of 30.06 a
    // start of 30.06 is refused and 01.07 passes. The permit's own row is left out by its ID; a
    // new permit has none and binds "0".
    const int overlapping =
        DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_PMAIN where KODP = :pKODP and REG starting "
                                           "with :pREG and (IDPOL is null or IDPOL = -1) and ID <> :pID and LIMD1 <= "
                                           ":pEND and LIMD2 >= :pSTART"),
                            {scope.Kodp, scope.Region, id.isEmpty() ? QStringLiteral("0") : id, end, start})
            .toInt();
    if (overlapping > 0)
        return QStringLiteral("Периоды действия лимитов не должны пересекаться,\r\nт.е. на каждый промежуток времени "
                              "должно действовать не более чем одно разрешение.");
    return QString();
}

QList<int> YearsLeftOut(const QString& id, const QDate& start, const QDate& end, bool& changed)
{
    changed = false;
    if (id.isEmpty())
        return {};
    const auto rows = DM->QueryRows(QStringLiteral("select LIMD1, LIMD2 from WASTE_PMAIN where ID = :pID"), {id});
    if (rows.empty())
        return {};
    const QDate storedStart = rows.front().value(0).toDate();
    const QDate storedEnd = rows.front().value(1).toDate();
    // A date missing in the table does not count as a change. Changed can be true with an empty
    // list, when the dates move within the same years.
    changed = (storedStart.isValid() && storedStart != start) || (storedEnd.isValid() && storedEnd != end);
    if (!changed)
        return {};
    // Stored 2020 to 2025 cut to 2022 to 2023 gives 2020, 2021, 2024, 2025; a year covered only in
    // part stays. Both new dates must be valid, as PermitPeriodRefusal ensures.
    QList<int> years;
    if (storedStart.isValid())
        for (int year = storedStart.year(); year < start.year(); ++year)
            years << year;
    if (storedEnd.isValid())
        for (int year = end.year() + 1; year <= storedEnd.year(); ++year)
            years << year;
    return years;
}

void DeleteFeeYears(const QString& id, const QList<int>& years)
{
    // WASTE_FACT goes first because its rows are found through the WASTE_PAYMENT rows deleted
    // next.
    for (const int year : years) {
        DM->ExecSqlText(QStringLiteral("delete from WASTE_FACT where IDM in (select ID from WASTE_PAYMENT where IDM = "
                                       ":pIDM and YEAR_ = :pYEAR)"),
                        {id, year});
        DM->ExecSqlText(QStringLiteral("delete from WASTE_PAYMENT where IDM = :pIDM and YEAR_ = :pYEAR"), {id, year});
    }
}

int InsertNoLimit(const TPermitScope& scope)
{
    const auto rows = DM->QueryRows(QStringLiteral("select LIMD1, LIMD2 from WASTE_PMAIN where (IDPOL is null or IDPOL "
                                                   "= -1) and KODP = :pKODP and REG starting with :pREG order by LIMD1"),
                                    {scope.Kodp, scope.Region});
    int inserted = 0;
    QDate previousEnd;
    // Relies on rows sorted by start and not overlapping. An end of 30.06 and a next start of
    // 10.07 are 10 days apart and give a row 01.07 to 09.07; a next start of 01.07 gives none.
    // Inserted rows carry IDPOL -1, so a second run reads them and finds the gap closed.
    for (const QVariantList& row : rows) {
        const QDate start = row.value(0).toDate();
        if (previousEnd.isValid() && start.isValid() && previousEnd.daysTo(start) > 1) {
            DM->ExecSqlText(QStringLiteral("insert into WASTE_PMAIN (ID, YEAR_, REG, KODP, LIMD1, LIMD2, NOLIMIT, LIMN, "
                                           "NOTE, IDPOL, KECW) values (:pID, :pYEAR, :pREG, :pKODP, :pBD, :pED, 1, "
                                           "'---', :pNOTE, -1, 1)"),
                            {DM->NewId(), scope.Year, scope.Region, scope.Kodp, previousEnd.addDays(1), start.addDays(-1),
                             QStringLiteral("без лимита")});
            ++inserted;
        }
        previousEnd = row.value(1).toDate();
    }
    return inserted;
}

}   // namespace feecalc
