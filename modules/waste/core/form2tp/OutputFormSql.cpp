/*
 * Builds the SQL text of the output forms as strings; no statement is run and no value is bound
 * here. The selects over O2TPR1 share their fragments: YearLines supplies the from and where parts
 * from RegionRowCondition and EnterpriseCondition, and the public functions add columns, grouping
 * and order around it. ScopeOf turns an enterprise code into the scope that picks the enterprise
 * condition. The caller must bind the parameters named in the finished text, and these differ with
 * the scope.
 */
#include "modules/waste/core/form2tp/OutputFormSql.h"

namespace waste {

namespace {

// The leading space is needed because the statement parts in front of it end without one.
QString OrderOr(const QString& orderClause, const QString& fallback)
{
    return QLatin1Char(' ') + (orderClause.isEmpty() ? fallback : orderClause);
}

// An empty clause adds nothing, which leaves the rows in the order the procedure gives them.
QString Appended(const QString& orderClause)
{
    return orderClause.isEmpty() ? QString() : QLatin1Char(' ') + orderClause;
}

}   // namespace

bool HasSingleEnterprise(const QString& kodp)
{
    return !kodp.isEmpty() && kodp != QLatin1String("0");
}

QString RegionRowCondition(const QString& alias)
{
    // VAL1 of the user's MODE 3 row works as a prefix: '0' admits every region, '45' admits a REG
    // of '45000'. Without such a row the condition is false and the select finds nothing.
    return QStringLiteral("exists (select 1 from WASTE_SELECTOR s where s.MODE = 3 and s.PUSER = :pUSER and "
                          "(s.VAL1 = '0' or %1.REG starting with s.VAL1))")
        .arg(alias);
}

QString EnterpriseCondition(const QString& alias, bool singleEnterprise)
{
    // The two forms need different parameters: pKODP for the single enterprise, pUSER for the
    // ticked ones.
    if (singleEnterprise)
        return alias + QStringLiteral(".KODP = :pKODP");
    return QStringLiteral("exists (select 1 from WASTE_FACTORYLIST f where f.FLAG = 1 and f.COMPUTER = :pUSER and "
                          "f.KODP = %1.KODP)")
        .arg(alias);
}

namespace {

QString YearLines(TEnterpriseScope scope)
{
    // The text stops inside the where clause, so a caller can go on with another " and ..." or
    // with a group by.
    QString where = QStringLiteral(" from O2TPR1 o where GNV(o.PQ) = 0 and o.YEAR_ = :pYEAR and ") +
                    RegionRowCondition(QStringLiteral("o"));
    if (scope != TEnterpriseScope::Any)
        where += QStringLiteral(" and ") + EnterpriseCondition(QStringLiteral("o"), scope == TEnterpriseScope::Single);
    return where;
}

}   // namespace

TEnterpriseScope ScopeOf(const QString& kodp)
{
    return HasSingleEnterprise(kodp) ? TEnterpriseScope::Single : TEnterpriseScope::Ticked;
}

QString WasteListSql(TEnterpriseScope scope)
{
    return QStringLiteral("select o.KTV, o.NKTV, sum(o.FACTOB) as FACTOB") + YearLines(scope) + QStringLiteral(" group by o.KTV, o.NKTV order by o.KTV");
}

QString WasteCountSql(TEnterpriseScope scope)
{
    // Counts distinct codes, while WasteListSql groups by code and name.
    return QStringLiteral("select count(distinct o.KTV)") + YearLines(scope);
}

QString WasteFactoriesSql(int variant, TEnterpriseScope scope, const QString& orderClause)
{
    // The procedure call names pKODP and ignores the scope, so pKODP has to be bound for ticked
    // enterprises too.
    if (variant == 1)
        return QStringLiteral("select * from WASTE_ANALYZER(:pYEAR, :KTV, :NKTV, :pWINUSER, :pUSER, 1, :pKODP)") +
               OrderOr(orderClause, QStringLiteral("order by SNAZ"));
    // The left join keeps an enterprise that has no B0002 row; its name and codes are then null.
    return QStringLiteral("select o.KODP, sum(o.NALOTX) as NALOTX, sum(o.FACTOB) as FACTOB, sum(o.ENDOTX) as ENDOTX, "
                          "b.SNAZ, b.INN, b.OKPO from O2TPR1 o left join B0002 b on b.KOD = o.KODP "
                          "where o.YEAR_ = :pYEAR and o.KTV = :KTV and GNV(o.PQ) = 0 and ") +
           RegionRowCondition(QStringLiteral("o")) + QStringLiteral(" and ") +
           EnterpriseCondition(QStringLiteral("o"), scope == TEnterpriseScope::Single) +
           QStringLiteral(" group by o.KODP, b.SNAZ, b.INN, b.OKPO") + OrderOr(orderClause, QStringLiteral("order by SNAZ"));
}

QString WasteFactoryCountSql(TEnterpriseScope scope)
{
    return QStringLiteral("select count(distinct o.KODP)") + YearLines(scope) +
           QStringLiteral(" and o.KTV = :KTV");
}

QString Make2tpListSql(const QString& orderClause)
{
    return QStringLiteral("select * from WASTE_MAKE2TPLIST(:pYEAR, :pMODE, :pWINUSER, :pUSER, :pKODP)") +
           Appended(orderClause);
}

QString MakeTopListSql(int kind)
{
    return QStringLiteral("select * from WASTE_MAKETOPLIST(:pYEAR, null, :pUSER, :pWINUSER, %1) order by NAME").arg(kind);
}

QString MakeLimitListSql(const QString& orderClause)
{
    return QStringLiteral("select * from WASTE_MAKELIMLIST(:pYEAR, 0, :pUSER, :pWINUSER)") + Appended(orderClause);
}

QString TotalsSql()
{
    // The parameters are positional here: first the mode, then the user.
    return QStringLiteral("select first 1 VOL1, VOL2, VOL3, VOL4 from WASTE_SELECTOR where MODE = ? and PUSER = ?");
}

QString DynamicYearsSql()
{
    return QStringLiteral("select distinct o.YEAR_ from O2TPR1 o where GNV(o.PQ) = 0 and o.YEAR_ >= 1500 and ") +
           RegionRowCondition(QStringLiteral("o")) + QStringLiteral(" order by o.YEAR_");
}

QString DynamicFactoriesSql()
{
    // Uses the same line filter as DynamicYearsSql, so the years and the enterprises offered come
    // from the same lines.
    return QStringLiteral("select distinct o.KODP, b.SNAZ from O2TPR1 o left join B0002 b on b.KOD = o.KODP "
                          "where GNV(o.PQ) = 0 and o.YEAR_ >= 1500 and ") +
           RegionRowCondition(QStringLiteral("o")) + QStringLiteral(" order by b.SNAZ");
}

QString DynamicSql(int mode, const QString& orderField)
{
    // The order field becomes part of the text, since a column name cannot be bound as a
    // parameter.
    return QStringLiteral("select * from WASTE_DYNAMIC(%1, :pUSER, :pWINUSER, :pKODP, null) order by %2")
        .arg(mode)
        .arg(orderField);
}

}   // namespace waste
