/*
 * Searches for the places where a depot could stand so as to serve several objects at once: the
 * common parts of the objects' zones. For each depot TZoneSearch reads and ranks the zones, then
 * intersects them depth first and files each combination under a level, which is its number of
 * members. StorePossibleZone saves a found combination as an object of kind 33, and
 * ChoosePossibleZone turns a saved one into the depot's zone of kind 37, binding its members to
 * the depot.
 */
#include "modules/brigades/core/PossibleZones.h"

#include "modules/brigades/core/DepotCalcContext.h"
#include "modules/brigades/core/DepotZones.h"
#include "modules/brigades/core/PlanObjects.h"
#include "modules/brigades/core/ZoneOutlines.h"

#include "shared/data/MDM.h"

#include "platform/gfx/PlaneGeometry.h"

#include <algorithm>

namespace brigadeplan {

namespace {

// One zone taking part in the search. Owner is the object the zone belongs to, and combinations
// are made of owners, not of zone IDs.
struct TZoneInfo
{
    QString Name;
    QString Owner;
    QVector<QPoint> Outline;
    int Total = 0;
};

// One depot's search.
class TZoneSearch
{
public:
    TZoneSearch(const TDepotCalcContext& context, TPossibleZones& result, TDepotZones& depot)
        : c_(context), dm_(*context.DM), result_(result), depot_(depot)
    {
    }

    void Run();

private:
    void readZones();
    void rankZones();
    void extend(const QVector<QPoint>& common, int last, int level, const QString& ids);
    void record(int level, const QString& ids, const QVector<QPoint>& outline);
    void countCall();

