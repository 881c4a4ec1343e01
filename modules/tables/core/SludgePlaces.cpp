#include "modules/tables/core/SludgePlaces.h"

#include "modules/tables/core/TablesDM.h"

#include "platform/text/TextRoutines.h"

#include <algorithm>

namespace tables {

int CountChildFactories(const QString& code)
{
    return DM->GetSQL(QStringLiteral("select count(kod) from b0002 where ownerid = :KOD"), {code}).toInt();
}

QString GroupRegionCodes(const QString& code)
{
    QStringList regions;
    for (const QVariantList& row : DM->QueryRows(QStringLiteral(
             "select distinct k.ngdu from spisokkr k where k.kodp in (select kodp from spisokallprname(:KODP))"),
             {code}))
        regions << row.at(0).toString();
    return regions.join(QStringLiteral("\r\n"));
}

TRegionCondition RegionListCondition(const QString& list)
{
    TRegionCondition condition;
    QStringList terms;
    for (const QString& raw : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString item = raw.trimmed();
        if (item.isEmpty())
            continue;
        if (item.endsWith(QLatin1Char('*'))) {
            terms << QStringLiteral("kod starting with :R%1").arg(condition.Values.size() + 1);
            condition.Values << item.chopped(1);
        } else {
            terms << QStringLiteral("kod = :R%1").arg(condition.Values.size() + 1);
            condition.Values << item;
        }
    }
    condition.Sql = terms.join(QStringLiteral(" or "));
    return condition;
}

QStringList SubjectTreeLines(const QString& root, const QString& regionList, int& village)
{
    const QStringList groupRegions = GroupRegionCodes(root).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const TRegionCondition condition = RegionListCondition(regionList);
    if (village == 1 && (regionList.isEmpty() || regionList.size() > 200))
        village = 0;
    QString where;
    if (village == 1)
        where = condition.Sql.isEmpty() ? QString() : QStringLiteral(" where ") + condition.Sql;
    else
        where = condition.Sql.isEmpty() ? QStringLiteral(" where tip <= 7")
                                        : QStringLiteral(" where (") + condition.Sql + QStringLiteral(") and tip <= 7");
    QStringList lines;
    QList<int> levels;
    int indent = 0;
    for (const QVariantList& row : DM->QueryRows(QStringLiteral("select kod, name, lev from klreg") + where
                                                      + QStringLiteral(" order by kod"),
                                                  condition.Values)) {
        const int level = row.at(2).toInt();
        if (levels.isEmpty())
            levels << level;
        const QString kod = row.at(0).toString();
        const QString name = row.at(1).toString();
        if (name.isEmpty())
            continue;
        const bool kept = groupRegions.isEmpty()
                       || std::any_of(groupRegions.begin(), groupRegions.end(),
                                      [&kod](const QString& region) { return region.startsWith(kod); });
        if (!kept)
            continue;
        if (levels.last() < level) {
            levels << level;
            ++indent;
        }
        while (level < levels.last() && levels.size() > 1) {
            levels.removeLast();
            --indent;
        }
        lines << QString(indent, QLatin1Char('\t')) + name + QLatin1Char('|') + kod + QLatin1Char('|');
    }
    return lines;
}

QString StoreFilter(const QString& kodp, bool pits, bool group)
{
    // the text reaches the classifier library, which reads its literals itself
    const QString code = SqlTextLiteral(kodp);
    const QString enterprise = group ? QStringLiteral("(kodp=%1 or kodp in (select KODP from SPISOKPR(%1)))").arg(code)
                                     : QStringLiteral("kodp=") + code;
    return enterprise + QStringLiteral(" and id %1in (select ID from SHLAMAPITS)").arg(pits ? QString() : QStringLiteral("not "));
}

}   // namespace tables
