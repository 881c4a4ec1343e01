#include "modules/waste/core/sites/SiteRegister.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"

#include <QSet>

namespace waste {

namespace {

const QString GroupOf = QStringLiteral("(select KODP from SPISOKALLPRNAME(?))");

// Step two of the fill: one site per register number of the group's cards.
int addSitesFromCards(const QString& kodp, const QString& region, const QString& mainKodp)
{
    const QList<QStringList> numbers =
        SelectRowTexts(QStringLiteral("select distinct P.GRORO from POLIGONS P where P.KODP in ") + GroupOf +
                   QStringLiteral(" and P.GRORO is not null and P.GRORO in (select O.GRORO from WASTE_ORO_LIST O)"),
               {mainKodp});
    if (numbers.isEmpty() || numbers.first().value(0).isEmpty())
        return 0;
    int added = 0;
    for (const QStringList& number : numbers) {
        const QList<QStringList> card =
            SelectRowTexts(QStringLiteral("select first 1 P.ID, P.NAME, P.NOB, P.KOBR from POLIGONS P where P.GRORO=? and "
                                  "P.KODP in ") + GroupOf + QStringLiteral(" order by P.ID"),
                   {number.value(0), mainKodp});
        if (card.isEmpty())
            continue;
        DM->ExecSql(QStringLiteral("insert into WASTE_KLTEMPSTORE (ID, KODP, REG, GRORO, ID_POL, NAME, NOB, KOVX) "
                                   "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {DM->NewId(), kodp, region, number.value(0), card[0].value(0), card[0].value(1), card[0].value(2),
                     card[0].value(3)});
        ++added;
    }
    DM->MainTR.CommitRetaining();
    return added;
}

}   // namespace

QList<QStringList> SelectRowTexts(const QString& sql, const QVariantList& params)
{
    QList<QStringList> rows;
    TIBSQL& query = DM->ExecQuery;
    query.Close();
    DM->MainTR.EnsureStarted();
    query.SetSQL(sql);
    query.Prepare();
    for (int i = 0; i < params.size(); ++i)
        query.Params(i).SetAsString(params[i].toString());
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        QStringList row;
        for (int i = 0; i < query.FieldCount(); ++i)
            row.append(query.Fields(i).AsString());
        rows.append(row);
    }
    query.Close();
    DM->MainTR.CommitRetaining();
    return rows;
}

const QStringList& SiteColumns()
{
    static const QStringList columns{
        QStringLiteral("ID"),     QStringLiteral("KODP"),    QStringLiteral("REG"),    QStringLiteral("KOVX"),
        QStringLiteral("NOB"),    QStringLiteral("NAME"),    QStringLiteral("S1_OB"),  QStringLiteral("NT"),
        QStringLiteral("N3"),     QStringLiteral("GRORO"),   QStringLiteral("ID_POL"), QStringLiteral("NZ"),
        QStringLiteral("KOBJ"),   QStringLiteral("OKATO"),   QStringLiteral("KTPOVX"), QStringLiteral("ISNORM"),
        QStringLiteral("NKOVX"),  QStringLiteral("KOVX49"),  QStringLiteral("KOVX703"), QStringLiteral("NREG"),
        QStringLiteral("NOKATO"), QStringLiteral("NPNAME")};
    return columns;
}

TNamedSql SiteListSelect(const QString& kodp, bool hostMaster, const QString& projectId,
                         const QList<TSiteComparison>& condition, const QString& orderColumn)
{
    TNamedSql select;
    const QString planned =
        projectId.isEmpty()
            ? QStringLiteral("cast(null as double precision)")
            : QStringLiteral("(select coalesce(sum(T.LVALLK_HRAN_SP), 0) from WASTE_TEMPSTORE T where T.ID_LIMIT=:pPROJECT "
                             "and T.KL_ID=S.ID)");
    select.Sql = QStringLiteral(
                     "select S.*, cast((select B.NAME from B0100 B where B.NZ=S.NZ and B.KODP=S.KODP) as varchar(50)) "
                     "as NAMENZ, cast((select K.PNAME from KLOBJ K where K.KOBJ=S.KOBJ and K.KODP=S.KODP) as "
                     "varchar(50)) as NAMEKOBJ, %1 as NR from WASTE_GET_KLTEMPSTORE(%2) S")
                     .arg(planned, hostMaster ? QStringLiteral(":KODP") : QStringLiteral(":pKODP"));
    if (!projectId.isEmpty())
        select.Params.append({QStringLiteral("pPROJECT"), projectId});
    if (!hostMaster)
        select.Params.append({QStringLiteral("pKODP"), kodp});
    const TNamedSql where = SiteConditionSql(condition, QStringLiteral("S"));
    if (!where.Sql.isEmpty()) {
        select.Sql += QStringLiteral(" where ") + where.Sql;
        select.Params += where.Params;
    }
    const QString order = SiteColumns().contains(orderColumn, Qt::CaseInsensitive) || orderColumn.compare(
                                                                                          QStringLiteral("NR"), Qt::CaseInsensitive) == 0
                              ? orderColumn.toUpper()
                              : QStringLiteral("NOB");
    select.Sql += QStringLiteral(" order by ") + (order == QLatin1String("NR") ? order : QStringLiteral("S.") + order);
    return select;
}

