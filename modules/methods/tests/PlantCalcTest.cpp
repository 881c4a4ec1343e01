// The process-plant methods' calculations without windows: asphalt plants, paints, household-waste
// burning, treatment facilities and recycled-water blocks, smokestacks and vacuum systems.

#include "modules/methods/core/AsphaltCalc.h"
#include "modules/methods/core/HouseholdWasteCalc.h"
#include "modules/methods/core/PaintCalc.h"
#include "modules/methods/core/SmokestackCalc.h"
#include "modules/methods/core/VacuumCalc.h"
#include "modules/methods/core/WaterTreatmentCalc.h"

#include "shared/data/ObFunc.h"

#include "CalcTestRows.h"

#include <gtest/gtest.h>

using namespace methodbook;

namespace plant_calc {

using calc_test::Codes;
using calc_test::Find;
using calc_test::Row;

// The message of the stop a calculation makes; empty when it runs through.
template <class F>
QString StopOf(F calculate)
{
    // Only ECalcInput counts as a stop; another exception passes through and fails the test. A
    // result object declared outside the lambda keeps what was written before the stop, which some
    // tests check.
    try {
        calculate();
    } catch (const ECalcInput& error) {
        return error.Message;
    }
    return {};
}

// ---- asphalt plants ----

TEST(AsphaltCalcTest, TheProductivityBoxFollowsTheNitrogenFactor)
{
    // The factor need not match a listed one exactly. The change from "50" to "100" lies at 0.085,
    // halfway between 0.08 and 0.09, and 0.085 itself already belongs to "100".
    const std::pair<double, QString> cases[] = {{0.075, "25"}, {0.08, "50"}, {0.0849, "50"}, {0.085, "100"}, {0.09, "100"}};
    for (const auto& [kno2, shown] : cases)
        EXPECT_EQ(AsphaltProductivities().at(AsphaltProductivityOf(kno2)), shown) << kno2;
    // The opposite direction, from the position in the box to its factor.
    EXPECT_DOUBLE_EQ(AsphaltNitrogenFactor(1), 0.08);
    EXPECT_EQ(AsphaltCleanings().at(AsphaltCleaningOf(0.85)), QStringLiteral("Мокрый пылеуловитель"));
    EXPECT_DOUBLE_EQ(AsphaltCleaningEfficiency(3), 0.95);
}

TEST(AsphaltCalcTest, AMaterialNamesItsDust)
{
    // Each case is the material, the dust code held before and the code expected. Material 3 turns
    // 2907 into 2908, while material 7 leaves 2908 as it was.
    const int cases[][3] = {{3, 2907, 2908}, {0, 2907, 2909}, {2, 2909, 2907}, {4, 2907, 2909}, {7, 2908, 2908}};
    for (const auto& c : cases)
        EXPECT_EQ(AsphaltDustOfMaterial(c[0], c[1]), c[2]) << c[0];
}

TEST(AsphaltCalcTest, FuelOilWithoutWetCollectorsCatchesNoSulphur)
{
    TAsphaltReference ref;
    ref.QR = 40, ref.AR = 0.1, ref.SR = 2;
    TAsphaltResult out;
    // N2 is set to 0.5 but ISMOKRZV is 0, so the cleaning share must not count: 2 * 100 * 0.0196
    // gives the full 3.92 tonnes. Over 250 days of 8 hours, or 7,200,000 seconds, that is about
    // 0.544 g/s.
    CalculateAsphalt(Row({{"TEHOP", 5}, {"TYPETOPL", 3}, {"RASTG", 100}, {"N2", 0.5}, {"ISMOKRZV", 0}, {"KNO2", 0.08},
                          {"DAYYEAR", 250}, {"HOURDAY", 8}}),
                     ref, out);
    EXPECT_EQ(Codes(out), (std::vector<int>{328, 330, 2904, 301, 337}));
    EXPECT_DOUBLE_EQ(Find(out, 330)->TonnesPerYear, 2 * 100 * 0.0196);
    EXPECT_DOUBLE_EQ(Find(out, 330)->GramsPerSecond, 2 * 100 * 0.0196 * 1e6 / (250 * 3600 * 8));
    // The carbon monoxide factor is 40 * 0.65 * 0.5 = 13, rounded to three digits.
    EXPECT_DOUBLE_EQ(out.Cco, RoundDigits(40 * 0.65 * 0.5, 3));

    TAsphaltResult caught;
    // The same fuel with ISMOKRZV set: now N2 takes half of the sulphur and 1.96 tonnes remain.
    CalculateAsphalt(Row({{"TEHOP", 5}, {"TYPETOPL", 3}, {"RASTG", 100}, {"N2", 0.5}, {"ISMOKRZV", 1}, {"DAYYEAR", 250},
                          {"HOURDAY", 8}}),
                     ref, caught);
    EXPECT_DOUBLE_EQ(Find(caught, 330)->TonnesPerYear, 2 * 100 * 0.0196 * 0.5);
}

TEST(AsphaltCalcTest, GaseousFuelWritesNitrogenDioxideAndCarbonMonoxideFromItsTonnes)
{
    TAsphaltReference ref;
    // Ash and sulphur are deliberately not zero here, so the two codes expected below show that
    // gas ignores both.
    ref.QR = 33.5, ref.AR = 1, ref.SR = 1;
    TAsphaltResult out;
    CalculateAsphalt(Row({{"TEHOP", 5}, {"TYPETOPL", 2}, {"RASTG", 50}, {"PL", 0.8}, {"KNO2", 0.075}, {"DAYYEAR", 200},
                          {"HOURDAY", 10}}),
                     ref, out);
    EXPECT_EQ(Codes(out), (std::vector<int>{301, 337}));
    // Gas consumption is turned into tonnes through PL first: 50 * 0.8 = 40. Nitrogen dioxide is
    // then 33.5 * 40 * 0.001 * 0.075 = 0.1005 tonnes, and carbon monoxide 40 * 8.375 * 0.001 =
    // 0.335.
    const double tonnes = 50 * 0.8;
    EXPECT_DOUBLE_EQ(Find(out, 301)->TonnesPerYear, 33.5 * tonnes * 0.001 * 0.075);
    EXPECT_DOUBLE_EQ(Find(out, 337)->TonnesPerYear, tonnes * RoundDigits(33.5 * 0.5 * 0.5, 3) * 0.001);
}

TEST(AsphaltCalcTest, CrushingTakesTheRockOfTheRow)
{
    TAsphaltReference ref;
    // V is 36.7, but the expected values use 36: only the whole part enters the calculation.
    ref.Konc1 = 10, ref.Konc2 = 30, ref.V = 36.7;
    // PORODA 0 takes Konc1 and PORODA 1 takes Konc2. For the first that is 36 * 10 / 3600 = 0.1
    // g/s and 1000 * 36 * 10 / 1e6 = 0.36 tonnes; the second gives three times as much.
    for (const auto& [rock, konc] : {std::pair{0, 10.0}, {1, 30.0}}) {
        TAsphaltResult out;
        CalculateAsphalt(Row({{"TEHOP", 8}, {"KDZV", 2908}, {"PORODA", double(rock)}, {"VR", 1000}}), ref, out);
        ASSERT_EQ(Codes(out), std::vector<int>{2908});
        EXPECT_DOUBLE_EQ(out.Pollutants[0].GramsPerSecond, 36 * konc / 3600) << rock;
        EXPECT_DOUBLE_EQ(out.Pollutants[0].TonnesPerYear, 1000 * 36 * konc / 1e6) << rock;
    }
}

TEST(AsphaltCalcTest, TheOperationsStopOnTheValueTheyMiss)
{
    // The reference stays at its defaults, so the fuel case stops for want of a heat of combustion
    // although its row names a fuel type. Operation 9 runs through without a stop. The messages
    // are compared exactly, down to the final full stop that operation 8 does not have.
    TAsphaltReference ref;
    const std::pair<TInputRow, QString> cases[] = {
        {Row({{"TEHOP", 1}, {"DLTR", 10}}), "Не выбран вид пыли."},
        {Row({{"TEHOP", 6}}), "Не выбран вид пыли."},
        {Row({{"TEHOP", 8}}), "Не выбран вид пыли"},
        {Row({{"TEHOP", 2}, {"KDZV", 2907}, {"MMAT", 10}, {"HOURDAY", 8}}), "Не задано число дней работы в году."},
        {Row({{"TEHOP", 4}, {"KDZV", 2907}, {"DAYYEAR", 200}}), "Не задано число часов работы в сутки."},
        {Row({{"TEHOP", 5}, {"TYPETOPL", 2}}), "Не определена теплота сгорания Qr в справочнике топлив."},
        {Row({{"TEHOP", 9}}), ""},
    };
    for (const auto& c : cases) {
        TAsphaltResult out;
        EXPECT_EQ(StopOf([&] { CalculateAsphalt(c.first, ref, out); }), c.second) << qPrintable(c.second);
    }
}

TEST(AsphaltCalcTest, LoadingUsesItsNormAndTheDustFactor)
{
    TAsphaltReference ref;
    // Three different norms, so that out.Norm shows which one was used: this operation takes
    // NormR.
    ref.NormP = 0.5, ref.NormR = 0.3, ref.NormHr = 0.2;
    TAsphaltResult out;
    // The fractions are there to be dropped: 1000.7 counts as 1000 and 8.9 hours as 8.
    CalculateAsphalt(Row({{"TEHOP", 3}, {"KDZV", 2908}, {"MMAT", 1000.7}, {"VL", 1.2}, {"MUSL", 0.8}, {"DAYYEAR", 100},
                          {"HOURDAY", 8.9}}),
                     ref, out);
    EXPECT_DOUBLE_EQ(out.Norm, 0.3);
    // The factor for dust 2908 is 0.03, so 1000 * 0.03 * 0.3 * 1.2 * 0.8 / 100 = 0.0864 tonnes.
    // Spread over 100 days of 8 hours this is 0.03 g/s.
    const double tonnes = 1000 * 0.03 * 0.3 * 1.2 * 0.8 / 100;
    EXPECT_DOUBLE_EQ(Find(out, 2908)->TonnesPerYear, tonnes);
    EXPECT_DOUBLE_EQ(Find(out, 2908)->GramsPerSecond, tonnes * 1e6 / (100 * 3600 * 8));
}

// ---- paints ----

TEST(PaintCalcTest, TheDuctLengthGivesTheAerosolCoefficient)
{
    // Plays the part of the coefficient table: only length 10 is listed, and -1 means there is no
    // entry.
    const auto listed = [](int length) { return length == 10 ? 0.5 : -1.0; };
    // Lengths of 20 and more give 0.1, and 2 and less give 1. Between them the table decides: 10
    // finds 0.5, while 11 is not listed and falls back to 1.
    const std::pair<int, double> cases[] = {{25, 0.1}, {20, 0.1}, {2, 1.0}, {0, 1.0}, {10, 0.5}, {11, 1.0}};
    for (const auto& [length, k] : cases)
        EXPECT_DOUBLE_EQ(PaintDuctCoefficient(length, listed), k) << length;
    // A typed share is held between 0 and 1, so 1.3 becomes 1 and -0.2 becomes 0.
    for (const auto& [typed, kept] : {std::pair{1.3, 1.0}, {-0.2, 0.0}, {0.4, 0.4}})
        EXPECT_DOUBLE_EQ(PaintCleaningShare(typed), kept) << typed;
}

TEST(PaintCalcTest, DryingReleasesOnlyTheSolventOfTheSecondStage)
{
    // The three numbers are percentages: 30 for the paint lost as aerosol, then 25 and 75 for the
    // solvent released while painting and while drying.
    const TPaintMethod method{30, 25, 75};
    const std::vector<TPaintMaterial> materials = {{"Эмаль", 40, 2, 1000, {{616, 50}}}};
    const TPaintResult drying = CalculatePaint(PaintDrying, 0, 1, method, materials);
    EXPECT_EQ(Codes(drying), std::vector<int>{616});
    // Drying uses the 75 percent alone: 50 * 75 * 40 * 1000 / 1e9 = 0.15 tonnes, with no aerosol
    // row.
    EXPECT_DOUBLE_EQ(drying.Pollutants[0].TonnesPerYear, RoundDigits(50 * 75 * 40 * 1000 / 1e9, 5));
    const TPaintResult both = CalculatePaint(PaintBoth, 0, 1, method, materials);
    EXPECT_EQ(Codes(both), (std::vector<int>{2902, 616}));
    // Both stages together release 25 + 75 = 100 percent of the solvent, 0.2 tonnes. The aerosol
    // comes from the 60 percent of the enamel that is not volatile: 60 * 1000 * 30 / 1e7 = 0.18.
    EXPECT_DOUBLE_EQ(Find(both, 616)->TonnesPerYear, RoundDigits(50 * 100 * 40 * 1000 / 1e9, 5));
    EXPECT_DOUBLE_EQ(Find(both, 2902)->TonnesPerYear, 60 * 1000 * 30 / 1e7);
}

TEST(PaintCalcTest, MaterialsAddTonnesAndKeepTheLargestGramsPerSecond)
{
    const TPaintMethod method{30, 25, 75};
    const std::vector<TPaintMaterial> materials = {{"Грунтовка", 40, 2, 1000, {{621, 30}}},
                                                   {"Эмаль", 50, 1, 1500, {{621, 20}, {1042, 0}}}};
    const TPaintResult out = CalculatePaint(PaintPainting, 0.2, 1, method, materials);
    // With a cleaning share of 0.2, 0.8 of the solvent passes: 0.024 tonnes from the primer and
    // 0.03 from the enamel, together 0.054. The rates are about 0.0133 and 0.0056 g/s, and only
    // the larger one is kept.
    const double m1 = 30 * 0.8 * 25 * 40 * 1000 / 1e9, m2 = 20 * 0.8 * 25 * 50 * 1500 / 1e9;
    const double g1 = 30 * 0.8 * 25 * 40 * 2 / 3600000, g2 = 20 * 0.8 * 25 * 50 * 1 / 3600000;
    // The running total is rounded after each material, so the expected value rounds in the same
    // two steps.
    EXPECT_DOUBLE_EQ(Find(out, 621)->TonnesPerYear, RoundDigits(RoundDigits(m1, 5) + m2, 5));
    EXPECT_DOUBLE_EQ(Find(out, 621)->GramsPerSecond, RoundDigits(std::max(g1, g2), 5));
    // A component with a zero share gets no row at all.
    EXPECT_EQ(Find(out, 1042), nullptr);
    EXPECT_EQ(out.Shares.size(), 4u);   // the aerosol and the solvent of each material

    const TPaintResult caught = CalculatePaint(PaintBoth, PaintCleaningShare(1.3), 1, method, materials);
    for (const TPollutantRow& row : caught.Pollutants)
        EXPECT_EQ(row.GramsPerSecond + row.TonnesPerYear, 0) << row.Code;
}

// ---- household waste ----

std::vector<TWasteComponent> Paper()
{
    // Two components making up 60 and 40 percent of the waste. In the composition, carbon comes
    // first and the heat of combustion last; the tests below work out their expected values from
    // these positions.
    return {{60, {40, 5, 30, 0.5, 0.5, 10, 14, 12}}, {40, {20, 3, 10, 1, 0.5, 20, 40, 8}}};
}

TInputRow WasteRow(std::initializer_list<std::pair<const char*, double>> more)
{
    // A complete row that calculates without a stop. The values passed in are set afterwards and
    // replace the defaults, which lets a test spoil a single input such as O2 or T.
    TInputRow row = Row({{"B", 2}, {"O2", 11}, {"TR", 200}, {"T", 5000}, {"AUN", 0.1}, {"N1", 0.3}, {"Q3", 0.2}, {"Q4", 4}});
    for (const auto& [name, value] : more)
        row.Set(QLatin1String(name), value);
    return row;
}

TEST(HouseholdWasteCalcTest, WithoutFuelTheMixIsTheWaste)
{
    const TWasteMix mix = WasteMix(Paper(), std::nullopt);
    // Each component counts by its share: 60 percent of 40 plus 40 percent of 20 gives 32. The
    // heat is rounded for each component before adding, 7.2 + 3.2 = 10.4.
    EXPECT_DOUBLE_EQ(mix.Waste.C, 24 + 8);
    EXPECT_DOUBLE_EQ(mix.Waste.Q, RoundDigits(60 * 12 / 100.0, 2) + RoundDigits(40 * 8 / 100.0, 2));
    EXPECT_DOUBLE_EQ(mix.Burnt.Q, mix.Waste.Q);
    EXPECT_DOUBLE_EQ(mix.Burnt.S, mix.Waste.S);
}

TEST(HouseholdWasteCalcTest, TheFuelBlendsByItsShareAndTheListedConsumption)
{
    TWasteFuel fuel{{85, 12, 0.5, 0.5, 2, 0.1, 1, 40}, false, 0.2, {{5, 0.3}, {9, 0.2}, {11, 0.1}}};
    const TWasteMix mix = WasteMix(Paper(), fuel);
    EXPECT_DOUBLE_EQ(mix.X, 0.2);   // the largest listed Q not above the waste's 10.4
    // Fuel that is not gas displaces waste: 0.2 of the fuel and 0.8 of the waste give 17 + 25.6 =
    // 42.6 for carbon and 8 + 8.32 = 16.32 for heat.
    EXPECT_DOUBLE_EQ(mix.Burnt.C, 85 * 0.2 + 0.8 * 32);
    EXPECT_DOUBLE_EQ(mix.Burnt.Q, 40 * 0.2 + 10.4 * 0.8);
    fuel.Gas = true;
    // Gas is added on top of the whole waste, so the 10.4 is not reduced and the heat becomes
    // 18.4.
    EXPECT_DOUBLE_EQ(WasteMix(Paper(), fuel).Burnt.Q, 40 * 0.2 + 10.4);
    // The only listed heat, 12, is above the waste's 10.4, so no consumption can be chosen and the
    // calculation stops.
    fuel.Consumption = {{12, 0.1}};
    EXPECT_FALSE(StopOf([&] { WasteMix(Paper(), fuel); }).isEmpty());
}

TEST(HouseholdWasteCalcTest, WritesItsSevenPollutantsAndStopsOnWhatItMisses)
{
    const TWasteMix mix = WasteMix(Paper(), std::nullopt);
    THouseholdWasteResult out;
    CalculateHouseholdWaste(WasteRow({{"ISMOKRZV", 0}, {"N2", 0.4}}), mix, out);
    EXPECT_EQ(Codes(out), (std::vector<int>{2902, 330, 337, 301, 316, 342, 110}));
    EXPECT_DOUBLE_EQ(out.Knox, 0.16);   // DNOM 0
    // With O2 at 11 the result equals 21 / (21 - 11). The same ratio has no value at 21, the
    // oxygen content for which a stop is expected below.
    EXPECT_DOUBLE_EQ(out.Alpha, 2.1);
    EXPECT_DOUBLE_EQ(out.M330, RoundDigits(2 * 0.02 * mix.Burnt.S * 0.7 * 1000, 3));   // the stored N2 is ignored
    // The vanadium row is written even when its rate is zero, so the list of codes keeps its seven
    // entries.
    EXPECT_DOUBLE_EQ(Find(out, 110)->GramsPerSecond, 0);
    EXPECT_DOUBLE_EQ(Find(out, 316)->GramsPerSecond, out.M316);
    EXPECT_DOUBLE_EQ(Find(out, 330)->TonnesPerYear, out.M330 * 1000 / 3600 * 5000 * 0.0036);

    THouseholdWasteResult wet;
    CalculateHouseholdWaste(WasteRow({{"ISMOKRZV", 1}, {"N2", 0.4}, {"DNOM", 50}}), mix, wet);
    // Now that ISMOKRZV is 1, the stored N2 of 0.4 counts and leaves a further factor of 0.6.
    EXPECT_DOUBLE_EQ(wet.M330, RoundDigits(2 * 0.02 * mix.Burnt.S * 0.7 * 0.6 * 1000, 3));
    // DNOM 50 raises the nitrogen factor from 0.16 to 0.16 * exp(0.6), rounded to 0.292.
    EXPECT_DOUBLE_EQ(wet.Knox, RoundDigits(0.16 * std::exp(0.6), 3));

    THouseholdWasteResult stopped;
    EXPECT_FALSE(StopOf([&] { CalculateHouseholdWaste(WasteRow({{"O2", 21}}), mix, stopped); }).isEmpty());
    THouseholdWasteResult noHours;
    EXPECT_EQ(StopOf([&] { CalculateHouseholdWaste(WasteRow({{"T", 0}}), mix, noHours); }),
              QStringLiteral("Не задано время работы установки, ч/год."));
    EXPECT_EQ(noHours.Pollutants.size(), 6u);   // those before the vanadium stay
}

TEST(HouseholdWasteCalcTest, VanadiumAndTheShareOverAHundred)
{
    // The result is optional: a sulphur content of 0.5 has a value, while 0.4 gives none rather
    // than zero.
    EXPECT_DOUBLE_EQ(WasteVanadium(0.5).value(), 16.1);
    EXPECT_FALSE(WasteVanadium(0.4));
    // The first number is the total and the second the share being changed. A total of 120 is 20
    // too much, so 30 drops to 10, and 15 stops at 0 instead of going negative. Under 100 the
    // share stays as it is.
    EXPECT_DOUBLE_EQ(ShareWithin100(120, 30), 10);
    EXPECT_DOUBLE_EQ(ShareWithin100(120, 15), 0);
    EXPECT_DOUBLE_EQ(ShareWithin100(90, 15), 15);
}

// ---- treatment facilities and recycled water ----

TEST(WaterTreatmentCalcTest, CoverageIsStoredInStepsOfFive)
{
    // Rounds to the nearest multiple of five: 12 goes down to 10 and 13 goes up to 15.
    const std::pair<int, int> cases[] = {{12, 10}, {13, 15}, {22, 20}, {23, 25}, {0, 0}, {100, 100}};
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(CoverageStep(typed), stored) << typed;
}

TEST(WaterTreatmentCalcTest, OilTrapsAndBiologicalTreatment)
{
    // The oil trap takes the first of the two passed values, 0.5; the 9 does not enter the
    // expected mass. That mass is 100 * 0.167 * 0.5 * 0.7 * 8000 / 1000 = 46.76, of which 80
    // percent is code 2754. Code 333 at zero concentration gets no row.
    const TWaterResult traps = CalculateTreatment(Row({{"VID", 0}, {"TIP", 2}, {"ISZAKR", 1}, {"PL", 100}, {"VR", 8000}}),
                                                  0.5, 9, {{2754, 80}, {333, 0}});
    EXPECT_DOUBLE_EQ(traps.Qi, 0.167);
    EXPECT_EQ(TreatmentSystem(2), 1);
    EXPECT_DOUBLE_EQ(traps.K2, 0.7);
    EXPECT_DOUBLE_EQ(traps.M, 100 * 0.167 * 0.5 * 0.7 * 8000 / 1000);
    EXPECT_EQ(Codes(traps), std::vector<int>{2754});
    EXPECT_DOUBLE_EQ(traps.Pollutants[0].TonnesPerYear, traps.M * 0.8);

    // Biological treatment takes the second passed value, 0.2, so G is about 0.778. Each substance
    // then has its own percentage besides its concentration: 0.021 for 1071, 0.11 for 333 and 3.8
    // for 2754.
    const TWaterResult bio = CalculateTreatment(Row({{"VID", 2}, {"TIP", 1}, {"PL", 100}, {"VR", 8000}}), 1, 0.2,
                                                {{1071, 50}, {333, 10}, {2754, 40}});
    EXPECT_DOUBLE_EQ(bio.G, 100 * 0.14 * 0.2 * 1000 / 3600);
    EXPECT_DOUBLE_EQ(Find(bio, 1071)->GramsPerSecond, bio.G * 0.5 * 0.021 / 100);
    EXPECT_DOUBLE_EQ(Find(bio, 1071)->TonnesPerYear, bio.M * 0.5 * 0.021 / 100);
    EXPECT_DOUBLE_EQ(Find(bio, 333)->TonnesPerYear, bio.M * 0.1 * 0.11 / 100);
    EXPECT_DOUBLE_EQ(Find(bio, 2754)->TonnesPerYear, bio.M * 0.4 * 3.8 / 100);
}

TEST(WaterTreatmentCalcTest, CoolingTowersIgnoreTheSurfaceAndCover)
{
    // The surface, coverage and cover flag are all filled in, yet the mass comes from PR alone:
    // 500 * 0.05 * 8000 / 1000 = 200. K1 and K2 stay at zero.
    const TWaterResult towers = CalculateRecycledWater(
        Row({{"VID", 1}, {"PR", 500}, {"VR", 8000}, {"PL", 100}, {"STUKR", 50}, {"ISZAKR", 1}}), 0.05, 0.3, {{2754, 100}});
    EXPECT_DOUBLE_EQ(towers.M, 500 * 0.05 * 8000 / 1000);
    EXPECT_DOUBLE_EQ(towers.K1, 0);
    EXPECT_DOUBLE_EQ(towers.K2, 0);
    // Without concentrations the total is still calculated, 100 * 0.2 * 0.3 * 1000 / 3600, or
    // about 1.67 g/s, but there is nothing to divide it into.
    const TWaterResult separators =
        CalculateRecycledWater(Row({{"VID", 0}, {"PL", 100}, {"VR", 8000}}), 0.2, 0.3, {});
    EXPECT_DOUBLE_EQ(separators.G, 100 * 0.2 * 0.3 * 1000 / 3600);
    EXPECT_TRUE(separators.Pollutants.empty());
}

// ---- smokestacks and vacuum systems ----

TEST(SmokestackCalcTest, GaseousFuelAloneWritesNoParticlesNorVanadium)
{
    const TSmokestackReference ref{1.3, 1.2, 0.01, 0.5, 0.1, 1.5};
    const TSmokestackResult out = CalculateSmokestack(Row({{"VR", 8000}, {"RASHGAZ", 4000}, {"SODSV", 0.1}}), ref);
    EXPECT_EQ(Codes(out), (std::vector<int>{330, 410, 337, 304, 301}));
    // The yearly gas consumption is spread over the hours worked: 4000 over 8000 hours gives 500
    // an hour. But is then 0.6, and carbon monoxide 0.5 * 0.6 * 8000 / 1000 = 2.4 tonnes.
    EXPECT_DOUBLE_EQ(out.Bg, 500);
    EXPECT_DOUBLE_EQ(out.But, 0.6);
    EXPECT_DOUBLE_EQ(Find(out, 337)->TonnesPerYear, RoundDigits(0.5 * 0.6 * 8000 / 1000, 6));
    EXPECT_EQ(StopOf([&] { CalculateSmokestack(Row({{"RASHGAZ", 10}}), ref); }), QStringLiteral("Не задано время работы, ч."));
}

TEST(SmokestackCalcTest, TheApproximateVanadiumFormulaAndTheSettlingItems)
{
    const TSmokestackResult out = CalculateSmokestack(
        Row({{"VR", 1000}, {"RASHJ", 1000}, {"SODS", 2}, {"SODZ", 0.1}, {"VARRASTV", 1}, {"SODSMAZ", 1.0}, {"KFOSVAN", 0.05}}),
        {});
    EXPECT_DOUBLE_EQ(out.Gv, 62.8);
    // The settling share of 0.05 leaves 0.95 of the vanadium: 0.95 * 62.8 * 1000 / 1e6 = 0.05966,
    // and the last 1000 / 1000 is hours worked over the change of units.
    EXPECT_DOUBLE_EQ(Find(out, 2904)->TonnesPerYear, RoundDigits(0.95 * 62.8 * 1000 / 1e6 * 1000 / 1000, 6));
    // A stored share need not be a listed one: 0.06 still selects the 0.05 item.
    EXPECT_EQ(SmokestackSettlings().at(SmokestackSettlingOf(0.06)),
              QStringLiteral("0.05 - для котлов без промежуточных пароперегревателей"));
    EXPECT_EQ(SmokestackSettlingOf(0.07), 0);
    EXPECT_EQ(SmokestackSettlingOf(0.01), 2);
}

TEST(VacuumCalcTest, TheGroupFollowsTheCondensersAndTheFeedstock)
{
    // System 0 is graded by feedstock, with 150 still in group 1 and 150.5 already in group 2.
    // System 1 gives group 4 for both 50 and 500.
    const struct {
        int system;
        double feedstock;
        int group;
    } cases[] = {{0, 150, 1}, {0, 150.5, 2}, {0, 100, 0}, {0, 201, 3}, {1, 50, 4}, {1, 500, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(VacuumGroup(c.system, c.feedstock), c.group) << c.system << ' ' << c.feedstock;
    const TCalcOutput out = CalculateVacuum(Row({{"COUNTS", 120}, {"VR", 8000}, {"SODS", 0}}), 0.2, 0.01);
    // Here a substance with zero content keeps its row: SODS is 0, and 333 is still listed with
    // both values at zero. Code 2754 gives 0.2 * 120 * 8000 / 1000 = 192 tonnes.
    EXPECT_EQ(Codes(out), (std::vector<int>{2754, 333}));
    EXPECT_DOUBLE_EQ(out.Pollutants[0].TonnesPerYear, 0.2 * 120 * 8000 / 1000);
    EXPECT_DOUBLE_EQ(out.Pollutants[1].GramsPerSecond + out.Pollutants[1].TonnesPerYear, 0);
}

}   // namespace plant_calc
