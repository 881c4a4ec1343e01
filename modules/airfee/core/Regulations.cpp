/*
 * Finds which regulations apply together by walking KINDDOC backwards, then turns that list into a
 * select with one bound parameter per regulation.
 */
#include "modules/airfee/core/Regulations.h"

#include "modules/airfee/core/DM.h"

namespace emissionfee {

QList<int> RegulationChain(TDM& dm, int first)
{
    // Each step takes a strictly smaller IDNMD, so the walk must end. If 30 has UPD "1" and the
    // next lower 20 has not, the chain is 30, 20.
    QList<int> chain{first};
    for (int current = first;;) {
        if (dm.GetSQL(QStringLiteral("Select UPD from KINDDOC where IDNMD=:ID"), {current}).trimmed() != QLatin1String("1"))
            break;
        const QString earlier = dm.GetSQL(QStringLiteral("Select Max(IDNMD) from KINDDOC where IDNMD<:ID"), {current});
        if (earlier.isEmpty())
            break;
        current = earlier.toInt();
        chain << current;
    }
    return chain;
}

TBoundSelect PollutantPickerSelect(const QList<int>& chain, const QString& orderBy)
{
    TBoundSelect select;
    QStringList conditions;
    // Conditions and Params grow together, so :R0 belongs to the first value. Chain 30, 20 gives
    // "b.id = :R0 or b.id = :R1". The chain must not be empty, or the brackets would end in a bare
    // "or".
    for (int i = 0; i < chain.size(); ++i) {
        conditions << QStringLiteral("b.id = :R%1").arg(i);
        select.Params << chain[i];
    }
    select.Sql = QStringLiteral("select distinct a.kdzv, b.num, a.namek namezv,  b.namezv nzvp, b.id from klzav a "
                                "left join b0306 b on a.kdzv=b.kdzv where (b.id is null or %1)\n%2")
                     .arg(conditions.join(QStringLiteral(" or ")),
                          orderBy.isEmpty() ? QStringLiteral(" order by a.kdzv, b.num") : orderBy);
    return select;
}

}   // namespace emissionfee
