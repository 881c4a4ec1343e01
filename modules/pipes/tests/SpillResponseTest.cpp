// The oil-spill response formulas on the worked figures of the methods and at their edges.

#include "modules/pipes/core/SpillResponse.h"

#include <gtest/gtest.h>

using namespace pipes;

TEST(SpillResponse, PollutedAreaOfTenCubicMetresBySituation)
{
    struct Case
    {
        TPollutionInputs In;
        double F, R;
        std::optional<double> A, L;
    };
    const Case cases[] = {
        {{0, 10}, 1500, 21.851, std::nullopt, 137.294},
        {{1, 10}, 200.277, 7.984, std::nullopt, 50.167},
        {{2, 10, 5, 1}, 50, 3.989, std::nullopt, 25.066},
        {{2, 10, 12, 2, 8}, 120, 17.481, 8.740, 82.376},
        {{3, 10}, 413.740, 0, std::nullopt, std::nullopt},
        {{4, 10}, 3333.333, 0, std::nullopt, std::nullopt},
        // no location chosen: nothing but the area, the bund kept
        {{2, 10, 0, 0}, 0, 0, std::nullopt, std::nullopt},
        // an ellipse without a slope: no minor axis, a bund of 0
        {{2, 10, 12, 2, 0}, 120, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const TPollutionArea area = PollutionArea(c.In);
        SCOPED_TRACE(c.In.Situation);
        EXPECT_NEAR(area.F, c.F, 5e-4);
        EXPECT_NEAR(area.R, c.R, 5e-4);
        ASSERT_EQ(area.A.has_value(), c.A.has_value());
        if (c.A)
            EXPECT_NEAR(*area.A, *c.A, 5e-4);
        ASSERT_EQ(area.L.has_value(), c.L.has_value());
        if (c.L)
            EXPECT_NEAR(*area.L, *c.L, 5e-4);
    }
    EXPECT_FALSE(PollutionInputError({3, -1}).isEmpty());
    EXPECT_TRUE(PollutionInputError({4, -1}).isEmpty());
}

TEST(SpillResponse, SpreadingRadiusGrowsByTheTimeAndRefusesWhatHasNoResult)
{
    TSpreadingInputs in{1, 0.85, 1, 10, 0.000001, 3600, 600};
    EXPECT_NEAR(SpreadingRadius(in, 60), 5.061, 5e-4);
    EXPECT_NEAR(SpreadingRadius(in, 600), 12.002, 5e-4);
    EXPECT_NEAR(SpreadingRadius(in, 3600), 23.500, 5e-4);
    const auto rows = SpreadingTable(in);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.front().first, 600);
    EXPECT_EQ(rows.back().first, 3600);
    // not a multiple: the last multiple below
    in.Interval = 1900;
    EXPECT_EQ(SpreadingTable(in).back().first, 1800);
    in.Interval = 500;
    EXPECT_TRUE(SpreadingTable(in).empty());

    const TSpreadingInputs good{1, 0.85, 1, 10, 0.000001, 3600, 600};
    const auto refused = [&](auto change) {
        TSpreadingInputs bad = good;
        change(bad);
        return SpreadingInputError(bad);
    };
    EXPECT_TRUE(SpreadingInputError(good).isEmpty());
    EXPECT_EQ(refused([](auto& b) { b.WaterDensity = 0; }), QStringLiteral("Необходимо указать плотность воды"));
    EXPECT_EQ(refused([](auto& b) { b.Interval = 0; }), QStringLiteral("Необходимо указать интервал времени для расчета"));
    EXPECT_EQ(refused([](auto& b) { b.Step = 0; }), QStringLiteral("Необходимо указать шаг расчета"));
    EXPECT_EQ(refused([](auto& b) { b.OilDensity = 850; }), QStringLiteral("Проверьте правильность задания плотности нефти"));
    EXPECT_EQ(refused([](auto& b) { b.OilDensity = 1.1; }), QStringLiteral("Плотность нефти, обычно, ниже плотности воды"));
    EXPECT_FALSE(refused([](auto& b) { b.Step = -600; }).isEmpty());
    EXPECT_FALSE(refused([](auto& b) { b.Interval = -600; }).isEmpty());
    EXPECT_FALSE(refused([](auto& b) { b.Q = -1; }).isEmpty());
    EXPECT_FALSE(refused([](auto& b) { b.Viscosity = -1e-6; }).isEmpty());
    EXPECT_FALSE(refused([](auto& b) { b.OilDensity = -0.85; }).isEmpty());

    // equal densities pass and spread nothing
    TSpreadingInputs equal = good;
    equal.OilDensity = 1;
    EXPECT_TRUE(SpreadingInputError(equal).isEmpty());
    for (const auto& [t, r] : SpreadingTable(equal))
        EXPECT_EQ(r, 0) << t;
}

