#include "modules/waste/core/inventory/MainInfoSql.h"

#include "modules/waste/core/DM.h"

namespace waste {

namespace {

const QString SummedProjects = QStringLiteral("ID_LIMIT in (select VAL2 from WASTE_SELECTOR where VAL1=:pID)");

QString EnterpriseCondition(const TMainInfoScope& scope)
{
    return QStringLiteral("KODP") + (scope.Group() ? QStringLiteral(" starting ") : QStringLiteral("=")) +
           QStringLiteral(":pKODP and REG starting :pREG and YEAR_=:pYEAR");
}

QList<QPair<QString, QVariant>> EnterpriseParams(const TMainInfoScope& scope)
{
    return {{QStringLiteral("pKODP"), scope.Kodp}, {QStringLiteral("pREG"), scope.Region}, {QStringLiteral("pYEAR"), scope.Year}};
}

}   // namespace

int MainInfoCollectionMode(const QString& kodp)
{
    if (DM->CountChildFactories(kodp) == 0)
        return -1;
    return DM->GetSqlValue(QStringLiteral("select OTX from B0002 where KOD=?"), {kodp}).toInt();
}

TNamedSql SitesSelect(const TMainInfoScope& scope)
{
    if (scope.Group() && !scope.ProjectId.isEmpty())
        return {QStringLiteral("select * from LIM_PROM where ") + SummedProjects + QStringLiteral(" order by number"),
                {{QStringLiteral("pID"), scope.ProjectId}}};
    if (!scope.ProjectId.isEmpty())
        return {QStringLiteral("select * from LIM_PROM where ID_LIMIT=:pID order by number"),
                {{QStringLiteral("pID"), scope.ProjectId}}};
    return {QStringLiteral("select * from LIM_PROM where ") + EnterpriseCondition(scope) + QStringLiteral(" order by number"),
            EnterpriseParams(scope)};
}

TNamedSql FiguresSelect(const TMainInfoScope& scope)
{
    if (scope.Group())
        return {QStringLiteral("select sum(TOTAL) TOTAL, sum(OPF) OPF, sum(PRODVOL) PRODVOL, sum(WATERR) WATERR, "
                               "sum(WATERP) WATERP,\nsum(AIRR) AIRR, sum(AIRP) AIRP, sum(WASTER) WASTER, "
                               "sum(WASTEP) WASTEP\nfrom WASTE_PRODFACT where ") + SummedProjects,
                {{QStringLiteral("pID"), scope.ProjectId}}};
    if (!scope.ProjectId.isEmpty())
        return {QStringLiteral("select * from WASTE_PRODFACT where ID_LIMIT=:pID"), {{QStringLiteral("pID"), scope.ProjectId}}};
    return {QStringLiteral("select * from WASTE_PRODFACT where ") + EnterpriseCondition(scope), EnterpriseParams(scope)};
}

TNamedSql ProjectRowSelect(const TMainInfoScope& scope)
{
    if (!scope.ProjectId.isEmpty())
        return {QStringLiteral("select ID,NUMOBJ,NAMEOBJ,kodp,year_,REG from LIM_TIT where ID=:pID"),
                {{QStringLiteral("pID"), scope.ProjectId}}};
    return {QStringLiteral("select ID,NUMOBJ,NAMEOBJ,kodp,year_,REG from LIM_TIT where kodp=:pKODP and year_=:pYEAR "
                           "and REG starting :pREG"),
            {{QStringLiteral("pKODP"), scope.Kodp}, {QStringLiteral("pYEAR"), scope.Year}, {QStringLiteral("pREG"), scope.Region}}};
}

TNamedSql ProductionsSelect(const TMainInfoScope& scope, bool subdivisionsShown, int kind)
{
    const QString tail = QStringLiteral(" and IDM=") + QString::number(kind) + QStringLiteral(" order by kp");
    if (!scope.ProjectId.isEmpty() && subdivisionsShown)
        return {QStringLiteral("select * from WASTE_TECHNO where KODP=:KOD\nand exists(select ID from LIM_TIT where "
                               "LIM_TIT.KODP=:KOD and WASTE_TECHNO.ID_LIMIT=LIM_TIT.ID)\n") + tail.mid(1),
                {}};
    if (!scope.ProjectId.isEmpty())
        return {QStringLiteral("select * from WASTE_TECHNO where ID_LIMIT=:pID") + tail, {{QStringLiteral("pID"), scope.ProjectId}}};
    if (subdivisionsShown)
        return {QStringLiteral("select * from WASTE_TECHNO where KODP=:KOD") + tail, {}};
    return {QStringLiteral("select * from WASTE_TECHNO where KODP") +
                (scope.CollectionMode == 1 ? QStringLiteral(" starting ") : QStringLiteral("=")) + QStringLiteral(":pKODP") + tail,
            {{QStringLiteral("pKODP"), scope.Kodp}}};
}

TNamedSql SubdivisionsSelect(const TMainInfoScope& scope)
{
    return {QStringLiteral("select KOD, SNAZ from B0002 where OWNERID starting :pKODP and KOD<>:pKOD order by KOD"),
            {{QStringLiteral("pKODP"), scope.Kodp}, {QStringLiteral("pKOD"), scope.Kodp}}};
}

}   // namespace waste
