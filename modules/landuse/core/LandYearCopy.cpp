#include "modules/landuse/core/LandYearCopy.h"

#include "modules/landuse/core/LandRows.h"
#include "modules/landuse/core/LanduseDM.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

namespace landuse {

namespace {

using TIdMap = QHash<qlonglong, qlonglong>;

class TYearCopy
{
public:
    TYearCopy(TDM& dm, const TYearCopyScope& scope) : scope_(scope), rows_(dm) {}

    void Run()
    {
        copyMaps();
        copyPlots();
        copyYearlyRows(QStringLiteral("ZEMUCHSX"), QStringLiteral("ZEMUCHSXTEK"), false);
        copyYearlyRows(QStringLiteral("ZEMUCHLS"), QStringLiteral("ZEMUCHLSTEK"), false);
        copyContaminationPlots();
        copyReclamationRows();
    }
    // The yearly rows of one kind of plots alone.
    void RunYearlyRows(const QString& plots, const QString& yearly) { copyYearlyRows(plots, yearly, false); }

private:
    // Step 3: the enterprise's top-level maps with their explication and its links.
    void copyMaps()
    {
        copyTopLevel(QStringLiteral("ZEMKART"), [this](qlonglong map, qlonglong newMap) {
            for (const qlonglong item : childRows(QStringLiteral("ZEMEXP"), map)) {
                const qlonglong newItem = copyRow(QStringLiteral("ZEMEXP"), item, {{QStringLiteral("ID1"), newMap}});
                copyChildren(QStringLiteral("ZEMEXPRIV"), item, newItem);
            }
        });
    }

    // Step 4: the plots; the explication items of any year follow each plot to its copy.
    void copyPlots()
    {
        copyTopLevel(QStringLiteral("ZEMUCH"), [this](qlonglong plot, qlonglong newPlot) {
            exec(QStringLiteral("update ZEMEXP set IDUCH = ? where IDUCH = ?"), {newPlot, plot});
            for (const qlonglong map : childRows(QStringLiteral("ZEMKART"), plot)) {
                const qlonglong newMap = copyRow(QStringLiteral("ZEMKART"), map, {{QStringLiteral("ID1"), newPlot}});
                copyChildren(QStringLiteral("LANDUSERIV"), map, newMap);
            }
            copyChildren(QStringLiteral("ZEMUCHPRED"), plot, newPlot);
            copyChildren(QStringLiteral("ZEMOGR"), plot, newPlot);
        });
    }

    // Step 7: the contamination plots with their maps, indicator values and monitoring points.
    void copyContaminationPlots()
    {
        copyTopLevel(QStringLiteral("ZEMUCHZAG"), [this](qlonglong plot, qlonglong newPlot) {
            contaminationPlots_.insert(plot, newPlot);
            for (const char* child : {"ZEMKART", "ZEMSDEGPOK", "ZEMMONT"})
                copyChildren(QLatin1String(child), plot, newPlot);
        });
    }

    // The rows of the table's latest earlier year, each copied into the year and given to
    // CopyBelow with its copy's identifier, after the year's own rows went.
    template <typename CopyBelow>
    void copyTopLevel(const QString& table, CopyBelow copyBelow)
    {
        const QVariant previous = previousTopYear(table);
        if (previous.isNull())
            return;
        deleteTopRows(table);
        for (const qlonglong row : topRows(table, previous))
            copyBelow(row, copyRow(table, row, {{QStringLiteral("YEAR_"), scope_.Year}}));
    }

    // Step 8: the first yearly row and every measure of each reclamation plot's latest earlier
    // year, their contamination plot following its copy.
    void copyReclamationRows()
    {
        copyYearlyRows(QStringLiteral("ZEMUCHREC"), QStringLiteral("ZEMUCHRECT"), true);
        for (const qlonglong plot : enterpriseRows(QStringLiteral("ZEMUCHREC"))) {
            const QVariant previous = previousChildYear(QStringLiteral("ZEMUCHRECM"), plot);
            if (previous.isNull())
                continue;
            deleteChildYear(QStringLiteral("ZEMUCHRECM"), plot);
            for (const qlonglong measure : childYearRows(QStringLiteral("ZEMUCHRECM"), plot, previous))
                copyRow(QStringLiteral("ZEMUCHRECM"), measure, withContaminationPlot(QStringLiteral("ZEMUCHRECM"), measure));
        }
    }

