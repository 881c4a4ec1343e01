// The processing of observations on the test database: enterprise 0000002 in region 51, whose rows
// each test writes anew.

#include "ClimateFixture.h"

#include "modules/climate/core/MonitoringProcessing.h"

using namespace climate;

namespace {

class ProcessingTest : public ClimateFixture
{
protected:
    void SetUp() override
    {
        UseTestConnection();
        CreateDM();
        DM->ExecSql(QStringLiteral("delete from CLIMATE_TMONITOR where KODP = '0000002'"));
    }
    void TearDown() override { FreeDM(); }

    // An observation of point P9 on 1 or 2 June 2024 ("d2 05:00" the second day).
    void observe(int day, const char* time, double temperature, int kind = 0)
    {
        DM->ExecSql(QStringLiteral("insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, FTIME, POINT_ID, TEMPERATURE, "
                                   "PREC_VOL, KIND) values (?, '0000002', '51', ?, ?, 'P9', ?, 1, ?)"),
                    {DM->NewId(), QDate(2024, 6, day), QString::fromLatin1(time), temperature, kind});
    }
    int process(const char* interval, int mode = 0, bool keep = false, int lastDay = 2)
    {
        TDatabaseObservationRows rows(*DM, QStringLiteral("0000002"), QStringLiteral("51"), QStringLiteral("P9"));
        TProcessingSettings settings;
        settings.PeriodStart = QDate(2024, 6, 1);
        settings.PeriodEnd = QDate(2024, 6, lastDay);
        settings.Interval = QString::fromLatin1(interval);
        settings.Mode = mode;
        settings.KeepObservations = keep;
        return ProcessObservations(rows, settings);
    }
    // "day time temperature kind" of the rows, in date and time order.
    QStringList rows(const char* condition = "1 = 1")
    {
        QStringList lines;
        for (const QVariantList& row : DM->GetRows(
                 QStringLiteral("select extract(day from PDATE), FTIME, TEMPERATURE, GNV(KIND) from CLIMATE_TMONITOR "
                                "where KODP = '0000002' and ") + QString::fromLatin1(condition) +
                 QStringLiteral(" order by PDATE, FTIME")))
            lines << QStringLiteral("%1 %2 %3 %4").arg(row[0].toInt()).arg(row[1].toString()).arg(row[2].toDouble()).arg(row[3].toInt());
        return lines;
    }
};

TEST_F(ProcessingTest, SixHourIntervalsGiveFourRowsADayTheLastAtTheNextDaysStart)
{
    observe(1, "01:00:00", 10);
    observe(1, "05:00:00", 20);
    observe(1, "07:00:00", 30);
    observe(1, "13:00:00", 40);
    observe(1, "19:00:00", 50);
    observe(1, "23:00:00", 60);
    observe(2, "03:00:00", 70);
    EXPECT_EQ(process("06:00"), 1);
    EXPECT_EQ(rows(), (QStringList{"1 06:00:00 15 1", "1 12:00:00 30 1", "1 18:00:00 40 1", "2 00:00:00 55 1",
                                   "2 06:00:00 70 1"}));
}

TEST_F(ProcessingTest, IntervalsBelowAnHourEndEveryInterval)
{
    observe(1, "00:30:00", 1);
    observe(1, "01:00:00", 2);
    observe(1, "02:00:00", 3);
    process("00:45", 0, false, 1);
    EXPECT_EQ(rows(), (QStringList{"1 00:45:00 1 1", "1 01:30:00 2 1", "1 02:15:00 3 1"}));
}

TEST_F(ProcessingTest, AllZeroIntervalWritesAndDeletesNothing)
{
    DM->ExecSql(QStringLiteral("insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, FTIME, POINT_ID, TEMPERATURE) "
                               "values ('Z1', '0000002', '51', '2024-06-01', '10:00:00', 'P9', 0)"));
    process("06:00", 0, false, 1);
    EXPECT_EQ(rows(), QStringList{"1 10:00:00 0 0"});
    EXPECT_EQ(process("00:00"), -1);   // no interval: nothing changes
    EXPECT_EQ(rows(), QStringList{"1 10:00:00 0 0"});
}

TEST_F(ProcessingTest, ThinningKeepsTheLatestObservation)
{
    observe(1, "01:00:00", 1);
    observe(1, "05:00:00", 5);
    process("06:00", 1, false, 1);
    EXPECT_EQ(rows(), QStringList{"1 06:00:00 5 1"});
}

TEST_F(ProcessingTest, KeepingTheObservationsGivesTheResultsDeletingGives)
{
    const auto observations = [&] {
        observe(1, "03:00:00", 10);
        observe(1, "06:00:00", 20);   // the first interval's end: its own only
        observe(1, "09:00:00", 40);
    };
    observations();
    process("06:00", 0, true, 1);
    const QStringList kept = rows("KIND = 2");
    EXPECT_EQ(kept, (QStringList{"1 06:00:00 15 2", "1 12:00:00 40 2"}));
    EXPECT_EQ(rows("GNV(KIND) = 0").size(), 3);

    DM->ExecSql(QStringLiteral("delete from CLIMATE_TMONITOR where KODP = '0000002'"));
    observations();
    process("06:00", 0, false, 1);
    QStringList deleted = rows();
    for (QString& line : deleted)
        line.replace(line.size() - 1, 1, QLatin1Char('2'));
    EXPECT_EQ(deleted, kept);
}

TEST_F(ProcessingTest, BatchPlanStartsAfterTheLastRunOrOnNewYear)
{
    const QDate today(2024, 6, 10);
    TBatchPlan plan = PlanBatchProcessing(QStringLiteral(";2;P9;03:00;1"), QString(), today);
    EXPECT_EQ(plan.Start, QDate(2024, 1, 1));
    EXPECT_EQ(plan.End, QDate(2024, 6, 8));
    EXPECT_EQ(plan.PointId, QStringLiteral("P9"));
    EXPECT_EQ(plan.Interval, QStringLiteral("03:00"));
    EXPECT_EQ(plan.Mode, 1);
    EXPECT_FALSE(plan.Nothing);
    EXPECT_EQ(PlanBatchProcessing(QString(), QStringLiteral("01.05.2024"), today).Start, QDate(2024, 5, 1));
    EXPECT_EQ(PlanBatchProcessing(QStringLiteral("нет даты"), QString(), today).Start, QDate(2024, 1, 1));
    EXPECT_TRUE(PlanBatchProcessing(QStringLiteral("09.06.2024;3"), QString(), today).Nothing);

    EXPECT_EQ(LastBatchProcessing(*DM), QString());
    RecordBatchProcessing(*DM, QDate(2024, 6, 8));
    RecordBatchProcessing(*DM, QDate(2024, 6, 9));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) || ' ' || max(VAL) || ' ' || max(TEXT) from CONST where ID = 880088")),
              QStringLiteral("1 09.06.2024 Дата последней обработки климатики"));
    DM->ExecSql(QStringLiteral("delete from CONST where ID = 880088"));
}

}   // namespace