int FillSitesFromCards(const QString& kodp, const QString& region)
{
    QString mainKodp = DM->GetSqlValue(QStringLiteral("select KODP from GETMAINPR(?)"), {kodp}).trimmed();
    if (mainKodp.isEmpty())
        mainKodp = kodp;
    int added = addSitesFromCards(kodp, region, mainKodp);
    if (added > 0)
        return added;
    const QList<QStringList> objects = SelectRowTexts(
        QStringLiteral("select distinct O.KL_ID, O.GRORO, O.OKTMO, (select G.NAME from KLGRORO G where G.ID=O.KL_ID) "
                       "from WASTE_ORO_LIST O where O.KODP in ") + GroupOf +
            QStringLiteral(" and O.GRORO is not null and O.KL_ID is not null"),
        {mainKodp});
    if (objects.isEmpty())
        return 0;
    for (const QStringList& object : objects) {
        DM->ExecSql(QStringLiteral("insert into POLIGONS (ID, KODP, GRORO, NAME, PNAME, REG, OKATON) "
                                   "values (?, ?, ?, ?, ?, ?, ?)"),
                    {DM->NewId(), kodp, object.value(1), object.value(3), object.value(3), region, object.value(2)});
        DM->MainTR.CommitRetaining();
    }
    return addSitesFromCards(kodp, region, mainKodp);
}

QString NextRegisterNumber(const QString& region)
{
    const int count =
        DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_KLTEMPSTORE where REG starting with ?"), {region})
            .toInt();
    return QString::number(count + 1);
}

QPair<QDate, QDate> CardPeriod(const QDate& today)
{
    const auto read = [&today](const char* name) {
        const QDate date = QDate::fromString(GetParamValue(QString::fromLatin1(name)).trimmed(), QStringLiteral("dd.MM.yyyy"));
        return date.isValid() ? date : today;
    };
    return {read("BDATE"), read("EDATE")};
}

TNamedSql CardWastesSelect(int listMode, const QString& siteId, const QString& siteKodp, const QString& region,
                           const QDate& start, const QDate& end, int year)
{
    TNamedSql select;
    const QString placed = QStringLiteral(
        "(select K_T from INVSUMPL(L.ID_WASTE, :pSITE, :pYEAR)) as F, (select K_M from INVSUMPL(L.ID_WASTE, :pSITE, "
        ":pYEAR)) as V");
    if (listMode == 1) {
        select.Sql = QStringLiteral(
                         "select L.ID, L.KTV, L.KTV786, L.NKTV, L.NKTV786, L.ID_WASTE, L.NORML as M, %1 from LIMIT_PHSV L "
                         "where L.ID_LIMIT is null and L.YEAR_=1 and L.REG starting with :pREG and L.KODP in (select KODP "
                         "from SPISOKALLPRNAME(:pSITEKODP)) and (L.DATEK is null or L.DATEK>=:pBD) and (L.DATEN is null "
                         "or L.DATEN<=:pED) and L.ID_WASTE in (select I.ID1 from INVOBR I where I.ID_PL=:pSITE union "
                         "select P.ID1 from INVPOST P where P.ID_PL=:pSITE union select C.ID_WASTE from WASTE_CALCR C "
                         "where C.ID_PL=:pSITE) order by L.KTV")
                         .arg(placed);
        select.Params = {{QStringLiteral("pREG"), region}, {QStringLiteral("pSITEKODP"), siteKodp},
                         {QStringLiteral("pBD"), start},   {QStringLiteral("pED"), end}};
    } else {
        const QString project = year == 0 ? QStringLiteral("L.ID_LIMIT is not null and L.YEAR_=0 and T.ID_LIMIT=L.ID_LIMIT")
                                          : QStringLiteral("L.ID_LIMIT is null and L.YEAR_<>0 and T.ID_LIMIT is null");
        select.Sql = QStringLiteral("select distinct L.KTV, L.KTV786, L.NKTV, L.NKTV786, L.ID_WASTE, T.LVALLK_HRAN_SP as M, "
                                    "%1 from LIMIT_PHSV L join WASTE_TEMPSTORE T on T.IDM=L.ID_WASTE and T.KODP=L.KODP and "
                                    "T.KL_ID=:pSITE where L.KODP=:pSITEKODP and %2 order by L.KTV")
                         .arg(placed, project);
        select.Params = {{QStringLiteral("pSITEKODP"), siteKodp}};
    }
    select.Params.append({QStringLiteral("pSITE"), siteId.isEmpty() ? QVariant() : QVariant(siteId)});
    select.Params.append({QStringLiteral("pYEAR"), year});
    return select;
}

}   // namespace waste