    // Steps 5, 6 and 8.1: the first row of each plot's latest earlier year.
    void copyYearlyRows(const QString& plots, const QString& yearly, bool remapPlot)
    {
        for (const qlonglong plot : enterpriseRows(plots)) {
            const QVariant previous = previousChildYear(yearly, plot);
            if (previous.isNull())
                continue;
            deleteChildYear(yearly, plot);
            const QList<qlonglong> rows = childYearRows(yearly, plot, previous);
            if (!rows.isEmpty())
                copyRow(yearly, rows.first(), remapPlot ? withContaminationPlot(yearly, rows.first())
                                                         : TChangedValues{{QStringLiteral("YEAR_"), scope_.Year}});
        }
    }

    TChangedValues withContaminationPlot(const QString& table, qlonglong row)
    {
        const QVariant plot = value(QStringLiteral("select IDUCH from ") + table + QStringLiteral(" where ID = ?"), {row});
        const auto copied = contaminationPlots_.constFind(plot.toLongLong());
        return {{QStringLiteral("YEAR_"), scope_.Year},
                {QStringLiteral("IDUCH"), !plot.isNull() && copied != contaminationPlots_.cend() ? QVariant(*copied) : QVariant()}};
    }

    QString topCondition() const { return QStringLiteral(" where ID1 is null and KODP = ? and REG = ?"); }

    QVariant previousTopYear(const QString& table)
    {
        return value(QStringLiteral("select max(YEAR_) from ") + table + topCondition() + QStringLiteral(" and YEAR_ < ?"),
                     {scope_.Kodp, scope_.Reg, scope_.Year});
    }
    void deleteTopRows(const QString& table)
    {
        exec(QStringLiteral("delete from ") + table + topCondition() + QStringLiteral(" and YEAR_ = ?"),
             {scope_.Kodp, scope_.Reg, scope_.Year});
    }
    QList<qlonglong> topRows(const QString& table, const QVariant& year)
    {
        return ids(QStringLiteral("select ID from ") + table + topCondition() + QStringLiteral(" and YEAR_ = ? order by ID"),
                   {scope_.Kodp, scope_.Reg, year});
    }
    QList<qlonglong> enterpriseRows(const QString& table)
    {
        return ids(QStringLiteral("select ID from ") + table + topCondition() + QStringLiteral(" order by ID"),
                   {scope_.Kodp, scope_.Reg});
    }
    QList<qlonglong> childRows(const QString& table, qlonglong parent)
    {
        return ids(QStringLiteral("select ID from ") + table + QStringLiteral(" where ID1 = ? order by ID"), {parent});
    }
    QVariant previousChildYear(const QString& table, qlonglong parent)
    {
        return value(QStringLiteral("select max(YEAR_) from ") + table + QStringLiteral(" where ID1 = ? and YEAR_ < ?"),
                     {parent, scope_.Year});
    }
    void deleteChildYear(const QString& table, qlonglong parent)
    {
        exec(QStringLiteral("delete from ") + table + QStringLiteral(" where ID1 = ? and YEAR_ = ?"), {parent, scope_.Year});
    }
    QList<qlonglong> childYearRows(const QString& table, qlonglong parent, const QVariant& year)
    {
        return ids(QStringLiteral("select ID from ") + table + QStringLiteral(" where ID1 = ? and YEAR_ = ? order by ID"),
                   {parent, year});
    }
    void copyChildren(const QString& table, qlonglong parent, qlonglong newParent)
    {
        rows_.CopyChildren(table, parent, newParent);
    }
    qlonglong copyRow(const QString& table, qlonglong source, const TChangedValues& changed)
    {
        return rows_.Copy(table, source, changed);
    }
    QVariant value(const QString& sql, const QVariantList& params) { return rows_.Value(sql, params); }
    QList<qlonglong> ids(const QString& sql, const QVariantList& params) { return rows_.Ids(sql, params); }
    void exec(const QString& sql, const QVariantList& params) { rows_.Exec(sql, params); }

    const TYearCopyScope& scope_;
    TLandRows rows_;
    TIdMap contaminationPlots_;
};

}   // namespace


void CopyPreviousYear(TDM& dm, const TYearCopyScope& scope)
{
    RunInTransaction(dm, [&] { TYearCopy(dm, scope).Run(); });
}

void CopyPlotYearsOfPreviousYear(TDM& dm, const TYearCopyScope& scope, const QString& plots, const QString& yearly)
{
    RunInTransaction(dm, [&] { TYearCopy(dm, scope).RunYearlyRows(plots, yearly); });
}

}   // namespace landuse
