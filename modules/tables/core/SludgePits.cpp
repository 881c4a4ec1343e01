#include "modules/tables/core/SludgePits.h"

#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"

#include "platform/text/Format.h"

namespace tables {

namespace {

const QString InPeriod = QStringLiteral("a.id_pl = :PIT and a.dateotx between :D1 and :D2");
const QString InsideGroup = QStringLiteral(
    "exists (select d.id from invdog d where d.id = a.idp and d.kodpd in (select kodp from spisokfrommainpr(:KODP)))");

QString Number(double value)
{
    return FloatToStr(value);
}

}   // namespace

int SludgeYear()
{
    return TS.Year > 0 ? TS.Year : QDate::currentDate().year();
}

QString SludgeMonthName(int month)
{
    static const QStringList names{QStringLiteral("январь"), QStringLiteral("февраль"), QStringLiteral("март"),
                                   QStringLiteral("апрель"), QStringLiteral("май"),     QStringLiteral("июнь"),
                                   QStringLiteral("июль"),   QStringLiteral("август"),  QStringLiteral("сентябрь"),
                                   QStringLiteral("октябрь"), QStringLiteral("ноябрь"), QStringLiteral("декабрь")};
    return names.value(month - 1);
}

int SludgeOpeningMonth(int year, const QDate& today)
{
    return year == today.year() ? today.month() : 12;
}

QString SludgePitsCaption(const TSludgePeriod& period)
{
    return QStringLiteral("Список нефтешламовых амбаров и их заполнение на ") + SludgeMonthName(period.Month)
         + QLatin1Char(' ') + QString::number(period.Year) + QStringLiteral(" года");
}

std::optional<TSludgeListTable> CheckedListTable(const QString& table, const QString& flag, const QString& kodp)
{
    if (table.trimmed().isEmpty())
        return std::nullopt;
    const TSludgeListTable names{table.trimmed().toUpper(), flag.trimmed().toUpper(), kodp.trimmed().toUpper()};
    const QString columns = QStringLiteral(
        "select count(*) from rdb$relation_fields where rdb$relation_name = :T and trim(rdb$field_name) in (:F, :K)");
    if (DM->GetSQL(columns, {names.Table, names.Flag, names.Kodp}).toInt() != 2)
        return std::nullopt;
    return names;
}

QString SludgePitsSelect(const std::optional<TSludgeListTable>& listTable)
{
    const QString group = listTable
        ? QStringLiteral("(a.kodp in (select kodp from spisokpr(:KODP)) and exists (select f.%1, f.%2 from %3 f where f.%2 = a.kodp))")
              .arg(listTable->Flag, listTable->Kodp, listTable->Table)
        : QStringLiteral("a.kodp in (select kodp from spisokpr(:KODP))");
    return QStringLiteral("select a.*, b.id idv, b.year_, b.per, b.v from waste_kltempstore a join shlama c on a.id = c.id "
                          "left join shlamv b on b.id = c.id and b.year_ = :YEAR_ and b.per = :PER "
                          "where a.kodp = :KODP or %1 order by a.nob")
        .arg(group);
}

bool SludgeGroupHasPits(const QString& kodp)
{
    return DM->GetSQL(QStringLiteral("select count(*) from waste_kltempstore a join shlama c on a.id = c.id "
                                     "where a.kodp = :KODP or a.kodp in (select kodp from spisokpr(:KODP))"),
                      {kodp})
               .toInt()
         > 0;
}

QStringList SludgePitKinds(const QString& pit)
{
    QStringList kinds;
    for (const QVariantList& row : DM->QueryRows(QStringLiteral(
             "select id1 from invobr where id_pl = :PIT union select id1 from invpost where id_pl = :PIT "
             "union select id1 from invper where id_pl = :PIT union select id1 from invisp where id_pl = :PIT "
             "union select id1 from invobz where id_pl = :PIT union select id_waste from waste_calcr where id_pl = :PIT "
             "order by 1"),
             {pit}))
        if (!row.at(0).isNull())
            kinds << row.at(0).toString();
    return kinds;
}

TPitContent SludgePitContent(const QString& pit, const TSludgePeriod& period)
{
    TPitContent content;
    for (const QString& kind : SludgePitKinds(pit))
        for (const QVariantList& row : DM->QueryRows(QStringLiteral("select n_t, k_t from invsumdpl(:KIND, :PIT, :D1, :D2)"),
                                                      {kind, pit, period.First(), period.Last()})) {
            content.Opening += row.at(0).toDouble();
            content.Closing += row.at(1).toDouble();
        }
    return content;
}

std::optional<double> SludgeKindClosing(const QString& kind, const QString& pit, const TSludgePeriod& period)
{
    const auto rows = DM->QueryRows(QStringLiteral("select k_t from invsumdpl(:KIND, :PIT, :D1, :D2)"),
                                    {kind, pit, period.First(), period.Last()});
    if (rows.empty())
        return std::nullopt;
    return rows.front().at(0).toDouble();
}

QString SludgeListTable(TSludgeList list)
{
    switch (list) {
    case TSludgeList::Formation: return QStringLiteral("invobr");
    case TSludgeList::OutsideReceipts:
    case TSludgeList::BranchReceipts: return QStringLiteral("invpost");
    case TSludgeList::Use: return QStringLiteral("invisp");
    case TSludgeList::Neutralisation: return QStringLiteral("invobz");
    case TSludgeList::BranchTransfers:
    case TSludgeList::OutsideTransfers: return QStringLiteral("invper");
    }
    return {};
}

QString SludgeListSelect(TSludgeList list, const QString& columns)
{
    const QString from = QStringLiteral("select ") + columns + QStringLiteral(" from ") + SludgeListTable(list)
                       + QStringLiteral(" a where ");
    // The delivered half of a formation, use or neutralisation elsewhere shows with its primary record.
    const auto withDelivered = [&](const QString& pairTable) {
        return from + QStringLiteral("(") + InPeriod + QStringLiteral(") or a.id in (select p.idsvo from ") + pairTable
             + QStringLiteral(" p where p.id_pl = :PIT and p.dateotx between :D1 and :D2)");
    };
    const QString noFormation = QStringLiteral(" and not exists (select o.id from invobr o where o.id = a.idsvo)");
    const QString noUse = QStringLiteral(" and not exists (select u.id from invisp u where u.id = a.idsvo)"
                                         " and not exists (select z.id from invobz z where z.id = a.idsvo)");
    QString sql;
    switch (list) {
    case TSludgeList::Formation: sql = withDelivered(QStringLiteral("invpost")); break;
    case TSludgeList::Use:
    case TSludgeList::Neutralisation: sql = withDelivered(QStringLiteral("invper")); break;
    case TSludgeList::BranchReceipts: sql = from + InPeriod + noFormation + QStringLiteral(" and ") + InsideGroup; break;
    case TSludgeList::OutsideReceipts: sql = from + InPeriod + noFormation + QStringLiteral(" and not ") + InsideGroup; break;
    case TSludgeList::BranchTransfers: sql = from + InPeriod + noUse + QStringLiteral(" and ") + InsideGroup; break;
    case TSludgeList::OutsideTransfers: sql = from + InPeriod + noUse + QStringLiteral(" and not ") + InsideGroup; break;
    }
    if (columns == QLatin1String("a.*"))
        sql += QStringLiteral(" order by a.dateotx");
    return sql;
}

std::optional<double> SludgeListSumValue(TSludgeList list, const QString& pit, const QDate& first, const QDate& last,
                                         const QString& kodp)
{
    QVariantList params{pit, first, last};
    if (list != TSludgeList::Formation && list != TSludgeList::Use && list != TSludgeList::Neutralisation)
        params << kodp;
    const auto rows = DM->QueryRows(SludgeListSelect(list, QStringLiteral("sum(a.kolt)")), params);
    if (rows.empty() || rows.front().at(0).isNull())
        return std::nullopt;
    return rows.front().at(0).toDouble();
}

TSludgeReport BuildSludgeReport(const QString& kodp, const TSludgePeriod& period)
{
    TSludgeReport report;
    const QString main = DM->GetSQL(QStringLiteral("select first 1 kodp from getmainpr(:KODP)"), {kodp});
    const auto head = DM->QueryRows(
        QStringLiteral("select first 1 ndolj, fio from sprdolj where kodp = :KODP and kodd = 7 order by id"), {main});
    report.Variables << QStringLiteral("ZAG2=") + DM->GetSQL(QStringLiteral("select pnaz from b0002 where kod = :KOD"), {kodp})
                     << QStringLiteral("ZAG3=за ") + SludgeMonthName(period.Month) + QLatin1Char(' ')
                            + QString::number(period.Year) + QStringLiteral(" года")
                     << QStringLiteral("Dolj=") + (head.empty() ? QString() : head.front().at(0).toString())
                     << QStringLiteral("Fio=") + (head.empty() ? QString() : head.front().at(1).toString());

    std::vector<QVariantList> enterprises =
        DM->QueryRows(QStringLiteral("select kod, pnaz from b0002 where ownerid = :KOD order by kod"), {kodp});
    const bool forSubordinates = !enterprises.empty();
    if (!forSubordinates)
        enterprises.push_back({kodp, QString()});

    double totals[7] = {};
    const QDate yearStart(period.Year, 1, 1);
    for (const QVariantList& enterprise : enterprises) {
        const auto pits = DM->QueryRows(
            QStringLiteral("select a.id, a.kodp, a.nob, a.reg, a.nt, a.nktpovx, b.v, c.id_pol, e.snaz, e.ownerid, "
                           "(select o.snaz from b0002 o where o.kod = e.ownerid), (select r.name from klreg r where r.kod = a.reg), "
                           "(select p.ogrnal from poligons p where p.id = c.id_pol) "
                           "from waste_kltempstore a join shlama c on a.id = c.id "
                           "left join shlamv b on b.id = a.id and b.year_ = :YEAR_ and b.per = :PER "
                           "left join b0002 e on e.kod = a.kodp "
                           "where a.kodp = :KODP or a.kodp in (select kodp from spisokpr(:KODP)) "
                           "order by e.ownerid, a.kodp, a.nob"),
            {period.Year, period.Month, enterprise.at(0)});
        for (const QVariantList& pit : pits) {
            const QString id = pit.at(0).toString();
            const QString pitKodp = pit.at(1).toString();
            const TPitContent content = SludgePitContent(id, period);
            const double capacity = pit.at(4).toDouble();
            QStringList line;
            line << QString::number(report.Lines.size() + 1) << pit.at(10).toString() << pit.at(2).toString()
                 << pit.at(8).toString() + QLatin1Char(' ') + pit.at(11).toString()
                 << (pit.at(12).isNull() ? pit.at(5).toString() : pit.at(12).toString()) << pit.at(4).toString()
                 << Number(content.Opening) << (pit.at(6).isNull() ? QString() : Number(pit.at(6).toDouble()));
            for (int i = 0; i < SludgeLists.size(); ++i) {
                const auto month = SludgeListSumValue(SludgeLists.at(i), id, period.First(), period.Last(), pitKodp);
                line << (month ? Number(*month) : QString());
                totals[i] += SludgeListSumValue(SludgeLists.at(i), id, yearStart, period.Last(), pitKodp).value_or(0);
            }
            line << Number(content.Closing) << Number(capacity - content.Closing)
                 << (forSubordinates ? enterprise.at(1).toString() : QString());
            report.Lines << line;
        }
    }
    for (double total : totals)
        report.Totals << Number(total);
    return report;
}

}   // namespace tables
