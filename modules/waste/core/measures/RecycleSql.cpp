/*
 * Builds the recycling window's selects and guards the wastes entered by hand, which are
 * LIMIT_PHSV rows with YEAR_ equal to HandEnteredYear. The waste list supplies :ID_WASTE to
 * RecycleTechnologies. RecycleHandEntryAllowed and DeleteHandEnteredWaste go to the database
 * themselves, while the other functions just return text and parameters.
 */
#include "modules/waste/core/measures/RecycleSql.h"

#include "modules/waste/core/DM.h"

namespace waste {

namespace {

// A technology or transfer row of the waste row L carries a purpose of the kind.
QString PurposeCondition()
{
    // Purposes hang under technology and transfer rows, not under the waste row, hence two paths.
    // Exists keeps a waste row from being repeated when several purposes match.
    return QStringLiteral("(exists(select 1 from WASTE_TECHNO T join WASTE_PURPOSES P on P.IDM=T.ID where T.IDM=L.ID "
                          "and P.KCP=:pKIND) or exists(select 1 from WASTE_SUPPLIERS U join WASTE_PURPOSES P on "
                          "P.IDM=U.ID where U.IDM=L.ID and P.KCP=:pKIND))");
}

}   // namespace

TNamedSql RecycleWasteList(const TInventoryScope& scope, int kind)
{
    TNamedSql sql{QStringLiteral("select distinct L.KTV,L.NKTV,L.KL_OP,L.ID_WASTE,L.KODP,L.YEAR_ from LIMIT_PHSV L "
                                 "where "),
                  {{QStringLiteral("pKIND"), kind}}};
    QString enterprise;
    if (scope.HostMaster) {
        enterprise = QStringLiteral("L.KODP=:KODP");
    } else {
        enterprise = scope.Group ? QStringLiteral("L.KODP starting :pKODP") : QStringLiteral("L.KODP=:pKODP");
        // The project text does not use the enterprise, so its parameter is left out there.
        if (scope.Mode() != TSelectionMode::Project)
            sql.Params.append({QStringLiteral("pKODP"), scope.Kodp});
    }
    switch (scope.Mode()) {
    case TSelectionMode::Project:
        sql.Sql += QStringLiteral("L.ID_LIMIT=:pID and ") + PurposeCondition();
        sql.Params.append({QStringLiteral("pID"), scope.ProjectId});
        break;
    case TSelectionMode::Period:
        sql.Sql += enterprise + QStringLiteral(" and L.REG starting :pReg and L.DATEN<=:pED and (L.DATEK>=:pBD or "
                                               "L.DATEK is null) and L.Year_=1 and ") + PurposeCondition();
        sql.Params.append({QStringLiteral("pReg"), scope.Region});
        sql.Params.append({QStringLiteral("pED"), scope.PeriodEnd});
        sql.Params.append({QStringLiteral("pBD"), scope.PeriodStart});
        break;
    case TSelectionMode::Year:
        // The purpose test applies to the year's rows alone; hand-entered rows are listed with or
        // without a purpose. YEAR_ is among the distinct columns, so a waste found both ways for
        // 2021 gives two lines, one with 2021 and one with 7.
        sql.Sql += enterprise + QStringLiteral(" and L.REG starting :pReg and ((L.Year_=:pYear and ") + PurposeCondition() +
                   QStringLiteral(") or L.YEAR_=%1)").arg(HandEnteredYear);
        sql.Params.append({QStringLiteral("pReg"), scope.Region});
        sql.Params.append({QStringLiteral("pYear"), scope.Year});
        break;
    }
    sql.Sql += QStringLiteral(" order by L.KTV");
    return sql;
}

TNamedSql RecycleTechnologies(int kind)
{
    return {QStringLiteral("select * from waste_techrec where TYPETECHN=:pTYPE and ID_WASTE=:ID_WASTE order by N"),
            {{QStringLiteral("pTYPE"), kind}}};
}

bool RecycleHandEntryAllowed(const TInventoryScope& scope, bool hostMode)
{
    // The conditions that need no database come first, so the count runs only when they all hold.
    if (hostMode || scope.Mode() != TSelectionMode::Year || scope.Kodp.isEmpty() || scope.Region.isEmpty())
        return false;
    return DM->GetSqlValue(QStringLiteral("select count(*) from LIM_TIT where KODP=?"), {scope.Kodp}).toInt() == 0;
}

void DeleteHandEnteredWaste(const QString& kodp, const QString& region, const QString& wasteId)
{
    // The YEAR_ test spares the waste's other rows. REG must be equal here, whereas the list takes
    // it as a prefix.
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where KODP=? and REG=? and ID_WASTE=? and YEAR_=%1")
                    .arg(HandEnteredYear),
                {kodp, region, wasteId});
    DM->MainTR.CommitRetaining();
}

}   // namespace waste
