// The combustion methods' calculations without windows or database: the sulphur-capture nomogram
// and the curve reader behind it, boilers, tube furnaces and forges.

#include "modules/methods/core/BoilerCalc.h"
#include "modules/methods/core/ForgeCalc.h"
#include "modules/methods/core/SulphurCapture.h"
#include "modules/methods/core/TubeFurnaceCalc.h"

#include "shared/data/ObFunc.h"

#include "CalcTestRows.h"

#include <gtest/gtest.h>
#include <map>
#include <cmath>
#include <initializer_list>
#include <utility>

using namespace methodbook;

namespace combustion_calc {

using calc_test::Find;
using calc_test::Row;

// ---- nomogram ----

TEST(SulphurCaptureTest, ReadsTheChosenCurveAndNothingOutsideIt)
{
    const struct {
        int item;
        double sulphur;
        bool found;
        int share;
    } cases[] = {
        {0, 0.05, true, 5},     // column 100 meets the 10 mg-eq curve at row 300
        {1, 0.05, true, 3},     // the same column on the 5 mg-eq curve: row 321
        {2, 0.05, true, 1},     // and on the 0 mg-eq curve: row 336
        {0, 0.005, false, 0},   // left of the curves
        {0, 0.19, false, 0},    // right of the raster
    };
    for (const auto& c : cases) {
        const TSulphurCaptureReading reading = ReadSulphurCapture(c.item, c.sulphur);
        EXPECT_EQ(reading.Row.has_value(), c.found) << c.item << ' ' << c.sulphur;
        EXPECT_EQ(reading.Share, c.share) << c.item << ' ' << c.sulphur;
    }
}

TEST(SulphurCaptureTest, TheCurveReaderServesChartsOfOtherScales)
{
    // A chart of 360 × 450 pixels whose points, in hundredths, lie at column 3x and row 450 − 3y.
    const int points[][2] = {{0, 145}, {3, 120}, {5, 109}, {8, 96}, {10, 89}, {12, 84}, {15, 80},
                             {20, 76}, {25, 73}, {30, 71}, {35, 69}, {45, 66}, {60, 62}, {65, 61}};
    TCurveChart chart{360, 450, {}};
    for (const auto& point : points)
        chart.Points.append(QPointF(3 * point[0], 450 - 3 * point[1]));
    const std::optional<int> row = chart.FirstRowFrom(135, 440, 0);
    ASSERT_TRUE(row);
    EXPECT_DOUBLE_EQ(std::round((450 - *row) / 3.0) / 100, 0.66);
    EXPECT_FALSE(chart.FirstRowFrom(360, 440, 0));
}

// ---- boilers ----

// A steam boiler at full load with the benz(a)pyrene inputs filled.
TInputRow SteamBoiler(std::initializer_list<std::pair<const char*, double>> values)
{
    TInputRow row = Row({{"RASTG", 1000}, {"RASGS", 30}, {"QIR", 20}, {"PRKOTL", 10}, {"PRKOTLN", 10}, {"KFA", 1.2},
                         {"QV", 300}, {"TEN", 150}, {"TEGV", 30}, {"ZERGOR", 10}, {"PLG", 0.8}, {"GMETOD", 1},
                         {"TMETOD", 1}});
    for (const auto& [name, value] : values)
        row.Set(QString::fromLatin1(name), value);
    return row;
}

TBoilerResult Boiler(const TInputRow& row, TBoilerReference reference)
{
    TBoilerResult result;
    CalculateBoiler(row, reference, result);
    return result;
}

TEST(BoilerCalcTest, SolidFuelWithKnownCombustiblesSplitsParticlesIntoAshAndSoot)
{
    const TBoilerResult result =
        Boiler(SteamBoiler({{"ISGORUN", 1}, {"GORUN", 5}, {"ART", 20}, {"ARG", 20}, {"AUN", 0.95}, {"N3", 0}}), {});
    EXPECT_DOUBLE_EQ(result.Print.value(QStringLiteral("Mtv")), 200);
    ASSERT_TRUE(Find(result, 2908));
    EXPECT_DOUBLE_EQ(Find(result, 2908)->TonnesPerYear, 190);
    EXPECT_DOUBLE_EQ(Find(result, 328)->TonnesPerYear, 10);
    EXPECT_TRUE(result.Flags.Ash);
}

TEST(BoilerCalcTest, GasWithKnownOxygenTakesTheUnroundedAirFactor)
{
    TBoilerReference gas;
    gas.FuelClass = 4;
    const TBoilerResult result = Boiler(SteamBoiler({{"ISKONCO2", 1}, {"KONCO2", 4.3}, {"KFGOR", 1}}), gas);
    const double shift = 4.3 - 5;
    EXPECT_EQ(result.Print.value(QStringLiteral("Ba")), 1 - 0.1 * shift * shift - 0.3 * shift);
    EXPECT_EQ(result.Print.value(QStringLiteral("_Q")), 1);
    EXPECT_FALSE(Find(result, 328));   // no particles for gas
    EXPECT_TRUE(result.Flags.NitrogenOxides && result.Flags.CarbonMonoxide);
}

TEST(BoilerCalcTest, FuelOilOfKind34WithoutCoefficientsWritesSootVanadiumAndBenzopyrene)
{
    TBoilerReference oil;
    oil.FuelClass = 5;
    oil.FuelKind = 34;
    oil.Ktopl = 0.3;
    const TBoilerResult result = Boiler(SteamBoiler({{"NUTV", 70}, {"VANAD", 0.01}}), oil);
    EXPECT_DOUBLE_EQ(result.Q4, 0.1);
    for (int code : {328, 2904, 703})
        ASSERT_TRUE(Find(result, code)) << code;
    EXPECT_GT(Find(result, 2904)->TonnesPerYear, 0);
    EXPECT_GT(Find(result, 703)->TonnesPerYear, 0);

    // Below an excess air of 1.08 a steam boiler on fuel oil gives no benz(a)pyrene, but its row.
    const TBoilerResult lean = Boiler(SteamBoiler({{"NUTV", 70}, {"KFA", 1.05}}), oil);
    ASSERT_TRUE(Find(lean, 703));
    EXPECT_EQ(Find(lean, 703)->GramsPerSecond, 0);
    EXPECT_EQ(Find(lean, 703)->TonnesPerYear, 0);
}

TEST(BoilerCalcTest, SulphurDioxideKeepsWhatFlyAshAndWetCollectorsDoNotBind)
{
    struct Case
    {
        int fuelClass, fuelKind, liquidSlag, wet;
        double bound, caught;
    };
    for (const Case& c : {Case{0, 31, 0, 0, 0.02, 0}, Case{0, 32, 1, 0, 0.2, 0}, Case{0, 32, 0, 0, 0.5, 0},
                          Case{0, 33, 1, 0, 0.05, 0}, Case{0, 33, 0, 0, 0.2, 0}, Case{0, 5, 1, 0, 0.1, 0},
                          Case{1, 32, 0, 0, 0.15, 0}, Case{3, 0, 0, 0, 0.15, 0}, Case{2, 7, 0, 0, 0.8, 0},
                          Case{2, 6, 0, 0, 0.5, 0}, Case{4, 0, 0, 0, 0, 0}, Case{5, 0, 0, 0, 0.02, 0},
                          Case{0, 31, 0, 1, 0.02, 0.3}, Case{2, 7, 0, 1, 0.8, 0.3}}) {
        TBoilerReference reference;
        reference.FuelClass = c.fuelClass;
        reference.FuelKind = c.fuelKind;
        const TBoilerResult result = Boiler(
            SteamBoiler({{"SRV", 1}, {"SHLAK", double(c.liquidSlag)}, {"ISMOKRZ", double(c.wet)}, {"N2", 30}}), reference);
        const QString name = QStringLiteral("class %1, kind %2, slag %3, wet %4").arg(c.fuelClass).arg(c.fuelKind).arg(c.liquidSlag).arg(c.wet);
        EXPECT_DOUBLE_EQ(result.Print.value(QStringLiteral("N1")), c.bound) << name.toStdString();
        EXPECT_DOUBLE_EQ(result.Print.value(QStringLiteral("N2")), c.caught) << name.toStdString();
        // 1 % sulphur of 1000 t at a density of 0.8
        ASSERT_TRUE(Find(result, 330)) << name.toStdString();
        EXPECT_NEAR(Find(result, 330)->TonnesPerYear, 16 * (1 - c.bound) * (1 - c.caught), 1e-9) << name.toStdString();
    }
}

TEST(BoilerCalcTest, TheCalculationSetsColumnsOfItsRow)
{
    TBoilerReference coal;
    coal.FuelClass = 3;
    const TBoilerResult sieve = Boiler(SteamBoiler({{"TYPETOPL", 5}, {"R6", 0}}), coal);
    EXPECT_EQ(sieve.RowChanges.value(QStringLiteral("R6")), 50);

    const TBoilerResult hotWater = Boiler(SteamBoiler({{"TIPKOTL", 1}, {"WORKTIME", 5000}}), coal);
    const double perSecond = RoundDigits(30.0 / 1000, 6);
    EXPECT_DOUBLE_EQ(hotWater.RowChanges.value(QStringLiteral("PRKOTL")), perSecond * 20);
    EXPECT_DOUBLE_EQ(hotWater.RowChanges.value(QStringLiteral("PRKOTLN")), 1000 * 20 / 5000.0 / 3.6);
}

TEST(BoilerCalcTest, MissingInputsStopWithTheirMessage)
{
    TBoilerReference coal, gas;
    gas.FuelClass = 4;
    const struct {
        TInputRow row;
        TBoilerReference reference;
        const char* field;
        const char* message;
    } cases[] = {
        {SteamBoiler({{"ZERGOR", 0}}), coal, "ZERGOR", "Не задано зеркало горения"},
        {SteamBoiler({{"PLG", 0}}), gas, "PLG", "Не задана плотность газа"},
        {SteamBoiler({{"QV", 0}}), coal, "QV", "Не задано теплонапряжение топочного объема"},
        {SteamBoiler({{"ISQV", 1}}), coal, "VT", "Не заполнен объем топочной камеры"},
        {SteamBoiler({{"TEN", 0}}), coal, "TEN", "Не задана температура насыщения"},
        {SteamBoiler({{"TIPKOTL", 1}}), coal, "WORKTIME", "Не задано время работы котла, ч/год"},
        {SteamBoiler({{"PRKOTLN", 0}, {"ISKONCO2", 1}, {"KONCO2", 3}}), gas, "PRKOTLN",
         "Не задана номинальная паропроизводительность котла"},
    };
    for (const auto& c : cases) {
        TBoilerResult result;
        try {
            CalculateBoiler(c.row, c.reference, result);
            ADD_FAILURE() << c.field;
        } catch (const ECalcInput& error) {
            EXPECT_EQ(error.Message, QString::fromUtf8(c.message));
            EXPECT_EQ(error.Field, QLatin1String(c.field));
        }
        for (const TPollutantRow& row : result.Pollutants)
            EXPECT_TRUE(std::isfinite(row.GramsPerSecond) && std::isfinite(row.TonnesPerYear)) << c.field;
    }
}

TEST(BoilerCalcTest, FlueGasVolumeFromTheComposition)
{
    TInputRow methane = Row({{"CH4", 100}});
    // VO = 0.0476 × 200; VH2O = 0.01 × 200 + 0.0161 × VO; VRO = 0.01 × 100 + 0.79 × VO + VH2O.
    const double vo = 0.0476 * 200;
    EXPECT_NEAR(FlueGasVolume(methane, true, 1.2), 0.2 * vo + 1 + 0.79 * vo, 1e-12);
    EXPECT_DOUBLE_EQ(methane(QStringLiteral("SUMCH2")), 400);
}

// ---- tube furnaces ----

TEST(TubeFurnaceCalcTest, GasOnly)
{
    TTubeFurnaceResult result;
    CalculateTubeFurnace(Row({{"RMG", 1000}, {"PLOT", 0.8}, {"VR", 8000}, {"KFIZ", 1.2}, {"TE", 200}, {"DI", 1}}),
                         {1, 1, 2, 2, 2, 1, 1}, result);
    EXPECT_DOUBLE_EQ(result.Print.value(QStringLiteral("B")), 125);
    EXPECT_DOUBLE_EQ(result.Print.value(QStringLiteral("BG")), 100);
    std::map<int, TTubeFurnacePrintRow> printed;
    for (const auto& row : result.PrintRows)
        printed[row.Code] = row;
    EXPECT_DOUBLE_EQ(printed[337].Mass, 0.15);
    EXPECT_DOUBLE_EQ(printed[410].Mass, 0.015);
    EXPECT_DOUBLE_EQ(printed[703].Concentration, 7e-6);
    // No hydrogen sulphide: the pair still goes to the results, the printed table has no row.
    EXPECT_EQ(printed.count(330), 0u);
    ASSERT_TRUE(Find(result, 330));
    EXPECT_EQ(Find(result, 330)->TonnesPerYear, 0);
}

TEST(TubeFurnaceCalcTest, LiquidFuelAndTheGasUnits)
{
    TTubeFurnaceResult result;
    CalculateTubeFurnace(Row({{"RMG", 1000}, {"PLOT", 0.8}, {"VR", 8000}, {"KFIZ", 1.2}, {"VIDT", 1}, {"RASJT", 80}}),
                         {1, 1, 2, 2, 2, 1, 3}, result);
    EXPECT_DOUBLE_EQ(result.PrintRows.back().Concentration, 4e-5);
    EXPECT_DOUBLE_EQ(result.Print.value(QStringLiteral("AJ")), 3);
    double rmg = 0;
    ASSERT_TRUE(GasVolumeFromTonnes(80, 0.8, rmg));
    EXPECT_DOUBLE_EQ(rmg, 100);
    EXPECT_FALSE(GasVolumeFromTonnes(80, 0, rmg));
    EXPECT_THROW(CalculateTubeFurnace(Row({{"RMG", 1000}}), {}, result), ECalcInput);
}

// ---- forges ----

TForgeResult Forge(const TInputRow& row, const TForgeReference& reference)
{
    TForgeResult result;
    CalculateForge(row, reference, result);
    return result;
}

TEST(ForgeCalcTest, OilBaths)
{
    const TForgeResult tempering = Forge(Row({{"TEHOP", 1}, {"MDG", 1000}, {"MAXMD", 100}, {"VRD", 0}}), {});
    EXPECT_DOUBLE_EQ(Find(tempering, 2735)->TonnesPerYear, 0.00008);
    EXPECT_EQ(Find(tempering, 2735)->GramsPerSecond, 0);
    const TForgeResult quenching = Forge(Row({{"MDG", 1000}, {"MAXMD", 360}, {"VRD", 1}}), {});
    EXPECT_DOUBLE_EQ(Find(quenching, 2735)->GramsPerSecond, 0.01);
}

TEST(ForgeCalcTest, FuelClasses)
{
    TForgeReference gas;
    gas.FuelClass = 4;
    gas.QR = 35, gas.Q3 = 0.5, gas.AR = 1, gas.SR = 1, gas.X = 1;
    const TForgeResult gasResult = Forge(Row({{"RASTG", 100}, {"VR", 1000}}), gas);
    EXPECT_FALSE(Find(gasResult, 330));
    EXPECT_FALSE(Find(gasResult, 2908));
    EXPECT_DOUBLE_EQ(gasResult.Print.value(QStringLiteral("R")), 0.5);

    TForgeReference coal;
    coal.AR = 20, coal.SR = 1, coal.X = 0.0023;
    const TForgeResult dry = Forge(Row({{"RASTG", 100}, {"VR", 1000}}), coal);
    const TForgeResult wet = Forge(Row({{"RASTG", 100}, {"VR", 1000}, {"ISMOKRZ", 1}}), coal);
    EXPECT_DOUBLE_EQ(Find(wet, 330)->TonnesPerYear, 0.75 * Find(dry, 330)->TonnesPerYear);
    ASSERT_TRUE(Find(dry, 2908));
    EXPECT_EQ(dry.SolidsName, QStringLiteral("Пыль неорганическая"));

    TForgeReference oil;
    oil.FuelClass = 5, oil.FuelKind = 34, oil.AR = 0.1, oil.X = 0.01, oil.Q3 = 0.2, oil.QR = 40;
    const TForgeResult oilResult = Forge(Row({{"RASTG", 100}, {"VR", 1000}}), oil);
    EXPECT_DOUBLE_EQ(oilResult.Print.value(QStringLiteral("q4")), 0.1);
    const double vanadium = Find(oilResult, 2904)->TonnesPerYear;
    EXPECT_DOUBLE_EQ(Find(oilResult, 328)->TonnesPerYear,
                     RoundDigits(oilResult.Print.value(QStringLiteral("MOGTV")) - vanadium, 6));
}

}   // namespace combustion_calc
