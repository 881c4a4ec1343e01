/*
 * Builds the SQL conditions that narrow a query to one enterprise or to its group, and the product
 * query that rests on them. The builders nest: the region test is added to the code test, which in
 * group mode uses the group subquery. The returned text and the filled map belong together, since
 * the text names markers whose values are only in the map.
 */
#include "modules/impact/core/PermitScope.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"


namespace impactreg {

TPermitScope ModuleScope(bool leaf)
{
    return TPermitScope{IR.Factory, IR.Region, IR.glUser, IR.Year, leaf};
}

QString GroupEnterpriseCondition(const QString& column)
{
    return QStringLiteral("%1 in (select kodp from spisokallprname(:kodp)) and (%1=:kodp1 or exists(select kodp from "
                          "zaya_factorylist z where z.kodp=%1 and z.username=:username))")
        .arg(column);
}

QString ScopeCodeCondition(const TPermitScope& scope, const QString& column, QVariantMap& params)
{
    params.insert(QStringLiteral("kodp"), scope.Kodp);
    if (scope.Leaf)
        return column + QStringLiteral("=:kodp");
    // The code is bound a second time under its own marker. Leaf mode has already returned, so its
    // map holds no value that its text lacks a marker for.
    params.insert(QStringLiteral("kodp1"), scope.Kodp);
    params.insert(QStringLiteral("username"), scope.User);
    return GroupEnterpriseCondition(column);
}

QString ScopeCondition(const TPermitScope& scope, const QString& alias, QVariantMap& params, bool withRegion)
{
    const QString codes = ScopeCodeCondition(scope, alias + QStringLiteral(".kodp"), params);
    if (!withRegion)
        return codes;
    params.insert(QStringLiteral("reg"), scope.Reg);
    // With region "77", leaf mode takes only "77", while group mode also takes "7701".
    return codes + (scope.Leaf ? QStringLiteral(" and %1.reg=:reg") : QStringLiteral(" and %1.reg starting with :reg")).arg(alias);
}

}   // namespace impactreg

namespace impactreg {

QString ProductListSelect(const TPermitScope& scope, QVariantMap& params)
{
    const QString where = ScopeCondition(scope, QStringLiteral("p"), params, false);
    if (scope.Leaf)
        return QStringLiteral("select * from sprppr p where ") + where + QStringLiteral(" order by id");
    // Two rows of one kind with prmosh 100 and 50 and ves 2 and 4 become one row with 150 and 3;
    // the mean is not weighted by capacity.
    return QStringLiteral("select okp,nkob,kod34,name34,gost,namegost,nkei,sum(prmosh) prmosh,avg(ves) ves from sprppr p "
                          "where ") +
           where + QStringLiteral(" group by okp,nkob,kod34,name34,gost,namegost,nkei");
}

std::pair<QString, QString> ProductColumnPicker(const QString& field)
{
    const QString upper = field.toUpper();
    if (upper == QStringLiteral("OKP"))
        return {QStringLiteral("okp_pol"), QStringLiteral("OKP")};
    if (upper == QStringLiteral("KOD34"))
        return {QStringLiteral("KLOK034"), QStringLiteral("KOD34")};
    if (upper == QStringLiteral("NKEI"))
        return {QStringLiteral("kleik"), QStringLiteral("KEI")};
    return {};
}

}   // namespace impactreg