TEST(SpillResponse, DriftBoomsAndTravel)
{
    const TSlickDrift drift = SlickDrift(0.5, 5);
    EXPECT_NEAR(drift.Speed, 0.675, 1e-12);
    EXPECT_NEAR(drift.Distance, 9720, 1e-9);
    EXPECT_NEAR(SlickDrift(0.3, 0).Distance, 4320, 1e-9);

    TBoomInputs in{0.25, 0.5, 100, 50, 200, 30, 50};
    const TBoomLengths booms = BoomLengths(in);
    EXPECT_NEAR(booms.Sine, 0.5, 1e-12);
    EXPECT_NEAR(booms.Angle, 30, 1e-9);
    EXPECT_NEAR(*booms.Lines, 200, 1e-9);
    EXPECT_NEAR(booms.Shore, 86.603, 5e-4);
    EXPECT_NEAR(booms.Ring, 345.575, 5e-4);
    EXPECT_NEAR(booms.PierOff, 401.5, 1e-9);
    EXPECT_NEAR(booms.PierAdjoining, 312, 1e-9);
    in.SlickSpeed = 0;
    const TBoomLengths still = BoomLengths(in);
    EXPECT_EQ(still.Angle, 0);
    EXPECT_FALSE(still.Lines.has_value());
    EXPECT_NEAR(still.Shore, 100, 1e-9);
    in.SlickSpeed = 0.5;
    const TBoomLengths across = BoomLengths(in);
    EXPECT_NEAR(across.Angle, 90, 1e-9);
    EXPECT_NEAR(*across.Lines, 100, 1e-9);
    EXPECT_NEAR(across.Shore, 0, 1e-9);
    EXPECT_TRUE(BoomInputError(in).isEmpty());
    in.SlickSpeed = -0.6;
    EXPECT_FALSE(BoomInputError(in).isEmpty());
    in.CurrentSpeed = 0;
    EXPECT_EQ(BoomInputError(in), QStringLiteral("Укажите скорость течения"));

    const TSlickTravel travel = SlickTravel(1, 4, 0.5);
    EXPECT_DOUBLE_EQ(travel.Hours, 5);
    EXPECT_NEAR(travel.Surface, 0.575, 1e-12);
    EXPECT_NEAR(travel.Maximum, 0.64, 1e-12);
    EXPECT_NEAR(travel.Bottom, 0.35, 1e-12);
    EXPECT_NEAR(travel.Kilometres, 11.52, 1e-9);
}

TEST(SpillResponse, LocalisationByTheResponseForces)
{
    EXPECT_DOUBLE_EQ(*TravelHours(50, 50), 1);
    EXPECT_FALSE(TravelHours(50, 0).has_value());

    const std::vector<TMachineLoad> machines{{6, 3}, {8, 2}, {5, 0}};
    const TLoadingHours together = LoadingHours(machines, 1, false);
    EXPECT_DOUBLE_EQ(together.Unloading, 2);
    EXPECT_DOUBLE_EQ(together.Loading, 4);
    const TLoadingHours sequential = LoadingHours(machines, 2, false);
    EXPECT_DOUBLE_EQ(sequential.Unloading, 3);
    EXPECT_DOUBLE_EQ(sequential.Loading, 6);
    EXPECT_DOUBLE_EQ(LoadingHours(machines, 1, true).Loading, 0);
    EXPECT_DOUBLE_EQ(LoadingHours(machines, 0, false).Unloading, 0);
    EXPECT_DOUBLE_EQ(LoadingHours({}, 2, false).Loading, 0);

    TBundInputs in{1, 1.5, 1, 3, 200, 200, 3, 0.3};
    const TBundWorks works = BundWorks(in);
    EXPECT_DOUBLE_EQ(*works.Section, 3);
    EXPECT_DOUBLE_EQ(works.Volume, 600);
    EXPECT_DOUBLE_EQ(*works.Hours, 3);
    EXPECT_NEAR(works.NormHours, 2.7, 1e-12);
    EXPECT_EQ(*works.Machines, 1);
    // halves go to the even neighbour; the norm may be overrun
    for (const auto& [norm, expected] : {std::pair{2.5, 2.0}, std::pair{3.5, 4.0}}) {
        TBundInputs half{2, 1, 1, 0, 1, 1, 6 - norm, 0};
        EXPECT_EQ(*BundWorks(half).Machines, expected) << norm;
    }
    in.RelocationHours = 7;
    EXPECT_LT(BundWorks(in).NormHours, 0);
    EXPECT_LE(*BundWorks(in).Machines, 0);
    in.Profile = 0;
    EXPECT_FALSE(BundWorks(in).Section.has_value());
    in.Productivity = 0;
    EXPECT_FALSE(BundWorks(in).Hours.has_value());
    EXPECT_FALSE(BundWorks(in).Machines.has_value());
}
