#include "modules/landuse/core/ProjectTransfer.h"

#include "modules/landuse/core/LandRows.h"
#include "modules/landuse/core/LanduseDM.h"

#include <QSet>

namespace landuse {

namespace {

const QString Id1 = QStringLiteral("ID1");
const QString Year_ = QStringLiteral("YEAR_");
const QString Iduch = QStringLiteral("IDUCH");

// Where the rows come from: the current data of the enterprise and region, or a project's.
struct TSource
{
    bool Current = false;
    qlonglong Project = 0;
    QString Kodp, Reg;

    QString Where() const
    {
        return Current ? QStringLiteral(" where ID1 is null and KODP = ? and REG = ?") : QStringLiteral(" where ID1 = ?");
    }
    QVariantList Params() const { return Current ? QVariantList{Kodp, Reg} : QVariantList{Project}; }
};

class TTransfer
{
public:
    TTransfer(TDM& dm, const TTransferScope& scope, const TTransferChoices& choices)
        : scope_(scope), choices_(choices), rows_(dm)
    {
    }

    // The project into the current data: the figures of year Ys become the year's.
    void ProjectToYear(int shift)
    {
        const int ys = scope_.Year - shift;
        const TSource project{false, scope_.Project, {}, {}};
        const QVariant current;   // the copies' ID1
        for (const int kind : mapKinds()) {
            rows_.Exec(QStringLiteral("delete from ZEMKART where ID1 is null and KODP = ? and REG = ? and YEAR_ = ? and TYP = ?"),
                       {scope_.Kodp, scope_.Reg, scope_.Year, kind});
            const QString items = kind == 0 ? QStringLiteral(" and (YK is null or YK <= ?)")
                                            : QStringLiteral(" and (YN is null or YN >= ?) and (YK is null or YK <= ?)");
            copyMaps(project, kind, current, items, kind == 0 ? QVariantList{ys} : QVariantList{ys, ys}, true);
        }
        if (choices_.Allotment)
            for (const qlonglong plot : rows_.Ids(QStringLiteral("select ID from ZEMUCH where ID1 = ? and VIDUCH = 1 order by ID"),
                                                  {scope_.Project}))
                copyPlot(plot, {{Id1, current}, {QStringLiteral("VIDUCH"), 0}, {Year_, scope_.Year}});
        if (choices_.Farm)
            mergeByName(QStringLiteral("ZEMUCHSX"), QStringLiteral("ZEMUCHSXTEK"), ys, false);
        if (choices_.Contamination) {
            rows_.Exec(QStringLiteral("delete from ZEMUCHZAG where ID1 is null and KODP = ? and REG = ? and YEAR_ = ?"),
                       {scope_.Kodp, scope_.Reg, scope_.Year});
            for (const qlonglong plot : rows_.Ids(
                     QStringLiteral("select ID from ZEMUCHZAG where ID1 = ? and YEAR_ = ? order by ID"), {scope_.Project, ys}))
                copyContaminationPlot(plot, current);
        }
        if (choices_.Reclamation)
            mergeByName(QStringLiteral("ZEMUCHREC"), QStringLiteral("ZEMUCHRECT"), ys, true);
    }

    // Source's rows into the scope's project; Replace deletes the project's rows of a kind first.
    void IntoProject(const TSource& source, bool replace)
    {
        const QVariant project = scope_.Project;
        const auto clear = [&](const QString& table, const QString& more, const QVariantList& params) {
            if (replace)
                rows_.Exec(QStringLiteral("delete from ") + table + QStringLiteral(" where ID1 = ?") + more,
                           QVariantList{project} + params);
        };
        // the current maps and plots are those of the year, a project's all of its own
        const QString ofYear = source.Current ? QStringLiteral(" and YEAR_ = ?") : QString();
        const QVariantList yearParam = source.Current ? QVariantList{scope_.Year} : QVariantList{};
        for (const int kind : mapKinds()) {
            clear(QStringLiteral("ZEMKART"), QStringLiteral(" and TYP = ?"), {kind});
            copyMaps(source, kind, project, ofYear, yearParam, false);
        }
        if (choices_.Allotment) {
            clear(QStringLiteral("ZEMUCH"), QString(), {});
            for (const qlonglong plot : rows_.Ids(QStringLiteral("select ID from ZEMUCH") + source.Where() + ofYear +
                                                      QStringLiteral(" order by ID"),
                                                  source.Params() + yearParam))
                copyPlot(plot, {{Id1, project}, {Year_, scope_.Year}});
        }
        if (choices_.Farm) {
            clear(QStringLiteral("ZEMUCHSX"), QString(), {});
            for (const qlonglong plot : topRows(QStringLiteral("ZEMUCHSX"), source)) {
                const qlonglong copy = rows_.Copy(QStringLiteral("ZEMUCHSX"), plot, {{Id1, project}});
                copyEarliestFromYear(QStringLiteral("ZEMUCHSXTEK"), plot, copy, false);
            }
        }
        if (choices_.Contamination) {
            clear(QStringLiteral("ZEMUCHZAG"), QString(), {});
            for (const qlonglong plot : rows_.Ids(QStringLiteral("select ID from ZEMUCHZAG") + source.Where() +
                                                      QStringLiteral(" and YEAR_ >= ? order by ID"),
                                                  source.Params() + QVariantList{scope_.Year}))
                copyContaminationPlot(plot, project);
        }
        if (choices_.Reclamation) {
            clear(QStringLiteral("ZEMUCHREC"), QString(), {});
            for (const qlonglong plot : topRows(QStringLiteral("ZEMUCHREC"), source)) {
                const qlonglong copy = rows_.Copy(QStringLiteral("ZEMUCHREC"), plot, {{Id1, project}});
                copyEarliestFromYear(QStringLiteral("ZEMUCHRECT"), plot, copy, true);
                for (const qlonglong measure : rows_.Ids(
                         QStringLiteral("select ID from ZEMUCHRECM where ID1 = ? and YEAR_ >= ? order by YEAR_, ID"),
                         {plot, scope_.Year}))
                    rows_.Copy(QStringLiteral("ZEMUCHRECM"), measure, withPlotLink(QStringLiteral("ZEMUCHRECM"), measure, copy));
            }
        }
    }

private:
    QList<int> mapKinds() const
    {
        QList<int> kinds;
        if (choices_.Genplan)
            kinds << 0;
        if (choices_.Construction)
            kinds << 1;
        return kinds;
    }

