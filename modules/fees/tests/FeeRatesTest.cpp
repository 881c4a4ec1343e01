// The shipped waste rate table against the published rates: one rate of each rate code for 2016, 2018,
// 2020 and this year, as the calculation takes it (the row of the year times the indexation
// coefficient of its document and year). The figures are those of the decrees:
// - 2016: Government decree of 13.09.2016 N 913, its rates of 2016;
// - 2018: the same decree, its rates of 2018; solid municipal waste of class IV by decree of
//   29.06.2018 N 758;
// - 2020: the 2018 rates with the coefficient 1.08;
// - 2026: Government order of 01.09.2025 N 2409-р, the rates of 2026 (no coefficient of the year
//   in the table).

#include "FeeFixture.h"

#include "modules/fees/core/waste/PaymentCalc.h"

#include "platform/db/SqlScript.h"

using namespace feecalc;

namespace {

class FeeRatesTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        while (DM)
            CloseFeeData();
        for (const char* table : {"B1100", "KIND", "KINDDOC"})
            Database->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        Database->Transaction().Commit();
        TSqlScript(Database->Database()).ExecuteFile(SourcePath(QStringLiteral("db/reference/014-fee-waste-rates.sql")));
        OpenData();
    }

    // The rate of a code in a year as the fee takes it, rounded to kopecks.
    double Rate(int code, int year)
    {
        TPaymentCalc calc;
        calc.Year = year;
        const auto rate = calc.RateFor(code, QDate(year, 1, 1), QDate(year, 12, 31));
        if (!rate)
            return -1;
        const int hazardClass = code <= 4 ? code : code == 8 ? 4 : 5;
        const int kind = code <= 4 ? 0 : code == 8 ? 4 : code - 5;
        return DM->QueryFirstValue(QStringLiteral("select cast(round(cast(:pPLATA as double precision) * KIND, 2) as numeric(18, 2)) || '' from "
                                                  "WASTE_INDEXATION(:pID, :pY, :pC, :pW)"),
                                   {rate->Plata, rate->Id, year, hazardClass, kind})
            .toDouble();
    }
};

TEST_F(FeeRatesTest, RatesOfEachCodeMatchTheDecrees)
{
    const struct
    {
        int code;
        double y2016, y2018, y2020, y2026;
    } rates[] = {
        {1, 4452.4, 4643.7, 5015.2, 7620.6},   // 4643.7 x 1.08 = 5015.196
        {2, 1908.2, 1990.2, 2149.42, 3266.0},  // 1990.2 x 1.08 = 2149.416
        {3, 1272.3, 1327.0, 1433.16, 2177.7},
        {4, 635.9, 663.2, 716.26, 1088.3},     // 663.2 x 1.08 = 716.256
        {5, 1.0, 1.1, 1.19, 1.8},              // 1.1 x 1.08 = 1.188
        {6, 38.4, 40.1, 43.31, 65.8},          // 40.1 x 1.08 = 43.308
        {7, 16.6, 17.3, 18.68, 28.4},          // 17.3 x 1.08 = 18.684
    };
    for (const auto& r : rates) {
        EXPECT_DOUBLE_EQ(Rate(r.code, 2016), r.y2016) << r.code;
        EXPECT_DOUBLE_EQ(Rate(r.code, 2018), r.y2018) << r.code;
        EXPECT_DOUBLE_EQ(Rate(r.code, 2020), r.y2020) << r.code;
        EXPECT_DOUBLE_EQ(Rate(r.code, 2026), r.y2026) << r.code;
    }
    // solid municipal waste of class IV has its own rate, not the general class IV one: 95 roubles
    // in 2018 (decree of 29.06.2018 N 758), kept for 2019 to 2023 (decree of 16.02.2019 N 156), in
    // 2024 (decree of 23.05.2024 N 638), 99 in 2025 (95 indexed by 4.2 per cent), 190 in 2026
    EXPECT_DOUBLE_EQ(Rate(8, 2018), 95.0);
    EXPECT_DOUBLE_EQ(Rate(8, 2020), 95.0);
    EXPECT_DOUBLE_EQ(Rate(8, 2024), 95.0);
    EXPECT_DOUBLE_EQ(Rate(8, 2025), 99.0);
    EXPECT_DOUBLE_EQ(Rate(8, 2026), 190.0);
    // class V of the others has its rate before 2016 too (decree of 12.06.2003 N 344: 8 roubles, 2015
    // coefficient 2.45)
    EXPECT_DOUBLE_EQ(Rate(7, 2015), 19.6);
    // classes I to IV in 2015: the norms of decree N 344 (1739.2, 745.4, 497, 248.4) with the coefficient
    // 2.45 of decree of 19.11.2014 N 1219
    EXPECT_DOUBLE_EQ(Rate(1, 2015), 4261.04);
    EXPECT_DOUBLE_EQ(Rate(2, 2015), 1826.23);
    EXPECT_DOUBLE_EQ(Rate(3, 2015), 1217.65);
    EXPECT_DOUBLE_EQ(Rate(4, 2015), 608.58);
}

// The indexation coefficient a rate takes in a year (the one the window shows and the fee uses): the
// year's coefficient of the rate's document, 1 without one; class V of the processing industry 2.45
// in 2015 and 1 in 2016 and 2017.
TEST_F(FeeRatesTest, IndexationOfARateInAYear)
{
    const struct
    {
        const char* rate;
        int year, hazardClass, kind;
        double coefficient;
    } cases[] = {
        {"1100004", 2015, 4, 0, 2.45}, {"1100006", 2015, 5, 1, 2.45}, {"1100026", 2016, 5, 1, 1},
        {"1100012", 2017, 5, 1, 1},    {"1100012", 2019, 5, 1, 1.04}, {"1100010", 2019, 4, 0, 1.04},
        {"1100031", 2026, 1, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DM->QueryFirstValue(QStringLiteral("select cast(KIND as numeric(9, 2)) || '' from "
                                                            "WASTE_INDEXATION(:pID, :pY, :pC, :pW)"),
                                             {QLatin1String(c.rate), c.year, c.hazardClass, c.kind})
                             .toDouble(),
                         c.coefficient)
            << c.rate << " " << c.year;
}

}   // namespace
