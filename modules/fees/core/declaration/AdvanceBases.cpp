#include "modules/fees/core/declaration/AdvanceBases.h"

#include "modules/fees/core/DM.h"

namespace feecalc {

namespace {

double Sum(const QString& sql, const QVariantList& params)
{
    const auto rows = DM->QueryRows(sql, params);
    return rows.empty() ? 0 : rows.front().value(0).toDouble();
}

}   // namespace

double AdvanceBase(int kind, const QString& year, const QString& kodp, const QString& region)
{
    bool number = false;
    const int yearNumber = year.trimmed().toInt(&number);
    switch (kind) {
    case 1:
        return Sum(QStringLiteral("select coalesce(sum(SUMPDV), 0) + coalesce(sum(SUMVSV), 0) + coalesce(sum(SUMSVER), 0) "
                                  "from CALC_DECL_SUM(:pYEAR, :pKODP, 5, :pREG, 0)"),
                   {yearNumber, kodp, region});
    case 2:
        return Sum(QStringLiteral("select coalesce(sum(SUMALL), 0) from CALC_DECL_SUM(:pYEAR, :pKODP, 0, :pREG, 1)"),
                   {yearNumber, kodp, region});
    case 3:
        return Sum(QStringLiteral("select sum(GNV(PDC)) + sum(GNV(WSS)) + sum(GNV(SVER)) from PLATA_WATER_SUM where KODP = "
                                  ":pKODP and (REG starting with :pREG or GNV(:pREG2) = 0) and YEAR_ = :pYEAR and QUART = 0"),
                   {kodp, region, region, yearNumber});
    default: {
        // the year's total of the declaration coding: before 2019 one total for both kinds
        const int v = (number ? yearNumber : 2019) < 2019 ? 0 : kind == 4 ? 2000 : 1000;
        return Sum(QStringLiteral("select coalesce(sum(LTPLATA), 0) from WASTE_PAY where KODP in (select KODP from "
                                  "SPISOKALLPRNAME(:pKODP)) and (REG starting with :pREG or GETNUMVALUE(:pREG2) = 0) and "
                                  "YEAR_ = :pYEAR and ISTKO = :pV and PQ = :pPQ"),
                   {kodp, region, region, yearNumber, v, v + 17});
    }
    }
}

}   // namespace feecalc
