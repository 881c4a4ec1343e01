#include "modules/ecopassport/core/tables/LivestockTable.h"

namespace naturecard {

QString Table48Select()
{
    return QStringLiteral("select * from TABLE48 WHERE KODP=:KODP AND REG starting :REG and YEAR_=:YEAR_ order by NMB,NAME");
}

const TLivestockDetail& LivestockDetail(int index)
{
    static const TLivestockDetail details[4] = {
        {QStringLiteral("TABLE48L1"), QStringLiteral("KZW"), QStringLiteral("NZW")},
        {QStringLiteral("TABLE48L2"), QStringLiteral("DSHIT"), QStringLiteral("DSHIT")},
        {QStringLiteral("TABLE48L3"), QStringLiteral("KAR_SHIT"), QStringLiteral("REASON")},
        {QStringLiteral("TABLE48L4"), QStringLiteral("NG"), QStringLiteral("NG")}};
    return details[index];
}

QString LivestockDetailSelect(const TLivestockDetail& detail)
{
    return QStringLiteral("select * from %1 where ID48=:ID order by %2").arg(detail.Table, detail.OrderField);
}

QString LivestockPickerFilter()
{
    return QStringLiteral("kod>=980000 and kod<990000");
}

QString LivestockPollutantFilter()
{
    return QStringLiteral("(KDZV=2603) or (KDZV=303) or (KDZV=333) or (KDZV=1071) or (KDZV=1314) or (KDZV=1531) or "
                          "(KDZV=1715) or (KDZV=1707) or (KDZV=1819) or (KDZV=2920)");
}

int EmissionNormColumnWidth(int gridWidth)
{
    return gridWidth < 350 ? 39 : 59;
}

}   // namespace naturecard
