// The scenario calculation on a stored plan: street access of existing depots, the settlement kind,
// the rooms' evacuation times and the rows kept or removed at the end of a run.
#include "DepotCalcFixture.h"

#include "modules/brigades/core/ScenarioCalc.h"
#include "modules/brigades/core/StreetList.h"

#include "shared/data/MDM.h"

using namespace brigadeplan;

namespace {

class ScenarioCalc : public DepotCalcFixture
{
protected:
    void run()
    {
        context.Streets = FillStreetList(*mdm::DM, Plan, context.Scale, context.Progress);
        CalcDepots(context);
    }
    // A strip-scheme installation under the plan: l1 62.667 km.
    static void installation(const QString& id, QPoint at)
    {
        object(id, Plan, 28, QStringLiteral("Установка"));
        points(id, {at});
        for (const auto& [parameter, value] : {std::pair{1, 5.0}, {22, 2.0}, {23, 1.0}, {25, 2.0}, {5, 1.0}, {8, 2.0}, {9, 2.0},
                                               {14, 0.1}, {15, 10.0}})
            par(id, parameter, 28, value);
    }
    // A planned depot and building 930 of goal level 2 with its floor 931.
    static void depotAndBuilding()
    {
        depot(QStringLiteral("910"), QStringLiteral("ПЧ-1"), 0, {500, 500});
        object(QStringLiteral("930"), Plan, 21, QStringLiteral("Цех"));
        points(QStringLiteral("930"), {{100, 100}});
        par(QStringLiteral("930"), 1, 21, 2);
        object(QStringLiteral("931"), QStringLiteral("930"), 22, QStringLiteral("Этаж 1"));
    }
    static double build(const char* column, const QString& object)
    {
        return number(QStringLiteral("select %1 from FIRE_DEPO_BUILD where IDO=?").arg(QLatin1String(column)), {object});
    }
};

TEST_F(ScenarioCalc, ExistingDepotNeedsAStreetWithin50Metres)
{
    street(QStringLiteral("901"), {{10, 10}, {1000, 10}});
    depot(QStringLiteral("910"), QStringLiteral("ПЧ-1"), 1, {500, 509});   // 49.9 m at 0.1 m per pixel
    installation(QStringLiteral("920"), {200, 100});
    run();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from FIRE_DEPO_DEPO where USEDEPO=1 and CALC=1 and WEIGHT=1000")), 1);
    EXPECT_NEAR(build("L1", QStringLiteral("920")), 62.667, 5e-4);
    EXPECT_EQ(build("TAUCB", QStringLiteral("920")), 1);

    mdm::DM->ExecSQL(QStringLiteral("update OBJKOOR set Y=510 where ID=910"));
    run();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], NoAccessText(QStringLiteral("ПЧ-1")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from FIRE_DEPO_DEPO")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from FIRE_DEPO_BUILD")), 0);

    // Not on the scheme at all: left out with its own message. A planned depot always takes part.
    messages.clear();
    mdm::DM->ExecSQL(QStringLiteral("delete from OBJKOOR where ID=910"));
    depot(QStringLiteral("911"), QStringLiteral("ПЧ-2"), 0, {5000, 5000});
    run();
    EXPECT_EQ(messages, QStringList{NotOnSchemeText(QStringLiteral("ПЧ-1"))});
    EXPECT_EQ(value(QStringLiteral("select IDO from FIRE_DEPO_DEPO")), "911");
}

TEST_F(ScenarioCalc, SettlementWithoutNormativeTimeKeepsTheTimeLimit)
{
    depot(QStringLiteral("910"), QStringLiteral("ПЧ-1"), 0, {500, 500});
    installation(QStringLiteral("920"), {200, 100});
    run();
    EXPECT_NEAR(build("L", QStringLiteral("920")), 6.667, 5e-4);
    EXPECT_EQ(build("TIMELIMIT", QStringLiteral("920")), 1);

    mdm::DM->ExecSQL(QStringLiteral("update OBJ_PAR set VAL='2' where ID=910 and PARID=6"));
    run();
    EXPECT_EQ(number(QStringLiteral("select TMIN from FIRE_DEPO_DEPO")), 0);
    EXPECT_NEAR(build("L", QStringLiteral("920")), 62.667, 5e-4);
    EXPECT_EQ(build("TIMELIMIT", QStringLiteral("920")), 1);
}

