// The demo enterprise's accident register: each calculation stored there is what its method
// computes from the stored inputs, and its result lines read so.

#include "DemoFixture.h"

#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/fire/FireBall.h"
#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <algorithm>
#include <cmath>

using namespace heldra;

using DemoAccidents = HazardDemoFixture;

TEST_F(DemoAccidents, TheFireballHoldsWhatItsMethodComputes)
{
    const TFireBallMethod method;
    const std::optional<TMethodRow> stored = LoadMethodRow(QStringLiteral("900004"), 10, method.Columns());
    ASSERT_TRUE(stored);
    TMethodRow computed = *stored;
    ASSERT_TRUE(method.Calculate(computed));
    for (const char* column : {"S1", "S2", "K4", "K1", "K8", "QE1", "TOX", "G1", "G2"})
        EXPECT_NEAR(stored->Value(QLatin1String(column)), computed.Value(QLatin1String(column)),
                    1e-9 * std::max(1.0, std::abs(computed.Value(QLatin1String(column)))))
            << column << " " << qPrintable(QString::number(computed.Value(QLatin1String(column)), 'g', 15));
    for (const TDescriptorLine& line : method.Descriptors(computed))
        EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select VAL from HELDRA_DESCR where IDM='900004' and ID=?"), {line.Number}),
                  FixedResultText(line.Value, line.Decimals))
            << qPrintable(line.Name);
}
