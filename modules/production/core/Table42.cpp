/*
 * Builds the rows of table 4.2 in two stages: one query reads the places of the enterprise with
 * their equipment, then further lookups run for each row that has a unit number. The query's
 * columns go into the report fields by position, so the select list and the indexes in the loop
 * must change together. The GOST form also numbers the rows within a process, which relies on the
 * query's sort order.
 */
#include "modules/production/core/Table42.h"

#include "modules/production/core/DM.h"

namespace prodref {

QList<QStringList> Table42Rows(TDM& dm, const QString& enterprise, bool gost, int year, int currentYear)
{
    const bool okpd2 = (year == 0 ? currentYear : year) >= 2015;
    // Both variants select a code and then its name, so columns 6 and 7 keep their places
    // whichever classifier is used.
    const QString codes = okpd2 ? QStringLiteral("k.kod34,k.name34") : QStringLiteral("k.okp,k.nokp");
    const QString places =
        QStringLiteral("select ") + (gost ? QString() : QStringLiteral("distinct ")) +
        QStringLiteral("g.nz,g.nnz,g.kpp,g.name,g.ktp,g.nktp,") + codes +
        QStringLiteral(",k.mar,k.name,g.in_,g.vrs,g.vrg") + (gost ? QStringLiteral(",g.kto,g.nkto") : QString()) +
        QStringLiteral(" from getallstrucdat(?) g left join sprinv i on i.kodp=g.kodp and i.in_=g.in_"
                       " left join klobob k on k.kodp=i.kodp and k.kob=i.kob order by g.nz,g.kpp,g.ktp,") +
        (gost ? QStringLiteral("g.kto,g.in_") : QStringLiteral("g.in_"));
    const std::vector<QVariantList> rows = dm.QueryRows(places, {enterprise});

    QList<QStringList> table;
    QString workshop, production, process;
    int counter = 0;
    for (const QVariantList& row : rows) {
        // Joined columns are NULL for a place without equipment; they become empty texts here.
        const auto text = [&](int column) { return row.value(column).isNull() ? QString() : row.value(column).toString(); };
        QStringList fields(20);
        for (int i = 0; i < 11; ++i)
            fields[i] = text(i);
        fields[15] = text(11);
        fields[16] = text(12);
        // A place without a unit keeps fields 11 to 14 empty, which differs from the "нет" of a
        // unit that was looked up and not found.
        if (const QString unit = text(10); !unit.isEmpty()) {
            const std::vector<QVariantList> source = dm.QueryRows(
                QStringLiteral("select first 1 niz from b0101 where kodp=? and year_=? and in_=?"), {enterprise, year, unit});
            fields[11] = source.empty() ? QStringLiteral("нет") : QStringLiteral("да");
            if (!source.empty())
                fields[12] = source.front().value(0).toString();
            const auto any = [&](const QString& sql, const QVariantList& params) {
                const std::vector<QVariantList> count = dm.QueryRows(sql, params);
                return !count.empty() && count.front().value(0).toLongLong() > 0 ? QStringLiteral("да") : QStringLiteral("нет");
            };
            fields[13] = any(QStringLiteral("select count(*) from wp_potr w where w.kodp=? and w.year_=? and w.idi in "
                                            "(select cast(g.id as varchar(20)) from getallstrucdat(?) g where g.in_=?)"),
                             {enterprise, year, enterprise, unit});
            fields[14] = any(QStringLiteral("select count(*) from waste_equipment e where e.in_=? and e.idm in "
                                            "(select t.id from waste_techno t where t.idm in "
                                            "(select l.id from limit_phsv l where l.kodp=?))"),
                             {unit, enterprise});
        }
        if (gost) {
            // Equal keys are adjacent thanks to the order by nz, kpp, ktp. Three rows of one
            // process and one of the next give 1, 2, 3, 1.
            if (fields[0] == workshop && fields[2] == production && fields[4] == process) {
                ++counter;
            } else {
                workshop = fields[0], production = fields[2], process = fields[4];
                counter = 1;
            }
            fields[17] = QString::number(counter);
            fields[18] = text(13);
            fields[19] = text(14);
        }
        table << fields;
    }
    return table;
}

}   // namespace prodref
