/*
 * Goes through the depots of a scenario and the objects each one protects, and keeps a calculation
 * row for each. Parameters read through the context are stored in row columns; CalcRooms completes
 * a building, an installation is filled from its own parameters, and CalcGoalDistances then works
 * on the filled row with the depot's values. The Calc column carries the state of the run: 0 asks
 * for a recalculation and 2 marks a visited row. At the end the rows that are not 2 are deleted
 * and the rest are set to 1.
 */
#include "modules/brigades/core/ScenarioCalc.h"

#include "modules/brigades/core/CalcRow.h"
#include "modules/brigades/core/DepotCalcContext.h"
#include "modules/brigades/core/GoalDistances.h"
#include "modules/brigades/core/PlanKinds.h"
#include "modules/brigades/core/PlanObjects.h"
#include "modules/brigades/core/RoomCalc.h"
#include "modules/brigades/core/SpreadSchemes.h"

#include "shared/data/MDM.h"

#include "platform/gfx/PlaneGeometry.h"

#include <cmath>

namespace brigadeplan {

namespace {

constexpr double AccessLimitMetres = 50;

const QStringList CalcTables{QStringLiteral("FIRE_DEPO_DEPO"), QStringLiteral("FIRE_DEPO_BUILD"), QStringLiteral("FIRE_DEPO_ROOM"),
                             QStringLiteral("FIRE_DEPO_FIRE"), QStringLiteral("FIRE_DEPO_WORK")};

// The spread speed of a scheme code from the fire data: parameter 5, or the mean of 6 and 7.
double schemeSpeed(const TDepotCalcContext& c, const QString& object, int kind, int scheme)
{
    // Codes 1 and 2 end in the default with speed 0. For codes 4 and 6 the speed is a mean:
    // parameter 6 = 0.5 and parameter 7 = 1.5 give 1.0.
    switch (scheme) {
    case 3:
    case 5:
        return c.ParFloat(object, 5, kind);
    case 4:
    case 6:
        return (c.ParFloat(object, 6, kind) + c.ParFloat(object, 7, kind)) / 2;
    default:
        return 0;
    }
}

// The fire data of parameters 8 to 17 of a fire source or installation.
void readFireData(const TDepotCalcContext& c, TCalcRow& build, const QString& object, int kind)
{
    // The kind is passed along because the same parameter numbers are read for a fire source and
    // for an installation. Parameters 10 and 16 are stored multiplied by 60, so 0.05 becomes 3.
    const auto par = [&](int n) { return c.ParFloat(object, n, kind); };
    build.Set(QStringLiteral("M"), par(8));
    build.Set(QStringLiteral("N"), par(9));
    build.Set(QStringLiteral("G"), par(10) * 60);
    build.Set(QStringLiteral("H"), par(11));
    build.Set(QStringLiteral("SPOJ"), par(12));
    build.Set(QStringLiteral("JTP"), par(14));
    build.Set(QStringLiteral("D"), par(15));
    build.Set(QStringLiteral("PSI"), par(16) * 60);
    build.Set(QStringLiteral("RO"), par(17));
}

// Completes the row of one object and hands it to CalcGoalDistances. It expects IDO and TYP in the
// row, and the depot row already filled, since the depot's values are taken from there and not
// from the parameters.
void calcObjectDistances(const TDepotCalcContext& c, const TCalcRow& depot, TCalcRow& build)
{
    const QString object = build.S(QStringLiteral("IDO"));
    const int kind = build.I(QStringLiteral("TYP"));
    if (kind == BuildingKind) {
        const int target = c.ParInt(object, 1, BuildingKind);
        build.Set(QStringLiteral("FIRETARGET"), target);
        CalcRooms(c, build);
        // CalcRooms runs for every target, so the room and fire columns can be filled for the
        // others too; only the evacuation time is put back to -1 when the target is not 2.
        if (target != 2)
            build.Set(QStringLiteral("TAUNB"), -1);
        const QString room = build.S(QStringLiteral("ROOMKR"));
        build.Set(QStringLiteral("TAUPO"), room.isEmpty() ? 0 : c.ParFloat(room, 20, RoomKind));
        build.Set(QStringLiteral("SPOM"), room.isEmpty() ? 0 : c.ParFloat(room, 19, RoomKind));
        const QString fire = build.S(QStringLiteral("FIREKR"));
        // The fire columns come from the source in FIREKR, with the speed chosen by the scheme
        // stored beside it. Without a source zeros are written, so that values of an earlier run
        // do not remain in these columns.
        if (!fire.isEmpty()) {
            build.Set(QStringLiteral("TETAL"), schemeSpeed(c, fire, FireSourceKind, build.I(QStringLiteral("FIRESHEMA"))));
            readFireData(c, build, fire, FireSourceKind);
        } else {
            for (const char* column : {"G", "PSI", "JTP", "RO", "TETAL", "H", "M", "N", "D"})
                build.Set(QLatin1String(column), 0);
        }
    } else if (kind == InstallationKind) {
        build.Set(QStringLiteral("FIRETARGET"), 0);
        const int scheme = c.ParInt(object, 1, InstallationKind);
        build.Set(QStringLiteral("FIRESHEMA"), scheme);
        if (!SchemeName(scheme).isEmpty())
            build.Set(QStringLiteral("FIRESHEMANAME"), SchemeName(scheme));
        // These replace the values calcDepotObjects has read from parameters 2, 3 and 5 of the
        // building kind; an installation has its own under 22, 23 and 25.
        build.Set(QStringLiteral("TAUOB"), c.ParFloat(object, 22, InstallationKind));
        build.Set(QStringLiteral("TAUC"), c.ParFloat(object, 23, InstallationKind));
        build.Set(QStringLiteral("TAUBR"), c.ParFloat(object, 25, InstallationKind));
        build.Set(QStringLiteral("FIREKR"), object);
        // Parameter 5 has precedence, and 0 counts as not given: then the mean of parameters 6 and
        // 7 is used. Unlike schemeSpeed, this does not look at the scheme code.
        double speed = c.ParFloat(object, 5, InstallationKind);
        if (speed == 0)
            speed = (c.ParFloat(object, 6, InstallationKind) + c.ParFloat(object, 7, InstallationKind)) / 2;
        build.Set(QStringLiteral("TETAL"), speed);
        readFireData(c, build, object, InstallationKind);
    }
    TDepotValues values;
    values.ThetaCl = depot.F(QStringLiteral("THETA_CL"));
    values.QCt = depot.F(QStringLiteral("Q_CT"));
    values.TMin = depot.F(QStringLiteral("TMIN"));
    values.LMin = depot.F(QStringLiteral("L_MIN"));
    values.TauCb = depot.F(QStringLiteral("TAU_CB"));
    CalcGoalDistances(build, values);
}

int pointCoordinate(mdm::TDM& dm, const QString& column, const QString& object)
{
    return dm.GetIntSQL(QStringLiteral("Select %1 from ObjKoor where ID=? and NUM=0").arg(column), 0, {object});
}

// An object is taken when it lies directly under the depot or directly under the plan, so an
// object of the plan gets a row of its own under each depot that takes part.
void calcDepotObjects(const TDepotCalcContext& c, const TCalcRow& depot)
{
    mdm::TDM& dm = *c.DM;
    const auto objects = dm.QueryRows(QStringLiteral("select ID,Name,typ from ObjStr where CalcId=? and (Typ=21 or Typ=28 or Typ=30)"
                                                     " and (ID1=? or ID1=?) Order By Typ, ID"),
                                      {c.CalcID, depot.S(QStringLiteral("IDO")), c.PlanID});
    c.Progress.Range(1, static_cast<int>(objects.size()));
    for (const QVariantList& object : objects) {
        const QString id = object[0].toString();
        TCalcRow build = FindOrAddCalcRow(dm, QStringLiteral("FIRE_DEPO_BUILD"), c.TaskID, depot.S(QStringLiteral("ID")), id);
        const int x = pointCoordinate(dm, QStringLiteral("X"), id);
        const int y = pointCoordinate(dm, QStringLiteral("Y"), id);
        // A moved object, or a row without stored coordinates, is recalculated even outside full
        // mode: stored (100, 200) against (100, 250) on the scheme is enough.
        if (build.IsNull(QStringLiteral("X")) || build.IsNull(QStringLiteral("Y")) || x != build.I(QStringLiteral("X")) ||
            y != build.I(QStringLiteral("Y")))
            build.Set(CalcColumn, 0);
        if (c.FullMode || build.I(CalcColumn) == 0) {
            build.Set(QStringLiteral("NAME"), object[1]);
            build.Set(QStringLiteral("TYP"), object[2]);
            build.Set(QStringLiteral("TAUOB"), c.ParFloat(id, 2, BuildingKind));
            build.Set(QStringLiteral("TAUC"), c.ParFloat(id, 3, BuildingKind));
            build.Set(QStringLiteral("TAUBR"), c.ParFloat(id, 5, BuildingKind));
            const QString fullName = c.ParText(id, 100, BuildingKind);
            build.Set(QStringLiteral("FULLNAME"), fullName.isEmpty() ? object[1].toString() : fullName);
            build.Set(QStringLiteral("X"), x);
            build.Set(QStringLiteral("Y"), y);
            // CalcRooms fills these only when a room qualifies, so they are cleared first;
            // otherwise the room of an earlier run would be taken for the current one.
            build.Set(QStringLiteral("TAUNB"), -1);
            build.Set(QStringLiteral("ROOMKR"), QString());
            build.Set(QStringLiteral("ROOMKRNAME"), QString());
            SaveCalcRow(dm, build);
            DeletePlanObjects(dm, QStringLiteral("select ID from ObjStr where ID1=? and Typ=36"), {id});
            calcObjectDistances(c, depot, build);
        } else {
            // An object left as it is must still survive the closing cleanup of CalcDepots, which
            // also deletes the rows of rooms, fires and works whose Calc is not 2.
            dm.ExecSQL(QStringLiteral("execute procedure FIRE_DEPO_SETOBJSTATE(?,2,1,0)"), {id});
        }
        build.Set(CalcColumn, 2);
        SaveCalcRow(dm, build);
        c.Progress.Advance(1);
    }
}

// A depot zone that no longer lists exactly the buildings under the depot is deleted.
void dropStaleDepotZone(mdm::TDM& dm, const QString& depot)
{
    const QString zone = dm.GetSQL(QStringLiteral("select ID from ObjStr where ID1=? and Typ=37"), {depot});
    if (zone.isEmpty())
        return;
    // Both directions are counted, since equal numbers do not prove equal lists: with buildings A
    // and C under the depot and A and B in the zone, missing is 1 (C), stray is 1 (B), and the
    // zone is deleted.
    const int missing = dm.GetIntSQL(QStringLiteral("Select Count(*) from OBJStr a where ID1=? and typ=21 and not exists "
                                                    "(select * from OBJ_PAR where ID=? and Val=a.ID)"),
                                     0, {depot, zone});
    const int stray = dm.GetIntSQL(QStringLiteral("Select Count(*) from OBJ_Par a where ID=? and not exists "
                                                  "(select * from OBJSTR where ID1=? and a.Val=ID)"),
                                   0, {zone, depot});
    if (missing + stray > 0)
        DeletePlanObject(dm, zone);
}

}   // namespace

double StreetAccessDistance(const std::vector<TStreetSection>& streets, const TSchemeScale& scale, QPoint point)
{
    // A negative best means that nothing has been measured yet. Both ends of a section are
    // considered in any case, the perpendicular only when PointToSegmentDistance does not return
    // -1. The smallest distance is divided by 1000 at the end: 48000 gives 48.
    double best = -1;
    const auto consider = [&](double d) {
        if (best < 0 || std::fabs(d) < best)
            best = std::fabs(d);
    };
    for (const TStreetSection& s : streets) {
        if (PointToSegmentDistance(point, s.End1, s.End2, true) != -1)
            consider(scale.Distance(point, ProjectPointOnLine(s.End1, s.End2, point)));
        consider(scale.Distance(point, s.End1));
        consider(scale.Distance(point, s.End2));
    }
    return best / 1000;
}

QString NoAccessText(const QString& depotName)
{
    return QStringLiteral("Пожарное депо \"%1\" не имеет путей подъезда к заданной сети улиц\n"
                          "(Расстоние до ближайшей улицы более 50 метров). Депо в расчетах участвовать не будет.")
        .arg(depotName);
}

QString NotOnSchemeText(const QString& depotName)
{
    return QStringLiteral("Пожарное депо \"%1\" не нанесено на схему. Депо в расчетах участвовать не будет.").arg(depotName);
}

void CalcDepots(const TDepotCalcContext& c)
{
    mdm::TDM& dm = *c.DM;
    const auto depots =
        dm.QueryRows(QStringLiteral("select ID,Name,typ from ObjStr where CalcId=? and Typ=35 Order By Typ, ID"), {c.CalcID});
    for (const QVariantList& object : depots) {
        const QString id = object[0].toString();
        const QString name = object[1].toString();
        TCalcRow depot = FindOrAddCalcRow(dm, QStringLiteral("FIRE_DEPO_DEPO"), c.TaskID, {}, id);
        const int type = c.ParInt(id, 2, DepotKind);
        QString refusal;
        // Only a depot of type 1 is tested for its place and street access; the others take part
        // without a point on the scheme. The limit itself is already refused: 50 m is too far,
        // 49.9 m is not.
        if (type == 1) {
            const std::optional<QPoint> point = FirstPoint(dm, id);
            if (!point)
                refusal = NotOnSchemeText(name);
            else if (StreetAccessDistance(c.Streets, c.Scale, *point) >= AccessLimitMetres)
                refusal = NoAccessText(name);
        }
        if (!refusal.isEmpty()) {
            // Left out: not visited, so the cleanup below removes its rows.
            depot.Set(QStringLiteral("USEDEPO"), 0);
            SaveCalcRow(dm, depot);
            c.Show(refusal);
            c.Progress.Advance(0);
            continue;
        }
        depot.Set(QStringLiteral("USEDEPO"), 1);
        depot.Set(QStringLiteral("NAME"), name);
        depot.Set(QStringLiteral("THETA_CL"), c.ParFloat(id, 1, DepotKind));
        depot.Set(QStringLiteral("TAU_CB"), c.ParFloat(id, 4, DepotKind));
        depot.Set(QStringLiteral("Q_CT"), c.ParFloat(id, 5, DepotKind));
        depot.Set(QStringLiteral("TYP"), type);
        depot.Set(QStringLiteral("L_MIN"), c.ParFloat(id, 3, DepotKind) / 1000);
        // The choices 0, 1 and 2 give TMIN 10, 20 and 0; with another value the row keeps the TMIN
        // it had.
        switch (c.ParInt(id, 6, DepotKind)) {
        case 0:
            depot.Set(QStringLiteral("TMIN"), 10);
            break;
        case 1:
            depot.Set(QStringLiteral("TMIN"), 20);
            break;
        case 2:
            depot.Set(QStringLiteral("TMIN"), 0);
            break;
        default:
            break;
        }
        SaveCalcRow(dm, depot);
        dropStaleDepotZone(dm, id);
        calcDepotObjects(c, depot);
        depot.Set(CalcColumn, 2);
        SaveCalcRow(dm, depot);
        c.Progress.Advance(0);
    }
    // The delete must come before the update: once every row is at 1, the condition Calc<>2 would
    // match the whole task.
    for (const QString& table : CalcTables)
        dm.ExecSQL(QStringLiteral("Delete from %1 where TASKID=? and Calc<>2").arg(table), {c.TaskID});
    for (const QString& table : CalcTables)
        dm.ExecSQL(QStringLiteral("Update %1 SET CALC=1 where TASKID=?").arg(table), {c.TaskID});
}

}   // namespace brigadeplan
