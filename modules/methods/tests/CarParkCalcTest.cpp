// The car-park calculation headless: the formulas over plain values, then the months, periods and
// emissions over the rows of a calculation in the test database.

#include "CarParkFixture.h"

#include "modules/methods/core/CalcResults.h"
#include "modules/methods/core/CarParkFormulas.h"

namespace carpark_calc {

using namespace carpark_fixture;

// Checks the car-park calculation from single formulas up to stored results. The formula tests
// follow the chain: a month's temperature gives its period and class, coefficients give run
// lengths, and these give grams, tonnes and grams per second. The database tests drive
// TCarParkData through rows: BuildMonths fills TABAVT4, then CalculateEmissions writes TABAVT3,
// TABAVT34 and CALC_POLLUTANT. The steps hand over through tables, so the tests commit before they
// read the outcome.
TEST(CarParkFormulas, MonthsFallIntoPeriodsAndClassesByTemperatureAndStorage)
{
    // A bound belongs to the class that starts there: -20 is still class 5, -20.5 is 6. Storage 1
    // keeps class 1 and storage 3 stops at class 2 however cold it is, while the period goes on
    // following the temperature, so -25 with storage 3 is period 3, class 2.
    const struct
    {
        double temperature;
        int storage, period, tempClass;
    } cases[] = {
        {5, 2, 1, 1},    {-5, 2, 2, 2},   {-10, 2, 3, 3},  {-15, 2, 3, 4}, {-20, 2, 3, 5},
        {-20.5, 2, 3, 6}, {-12, 1, 3, 1}, {-30, 1, 3, 1},  {0, 3, 2, 2},   {-25, 3, 3, 2},
    };
    for (const auto& c : cases) {
        const TMonthClass cls = MonthClass(c.temperature, c.storage);
        EXPECT_EQ(cls.Period, c.period) << c.temperature << " " << c.storage;
        EXPECT_EQ(cls.TempClass, c.tempClass) << c.temperature << " " << c.storage;
    }
}

TEST(CarParkFormulas, AveragesPeaksRunsAndCounts)
{
    const std::vector<TCarParkMonth> months = {{1, 8}, {1, 6}, {2, 4}, {3, 3}};
    // The three counts are the divisors for warm, transitional and cold months: warm is (8 + 6) /
    // 2 = 7. A cold count of 0 returns the last argument, even though the list has a cold month.
    TDailyAverages a = DailyAverages(months, 2, 1, 0, 7);
    EXPECT_DOUBLE_EQ(a.Warm, 7);
    EXPECT_DOUBLE_EQ(a.Transitional, 4);
    EXPECT_DOUBLE_EQ(a.Cold, 7);   // no cold month keeps the value
    // A warm count of 0 gives 0 instead of a kept value; just the cold average has a fallback.
    a = DailyAverages(months, 0, 1, 1, 7);
    EXPECT_DOUBLE_EQ(a.Warm, 0);
    EXPECT_DOUBLE_EQ(a.Cold, 3);

    // The share is the second number over the first, capped at 1, so 5 of 4 is 1. With 0 in the
    // first place the result is 1 if there is a peak and 0 if there is none, which avoids the
    // division.
    EXPECT_DOUBLE_EQ(PeakShare(10, 5), 0.5);
    EXPECT_DOUBLE_EQ(PeakShare(4, 5), 1);
    EXPECT_DOUBLE_EQ(PeakShare(0, 3), 1);
    EXPECT_DOUBLE_EQ(PeakShare(0, 0), 0);

    // Two zero runs mean none was given: the result is false and the caller's value stays.
    // Otherwise run becomes the mean, (0.1 + 0.3) / 2 = 0.2.
    double run = 7;
    EXPECT_FALSE(RunAverage(0, 0, run));
    EXPECT_DOUBLE_EQ(run, 7);
    EXPECT_TRUE(RunAverage(0.1, 0.3, run));
    EXPECT_DOUBLE_EQ(run, 0.2);

    // Halves go to the even neighbour, so 2.5 drops to 2 and 3.5 rises to 4.
    EXPECT_DOUBLE_EQ(WholeCount(2.5), 2);
    EXPECT_DOUBLE_EQ(WholeCount(3.5), 4);
    EXPECT_DOUBLE_EQ(PeriodTonnes(150, 0, 12, 8), 0);   // a group without vehicles
}

TEST(CarParkFormulas, CoefficientsApplyOnlyWithControlAndNeutralizerAndTheRampFollowsTheParking)
{
    const TRowCoefficients row{0.8, 0, 0.4, 1.6, 0.5};
    TCoefficients k = Coefficients(row, 1, 1, 1);
    EXPECT_EQ(k.KF, 1);
    EXPECT_EQ(k.KFNT2, 1);
    // The second and third arguments switch on control and neutralizer at 2; at 1 the factors stay
    // 1 whatever the book row holds.
    k = Coefficients(row, 2, 2, 1);
    EXPECT_EQ(k.KF, 0.8);
    EXPECT_EQ(k.KFNT1, 1);   // a factor of 0 in the book is none
    EXPECT_EQ(k.KFNT2, 0.4);

    // The ramp adds half its length times a slope factor: 1.0 * 1.6 / 2 = 0.8 and 1.0 * 0.5 / 2 =
    // 0.25. The last argument of Coefficients decides which direction gets which, so 2 swaps the
    // additions between leaving and returning.
    const TRunInputs in{0.2, 0.3, 1.0, 0, 0};
    TRuns runs = RunLengths(3, in, Coefficients(row, 1, 1, 1));
    EXPECT_DOUBLE_EQ(runs.Out, 0.2 + 0.8);
    EXPECT_DOUBLE_EQ(runs.In, 0.3 + 0.25);
    runs = RunLengths(3, in, Coefficients(row, 1, 1, 2));
    EXPECT_DOUBLE_EQ(runs.Out, 0.2 + 0.25);
    EXPECT_DOUBLE_EQ(runs.In, 0.3 + 0.8);
}

TEST(CarParkFormulas, GramsOfAVehicleAndOfAMonth)
{
    const TRuns runs{0.2, 0.2};
    const TCoefficients none;
    // Leaving takes 3 minutes of warm-up, the run and idling: 2 * 3 + 10 * 0.2 + 1 = 9. Returning
    // has no warm-up: 10 * 0.2 + 1 = 3.
    const TPeriodGrams g = PeriodGrams(1, 1, {2.0, 0, 10, 0, 1.0}, runs, none);
    EXPECT_DOUBLE_EQ(g.OutWarm, 9);
    EXPECT_DOUBLE_EQ(g.InWarm, 3);
    // 150 days * 8 departures * 12 g / 1000000 = 0.0144. The 10 vehicles don't multiply the
    // result, as the departures already count vehicles; they matter only when they are 0.
    EXPECT_NEAR(PeriodTonnes(150, 10, g.OutWarm + g.InWarm, 8), 0.0144, 1e-12);

    // Five departures in the peak hour give 9 * 5 / 3600 = 0.0125 g/s. In the call with 3 as first
    // argument, the two returns add 3 g each.
    const TMonthEmission e = MonthEmission(1, 2.0, 10, 1.0, 3, 5, 0, runs, none);
    EXPECT_DOUBLE_EQ(e.Out, 9);
    EXPECT_NEAR(e.GramsPerSecond, 0.0125, 1e-12);
    EXPECT_NEAR(MonthEmission(3, 2.0, 10, 1.0, 3, 5, 2, runs, none).GramsPerSecond, (9 * 5 + 3 * 2) / 3600.0, 1e-12);

    // Objects leave the neutralizer out of the transitional period.
    TCoefficients k;
    k.KFNT1 = 0.5;
    k.KFNT2 = 0.5;
    // The transitional warm-up lasts 4 minutes, so leaving gives 8 + 2 + 1 = 11 g. The factor 0.5
    // halves that for the parking and leaves it whole for the objects.
    const TPeriodGrams objects = PeriodGrams(2, 1, {2, 2, 10, 10, 1}, runs, k);
    const TPeriodGrams parking = PeriodGrams(1, 1, {2, 2, 10, 10, 1}, runs, k);
    EXPECT_DOUBLE_EQ(objects.OutWarm, parking.OutWarm);
    EXPECT_DOUBLE_EQ(objects.OutTransitional, 2 * 4 + 10 * 0.2 + 1);
    EXPECT_DOUBLE_EQ(parking.OutTransitional, (2 * 4 + 10 * 0.2 + 1) * 0.5);

    // Both amounts are split alike, 0.8 to code 301 and 0.13 to 304. The shares add up to 0.93 and
    // aren't scaled to 1.
    const auto shares = SplitNitrogenOxides(301, 1, 10);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].Code, 301);
    EXPECT_DOUBLE_EQ(shares[0].GramsPerSecond, 0.8);
    EXPECT_DOUBLE_EQ(shares[0].TonnesPerYear, 8);
    EXPECT_EQ(shares[1].Code, 304);
    EXPECT_DOUBLE_EQ(shares[1].GramsPerSecond, 0.13);
    EXPECT_DOUBLE_EQ(shares[1].TonnesPerYear, 1.3);
}