    QList<qlonglong> topRows(const QString& table, const TSource& source)
    {
        return rows_.Ids(QStringLiteral("select ID from ") + table + source.Where() + QStringLiteral(" order by ID"),
                         source.Params());
    }

    // The source's maps of the kind (with the condition More on them) copied with ID1 and the
    // year; their items (those meeting ItemCondition with its parameters when FilterItems, their
    // state then cleared) and the items' links.
    void copyMaps(const TSource& source, int kind, const QVariant& id1, const QString& more, const QVariantList& moreParams,
                  bool filterItems)
    {
        const QString mapMore = filterItems ? QString() : more;
        const QVariantList mapParams = filterItems ? QVariantList{} : moreParams;
        for (const qlonglong map : rows_.Ids(QStringLiteral("select ID from ZEMKART") + source.Where() +
                                                 QStringLiteral(" and TYP = ?") + mapMore + QStringLiteral(" order by ID"),
                                             source.Params() + QVariantList{kind} + mapParams)) {
            const qlonglong newMap = rows_.Copy(QStringLiteral("ZEMKART"), map, {{Id1, id1}, {Year_, scope_.Year}});
            const QString itemMore = filterItems ? more : QString();
            const QVariantList itemParams = filterItems ? moreParams : QVariantList{};
            for (const qlonglong item : rows_.Ids(QStringLiteral("select ID from ZEMEXP where ID1 = ?") + itemMore +
                                                      QStringLiteral(" order by ID"),
                                                  QVariantList{map} + itemParams)) {
                TChangedValues changed{{Id1, newMap}};
                if (filterItems)
                    changed.insert(QStringLiteral("PRIZ"), QVariant());
                const qlonglong newItem = rows_.Copy(QStringLiteral("ZEMEXP"), item, changed);
                copiedItems_ << newItem;
                rows_.CopyChildren(QStringLiteral("ZEMEXPRIV"), item, newItem);
            }
        }
    }

    // A land plot with its maps (and their boundary segments), holders and restrictions; the
    // items copied before that lie on it follow it.
    void copyPlot(qlonglong plot, const TChangedValues& changed)
    {
        const qlonglong copy = rows_.Copy(QStringLiteral("ZEMUCH"), plot, changed);
        for (const qlonglong item : std::as_const(copiedItems_))
            rows_.Exec(QStringLiteral("update ZEMEXP set IDUCH = ? where ID = ? and IDUCH = ?"), {copy, item, plot});
        for (const qlonglong map :
             rows_.Ids(QStringLiteral("select ID from ZEMKART where ID1 = ? order by ID"), {plot})) {
            const qlonglong newMap = rows_.Copy(QStringLiteral("ZEMKART"), map, {{Id1, copy}});
            rows_.CopyChildren(QStringLiteral("LANDUSERIV"), map, newMap);
        }
        rows_.CopyChildren(QStringLiteral("ZEMUCHPRED"), plot, copy);
        rows_.CopyChildren(QStringLiteral("ZEMOGR"), plot, copy);
    }

    void copyContaminationPlot(qlonglong plot, const QVariant& id1)
    {
        const qlonglong copy = rows_.Copy(QStringLiteral("ZEMUCHZAG"), plot, {{Id1, id1}, {Year_, scope_.Year}});
        contaminationPlots_.insert(plot, copy);
        for (const char* child : {"ZEMKART", "ZEMSDEGPOK", "ZEMMONT"})
            rows_.CopyChildren(QLatin1String(child), plot, copy);
    }

