// The salvo release and the oil spreading from an underwater object: principal results, the rows
// over distance or time, the checks, and the rows written for a calculation.

#include "HazardFixture.h"

#include "modules/hazard/core/releases/UnderwaterOil.h"
#include "modules/hazard/core/releases/UnderwaterSalvo.h"

#include <cmath>

using namespace heldra;

namespace {

// Depth is in kilometres and decides the branch: the hemisphere radius for these inputs is about
// 0.078, so 0.1 is deep water and 0.05 is shallow. Step and RangeEnd are left for the dynamics
// tests to set.
TSalvoInputs Salvo(double depth)
{
    TSalvoInputs in;
    in.Mass = 1000;
    in.Mpc = 0.001;
    in.Density = 1000;
    in.InitialConcentration = 100;
    in.Surface = 10;
    in.Diffusion = 0.001;
    in.Depth = depth;
    return in;
}

TOilInputs Oil()
{
    TOilInputs in;
    in.OilDensity = 850;
    in.WaterDensity = 1025;
    in.Volume = 100;
    in.Viscosity = 1e-6;
    in.WindSpeed = 10;
    in.TimeLimit = 3600;
    in.Step = 60;
    return in;
}

}   // namespace

TEST(UnderwaterSalvo, DeepAndShallowWater)
{
    // The radius is the cube root of 3 · 1000 / (2π · 0.001), about 78.16 m.
    EXPECT_NEAR(HemisphereRadiusKm(1000, 0.001) * 1000, 78.16, 0.005);
    // A zero limit yields 0 instead of a division by zero.
    EXPECT_EQ(HemisphereRadiusKm(1000, 0), 0);

    const TSalvoResult deep = SalvoRelease(Salvo(0.1));
    EXPECT_FALSE(deep.Shallow);
    EXPECT_NEAR(deep.HemisphereRadius, 0.078, 0.0005);
    // By the time formula of the shallow case below, 78.16 m would give about 78161 s. The
    // expected 78000 fits a radius rounded to 0.078 km, which gives 78000.8.
    EXPECT_NEAR(deep.Hours * 3600, 78000, 1);
    EXPECT_NEAR(deep.Hours, 21.67, 0.005);
    // The factor is 2π/3, the volume of a half sphere.
    EXPECT_NEAR(deep.Volume, 2.0943951023931957 * std::pow(deep.HemisphereRadius, 3), 1e-15);
    EXPECT_EQ(deep.ZoneRadius, deep.HemisphereRadius);
    EXPECT_EQ(deep.SurfaceRadius, 0);

    const TSalvoResult shallow = SalvoRelease(Salvo(0.05));
    EXPECT_TRUE(shallow.Shallow);
    // The surface circle is the cut of the sphere at height h above its centre, so its radius
    // follows from Pythagoras, here about 0.06 km.
    EXPECT_NEAR(shallow.SurfaceRadius * shallow.SurfaceRadius, std::pow(shallow.HemisphereRadius, 2) - 0.05 * 0.05, 1e-15);
    // h = 50 m: Rк = √((3000 + π 50³ 0.001) / (3π 50 0.001)) m, Sк = (3000 + π 50³ 0.001) / (3 · 50 · 0.001) m².
    const double layer = 3000 + std::numbers::pi * 125000 * 0.001;
    // About 84.85 m, from a layer term of 3392.7. The bottom area is the circle of this radius,
    // about 22618 m² or 0.0226 km².
    const double radius = std::sqrt(layer / (3 * std::numbers::pi * 50 * 0.001));
    EXPECT_NEAR(shallow.ZoneRadius, radius / 1000, 1e-12);
    EXPECT_NEAR(shallow.BottomArea, layer / 0.15 / 1e6, 1e-12);
    // 99.999 is the initial concentration less the limit, 100 - 0.001. The time comes to about
    // 23.6 hours.
    EXPECT_NEAR(shallow.Hours, 1000 * radius / (0.001 * 10 * 99.999) / 3600, 1e-9);
}