class CarParkCalcTest : public MethodsDatabase
{
public:
    void SetUp() override
    {
        MethodsDatabase::SetUp();
        InsertEmissionFactors();
        InsertSettlements();
    }
    void TearDown() override
    {
        // The tests commit their rows, so these must be deleted while db is still open; otherwise
        // the fixed IDs would meet them again in the next test.
        DeleteCarParkRows(*db);
        MethodsDatabase::TearDown();
    }
    void Calculate()
    {
        TCalcResults results(&DM->MainDB, &DM->MainTR);
        results.CalculationId = Calculation;
        results.MethodCode = 21;
        // Works in DM->MainTR; the commit below makes the results visible to other transactions.
        Data().CalculateEmissions(results, false);
        DM->MainTR.Commit();
    }
    static double Number(const QString& select) { return Value(select).replace(',', '.').toDouble(); }

    // Made on use: the data module opens in SetUp.
    static TCarParkData Data() { return TCarParkData(&DM->MainDB, &DM->MainTR, Calculation); }
};

TEST_F(CarParkCalcTest, NewMonthsTakeTheGroupsCountAndTheSettlementsPeriods)
{
    const QString group = InsertCalculation(1, 2, 2, 10);
    Data().BuildMonths(group, true);
    DM->MainTR.Commit();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABAVT4 where IDSS = 9000000200 and VR = 21 and SRED = 10 and MAXI = 10")), "12");
    // One digit per month from January. Settlement 2 runs from -25 through -20, -15, -10 and -5 to
    // 5, which gives 6, 5, 4, 3, 2, 1; December at -21 is 6 again.
    EXPECT_EQ(Value(QStringLiteral("select list(TEM, '') from (select TEM from TABAVT4 where IDSS = 9000000200 order by MES)")),
              "654321112246");
    EXPECT_EQ(Value(QStringLiteral("select NAME || ' ' || PER || ' ' || cast(PROGR as integer) from TABAVT4 where IDSS = 9000000200 and MES = 3")),
              "Март 3 15");
    // Warm are June to August, transitional May, September and October, and the other six cold.
    // Six cold months of 21 days make 126.
    EXPECT_EQ(Value(QStringLiteral("select MT || ' ' || MP || ' ' || MX || ' ' || cast(VRX as integer) || ' ' || cast(KOLX as integer) "
                                   "from TABAVT2 where IDSS = 9000000200")),
              "3 3 6 126 10");

    // Fewer vehicles lower the months that counted more.
    Data().Exec(QStringLiteral("update TABAVT2 set KOL = 6 where IDSS = 9000000200"));
    Data().RecountAverages(group);
    DM->MainTR.Commit();
    // The maximum is checked because a single month left at 10 would show in it.
    EXPECT_EQ(Value(QStringLiteral("select cast(max(SRED) as integer) || ' ' || cast(KOLT as integer) from TABAVT4, TABAVT2 "
                                   "where TABAVT4.IDSS = 9000000200 and TABAVT2.IDSS = 9000000200 group by KOLT")),
              "6 6");
}

