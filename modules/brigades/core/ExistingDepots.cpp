/*
 * Measures the street route from each object to its existing depots and switches off the pairs
 * that are too far. It reads the pairs by task, finds each path over c.Streets, writes CREATEZONE
 * = 0 where needed and returns the figures. CalcZone later skips the pairs switched off here, so
 * this has to run before it and after the street list is filled.
 */
#include "modules/brigades/core/ExistingDepots.h"

#include "modules/brigades/core/PlanObjects.h"

#include "shared/data/MDM.h"

namespace brigadeplan {

std::vector<TExistingDepotObject> CheckExistingDepots(const TDepotCalcContext& c)
{
    mdm::TDM& dm = *c.DM;
    std::vector<TExistingDepotObject> objects;
    // A WEIGHT of 1000 or more is what selects a depot as existing.
    const auto ids = dm.QueryRows(QStringLiteral("select distinct IDO from FIRE_DEPO_BUILD where ID1 in "
                                                 "(select ID from FIRE_DEPO_DEPO where WEIGHT >= 1000 and TASKID = ?) "
                                                 "and CREATEZONE = 1 and TASKID = ? order by IDO"),
                                  {c.TaskID, c.TaskID});
    for (const QVariantList& id : ids) {
        TExistingDepotObject object;
        object.Object = id.value(0).toString();
        // The row with the lowest ID supplies one L for the object, and every depot is measured
        // against it.
        const auto first = dm.QueryRows(QStringLiteral("select first 1 ID, NAME, L from FIRE_DEPO_BUILD where TASKID = ? and IDO = ? "
                                                       "order by ID"),
                                        {c.TaskID, object.Object});
        if (first.empty())
            continue;
        object.BuildRow = first[0].value(0).toString();
        object.Name = first[0].value(1).toString();
        object.Lmin = first[0].value(2).toDouble();
        // An object or depot without points stands at 0, 0.
        const QPoint at = FirstPoint(dm, object.Object).value_or(QPoint());
        // CREATEZONE is not tested, so pairs already switched off are still listed with their
        // distance.
        const auto depots = dm.QueryRows(QStringLiteral("select ID, IDO, NAME, THETA_CL from FIRE_DEPO_DEPO where WEIGHT >= 1000 "
                                                        "and TASKID = ? and ID in (select ID1 from FIRE_DEPO_BUILD where IDO = ? "
                                                        "and TASKID = ?) order by ID"),
                                         {c.TaskID, object.Object, c.TaskID});
        for (const QVariantList& depot : depots) {
            TExistingDepotPair pair{depot.value(0).toString(), depot.value(1).toString(), depot.value(2).toString()};
            const auto path = FindAccessPath(c.Streets, c.Scale, at, FirstPoint(dm, pair.DepotObject).value_or(QPoint()));
            pair.Reachable = path.has_value();
            if (path) {
                pair.Len = path->Length / 1000000;
                const double speed = depot.value(3).toDouble();
                // 3 km at a speed of 40 gives 4.5 minutes.
                pair.TMin = speed > 0 ? pair.Len / speed * 60 : 0;
            }
            // A route exactly as long as Lmin keeps its zone. The update needs no task filter,
            // since ID1 is a depot row already selected by task.
            if (!pair.Reachable || pair.Len > object.Lmin)
                dm.ExecSQL(QStringLiteral("update FIRE_DEPO_BUILD set CREATEZONE = 0 where IDO = ? and ID1 = ?"),
                           {object.Object, pair.DepotRow});
            object.Depots.push_back(pair);
        }
        objects.push_back(object);
    }
    return objects;
}

}   // namespace brigadeplan