TEST_F(ScenarioCalc, RoomsGiveTheBuildingItsMostDangerousRoom)
{
    depotAndBuilding();
    // Room 932: sources of 120 s and 90 s given by the user; room 935: one of 150 s.
    object(QStringLiteral("932"), QStringLiteral("931"), 23, QStringLiteral("Склад"));
    par(QStringLiteral("932"), 20, 23, 30);
    for (const auto& [id, minutes] : {std::pair{QStringLiteral("933"), 1.6}, {QStringLiteral("934"), 1.2}}) {
        object(id, QStringLiteral("932"), 26, QStringLiteral("Очаг ") + id);
        par(id, 1, 26, 3);
        par(id, 2, 26, minutes);
        par(id, 20, 26, 0);
    }
    object(QStringLiteral("935"), QStringLiteral("931"), 23, QStringLiteral("Контора"));
    object(QStringLiteral("936"), QStringLiteral("935"), 26, QStringLiteral("Очаг 936"));
    par(QStringLiteral("936"), 1, 26, 5);
    par(QStringLiteral("936"), 2, 26, 2);
    par(QStringLiteral("936"), 20, 26, 0);
    run();

    const auto room = [](const char* column, const char* ido) {
        return value(QStringLiteral("select %1 from FIRE_DEPO_ROOM where IDO=%2").arg(QLatin1String(column), QLatin1String(ido)));
    };
    const auto roomNumber = [](const char* column, const char* ido) {
        return number(QStringLiteral("select %1 from FIRE_DEPO_ROOM where IDO=%2").arg(QLatin1String(column), QLatin1String(ido)));
    };
    EXPECT_NEAR(roomNumber("TAUMIN", "932"), 90, 1e-9);
    EXPECT_NEAR(roomNumber("TAUNB", "932"), 72, 1e-9);
    EXPECT_EQ(room("FIREKR", "932"), "934");
    EXPECT_NEAR(roomNumber("TAUMIN", "935"), 150, 1e-9);
    EXPECT_NEAR(roomNumber("TAUNB", "935"), 120, 1e-9);
    EXPECT_EQ(room("TAUNBCALC", "935"), "0");

    EXPECT_EQ(value(QStringLiteral("select ROOMKR from FIRE_DEPO_BUILD where IDO=930")), "932");
    EXPECT_NEAR(build("TAUNB", QStringLiteral("930")), 1.2, 1e-9);
    EXPECT_EQ(value(QStringLiteral("select FIREKR from FIRE_DEPO_BUILD where IDO=930")), "934");
    EXPECT_EQ(build("TAUPO", QStringLiteral("930")), 30);
    EXPECT_EQ(count(QStringLiteral("select count(*) from FIRE_DEPO_FIRE where CALC=1")), 3);
}