TEST(UnderwaterSalvo, DynamicsRangeAndChecks)
{
    TSalvoInputs in = Salvo(0.05);
    in.Step = 0.1;
    const double lower = DynamicsLowerLimitKm(0.05);
    // Rows start one step past the lower limit, not on it. The distances are +0.1, +0.2 and +0.3,
    // and +0.4 would pass the end.
    in.RangeEnd = lower + 0.35;
    const auto rows = SalvoDynamics(in);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[0].Distance, lower + 0.1, 1e-12);
    EXPECT_NEAR(rows[2].Distance, lower + 0.3, 1e-12);
    const double r = 1000 * rows[0].Distance;
    // The denominator is zero at r = h/√3, about 28.9 m for h = 50 m, and positive only beyond
    // that distance.
    const double c = 3000 / (std::numbers::pi * (3 * 50 * r * r - 125000));
    EXPECT_NEAR(rows[0].Concentration, c, 1e-15);
    EXPECT_GT(rows[0].Concentration, rows[1].Concentration);
    // The range ends before the first step is complete, so no row fits.
    in.RangeEnd = lower + 0.05;
    EXPECT_TRUE(SalvoDynamics(in).empty());

    TSalvoInputs bad;
    bad.Step = -1;
    bad.RangeEnd = 1;
    // The radius check asks for the limit alone, although the diffusion coefficient and the
    // surface area are missing too.
    EXPECT_EQ(CheckSalvoInputs(bad, TSalvoCheck::Radius), QStringList{QStringLiteral("- не указана ПДК")});
    const QStringList all = CheckSalvoInputs(bad, TSalvoCheck::Dynamics);
    EXPECT_TRUE(all.contains(QStringLiteral("- не указан коэффициент диффузии")));
    EXPECT_TRUE(all.contains(QStringLiteral("- не указана площадь поверхности ОХВ")));
    // Both concentrations are still at their defaults and equal, which would make the divisor of
    // the time formula zero.
    EXPECT_TRUE(all.contains(QStringLiteral("- начальная концентрация должна отличаться от ПДК")));
    EXPECT_EQ(all.last(), QStringLiteral("- шаг расчета должен быть больше нуля"));
    // The negative step gives no rows even when the checks are bypassed.
    EXPECT_TRUE(SalvoDynamics(bad).empty());
    EXPECT_TRUE(CheckSalvoInputs(Salvo(0.1), TSalvoCheck::Principal).isEmpty());
}

TEST(UnderwaterOil, SpreadingOverTime)
{
    // The difference is relative to water: 175 / 1025.
    EXPECT_NEAR(DensityDifference(1025, 850), 0.170732, 5e-7);
    EXPECT_NEAR(FilmRadius(175.0 / 1025, 100, 1e-6, 60), 64.55, 0.005);

    const TOilSpreading spread = OilSpreading(Oil());
    // The limit itself is a row: 3600 / 60 steps give 60 rows, from 60 s to 3600 s.
    ASSERT_EQ(spread.Rows.size(), 60u);
    EXPECT_EQ(spread.Rows.front().Seconds, 60);
    EXPECT_EQ(spread.Rows.back().Seconds, 3600);
    EXPECT_NEAR(spread.Rows.front().Area, std::numbers::pi * std::pow(spread.Rows.front().Radius, 2), 1e-9);
    EXPECT_EQ(spread.Result.LargestRadius, spread.Rows.back().Radius);
    EXPECT_EQ(spread.Result.ContainerVolume, 180);
    EXPECT_EQ(spread.Result.SlickSpeed, 0.5);

    TOilInputs long_ = Oil();
    long_.TimeLimit = 36000;
    const TOilSpreading longer = OilSpreading(long_);
    // A step of 60 would make 600 rows, so it is widened to 36000 / 100 = 360.
    EXPECT_EQ(longer.Result.Step, 360);
    EXPECT_EQ(longer.Rows.size(), 100u);

    TOilInputs wide = Oil();
    wide.Step = 4000;
    EXPECT_TRUE(OilSpreading(wide).Rows.empty());
    // With the step beyond the time limit there is no last row to take the radius from, and the
    // result stays 0.
    EXPECT_EQ(OilSpreading(wide).Result.LargestRadius, 0);
}

TEST(UnderwaterOil, ChecksRefuseHeavyOilAndNegativeSteps)
{
    EXPECT_TRUE(CheckOilInputs(Oil()).isEmpty());
    TOilInputs heavy = Oil();
    heavy.OilDensity = 1100;
    heavy.Step = -60;
    // Both faults are reported together, density before step.
    EXPECT_EQ(CheckOilInputs(heavy),
              (QStringList{QStringLiteral("- плотность нефти больше плотности воды: нефть не всплывает"),
                           QStringLiteral("- шаг расчета должен быть больше нуля")}));
    EXPECT_EQ(CheckOilInputs(TOilInputs{}).size(), 6);
}

class UnderwaterRows : public HazardFixture
{
protected:
    // The writers and the queries below work on the database, which the formula tests above do
    // without.
    void SetUp() override { CreateDM(); }
};

TEST_F(UnderwaterRows, ARecalculationReplacesTheRows)
{
    TOilInputs in = Oil();
    WriteOilSpreading(QStringLiteral("U1"), OilSpreading(in).Rows);
    in.TimeLimit = 600;
    WriteOilSpreading(QStringLiteral("U1"), OilSpreading(in).Rows);
    // The first run wrote 60 rows and the second 10. A count of 10 shows that the surplus of the
    // longer run is removed and not merely overwritten.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM='U1'")), QStringLiteral("10"));

    TSalvoInputs salvo = Salvo(0.05);
    salvo.Step = 0.1;
    salvo.RangeEnd = 1;
    WriteSalvoDynamics(QStringLiteral("U2"), SalvoDynamics(salvo));
    // An empty result still clears the earlier rows of its calculation.
    WriteSalvoDynamics(QStringLiteral("U2"), {});
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM='U2'")), QStringLiteral("0"));
    // The deletion is limited to the given IDM, so U1 keeps its rows.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM='U1'")), QStringLiteral("10"));
}
