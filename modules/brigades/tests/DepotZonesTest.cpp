// The zones on a stored plan: the two stages end to end, the style of a new building zone, depot
// zones from the buildings under a depot, the stop of stage 2, and the possible zones of a depot.
#include "DepotCalcFixture.h"

#include "modules/brigades/core/DepotZones.h"
#include "modules/brigades/core/PlanObjects.h"
#include "modules/brigades/core/PossibleZones.h"

#include "shared/data/MDM.h"

using namespace brigadeplan;

namespace {

// A closed outline: the first corner is repeated as the fifth point. zoneSquare(10, 10, 100)
// covers 10 to 110 on both axes.
QVector<QPoint> zoneSquare(int x, int y, int side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}};
}

// Adds the rows that the zone steps read from the database, so a test can start from stored zones
// without running the stages that would make them.
class DepotZones : public DepotCalcFixture
{
protected:
    // A depot row of the task (planned unless told) for the depot object.
    static void depotRow(const QString& row, const QString& depot, const QString& name, int typ = 0)
    {
        mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_DEPO (ID, IDO, TASKID, NAME, TYP) values (?, ?, ?, ?, ?)"),
                         {row, depot, Task, name, typ});
    }
    // A zone object with its outline.
    static void zone(const QString& id, const QString& owner, int typ, const QString& idsc, const QVector<QPoint>& outline,
                     const QString& num = {})
    {
        object(id, owner, typ, QStringLiteral("Зона ") + id, num);
        // IDSC names the depot a building zone belongs to. When it is not given the column stays
        // NULL.
        if (!idsc.isEmpty())
            mdm::DM->ExecSQL(QStringLiteral("update OBJSTR set IDSC=? where ID=?"), {idsc, id});
        points(id, outline);
    }
};

// Runs both stages on a small network. Two streets cross at (1000, 500), the depot stands on the
// second one, 100 metres from the crossing, and the installation lies 20 metres off the first.
TEST_F(DepotZones, StagesOneAndTwoStoreTheZoneOfAnInstallation)
{
    context.Scale = {1000, 1000};   // a metre per pixel
    street(QStringLiteral("901"), {{10, 500}, {2000, 500}});
    street(QStringLiteral("902"), {{1000, 10}, {1000, 1500}});
    depot(QStringLiteral("910"), QStringLiteral("ПЧ-1"), 0, {1000, 600});
    object(QStringLiteral("920"), Plan, 28, QStringLiteral("Установка"), QStringLiteral("1"));
    points(QStringLiteral("920"), {{900, 520}});
    for (const auto& [parameter, v] : {std::pair{1, 5.0}, {5, 1.0}, {8, 2.0}, {9, 2.0}, {14, 0.1}, {15, 10.0}})
        par(QStringLiteral("920"), parameter, 28, v);
    // With no task stored for the scenario, stage 1 has to make one, replace the id in the context
    // and write it back to this row; the checks below compare all three.
    mdm::DM->ExecSQL(QStringLiteral("update FIRE_DEPO_CALC_VAR set TASKID=null"));
    bool zoneResults = false;
    // The first callback is left empty; the second only notes that it was called.
    CalcMaxDistances(context, {{}, [&] { zoneResults = true; }});
    EXPECT_TRUE(zoneResults);
    EXPECT_NE(context.TaskID, Task);
    EXPECT_EQ(value(QStringLiteral("select TASKID from FIRE_DEPO_CALC_VAR")), context.TaskID);
    // The crossing cuts each of the two streets in two, which gives four pieces.
    EXPECT_EQ(context.Streets.size(), 4u);

    // Works on the streets and the task id that stage 1 left in the context, so the order of the
    // two calls matters.
    CalcBuildingZones(context);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const QString zoneId = value(QStringLiteral("select ID from OBJSTR where ID1=920 and TYP=36"));
    ASSERT_FALSE(zoneId.isEmpty());
    EXPECT_EQ(value(QStringLiteral("select NAME from OBJSTR where ID=?"), {zoneId}), "Зона \"ПЧ-1\"");
    EXPECT_EQ(value(QStringLiteral("select IDSC from OBJSTR where ID=?"), {zoneId}), "910");
    // The whole network lies within reach: its four street ends outline the zone.
    EXPECT_EQ(ReadOutline(*mdm::DM, zoneId),
              QVector<QPoint>({{10, 500}, {1000, 10}, {2000, 500}, {1000, 1500}, {10, 500}}));
    // The diagonals of the outline are the two streets, 1990 and 1490 metres long and at right
    // angles: 1990 x 1490 / 2 = 1,482,550 square metres, rounded to 1.483 square kilometres.
    EXPECT_EQ(value(QStringLiteral("select VAL from OBJ_PAR where ID=? and TYP=36"), {zoneId}), "1.483 кв.км");
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTRNASTR where ID=?"), {zoneId}), 2);
    // No building lies under the depot: it has no depot zone.
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where TYP=37")), 0);
}

