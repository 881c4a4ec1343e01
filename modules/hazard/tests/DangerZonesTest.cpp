// The explosion-hazard zone sizes by kind and substance type, their result lines and the headless
// risk-field run on the test database.

#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/zones/DangerZones.h"

#include <cmath>

using namespace heldra;

namespace {

TMethodRow GasRow(double mass, double density, double limit)
{
    TMethodRow row;
    row.Values = {{QStringLiteral("CL01"), CombustibleGas}, {QStringLiteral("G1_1"), mass},
                  {QStringLiteral("G1_2"), density}, {QStringLiteral("G2_1"), limit}};
    return row;
}

}   // namespace

TEST(DangerZones, GasZonesOfTheFlashFireKinds)
{
    for (int kind : {8, 11, 79, 105, 217, 1011}) {
        TMethodRow row = GasRow(100, 2, 2);   // X = 25
        CalculateDangerZones(row, kind, {});
        const double r = 7.8 * std::pow(25.0, 0.33);
        EXPECT_NEAR(row.Value(QStringLiteral("QE1")), 22.56, 0.005) << kind;
        EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("QE1")), r) << kind;
        EXPECT_NEAR(row.Value(QStringLiteral("QE2")), 0.752, 0.0005) << kind;
        EXPECT_NEAR(row.Value(QStringLiteral("Q0")), 27.08, 0.005) << kind;
        EXPECT_FALSE(row.Changed.contains(QStringLiteral("K8"))) << kind;
    }
}

TEST(DangerZones, Kind26TakesItsCoefficientFromTheAccidentDateAndKeepsQ0)
{
    EXPECT_DOUBLE_EQ(Kind26GasCoefficient(QDate(2011, 1, 31)), 14.5632);
    EXPECT_DOUBLE_EQ(Kind26GasCoefficient(QDate(2011, 2, 1)), 7.8);
    TMethodRow row = GasRow(100, 2, 2);
    row.Values.insert(QStringLiteral("Q0"), 5.0);
    row.Values.insert(QStringLiteral("QE2"), 3.0);
    CalculateDangerZones(row, 1026, QDate(2011, 1, 31));
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("QE1")), 14.5632 * std::pow(25.0, 0.333));
    EXPECT_EQ(row.Value(QStringLiteral("QE2")), 0);
    EXPECT_EQ(row.Value(QStringLiteral("Q0")), 5);
}

TEST(DangerZones, Kind27ZoneCylinder)
{
    // X_нкпр = 14.6 X^0.33 = 10 m for this X.
    const double x = std::pow(10 / 14.6, 1 / 0.33);
    struct Case { double height, expected; } cases[] = {{4, 20}, {12, 22}};
    for (const Case& c : cases) {
        TMethodRow row = GasRow(x, 1, 1);
        row.Values.insert(QStringLiteral("H"), c.height);
        CalculateDangerZones(row, 27, {});
        EXPECT_NEAR(row.Value(QStringLiteral("QE1")), 10, 1e-9);
        EXPECT_NEAR(row.Value(QStringLiteral("Q0")), 10, 1e-9);
        EXPECT_NEAR(row.Value(QStringLiteral("K8")), c.expected, 1e-9) << c.height;
    }
    // Vapours without a height: Z_б = Z_нкпр.
    TMethodRow vapour = GasRow(100, 2, 2);
    vapour.Values.insert(QStringLiteral("CL01"), LiquidVapour);
    vapour.Values.insert(QStringLiteral("G2_2"), 10.0);
    vapour.Values.insert(QStringLiteral("G1"), 3600.0);
    CalculateDangerZones(vapour, 27, {});
    EXPECT_GT(vapour.Value(QStringLiteral("QE2")), 0);
    EXPECT_EQ(vapour.Value(QStringLiteral("K8")), vapour.Value(QStringLiteral("QE2")));
}

TEST(DangerZones, VapoursByKind)
{
    TMethodRow row = GasRow(100, 2, 2);
    row.Values.insert(QStringLiteral("CL01"), LiquidVapour);
    row.Values.insert(QStringLiteral("G2_2"), 10.0);
    row.Values.insert(QStringLiteral("G1"), 900.0);   // K = 0.25
    const double f = 0.5 * std::pow(5.0, 0.8) * std::pow(5.0, 0.33);
    TMethodRow kind8 = row;
    CalculateDangerZones(kind8, 8, {});
    EXPECT_NEAR(kind8.Value(QStringLiteral("QE1")), 3.2 * f, 1e-12);
    EXPECT_NEAR(kind8.Value(QStringLiteral("QE2")), 0.12 * f, 1e-12);
    TMethodRow kind26 = row;
    CalculateDangerZones(kind26, 26, {});
    EXPECT_NEAR(kind26.Value(QStringLiteral("QE1")), 3.1501 * 0.5 * std::pow(5.0, 0.813) * std::pow(5.0, 0.333), 1e-12);

    // Kinds 79, 105, 217 use the gas formula and neither need nor read P_н.
    row.Values.insert(QStringLiteral("G2_2"), 0.0);
    for (int kind : {79, 105, 217}) {
        TMethodRow vapour = row;
        EXPECT_TRUE(TDangerZonesMethod(kind).CheckAllParam(vapour).isEmpty()) << kind;
        CalculateDangerZones(vapour, kind, {});
        EXPECT_NEAR(vapour.Value(QStringLiteral("QE1")), 22.56, 0.005) << kind;
    }
    EXPECT_EQ(TDangerZonesMethod(8).CheckAllParam(row),
              QStringList{QStringLiteral("- давление насыщенных паров при расчетной температуре")});
}