TEST_F(ScenarioCalc, IntegralMethodOverWorkPlacesAndGases)
{
    depotAndBuilding();
    object(QStringLiteral("932"), QStringLiteral("931"), 23, QStringLiteral("Склад"));
    for (const auto& [parameter, v] : {std::pair{3, 3.0}, {4, 1000.0}, {5, 293.0}, {6, 1.2}, {7, 100.0}, {8, 343.0}, {10, 0.27},
                                       {19, 40.0}, {20, 30.0}, {21, 20.0}, {23, 0.3}, {24, 50.0}, {25, 0.6}})
        par(QStringLiteral("932"), parameter, 23, v);
    object(QStringLiteral("933"), QStringLiteral("932"), 26, QStringLiteral("Стеллаж"));
    for (const auto& [parameter, v] : {std::pair{1, QVariant(3)}, {3, QVariant("1")}, {4, QVariant(100)}, {5, QVariant(1)},
                                       {19, QVariant(57)}, {20, QVariant(1)}})
        par(QStringLiteral("933"), parameter, 26, v);
    object(QStringLiteral("934"), QStringLiteral("932"), 24, QStringLiteral("Место 1"));
    par(QStringLiteral("934"), 2, 24, 1);
    run();

    EXPECT_EQ(count(QStringLiteral("select count(*) from FIRE_DEPO_GAZDATA where NGAZ is not null")), 4);
    EXPECT_NEAR(number(QStringLiteral("select Z from FIRE_DEPO_WORK")), 3.1729, 5e-5);
    EXPECT_NEAR(number(QStringLiteral("select PSI from FIRE_DEPO_FIRE")), 0.014, 1e-12);
    EXPECT_NEAR(number(QStringLiteral("select L from FIRE_DEPO_GAZDATA where ID=1")), 0.024, 1e-9);
    const double rMin = number(QStringLiteral("select RMIN from FIRE_DEPO_FIRE"));
    EXPECT_GT(rMin, 1);
    EXPECT_EQ(value(QStringLiteral("select DANGER from FIRE_DEPO_FIRE")), "1");
    EXPECT_FALSE(value(QStringLiteral("select FACTOR from FIRE_DEPO_FIRE")).isEmpty());
    const double tau = number(QStringLiteral("select TAUKR from FIRE_DEPO_FIRE"));
    EXPECT_GT(tau, 0);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select TAUMIN from FIRE_DEPO_ROOM")), tau);
}

TEST_F(ScenarioCalc, MassEqualToTheCriticalOneIsDangerous)
{
    // No temperature rise, no smoke, no material: the smallest indicator is 1, so Mкр is 0 and equals
    // Mф; without a burning rate A is 0 and τкр 0.
    depotAndBuilding();
    object(QStringLiteral("932"), QStringLiteral("931"), 23, QStringLiteral("Склад"));
    for (const auto& [parameter, v] : {std::pair{3, 3.0}, {5, 293.0}, {8, 293.0}, {20, 30.0}})
        par(QStringLiteral("932"), parameter, 23, v);
    object(QStringLiteral("933"), QStringLiteral("932"), 26, QStringLiteral("Стеллаж"));
    par(QStringLiteral("933"), 1, 26, 3);
    par(QStringLiteral("933"), 20, 26, 1);
    object(QStringLiteral("934"), QStringLiteral("932"), 24, QStringLiteral("Место 1"));
    run();
    EXPECT_EQ(number(QStringLiteral("select RMIN from FIRE_DEPO_FIRE")), 1);
    EXPECT_EQ(value(QStringLiteral("select FACTOR from FIRE_DEPO_FIRE")), "Температура");
    EXPECT_EQ(number(QStringLiteral("select MKR from FIRE_DEPO_FIRE")), 0);
    EXPECT_EQ(value(QStringLiteral("select DANGER from FIRE_DEPO_FIRE")), "1");
    EXPECT_EQ(value(QStringLiteral("select ERRCODE from FIRE_DEPO_FIRE")), "2");
    EXPECT_EQ(number(QStringLiteral("select TAUKR from FIRE_DEPO_FIRE")), 0);
    EXPECT_EQ(number(QStringLiteral("select TAUNB from FIRE_DEPO_ROOM")), 0);
}

TEST_F(ScenarioCalc, OnlyChangedObjectsKeepTheirStoredRows)
{
    depot(QStringLiteral("910"), QStringLiteral("ПЧ-1"), 0, {500, 500});
    installation(QStringLiteral("920"), {200, 100});
    installation(QStringLiteral("921"), {300, 100});
    run();
    mdm::DM->ExecSQL(QStringLiteral("update FIRE_DEPO_BUILD set L1=-5 where IDO=920"));
    mdm::DM->ExecSQL(QStringLiteral("update OBJKOOR set X=301 where ID=921"));
    mdm::DM->ExecSQL(QStringLiteral("update FIRE_DEPO_BUILD set L1=-5 where IDO=921"));
    context.FullMode = false;
    run();
    EXPECT_EQ(build("L1", QStringLiteral("920")), -5);   // at rest and unmoved: kept
    EXPECT_NEAR(build("L1", QStringLiteral("921")), 62.667, 5e-4);   // moved: recalculated
    EXPECT_EQ(count(QStringLiteral("select count(*) from FIRE_DEPO_BUILD where CALC=1")), 2);
}

}   // namespace