TEST_F(CarParkCalcTest, SchemeOneWarmYearGivesTheGramsTonnesAndNitrogenShares)
{
    const QString group = InsertCalculation(1, 2, 1, 10);
    // The months must exist before the update can change them. Calculate then has to keep these
    // edited rows: rebuilding them would lose the 150 days.
    Data().BuildMonths(group, true);
    // 150 working days and 8 departures a day; the peak hour of every month 5.
    Data().Exec(QStringLiteral("update TABAVT4 set VR = iif(MES <= 6, 25, 0), SRED = 8, MAXI = 5 where IDSS = 9000000200"));
    DM->MainTR.Commit();
    Calculate();

    // The factors of code 337 are 2.0, 10 and 1.0 with runs of 0.2, the same numbers as in the
    // formula test, so 9 g, 3 g, 0.0144 t and 0.0125 g/s must come back from the tables.
    EXPECT_NEAR(Number(QStringLiteral("select MOG1T from TABAVT3 where IDSS = 9000000200 and KDZV = 337")), 9, 1e-12);
    EXPECT_NEAR(Number(QStringLiteral("select MOG2T from TABAVT3 where IDSS = 9000000200 and KDZV = 337")), 3, 1e-12);
    EXPECT_NEAR(Number(QStringLiteral("select MOG1 from TABAVT3 where IDSS = 9000000200 and KDZV = 337")), 0.0144, 1e-12);
    EXPECT_NEAR(Number(QStringLiteral("select MOS from TABAVT34 where IDSS = 9000000200 and KDZV = 337 and MES = 1")), 0.0125, 1e-12);
    EXPECT_NEAR(Number(QStringLiteral("select MOST from TABAVT3 where IDSS = 9000000200 and KDZV = 337")), 0.0125, 1e-12);
    EXPECT_EQ(Value(QStringLiteral("select list(CODE, ',') from (select CODE from CALC_POLLUTANT where ID = %1 order by CODE)")
                        .arg(Calculation)),
              "301,304,337");
    // TABAVT3 keeps the oxides unsplit under 301; the split into 301 and 304 appears in
    // CALC_POLLUTANT. Here leaving gives 0.24 g and returning 0.09 g, so 1200 departures make
    // 0.000396 t, of which 301 gets 0.0003168.
    const double nitrogen = Number(QStringLiteral("select MOGG from TABAVT3 where IDSS = 9000000200 and KDZV = 301"));
    EXPECT_GT(nitrogen, 0);
    EXPECT_NEAR(Number(QStringLiteral("select SY from CALC_POLLUTANT where ID = %1 and CODE = 301").arg(Calculation)), 0.8 * nitrogen, 1e-8);
    EXPECT_NEAR(Number(QStringLiteral("select SY from CALC_POLLUTANT where ID = %1 and CODE = 304").arg(Calculation)), 0.13 * nitrogen, 1e-8);
}

