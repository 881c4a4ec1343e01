// The staffing of a plan object of type 0 kept as its parameters: the worked example from the rooms
// below it, the shift blocks, and the recalculation that keeps or replaces values typed by hand.

#include "DepotCalcFixture.h"

#include "modules/brigades/core/StaffingParams.h"

#include "shared/data/MDM.h"

using namespace brigadeplan;

namespace {

const QString Enterprise = QStringLiteral("900100");

}   // namespace

// The inputs are rows of OBJ_PAR on the enterprise object, and the rooms are found through the
// tree of building, storey and room below it.
class StaffingParams : public DepotCalcFixture
{
protected:
    void SetUp() override
    {
        DepotCalcFixture::SetUp();
        exec(QStringLiteral("delete from KL_OBJ_PAR"));
        for (const auto& [kind, id, features] : {std::tuple{1, 1, 10}, {1, 2, 20}, {2, 1, 5}, {3, 1, 6}})
            exec(QStringLiteral("insert into KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) values (?, ?, '0', 'Тип', ?)"),
                 {kind, id, features});
        object(Enterprise, Plan, 0, QStringLiteral("Предприятие"));
        object(QStringLiteral("900101"), Enterprise, 21, QStringLiteral("Цех"));
        object(QStringLiteral("900102"), QStringLiteral("900101"), 22, QStringLiteral("Этаж 1"), QStringLiteral("1"));
        object(QStringLiteral("900103"), QStringLiteral("900101"), 22, QStringLiteral("Этаж 2"), QStringLiteral("2"));
        // Parameter 19 carries the area and 81 the type. The two rooms of storey 2 supply the 500
        // above the first storey; no room is marked as not served, the 100 is entered as
        // ParS_NONCHK.
        const struct { const char* Id; const char* Storey; int Area; int Type; } rooms[] = {
            {"900111", "900102", 300, 1}, {"900112", "900102", 300, 1}, {"900113", "900102", 300, 2},
            {"900114", "900103", 250, 2}, {"900115", "900103", 250, 2},
        };
        for (const auto& r : rooms) {
            object(QLatin1String(r.Id), QLatin1String(r.Storey), 23, QStringLiteral("Помещение"));
            par(QLatin1String(r.Id), 19, 23, r.Area);
            par(QLatin1String(r.Id), 81, 23, r.Type);
        }
        // A parameter plus n belongs to type n, so ParRoomP + 2 is for room type 2. Room counts
        // are left to come from the plan, while those of works and control units are entered.
        const std::pair<int, double> entered[] = {
            {ParS_ZAS, 1000}, {ParS_NONCHK, 100}, {ParS_PRED, 5000}, {ParS_NONCHK_TERR, 200}, {ParT_m, 0.02}, {ParS_1, 2},
            {ParS_2, 20}, {ParQ_TER, 30}, {ParP_TER, 1}, {ParV_minT, 34}, {ParK_DOK, 1.15}, {ParWorkMode, 1}, {ParT_CMK, 480},
            {ParT_RAB, 24}, {ParT_OTD, 72}, {ParK_REZ, 1.1}, {ParRoomP + 1, 1}, {ParRoomP + 2, 2}, {ParWorkM + 1, 4},
            {ParWorkP + 1, 2}, {ParUnitM + 1, 2},
        };
        for (const auto& [parId, value] : entered)
            enterprisePar(parId, value);
    }

    // Inserts with ISCALC 0, a value typed by hand, and replaces nothing: a parameter SetUp has
    // entered needs an update instead. Block 0 holds the enterprise's own values, block 1 a shift.
    static void enterprisePar(int parId, const QVariant& value, int block = 0)
    {
        exec(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL, ISCALC) values (?, ?, 0, 1, ?, ?, 0)"),
             {Enterprise, parId, block, value.toString()});
    }

    double val(int parId, int block = 0)
    {
        return number(QStringLiteral("select VAL from OBJ_PAR where ID = ? and PARID = ? and TYP = 0 and VARIANT = 1 and BLKNUM = ?"),
                      {Enterprise, parId, block});
    }
};

