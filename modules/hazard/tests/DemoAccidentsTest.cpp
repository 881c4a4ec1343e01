// The demo enterprise's accident register: each calculation stored there is what its method
// computes from the stored inputs, and its result lines read so.

#include "DemoFixture.h"

#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/contamination/ContaminationMethod.h"
#include "modules/hazard/core/explosion/FuelAirExplosion.h"
#include "modules/hazard/core/explosion/PressureWave.h"
#include "modules/hazard/core/fire/FireBall.h"
#include "modules/hazard/core/fire/JetFireMethod.h"
#include "modules/hazard/core/fire/PoolFireMethod.h"
#include "modules/hazard/core/mapwindow/MethodRow.h"
#include "modules/hazard/core/shockwave/GasCloudWave.h"
#include "modules/hazard/core/shockwave/UndergroundTank.h"
#include "modules/hazard/core/zones/DangerZones.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace heldra;

using DemoAccidents = HazardDemoFixture;

TEST_F(DemoAccidents, EachCalculationHoldsWhatItsMethodComputes)
{
    // The table below keeps references to these methods and its lambdas capture them, so they must
    // be declared first and outlive the loop.
    const TFireBallMethod fireBall;
    const TPoolFireMethod poolFire;
    const TJetFireMethod jetFire;
    const TFuelAirMethod fuelAir(1);
    const TContaminationMethod contamination;
    const TPressureWaveMethod tankBurst(7);
    const TDangerZonesMethod gasZone(8);
    const TGasCloudMethod gasCloud;
    const TUndergroundTankMethod undergroundTank;
    // The fuel-air window's "Расчет": the zones by the TNT estimate, then the wave at the distance.
    const auto explode = [&](TMethodRow& row) {
        fuelAir.TotallCalc(row, TZoneEstimate::TntLaw);
        const std::optional<TBlastWave> wave = fuelAir.CalcOneStep(row, row.Value(QStringLiteral("X")));
        // ASSERT_TRUE returns from this lambda only, not from the test, and it compiles here
        // because the lambda returns void. Without the check the dereferences below would be
        // undefined when no wave comes back.
        ASSERT_TRUE(wave);
        // CalcOneStep hands the wave back as a value, so it is put into the columns that the
        // comparison reads.
        row.Set(QStringLiteral("G1"), wave->Overpressure);
        row.Set(QStringLiteral("G2"), wave->Impulse);
    };
    const struct
    {
        const char* accident;
        // Together with the accident it selects the stored row, so it must agree with the method
        // beside it.
        int kind;
        const TMapMethod& method;
        std::function<void(TMethodRow&)> calculate;
        // The columns to compare. A new result column of a method has to be added here to be
        // covered.
        std::vector<const char*> results;
    } cases[] = {
        {"900004", 10, fireBall, [&](TMethodRow& row) { ASSERT_TRUE(fireBall.Calculate(row)); },
         {"S1", "S2", "K4", "K1", "K8", "QE1", "TOX", "G1", "G2"}},
        {"900005", 9, poolFire, [&](TMethodRow& row) { EXPECT_TRUE(poolFire.pool.Calculate(row).isEmpty()); },
         {"S1", "S2", "K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "QE1", "GMIN", "TOX", "G1", "G2"}},
        {"900006", 12, jetFire, [&](TMethodRow& row) { EXPECT_EQ(jetFire.jet.Calculate(row), TJetTableOutcome::Built); },
         {"QE1", "QE2"}},
        {"900007", 1, fuelAir, explode, {"QE1", "CP", "T", "SF", "G1", "G2", "CL04", "H", "D", "P", "M", "S1", "S2"}},
        {"900009", 7, tankBurst, [&](TMethodRow& row) { EXPECT_EQ(tankBurst.Calculate(row), TWaveOutcome::Done); },
         {"QE1", "QE2", "K6", "K7", "TOX", "G1", "G2"}},
        {"900010", 8, gasZone, [](TMethodRow& row) { CalculateDangerZones(row, 8, AccidentDate(QStringLiteral("900010"))); },
         {"QE1", "QE2", "Q0"}},
        {"900033", 125, gasCloud, [](TMethodRow& row) { StoreGasCloud(row, GasCloudOf(row)); },
         {"V", "X", "QE1", "QE2", "Q0", "G1"}},
        {"900034", 129, undergroundTank, [](TMethodRow& row) { EXPECT_FALSE(UndergroundTankRows(row).Broken); }, {"QE1"}},
        {"900008", 0, contamination, [&](TMethodRow& row) { EXPECT_TRUE(contamination.CalcAll(row).isEmpty()); },
         {"K4", "K6", "QE1", "T", "QE2", "G1", "G2", "G", "V", "GN", "GMIN", "PHI", "S1", "SF"}},
    };
    for (const auto& c : cases) {
        // Names the accident in each failure of this pass, including those raised inside the
        // calculate lambdas.
        SCOPED_TRACE(c.accident);
        const std::optional<TMethodRow> stored = LoadMethodRow(QLatin1String(c.accident), c.kind, c.method.Columns());
        ASSERT_TRUE(stored);
        // Calculating on a copy carries the stored inputs over and leaves the stored results
        // untouched for the comparison.
        TMethodRow computed = *stored;
        c.calculate(computed);
        // The tolerance is relative: a computed 5000 may differ by 5e-6, while a computed 0 allows
        // no difference at all. A failure prints 17 significant digits, enough to identify a
        // double exactly, so the figure can be carried into the demo data without loss.
        for (const char* column : c.results)
            EXPECT_NEAR(stored->Value(QLatin1String(column)), computed.Value(QLatin1String(column)),
                        1e-9 * std::abs(computed.Value(QLatin1String(column))))
                << column << " " << qPrintable(QString::number(computed.Value(QLatin1String(column)), 'g', 17));
        // The lines are built from the recomputed row and compared with the stored ones as text.
        // The number of decimals therefore matters as much as the value: a change in a line's
        // Decimals or in the formatting fails here even when the columns above still agree.
        for (const TDescriptorLine& line : c.method.Descriptors(computed))
            EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select VAL from HELDRA_DESCR where IDM=? and ID=?"),
                                      {QString::fromLatin1(c.accident), line.Number}),
                      FixedResultText(line.Value, line.Decimals))
                << qPrintable(line.Name) << " " << qPrintable(FixedResultText(line.Value, line.Decimals));
    }
}