TEST_F(CarParkCalcTest, WholeYearWarmCountsTwelveMonthsAndNoColdTonnes)
{
    // Storage 1 on the cold settlement 2: all twelve months count as warm, 12 * 21 = 252 days.
    // MonthClass alone still returns period 3 for such months, so its period can't be used for
    // these counts.
    const QString group = InsertCalculation(1, 1, 2, 10);
    Data().BuildMonths(group, true);
    DM->MainTR.Commit();
    Calculate();
    EXPECT_EQ(Value(QStringLiteral("select MT || ' ' || MX || ' ' || cast(VRT as integer) from TABAVT2 where IDSS = 9000000200")), "12 0 252");
    EXPECT_EQ(Value(QStringLiteral("select list(distinct PER) from TABAVT34 where IDSS = 9000000200")), "1");
    EXPECT_EQ(Value(QStringLiteral("select cast(MOG3 as integer) from TABAVT3 where IDSS = 9000000200 and KDZV = 337")), "0");
    // Empty text is a null column in an existing row: the cold factor isn't filled when there are
    // no cold months.
    EXPECT_EQ(Value(QStringLiteral("select UDPROGX from TABAVT3 where IDSS = 9000000200 and KDZV = 337")), QString());
}

TEST_F(CarParkCalcTest, ColdMonthsOfSchemeTwoGiveColdTonnesAndTheInternalDrive)
{
    const QString group = InsertCalculation(2, 2, 2, 10);
    db->Exec(QStringLiteral("update TABAVT12 set MAX1 = 20 where IDSS = 9000000110"));
    db->Transaction().Commit();
    // No BuildMonths call comes first, so the calculation has to make the missing months itself.
    Calculate();
    EXPECT_GT(Number(QStringLiteral("select MOG3 from TABAVT3 where IDSS = 9000000200 and KDZV = 337")), 0);
    EXPECT_GT(Number(QStringLiteral("select MOG1 from TABAVT34 where IDSS = 9000000200 and KDZV = 337 and MES = 1")), 0);
    // The drive's peak in a calculation with cold months runs at the cold g/km.
    EXPECT_NEAR(Number(QStringLiteral("select MOSVN from TABAVT3 where IDSS = 9000000200 and KDZV = 337")), 20 * 0.5 * 12 / 3600.0, 1e-12);
    // The published tonnes are the group's own plus its part of the internal drive.
    const double total = Number(QStringLiteral("select MOGG + MOGGVN from TABAVT3 where IDSS = 9000000200 and KDZV = 337"));
    EXPECT_NEAR(Number(QStringLiteral("select SY from CALC_POLLUTANT where ID = %1 and CODE = 337").arg(Calculation)), total, 1e-8);
}

