// The staffing calculation over its tables: the room areas of storeys and buildings, the type rows
// counted from the rooms and works, and the derived quantities written back after a recalculation.

#include "DepotCalcFixture.h"

#include "modules/brigades/core/StaffingCalcStore.h"

#include "shared/data/MDM.h"

using namespace brigadeplan;

namespace {

const QString Calc = QStringLiteral("700001");

}   // namespace

// SetUp gives the tests one complete calculation with known results; a test changes a few rows by
// SQL, calls the store and reads the tables back, so the inputs here and the expected numbers have
// to change together.
class StaffingCalcStore : public DepotCalcFixture
{
protected:
    void SetUp() override
    {
        DepotCalcFixture::SetUp();
        // Emptied so that the sums, and the updates without a where clause, meet just the rows
        // inserted here.
        for (const char* table : {"FDEPO_LIST", "FDEPO_BUILD", "FDEPO_FLOOR", "FDEPO_ROOM", "FDEPO_WORK", "FDEPO_ROOM_TYPE",
                                  "FDEPO_WORKSHIFT", "FDEPO_OV"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        // The worked example: 1400 m² served, 500 of them above the first storey, 100 not served.
        exec(QStringLiteral("insert into FDEPO_LIST (ID, KODP, NUM, WORK_MODE, FIRE_SHEMA, M_S_NONCHK, S_ZAS, S_PRED, "
                            "S_NONCHK_TERR, T_M, S_1, S_2, Q_TER, P_TER, V_MINT, K_DOK, T_CMK, T_RAB, T_OTD, K_REZ, L, NU_CL, "
                            "T_OB, T_C, T_CB, T_P, NU_LV, K_REZO, N_CM0, N_CT, N_OD) values (?, '0000001', '1', 1, 0, 1, 1000, "
                            "5000, 200, 0.02, 2, 20, 30, 1, 34, 1.15, 480, 24, 72, 1.1, 5, 40, 2, 1, 1, 2, 1, 1.1, 4, 3, 2)"),
             {Calc});
        exec(QStringLiteral("insert into FDEPO_BUILD (ID, ID1, NUM, NAME) values (700010, ?, '1', 'Цех')"), {Calc});
        // NUM decides what lies above the first storey: the 250 + 250 of storey 2 give S_FULL =
        // 500, and storey 1 adds nothing to it.
        exec(QStringLiteral("insert into FDEPO_FLOOR (ID, ID1, NUM) values (700011, 700010, 1)"));
        exec(QStringLiteral("insert into FDEPO_FLOOR (ID, ID1, NUM) values (700012, 700010, 2)"));
        // Chk splits served from not served area, and Cpz 1 makes a room count for PARAM 3, type
        // 1. Room 700024 is of type 1 but has Chk 0, so that type counts two rooms, not three, and
        // its 100 goes to S_NONCHK.
        const struct { int Id; int Floor; double Sq; int Chk; int Typ; QVariant Cpz; } rooms[] = {
            {700021, 700011, 300, 1, 1, 1}, {700022, 700011, 300, 1, 1, 1}, {700023, 700011, 300, 1, 2, {}},
            {700024, 700011, 100, 0, 1, {}}, {700025, 700012, 250, 1, 2, {}}, {700026, 700012, 250, 1, 2, {}},
        };
        for (const auto& r : rooms)
            exec(QStringLiteral("insert into FDEPO_ROOM (ID, ID1, SQ, CHK, TYP, CPZ) values (?, ?, ?, ?, ?, ?)"),
                 {r.Id, r.Floor, r.Sq, r.Chk, r.Typ, r.Cpz});
        for (int w = 0; w < 4; ++w)
            exec(QStringLiteral("insert into FDEPO_WORK (ID, ID1, TYP) values (?, ?, 1)"), {700030 + w, Calc});
        // PARAM 1 rows are room types, 2 works and 3 control units. M and SQ are not inserted, so
        // the recalculation has to fill them: V_OP is then 4 works × 5 × 2 = 40 and V_A is 2 rooms
        // × 6 × 1 = 12.
        const struct { int Param; int Typ; double Q; double P; } types[] = {{1, 1, 10, 1}, {1, 2, 20, 2}, {2, 1, 5, 2}, {3, 1, 6, 1}};
        for (const auto& t : types)
            exec(QStringLiteral("insert into FDEPO_ROOM_TYPE (ID1, PARAM, TYP, Q, P) values (?, ?, ?, ?, ?)"),
                 {Calc, t.Param, t.Typ, t.Q, t.P});
        // Q_TP is the fire area times J_TP, 572.555 × 0.1 = 57.256, and N_CT = (57.256 + 10) / 7 =
        // 9.608 from Q_Z and Q_CT.
        exec(QStringLiteral("insert into FDEPO_OV (ID, ID1, N, TYP_OV, J_TP, Q_Z, Q_CT, K1, Q_P) values (700040, ?, 1, 0, 0.1, 10, 7, 2, 40)"),
             {Calc});
    }

    double list(const char* column) { return number(QStringLiteral("select %1 from FDEPO_LIST where ID = ?").arg(QLatin1String(column)), {Calc}); }
};

TEST_F(StaffingCalcStore, RecalculationWritesEveryDerivedValue)
{
    RecalcStaffing(*mdm::DM, Calc);
    // Later values build on earlier ones. T_POM = 1400 × 0.02 / 2 = 14, T_TERR = 4200 × 0.02 / 20
    // = 4.2, K_TER = 30 × 1 / 34, and T_PPR = (14 × 1.46753 + 4.2 × 0.88235) × 1.15 = 27.889. T_CL
    // = 60 × 5 / 40 = 7.5, T_NA adds 2 + 1 + 1 + 2 to it, and S_POJ under scheme 0 is the circle π
    // × 13.5² = 572.555. Tolerance 0 is for whole counts.
    const struct { const char* Column; double Expected; double Tolerance; } cases[] = {
        {"S_FULL", 500, 1e-9}, {"S_NONCHK", 100, 1e-9}, {"S_POM", 1400, 1e-9}, {"S_TERR", 4200, 1e-9},
        {"T_POM", 14, 1e-9}, {"T_TERR", 4.2, 1e-9}, {"V_PB", 135.714, 5e-4}, {"V_OP", 40, 1e-9}, {"V_A", 12, 1e-9},
        {"K_POM", 1.46753, 5e-6}, {"K_TER", 0.88235, 5e-6}, {"T_PPR", 27.889, 5e-4}, {"N_K", 1, 0}, {"N_CM", 4, 0},
        {"N_LC", 5, 0}, {"T_CL", 7.5, 1e-9}, {"T_NA", 13.5, 1e-9}, {"S_POJ", 572.555, 5e-4}, {"N_LCO", 111, 0},
        {"N_LCP", 118, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(list(c.Column), c.Expected, c.Tolerance) << c.Column;
    EXPECT_NEAR(number(QStringLiteral("select Q_TP from FDEPO_OV where ID = 700040")), 57.256, 5e-4);
    EXPECT_NEAR(number(QStringLiteral("select N_CT from FDEPO_OV where ID = 700040")), 9.608, 5e-4);
    EXPECT_EQ(number(QStringLiteral("select N_PA from FDEPO_OV where ID = 700040")), 3);

    // The storeys and the building keep their served and not served areas.
    EXPECT_EQ(number(QStringLiteral("select SQ_CHK from FDEPO_FLOOR where ID = 700011")), 900);
    EXPECT_EQ(number(QStringLiteral("select SQ_NONCHK from FDEPO_FLOOR where ID = 700011")), 100);
    EXPECT_EQ(number(QStringLiteral("select SQ_CHK from FDEPO_BUILD where ID = 700010")), 1400);
    EXPECT_EQ(number(QStringLiteral("select SQ_NONCHK from FDEPO_BUILD where ID = 700010")), 100);
    // The type rows' areas and counts.
    EXPECT_EQ(number(QStringLiteral("select SQ from FDEPO_ROOM_TYPE where ID1 = ? and PARAM = 1 and TYP = 2"), {Calc}), 800);
    EXPECT_EQ(number(QStringLiteral("select M from FDEPO_ROOM_TYPE where ID1 = ? and PARAM = 1 and TYP = 1"), {Calc}), 2);
    EXPECT_EQ(number(QStringLiteral("select M from FDEPO_ROOM_TYPE where ID1 = ? and PARAM = 3 and TYP = 1"), {Calc}), 2);
}

TEST_F(StaffingCalcStore, TypedValuesStay)
{
    // A typed count of works, a typed area of rooms not served and the stored fire area of scheme д.
    exec(QStringLiteral("update FDEPO_ROOM_TYPE set M = 1, M_TYPED = 1 where ID1 = ? and PARAM = 2"), {Calc});
    // M_S_NONCHK 0 keeps the typed S_NONCHK, so the 0 survives although room 700024 still has 100
    // not served. With FIRE_SHEMA 4 the stored S_POJ is used as it is, hence Q_TP = 100 × 0.1 =
    // 10.
    exec(QStringLiteral("update FDEPO_LIST set M_S_NONCHK = 0, S_NONCHK = 0, FIRE_SHEMA = 4, S_POJ = 100 where ID = ?"), {Calc});
    exec(QStringLiteral("update FDEPO_ROOM set SQ = 200 where ID = 700021"));
    RecalcStaffing(*mdm::DM, Calc);
    EXPECT_EQ(list("V_OP"), 10);
    EXPECT_EQ(list("S_NONCHK"), 0);
    EXPECT_EQ(list("S_POJ"), 100);
    EXPECT_NEAR(number(QStringLiteral("select Q_TP from FDEPO_OV where ID = 700040")), 10, 1e-9);
    EXPECT_EQ(number(QStringLiteral("select SQ_CHK from FDEPO_BUILD where ID = 700010")), 1300) << "a room written changes its building";
}

TEST_F(StaffingCalcStore, PlanAreaOfTheBuildings)
{
    // The result is optional: null SQ_P in the buildings means no area, which differs from 0.
    EXPECT_FALSE(BuildingsPlanArea(*mdm::DM, Calc)) << "no building has an area";
    exec(QStringLiteral("update FDEPO_BUILD set SQ_P = 1250.5"));
    EXPECT_EQ(BuildingsPlanArea(*mdm::DM, Calc), 1250.5);
}

// FillTypeRows adds the reference types a calculation lacks, taking Q from PARAM1, leaves existing
// rows alone and brings the derived values up to date.
TEST_F(StaffingCalcStore, TypeRowsFollowTheReferenceAndKeepTheirValues)
{
    exec(QStringLiteral("delete from KL_OBJ_PAR"));
    // KODP 0 marks types common to the enterprises. The features differ from the Q values of
    // SetUp, so an overwritten row would show: row 1/1 would turn from 10 to 11.
    const struct { int Kind; int Id; const char* Kodp; double Features; } reference[] = {
        {1, 1, "0", 11}, {1, 2, "0", 22}, {1, 3, "0000001", 33}, {1, 4, "0000002", 44}, {2, 1, "0", 5}, {3, 1, "0", 6}, {3, 2, "0", 7},
    };
    for (const auto& r : reference)
        exec(QStringLiteral("insert into KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) values (?, ?, ?, 'Тип', ?)"),
             {r.Kind, r.Id, QLatin1String(r.Kodp), r.Features});
    // M_TYPED 1 holds M at 7 against the four works that would be counted.
    exec(QStringLiteral("update FDEPO_ROOM_TYPE set Q = 99, P = 3, M = 7, M_TYPED = 1 where ID1 = ? and PARAM = 2"), {Calc});
    FillTypeRows(*mdm::DM, Calc, QStringLiteral("0000001"));

    const auto q = [&](int param, int typ) {
        return value(QStringLiteral("select cast(Q as integer) || '/' || coalesce(cast(P as integer), '-') from FDEPO_ROOM_TYPE where ID1 = ? and PARAM = ? and TYP = ?"),
                     {Calc, param, typ});
    };
    EXPECT_EQ(q(1, 1), QStringLiteral("10/1")) << "an existing row keeps its values";
    EXPECT_EQ(q(1, 3), QStringLiteral("33/-")) << "the enterprise's own type";
    EXPECT_EQ(count(QStringLiteral("select count(*) from FDEPO_ROOM_TYPE where ID1 = ? and PARAM = 1 and TYP = 4"), {Calc}), 0)
        << "another enterprise's type";
    EXPECT_EQ(q(2, 1), QStringLiteral("99/3"));
    EXPECT_EQ(number(QStringLiteral("select M from FDEPO_ROOM_TYPE where ID1 = ? and PARAM = 2 and TYP = 1"), {Calc}), 7);
    EXPECT_EQ(q(3, 2), QStringLiteral("7/1")) << "a new control unit is checked once a shift";
    EXPECT_EQ(list("V_OP"), 99 * 3 * 7) << "the calculation is recomputed";
}

TEST_F(StaffingCalcStore, NewTerritoryTypeBecomesTheCalculations)
{
    // Plain means spelled as the number itself prints: a minus sign passes, while leading zeros,
    // spaces, a comma and empty text do not.
    const struct { const char* Typed; bool Plain; } counts[] = {
        {"5", true}, {"0", true}, {"-3", true}, {"05", false}, {"5 ", false}, {" 5", false}, {"5,0", false}, {"", false}, {"x", false},
    };
    for (const auto& c : counts)
        EXPECT_EQ(IsPlainInteger(QLatin1String(c.Typed)), c.Plain) << c.Typed;

    exec(QStringLiteral("delete from KL_OBJ_PAR"));
    // The new number follows the highest type the enterprise can see: 2 gives 3, and type 7 of
    // enterprise 0000002 is passed over.
    exec(QStringLiteral("insert into KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) values (4, 2, '0', 'Общая', 30)"));
    exec(QStringLiteral("insert into KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) values (4, 7, '0000002', 'Чужая', 30)"));
    EXPECT_EQ(AddTerritoryType(*mdm::DM, Calc, QStringLiteral("0000001"), QString(), 17), 3);
    EXPECT_EQ(count(QStringLiteral("select TER_TYPE from FDEPO_LIST where ID = ?"), {Calc}), 3);
    EXPECT_EQ(list("V_T"), 17) << "q_тер is the new type's number";
}

TEST_F(StaffingCalcStore, OpeningRecomputesEveryCalculationOfTheEnterprise)
{
    // With just S_PRED entered the other inputs are null, and S_TERR must still come out, as the
    // full 300.
    exec(QStringLiteral("insert into FDEPO_LIST (ID, KODP, NUM, S_PRED) values (700002, '0000001', '2', 300)"));
    exec(QStringLiteral("insert into FDEPO_LIST (ID, KODP, NUM, S_PRED) values (700003, '0000002', '1', 300)"));
    RecalcEnterpriseStaffing(*mdm::DM, QStringLiteral("0000001"));
    EXPECT_EQ(list("N_LC"), 5);
    EXPECT_EQ(number(QStringLiteral("select S_TERR from FDEPO_LIST where ID = 700002")), 300);
    EXPECT_EQ(value(QStringLiteral("select S_TERR from FDEPO_LIST where ID = 700003")), QString()) << "another enterprise";
}