TEST_F(DepotZones, StyleOfTheZoneOfBuildingFive)
{
    // ZoneStyle is handed only the zone id, so whatever it needs of the building has to be in the
    // database first.
    object(QStringLiteral("930"), Plan, 21, QStringLiteral("Цех"), QStringLiteral("5"));
    zone(QStringLiteral("931"), QStringLiteral("930"), 36, {}, zoneSquare(10, 10, 10));
    ZoneStyle(*mdm::DM, QStringLiteral("931"));
    // The style is made of two rows, IND 0 with width 2 and IND 1 with width 4. Both columns are
    // in the filter, so a wrong width fails the check as well as a wrong colour.
    EXPECT_EQ(value(QStringLiteral("select COLOR from OBJSTRNASTR where ID=931 and IND=0 and WIDTH=2")), "1015679");
    EXPECT_EQ(value(QStringLiteral("select COLOR from OBJSTRNASTR where ID=931 and IND=1 and WIDTH=4")), "9404287");
}

// The same two buildings are tried twice, first with zones that lie apart and then with zones that
// overlap. The buildings are children of the depot, and their zones carry its id in IDSC.
TEST_F(DepotZones, DepotZoneIsTheCommonPartOfItsBuildingsZones)
{
    depotRow(QStringLiteral("800"), QStringLiteral("910"), QStringLiteral("ПЧ-1"));
    object(QStringLiteral("910"), Plan, 35, QStringLiteral("ПЧ-1"));
    object(QStringLiteral("930"), QStringLiteral("910"), 21, QStringLiteral("Цех 1"));
    object(QStringLiteral("940"), QStringLiteral("910"), 21, QStringLiteral("Цех 2"));
    // This square covers 10 to 110 and the next one 300 to 400, so they have no common part: the
    // build reports failure and stores no zone.
    zone(QStringLiteral("931"), QStringLiteral("930"), 36, QStringLiteral("910"), zoneSquare(10, 10, 100));
    zone(QStringLiteral("941"), QStringLiteral("940"), 36, QStringLiteral("910"), zoneSquare(300, 300, 100));
    EXPECT_EQ(BuildDepotZones(context), "Невозможно построение зоны для \"ПЧ-1\" для заданного набора объектов защиты \n");
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where TYP=37")), 0);

    // Moves the second square to 50 to 150. The common part is then 50 to 110 on both axes, a side
    // of 60, which is the area checked at the end.
    mdm::DM->ExecSQL(QStringLiteral("update OBJKOOR set X=X-250, Y=Y-250 where ID=941"));
    EXPECT_EQ(BuildDepotZones(context), "Построение зоны для \"ПЧ-1\" выполнено успешно \n");
    const QString depotZone = value(QStringLiteral("select ID from OBJSTR where ID1=910 and TYP=37"));
    const QVector<QPoint> outline = ReadOutline(*mdm::DM, depotZone);
    // The stored outline is closed, like the ones it is built from.
    EXPECT_EQ(outline.front(), outline.back());
    EXPECT_DOUBLE_EQ(OutlineArea(outline), 60 * 60);
}

TEST_F(DepotZones, BuildingWithoutPositionStopsStageTwo)
{
    context.Scale = {1000, 1000};
    street(QStringLiteral("901"), {{10, 500}, {2000, 500}});
    // Stage 1 is not run here, so the test cuts the streets itself; stage 2 reads them from the
    // context.
    context.Streets = CutStreets({{QStringLiteral("901"), QStringLiteral("A"), {{10, 500}, {2000, 500}}}}, context.Scale);
    // The building row points to object 930, for which no points are stored, so it has no place on
    // the plan.
    mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_BUILD (ID, ID1, IDO, TASKID, NAME, L, CREATEZONE) "
                                    "values (801, 800, 930, ?, 'Цех', 1, 1)"),
                     {Task});
    // The stop is reported twice: by the false result and by a single message that names the
    // building.
    EXPECT_FALSE(CalcZone(context));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Для здания Цех не задано расположение на схеме. Привяжите объект и повторите расчет")});
}

