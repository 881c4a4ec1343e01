// Existing depots in stage 1: a pair keeps its zone while the way along the streets is no longer than
// the object's distance; a longer way, or none, drops it.

#include "DepotCalcFixture.h"

#include "modules/brigades/core/ExistingDepots.h"
#include "modules/brigades/core/StreetList.h"

using namespace brigadeplan;

// The test draws streets, one protected object and three depots on the fixture's plan, links them
// by rows in the depot tables and runs the check over the filled context. It then compares both
// the returned lengths and the zone flags left in the database.
class ExistingDepots : public DepotCalcFixture
{
};

TEST_F(ExistingDepots, ExistingDepotPairsLongerThanTheObjectsDistanceBuildNoZone)
{
    context.Scale = {1000, 1000};   // a metre per pixel
    street(QStringLiteral("901"), {{10, 500}, {2000, 500}});
    street(QStringLiteral("902"), {{10, 2000}, {2000, 2000}});   // reaches none of the others
    object(QStringLiteral("920"), Plan, 28, QStringLiteral("Установка"));
    points(QStringLiteral("920"), {{100, 500}});
    // At a metre per pixel the first two depots lie 500 m and 800 m along the object's street; the
    // third stands on the separate street.
    const std::pair<const char*, QPoint> depots[] = {{"911", {600, 500}}, {"912", {900, 500}}, {"913", {500, 2000}}};
    int row = 800;
    for (const auto& [depot, at] : depots) {
        object(QLatin1String(depot), Plan, 35, QStringLiteral("ПЧ-") + QLatin1String(depot));
        points(QLatin1String(depot), {at});
        const QString depotRow = QString::number(++row);
        mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_DEPO (ID, IDO, TASKID, NAME, TYP, THETA_CL) values (?, ?, ?, ?, 1, 30)"),
                         {depotRow, QLatin1String(depot), Task, QStringLiteral("ПЧ-") + QLatin1String(depot)});
        mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_BUILD (ID, ID1, IDO, TASKID, NAME, L, CREATEZONE) "
                                        "values (?, ?, 920, ?, 'Установка', 0.5, 1)"),
                         {QString::number(row + 100), depotRow, Task});
    }
    // The list is built from the stored plan, so the streets must be drawn before this and the
    // list filled before the check.
    context.Streets = FillStreetList(*mdm::DM, Plan, context.Scale, context.Progress);

    const std::vector<TExistingDepotObject> objects = CheckExistingDepots(context);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_DOUBLE_EQ(objects[0].Lmin, 0.5);
    ASSERT_EQ(objects[0].Depots.size(), 3u);
    EXPECT_DOUBLE_EQ(objects[0].Depots[0].Len, 0.5);   // exactly the distance: kept
    // 0.5 km at the depot's THETA_CL of 30 km/h takes 0.5 / 30 · 60 = 1 minute.
    EXPECT_DOUBLE_EQ(objects[0].Depots[0].TMin, 1);
    EXPECT_DOUBLE_EQ(objects[0].Depots[1].Len, 0.8);
    EXPECT_FALSE(objects[0].Depots[2].Reachable);
    // All three pairs started with CREATEZONE 1, so the list shows which flags the check cleared:
    // 802 and 803 are gone.
    EXPECT_EQ(value(QStringLiteral("select list(ID1, ',') from (select ID1 from FIRE_DEPO_BUILD where CREATEZONE = 1 order by ID1)")),
              QStringLiteral("801"));
}
