/*
 * Builds the zones where depots may stand, in two stages, and keeps them as ObjStr rows whose ID1
 * is the parent: Typ 36 under a building, Typ 37 under a depot. Stage 1 fills the context with the
 * task and the streets, runs the scenario calculation and clears old zones. Stage 2 walks the
 * street network from each building, stores the outlines and intersects those whose buildings lie
 * under one depot. The database carries the data between steps: BuildDepotZones reads back the
 * outlines CalcZone stored, so CalcZone has to run first.
 */
#include "modules/brigades/core/DepotZones.h"

#include "modules/brigades/core/DepotCalcContext.h"
#include "modules/brigades/core/PlanObjects.h"
#include "modules/brigades/core/ScenarioCalc.h"
#include "modules/brigades/core/StreetList.h"
#include "modules/brigades/core/ZoneOutlines.h"

#include "shared/data/MDM.h"

namespace brigadeplan {

namespace {


// Stores the outline of a building zone of the pair's depot (replacing the building's zone for it).
void storeBuildingZone(const TDepotCalcContext& c, const QString& building, const QString& depotRow,
                       const QVector<QPoint>& outline)
{
    mdm::TDM& dm = *c.DM;
    // A pair names its depot by the FIRE_DEPO_DEPO row, while IDSC of a zone holds the depot's
    // plan object, hence the step through IDO.
    const QString depot = dm.GetSQL(QStringLiteral("Select IDO from Fire_DEPO_DEPO where ID=?"), {depotRow});
    const QString name = QStringLiteral("Зона \"%1\"").arg(dm.GetSQL(QStringLiteral("Select Name from FIRE_DEPO_DEPO where ID=?"), {depotRow}));
    QString zone = dm.GetSQL(QStringLiteral("select ID from ObjStr where ID1=? and Typ=36 and IDSC=?"), {building, depot});
    if (!zone.isEmpty()) {
        // The reused row keeps its ID and its style rows; only the points are dropped before the
        // new outline is written.
        dm.ExecSQL(QStringLiteral("Delete from ObjKoor where ID=?"), {zone});
        dm.ExecSQL(QStringLiteral("Update ObjStr Set IDSC=?, NAME=? where ID=?"), {depot, name, zone});
    } else {
        zone = dm.NewId();
        dm.ExecSQL(QStringLiteral("Insert Into ObjStr(ID,ID1,Typ,IDSC,NumSC,Name,KODP,CalcID) Values(?,?,36,?,?,?,?,?)"),
                   {zone, building, depot, c.Variant, name, c.KODP, c.CalcID});
        // Comes after the insert because ZoneStyle finds the owner through the new row's ID1.
        ZoneStyle(dm, zone);
    }
    StoreOutline(dm, zone, outline, c.Scale);
    // The divisor is the one that turns path lengths into km, so the area comes out in square
    // kilometres.
    const double area = OutlineArea(outline, c.Scale.MX / 1000000, c.Scale.MY / 1000000);
    // Deleting first keeps a single area row per zone and variant when the zone is reused.
    dm.ExecSQL(QStringLiteral("delete from OBJ_PAR where ID=? and PARID=0 and TYP=36 and VARIANT=?"), {zone, c.Variant});
    dm.ExecSQL(QStringLiteral("Insert Into OBJ_PAR(ID,PARID,TYP,VARIANT,BLKNUM,Val) Values(?,0,36,?,0,?)"),
               {zone, c.Variant, AreaText(area)});
}

// The depot's zone is looked up by its parent alone, so a repeated run replaces the points and
// leaves the row's ID, name and variant as first inserted.
void storeDepotZone(const TDepotCalcContext& c, const QString& depot, const QVector<QPoint>& outline)
{
    mdm::TDM& dm = *c.DM;
    QString zone = dm.GetSQL(QStringLiteral("select ID from ObjStr where ID1=? and Typ=37"), {depot});
    if (!zone.isEmpty()) {
        dm.ExecSQL(QStringLiteral("Delete from ObjKoor where ID=?"), {zone});
    } else {
        zone = dm.NewId();
        dm.ExecSQL(QStringLiteral("Insert Into ObjStr(ID,ID1,Typ,NumSC,Name,KODP,CalcID) Values(?,?,37,?,'Зона расположения депо',?,?)"),
                   {zone, depot, c.Variant, c.KODP, c.CalcID});
    }
    StoreOutline(dm, zone, OpenOutline(outline), c.Scale);
}

}   // namespace

int ZoneColor(int typ, int num)
{
    // The number is split into base-4 digits, one per channel, with red in the lowest byte;
    // colours repeat after 64 numbers. Number 5 of kind 21 gives r = 127, g = 127, b = 15, that is
    // 1015679.
    const int r = 63 + 64 * (num % 4);
    const int g = 63 + 64 * ((num / 4) % 4);
    const int b = 15 + 16 * ((num / 16) % 4) + (typ == 21 ? 0 : 64);
    return r + 256 * g + 65536 * b;
}

// Only inserts, so it must run once per zone; a second call would add the same two rows again.
void ZoneStyle(mdm::TDM& dm, const QString& zone)
{
    const QString owner = QStringLiteral("(Select ID1 from ObjStr where ID=?)");
    const int typ = dm.GetIntSQL(QStringLiteral("Select typ from OBJSTR where ID=") + owner, 0, {zone});
    const int num = dm.GetIntSQL(QStringLiteral("Select Num from OBJSTR where ID=") + owner, 0, {zone});
    const int color = ZoneColor(typ, num);
    const QString insert = QStringLiteral("Insert INTO OBJStrNastr(ID,Typ,IND,Width,Color) VALUES(?,36,?,?,?)");
    dm.ExecSQL(insert, {zone, 0, 2, color});
    // 8388608 is 128 in the blue byte. ZoneColor keeps blue at 127 or less, so the sum stays
    // within the byte and gives a bluer shade for the second line.
    dm.ExecSQL(insert, {zone, 1, 4, color + 8388608});
}

// Zones are stored as the loop goes and nothing is rolled back: when a building stops the stage,
// the zones of the buildings before it remain, and its own old ones are already gone.
bool CalcZone(const TDepotCalcContext& c)
{
    mdm::TDM& dm = *c.DM;
    TStreetNetwork network(c.Streets, c.Scale, TStreetNetwork::TUse::Zone);
    if (!network.Built()) {
        c.Show(TStreetNetwork::BrokenNetworkText);
        return false;
    }
    const auto buildings =
        dm.QueryRows(QStringLiteral("Select Distinct IDO from Fire_depo_Build where TaskID=? and CreateZone=1"), {c.TaskID});
    for (const QVariantList& building : buildings) {
        const QString id = building[0].toString();
        // Clears the building's zones for all depots at once, so a pair that no longer builds a
        // zone leaves none behind.
        DeletePlanObjects(dm, QStringLiteral("select ID from ObjStr where CalcID=? and ID1=? and Typ=36"), {c.CalcID, id});
        const auto pairs = dm.QueryRows(QStringLiteral("Select X, Y, L, ID1, Name from Fire_depo_Build where TASKID=? and IDO=? "
                                                       "and CreateZone<>0 order by ID"),
                                        {c.TaskID, id});
        for (const QVariantList& pair : pairs) {
            const QString name = pair[4].toString();
            if (pair[0].isNull() || pair[1].isNull()) {
                c.Show(QStringLiteral("Для здания %1 не задано расположение на схеме. Привяжите объект и повторите расчет").arg(name));
                return false;
            }
            const int node = network.Attach(QPoint(pair[0].toInt(), pair[1].toInt()));
            if (node < 0) {
                c.Show(QStringLiteral("Для здания %1 не найден кратчайший путь подъезда.\nПрорисуйте подробнее план улиц").arg(name));
                return false;
            }
            // L is in km and the network measures in millionths of it: 2.5 km becomes a limit of
            // 2500000.
            const QVector<QPoint> frontier = network.ReachableFrontier(node, pair[2].toDouble() * 1000000);
            // Fewer than two frontier points make no outline; the pair is then passed over without
            // a message.
            if (frontier.size() >= 2)
                storeBuildingZone(c, id, pair[3].toString(), OutlineFromFrontier(frontier));
            // Undoes the attachment, so that the next pair starts from the plain street network.
            network.Restore();
        }
    }
    return true;
}

// A depot with no building zones under it, or whose first zone has no points, is left out of the
// report altogether.
QString BuildDepotZones(const TDepotCalcContext& c)
{
    mdm::TDM& dm = *c.DM;
    QString report;
    for (const QVariantList& depot :
         dm.QueryRows(QStringLiteral("Select IDO, Name from Fire_DEPO_DEPO where TASKID=? Order by ID"), {c.TaskID})) {
        const QString id = depot[0].toString();
        // The depot in IDSC is not checked here. The selection relies on BindToDepot having
        // removed the building's pairs and zones for other depots.
        const auto zones = dm.QueryRows(
            QStringLiteral("select ID from ObjStr where ID1 in (Select ID from OBJStr where ID1=? and typ=21) and typ=36 order by ID"), {id});
        if (zones.empty())
            continue;
        QVector<QPoint> common = ReadOutline(dm, zones.front()[0].toString());
        if (common.isEmpty())
            continue;
        bool failed = false;
        // The common part shrinks with each zone and the loop ends at the first one that is empty
        // or does not intersect. With a single zone its outline is taken unchanged.
        for (size_t z = 1; z < zones.size() && !failed; ++z) {
            const QVector<QPoint> outline = ReadOutline(dm, zones[z][0].toString());
            QVector<QPoint> next;
            failed = outline.isEmpty() || !IntersectOutlines(common, outline, next);
            if (!failed)
                common = next;
        }
        const QString name = depot[1].toString();
        if (failed) {
            report += QStringLiteral("Невозможно построение зоны для \"%1\" для заданного набора объектов защиты \n").arg(name);
        } else {
            storeDepotZone(c, id, common);
            report += QStringLiteral("Построение зоны для \"%1\" выполнено успешно \n").arg(name);
        }
    }
    return report;
}

void BindToDepot(const TDepotCalcContext& c, const QString& object, const QString& depot)
{
    mdm::TDM& dm = *c.DM;
    dm.ExecSQL(QStringLiteral("Update ObjStr Set ID1=? where ID=?"), {depot, object});
    // When the plan itself is passed and has no FIRE_DEPO_DEPO row, the subselect is null, the
    // comparison is true for no row and all pairs stay.
    dm.ExecSQL(QStringLiteral("Delete from Fire_DEPO_Build where IDO=? and ID1<>(Select ID from FIRE_DEPO_DEPO where IDO=? and "
                              "TaskID=?) and TaskID=?"),
               {object, depot, c.TaskID, c.TaskID});
    if (depot == c.PlanID)
        return;
    // Has to precede the update below, which clears the IDSC this comparison needs. Zones whose
    // IDSC is already null do not match and are kept.
    DeletePlanObjects(dm, QStringLiteral("select ID from ObjStr where ID1=? and Typ=36 and IDSC<>?"), {object, depot});
    dm.ExecSQL(QStringLiteral("Update ObjStr Set IDSC=null where ID1=? and Typ=36"), {object});
}

// Pairs and building zones that BindToDepot deleted are not brought back here.
void UnbindDepotObjects(const TDepotCalcContext& c, const QString& depot)
{
    mdm::TDM& dm = *c.DM;
    dm.ExecSQL(QStringLiteral("Update ObjStr Set ID1=? where ID1=? and (Typ=21 or Typ=28)"), {c.PlanID, depot});
    DeletePlanObjects(dm, QStringLiteral("select ID from ObjStr where ID1=? and Typ=37"), {depot});
}

void CalcMaxDistances(TDepotCalcContext& c, const TStageWindows& windows)
{
    mdm::TDM& dm = *c.DM;
    c.Progress.Range(0, dm.GetIntSQL(QStringLiteral("select Count(*) from ObjStr where CalcId=? and Typ=35"), 0, {c.CalcID}) + 1);
    // The task is stored with the variant, so a later run finds the same TASKID; c.TaskID and
    // c.Streets are set before CalcDepots receives the context.
    QString task = dm.GetSQL(QStringLiteral("select TASKID from FIRE_DEPO_CALC_VAR where CALCID=? and VARIANT=?"), {c.CalcID, c.Variant});
    if (task.isEmpty()) {
        task = dm.NewId();
        dm.ExecSQL(QStringLiteral("update FIRE_DEPO_CALC_VAR set TASKID=? where CALCID=? and VARIANT=?"), {task, c.CalcID, c.Variant});
    }
    c.TaskID = task;
    c.Streets = FillStreetList(dm, c.PlanID, c.Scale, c.Progress);
    c.Progress.Advance(0);
    CalcDepots(c);
    // New distances make the stored outlines obsolete, so they go before a window opens.
    DeletePlanObjects(dm, QStringLiteral("select ID from OBJStr where CalcID=? and Typ in (33,36,37)"), {c.CalcID});
    if (windows.ExistingDepots)
        windows.ExistingDepots();
    // Counted after the existing depots window returns, so bindings changed there are seen. The
    // zone results open only while some building or installation still lies directly under the
    // plan.
    const int objects = dm.GetIntSQL(
        QStringLiteral("Select Count(*) from OBJStr where CalcID=? and (Typ=21 or Typ=28) and ID1=?"), 0, {c.CalcID, c.PlanID});
    if (objects > 0 && windows.ZoneResults)
        windows.ZoneResults();
}

// Expects c.TaskID and c.Streets to be filled, as stage 1 does. The orphan search covers the zones
// of all calculations, not just this one.
void CalcBuildingZones(const TDepotCalcContext& c)
{
    mdm::TDM& dm = *c.DM;
    DeletePlanObjects(dm, QStringLiteral("select ID from objstr a where Typ=36 and not exists(select * from ObjStr where ID=a.ID1)"), {});
    CalcZone(c);
    BuildDepotZones(c);
}

}   // namespace brigadeplan
