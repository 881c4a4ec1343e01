// The climatic characteristic tables on the test database: the wind regime and its rose, the monthly
// mean precipitation, the fixed rows and the next year of the yearly tables, and the database's fill
// of kinds 1 to 6 over a small journal of enterprise 0000009 in region 52.

#include "ClimateFixture.h"

#include "modules/climate/core/ClimateTables.h"

#include <cmath>
#include <optional>

using namespace climate;

namespace {

class ClimateTablesTest : public ClimateFixture
{
protected:
    void SetUp() override
    {
        UseTestConnection();
        CreateDM();
        for (const char* table : {"CLIMATE_TMONITOR", "CLIMATE_WINDROUSE", "CLIMATE_AVERPREC", "CLIMATE_AVERTEMP",
                                  "CLIMATE_AVERTEMPMETER", "CLIMATE_MIST", "CLIMATE_MPHENOMEN", "CLIMATE_THRESHOLD",
                                  "CLIMATE_AVERWINDSPEED"})
            DM->ExecSql(QStringLiteral("delete from %1 where KODP = '0000009'").arg(QLatin1String(table)));
    }
    void TearDown() override { FreeDM(); }

    static inline const TTableKey Key{QStringLiteral("0000009"), QStringLiteral("52"), 2024};

    struct TObservation
    {
        const char* Date;
        std::optional<double> Temperature, Precipitation, Fog, Wind;
        int Direction = 0, PrecipitationKind = 0, Thunderstorm = 0, Kind = 0;
    };
    static void observe(const TObservation& o)
    {
        const auto value = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
        DM->ExecSql(QStringLiteral("insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, POINT_ID, TEMPERATURE, PREC_VOL, "
                                   "MUST_TIME, WSPEED, WIND_DIRECTION, PREC_TYPE, THUNDERSTORM, KIND) values "
                                   "(?, '0000009', '52', ?, 'P1', ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {DM->NewId(), QDate::fromString(QLatin1String(o.Date), Qt::ISODate), value(o.Temperature),
                     value(o.Precipitation), value(o.Fog), value(o.Wind), o.Direction == 0 ? QVariant() : QVariant(o.Direction),
                     o.PrecipitationKind == 0 ? QVariant() : QVariant(o.PrecipitationKind), o.Thunderstorm, o.Kind});
    }
    static QVariantList row(const char* sql)
    {
        const auto rows = DM->GetRows(QString::fromUtf8(sql));
        return rows.empty() ? QVariantList() : rows.front();
    }
};

TEST_F(ClimateTablesTest, WindRegimeCountsCalmsOnlyInTheWholeAndTheRoseKeepsItsFactors)
{
    for (double speed : {2.0, 4.0, 6.0, 8.0})
        observe({.Date = "2024-03-01", .Wind = speed, .Direction = 2});
    for (int i = 0; i < 2; ++i)
        observe({.Date = "2024-03-02", .Wind = 0.0, .Direction = 1});
    for (int direction : {4, 6, 8, 9})
        observe({.Date = "2024-03-03", .Wind = 3.0, .Direction = direction});
    observe({.Date = "2025-01-01", .Wind = 50.0, .Direction = 2});   // outside the period
    int directionsWorked = 0;
    FillWindRegime(*DM, Key, QDate(2024, 1, 1), QDate(2024, 12, 31), [&](const std::function<void()>& work) {
        ++directionsWorked;
        work();
    });
    EXPECT_EQ(directionsWorked, 8);
    const auto rows = DM->GetRows(QStringLiteral("select AZIMUTH, WINDSPEED, NP from CLIMATE_WINDROUSE where KODP = "
                                                 "'0000009' and YEAR_ = 2024 order by AZIMUTH"));
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_DOUBLE_EQ(rows[0][1].toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 40.0);
    double frequencies = 0;
    for (const QVariantList& r : rows)
        frequencies += r[2].toDouble();
    EXPECT_DOUBLE_EQ(frequencies, 80.0);   // the calms count in no direction

    // again over a period without observations: every direction 0
    FillWindRegime(*DM, Key, QDate(2020, 1, 1), QDate(2020, 12, 31));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from CLIMATE_WINDROUSE where KODP = '0000009' and "
                                             "WINDSPEED = 0 and NP = 0")),
              QStringLiteral("8"));
    // no enterprise: nothing changes
    FillWindRegime(*DM, {QString(), QStringLiteral("52"), 2024}, QDate(2024, 1, 1), QDate(2024, 12, 31));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from CLIMATE_WINDROUSE where KODP = '0000009'")),
              QStringLiteral("8"));

    EXPECT_EQ(RosePoint(1, 50), QPoint(100, 55));
    EXPECT_EQ(RosePoint(2, 50), QPoint(129, 70));
    EXPECT_EQ(RosePoint(3, 100), QPoint(190, 100));   // beyond the circle
    EXPECT_EQ(RosePoint(5, QVariant()), QPoint(100, 100));
    std::array<QVariant, 8> cleared;
    cleared[0] = 50;
    const QPolygon line = RoseLine(cleared);
    ASSERT_EQ(line.size(), 9);
    EXPECT_EQ(line[1], QPoint(100, 100));   // a direction without a row at the centre
    EXPECT_EQ(line.last(), line.first());
    EXPECT_EQ(WindFigures(0, 0, 10).Frequency, 0);
    EXPECT_EQ(WindFigures(3, 10, 0).Frequency, 0);
    EXPECT_DOUBLE_EQ(WindFigures(3, 10, 7).Speed, 3.33);
}