    const TDepotCalcContext& c_;
    mdm::TDM& dm_;
    TPossibleZones& result_;
    TDepotZones& depot_;
    std::vector<TZoneInfo> zones_;
    // Whether zones_ starts with the depot's own zone of kind 37; the search then has only that
    // starting point.
    bool ownZone_ = false;
    // Member lists of the zones already stored for the depot; record leaves these combinations out
    // of the result.
    std::vector<QStringList> known_;
    double estimate_ = 1;
    double calls_ = 0;
    int bar_ = 0;
};

void TZoneSearch::readZones()
{
    const QString depot = depot_.Depot;
    const auto own = dm_.QueryRows(QStringLiteral("Select ID, Name, ID1 from OBJStr where ID1=? and typ=37 order by ID"), {depot});
    ownZone_ = !own.empty();
    std::vector<QVariantList> rows;
    if (ownZone_)
        rows.push_back(own.front());
    // Takes the zones of objects tied to this depot by IDSC but not placed directly under it.
    // Those placed under it are left out.
    for (const QVariantList& row :
         dm_.QueryRows(QStringLiteral("Select ID, Name, ID1 from OBJStr a where a.IDSC=? and a.typ=36 and "
                                      "(Select ID1 from ObjStr where ID=a.ID1)<>a.IDSC Order by NUM, ID"),
                       {depot}))
        rows.push_back(row);
    for (const QVariantList& row : rows)
        zones_.push_back({row[1].toString(), row[2].toString(), ReadOutline(dm_, row[0].toString())});
}

// Overlap totals, and the zones that overlap fewer others first (the first zone keeps its place).
void TZoneSearch::rankZones()
{
    const int n = static_cast<int>(zones_.size());
    std::vector<std::vector<int>> overlap(n, std::vector<int>(n, 0));
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            overlap[i][j] = overlap[j][i] = ZoneOverlap(zones_[i].Outline, zones_[j].Outline);
    // Starts at 1 so that the first zone keeps a total of 0. No total is negative and the sort is
    // stable, so it stays in front, where Run expects the depot's own zone.
    for (int i = 1; i < n; ++i)
        for (int j = 0; j < n; ++j)
            zones_[i].Total += overlap[i][j];
    std::stable_sort(zones_.begin(), zones_.end(), [](const TZoneInfo& a, const TZoneInfo& b) { return a.Total < b.Total; });
}

void TZoneSearch::countCall()
{
    // Spreads the calls over the 25 steps of the bar. Ten zones give an estimate of 1023, so the
    // bar moves on every 41st call.
    if (++calls_ > estimate_ / 25) {
        calls_ = 0;
        c_.Progress.Advance(bar_);
    }
}

void TZoneSearch::record(int level, const QString& ids, const QVector<QPoint>& outline)
{
    auto found = std::find_if(depot_.Levels.begin(), depot_.Levels.end(), [&](const TZoneLevel& l) { return l.Count == level; });
    if (found == depot_.Levels.end()) {
        depot_.Levels.push_back({level, 0, QString::number(level), {}});
        // The iterator is fetched again because push_back may have moved the vector's elements.
        found = depot_.Levels.end() - 1;
    }
    TZoneLevel& node = *found;
    // Counted before the check for known combinations, so a skipped one still uses up its number
    // and leaves a gap in the zone names.
    ++node.Counter;
    const QStringList members = ids.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Equal size and all members contained means the same set whatever the order, which matters
    // because ranking can change the order of the members.
    for (const QStringList& knownMembers : known_)
        if (knownMembers.size() == members.size() &&
            std::all_of(members.begin(), members.end(), [&](const QString& m) { return knownMembers.contains(m); }))
            return;
    node.Zones.push_back({QStringLiteral("Зона %1.%2").arg(level).arg(node.Counter), ids, outline});
    for (const QString& member : members) {
        auto row = std::find_if(result_.Objects.begin(), result_.Objects.end(), [&](const TZoneObject& o) { return o.ID == member; });
        if (row == result_.Objects.end()) {
            result_.Objects.push_back({member, dm_.GetSQL(QStringLiteral("Select Name from ObjStr where ID=?"), {member}), {}});
            row = result_.Objects.end() - 1;
        }
        // Counts in how many of this depot's new combinations the object takes part.
        row->Depots[depot_.Depot] += 1;
    }
}

// Only zones after the last one are added, so each set is reached once: from A, B and C come AB,
// ABC, AC and BC, but not BA.
void TZoneSearch::extend(const QVector<QPoint>& common, int last, int level, const QString& ids)
{
    countCall();
    for (int j = last + 1; j < static_cast<int>(zones_.size()); ++j) {
        QVector<QPoint> next;
        // Without a common part here, no larger set with these members can have one either, so the
        // whole branch is dropped.
        if (!IntersectOutlines(common, zones_[j].Outline, next))
            continue;
        const QString members = ids + zones_[j].Owner + QLatin1Char(';');
        record(level + 1, members, next);
        extend(next, j, level + 1, members);
    }
}

void TZoneSearch::Run()
{
    readZones();
    rankZones();
    for (const QVariantList& zone :
         dm_.QueryRows(QStringLiteral("Select ID from OBJStr where ID1=? and typ=33"), {depot_.Depot})) {
        QStringList members;
        for (const QVariantList& value :
             dm_.QueryRows(QStringLiteral("select Val from OBJ_Par where ID=? and Variant=?"), {zone[0], c_.Variant}))
            members << value[0].toString();
        known_.push_back(members);
    }
    // The sum gives 2^n − 1, the number of non-empty sets: 7 for three zones. It is an upper
    // bound, since sets without a common part are cut off.
    const int n = static_cast<int>(zones_.size());
    estimate_ = 1;
    if (n >= 2)
        for (int l = 1; l <= n - 1; ++l)
            estimate_ += Factorial(n) / (Factorial(l) * Factorial(n - l));
    bar_ = result_.Depots.size() > 1 ? 1 : 0;
    c_.Progress.Range(bar_, 25);
    // With an own zone each combination must contain it, so the search starts only there;
    // otherwise each zone is a start.
    const int starts = ownZone_ ? std::min(n, 1) : n;
    for (int i = 0; i < starts; ++i) {
        const QString ids = zones_[i].Owner + QLatin1Char(';');
        record(1, ids, zones_[i].Outline);
        extend(zones_[i].Outline, i, 1, ids);
    }
    for (TZoneLevel& level : depot_.Levels)
        level.Text = QString::number(level.Count) + LevelText(level.Count);
}

}   // namespace

// Returns 0 for no common part, 2 when the common part covers more than 99 % of both zones, and 1
// otherwise. A zone of area 100 inside one of 200 gives 1, because it fills only half of the
// larger; a zone without area also gives 1.
int ZoneOverlap(const QVector<QPoint>& a, const QVector<QPoint>& b)
{
    QVector<QPoint> common;
    if (!IntersectOutlines(a, b, common))
        return 0;
    const double g = OutlineArea(common);
    const auto small = [g](const QVector<QPoint>& zone) {
        const double area = OutlineArea(zone);
        return area == 0 || g / area <= 0.99;
    };
    return small(a) || small(b) ? 1 : 2;
}

int TDepotZones::LargestLevel() const
{
    int largest = 0;
    for (const TZoneLevel& level : Levels)
        largest = std::max(largest, level.Count);
    return largest;
}

// Returns the top depth levels: with a largest level of 5 and depth 2, levels 4 and 5. The
// pointers refer to Levels and hold only while it is not changed.
std::vector<const TZoneLevel*> TDepotZones::ShownLevels(int depth) const
{
    const int largest = std::max(1, LargestLevel());
    std::vector<const TZoneLevel*> shown;
    for (const TZoneLevel& level : Levels)
        if (level.Count >= largest - depth + 1)
            shown.push_back(&level);
    return shown;
}

// The result follows the order of Objects, not that of the combination's members, and its pointers
// hold only while Objects is not changed.
std::vector<const TZoneObject*> TPossibleZones::ObjectsOf(const TZoneCombination& zone) const
{
    std::vector<const TZoneObject*> objects;
    const QStringList members = zone.Members();
    for (const TZoneObject& object : Objects)
        if (members.contains(object.ID))
            objects.push_back(&object);
    return objects;
}

QString LevelText(int members)
{
    if (members == 1)
        return QStringLiteral(" объект");
    if (members >= 2 && members <= 4)
        return QStringLiteral(" объекта");
    return QStringLiteral(" объектов");
}

TPossibleZones SearchPossibleZones(const TDepotCalcContext& c)
{
    mdm::TDM& dm = *c.DM;
    // Has to run before the search: zones left over from this calculation would be read as known
    // and their combinations dropped from the new result.
    DeletePlanObjects(dm, QStringLiteral("select ID from ObjStr where CalcID=? and Typ=33"), {c.CalcID});
    TPossibleZones result;
    const auto depots = dm.QueryRows(QStringLiteral("Select IDO from Fire_Depo_depo where TaskID=? and Typ=0 order by ID"), {c.TaskID});
    // One bar for the search of one depot; with more, bar 0 counts the depots.
    c.Progress.Bars(depots.size() > 1 ? 2 : 1);
    if (depots.size() > 1)
        c.Progress.Range(0, static_cast<int>(depots.size()));
    for (const QVariantList& depot : depots) {
        const QString id = depot[0].toString();
        result.Depots.push_back({id, dm.GetSQL(QStringLiteral("Select Name from ObjStr where ID=?"), {id}), {}});
        TZoneSearch(c, result, result.Depots.back()).Run();
        result.LargestLevel = result.Depots.back().LargestLevel();
        if (depots.size() > 1)
            c.Progress.Advance(0);
    }
    return result;
}

QString StorePossibleZone(const TDepotCalcContext& c, const QString& depot, const TZoneCombination& zone)
{
    mdm::TDM& dm = *c.DM;
    const QString id = dm.NewId();
    dm.ExecSQL(QStringLiteral("Insert Into ObjStr(ID,ID1,Typ,NumSC,Name,KODP,CalcID) Values(?,?,33,?,?,?,?)"),
               {id, depot, c.Variant, zone.Name, c.KODP, c.CalcID});
    // StoreOutline adds the closing point itself, so it is handed an open outline.
    StoreOutline(dm, id, OpenOutline(zone.Points), c.Scale);
    const QStringList members = zone.Members();
    // The members become parameters 1, 2 and so on in block 0. The search reads them back to
    // recognise known combinations, and ChoosePossibleZone to bind the objects.
    for (int m = 0; m < members.size(); ++m)
        dm.ExecSQL(QStringLiteral("Insert Into Obj_Par(ID,ParID,Typ,Variant,BlkNum,Val) Values(?,?,33,?,0,?)"),
                   {id, m + 1, c.Variant, members[m]});
    return id;
}

QString ChoosePossibleZone(const TDepotCalcContext& c, const QString& zone)
{
    mdm::TDM& dm = *c.DM;
    const QString depot = dm.GetSQL(QStringLiteral("Select ID1 from ObjStr where ID=?"), {zone});
    for (const QVariantList& member : dm.QueryRows(QStringLiteral("Select Val from Obj_Par where ID=? order by ParID"), {zone}))
        if (member[0].toString() != depot)
            BindToDepot(c, member[0].toString(), depot);
    // The old zone has to go before the chosen one becomes kind 37, or this would delete the new
    // zone as well.
    DeletePlanObjects(dm, QStringLiteral("select ID from OBJStr where ID1=? and Typ=37"), {depot});
    const QString id = dm.NewId();
    dm.ExecSQL(QStringLiteral("Update ObjStr Set Typ=37, Name='Зона расположения депо', ID=? where ID=?"), {id, zone});
    // The outline and the members follow the zone to its new identifier.
    dm.ExecSQL(QStringLiteral("Update OBJKOOR Set ID=? where ID=?"), {id, zone});
    dm.ExecSQL(QStringLiteral("Update OBJ_PAR Set Typ=37, ID=? where ID=?"), {id, zone});
    // The chosen zone is no longer of kind 33 by now, so only the alternatives are removed.
    // Callers must go on with the returned ID, as the old one no longer exists.
    DeletePlanObjects(dm, QStringLiteral("select ID from ObjStr where ID1=? and Typ=33"), {depot});
    return id;
}

}   // namespace brigadeplan
