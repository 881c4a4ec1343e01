// The shipped air rate table against the published rates: the rate of nitrogen dioxide a stationary
// calculation of each year takes (the rate of the year's regulation times its coefficient of the
// year), rounded to kopecks. The figures are those of the decrees:
// - 2018 to 2024: Government decree of 13.09.2016 N 913, its rates of 2018 (138.8), with the
//   coefficients of decree of 29.06.2018 N 758 (2019: 1.04), decree of 24.01.2020 N 39 (2020: 1.08)
//   and decree of 17.04.2024 N 492 (2024: 1.32);
// - 2025: Government order of 10.07.2025 N 1852-р (209.59);
// - 2026: Government order of 01.09.2025 N 2409-р (219).

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/StationaryFee.h"

#include "shared/data/ObFunc.h"

#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <gtest/gtest.h>

using namespace emissionfee;

namespace {

class AirRatesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TSqlScript(database.Database()).ExecuteFile(SourcePath(QStringLiteral("db/reference/016-fee-air-rates.sql")));
        OpenModuleConnection(database.Database().UserName, database.Database().Password, database.Path());
    }
    void TearDown() override
    {
        DM->MainTR.RollbackRetaining();
        CloseModuleConnection();
    }

    // The rate of a pollutant in a year as a calculation of that year takes it; -1 when it has none.
    double Rate(int pollutant, int year)
    {
        DM->ExecSQL(QStringLiteral("update or insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV) values (:ID, '0000001', "
                                   "'50', :YEAR_, 0) matching (ID)"),
                    {year, year});
        TStationaryFee fee(*DM);
        fee.SetCalculation(year);
        const TPollutantNorm norm = fee.LookupNorm(pollutant, 0);
        return norm.Found ? RoundDigits(norm.NormPdv * norm.Kind, 2) : -1;
    }

    TempDatabase database;
};

TEST_F(AirRatesTest, NitrogenDioxideOfTheYearsMatchesTheDecrees)
{
    const struct
    {
        int year;
        double rate;
    } rates[] = {
        {2018, 138.8},
        {2019, 144.35},   // 138.8 x 1.04 = 144.352
        {2020, 149.9},    // 138.8 x 1.08 = 149.904
        {2024, 183.22},   // 138.8 x 1.32 = 183.216
        {2025, 209.59},
        {2026, 219.0},
    };
    for (const auto& r : rates)
        EXPECT_DOUBLE_EQ(Rate(301, r.year), r.rate) << r.year;
}

// The norms to 2015, Government decree of 12.06.2003 N 344, appendix 1, within the permissible
// emissions: nitrogen dioxide 52, ammonia 52, sulphur dioxide 40 roubles a tonne, in 2015 with the
// coefficient 2.45 of decree of 19.11.2014 N 1219: 127.4, 127.4 and 98.
TEST_F(AirRatesTest, NormsOfDecree344)
{
    EXPECT_DOUBLE_EQ(Rate(301, 2015), 127.4);
    EXPECT_DOUBLE_EQ(Rate(303, 2015), 127.4);
    EXPECT_DOUBLE_EQ(Rate(330, 2015), 98);
}

}   // namespace