TEST_F(ClimateTablesTest, MonthlyPrecipitationAveragesEveryRowOfTheMonthAndForgetsTypedAmounts)
{
    for (const std::optional<double> volume : {std::optional<double>(2), std::optional<double>(4), std::optional<double>(),
                                               std::optional<double>()})
        observe({.Date = "2024-01-15", .Precipitation = volume, .Kind = 2});
    observe({.Date = "2024-07-01", .Precipitation = 9.0});
    DM->ExecSql(QStringLiteral("insert into CLIMATE_AVERPREC (KODP, REG, YEAR_, MONTHNMB, VAL, V2) values "
                               "('0000009', '52', 2024, 1, 7, 3)"));
    FillMonthlyPrecipitation(*DM, Key);
    const auto rows = DM->GetRows(QStringLiteral("select MONTHNMB, VAL, V2 from CLIMATE_AVERPREC where KODP = '0000009' "
                                                 "order by MONTHNMB"));
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_DOUBLE_EQ(rows[0][1].toDouble(), 1.5);
    EXPECT_TRUE(rows[0][2].isNull());
    EXPECT_DOUBLE_EQ(rows[1][1].toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(rows[6][1].toDouble(), 9.0);
    EXPECT_DOUBLE_EQ(rows[12][1].toDouble(), 3.0);   // 15 over the year's five rows
}

TEST_F(ClimateTablesTest, FixedRowsAreAddedOnceAndTheNextYearFollowsTheLargest)
{
    AddMissingRows(*DM, QStringLiteral("CLIMATE_THRESHOLD"), QStringLiteral("THRESHOLD"),
                   QList<int>(TemperatureLimits.begin(), TemperatureLimits.end()), Key);
    AddMissingRows(*DM, QStringLiteral("CLIMATE_THRESHOLD"), QStringLiteral("THRESHOLD"), {-40, 30}, Key);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from CLIMATE_THRESHOLD where KODP = '0000009'")),
              QStringLiteral("12"));
    EXPECT_EQ(NextTableYear(*DM, QStringLiteral("CLIMATE_AVERWINDSPEED"), Key, 2024), 2024);
    DM->ExecSql(QStringLiteral("insert into CLIMATE_AVERWINDSPEED (KODP, REG, YEAR_, MODE) values ('0000009', '52', 2010, 1)"));
    DM->ExecSql(QStringLiteral("insert into CLIMATE_AVERWINDSPEED (KODP, REG, YEAR_, MODE) values ('0000009', '5201', 2030, 2)"));
    EXPECT_EQ(NextTableYear(*DM, QStringLiteral("CLIMATE_AVERWINDSPEED"), Key, 2024), 2011);   // REG compared exactly
    EXPECT_EQ(FillQuestion(QStringLiteral("Заполнить за "), 2024, false), QStringLiteral("Заполнить за 2024г.?"));
    EXPECT_TRUE(FillQuestion(QStringLiteral("Заполнить за "), 2024, true).endsWith(QStringLiteral("\r\nТекущая информация будет удалена")));
    EXPECT_EQ(AzimuthName(8), QStringLiteral("Северо-запад"));
    EXPECT_TRUE(AzimuthName(9).isEmpty());
}