TEST(DangerZones, ChecksAndResultLines)
{
    TMethodRow empty;
    empty.Values.insert(QStringLiteral("CL01"), CombustibleGas);
    EXPECT_EQ(DangerZoneCheckText(TDangerZonesMethod(8).CheckAllParam(empty)),
              QStringLiteral("Необходимо указать:\r\n- плотность горючего газа при расчетной температуре и "
                             "атмосферном давлении\r\n- нижний концентрационный предел распространения пламени "
                             "горючего газа"));
    TMethodRow row = GasRow(100, 2, 2);
    CalculateDangerZones(row, 105, {});
    EXPECT_EQ(TDangerZonesMethod(105).Descriptors(row).size(), 2);
    const auto lines = TDangerZonesMethod(1011).Descriptors(row);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2].Value, row.Value(QStringLiteral("Q0")));
    EXPECT_EQ(lines[2].Colour, 255);
    // The edge of the flash-fire radius belongs to the zone.
    EXPECT_EQ(TDangerZonesMethod(11).HarmAt(row, row.Value(QStringLiteral("Q0")), 0).Q, 1);
    EXPECT_EQ(TDangerZonesMethod(11).HarmAt(row, std::nextafter(row.Value(QStringLiteral("Q0")), 100.0), 0).Q, 0);
}

class DangerZonesRisk : public HazardFixture
{
protected:
    void SetUp() override { StartRiskRun(); }
    static void order(const QString& accident, std::initializer_list<QVariant> values)
    {
        QVariantList params{accident, QStringLiteral("O")};
        params.append(QVariantList(values));
        DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, "
                                   "STEPY, SCALEX) values (next value for GEN_GENID, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    params);
    }
    static std::vector<QVariantList> nodes(const QString& accident)
    {
        return DM->GetRows(QStringLiteral("select X, Y, Q, RL from HELDRA_QPOINT where TI_ID=? order by X, Y"), {accident});
    }
};

TEST_F(DangerZonesRisk, NodesWithinTheFlashFireRadiusAreHit)
{
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KIND) values ('Z1', 11)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, CL01, G1_1, G1_2, G2_1) "
                               "values ('Z1I', 'Z1', 11, 1, 100, 2, 2)"));
    // Unit steps keep pixel distances whatever SCALEX: R_f = 27.08, so (0, 27) is hit and (0, 28) not.
    order(QStringLiteral("Z1"), {0, 0, 26, 28, 0, 0, -1, -1, 1, 1, 5.0});
    EXPECT_EQ(CalcDangerZonesRiskField(QStringLiteral("Z1"), QStringLiteral("O")), 1);
    auto rows = nodes(QStringLiteral("Z1"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][2].toDouble(), 1);
    EXPECT_EQ(rows[1][2].toDouble(), 1);
    EXPECT_EQ(rows[2][2].toDouble(), 0);
    EXPECT_EQ(rows[2][3].toDouble(), 28);

    // A node beside the segment of a line source has no foot and is not hit.
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KIND) values ('Z4', 27)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, CL01, G1_1, G1_2, G2_1) "
                               "values ('Z4I', 'Z4', 27, 1, 1, 1, 1)"));   // R_б = 14.6
    order(QStringLiteral("Z4"), {0, 20, 10, 10, 5, 0, 15, 0, 10, 10, 0.0});
    EXPECT_EQ(CalcDangerZonesRiskField(QStringLiteral("Z4"), QStringLiteral("O")), 1);
    rows = nodes(QStringLiteral("Z4"));
    ASSERT_EQ(rows.size(), 3u);   // x = 0, 10, 20 at y = 10; the segment runs from x 5 to 15
    EXPECT_EQ(rows[0][3].toDouble(), -1);
    EXPECT_EQ(rows[0][2].toDouble(), 0);
    EXPECT_EQ(rows[1][3].toDouble(), 10);
    EXPECT_EQ(rows[1][2].toDouble(), 1);
    EXPECT_EQ(rows[2][2].toDouble(), 0);
}

TEST_F(DangerZonesRisk, NothingIsWrittenWithoutAKindOrARadius)
{
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KIND) values ('Z2', null)"));
    EXPECT_EQ(CalcDangerZonesRiskField(QStringLiteral("Z2"), QStringLiteral("O")), 0);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_INFO where IDM='Z2'")), QStringLiteral("0"));

    // Kind 26 never sets R_f: a new row of the kind with CL01 1, a check message, no nodes.
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KIND) values ('Z3', 26)"));
    order(QStringLiteral("Z3"), {0, 0, 0, 10, 0, 0, -1, -1, 1, 1, 0.0});
    QString message;
    EXPECT_EQ(CalcDangerZonesRiskField(QStringLiteral("Z3"), QStringLiteral("O"), &message), 0);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Необходимо указать:")));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select CL01 from HELDRA_INFO where IDM='Z3' and PKIND=26")),
              QStringLiteral("1"));
    EXPECT_TRUE(nodes(QStringLiteral("Z3")).empty());
}
