// The associated-gas flaring fee of the declaration (CALC_DECL_SUM kind 1 and lines 060 to 063), by
// the Government decree of 08.11.2012 N 1148: each flare's emission at the stationary sources' rate;
// with metering the share 5 / I of it (I the burning indicator in per cent, 5 the permitted level)
// at the rate itself and the rest at the decree's coefficient of the year (12 in 2013, 25 to 2019,
// 100 from 2020); without metering all of it at 120 x the rate. The rate here is 100 roubles a tonne and every flare emits 4 t.

#include "modules/fees/core/declaration/TitleSheet.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

using namespace feecalc;

namespace {

class FlaringFeeTest : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        Database->Exec(QStringLiteral("insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400112, 1, 301, "
                                      "'Азота диоксид', 100)"));
        Database->Exec(QStringLiteral("insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400100, 1, 301, "
                                      "'Азота диоксид', 100)"));
        // nature user, year, metering (2 yes, 1 no), gas flared and extracted
        const struct
        {
            const char* kodp;
            int year, metered;
            double flared, extracted;
        } users[] = {{"0000011", 2019, 2, 4, 100},
                     {"0000012", 2019, 2, 10, 100},
                     {"0000012", 2020, 2, 10, 100},
                     {"0000013", 2019, 1, 10, 100},
                     {"0000014", 2013, 2, 10, 100}};
        int id = 100;
        for (const auto& u : users) {
            ++id;
            Database->Exec(QStringLiteral("insert into PNG_SOURCE (ID, KODP, REG, YEAR_, PQ, VPNG, TOTALL) values "
                                          "(%1, '%2', '86', %3, 5, %4, %5)")
                               .arg(id)
                               .arg(QLatin1String(u.kodp))
                               .arg(u.year)
                               .arg(u.flared)
                               .arg(u.extracted));
            Database->Exec(QStringLiteral("insert into PNG_ZVFACT (IDM, KD, NAME, V2) values (%1, 301, 'Азота диоксид', 4)")
                               .arg(id));
            Database->Exec(QStringLiteral("insert into PNG_MAIN (KODP, REG, YEAR_, PQ, ISHAVEP) values ('%1', '86', %2, 5, "
                                          "%3)")
                               .arg(QLatin1String(u.kodp))
                               .arg(u.year)
                               .arg(u.metered));
        }
        Database->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete Database;
        Database = nullptr;
    }

    // Within the permitted level, within a temporary limit, above and in all; the declaration asks
    // for the year with the period 0.
    static QString Sums(const char* kodp, int year)
    {
        return Database->FirstValue(QStringLiteral("select SUMPDV || ' ' || SUMVSV || ' ' || SUMSVER || ' ' || SUMALL "
                                                   "from CALC_DECL_SUM(%1, '%2', 0, '86', 1)")
                                        .arg(year)
                                        .arg(QLatin1String(kodp)));
    }

    static TempDatabase* Database;
};

TempDatabase* FlaringFeeTest::Database = nullptr;

TEST_F(FlaringFeeTest, SharesWithinAndAboveTheLevelAndWithoutMetering)
{
    // I = 4 per cent: all within the level, 4 x 100
    EXPECT_EQ(Sums("0000011", 2019), QStringLiteral("400.00 0.00 0.00 400.00"));
    // I = 10 per cent: half within (2 x 100 = 200), half above: 2 x 100 x 25 = 5000 in 2019 ...
    EXPECT_EQ(Sums("0000012", 2019), QStringLiteral("200.00 0.00 5000.00 5200.00"));
    // ... and 2 x 100 x 100 = 20000 in 2020
    EXPECT_EQ(Sums("0000012", 2020), QStringLiteral("200.00 0.00 20000.00 20200.00"));
    // without metering: 4 x 100 x 120
    EXPECT_EQ(Sums("0000013", 2019), QStringLiteral("0.00 0.00 48000.00 48000.00"));
    // in 2013 the gas above the level cost 12 x the rate (the decree's coefficient of 2013): 2 x 100 x 12
    EXPECT_EQ(Sums("0000014", 2013), QStringLiteral("200.00 0.00 2400.00 2600.00"));
}

TEST_F(FlaringFeeTest, DeclarationLinesTakeTheFlaringFee)
{
    TIBSQL query{&Database->Database(), &Database->Transaction()};
    TDeclarationContext context;
    context.Kodp = QStringLiteral("0000012");
    context.Region = QStringLiteral("86");
    context.YearText = QStringLiteral("2019");
    context.Period = 5;
    TTitleSheet sheet(query, context);
    sheet.UpdateData();
    EXPECT_EQ(sheet.Text("060"), QStringLiteral("5200,00"));
    EXPECT_EQ(sheet.Text("061"), QStringLiteral("200,00"));
    EXPECT_EQ(sheet.Text("062"), QStringLiteral("0,00"));
    EXPECT_EQ(sheet.Text("063"), QStringLiteral("5000,00"));
    EXPECT_EQ(sheet.Text("022"), QStringLiteral("5200,00"));
}

}   // namespace
