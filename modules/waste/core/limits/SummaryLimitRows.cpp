/*
 * Builds and runs the SQL behind a window of waste limits. SummaryLimitScope turns the opening
 * arguments into a scope, which drives both the select of WASTE_PMAIN rows and the values stamped
 * on a new limit. The other functions take plain IDs and change the rows that hang on one limit,
 * in WASTE_GROUPLIMIT and LIMIT_PHSV, partly through stored procedures. They share the global DM,
 * and FillGroupLimitAsSum is the one function here that asks for a commit.
 */
#include "modules/waste/core/limits/SummaryLimitRows.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/limits/LimitRows.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/core/limits/LimitYears.h"

#include "platform/db/IBSQL.h"

namespace waste {

TSummaryLimitScope SummaryLimitScope(const QString& limitId, const QString& objectId, const QString& kodp,
                                     const QString& region)
{
    TSummaryLimitScope scope;
    // The marker "-1" is turned into a flag and an empty LimitId, so the functions below can take
    // a non-empty LimitId as a real ID and never bind "-1" as one.
    scope.AllLimits = limitId == QLatin1String("-1");
    scope.LimitId = scope.AllLimits ? QString() : limitId;
    scope.ObjectId = objectId;
    scope.Kodp = kodp;
    scope.Region = region;
    return scope;
}

bool SummaryLimitListShown(const TSummaryLimitScope& scope)
{
    // Limit "57" without an object gives false, while "57" with any object, "-1" included, gives
    // true. The mode "-1" also gives true, because its LimitId was emptied.
    return scope.LimitId.isEmpty() || !scope.ObjectId.isEmpty();
}

TNamedSql SummaryLimitsSelect(const TSummaryLimitScope& scope, bool feeLimitsShown)
{
    // Without fee limits the scope's condition goes into parentheses, opened here and closed in
    // the order text below. They are needed because the group condition contains an "or":
    // unbracketed, the IDPOL test would bind to its first half only and group members would escape
    // it. The coalesce keeps rows whose IDPOL is null.
    const QString select = feeLimitsShown ? QStringLiteral("select * from WASTE_PMAIN where ")
                                          : QStringLiteral("select * from WASTE_PMAIN where coalesce(IDPOL, 0) <> -1 and (");
    const QString order = feeLimitsShown ? QStringLiteral(" order by LIMD1, LIMN") : QStringLiteral(") order by LIMD1, LIMN");
    // The cases run from narrowest to widest: a limit with an object brings its group members too,
    // a limit alone brings one row, and the rest is a list by enterprise and region. PID occurs
    // twice in the text but is listed once, as parameters go by name.
    if (!scope.LimitId.isEmpty() && !scope.ObjectId.isEmpty())
        return {select + QStringLiteral("ID = :PID or ID in (select IDS from WASTE_GROUPLIMIT where ID_MASTER = :PID)") + order,
                {{QStringLiteral("PID"), scope.LimitId}}};
    if (!scope.LimitId.isEmpty())
        return {select + QStringLiteral("ID = :PID") + order, {{QStringLiteral("PID"), scope.LimitId}}};
    // REG is matched as a prefix, so region "77" also takes rows whose REG is "7701".
    QString where = QStringLiteral("KODP = :KODP and REG starting with :REG");
    QList<QPair<QString, QVariant>> params{{QStringLiteral("KODP"), scope.Kodp}, {QStringLiteral("REG"), scope.Region}};
    if (!scope.AllLimits)
        where += QStringLiteral(" and GETNUMVALUE(NOLIMIT) <> 1");
    if (!scope.ObjectId.isEmpty()) {
        where += QStringLiteral(" and IDPOL = :IDPOL");
        params.append({QStringLiteral("IDPOL"), scope.ObjectId});
    }
    return {select + where + order, params};
}

QString CreateSummaryLimit(const TSummaryLimitScope& scope, int applicationType, const QDate& today)
{
    QString latestSql = QStringLiteral("select max(LIMD2) from WASTE_PMAIN where KODP = ? and REG starting with ?");
    QVariantList latestParams{scope.Kodp, scope.Region};
    if (!scope.ObjectId.isEmpty()) {
        latestSql += QStringLiteral(" and IDPOL = ?");
        latestParams.append(scope.ObjectId);
    }
    // The latest end comes back as text. When it doesn't parse as dd.MM.yyyy, latestEnd is an
    // invalid QDate and goes to NewLimitDates as such.
    const QDate latestEnd = QDate::fromString(DM->GetSqlValue(latestSql, latestParams), QStringLiteral("dd.MM.yyyy"));
    const TLimitDates dates = NewLimitDates(latestEnd, today);
    const QString limn =
        QString::number(DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_PMAIN")).toInt() + 1);
    // The object wins over the mode: "-1" is written only when no object was given, and outside
    // that mode the column stays null.
    const QVariant idpol = !scope.ObjectId.isEmpty() ? QVariant(scope.ObjectId)
                           : scope.AllLimits         ? QVariant(QStringLiteral("-1"))
                                                     : QVariant();
    const QVariant nolimit = applicationType == 2 ? QVariant(ElectronicLimit) : QVariant();
    // The ID is drawn before the insert because the row, its journal record and the caller all
    // need the same one.
    const QString id = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, IDPOL, LIMN, LIMD3, LIMD1, LIMD2, YEAR_) "
                               "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, scope.Kodp, scope.Region, nolimit, idpol, limn, today, dates.Start, dates.End,
                 LimitYear(dates.End, today)});
    DM->WriteJournalRecord(QStringLiteral("Добавлен лимит на размещение отходов ") + limn, LimitJournalTask,
                           QStringLiteral("WASTE_PMAIN"), id, 0);
    return id;
}

