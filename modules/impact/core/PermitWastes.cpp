#include "modules/impact/core/PermitWastes.h"

#include "modules/impact/core/DM.h"

#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"

namespace impactreg {

QString WasteListSelect(const TPermitScope& scope, QVariantMap& params)
{
    return QStringLiteral("select x.id,x.kodp,x.ktv,x.name,x.kl_op,x.ktv786,x.name786,m.id idc,m.kod,m.name namem,m.namkei,m.kolot,m.vesot,(select first 1 b.snaz from "
                          "b0002 b where b.kod=x.kodp) gde from klotx x left join molistm m on m.id1=x.id and m.mark=1 "
                          "where ") +
           ScopeCondition(scope, QStringLiteral("x"), params, false) + QStringLiteral(" order by x.kodp,x.id");
}

QString MethodTableOfKind(int kod)
{
    if (kod == 35)
        return QStringLiteral("udpok");
    if (kod >= 36 && kod <= 41)
        return QStringLiteral("raschet") + QString::number(kod - 35);
    if (kod == 42)
        return QStringLiteral("musor");
    return QStringLiteral("zadez");
}

QString WasteFilter(const QString& kodp, const QString& id)
{
    return QStringLiteral("kodp=%1 and id=%2").arg(SqlTextLiteral(kodp), SqlTextLiteral(id));
}

void MarkCurrentWasteMethod(TDM& dm, const QString& wasteId, const QString& methodRowId)
{
    if (methodRowId.isEmpty())
        return;
    dm.ExecQuerySQL(QStringLiteral("update molistm set mark=0 where id1=:id1"), {wasteId});
    dm.ExecQuerySQL(QStringLiteral("update molistm set mark=1 where id=:id"), {methodRowId});
    dm.MainTR.CommitRetaining();
}

void EnsureLimitJustificationRow(TDM& dm, const QString& kodp, const QString& reg)
{
    if (!dm.GetSQL(QStringLiteral("select first 1 id from pek where kodp=:kodp and reg=:reg and nt=72 and year_=0"),
                   {kodp, reg})
             .isEmpty())
        return;
    dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_) values (:id,:kodp,:reg,72,0)"),
                    {dm.NewId(), kodp, reg});
    dm.MainTR.CommitRetaining();
}

QString AddDisposalFacility(TDM& dm, int nt, const QString& wasteId, const QString& wasteKodp, const QString& reg,
                            const QString& groroId)
{
    const int number =
        dm.GetSQL(QStringLiteral("select max(cast(num as integer)) from pek where nt=:nt and idm=:idm"), {nt, wasteId}).toInt() + 1;
    const QList<QVariantList> facility =
        dm.SelectRows(QStringLiteral("select groro,name,owner from klgroro where id=:id"), QVariantList{groroId});
    const QVariantList row = facility.value(0, QVariantList{QVariant(), QVariant(), QVariant()});
    const QString id = dm.NewId();
    dm.ExecQuerySQL(QStringLiteral("insert into pek (id,idm,kodp,reg,nt,num,year_,p1,p2,p3,p14) values "
                                   "(:id,:idm,:kodp,:reg,:nt,:num,0,:p1,:p2,:p3,:p14)"),
                    {id, wasteId, wasteKodp, reg, nt, QString::number(number), row[0], row[1], row[2], groroId});
    dm.MainTR.CommitRetaining();
    return id;
}

double YearlyLimitTotal(const QStringList& texts)
{
    double total = 0;
    for (const QString& text : texts)
        total += ReadNumberText(text.trimmed(), PointOrCommaNumberOptions(0));
    return total;
}

}   // namespace impactreg
