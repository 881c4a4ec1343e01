#include "modules/waste/core/sites/StorageSql.h"

#include "modules/waste/core/DM.h"

#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"

#include <QStringList>

namespace waste {

namespace {

const QString NewestOfEnterprise = QStringLiteral(
    "(select max(P.ID) from LIM_TIT P where P.KODP=%1 and P.REG starting with %2 and P.YEAR_="
    "(select max(Q.YEAR_) from LIM_TIT Q where Q.KODP=%1 and Q.REG starting with %2))");

double number(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

// The validity of a row outside projects in the scope's period, with the enterprise of the master
// row (:KODP) and the region.
void appendPeriodRows(TNamedSql& select, const TInventoryScope& scope, const QString& alias)
{
    select.Sql += QStringLiteral(" and %1.ID_LIMIT is null and %1.KODP=:KODP and %1.REG starting with :pReg and "
                                 "%1.DATEN<=:pED and (%1.DATEK>=:pBD or %1.DATEK is null)")
                      .arg(alias);
    select.Params.append({QStringLiteral("pReg"), scope.Region});
    select.Params.append({QStringLiteral("pED"), scope.PeriodEnd});
    select.Params.append({QStringLiteral("pBD"), scope.PeriodStart});
}

}   // namespace

QString NewestProjectId(const QString& kodp, const QString& region)
{
    return DM->GetSqlValue(QStringLiteral("select ") + NewestOfEnterprise.arg(QStringLiteral("?"), QStringLiteral("?")) +
                               QStringLiteral(" from RDB$DATABASE"),
                           {kodp, region, kodp, region});
}

QString ResolveStorageProject(const QString& projectId, bool dockOpen, const QString& kodp, const QString& region)
{
    if (projectId != NewestProjectMark)
        return projectId;
    if (dockOpen)
        return QString();
    if (kodp.isEmpty() || region.isEmpty())
        return projectId;
    return NewestProjectId(kodp, region);
}

TNamedSql StorageWasteSelect(const TInventoryScope& scope, bool newestOfHost)
{
    TNamedSql select;
    select.Sql = QStringLiteral("select min(L.ID) as ID, L.ID_WASTE, L.KTV, L.NKTV, L.KTV786, L.NKTV786, L.KL_OP, "
                                "L.KEI, L.NKEI, L.KODP from LIMIT_PHSV L where ");
    const QString enterprise = scope.HostMaster ? QStringLiteral(":KODP") : QStringLiteral(":pKODP");
    const QString match = scope.Group ? QStringLiteral("L.KODP starting with ") : QStringLiteral("L.KODP=");
    if (!scope.HostMaster)
        select.Params.append({QStringLiteral("pKODP"), scope.Kodp});
    switch (scope.Mode()) {
    case TSelectionMode::Project:
        select.Sql += QStringLiteral("L.ID_LIMIT=:pID");
        select.Params = {{QStringLiteral("pID"), scope.ProjectId}};
        break;
    case TSelectionMode::Period:
        select.Sql += match + enterprise +
                      QStringLiteral(" and L.REG starting with :pReg and L.DATEN<=:pED and "
                                     "(L.DATEK>=:pBD or L.DATEK is null) and L.YEAR_=1 and L.ID_LIMIT is null");
        select.Params.append({QStringLiteral("pReg"), scope.Region});
        select.Params.append({QStringLiteral("pED"), scope.PeriodEnd});
        select.Params.append({QStringLiteral("pBD"), scope.PeriodStart});
        break;
    case TSelectionMode::Year:
        select.Sql += match + enterprise + QStringLiteral(" and L.REG starting with :pReg and L.YEAR_=:pYear and ");
        select.Sql += newestOfHost ? QStringLiteral("L.ID_LIMIT=") + NewestOfEnterprise.arg(enterprise, QStringLiteral(":pReg"))
                                   : QStringLiteral("L.ID_LIMIT is null");
        select.Params.append({QStringLiteral("pReg"), scope.Region});
        select.Params.append({QStringLiteral("pYear"), scope.Year});
        break;
    }
    if (!scope.WasteId.isEmpty()) {
        select.Sql += QStringLiteral(" and L.ID_WASTE=:pWASTE");
        select.Params.append({QStringLiteral("pWASTE"), scope.WasteId});
    }
    // One row per waste with the name of the subdivision its directory card belongs to.
    select.Sql = QStringLiteral("select W.*, cast((select first 1 B.SNAZ from KLOTX K join B0002 B on B.KOD=K.KODP "
                                "where K.ID=W.ID_WASTE) as varchar(120)) as NAIP from (") +
                 select.Sql +
                 QStringLiteral(" group by L.ID_WASTE, L.KTV, L.NKTV, L.KTV786, L.NKTV786, L.KL_OP, L.KEI, L.NKEI, "
                                "L.KODP) W order by W.KTV");
    return select;
}

TNamedSql StorageSiteSelect(const TInventoryScope& scope)
{
    TNamedSql select;
    select.Sql = QStringLiteral("select T.* from WASTE_TEMPSTORE T where T.IDM=:ID_WASTE");
    if (scope.Mode() == TSelectionMode::Project) {
        select.Sql += QStringLiteral(" and T.ID_LIMIT=:pID");
        select.Params.append({QStringLiteral("pID"), scope.ProjectId});
    } else {
        appendPeriodRows(select, scope, QStringLiteral("T"));
    }
    select.Sql += QStringLiteral(" order by T.ID");
    return select;
}

TNamedSql TransportSelect(const TInventoryScope& scope)
{
    TNamedSql select;
    select.Sql = QStringLiteral("select R.* from WASTE_TRANSPORT R where R.IDM=:ID");
    if (scope.Mode() == TSelectionMode::Project) {
        select.Sql += QStringLiteral(" and R.ID_LIMIT=:pID");
        select.Params.append({QStringLiteral("pID"), scope.ProjectId});
    } else {
        appendPeriodRows(select, scope, QStringLiteral("R"));
    }
    select.Sql += QStringLiteral(" order by R.ID");
    return select;
}

TSiteTotals StorageSiteTotals(const TInventoryScope& scope, const QString& wasteId, const QString& wasteKodp)
{
    if (wasteId.isEmpty())
        return {};
    QString sql = QStringLiteral("select coalesce(sum(T.S1_OB), 0)||'|'||coalesce(sum(T.CVK_OB), 0) from WASTE_TEMPSTORE T where T.IDM=?");
    QVariantList values{wasteId};
    if (scope.Mode() == TSelectionMode::Project) {
        sql += QStringLiteral(" and T.ID_LIMIT=?");
        values.append(scope.ProjectId);
    } else {
        sql += QStringLiteral(" and T.ID_LIMIT is null and T.KODP=? and T.REG starting with ? and T.DATEN<=? and "
                              "(T.DATEK>=? or T.DATEK is null)");
        values << wasteKodp << scope.Region << scope.PeriodEnd << scope.PeriodStart;
    }
    const QStringList sums = DM->GetSqlValue(sql, values).split(QLatin1Char('|'));
    TSiteTotals totals;
    totals.Area = number(sums.value(0));
    totals.Capacity = number(sums.value(1));
    return totals;
}

QString ClassCapacityColumn(int hazardClass)
{
    if (hazardClass < 1 || hazardClass > 5)
        return QString();
    return QStringLiteral("NT0") + QString::number(hazardClass);
}

TSiteFigures SiteRowFigures(const QString& projectId, int year, const QString& klId, const QVariant& hazardClass,
                            const QString& wasteId)
{
    TSiteFigures figures;
    if (klId.isEmpty())
        return figures;
    if (!projectId.isEmpty()) {
        bool ok = false;
        const int hazard = hazardClass.toString().toInt(&ok);
        const QString column = ok ? ClassCapacityColumn(hazard) : QString();
        if (column.isEmpty())
            return figures;
        figures.PlannedForClass = number(DM->GetSqlValue(
            QStringLiteral("select cast(sum(T.LVALLK_HRAN_SP) as varchar(40)) from WASTE_TEMPSTORE T where T.ID_LIMIT=? and T.KL_ID=? and "
                           "(select first 1 L.KL_OP from LIMIT_PHSV L where L.ID_WASTE=T.IDM and L.ID_LIMIT=T.ID_LIMIT)=?"),
            {projectId, klId, hazard}));
        figures.CapacityForClass =
            number(DM->GetSqlValue(QStringLiteral("select cast(%1 as varchar(40)) from WASTE_KLTEMPSTORE where ID=?").arg(column), {klId}));
        return figures;
    }
    if (wasteId.isEmpty())
        return figures;
    const QStringList placed =
        DM->GetSqlValue(QStringLiteral("select K_T||'|'||K_M from INVSUMPL(?, ?, ?)"), {wasteId, klId, year})
            .split(QLatin1Char('|'));
    figures.PlacedT = number(placed.value(0));
    figures.PlacedSecond = number(placed.value(1));
    return figures;
}

std::optional<TSecondUnit> SecondUnitOf(int kei)
{
    if (kei == 113)
        return TSecondUnit{QStringLiteral("Плотность отхода:"), QStringLiteral("WP"), QStringLiteral("т/м3"),
                           QStringLiteral("м3")};
    if (kei == 796)
        return TSecondUnit{QStringLiteral("Вес одной штуки:"), QStringLiteral("WW"), QStringLiteral("т/шт"),
                           QStringLiteral("шт")};
    return std::nullopt;
}

QString StorageHeading(bool periodScope, const QDate& start, const QDate& end, bool newestFlag,
                       const QString& projectId, const QString& year, const QString& godEnd, const QString& note)
{
    QString heading = QStringLiteral("Характеристика мест хранения (накопления) отходов");
    if (periodScope)
        heading += QStringLiteral(", данные за ") + DescribePeriodInWords(DateFromQt(start), DateFromQt(end));
    if (newestFlag && !projectId.isEmpty())
        heading += QStringLiteral(", из ПНООЛР ") + year + QLatin1Char('-') + godEnd + QLatin1Char(' ') + note;
    return heading;
}

QString StorageProjectCaption(const QString& lregn, const QString& year, const QString& godEnd, const QString& note)
{
    const QString tail = QStringLiteral("год разработки: ") + year + QStringLiteral(", год окончания: ") + godEnd +
                         QStringLiteral(", ") + note;
    if (lregn.trimmed().isEmpty())
        return QStringLiteral("Г") + tail.mid(1);
    return QStringLiteral("Регистрационный №") + lregn + QStringLiteral(", ") + tail;
}

QString SiteDeleteNote(const QString& nob, const QString& ktv, const QString& nktv, const QString& wasteId,
                       const QString& projectId)
{
    return QStringLiteral("Характеристика мест хранения. Удален объект временного хранения ") + nob +
           QStringLiteral(" для отхода ") + ktv + QLatin1Char(' ') + nktv + QStringLiteral(" ID_WASTE=") + wasteId +
           QStringLiteral(" из ПНООЛР ID_LIMIT=") + projectId;
}

QString AppendListName(const QString& text, const QString& name)
{
    return text.isEmpty() ? name : text + QStringLiteral(", ") + name;
}

QString SiteArrangementText(const QString& klId)
{
    QStringList names;
    TIBSQL& query = DM->ExecQuery;
    query.Close();
    DM->MainTR.EnsureStarted();
    query.SetSQL(QStringLiteral("select NAME from WASTE_OB where IDM=:pID order by KTPOVX"));
    query.ParamByName(QStringLiteral("pID")).SetAsString(klId);
    for (query.ExecQuery(); !query.Eof(); query.Next())
        names.append(query.FieldByName(QStringLiteral("NAME")).AsString());
    query.Close();
    if (!names.isEmpty())
        return names.join(QStringLiteral(", "));
    return DM->GetSqlValue(QStringLiteral("select NKTPOVX from WASTE_GET_KLTEMPSTORE(null) where ID=?"), {klId});
}

QString StorageTemplate(int entry, bool project)
{
    switch (entry) {
    case 0:
        return QStringLiteral("Лимиты_ВрХранение_2020.dbr");
    case 1:
        return QStringLiteral("Лимиты_ВрХранение_2014.dbr");
    default:
        return project ? QStringLiteral("Лимиты_ВрХранение703.dbr") : QStringLiteral("Лимиты_ВрХранение703Y.dbr");
    }
}

}   // namespace waste
