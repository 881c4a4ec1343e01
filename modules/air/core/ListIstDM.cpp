/*
 * Runs the queries behind the report and returns their results as "NAME=value" lines. The
 * enterprise, year and region given at construction are the keys of both queries, which run anew
 * at each call. Both expand the enterprise through spisokpr and take the region as a prefix of the
 * source's REG.
 */
#include "modules/air/core/ListIstDM.h"

#include "modules/air/core/DM.h"

#include "platform/db/IBSQL.h"

TListIstDM::TListIstDM(const QString& kodp, int year, const QString& region)
    : kodp_(kodp), year_(year), region_(region)
{
}

QStringList TListIstDM::Names() const
{
    // The enterprise card carries the names (the list of enterprises keeps none here).
    TIBSQL names(&DM->MainDB, &DM->MainTR);
    // The test on d.kodp drops enterprises without a source in the year, and distinct reduces the
    // many sources of one enterprise to a single name.
    names.SetSQL(QStringLiteral("select distinct b.snaz naip from (spisokpr(:KODP) a left join b0002 b on a.kodp=b.kod) "
                                "left join b0302 d on d.year_=:YEAR_ and a.kodp=d.kodp "
                                "where d.kodp is not null and d.reg starting :REG"));
    names.ParamByName(QStringLiteral("KODP")).SetAsString(kodp_);
    names.ParamByName(QStringLiteral("YEAR_")).SetAsInteger(year_);
    names.ParamByName(QStringLiteral("REG")).SetAsString(region_);
    names.ExecQuery();
    QStringList result;
    for (; !names.Eof(); names.Next())
        result << names.Fields(0).AsString();
    names.Close();
    return result;
}

// The region belongs to the source, not to the emission row, hence the join to b0302 by year,
// enterprise and source number.
QString TListIstDM::Sum() const
{
    // The year's emissions (period 0) only: the plan and the quarters are kept beside them.
    return DM->GetSQL(QStringLiteral("select sum(a.mog) mog from (b0304 a left join b0302 b on a.year_=b.year_ and "
                                     "a.kodp=b.kodp and a.niz=b.niz) right join spisokpr(:KODP) d on a.kodp=d.kodp "
                                     "where a.year_=:YEAR_ and a.kv=0 and b.reg starting :REG"),
                      {kodp_, year_, region_});
}

QStringList TListIstDM::Variables(bool subdivisions) const
{
    QString list;
    // Names is queried only when needed, but the LIST line is returned either way. Names A and B
    // give "LIST= A, B".
    if (subdivisions) {
        for (const QString& name : Names())
            list += QLatin1Char(' ') + name + QLatin1Char(',');
        list.chop(list.endsWith(QLatin1Char(',')) ? 1 : 0);
    }
    return {QStringLiteral("LIST=") + list, QStringLiteral("SUMZV=") + Sum()};
}
