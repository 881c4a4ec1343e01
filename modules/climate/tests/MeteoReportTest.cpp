// The weather parameters report's records on the test database.

#include "ClimateFixture.h"

#include "modules/climate/core/MeteoReport.h"

using namespace climate;

namespace {

class MeteoReportTest : public ClimateFixture
{
protected:
    void SetUp() override
    {
        UseTestConnection();
        CreateDM();
    }
    void TearDown() override
    {
        DM->ExecSql(QStringLiteral("delete from CLIMATE_TMONITOR where KODP = '0000003'"));
        FreeDM();
    }
};

TEST_F(MeteoReportTest, PressureAndPhenomenaInWords)
{
    EXPECT_NEAR(PressureKpa(760), 101.325, 1e-9);
    EXPECT_EQ(PhenomenaText(1, 0, 0, 1, 3), QStringLiteral("метель, гололед, дождь"));
    EXPECT_EQ(PhenomenaText(0, 1, 1, 0, 2), QStringLiteral("изморозь, гроза, твердые осадки"));
    EXPECT_EQ(PhenomenaText(0, 0, 0, 0, 4), QStringLiteral("снег с дождем"));
    EXPECT_EQ(PhenomenaText(0, 0, 0, 0, 1), QString());
}

TEST_F(MeteoReportTest, EachTimeTakesTheLatestObservationNotAfterIt)
{
    DM->ExecSql(QStringLiteral("insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, FTIME, TEMPERATURE, P, SNOWSTORM, "
                               "ICE, PREC_TYPE) values ('W1', '0000003', '50', '2024-01-10', '01:30:00', -5, 760, 1, 1, 3)"));
    DM->ExecSql(QStringLiteral("insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, FTIME, TEMPERATURE) "
                               "values ('W2', '0000003', '50', '2024-01-10', '04:00:00', -7)"));
    const auto records = BuildMeteoRecords(*DM, QStringLiteral("0000003"), QDate(2024, 1, 10), QDate(2024, 1, 11),
                                           {QStringLiteral("01:00:00"), QStringLiteral("02:00:00"), QStringLiteral("05:00:00")});
    ASSERT_EQ(records.size(), 6u);
    EXPECT_FALSE(records[0].Observed);   // before the day's first observation
    EXPECT_EQ(records[0].Time, QStringLiteral("01:00:00"));
    EXPECT_TRUE(records[1].Observed);
    EXPECT_EQ(records[1].Temperature.toDouble(), -5);
    EXPECT_NEAR(records[1].Pressure.toDouble(), 101.325, 1e-9);
    EXPECT_EQ(records[1].Phenomena, QStringLiteral("метель, гололед, дождь"));
    EXPECT_EQ(records[2].Temperature.toDouble(), -7);
    EXPECT_TRUE(records[2].Pressure.isNull());
    for (int i = 3; i < 6; ++i) {   // a day without observations
        EXPECT_EQ(records[i].Day, QDate(2024, 1, 11));
        EXPECT_FALSE(records[i].Observed);
    }
    EXPECT_EQ(BuildMeteoRecords(*DM, QStringLiteral("0000003"), QDate(2024, 1, 10), QDate(2024, 1, 10),
                                StandardMeasurementTimes())
                  .size(),
              8u);
}

}   // namespace