    // The project's farm or reclamation plots matched to the current ones by name (added where
    // none has it); each current plot's rows of the year replaced by the project plot's row of
    // year Ys (an empty one without it) and, for reclamation, its measures of year Ys added.
    void mergeByName(const QString& plots, const QString& yearly, int ys, bool reclamation)
    {
        for (const qlonglong plot : rows_.Ids(QStringLiteral("select ID from ") + plots + QStringLiteral(" where ID1 = ? order by ID"),
                                              {scope_.Project})) {
            const QVariant match = rows_.Value(
                QStringLiteral("select first 1 c.ID from ") + plots + QStringLiteral(" c join ") + plots +
                    QStringLiteral(" p on p.ID = ? and c.NAME = p.NAME where c.ID1 is null and c.KODP = ? and c.REG = ? order by c.ID"),
                {plot, scope_.Kodp, scope_.Reg});
            qlonglong current = 0;
            if (match.isNull()) {
                current = rows_.Copy(plots, plot, {{Id1, QVariant()}});
            } else {
                current = match.toLongLong();
                rows_.Exec(QStringLiteral("delete from ") + yearly + QStringLiteral(" where ID1 = ? and YEAR_ = ?"),
                           {current, scope_.Year});
            }
            const QList<qlonglong> rows = rows_.Ids(
                QStringLiteral("select ID from ") + yearly + QStringLiteral(" where ID1 = ? and YEAR_ = ? order by ID"), {plot, ys});
            copyYearly(yearly, rows, current, reclamation);
            if (reclamation)
                for (const qlonglong measure : rows_.Ids(
                         QStringLiteral("select ID from ZEMUCHRECM where ID1 = ? and YEAR_ = ? order by ID"), {plot, ys}))
                    rows_.Copy(QStringLiteral("ZEMUCHRECM"), measure, {{Id1, current}, {Year_, scope_.Year}});
        }
    }

    // The earliest of the plot's yearly rows from the report year on, into the copy as the year's.
    void copyEarliestFromYear(const QString& yearly, qlonglong plot, qlonglong copy, bool linked)
    {
        copyYearly(yearly,
                   rows_.Ids(QStringLiteral("select ID from ") + yearly +
                                 QStringLiteral(" where ID1 = ? and YEAR_ >= ? order by YEAR_, ID"),
                             {plot, scope_.Year}),
                   copy, linked);
    }

    // The first of the rows copied to the plot as the report year's (Linked: its contamination
    // plot following the copy); a row of only the plot and the year when there is none.
    void copyYearly(const QString& yearly, const QList<qlonglong>& rows, qlonglong plot, bool linked)
    {
        if (rows.isEmpty()) {
            rows_.InsertNew(yearly, {{Id1, plot}, {Year_, scope_.Year}});
            return;
        }
        TChangedValues changed = linked ? withPlotLink(yearly, rows.first(), plot) : TChangedValues{{Id1, plot}, {Year_, scope_.Year}};
        rows_.Copy(yearly, rows.first(), changed);
    }

    // ID1, the year and IDUCH: the copy of the row's contamination plot, or none when that was not
    // moved.
    TChangedValues withPlotLink(const QString& table, qlonglong row, qlonglong plot)
    {
        const QVariant link = rows_.Value(QStringLiteral("select IDUCH from ") + table + QStringLiteral(" where ID = ?"), {row});
        const auto moved = contaminationPlots_.constFind(link.toLongLong());
        return {{Id1, plot},
                {Year_, scope_.Year},
                {Iduch, !link.isNull() && moved != contaminationPlots_.cend() ? QVariant(*moved) : QVariant()}};
    }

    const TTransferScope& scope_;
    const TTransferChoices& choices_;
    TLandRows rows_;
    QList<qlonglong> copiedItems_;
    QHash<qlonglong, qlonglong> contaminationPlots_;
};


}   // namespace

void TransferProjectToYear(TDM& dm, const TTransferScope& scope, const TTransferChoices& choices, int shift)
{
    RunInTransaction(dm, [&] { TTransfer(dm, scope, choices).ProjectToYear(shift); });
}

void TransferYearToProject(TDM& dm, const TTransferScope& scope, const TTransferChoices& choices)
{
    RunInTransaction(dm, [&] { TTransfer(dm, scope, choices).IntoProject({true, 0, scope.Kodp, scope.Reg}, true); });
}

void TransferProjectToProject(TDM& dm, const TTransferScope& scope, const TTransferChoices& choices, qlonglong source)
{
    RunInTransaction(dm, [&] { TTransfer(dm, scope, choices).IntoProject({false, source, {}, {}}, false); });
}

}   // namespace landuse