TEST_F(CarParkCalcTest, GroupsWithoutVehiclesOrFactorsLeaveNoResults)
{
    // A count of 0 still inserts a group row, which the calculation must pass over. The second run
    // has no group at all.
    InsertCalculation(1, 2, 1, 0);
    Calculate();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = %1").arg(Calculation)), "0");
    db->Exec(QStringLiteral("delete from TABAVT2"));
    db->Transaction().Commit();
    Calculate();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = %1").arg(Calculation)), "0");
}

TEST_F(CarParkCalcTest, BusesOfYearThreeReadTheFactorsOfYearOne)
{
    InsertCalculation(1, 2, 1, 10);
    // The book has no row for year 3 of this bus. Finding just 337 with a run factor of 7 shows
    // that combination 2, stored under year 1, was read; combination 1 would give 10 and code 301
    // as well.
    db->Exec(QStringLiteral("update TABAVT2 set IDK = 3, IDBC = 2, IDGOD = 3, IDCHAR = 2 where IDSS = 9000000200"));
    db->Transaction().Commit();
    Calculate();
    EXPECT_EQ(Value(QStringLiteral("select list(KDZV) from TABAVT3 where IDSS = 9000000200")), "337");
    EXPECT_EQ(Value(QStringLiteral("select cast(UDPROBT as integer) from TABAVT3 where IDSS = 9000000200")), "7");
}

TEST_F(CarParkCalcTest, TheBookIsPublishedWithoutPetrolAndCalculationsCopy)
{
    Exec({"insert into METAVT_UDV1 (ID, IDK, IDBC, IDBE, IDGOD, IDCHAR, IDS) values (5, 1, 1, 1, 2, 2, 11111)",
          "insert into METAVT_UDV1 (ID, IDK, IDBC, IDBE, IDGOD, IDCHAR, IDS) values (6, 1, 1, 2, 2, 2, 11111)",
          "insert into METAVT_UDV2 (ID, KDZV, KL1, KL11) values (5, 337, 4.5, 9)",
          "insert into METAVT_UDV2 (ID, KDZV, KL1) values (6, 337, 5.5)",
          "execute procedure METAVT"});
    // Row 6 differs from row 5 in IDBE alone and isn't published. Combinations 1 and 2 from SetUp
    // are gone, so publishing replaces the book instead of adding to it.
    EXPECT_EQ(Value(QStringLiteral("select list(ID) from METAVT_UDV3")), "5");
    EXPECT_EQ(Value(QStringLiteral("select cast(KL1 * 10 as integer) from METAVT_UDV4")), "45");
    // Row 5 fills KL1 and KL11 and gets two entries, row 6 fills KL1 alone and gets one.
    EXPECT_EQ(Value(QStringLiteral("select list(ID || ':' || IDVID, ',') from (select * from METAVT_UD1 order by ID, IDVID)")),
              "5:1,5:2,6:1");
    EXPECT_EQ(Value(QStringLiteral("select NAMECHAR from METAVT_UDV1 where ID = 5")), "от 1,2 до 1,8");

    InsertCalculation(1, 2, 1, 10);
    Data().BuildMonths(QStringLiteral("9000000200"), true);
    DM->MainTR.Commit();
    Exec({"execute procedure COPY_CARPARK(7210000001, 7210000002)"});
    // Months have no calculation ID of their own, so the joins climb from month to group to
    // calculation; 12 means that all three levels were copied and linked.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABAVT4 m join TABAVT2 g on g.IDSS = m.IDSS join TABAVT1 c on c.IDS = g.IDS "
                                   "where c.ID = 7210000002")),
              "12");
    EXPECT_EQ(Value(QStringLiteral("select PROC_NAME from METHOD_COPY where KOD = 21")), "COPY_CARPARK");
}

}   // namespace carpark_calc
