// The calculations of flares, pump seals and valve connections, diesel plants, bakeries,
// dispersion candles and smoke ovens, without windows or database.

#include "modules/methods/core/BakeryCalc.h"
#include "modules/methods/core/CandleCalc.h"
#include "modules/methods/core/DieselCalc.h"
#include "modules/methods/core/FlareCalc.h"
#include "modules/methods/core/LeakCalc.h"
#include "modules/methods/core/SmokeOvenCalc.h"

#include "CalcTestRows.h"

#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>
#include <utility>

using namespace methodbook;

namespace flares_calc {

using calc_test::Codes;
using calc_test::Find;
using calc_test::Row;

// ---- flare ----

TFlareComponent Methane(double share)
{
    TFlareComponent c;
    // X and Y are the carbon and hydrogen atoms of CH4, and C and H are mass percentages that add
    // up to 100. The oxygen sum of 200 expected below depends on X and Y.
    c.Kod = 1, c.Ob = share, c.Plot = 0.717, c.Molm = 16.043, c.Tepl = 11950, c.X = 1, c.Y = 4, c.Adi = 1.31;
    c.C = 74.87, c.H = 25.13, c.Kf = 1;
    return c;
}

// The code is a parameter so that one mixture can hold the same gas data under two codes, 4 and 5,
// and show that both end in one pollutant.
TFlareComponent Butane(int kod, double share)
{
    TFlareComponent c;
    c.Kod = kod, c.Ob = share, c.Plot = 2.59, c.Molm = 58.123, c.Tepl = 10930, c.X = 4, c.Y = 10, c.Adi = 1.1;
    c.C = 82.66, c.H = 17.34, c.Kf = 1.5;
    return c;
}

// Only the velocity varies. The flow OBS stays at 0.5 and is not derived from SK and DI, so a test
// can move across the soot limit without changing the mass flow.
TInputRow FlareRow(double velocity)
{
    return Row({{"TIP", 0}, {"VS", 30}, {"PL", 0.72}, {"TE", 20}, {"ATD", 760}, {"VL", 0.01}, {"PARD", 12},
                {"OBS", 0.5}, {"VR", 8760}, {"DI", 0.3}, {"SK", velocity}});
}

// The 20 repeats TE of FlareRow and must change with it. With an adiabatic index of 1.31 and a
// molar mass of 16.043 the result is about 448, so a velocity of 100 lies above a fifth of it,
// about 89.5.
double SoundSpeed(const TFlareResult& out)
{
    return 91.5 * std::sqrt((20 + 273) * out.Print.value("PokADi") / out.Print.value("UslMolMass"));
}

TEST(FlareCalcTest, MethaneAloneGivesItsMolarMassAndOxygenSum)
{
    const std::vector<TFlareComponent> gas = {Methane(100)};
    // The density 0.717 comes back rounded to two decimals, and the mass flow below has to use the
    // rounded 0.72 to match.
    EXPECT_DOUBLE_EQ(FlareDensity(gas), 0.72);
    const TFlareResult out = CalculateFlare(FlareRow(100), gas, EFlareHydrocarbons::ByGroups, false);
    EXPECT_NEAR(out.Print.value("UslMolMass"), 16.043, 1e-12);
    // Each component adds its share times (X + Y / 4): 100 * (1 + 4 / 4) = 200 for methane.
    EXPECT_DOUBLE_EQ(out.HydrocarbonOxygen, 200);
    EXPECT_FALSE(out.Sooting);
    EXPECT_EQ(Codes(out), (std::vector<int>{415, 301, 304, 337, 703, 380}));   // no hydrogen sulphide, soot, SO2
    const double massFlow = 0.72 * 0.5 * 3600;
    // The mass flow is 0.72 * 0.5 * 3600 = 1296, so carbon monoxide is 0.02 * 1296 * 0.278 =
    // 7.20576, stored as 7.2058 after rounding to four decimals.
    EXPECT_DOUBLE_EQ(Find(out, 337)->GramsPerSecond, std::round(0.02 * massFlow * 0.278 * 1e4) / 1e4);
    EXPECT_GT(out.Print.value("DlF"), 0);
    EXPECT_DOUBLE_EQ(out.Print.value("VsF"), 30 + out.Print.value("DlF"));
}

TEST(FlareCalcTest, VelocityOfAFifthOfSoundIsSmokelessAndWritesAZeroSootRowOnRequest)
{
    const std::vector<TFlareComponent> gas = {Methane(100)};
    // A first run supplies the molar mass and adiabatic index, so the limit is taken from the
    // calculation's own printed values and not from constants repeated here.
    const double sound = SoundSpeed(CalculateFlare(FlareRow(100), gas, EFlareHydrocarbons::ByGroups, false));
    // Exactly a fifth of the sound speed still counts as smokeless, so the limit belongs to the
    // upper side. The last argument asks for the soot row even though its value is zero.
    const TFlareResult atBound = CalculateFlare(FlareRow(0.2 * sound), gas, EFlareHydrocarbons::ByGroups, true);
    EXPECT_FALSE(atBound.Sooting);
    // ASSERT stops the test here if the row is absent, because the next line dereferences the
    // pointer.
    ASSERT_NE(Find(atBound, 328), nullptr);
    EXPECT_EQ(Find(atBound, 328)->GramsPerSecond, 0);
    const TFlareResult below = CalculateFlare(FlareRow(0.19 * sound), gas, EFlareHydrocarbons::ByGroups, false);
    EXPECT_TRUE(below.Sooting);
    EXPECT_GT(Find(below, 328)->TonnesPerYear, 0);
}

TEST(FlareCalcTest, HydrocarbonModesChooseTheirPollutants)
{
    // The shares add up to 100. Codes 4 and 5 must merge into the single pollutant 402 in the
    // modes that list components.
    const std::vector<TFlareComponent> gas = {Methane(80), Butane(4, 12), Butane(5, 8)};
    const struct {
        EFlareHydrocarbons mode;
        std::vector<int> hydrocarbons;
    } cases[] = {
        {EFlareHydrocarbons::ByGroups, {415}},   // C6+ is empty
        {EFlareHydrocarbons::ByMethane, {410}},
        {EFlareHydrocarbons::ByComponent, {410, 402}},
        {EFlareHydrocarbons::Combined, {410, 402}},
    };
    for (const auto& c : cases) {
        std::vector<int> codes = Codes(CalculateFlare(FlareRow(100), gas, c.mode, false));
        // The list also holds combustion products, so only its leading entries are compared.
        // Hydrocarbons must therefore come first, in the expected order; a list that is too short
        // is padded with zeros and fails.
        codes.resize(c.hydrocarbons.size());
        EXPECT_EQ(codes, c.hydrocarbons) << int(c.mode);
    }
    const TFlareResult byComponent = CalculateFlare(FlareRow(100), gas, EFlareHydrocarbons::ByComponent, false);
    const TFlareResult byGroups = CalculateFlare(FlareRow(100), gas, EFlareHydrocarbons::ByGroups, false);
    // Both modes divide the same unburnt gas, so methane plus butanes must equal the group total.
    // The tolerance of 0.002 replaces exact equality because the sums are formed from separately
    // calculated rows.
    EXPECT_NEAR(Find(byComponent, 410)->TonnesPerYear + Find(byComponent, 402)->TonnesPerYear,
                Find(byGroups, 415)->TonnesPerYear, 0.002);
}

TEST(FlareCalcTest, ProductHeatAboveTheTopRowIsExtrapolated)
{
    TFlareComponent hot = Methane(100);
    hot.Tepl = 60000;
    const TFlareResult out = CalculateFlare(FlareRow(100), {hot}, EFlareHydrocarbons::ByGroups, false);
    const double heat = out.Print.value("TeplPrSg"), s3 = out.Print.value("Q3_8"), s4 = out.Print.value("Q4_8");
    // This guards the purpose of the test: without a heat above the top row the formula below
    // would check interpolation, not extrapolation.
    ASSERT_GT(heat, s4);
    // The line through the last two rows, 1900 and 2300 degrees, is carried on upwards. A heat
    // half a step above the top row would give 1900 + 1.5 * 400 = 2500.
    EXPECT_NEAR(out.Print.value("TempGS"), 1900 + (heat - s3) * 400 / (s4 - s3), 1e-9);
    EXPECT_GT(out.Print.value("TempGS"), 2300);
}

TEST(FlareCalcTest, EmptyCompositionGivesNothingAndDegenerateAirStops)
{
    EXPECT_TRUE(CalculateFlare(FlareRow(100), {}, EFlareHydrocarbons::ByGroups, true).Pollutants.empty());
    TInputRow row = FlareRow(100);
    // At -273 the absolute temperature 273 + TE is zero, which must end in ECalcInput and not in
    // infinite or undefined results.
    row.Set(QStringLiteral("TE"), -273);
    EXPECT_THROW(CalculateFlare(row, {Methane(100)}, EFlareHydrocarbons::ByGroups, true), ECalcInput);
}

TEST(FlareCalcTest, FlowsFollowTheEnteredValue)
{
    // The annual volume is in thousands: 36 * 1000 / (10 * 3600) = 1 per second.
    EXPECT_DOUBLE_EQ(FlareFlowFromAnnual(36, 10, 0.5).value("OBS"), 1);
    // Pi is 3.14 in these formulas. A more exact constant would fail the comparison, which allows
    // only a few units in the last place.
    EXPECT_DOUBLE_EQ(FlareFlowFromAnnual(36, 10, 0.5).value("SK"), 4 / (0.25 * 3.14));
    // Zero hours, and below a zero diameter, give 0 instead of a division by zero.
    EXPECT_EQ(FlareFlowFromAnnual(36, 0, 0.5).value("OBS"), 0);
    EXPECT_EQ(FlareVelocityFromFlow(1, 0).value("SK"), 0);
    EXPECT_DOUBLE_EQ(FlareFlowFromVelocity(2, 0.5), 0.3925);
}

// ---- pumps and valves ----

TEST(LeakCalcTest, PumpsSplitTheirLeakByContent)
{
    const TPumpResult out = CalculatePumps(Row({{"CIST", 2}, {"TUPL", SealTypeNumber(QStringLiteral("Торцовое"))},
                                                {"CUPL", 2}, {"TENV", 0.638}, {"VR", 8000}}),
                                           {{415, 60}, {416, 0}, {333, 40}});
    // The leak per second is 2 * 2 * 22.22 * 0.638 / 1000 = 0.0567, and over 8000 hours that makes
    // 0.0567 * 3.6 * 8000 / 1000 = 1.633 tonnes.
    EXPECT_NEAR(out.G, 1.633, 0.0005);
    EXPECT_NEAR(out.M, 0.0567, 0.00005);
    EXPECT_EQ(Codes(out), (std::vector<int>{415, 333}));
    EXPECT_DOUBLE_EQ(Find(out, 415)->TonnesPerYear, out.G * 0.6);
    // A substance with a zero share stays in Shares, in input order, but gets no pollutant row.
    ASSERT_EQ(out.Shares.size(), 3u);
    EXPECT_EQ(out.Shares[1].TonnesPerYear, 0);
    EXPECT_TRUE(out.RowChanges.isEmpty());
}

TEST(LeakCalcTest, PumpsTakeDefaultsAndEndWithoutHours)
{
    // TUPL and TENV are left out on purpose. Their defaults are reported through RowChanges even
    // though zero hours leave no pollutants.
    const TPumpResult out = CalculatePumps(Row({{"CIST", 1}, {"CUPL", 1}, {"VR", 0}}), {{415, 100}});
    EXPECT_DOUBLE_EQ(out.RowChanges.value("TUPL"), 38.89);
    EXPECT_DOUBLE_EQ(out.RowChanges.value("TENV"), 0.638);
    EXPECT_EQ(SealTypeText(out.RowChanges.value("TUPL")), QStringLiteral("Cальниковое"));
    EXPECT_TRUE(out.Pollutants.empty());
    EXPECT_EQ(DefaultLeakPollutants(), (std::vector<int>{415, 416, 2754, 602, 621, 616, 333}));
}

TEST(LeakCalcTest, BoxTextsMapToStoredNumbers)
{
    // The number 7 belongs to no seal and falls back to the last text. That text begins with a
    // Latin C, which has to survive any retyping of these literals.
    const std::pair<double, const char*> seals[] = {{22.22, "Торцовое"}, {5.56, "Двойное торцовое или безсальниковое"},
                                                    {38.89, "Cальниковое"}, {7, "Cальниковое"}};
    for (const auto& [number, text] : seals)
        EXPECT_EQ(SealTypeText(number), QString::fromUtf8(text)) << number;
    EXPECT_EQ(SealTypeNumber(QStringLiteral("Сальниковое")), 0);   // a Cyrillic first letter is not the box's text
    EXPECT_EQ(PumpMediumText(0.226), QStringLiteral("Тяжелые углеводороды"));
    EXPECT_EQ(PumpMediumText(0), QStringLiteral("Легкие жидкие углеводороды"));
    EXPECT_DOUBLE_EQ(PumpMediumNumber(QStringLiteral("Тяжелые углеводороды")), 0.226);
}

TEST(LeakCalcTest, ValveTypesAddUpPerPollutant)
{
    const TInputRow row = Row({{"CIST", 10}, {"VR", 8760}});
    const TValveResult one = CalculateValves(row, {{1, 20, true, 0.001, 0.05}}, {{415, 100}});
    // The two expectations agree with each other: 0.00001 grams per second over 8760 hours is
    // 0.00001 * 3.6 * 8760 / 1000 = 0.000315 tonnes.
    EXPECT_NEAR(Find(one, 415)->TonnesPerYear, 0.000315, 0.0000005);
    EXPECT_NEAR(Find(one, 415)->GramsPerSecond, 0.00001, 0.0000005);

    // Type 2 halves the count and doubles the leak, so it equals type 1 and the total doubles.
    // Type 3 is switched off by false; its large values would swamp the sum if it were counted.
    const TValveResult two = CalculateValves(row, {{1, 20, true, 0.001, 0.05}, {2, 10, true, 0.002, 0.05}, {3, 5, false, 1, 1}},
                                             {{415, 70}, {416, 30}});
    // Two active types times two substances give four shares, which are then summed into two
    // pollutants.
    EXPECT_EQ(two.Shares.size(), 4u);
    EXPECT_EQ(Codes(two), (std::vector<int>{415, 416}));
    EXPECT_NEAR(Find(two, 415)->TonnesPerYear, 2 * Find(one, 415)->TonnesPerYear * 0.7, 1e-15);
}

// ---- diesel plants ----

TEST(DieselCalcTest, DomesticPlantWithoutTechnology)
{
    const TDieselResult out = CalculateDiesel(Row({{"P", 100}, {"RASH", 50}}), {{"CO", {7.2, 30}}}, false);
    // Grams per second come from power, 100 * 7.2 / 3600 = 0.2, and tonnes per year from fuel, 50
    // * 30 / 1000 = 1.5.
    EXPECT_DOUBLE_EQ(Find(out, 337)->GramsPerSecond, 0.2);
    EXPECT_DOUBLE_EQ(Find(out, 337)->TonnesPerYear, 1.5);
    EXPECT_EQ(Codes(out), (std::vector<int>{337}));
}

TEST(DieselCalcTest, CorrectionsAndCodes)
{
    const TDieselEmissions table = {{"NO", {10, 40}}, {"CH", {3, 12}}, {"CH2O", {0.123456789, 0.5}}, {"B", {0.0000123, 0.00005}}};
    const TDieselResult foreign = CalculateDiesel(
        Row({{"P", 1800}, {"RASH", 1000}, {"MADEIN", 1}, {"PRTEHN", 4}, {"STOTNOX", 50}}), table, false);
    // The foreign plant's divisor for NO is 2.5, and STOTNOX of 50 per cent halves the rest,
    // leaving 2.
    EXPECT_DOUBLE_EQ(foreign.Corrected.at("NO").PerPower, 10 / 2.5 / 2);
    // The corrected oxides are 1800 * 2 / 3600 = 1 gram per second, split into 0.8 of code 301 and
    // 0.13 of code 304.
    EXPECT_DOUBLE_EQ(Find(foreign, 301)->GramsPerSecond, 0.8);
    EXPECT_DOUBLE_EQ(Find(foreign, 304)->GramsPerSecond, 0.13);
    EXPECT_TRUE(foreign.Has(2732));
    EXPECT_DOUBLE_EQ(Find(foreign, 1325)->GramsPerSecond, 1800 * 0.123456789 / 3.5 / 3600);   // full precision
    EXPECT_DOUBLE_EQ(Find(foreign, 703)->GramsPerSecond, 1800 * 0.0000123 / 3.5 / 3600);

    const TDieselResult gas = CalculateDiesel(Row({{"P", 360}, {"RASH", 1000}, {"TOPL", 1}}), table, true);
    // The fuel decides the code of CH: 415 for gas, 2732 for the liquid fuel above.
    EXPECT_TRUE(gas.Has(415));
    EXPECT_FALSE(gas.Has(2732));
    EXPECT_EQ(Find(gas, 328)->GramsPerSecond, 0);   // a substance without a row is 0, not a former value
}

TEST(DieselCalcTest, CleaningDegreeIsFittedIntoItsRange)
{
    // Zero is treated as not entered and takes the upper limit, while other values are clamped to
    // the nearer end of 20 to 40.
    const std::pair<int, int> cases[] = {{0, 40}, {10, 20}, {60, 40}, {30, 30}};
    for (const auto& [value, fitted] : cases)
        EXPECT_EQ(FitCleaningDegree(value, 20, 40), fitted) << value;
}

// ---- bakeries ----

TEST(BakeryCalcTest, KindsAddUpAndStorageChangesDust)
{
    const TBakeryResult mixed = CalculateBakery(Row({{"CMG", 1000}, {"CMT", 1}, {"PMPR", 50}}));
    ASSERT_EQ(mixed.Kinds.size(), 4u);
    // A PMPR of 50 averages the wheat and rye factors: (1.11 + 0.98) / 2 = 1.045. The same factors
    // appear in the second bakery, where 500 of rye gives 0.49.
    EXPECT_DOUBLE_EQ(mixed.Kinds[0].MudS, 1.045);
    EXPECT_DOUBLE_EQ(Find(mixed, 1061)->TonnesPerYear, 1.045);
    EXPECT_DOUBLE_EQ(mixed.Kinds[3].MudS, 0.043);

    const TBakeryResult bulk = CalculateBakery(Row({{"PMG", 1000}, {"PMT", 1}, {"RMG", 500}, {"RMT", 1}, {"SPOSOB", 1}}));
    // The last kind carries the flour dust, whose factor falls from 0.043 to 0.024 with SPOSOB set
    // to 1.
    EXPECT_DOUBLE_EQ(bulk.Kinds[3].MudP, 0.024);
    EXPECT_DOUBLE_EQ(Find(bulk, 1061)->TonnesPerYear, 1.11 + 0.49);
    EXPECT_EQ(Codes(bulk), (std::vector<int>{1061, 1317, 1555, 3721}));

    EXPECT_TRUE(CalculateBakery(Row({{"CMG", 1000}, {"CMT", 1}})).Pollutants.empty());   // no wheat share
}

// ---- dispersion candles ----

TEST(CandleCalcTest, MethaneShareGivesItsEmission)
{
    // The vector is a named, non-const variable because the calculation writes C and M back into
    // its elements, and they are checked below.
    std::vector<TCandleComponent> gas = {{1, 90, 0.717}, {4, 5, 2.5}, {5, 0, 2.5}, {12, 5, 1.2}};
    const TCandleResult out = CalculateCandle(Row({{"V", 31.536}, {"T", 8760}}), gas);
    // The flow is 31.536 * 1000 / (8760 * 3600) = 0.001. Methane's C is 90 * 0.717 * 10 = 645.3,
    // and their product is 0.6453 grams per second.
    EXPECT_DOUBLE_EQ(out.Q, 0.001);
    EXPECT_DOUBLE_EQ(gas[0].C, 645.3);
    EXPECT_DOUBLE_EQ(Find(out, 410)->GramsPerSecond, 0.6453);
    EXPECT_DOUBLE_EQ(Find(out, 410)->TonnesPerYear, 20.3501808);
    EXPECT_EQ(Codes(out), (std::vector<int>{410, 402}));   // 4 and 5 together, 12 has no pollutant
    EXPECT_EQ(gas[2].M, 0);
    EXPECT_THROW(CalculateCandle(Row({{"V", 31.536}, {"T", 0}}), gas), ECalcInput);
}

// ---- smoke ovens ----

TEST(SmokeOvenCalcTest, SharesThatDoNotFitRefuseTheCalculation)
{
    // The first share must be exactly 100, while the other three may be lower but not above 100.
    EXPECT_TRUE(SmokeOvenShareErrors({100, 50, 100, 100}).isEmpty());
    EXPECT_EQ(SmokeOvenShareErrors({99.9, 0, 0, 0}),
              QStringLiteral("Сумма массовых долей в газообразном топливе должна быть равна 100\nрасчет невозможен"));
    // Each of the four errors ends with a line break before the closing line, so the count of
    // breaks is the count of errors.
    EXPECT_EQ(SmokeOvenShareErrors({0, 101, 101, 101}).count(QLatin1Char('\n')), 4);
}

TEST(SmokeOvenCalcTest, GasOnlyOven)
{
    TSmokeOvenInput in;
    in.Row = Row({{"RASHG", 100}, {"P", 760}, {"D", 1}, {"T", 200}, {"PR", 8000}, {"RHO", 10}, {"QF", 0.3}});
    const double fuel[6] = {75, 25, 0, 0, 0.1, 0.01};
    std::copy(std::begin(fuel), std::end(fuel), in.Fuel);
    in.N2 = 78, in.O2 = 3, in.CO = 0.1, in.CH4 = 0.05, in.NO = 0.02;
    const TSmokeOvenResult out = CalculateSmokeOven(in);
    // The excess air is 78 / (78 - 3.76 * 2.85), about 1.159; the oxygen is first reduced by the
    // unburnt CH4 and CO.
    const double alpha = 78 / (78 - 3.76 * (3 - 0.05 - 0.1));
    EXPECT_DOUBLE_EQ(out.Alpha, alpha);
    const double v0 = 0.0889 * 75 + 0.265 * 25 + 0.0333 * (0 - 0.1);
    EXPECT_DOUBLE_EQ(out.RowChanges.value("VVP"), 0.112 * 25 + 0.0161 * alpha * v0);   // no steam term
    const double vt = out.RowChanges.value("VT");
    ASSERT_EQ(out.Flows.size(), 6u);
    EXPECT_DOUBLE_EQ(out.Flows[5].Flow, vt * 0.000007 * 1e-6);
    EXPECT_EQ(Codes(out), (std::vector<int>{337, 304, 410, 330, 2904, 703}));
    // Flows are in kilograms per hour: dividing by 3.6 gives grams per second, and 8000 hours /
    // 1000 gives the factor 8 for tonnes.
    EXPECT_DOUBLE_EQ(Find(out, 337)->GramsPerSecond, out.Flows[0].Flow / 3.6);
    EXPECT_DOUBLE_EQ(Find(out, 337)->TonnesPerYear, out.Flows[0].Flow * 8);

    in.Row.Set(QStringLiteral("D"), 0);
    EXPECT_THROW(CalculateSmokeOven(in), ECalcInput);
}

}   // namespace flares_calc