TEST_F(DepotZones, PossibleZonesByNumberOfObjects)
{
    depotRow(QStringLiteral("800"), QStringLiteral("910"), QStringLiteral("ПЧ-1"));
    object(QStringLiteral("910"), Plan, 35, QStringLiteral("ПЧ-1"));
    const QStringList buildings{QStringLiteral("930"), QStringLiteral("940"), QStringLiteral("950")};
    for (int i = 0; i < buildings.size(); ++i) {
        object(buildings[i], Plan, 21, QStringLiteral("Цех ") + buildings[i]);
        // Each square is shifted by 30: 10 to 110, 40 to 140 and 70 to 170. All three share 70 to
        // 110, so each pair overlaps as well and no combination drops out.
        zone(QString::number(buildings[i].toInt() + 1), buildings[i], 36, QStringLiteral("910"), zoneSquare(10 + 30 * i, 10 + 30 * i, 100));
    }
    TPossibleZones found = SearchPossibleZones(context);
    ASSERT_EQ(found.Depots.size(), 1u);
    const TDepotZones& depot = found.Depots.front();
    // ASSERT guards the indexing below. Three buildings give 3 single zones, 3 pairs and 1 triple,
    // with the levels ordered from one object up.
    ASSERT_EQ(depot.Levels.size(), 3u);
    EXPECT_EQ(depot.Levels[0].Text, "1 объект");
    EXPECT_EQ(depot.Levels[1].Text, "2 объекта");
    EXPECT_EQ(depot.Levels[2].Text, "3 объекта");
    EXPECT_EQ(depot.Levels[0].Zones.size(), 3u);
    EXPECT_EQ(depot.Levels[1].Zones.size(), 3u);
    ASSERT_EQ(depot.Levels[2].Zones.size(), 1u);
    EXPECT_EQ(depot.Levels[2].Zones[0].Name, "Зона 3.1");
    EXPECT_EQ(found.LargestLevel, 3);
    EXPECT_EQ(depot.ShownLevels(1).size(), 1u);
    EXPECT_EQ(found.ObjectsOf(depot.Levels[2].Zones[0]).size(), 3u);
    // A building is in its own single zone, in two of the pairs and in the triple: 1 + 2 + 1 = 4.
    EXPECT_EQ(found.Objects.front().Depots.value(QStringLiteral("910")), 4);   // each building in 4 combinations

    // The chosen combination becomes the depot zone and its buildings move under the depot.
    const QString stored = StorePossibleZone(context, QStringLiteral("910"), depot.Levels[2].Zones[0]);
    // Choosing takes the id returned by storing, so the two calls go in this order; the id it
    // returns is the one of the depot zone.
    const QString chosen = ChoosePossibleZone(context, stored);
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where ID1=910 and TYP=21")), 3);
    EXPECT_EQ(value(QStringLiteral("select TYP from OBJSTR where ID=?"), {chosen}), "37");
    // The common part of the three squares, 70 to 110, has a side of 40.
    EXPECT_DOUBLE_EQ(OutlineArea(ReadOutline(*mdm::DM, chosen)), 40 * 40);
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJ_PAR where ID=? and TYP=37"), {chosen}), 3);

    // Unbinding sends the buildings back under the plan and drops the depot zone with its points.
    UnbindDepotObjects(context, QStringLiteral("910"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where ID1=? and TYP=21"), {QString::fromLatin1(Plan)}), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJKOOR where ID=?"), {chosen}), 0);
}

// A depot that already has a zone of type 37 takes part in the search with it: each combination
// must include that zone, so buildings are never combined without it.
TEST_F(DepotZones, DepotsOwnZoneIsInEachCombination)
{
    depotRow(QStringLiteral("800"), QStringLiteral("910"), QStringLiteral("ПЧ-1"));
    object(QStringLiteral("910"), Plan, 35, QStringLiteral("ПЧ-1"));
    // This zone covers 10 to 110 and those of both buildings 40 to 140, so they overlap in every
    // combination.
    zone(QStringLiteral("911"), QStringLiteral("910"), 37, {}, zoneSquare(10, 10, 100));
    for (const QString& b : {QStringLiteral("930"), QStringLiteral("940")}) {
        object(b, Plan, 21, QStringLiteral("Цех ") + b);
        zone(QString::number(b.toInt() + 1), b, 36, QStringLiteral("910"), zoneSquare(40, 40, 100));
    }
    const TPossibleZones found = SearchPossibleZones(context);
    int combinations = 0;
    for (const TZoneLevel& level : found.Depots.front().Levels)
        for (const TZoneCombination& combination : level.Zones) {
            // Members lists the owners of the zones, so the depot's own zone appears as 910 and
            // not as 911.
            EXPECT_TRUE(combination.Members().contains(QStringLiteral("910"))) << combination.Ids.toStdString();
            ++combinations;
        }
    // The count also keeps the test from passing when the loop finds nothing. Without the depot's
    // own zone two buildings would give only 3 combinations.
    EXPECT_EQ(combinations, 4);   // the depot alone, with each building, with both
}

}   // namespace
