#include "modules/impact/core/DeclarationQueries.h"

#include "modules/impact/core/DM.h"

#include <QDate>

namespace impactreg {

namespace {

QDate FirstDay(int year)
{
    return QDate(year, 1, 1);
}

QDate LastDay(int year)
{
    return QDate(year, 12, 31);
}

TWaste StartWaste(const QVariantList& row, int codeColumn)
{
    TWaste waste;
    waste.Code = row[codeColumn].toString();
    waste.Name = row[codeColumn + 1].toString();
    waste.Klass = row[codeColumn + 2].toInt();
    waste.Tko = row[codeColumn + 3].toInt() != 0 ? QStringLiteral("да") : QStringLiteral("нет");
    return waste;
}

bool SameWaste(const TWaste& waste, const QVariantList& row, int codeColumn)
{
    return waste.Code == row[codeColumn].toString() && waste.Klass == row[codeColumn + 2].toInt();
}

// The placements (number, amount) the select gives for a waste row, to the document's sums
// (Current) or the year's totals.
void AddPlacements(TDM& dm, TPlacements& placements, const QString& sql, const QVariantList& params, bool current)
{
    for (const QVariantList& placement : dm.SelectRows(sql, params))
        placements.Add(placement[0].toString(), placement[1].toDouble(), current);
}

}   // namespace

QList<std::pair<QString, QString>> DeclarationEnterprises(TDM& dm, const TPermitScope& scope)
{
    QList<std::pair<QString, QString>> enterprises;
    if (scope.Leaf) {
        enterprises << std::pair{scope.Kodp,
                                 dm.GetSQL(QStringLiteral("select snaz from b0002 where kod=:kod"), {scope.Kodp})};
        return enterprises;
    }
    QVariantMap params;
    const QString condition = ScopeCondition(scope, QStringLiteral("s"), params, false);
    for (const QVariantList& row :
         dm.SelectRows(QStringLiteral("select s.kodp,b.snaz from spisokallprname(:kodp) s left join b0002 b on b.kod=s.kodp where ") + condition +
                                 QStringLiteral(" order by s.kodp"),
                         params))
        enterprises << std::pair{row[0].toString(), row[1].toString()};
    return enterprises;
}

QList<TPermittedEmission> ReadPermittedEmissions(TDM& dm, const QString& kodp, int year)
{
    const QVariantMap params{{QStringLiteral("kodp"), kodp},
                             {QStringLiteral("first_"), FirstDay(year)},
                             {QStringLiteral("last_"), LastDay(year)}};
    const QString permits = QStringLiteral("select id from razrvbr where kodp=:kodp and (datebegin is null or "
                                           "datebegin<=:last_) and (dateend is null or dateend>=:first_)");
    QList<TPermittedEmission> emissions;
    const QList<QVariantList> rows = dm.SelectRows(QStringLiteral("select b.niz,b.nkiz,n.kdzv,max(n.mos),max(n.mog),max(v.mog),b.kodp,"
                       "(select first 1 k.kop from klzav k where k.kdzv=n.kdzv),"
                       "(select first 1 k.namek from klzav k where k.kdzv=n.kdzv) "
                       "from b0302 b join razrvbr_norm n on n.niz=b.niz and n.idr in (") +
            permits +
            QStringLiteral(") left join razrvbr_normvsv v on v.idr=n.idr and v.niz=n.niz and v.kdzv=n.kdzv "
                           "where b.kodp=:kodp and b.year_=0 group by b.niz,b.nkiz,b.kodp,n.kdzv "
                           "order by b.kodp,b.niz,n.kdzv"),
        params);
    for (const QVariantList& row : rows) {
        TPermittedEmission emission;
        emission.Niz = row[0].toInt();
        emission.SourceName = row[1].toString();
        emission.Kdzv = row[2].toString();
        emission.Mos = row[3].toDouble();
        emission.Mog = row[4].toDouble();
        emission.Agreed = row[5].toDouble();
        emission.Kodp = row[6].toString();
        emission.Klop = row[7].toInt();
        emission.Pollutant = row[8].toString();
        emissions << emission;
    }
    return emissions;
}

QList<TDischargeRow> ReadDischarges(TDM& dm, const TPermitScope& scope)
{
    QVariantMap params;
    const QString condition = ScopeCondition(scope, QStringLiteral("w"), params, false);
    params.insert(QStringLiteral("first_"), FirstDay(scope.Year));
    params.insert(QStringLiteral("last_"), LastDay(scope.Year));
    const QList<QVariantList> rows = dm.SelectRows(QStringLiteral("select w.kodp,w.id,w.naim,w.nareg,s.kzw,s.kzw_name,max(s.cpds),max(s.cwss),max(s.mpds),max(s.mwss),"
                       "(select first 1 k.rkloh from klzw k where k.kzw=s.kzw),(select first 1 k.rklor from klzw k where "
                       "k.kzw=s.kzw),(select first 1 b.snaz from b0002 b where b.kod=w.kodp) "
                       "from water_obj w join water_permit_stan s on s.kodp=w.kodp and s.id=w.id join water_permit_list l "
                       "on l.kodp=s.kodp and l.idr=s.idr where w.klass=1 and ") +
            condition +
            QStringLiteral(" and (w.startuse is null or w.startuse<=:last_) and (w.enduse is null or w.enduse>=:first_) "
                           "and (l.dateb is null or l.dateb<=:last_) and (l.datee is null or l.datee>=:first_) "
                           "group by w.kodp,w.id,w.naim,w.nareg,s.kzw,s.kzw_name order by 3,1,2,5"),
        params);
    QList<TDischargeRow> discharges;
    for (const QVariantList& row : rows) {
        TDischargeRow discharge;
        discharge.Kodp = row[0].toString();
        discharge.WaterBody = row[2].toString();
        discharge.Outlet = scope.Leaf ? row[3].toString() : row[3].toString() + QLatin1Char(' ') + row[12].toString();
        discharge.Pollutant = row[5].toString();
        discharge.Cy = std::max(row[6].toDouble(), row[7].toDouble());
        discharge.Masses = DischargeMasses(row[8].toDouble(), row[9].toDouble());
        discharge.Klop = DischargeClass(row[10].toString(), row[11].toString());
        discharges << discharge;
    }
    return discharges;
}

QList<TWaste> ReadActualWastes(TDM& dm, const TPermitScope& scope)
{
    QVariantMap params;
    const QString condition = ScopeCondition(scope, QStringLiteral("l"), params, false);
    params.insert(QStringLiteral("first_"), FirstDay(scope.Year));
    params.insert(QStringLiteral("last_"), LastDay(scope.Year));
    const QList<QVariantList> rows = dm.SelectRows(QStringLiteral("select l.id_waste,l.ktv786,l.nktv786,l.kl_op,"
                       "coalesce(l.istko,0) "
                       "from limit_phsv l where l.year_=1 and ") +
            condition +
            QStringLiteral(" and (l.datek is null or l.datek>=:first_) and (l.daten is null or l.daten<=:last_) "
                           "order by l.ktv786,l.kl_op"),
        params);
    const QVariantList yearBounds{FirstDay(scope.Year), LastDay(scope.Year)};
    QList<TWaste> wastes;
    for (const QVariantList& row : rows) {
        if (wastes.isEmpty() || !SameWaste(wastes.last(), row, 1))
            wastes << StartWaste(row, 1);
        TWaste& waste = wastes.last();
        const QString id = row[0].toString();
        waste.Generated += dm.GetFSQL(QStringLiteral("select sum(kolt) from invobr where id1=:id1 and dateotx between "
                                                     ":d1 and :d2"),
                                      {id, yearBounds[0], yearBounds[1]});
        AddPlacements(dm, waste.Transfers, QStringLiteral("select gs(regpol),sum(kolt) from invper where id1=:id1 and kcp in (3,4,6) "
                                          "and dateotx between :d1 and :d2 group by 1"),
                      {id, yearBounds[0], yearBounds[1]}, false);
        AddPlacements(dm, waste.Own, QStringLiteral("select gs(p.groro),sum(a.kolt) from invraz a join poligons p on a.idpol=p.id "
                                          "where a.id1=:id1 and a.dateotx between :d1 and :d2 group by 1"),
                      {id, yearBounds[0], yearBounds[1]}, false);
    }
    return wastes;
}

QList<TWaste> ReadPlannedWastes(TDM& dm, const TPermitScope& scope)
{
    QVariantMap params;
    const QString condition = ScopeCondition(scope, QStringLiteral("a"), params, false);
    params.insert(QStringLiteral("first_"), FirstDay(scope.Year));
    params.insert(QStringLiteral("last_"), LastDay(scope.Year));
    const QList<QVariantList> rows = dm.SelectRows(QStringLiteral("select a.id,b.id_waste,b.ktv786,b.nktv786,b.kl_op,"
                       "coalesce(b.istko,0),b.norm "
                       "from waste_pmain a join limit_phsv b on b.id_limit=a.id where ") +
            condition +
            QStringLiteral(" and (a.limd2 is null or a.limd2>=:first_) and (a.limd1 is null or a.limd1<=:last_) "
                           "order by b.ktv786,b.kl_op,b.id_waste,a.id"),
        params);
    QList<TWaste> wastes;
    QString document;
    double limitSum = 0;
    const auto closeDocument = [&] {
        if (wastes.isEmpty())
            return;
        TWaste& waste = wastes.last();
        waste.Generated = std::max(waste.Generated, limitSum);
        limitSum = 0;
        waste.Transfers.CloseDocument();
        waste.Own.CloseDocument();
    };
    for (const QVariantList& row : rows) {
        if (wastes.isEmpty() || !SameWaste(wastes.last(), row, 2)) {
            closeDocument();
            wastes << StartWaste(row, 2);
            document = row[0].toString();
        } else if (row[0].toString() != document) {
            closeDocument();
            document = row[0].toString();
        }
        TWaste& waste = wastes.last();
        const QString id = row[1].toString();
        limitSum += row[6].toDouble();
        AddPlacements(dm, waste.Transfers, QStringLiteral("select gs(groro),sum(fact) from waste_suppliers where idm=:idm and "
                                          "id_limit=:lim group by 1"),
                      {id, document}, true);
        AddPlacements(dm, waste.Own, QStringLiteral("select gs(groro),sum(fact) from waste_accomodation where idm=:idm and "
                                          "id_limit=:lim and place=2 group by 1"),
                      {id, document}, true);
        AddPlacements(dm, waste.Own, QStringLiteral("select groro2,sum(vallk_hran) from waste_tempstore where idm=:idm and "
                                          "id_limit=:lim and gs(groro2)<>'' group by 1"),
                      {id, document}, true);
    }
    closeDocument();
    return wastes;
}

}   // namespace impactreg
