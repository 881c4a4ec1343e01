// The spill volumes of an accident scenario segment by segment, on the scenario of ScenarioFixture.

#include "ScenarioFixture.h"

#include "modules/pipes/core/ScenarioSpill.h"

#include <cmath>

using namespace pipes;

namespace {

class ScenarioSpill : public ScenarioFixture
{
protected:
    static bool run(const QString& accident = QStringLiteral("AV1")) { return CalcScenarioSpill(*DM, accident, {}); }
    static double volume(const char* segment, const char* npp, const char* column)
    {
        return Value(QStringLiteral("select %1 from USLUDGE12 where IDAV = 'AV1' and ID = ? and NPP = ?").arg(QLatin1String(column)),
                     {QString::fromLatin1(segment), QString::fromLatin1(npp)});
    }
};

constexpr double Pi = 3.14159265358979323846;

}   // namespace

TEST(ScenarioHoleCode, DigitsOfTheCode)
{
    const struct
    {
        const char* code;
        int m, j, k;
    } cases[] = {{"123", 1, 2, 3}, {"1", 1, 0, 1}, {"1x3", 1, 0, 3}, {"", 0, 0, 0}, {"12", 1, 2, 2}};
    for (const auto& c : cases) {
        const THoleCode code = ParseHoleCode(QString::fromLatin1(c.code));
        EXPECT_EQ(code.M, c.m) << c.code;
        EXPECT_EQ(code.J, c.j) << c.code;
        EXPECT_EQ(code.K, c.k) << c.code;
    }
}

TEST_F(ScenarioSpill, VolumesOfTheHolesAndTheHigherEnds)
{
    ResetScenario(0.85, 0.001);
    ASSERT_TRUE(run());
    // SPG1 rises: its higher end is its end, pressure the stored 4 MPa; 10 and 30 minutes
    const double muS = 0.595 * 0.01;
    EXPECT_NEAR(volume("SPG1", "123", "V1"), muS * std::sqrt(2 * 4e6 / 850) * 600, 1e-6);
    EXPECT_NEAR(volume("SPG1", "123", "V3"), muS * std::sqrt(19.62 * (5 - 1)) * 1800, 1e-6);
    const double hp = 4e6 / (850 * 9.81);
    const double own = muS * std::sqrt(19.62 * (5 + hp - 1)) * 1800;
    // SPG3 ends above SPG1's end and drains under its head
    const double later = muS * std::sqrt(19.62 * (120 + hp - 105 - 1)) * 1800;
    EXPECT_NEAR(volume("SPG1", "123", "V2"), own + later, 1e-6);
    // without the second duration only the pipe content of SPG3 drains
    EXPECT_NEAR(volume("SPG1", "125", "V2"), 500 * Pi * 0.25 / 4, 1e-9);
    EXPECT_EQ(volume("SPG1", "125", "V3"), 0);

    EXPECT_EQ(Value(QStringLiteral("select X from USLUDGE where IDAV = 'AV1' and ID = 'SPG1'")), 400);
    EXPECT_EQ(Value(QStringLiteral("select Y from USLUDGE where IDAV = 'AV1' and ID = 'SPG1'")), 105);
    EXPECT_EQ(Value(QStringLiteral("select X from USLUDGE where IDAV = 'AV1' and ID = 'SPG2'")), 0);
    EXPECT_EQ(Value(QStringLiteral("select Y from USLUDGE where IDAV = 'AV1' and ID = 'SPG2'")), 105);
    // the stored end pressure carries on as the next segment's start
    EXPECT_EQ(Value(QStringLiteral("select P1 from USLUDGE where IDAV = 'AV1' and ID = 'SPG1'")), 5);
    EXPECT_EQ(Value(QStringLiteral("select P1 from USLUDGE where IDAV = 'AV1' and ID = 'SPG2'")), 4);
    EXPECT_LT(Value(QStringLiteral("select P2 from USLUDGE where IDAV = 'AV1' and ID = 'SPS'")), 5);
}

TEST_F(ScenarioSpill, ASecondRunStoresTheSame)
{
    ResetScenario(0.85, 10);
    ASSERT_TRUE(run());
    const char* pressures = "select list(ID || ':' || P1 || ':' || P2, ';') from (select ID, P1, P2 from USLUDGE where IDAV = 'AV1' order by ID)";
    const char* volumes = "select list(ID || NPP || ':' || V1 || ':' || V2 || ':' || V3, ';') from "
                          "(select ID, NPP, V1, V2, V3 from USLUDGE12 where IDAV = 'AV1' order by ID, NPP)";
    const QString firstPressures = SqlValue(QString::fromLatin1(pressures)), firstVolumes = SqlValue(QString::fromLatin1(volumes));
    // a drop by viscosity: the section's end pressure was computed
    EXPECT_LT(Value(QStringLiteral("select P2 from USLUDGE where IDAV = 'AV1' and ID = 'SPS'")), 5);
    ASSERT_TRUE(run());
    EXPECT_EQ(SqlValue(QString::fromLatin1(pressures)), firstPressures);
    EXPECT_EQ(SqlValue(QString::fromLatin1(volumes)), firstVolumes);
}

TEST_F(ScenarioSpill, NoViscosityNoDensityAndNoAccident)
{
    ResetScenario(0.85, 0);
    ASSERT_TRUE(run());
    EXPECT_EQ(volume("SPG1", "123", "V1"), 0);
    EXPECT_EQ(volume("SPG1", "123", "V3"), 0);
    EXPECT_EQ(volume("SPG1", "123", "V2"), 0);
    EXPECT_NEAR(volume("SPG1", "125", "V2"), 500 * Pi * 0.25 / 4, 1e-9);

    ResetScenario(0, 0.001);
    ASSERT_TRUE(run());
    EXPECT_EQ(volume("SPG1", "123", "V1"), 0);

    EXPECT_FALSE(run(QString()));
}

TEST_F(ScenarioSpill, ANegativePressureEndsTheRunWithoutANumberStored)
{
    ResetScenario(0.85, 0.001, -2);
    EXPECT_THROW(run(), EScenarioRootError);
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from USLUDGE12 where IDAV = 'AV1' and V1 is not null")), QStringLiteral("0"));
}
