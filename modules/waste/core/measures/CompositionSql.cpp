/*
 * Builds the select texts of the composition window together with the named parameters they need.
 * Both selects get their where clause from ScopeCondition, which writes the condition and appends
 * the matching parameters in one go, so text and Params stay in step. The waste list comes first;
 * its current row then supplies :ID_WASTE to the detail select. CompositionConversion stands apart
 * and works from the unit code alone.
 */
#include "modules/waste/core/measures/CompositionSql.h"

namespace waste {

namespace {

// The condition on the waste rows (columns prefixed by Prefix) of the scope; the docked host's list
// gives :KODP.
QString ScopeCondition(const TInventoryScope& scope, const QString& prefix, TNamedSql& sql)
{
    // With a docked host :KODP is left out of Params, as the host's list supplies it. The project
    // condition names no enterprise, so pKODP is not added there either.
    const QString enterprise = scope.HostMaster ? QStringLiteral(":KODP") : QStringLiteral(":pKODP");
    if (!scope.HostMaster && scope.Mode() != TSelectionMode::Project)
        sql.Params.append({QStringLiteral("pKODP"), scope.Kodp});
    switch (scope.Mode()) {
    case TSelectionMode::Project:
        sql.Params.append({QStringLiteral("pID"), scope.ProjectId});
        return prefix + QStringLiteral("ID_LIMIT=:pID");
    case TSelectionMode::Period:
        sql.Params.append({QStringLiteral("pReg"), scope.Region});
        sql.Params.append({QStringLiteral("pED"), scope.PeriodEnd});
        sql.Params.append({QStringLiteral("pBD"), scope.PeriodStart});
        // The two date tests keep rows that overlap the period, and an empty DATEK counts as still
        // running. For a period of March to May, a row running January to April passes and one
        // closed in February does not.
        return QStringLiteral("%1KODP=%2 and %1REG starting :pReg and (%1DATEN<=:pED) and (%1DATEK>=:pBD or "
                              "%1DATEK is null) and %1Year_=1")
            .arg(prefix, enterprise);
    // Year leaves the switch for the shared return at the end.
    case TSelectionMode::Year:
        break;
    }
    sql.Params.append({QStringLiteral("pReg"), scope.Region});
    sql.Params.append({QStringLiteral("pYear"), scope.Year});
    return QStringLiteral("%1KODP=%2 and %1REG starting :pReg and %1Year_=:pYear").arg(prefix, enterprise);
}

}   // namespace

TNamedSql CompositionWasteList(const TInventoryScope& scope)
{
    TNamedSql sql;
    // One waste can have several rows in the scope; distinct folds them as long as the listed
    // columns agree, so a waste kept in two units appears twice.
    sql.Sql = QStringLiteral("select distinct ID_WASTE,KTV,NKTV,KTV786,NKTV786,KL_OP,KEI,NKEI,KODP from LIMIT_PHSV "
                             "where ") + ScopeCondition(scope, QString(), sql) + QStringLiteral(" order by KTV");
    return sql;
}

TNamedSql CompositionDetails(const TInventoryScope& scope, const QString& table, const QString& order)
{
    TNamedSql sql;
    // The table name comes from the window's fixed pair, never from data.
    sql.Sql = QStringLiteral("select * from %1 where exists(select ID_WASTE from LIMIT_PHSV where %1.IDM=LIMIT_PHSV.ID "
                             "and LIMIT_PHSV.ID_WASTE=:ID_WASTE and ")
                  .arg(table) +
              ScopeCondition(scope, QStringLiteral("LIMIT_PHSV."), sql) + QStringLiteral(") order by ") + order;
    return sql;
}

std::optional<TConversionView> CompositionConversion(int kei)
{
    if (kei == 168)
        return std::nullopt;
    if (kei == 113)
        return TConversionView{QStringLiteral("Плотность отхода:"), QStringLiteral("WP"), QStringLiteral("т/м3")};
    if (kei == 796)
        return TConversionView{QStringLiteral("Вес одной штуки:"), QStringLiteral("WW"), QStringLiteral("т")};
    // An optional that holds an empty view, unlike the nullopt for 168: test the optional first,
    // then the caption.
    return TConversionView{};
}

}   // namespace waste
