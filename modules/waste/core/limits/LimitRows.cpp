/*
 * Creates a limit in WASTE_PMAIN and fills it, either with wastes chosen from the directory or
 * through a stored procedure run for a project. CreateLimit looks up the latest end date, lets the
 * rules of LimitRules derive the new dates and year, and answers the ID that both filling
 * functions take. The statements go through the shared DM, and the journal row of a new limit or
 * of added wastes is written after the insert.
 */
#include "modules/waste/core/limits/LimitRows.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/limits/LimitRules.h"

namespace waste {

QDate LatestLimitEnd(const QString& kodp, const QString& region, const QString& objectId)
{
    QString sql = QStringLiteral("select max(LIMD2) from WASTE_PMAIN where KODP = ? and REG = ? and coalesce(NOLIMIT, 0) = 0");
    QVariantList params{kodp, region};
    if (!objectId.isEmpty()) {
        sql += QStringLiteral(" and IDPOL = ?");
        params.append(objectId);
    }
    // Text that does not parse as a date gives an invalid QDate, which NewLimitDates takes as no
    // earlier limit.
    return QDate::fromString(DM->GetSqlValue(sql, params), QStringLiteral("dd.MM.yyyy"));
}

QString CreateLimit(const QString& kodp, const QString& region, const QDate& today, const QString& objectId)
{
    // With no earlier limit and today 10.03.2025, the limit runs from 11.03.2025 to 11.03.2026 and
    // YEAR_ becomes 2026.
    const TLimitDates dates = NewLimitDates(LatestLimitEnd(kodp, region, objectId), today);
    const QString id = DM->NewId();
    const QString limn = QStringLiteral(" ");
    DM->ExecSql(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2, YEAR_, IDPOL) "
                               "values (?, ?, ?, 0, ?, ?, ?, ?, ?)"),
                {id, kodp, region, limn, dates.Start, dates.End, LimitYear(dates.End, today),
                 objectId.isEmpty() ? QVariant() : QVariant(objectId)});
    DM->WriteJournalRecord(QStringLiteral("Добавлен лимит на размещение отходов ") + limn, LimitJournalTask,
                           QStringLiteral("WASTE_PMAIN"), id, 0);
    return id;
}

int AddLimitWastes(const QString& limitId, const QString& kodp, const QString& region, const QStringList& wasteIds,
                   const QString& limn)
{
    QStringList terms;
    // Values are bound by position, so the three of the select list must precede the ids of the
    // where clause.
    QVariantList params{kodp, region, limitId};
    for (const QString& id : wasteIds) {
        if (id.trimmed().isEmpty())
            continue;
        terms.append(QStringLiteral("K.ID = ?"));
        params.append(id.trimmed());
    }
    if (terms.isEmpty())
        return 0;
    const int before = DM->GetSqlValue(QStringLiteral("select count(*) from LIMIT_PHSV where ID_LIMIT = ?"), QVariantList{limitId}).toInt();
    // A parameter in a select list has no column to take its type from, hence the casts. An id
    // given twice still selects its directory row once.
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (KODP, YEAR_, REG, ID_WASTE, WKIND, ID_LIMIT) "
                               "select cast(? as varchar(18)), 3, cast(? as varchar(12)), K.ID, 1, cast(? as bigint) "
                               "from KLOTX K where ") +
                    terms.join(QStringLiteral(" or ")),
                params);
    const int added =
        DM->GetSqlValue(QStringLiteral("select count(*) from LIMIT_PHSV where ID_LIMIT = ?"), QVariantList{limitId}).toInt() - before;
    DM->WriteJournalRecord(QStringLiteral("Добавлен список отходов для лимита ") + limn, LimitJournalTask,
                           QStringLiteral("WASTE_PMAIN"), limitId, 0);
    return added;
}

void FillLimitFromProject(const QString& limitId, const QString& projectId)
{
    DM->ExecSql(QStringLiteral("execute procedure WASTE_MAKELIMIT(?, ?)"), {limitId, projectId});
    DM->ExecSql(QStringLiteral("update WASTE_PMAIN set ID_LIMIT = ? where ID = ?"), {projectId, limitId});
}

}   // namespace waste