void FillGroupLimitAsSum(const QString& groupId)
{
    DM->ExecSql(QStringLiteral("execute procedure WASTE_MAKELIMIT(?, null)"), {groupId});
    // This commits whatever is pending in the shared MainTR, not just the procedure's work, so
    // call it only when earlier changes may become permanent too.
    DM->MainTR.CommitRetaining();
}

void RemoveGroupMember(const QString& groupId, const QString& memberId)
{
    DM->ExecSql(QStringLiteral("delete from WASTE_GROUPLIMIT where ID_MASTER = ? and IDS = ?"), {groupId, memberId});
}

bool LimitHasWastes(const QString& limitId)
{
    // Only rows with YEAR_ 3 count, the value FillLimitWastesFromSource writes. ClearLimitWastes
    // deletes rows of every YEAR_, so it can remove more than this test sees.
    return DM->GetSqlValue(QStringLiteral("select count(*) from LIMIT_PHSV where ID_LIMIT = ? and YEAR_ = 3"), {limitId})
               .toInt() > 0;
}

void ClearLimitWastes(const QString& limitId)
{
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT = ?"), {limitId});
}

int FillLimitWastesFromSource(const QString& limitId, const QString& kodp, const QString& region)
{
    QStringList wasteIds;
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    DM->MainTR.EnsureStarted();
    // Groups the wastes by the pair KTV and KTV786, then takes the lowest KLOTX ID having that
    // pair. "is not distinct from" treats two nulls as equal; with "=" a pair with a null code
    // would find no ID. Wastes (A, B), (A, B) and (A, null) thus give two IDs.
    query.SetSQL(QStringLiteral("select (select first 1 K2.ID from KLOTX K2 where K2.KTV is not distinct from K.KTV "
                                "and K2.KTV786 is not distinct from K.KTV786 order by K2.ID) "
                                "from KLOTX K where K.KODP in (select KODP from SPISOKALLPRNAME(?)) "
                                "group by K.KTV, K.KTV786"));
    query.Params(0).SetAsString(kodp);
    query.ExecQuery();
    for (; !query.Eof(); query.Next())
        if (!query.Fields(0).IsNull())
            wasteIds.append(query.Fields(0).AsString());
    query.Close();
    // The IDs were collected and the query closed first, so no cursor is open while rows are
    // inserted. Rows the limit already has are not looked at; ClearLimitWastes is there for a
    // caller who wants to start afresh.
    for (const QString& wasteId : wasteIds)
        DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, KODP, REG, YEAR_, WKIND) "
                                   "values (?, ?, ?, ?, ?, 3, 1)"),
                    {DM->NewId(), limitId, wasteId, kodp, region});
    return static_cast<int>(wasteIds.size());
}

void RecountStorageTotals(const QString& wasteId, const QString& limitId)
{
    DM->ExecSql(QStringLiteral("execute procedure WASTE_SUMMTS(?, ?, 1)"), {wasteId, limitId});
}

}   // namespace waste