TEST_F(StaffingParams, WorkedExampleFromThePlan)
{
    // The returned number of persons equals ParN_LC: ParN_CM is (24 + 72) / 24 = 4, and 1 × 4 ×
    // 1.1 = 4.4 is rounded up to 5.
    EXPECT_EQ(RecalcStaffingParams(*mdm::DM, Enterprise, 1, RecalcAll), 5);
    const struct { int Par; double Expected; double Tolerance; } cases[] = {
        {ParS_POM, 1400, 1e-9}, {ParS_TERR, 4200, 1e-9}, {ParT_POM, 14, 1e-9}, {ParT_TERR, 4.2, 1e-9},
        {ParTypeArea + 1, 600, 0}, {ParTypeArea + 2, 800, 0}, {ParRoomM + 2, 3, 0}, {ParV_PB, 135.714, 5e-4},
        {ParV_OP, 40, 1e-9}, {ParV_A, 12, 1e-9}, {ParK_POM, 1.46753, 5e-6}, {ParK_TER, 0.88235, 5e-6},
        {ParT_PPR, 27.889, 5e-4}, {ParN_K, 1, 0}, {ParN_CM, 4, 0}, {ParN_LC, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(val(c.Par), c.Expected, c.Tolerance) << c.Par;
    // ISCALC 7 sets a calculated value apart from a typed one, which has 0.
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJ_PAR where ID = ? and PARID = ? and ISCALC = 7"), {Enterprise, ParN_LC}), 1);
}

TEST_F(StaffingParams, ShiftBlocksUnderTheEnterprisesSchedule)
{
    // Work mode 0 takes the persons from the shift blocks, so without blocks the result is 0
    // although the work is unchanged.
    exec(QStringLiteral("update OBJ_PAR set VAL = '0' where ID = ? and PARID = ?"), {Enterprise, ParWorkMode});
    EXPECT_EQ(RecalcStaffingParams(*mdm::DM, Enterprise, 1, RecalcAll), 0) << "no shifts, no persons";
    for (const auto& [parId, value] : {std::pair{ParShiftName, 1.0}, {ParShiftP, 0.5}, {ParShiftPred, 80.0}, {ParShiftProf, 40.0},
                                       {ParShiftT, 10.0}})
        enterprisePar(parId, value, 1);
    // K = 80 / 40 = 2, N = 27.889 × 0.5 / 10 × 2 = 2.79, rounded up to 3, and 3 × 1.1 = 3.3 makes
    // the 4 returned.
    EXPECT_EQ(RecalcStaffingParams(*mdm::DM, Enterprise, 1, RecalcAll), 4);
    EXPECT_EQ(val(ParShiftK, 1), 2);
    EXPECT_EQ(val(ParShiftN, 1), 3);
}

TEST_F(StaffingParams, KeepingTypedValuesLeavesThemAsTheyAre)
{
    enterprisePar(ParT_PPR, 99);              // typed by hand
    enterprisePar(ParRoomM + 1, 5);           // a typed count of rooms is an input
    RecalcStaffingParams(*mdm::DM, Enterprise, 1, RecalcKeepTyped);
    EXPECT_EQ(val(ParT_PPR), 99);
    EXPECT_EQ(val(ParRoomM + 1), 5);
    // The typed 5 rooms of type 1 plus the 3 counted of type 2.
    EXPECT_EQ(val(ParM_PB), 8);
    // RecalcAll replaces the typed ParT_PPR, so the keeping mode has to be checked before it.
    RecalcStaffingParams(*mdm::DM, Enterprise, 1, RecalcAll);
    EXPECT_NE(val(ParT_PPR), 99);
    EXPECT_EQ(val(ParRoomM + 1), 5) << "a typed count stays an input";
}
