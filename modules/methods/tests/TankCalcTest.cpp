// The calculations of oil-product tanks (refineries, fuel depots, filling stations), transport
// tanks, separators and drain tanks, without windows or database.

#include "modules/methods/core/TankCalc.h"
#include "modules/methods/core/TransportTankCalc.h"
#include "modules/methods/core/VesselCalc.h"

#include "CalcTestRows.h"

#include "shared/data/ObFunc.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace methodbook;

namespace tank_calc {

using calc_test::Find;
using calc_test::Row;

// ---- tank coefficients ----

struct TKpCase
{
    // Shown when a check fails, since the loop would otherwise not tell which case broke.
    const char* Name;
    TTankRules Rules;
    // Passed to the row as TIP, KAT, SRSOKR, KONSTR and OB.
    double Tip, Kat, Srsokr, Konstr, Ob;
    // The expected coefficients: KpMax enters the maximum emission and KpCp the yearly one.
    double KpMax, KpCp;
};

TEST(TankCoefficients, TableByModeMeansCategoryConstructionAndVolume)
{
    // The cases come in near pairs that differ in one input. Buried refinery tanks drop from 0.82
    // to 0.75 between 400 and 2000 m3, and the depot's 2000 against 2000.5 shows that the upper
    // bound of a volume band belongs to the band.
    const TKpCase cases[] = {
        {"refinery Б buried 400", RefineryTankRules, 0, 1, 0, 1, 400, 0.82, 0.57},
        {"refinery Б buried 2000", RefineryTankRules, 0, 1, 0, 1, 2000, 0.75, 0.53},
        {"refinery А vertical 2000", RefineryTankRules, 0, 0, 0, 0, 2000, 0.8, 0.56},
        {"buffer", RefineryTankRules, 1, 2, 1, 2, 50, 0.1, 0.1},
        {"pontoon ignores construction", RefineryTankRules, 0, 2, 1, 2, 100, 0.2, 0.14},
        {"depot leveling roof 300", DepotTankRules, 0, 0, 3, 0, 300, 0.13, 0.087},
        {"depot А vertical 2000", DepotTankRules, 0, 0, 0, 0, 2000, 0.83, 0.58},
        {"depot above 2000", DepotTankRules, 0, 0, 0, 0, 2000.5, 0.8, 0.56},
    };
    for (const TKpCase& c : cases) {
        // COUNTPR, CIST and a density of 1 don't affect the values compared here; they keep the
        // divisor of the turnover count above zero.
        const TTankCoefficients k = SetTankCoefficients(
            Row({{"TIP", c.Tip}, {"KAT", c.Kat}, {"SRSOKR", c.Srsokr}, {"KONSTR", c.Konstr}, {"OB", c.Ob},
                 {"COUNTPR", 1}, {"CIST", 1}}),
            c.Rules, 1);
        EXPECT_DOUBLE_EQ(k.KpMax, c.KpMax) << c.Name;
        EXPECT_DOUBLE_EQ(k.KpCp, c.KpCp) << c.Name;
    }
}

TEST(TankCoefficients, TurnoversGiveTheirCoefficientAndTheDepotCountsThemOnlyWhenHeated)
{
    // A band starts at its lower bound: exactly 30 turnovers already give 2.25, while 29.99 still
    // give 2.5.
    EXPECT_DOUBLE_EQ(TurnoverCoefficient(30), 2.25);
    EXPECT_DOUBLE_EQ(TurnoverCoefficient(29.99), 2.5);
    EXPECT_DOUBLE_EQ(TurnoverCoefficient(100), 1.35);
    const TInputRow row = Row({{"OB", 100}, {"CIST", 2}, {"COUNTPR", 5000}});   // n = 5000 / (100 × 0.5 × 2) = 50
    const TTankCoefficients refinery = SetTankCoefficients(row, RefineryTankRules, 0.5);
    EXPECT_EQ(refinery.Turnovers, 50);
    EXPECT_DOUBLE_EQ(*refinery.Kob, 2.0);
    // The row says nothing of heating, so under depot rules the same input leaves Kob empty and
    // the turnovers at 0.
    const TTankCoefficients depot = SetTankCoefficients(row, DepotTankRules, 0.5);
    EXPECT_FALSE(depot.Kob);
    EXPECT_EQ(depot.Turnovers, 0);
    // The number of tanks and the density are both divisors of the turnover count, so a zero in
    // either must be refused before dividing.
    EXPECT_THROW(CheckTurnoverInputs(Row({{"OB", 100}, {"CIST", 0}}), 0.8), ECalcInput);
    EXPECT_THROW(CheckTurnoverInputs(Row({{"OB", 100}, {"CIST", 1}}), 0), ECalcInput);
}

// ---- refinery ----

TInputRow RefineryRow(int kind)
{
    // The common refinery input; kind goes to TIPVBR and selects the way of calculating. Tests
    // that need more columns set them on the returned copy.
    return Row({{"TIPVBR", kind}, {"TIP", 0}, {"KAT", 0}, {"SRSOKR", 0}, {"KONSTR", 0}, {"OB", 1000}, {"OBSM", 100},
                {"COUNTPR", 24000}, {"PLOT", 0.8}, {"CIST", 1}, {"ATD38", 300}, {"TEMAX", 30}, {"TEMIN", 10}});
}

TEST(RefineryTank, OilVapoursSplitByTheProductAndStopWithoutMolarMass)
{
    TRefineryReferences refs;
    refs.Molm = 60, refs.KtMax = 0.8, refs.KtMin = 0.5, refs.Kb = 1.0;
    // 602 has a share of 0 and gets no result row, which is why two pollutants are expected from
    // three entries.
    refs.Composition = {{415, 70}, {416, 30}, {602, 0}};
    const TCalcOutput out = CalculateRefineryTank(RefineryRow(0), refs);
    // 1000 m3 takes 0.83 / 0.58; n = 24000 / 800 = 30 gives 2.25.
    const double mos = RoundDigits(300 * 60 * 0.8 * 0.83 * 1.0 * 100 * 0.163 / 1e4, 6);
    EXPECT_NEAR(out.Print.value("MOS"), mos, 1e-6);
    EXPECT_DOUBLE_EQ(out.Print.value("KOB"), 2.25);
    ASSERT_EQ(out.Pollutants.size(), 2u);
    EXPECT_NEAR(Find(out, 415)->GramsPerSecond, mos * 0.7, 1e-6);
    refs.Molm = 0;
    // Written as try and catch because the text of the message matters here and not just its type;
    // FAIL catches the case where nothing is thrown.
    try {
        CalculateRefineryTank(RefineryRow(0), refs);
        FAIL();
    } catch (const ECalcInput& error) {
        EXPECT_EQ(error.Message, QStringLiteral("Не указана молекулярная масса"));
    }
}

TEST(RefineryTank, ComponentsWriteTheMixtureDensityAndOneRowAPollutant)
{
    TRefineryReferences refs;
    const TAntoine benzene{6.9, 1211, 220.8};
    // Two components share the pollutant code 602, so their emissions have to end up in one row.
    refs.Components = {{602, QStringLiteral("Бензол"), 50, 78.1, 0.7, benzene, benzene},
                       {602, QStringLiteral("Бензол 2"), 50, 78.1, 0.9, benzene, benzene}};
    refs.Factors = {{50, 1.0}, {200, 1.2}};
    TInputRow row = RefineryRow(1);
    row.Set(QStringLiteral("PLOT"), 0.5);   // typed, replaced by the mixture's
    const TCalcOutput out = CalculateRefineryTank(row, refs);
    // The mixture's density is the mean weighted by shares: 0.5 × 0.7 + 0.5 × 0.9 = 0.8. It comes
    // back in RowChanges, apart from the pollutants, for the caller to write into the row.
    EXPECT_DOUBLE_EQ(out.RowChanges.value("PLOT"), 0.8);
    ASSERT_EQ(out.Pollutants.size(), 1u);
    EXPECT_GT(out.Pollutants[0].TonnesPerYear, 0);
    // One component without a density is enough to stop the calculation.
    refs.Components[1].Pl = 0;
    EXPECT_THROW(CalculateRefineryTank(RefineryRow(1), refs), ECalcInput);
}

TEST(RefineryTank, AntoinePressuresAndTheirFactor)
{
    const TTankComponent c{602, QStringLiteral("Бензол"), 10, 78.1, 0.88, {6.9, 1211, 220.8}, {6.9, 1211, 220.8}};
    const TComponentProperties p = ComponentProperties(c, 30, 10, {{50, 1.0}, {200, 1.2}});
    // The power comes to about 117.88, so the expected 118 also shows that the pressure is rounded
    // to a whole number.
    EXPECT_DOUBLE_EQ(*p.Pmax, 118);   // 10^(6.9 − 1211 / 250.8)
    // The factor is taken from the first row whose pressure isn't below 118, here the one of 200.
    EXPECT_DOUBLE_EQ(*p.Kb, 1.2);
    EXPECT_DOUBLE_EQ(*p.Xi, 0.1);
    EXPECT_DOUBLE_EQ(*ComponentProperties(c, 30, 10, {{50, 1.0}}).Kb, 1.0);   // no row at or above Pmax
    // At 30 degrees C = −30 makes the divisor t + C zero, and so do 0 degrees with C = 0. Both
    // pressures stay empty instead of becoming infinite.
    const TComponentProperties missing = ComponentProperties({1, {}, 10, 1, 1, {0, 0, -30}, {}}, 30, 0, {});
    EXPECT_FALSE(missing.Pmax);
    EXPECT_FALSE(missing.Pmin);
    // The shares add up to 120, so the 20 above 100 are taken off the entered 40. A sum of exactly
    // 100 needs no cut and returns nothing.
    EXPECT_EQ(*LoweredShare({50, 30, 40}, 40), 20);
    EXPECT_FALSE(LoweredShare({50, 50}, 50));
}

TEST(RefineryTank, SeasonalDieselTakesTheLargerConcentrationForTheMaximum)
{
    TInputRow row = RefineryRow(2);
    row.Set(QStringLiteral("PROD2"), static_cast<double>(DieselFuelProduct));
    // Turns on separate summer and winter concentrations, KONC20 and KONC20Z.
    row.Set(QStringLiteral("DIZISDIF"), 1);
    row.Set(QStringLiteral("KONC20"), 3);
    row.Set(QStringLiteral("KONC20Z"), 5);
    TRefineryReferences refs;
    refs.KtMax = 0.8, refs.KtMin = 0.5;
    refs.Composition = {{2754, 100}};
    const TCalcOutput out = CalculateRefineryTank(row, refs);
    // The maximum uses the larger of 3 and 5: 5 × 0.8 × 0.83 × 100 / 3600 is about 0.0922.
    EXPECT_NEAR(out.Print.value("MOS"), 5 * 0.8 * 0.83 * 100 / 3600, 1e-6);
    // The yearly emission doesn't take the larger one for both seasons: summer's 3 goes with KtMax
    // and winter's 5 with KtMin, 2.4 + 2.5 = 4.9.
    EXPECT_NEAR(out.Print.value("MOG"), (3 * 0.8 + 5 * 0.5) * 0.58 * 2.25 * 24000 / (0.8 * 2e6), 1e-6);
    EXPECT_DOUBLE_EQ(out.Print.value("KONCMAX"), 5);
    EXPECT_EQ(RefineryTemplate(row), QStringLiteral("RastetTehRez2diz.dbr"));
    // With the flag off the winter value stays in the row but is ignored, in the template as well
    // as in the maximum.
    row.Set(QStringLiteral("DIZISDIF"), 0);
    EXPECT_EQ(RefineryTemplate(row), QStringLiteral("RastetTehRez2.dbr"));
    EXPECT_NEAR(CalculateRefineryTank(row, refs).Print.value("MOS"), 3 * 0.8 * 0.83 * 100 / 3600, 1e-6);
}

// ---- depots and filling stations ----

TEST(DepotTank, StorageVapoursOfTheFirstVolumeHoldingTheTankAndTheProductsOwnCode)
{
    // Out of order on purpose: for a tank of 450 the answer is the smallest volume that holds it,
    // 500, and not the 700 that comes first. For 800 nothing is large enough and the vapours are
    // 0.
    const std::vector<std::pair<double, double>> storage = {{700, 3}, {400, 1}, {500, 2}};
    EXPECT_DOUBLE_EQ(StorageVapours(storage, 450), 2);
    EXPECT_DOUBLE_EQ(StorageVapours(storage, 800), 0);

    TDepotReferences refs;
    refs.C1 = 360, refs.Y2 = 100, refs.Y3 = 200, refs.Knp = 0.5, refs.Storage = storage, refs.ProductCode = 2754;
    refs.Composition = {{415, 50}, {416, 50}};
    const TInputRow row = Row({{"TIP", 0}, {"KAT", 0}, {"SRSOKR", 0}, {"KONSTR", 0}, {"OB", 450}, {"OBSM", 10},
                               {"COUNT_OZ", 1000}, {"COUNT_VL", 1000}, {"CIST", 2}});
    const TCalcOutput out = CalculateDepotTank(row, refs);
    // A product with its own code puts the whole emission under that code and sets the composition
    // aside; with code 0 below, the two shares of the composition count again.
    ASSERT_EQ(out.Pollutants.size(), 1u);
    EXPECT_EQ(out.Pollutants[0].Code, 2754);
    EXPECT_DOUBLE_EQ(out.Print.value("Gxp"), 2);
    EXPECT_NEAR(out.Pollutants[0].GramsPerSecond, 360 * 0.83 * 10 / 3600.0, 1e-5);
    // 100 × 1000 + 200 × 1000 = 300000 gives 0.249 t, and storage adds 0.5 × 2 × 2 = 2 t for two
    // tanks, 2.249 t in all.
    EXPECT_NEAR(out.Pollutants[0].TonnesPerYear, 300000 * 0.83 / 1e6 + 0.5 * 2 * 2, 1e-5);
    // Without heating there is no turnover coefficient, so it's missing from the print values
    // rather than zero.
    EXPECT_FALSE(out.Print.contains("KOB"));
    refs.ProductCode = 0;
    EXPECT_EQ(CalculateDepotTank(row, refs).Pollutants.size(), 2u);
}

TEST(FillingStation, SpillsDrainingAndTheTanksCount)
{
    // The first number is the kind of row: 0 for filling the storage tank, 1 and 2 for the two
    // seasons of filling vehicle tanks. The other three are the concentrations above ground,
    // buried and in vehicle tanks.
    const std::vector<TStationConcentration> rows = {{0, 500, 400, 0}, {1, 300, 200, 900}, {2, 600, 500, 1200}};
    const TInputRow row = Row({{"PROD", 2}, {"KONSTR", 1}, {"COUNTPR", 12}, {"VRSLIV", 1200}, {"COUNT_OZ", 100},
                               {"COUNT_VL", 300}, {"CIST", 1}});
    const TCalcOutput out = CalculateFillingStation(row, rows, {{415, 100}});
    // Spills are 50 g for each m3 of this product: 400 × 50 / 10^6.
    EXPECT_DOUBLE_EQ(out.Print.value("MogPr"), 0.02);
    EXPECT_DOUBLE_EQ(out.Print.value("Mos"), 400 * 12 / 1200.0);                      // the buried column
    EXPECT_DOUBLE_EQ(out.Print.value("MogZba"), (900 * 100 + 1200 * 300) / 1e6);     // KONCBAK for any construction
    TInputRow more = row;
    more.Set(QStringLiteral("CIST"), 5);
    // The whole print map is compared, so five tanks must leave all the printed values as they
    // were with one.
    EXPECT_EQ(CalculateFillingStation(more, rows, {{415, 100}}).Print, out.Print);
    EXPECT_EQ(DefaultDrainingTime(3), 3600);
    EXPECT_EQ(DefaultDrainingTime(1), 1200);
    // The draining time divides the maximum emission, so zero is refused.
    more.Set(QStringLiteral("VRSLIV"), 0);
    EXPECT_THROW(CalculateFillingStation(more, rows, {}), ECalcInput);
}

// ---- separators and drain tanks ----

TEST(Separator, CompressibilityIsTheLargestRootOrTheDefault)
{
    EXPECT_NEAR(CompressibilityFactor(1.5, 0.5), 0.9522, 5e-5);
    EXPECT_NEAR(CompressibilityFactor(0.9, 0.2), 0.9009, 5e-5);
    // Without a critical temperature or pressure no reduced value can be formed, so either zero
    // gives the default 0.9.
    EXPECT_DOUBLE_EQ(SeparatorZ(20, 10, 0, 45), 0.9);
    EXPECT_DOUBLE_EQ(SeparatorZ(20, 10, 190, 0), 0.9);
}

TEST(Separator, SameCodeSumsAndDivisionsEndWithAMessage)
{
    const TInputRow row = Row({{"CIST", 2}, {"OBAPP", 10}, {"OBJ", 2}, {"ATD", 5}, {"TE", 20}, {"VR", 8000}, {"M", 0.1}});
    // The first row has a molar mass of its own and the second only the book's. The third has
    // neither, but its share is 0, so it's skipped and doesn't stop the calculation.
    const std::vector<TSeparatorComponent> list = {{415, QStringLiteral("Метан"), 60, 0, 16, 0, 0.95},
                                                   {415, QStringLiteral("Метан"), 40, 0, 0, 16, 0.95},
                                                   {416, QStringLiteral("Гексан"), 0, 0, 0, 0, 0.9}};
    const TSeparatorResult out = CalculateSeparator(row, list);
    ASSERT_EQ(out.Pollutants.size(), 1u);
    const double vpg = 10 * (1 - 0.2);
    // The 1.0 is the summed share of the two rows of 415, 60 and 40 percent; 293 is 20 degrees in
    // kelvins.
    const double g = 2 * 0.1 * 0.037 * 5 * vpg * 1.0 * std::sqrt(16 / (0.95 * 293));
    EXPECT_NEAR(out.Pollutants[0].TonnesPerYear, 8000 * g / 1000, 1e-9);
    EXPECT_DOUBLE_EQ(out.Components[1].Molm, 16);   // taken from the book
    EXPECT_FALSE(out.Components[2].Calculated);
    EXPECT_DOUBLE_EQ(out.Print.value("Vpg"), 8);
    TInputRow empty = row;
    empty.Set(QStringLiteral("OBAPP"), 0);
    EXPECT_THROW(CalculateSeparator(empty, list), ECalcInput);
    try {
        // The same substance without a molar mass, now with a share of 10, does stop the
        // calculation, and the message names it.
        CalculateSeparator(row, {{416, QStringLiteral("Гексан"), 10, 0, 0, 0, 0.9}});
        FAIL();
    } catch (const ECalcInput& error) {
        EXPECT_EQ(error.Message, QStringLiteral("Не определена молярная масса для Гексан"));
    }
}

TEST(Separator, GasMolarMassByGroups)
{
    // Groups 1 and 3 count as light, 16 × 0.8 + 44 × 0.1 = 17.2, and group 7 as heavy, 8.6. With
    // no share above zero there is nothing to divide by, and Calculated stays false.
    const TGasMolarMass gas = CalculateGasMolarMass({{1, 80, 16}, {3, 10, 44}, {7, 10, 86}, {10, 0, 28}});
    EXPECT_TRUE(gas.Calculated);
    EXPECT_DOUBLE_EQ(gas.Mass, 12.8 + 4.4 + 8.6);
    EXPECT_DOUBLE_EQ(gas.Light, 17.2);
    EXPECT_DOUBLE_EQ(gas.Heavy, 8.6);
    EXPECT_NEAR(gas.Mold[0] + gas.Mold[1] + gas.Mold[2], 1, 1e-12);
    EXPECT_FALSE(CalculateGasMolarMass({{1, 0, 16}}).Calculated);
}

TEST(DrainTank, BreatherCoefficientAndTheLightGasFactor)
{
    EXPECT_DOUBLE_EQ(BreatherCoefficient(150, 100), 0.97);
    EXPECT_DOUBLE_EQ(BreatherCoefficient(2500, 100), 0.07);
    EXPECT_DOUBLE_EQ(BreatherCoefficient(50, 100), 1.0);

    const TInputRow row = Row({{"CIST", 1}, {"TIP", 0}, {"DL", 10000}, {"DI", 2}, {"ZTR", 1000}, {"DTR", 50}, {"TE", 20},
                               {"VR", 8760}, {"OBAPP", 10}, {"OBJ", 5}});
    // Runs the same tank with one component and varies just its molar mass, so the ratio of two
    // flows isolates the light gas factor.
    const auto flow = [&row](double molm) {
        const TDrainResult out = CalculateDrainTank(row, {{415, QStringLiteral("УВ"), 10, 100, molm, 0, 0.1}});
        return out.Components[0].Vi;
    };
    // The factor 1.82 applies at 28 and no longer at 29.
    EXPECT_NEAR(flow(28) / flow(29), 1.82, 1e-4);
    const TDrainResult twice =
        CalculateDrainTank(row, {{415, QStringLiteral("УВ"), 10, 100, 30, 0, 0.1}, {415, QStringLiteral("УВ"), 10, 100, 30, 0, 0.1}});
    ASSERT_EQ(twice.Pollutants.size(), 1u);
    // Two equal rows with one code must add up to twice the emission of either.
    EXPECT_NEAR(twice.Pollutants[0].GramsPerSecond, 2 * *twice.Components[0].Mos, 1e-12);
    EXPECT_THROW(CalculateDrainTank(row, {{415, QStringLiteral("УВ"), 10, 0, 30, 0, 0.1}}), ECalcInput);   // ΣX 0
}

// ---- transport tanks ----

TEST(TransportTank, MeasuredMaximumAndTheCurves)
{
    const TInputRow row = Row({{"VARMOS", 1}, {"KONC", 5}, {"PRU", 36}, {"KN", 0.6}, {"KP", 0.8}, {"COUNTPR", 1000},
                               {"PN", 300}, {"PPR", 3}, {"TESR", 20}});
    const TCalcOutput out = CalculateTransportTank(row, {{415, 60}, {416, 40}, {602, 0}});
    // 5 × 36 / 3600 = 0.05 g/s, from the measured concentration and the pump's output; 415 takes
    // 60 percent of it, 0.03.
    EXPECT_DOUBLE_EQ(out.Print.value("Mos"), 0.05);
    EXPECT_EQ(out.Pollutants.size(), 2u);
    EXPECT_NEAR(Find(out, 415)->GramsPerSecond, 0.03, 1e-12);

    EXPECT_DOUBLE_EQ(ReadTransportCoefficient(ETransportCurve::Kn, 0, 0.45).Value, 0.66);
    EXPECT_DOUBLE_EQ(ReadTransportCoefficient(ETransportCurve::Kp, 1, 0).Value, 1.0);
    // 1.5 lies beyond the curve, so no row is returned instead of an extrapolated value.
    EXPECT_FALSE(ReadTransportCoefficient(ETransportCurve::Kn, 0, 1.5).Row);
    // The coefficient is divided by the last argument, 0.3 / 0.5 = 0.6, but only when the middle
    // one is set; with 0 it stays 0.3.
    EXPECT_DOUBLE_EQ(FillingCoefficient(0.3, 1, 0.5), 0.6);
    EXPECT_DOUBLE_EQ(FillingCoefficient(0.3, 1, 1), 0.3);
    EXPECT_DOUBLE_EQ(FillingCoefficient(0.3, 0, 0.5), 0.3);
    TInputRow cold = row;
    // −273 degrees is zero on the absolute scale, which can't be used as a divisor.
    cold.Set(QStringLiteral("TESR"), -273);
    EXPECT_THROW(CalculateTransportTank(cold, {}), ECalcInput);
}

}   // namespace tank_calc
