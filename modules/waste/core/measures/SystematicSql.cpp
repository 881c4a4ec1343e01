/*
 * Chooses one of three sum selects by group and gives them the same named parameters, so a caller
 * can run each in the same way. SystematicYear turns the typed year into the number they take.
 */
#include "modules/waste/core/measures/SystematicSql.h"

namespace waste {

TNamedSql SystematicSelect(TSystematicGroup group, const QString& kodp, bool hostMaster, const QString& region,
                           int year)
{
    TNamedSql sql;
    const QString enterprise = hostMaster ? QStringLiteral(":KODP") : QStringLiteral(":pKODP");
    switch (group) {
    case TSystematicGroup::Facts:
        // The total is the two parts added up: with drpredhr 2, obrazmhr 3, drpredzah 4 and
        // obrazmzah 5, RAZM_H is 5, RAZM_Z is 9 and razm is 14.
        sql.Sql = QStringLiteral(
            "select sum(GNV(factob)) as OBR,"
            "sum(GNV(drpredhr)+GNV(drpredzah)+GNV(obrazmhr)+GNV(obrazmzah)) as razm,"
            "sum(GNV(drpredhr)+GNV(obrazmhr)) as RAZM_H,sum(GNV(drpredzah)+GNV(obrazmzah)) as RAZM_Z "
            "from O2TPR1 where GNV(PQ)=0 and YEAR_=:pYear and REG starting :pReg and KODP=%1").arg(enterprise);
        break;
    case TSystematicGroup::Limits:
        // A limit counts in each calendar year it touches: one from mid 2018 to mid 2023 is summed
        // for 2018 up to 2023. A null limd1 or limd2 fails the test.
        sql.Sql = QStringLiteral(
            "select sum(GNV(norm)) as NORM,sum(GNV(NORMB)+GNV(NORMM)+GNV(NORML)+GNV(NORMLS)) as RAZM,"
            "sum(GNV(NORML)+GNV(NORMLS)) as RAZM_H,sum(GNV(NORMB)+GNV(NORMM)) as RAZM_Z "
            "from LIMIT_PHSV where YEAR_=3 and REG starting :pReg and KODP=%1 and exists(select ID from waste_pmain "
            "where waste_pmain.ID=LIMIT_PHSV.ID_LIMIT and waste_pmain.REG starting :pReg and waste_pmain.KODP=%1 and "
            "extract(year from waste_pmain.limd1)<=:pYear and extract(year from waste_pmain.limd2)>=:pYear)")
                      .arg(enterprise);
        break;
    case TSystematicGroup::Payments:
        sql.Sql = QStringLiteral(
            "select sum(GNV(LIMPLATA)+GNV(LIMPLATA_CP)+GNV(LIMPLATAN)+GNV(LIMPLATAN_CP)) as LIMPLATA,"
            "sum(GNV(SVLIMPLATA)+GNV(SVLIMPLATA_CP)+GNV(SVLIMPLATAN)+GNV(SVLIMPLATAN_CP)) as SVLIMPLATA "
            "from waste_fact where IDM in (select ID from waste_payment where REG starting :pReg and YEAR_=:pYear and "
            "KODP=%1)").arg(enterprise);
        break;
    }
    // With a docked host the text names :KODP instead, which the caller has to supply.
    if (!hostMaster)
        sql.Params.append({QStringLiteral("pKODP"), kodp});
    sql.Params.append({QStringLiteral("pReg"), region});
    sql.Params.append({QStringLiteral("pYear"), year});
    return sql;
}

std::optional<int> SystematicYear(const QString& text)
{
    bool ok = false;
    // Spaces around the number are dropped; empty text or trailing letters give none. The range is
    // not checked, so 0 passes.
    const int year = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(year) : std::nullopt;
}

}   // namespace waste