TEST_F(ClimateTablesTest, TheDatabasesFillOfEachKind)
{
    DM->ExecSql(QStringLiteral("update or insert into CLIMATE_POINTS (ID, KODP, NAME) values ('P1', '0000009', 'Пост')"));
    observe({.Date = "2022-12-20", .Temperature = -4.0});                          // winter of 2023: the norm only
    observe({.Date = "2023-07-10", .Temperature = 18.0});                          // summer of 2023: the norm only
    observe({.Date = "2023-12-15", .Temperature = -10.0, .Precipitation = 2.0, .Fog = 2.0});   // winter of 2024
    observe({.Date = "2023-12-15", .Temperature = -6.0, .Precipitation = 4.0});
    observe({.Date = "2024-01-10", .Temperature = -12.0, .Precipitation = 0.0});
    observe({.Date = "2024-04-10", .Temperature = 8.0, .Precipitation = 10.0, .Wind = 16.0, .PrecipitationKind = 3,
             .Thunderstorm = 1});
    observe({.Date = "2024-07-10", .Temperature = 22.0, .Precipitation = 20.0});
    observe({.Date = "2024-07-10", .Temperature = 99.0, .Kind = 2});                // a temporary result counts nowhere
    observe({.Date = "2024-10-10", .Temperature = 6.0, .Fog = 5.0, .PrecipitationKind = 2});
    for (int kind = 1; kind <= 6; ++kind)
        DM->ExecSql(QStringLiteral("execute procedure CLIMATE_FILLIT('0000009', '52', 2024, ?)"), {kind});

    const auto near = [](const QVariant& value, double expected) {
        return !value.isNull() && std::abs(value.toDouble() - expected) < 1e-9;
    };
    const QVariantList temperature = row("select AVER1, AVER2, AVER3, AVER4, DELTA1, DELTA2, DELTA3, DELTA4, POINT_NAME "
                                         "from CLIMATE_AVERTEMP where KODP = '0000009' and MODE = 1");
    ASSERT_EQ(temperature.size(), 9);
    const double temperatures[] = {-10, 8, 22, 6, -2, 0, 2, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(near(temperature[i], temperatures[i])) << "temperature column " << i;
    EXPECT_EQ(temperature[8].toString(), QStringLiteral("Пост"));

    const QVariantList precipitation = row("select AVER1, AVER2, AVER3, AVER4, DELTA1, DELTA2, DELTA3, DELTA4 "
                                           "from CLIMATE_AVERTEMP where KODP = '0000009' and MODE = 2");
    ASSERT_EQ(precipitation.size(), 8);
    const double precipitations[] = {1.5, 10, 20, 0, 150, 100, 200};
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(near(precipitation[i], precipitations[i])) << "precipitation column " << i;
    EXPECT_TRUE(precipitation[7].isNull());   // no norm to measure against

    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from CLIMATE_AVERTEMPMETER where KODP = '0000009'")),
              QStringLiteral("13"));
    const QVariantList year = row("select AVERT, MAXTEMP, MINTEMP, SUMMP, PDAYCNT from CLIMATE_AVERTEMPMETER "
                                  "where KODP = '0000009' and MONTHNMB = 13");
    const double yearly[] = {6, 22, -12, 30, 2};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(near(year[i], yearly[i])) << "year column " << i;

    const QVariantList fog = row("select H1, D1, H2, D2, H4, D4, H5, D5 from CLIMATE_MIST where KODP = '0000009'");
    EXPECT_TRUE(near(fog[0], 2));
    EXPECT_TRUE(near(fog[1], 1));
    EXPECT_TRUE(fog[2].isNull());
    EXPECT_TRUE(near(fog[3], 0));
    EXPECT_TRUE(near(fog[4], 5));
    EXPECT_TRUE(near(fog[6], 5));   // December of the year before is winter's, not the year's
    EXPECT_TRUE(near(fog[7], 1));

    const QVariantList days = row("select D1, D2, D3, D4, D5, D6, D7, D8, D9 from CLIMATE_MPHENOMEN where KODP = '0000009' "
                                  "and YEAR_ = 2024");
    const int phenomena[] = {1, 1, 0, 0, 1, 0, 1, 1, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(days.value(i).toInt(), phenomena[i]) << "phenomenon " << i + 1;

    const auto limits = DM->GetRows(QStringLiteral("select THRESHOLD, D1, D2, DAYCOUNT from CLIMATE_THRESHOLD where KODP = "
                                                   "'0000009' order by THRESHOLD"));
    ASSERT_EQ(limits.size(), 12u);
    EXPECT_EQ(limits[2][1].toDate(), QDate(2024, 1, 10));   // -15: every day of the year
    EXPECT_EQ(limits[2][2].toDate(), QDate(2024, 10, 10));
    EXPECT_EQ(limits[2][3].toInt(), 4);
    EXPECT_EQ(limits[6][3].toInt(), 3);   // 5 °C
    EXPECT_EQ(limits[7][1].toDate(), QDate(2024, 7, 10));   // 10 °C: July only
    EXPECT_EQ(limits[11][3].toInt(), 0);
    EXPECT_TRUE(limits[11][1].isNull());

    // a second fill replaces the year's rows
    DM->ExecSql(QStringLiteral("execute procedure CLIMATE_FILLIT('0000009', '52', 2024, 6)"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from CLIMATE_THRESHOLD where KODP = '0000009'")),
              QStringLiteral("12"));
}

}   // namespace
