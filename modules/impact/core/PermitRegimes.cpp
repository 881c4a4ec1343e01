#include "modules/impact/core/PermitRegimes.h"

#include "modules/impact/core/DM.h"

#include "platform/text/Format.h"
#include "platform/text/NumberText.h"

namespace impactreg {

namespace {

const QString EmissionJoin = QStringLiteral("from b0304 a left join b0302 s on s.year_=a.year_ and s.kodp=a.kodp and "
                                            "s.niz=a.niz where a.year_=0");

}   // namespace

void EnsureMeteorologyRow(TDM& dm, const QString& kodp, const QString& reg)
{
    if (!dm.GetSQL(QStringLiteral("select first 1 nucode from metrchar where nucode=:nucode and reg starting with :reg"),
                   {kodp, reg})
             .isEmpty())
        return;
    dm.ExecQuerySQL(QStringLiteral("insert into metrchar (nucode,reg) values (:nucode,:reg)"), {kodp, reg});
    dm.MainTR.CommitRetaining();
}

int NextPostNumber(TDM& dm, const QString& kodp, const QString& reg)
{
    return dm.GetSQL(QStringLiteral("select max(num) from back_conc_post where nucode=:nucode and reg=:reg"), {kodp, reg})
               .toInt() +
           1;
}

int NextFinancingYear(TDM& dm, const QString& measureId, int applicationYear)
{
    const int largest = dm.GetSQL(QStringLiteral("select max(god) from b0309g where id=:id"), {measureId}).toInt();
    return largest == 0 ? applicationYear + 1 : largest + 1;
}

double SourceEmission(TDM& dm, const QString& kodp, int niz, const QString& reg)
{
    return dm.GetFSQL(QStringLiteral("select sum(a.mos) ") + EmissionJoin +
                          QStringLiteral(" and a.kodp=:kodp and a.niz=:niz and s.reg starting with :reg"),
                      {kodp, niz, reg});
}

QString EnterpriseEmissionText(TDM& dm, const TPermitScope& scope)
{
    QVariantMap params{{QStringLiteral("reg"), scope.Reg}};
    const QString sql = QStringLiteral("select sum(a.mos) ") + EmissionJoin + QStringLiteral(" and ") +
                        ScopeCondition(scope, QStringLiteral("a"), params, false) +
                        QStringLiteral(" and s.reg starting with :reg");
    const QList<QVariantList> rows = dm.SelectRows(sql, params);
    if (rows.isEmpty() || rows.first().value(0).isNull())
        return QString();
    return FloatToStr(rows.first().value(0).toDouble());
}

QString EmissionAfterReductionText(double emission, double sn)
{
    return FloatToStrF(emission - sn * emission / 100, TFloatFormat::ffFixed, 18, 9);
}

QString RegimeEfficiencyText(TDM& dm, const TPermitScope& scope, int rejim, const QString& totalText)
{
    QVariantMap params{{QStringLiteral("rejim"), rejim}};
    const QString where = ScopeCondition(scope, QStringLiteral("m"), params, false);
    const QList<QVariantList> rows = dm.SelectRows(
        QStringLiteral("select m.kodp,m.niz,m.sn,m.reg from b0302nmu m where ") + where +
            QStringLiteral(" and m.year_=0 and m.rejim=:rejim order by m.niz"),
        params);
    if (rows.isEmpty())
        return QStringLiteral("0");
    double after = 0;
    for (const QVariantList& row : rows) {
        const QString reg = row[3].toString().isEmpty() ? scope.Reg : row[3].toString();
        const double emission = SourceEmission(dm, row[0].toString(), row[1].toInt(), reg);
        after += emission - row[2].toDouble() * emission / 100;
    }
    const double total = ReadNumberText(totalText, PointOrCommaNumberOptions(0));
    if (total == 0)
        return QStringLiteral("0");
    return FloatToStrF(after * 100 / total, TFloatFormat::ffFixed, 6, 2);
}

}   // namespace impactreg
