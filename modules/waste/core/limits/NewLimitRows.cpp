/*
 * Chooses the select that fills the limit card and reads the identifiers of a limit's waste rows.
 * The select is only returned as text with its named parameters, while the identifiers are read at
 * once on the shared DM connection and transaction.
 */
#include "modules/waste/core/limits/NewLimitRows.h"

#include "modules/waste/core/DM.h"

#include "platform/db/IBSQL.h"

namespace waste {

TNamedSql NewLimitCardSelect(const TNewLimitScope& scope)
{
    // A limit id decides alone: Kodp and Region are then ignored, and ObjectId matters only by
    // being empty or not.
    if (!scope.LimitId.isEmpty() && scope.ObjectId.isEmpty())
        return {QStringLiteral("select * from WASTE_PMAIN where ID = :pID"), {{QStringLiteral("pID"), scope.LimitId}}};
    if (!scope.LimitId.isEmpty())
        return {QStringLiteral("select * from WASTE_PMAIN where ID = :pID or ID in (select IDS from WASTE_GROUPLIMIT "
                               "where ID_MASTER = :pMASTER) order by LIMD1, LIMN"),
                {{QStringLiteral("pID"), scope.LimitId}, {QStringLiteral("pMASTER"), scope.LimitId}}};
    // Without coalesce a null NOLIMIT would make the comparison unknown and drop the limit from
    // the list.
    TNamedSql sql{QStringLiteral("select * from WASTE_PMAIN where KODP = :pKODP and REG starting with :pREG "
                                 "and coalesce(NOLIMIT, 0) <> 1"),
                  {{QStringLiteral("pKODP"), scope.Kodp}, {QStringLiteral("pREG"), scope.Region}}};
    if (!scope.ObjectId.isEmpty()) {
        sql.Sql += QStringLiteral(" and IDPOL = :pIDPOL");
        sql.Params.append({QStringLiteral("pIDPOL"), scope.ObjectId});
    }
    sql.Sql += QStringLiteral(" order by LIMD1, LIMN");
    return sql;
}

QStringList LimitWasteRowIds(const QString& limitId)
{
    QStringList ids;
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    DM->MainTR.EnsureStarted();
    // ID settles the order of rows that share a KTV.
    query.SetSQL(QStringLiteral("select ID from LIMIT_PHSV where ID_LIMIT = ? order by KTV, ID"));
    query.Params(0).SetAsString(limitId);
    query.ExecQuery();
    for (; !query.Eof(); query.Next())
        ids.append(query.Fields(0).AsString());
    query.Close();
    return ids;
}

}   // namespace waste
