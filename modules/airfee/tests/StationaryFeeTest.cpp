// The fee over the database: a calculation's pollutant rows completed and stored again, the permit's
// share of earlier quarters, the regulation chain of the picker and the sums the prints read.

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/MobileFee.h"
#include "modules/airfee/core/Regulations.h"
#include "modules/airfee/core/StationaryFee.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/text/Exception.h"

#include <gtest/gtest.h>

using namespace emissionfee;

namespace {

class StationaryFeeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* statement : {
                 "insert into KINDDOC (IDNMD, DOC, UPD) values (1020400000, 'N 344', 0)",
                 "insert into KINDDOC (IDNMD, DOC, UPD) values (1020400100, 'N 410', 1)",
                 "insert into KINDDOC (IDNMD, DOC, UPD) values (1020400112, 'N 913', 0)",
                 "insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400112, 1, 303, 'Аммиак', 100)",
                 "insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400000, 7, 303, 'Аммиак', 52)",
                 "insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400100, 2, 301, 'Азота диоксид', 52)",
                 "insert into KIND (DOCID, YEAR_, KIND) values (1020400112, 2020, 1.234)",
                 "insert into BKF (YEAR_, KODP, REG, KEC) values (2020, '0000001', '50', 0.5)",
                 "insert into RAZRVBR (ID, KODP, REG, NUMREG, DATEBEGIN, DATEEND) values (70, '0000001', '50', "
                 "'1/Р', '2010-01-01', '2010-12-31')",
                 "insert into VSV (ID, KDZV, YEAR1, KV1, KV2, KV3, KV4) values (70, 303, 365, 100, 100, 100, 100)",
                 "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, DATEB, DATEE) values (1, '0000001', '50', 2020, 0, "
                 "'2020-01-01', '2020-12-31')",
                 "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, PERM_ID) values (11, '0000001', '50', 2010, 1, 70)",
                 "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, PERM_ID) values (12, '0000001', '50', 2010, 2, 70)",
                 "insert into PAYMENT_AIR_POLL (ID, CODE, NUM, PDV, EMISS_FACT) values (11, 303, 7, 100, 100)",
                 "insert into PAYMENT_AIR_POLL (ID, CODE, NUM, EMISS_FACT) values (12, 303, 7, 50)",
             })
            database.Exec(QString::fromUtf8(statement));
        database.Transaction().Commit();
        DBName = database.Path();
        DBUser = database.Database().UserName;
        DBPassword = database.Database().Password;
        OpenModuleConnection(DBUser, DBPassword, DBName);
    }
    void TearDown() override
    {
        DM->MainTR.RollbackRetaining();
        CloseModuleConnection();
    }

    QString value(const QString& select)
    {
        DM->MainTR.CommitRetaining();
        return DM->GetSQL(select);
    }

    TempDatabase database;
};

// The norm document of a year and period as the calculation, its picker and the flaring fee of the
// database take it (one procedure), and the one the norms window preselects.
TEST_F(StationaryFeeTest, NormDocumentsOfTheYears)
{
    const struct { int year, period, stationary, preselected; } cases[] = {
        {2004, 0, 1020400000, 1020400000}, {2005, 2, 1020400000, 1020400000}, {2005, 0, 1020400100, 1020400100},
        {2005, 4, 1020400100, 1020400100}, {2015, 1, 1020400100, 1020400100}, {2016, 0, 1020400110, 1020400110},
        {2017, 3, 1020400111, 1020400111}, {2018, 0, 1020400112, 1020400112}, {2024, 2, 1020400112, 0},
        {2025, 0, 1020400125, 0},          {2026, 4, 1020400126, 0},          {2030, 0, 1020400126, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StationaryNormDocument(*DM, c.year, c.period), c.stationary) << c.year << '/' << c.period;
        EXPECT_EQ(PreselectedRegulation(*DM, c.year, c.period), c.preselected) << c.year << '/' << c.period;
    }
}

TEST_F(StationaryFeeTest, WithoutPermitTheWholeEmissionIsOverTheLimit)
{
    DM->ExecSQL(QStringLiteral("insert into PAYMENT_AIR_POLL (ID, CODE, EMISS_FACT, EMISS_PRIV) values (1, 303, 10, 4)"));
    TStationaryFee fee(*DM);
    fee.SetCalculation(1);
    fee.Recalculate();
    // NUM found in the norms of 2020's document; KEC 0.5 counts 1, KIND 1.234 counts 1.23; from 2020
    // the emission without a permit costs 100 x the norm: 100 x 100 x 10 t x 1.23 = 123000.
    EXPECT_EQ(value(QStringLiteral("select NUM || ' ' || coalesce(cast(PDV as numeric(9,1)), '-') || ' ' || "
                                   "cast(EMISS_SLIM as numeric(9,1)) || ' ' || cast(SUM_SLIM as numeric(18,2)) || ' ' || "
                                   "cast(EMISS_PRIV as numeric(9,1)) from PAYMENT_AIR_POLL where ID=1")),
              QStringLiteral("1 - 10.0 123000.00 0.0"));
    DM->ExecSQL(QStringLiteral("update BKF set KEC=2.4"));
    fee.Recalculate();
    EXPECT_EQ(value(QStringLiteral("select '' || cast(SUM_SLIM as numeric(18,2)) from PAYMENT_AIR_POLL where ID=1")),
              QStringLiteral("295200.00"));   // 123000 x KEC 2.4
}

// The law's coefficients follow the year (Federal law N 7-FZ art. 16.3): within the permissible
// emission the norm itself, within the temporarily agreed one 5 x the norm to 2019 and 25 x from 2020,
// above the permit 25 x to 2019 and 100 x from 2020. Norm 100, PDV 6 t, VSV 3 t, 10 t emitted: 6, 3
// and 1 t. 2019 (no indexation): 600, 3 x 500 = 1500, 1 x 2500 = 2500. 2020 (KIND 1.23):
// 6 x 100 x 1.23 = 738, 3 x 2500 x 1.23 = 9225, 1 x 10000 x 1.23 = 12300. Without a permit all of
// 2 t emitted is above it: 2 x 2500 = 5000 in 2019, 2 x 10000 x 1.23 = 24600 in 2020.
TEST_F(StationaryFeeTest, CoefficientsOfEachRegimeFollowTheYear)
{
    for (const char* statement : {
             "insert into RAZRVBR (ID, KODP, REG, NUMREG, DATEBEGIN, DATEEND) values (71, '0000001', '50', '2/Р', "
             "'2019-01-01', '2020-12-31')",
             "insert into VSV (ID, KDZV, YEAR1, YEAR2) values (71, 303, 6, 6)",
             "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, PERM_ID) values (21, '0000001', '50', 2019, 0, 71)",
             "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, PERM_ID) values (22, '0000001', '50', 2020, 0, 71)",
             "insert into PAYMENT_AIR_POLL (ID, CODE, PDV, VSV, EMISS_FACT) values (21, 303, 6, 3, 10)",
             "insert into PAYMENT_AIR_POLL (ID, CODE, PDV, VSV, EMISS_FACT) values (22, 303, 6, 3, 10)",
             "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, DATEB, DATEE) values (23, '0000001', '50', 2019, 0, "
             "'2019-01-01', '2019-12-31')",
             "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, DATEB, DATEE) values (24, '0000001', '50', 2020, 0, "
             "'2020-01-01', '2020-12-31')",
             "insert into PAYMENT_AIR_POLL (ID, CODE, EMISS_FACT) values (23, 303, 2)",
             "insert into PAYMENT_AIR_POLL (ID, CODE, EMISS_FACT) values (24, 303, 2)",
         })
        DM->ExecSQL(QString::fromUtf8(statement));
    const struct
    {
        int id;
        const char* sums;
    } cases[] = {{21, "600.00 1500.00 2500.00"},
                 {22, "738.00 9225.00 12300.00"},
                 {23, "0.00 0.00 5000.00"},
                 {24, "0.00 0.00 24600.00"}};
    for (const auto& c : cases) {
        TStationaryFee fee(*DM);
        fee.SetCalculation(c.id);
        fee.Recalculate();
        EXPECT_EQ(value(QStringLiteral("select cast(SUM_PDV as numeric(18,2)) || ' ' || cast(SUM_VSV as numeric(18,2)) "
                                       "|| ' ' || cast(SUM_SLIM as numeric(18,2)) from PAYMENT_AIR_POLL where ID=%1")
                            .arg(c.id)),
                  QLatin1String(c.sums));
    }
}

TEST_F(StationaryFeeTest, QuarterTakesWhatTheEarlierQuartersLeft)
{
    TStationaryFee fee(*DM);
    fee.SetCalculation(12);
    const struct { const char* firstQuarter; const char* pdv; } cases[] = {{"100", "91"}, {"300", "65"}};
    for (const auto& c : cases) {
        DM->ExecSQL(QStringLiteral("update PAYMENT_AIR_POLL set PDV=%1 where ID=11").arg(QLatin1String(c.firstQuarter)));
        DM->ExecSQL(QStringLiteral("update PAYMENT_AIR_POLL set PDV=null, VSV=null where ID=12"));
        fee.Recalculate();
        EXPECT_EQ(value(QStringLiteral("select '' || cast(PDV as numeric(9,3)) from PAYMENT_AIR_POLL where ID=12")),
                  QLatin1String(c.pdv) + QStringLiteral(".000"))
            << c.firstQuarter;
    }
    // 2010 reads the norms of the documents up to its own: the 2003 line 7 at 52 roubles.
    EXPECT_EQ(value(QStringLiteral("select '' || cast(SUM_PDV as numeric(9,2)) from PAYMENT_AIR_POLL where ID=12")),
              QStringLiteral("2600.00"));
}

// Permit 70 over 2010: 365 t a year, 100 t agreed each quarter; ammonia's 2003 norm of 52 roubles,
// KIND and K 1. Each quarter takes its days' share, lowered to what the earlier quarters left, and
// the agreed 100 t less its PDV; a second recalculation stores the same amounts.
TEST_F(StationaryFeeTest, QuartersRecalculatedTwiceKeepTheirAmounts)
{
    DM->ExecSQL(QStringLiteral("insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, PERM_ID) values (13, '0000001', '50', 2010, 3, 70)"));
    DM->ExecSQL(QStringLiteral("insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, PERM_ID) values (14, '0000001', '50', 2010, 4, 70)"));
    DM->ExecSQL(QStringLiteral("insert into PAYMENT_AIR_POLL (ID, CODE, NUM, EMISS_FACT) values (13, 303, 7, 200)"));
    DM->ExecSQL(QStringLiteral("insert into PAYMENT_AIR_POLL (ID, CODE, NUM, PDV) values (14, 303, 7, 0)"));
    const char* expected[] = {
        // PDV entered 100, agreed 100 - 100 = 0 stays empty; 52 x 100
        "11: 100.000 - 100.000 100.000 0.000 0.000 5200.00 0.00 0.00",
        // 91 days x 365 / 365 = 91 (265 left), agreed 100 - 91 = 9; 52 x 50
        "12: 91.000 9.000 50.000 50.000 0.000 0.000 2600.00 0.00 0.00",
        // 92 days = 92 (365 - 191 = 174 left), agreed 8; 200 = 92 + 8 + 100:
        // 52 x 92, 260 x 8, 1300 x 100
        "13: 92.000 8.000 200.000 92.000 8.000 100.000 4784.00 2080.00 130000.00",
        // PDV 0 of the fourth quarter worked out again: 92 lowered to 365 - 283 = 82, agreed 18,
        // the actual emission takes the PDV; 52 x 82
        "14: 82.000 18.000 82.000 82.000 0.000 0.000 4264.00 0.00 0.00",
    };
    for (int run = 1; run <= 2; ++run) {
        for (int id = 11; id <= 14; ++id) {
            TStationaryFee fee(*DM);
            fee.SetCalculation(id);
            fee.Recalculate();
        }
        for (int id = 11; id <= 14; ++id)
            EXPECT_EQ(value(QStringLiteral(
                          "select ID || ': ' || coalesce(cast(PDV as numeric(9,3)), '-') || ' ' || "
                          "coalesce(cast(VSV as numeric(9,3)), '-') || ' ' || cast(EMISS_FACT as numeric(9,3)) || ' ' || "
                          "cast(EMISS_PDV as numeric(9,3)) || ' ' || cast(EMISS_VSV as numeric(9,3)) || ' ' || "
                          "cast(EMISS_SLIM as numeric(9,3)) || ' ' || cast(SUM_PDV as numeric(18,2)) || ' ' || "
                          "cast(SUM_VSV as numeric(18,2)) || ' ' || cast(SUM_SLIM as numeric(18,2)) "
                          "from PAYMENT_AIR_POLL where ID=%1").arg(id)),
                      QString::fromUtf8(expected[id - 11]))
                << "run " << run;
    }
}

// The mobile sources take KECP of the coefficient row, the stationary ones KEC; below 1 counts 1.
TEST_F(StationaryFeeTest, MobileSourcesTakeTheirOwnIncreasingCoefficient)
{
    TStationaryFee stationary(*DM);
    stationary.SetCalculation(1);
    TMobileFee mobile(*DM, QStringLiteral("0000001"), QStringLiteral("50"), 2020, 0);
    const struct { const char* kec; const char* kecp; double stationary, mobile; } cases[] = {
        {"2.4", "1.9", 2.4, 1.9}, {"0.5", "1.3", 1, 1.3}, {"1.7", "0.8", 1.7, 1}, {"1.7", "null", 1.7, 1},
    };
    for (const auto& c : cases) {
        DM->ExecSQL(QStringLiteral("update BKF set KEC=%1, KECP=%2").arg(QLatin1String(c.kec), QLatin1String(c.kecp)));
        EXPECT_DOUBLE_EQ(stationary.IncreasingFactor(), c.stationary) << c.kec;
        EXPECT_DOUBLE_EQ(mobile.IncreasingFactor(), c.mobile) << c.kecp;
    }
    // Another enterprise has no row: 1.
    EXPECT_DOUBLE_EQ(TMobileFee(*DM, QStringLiteral("0000002"), QStringLiteral("50"), 2020, 0).IncreasingFactor(), 1);
}

TEST_F(StationaryFeeTest, RowWithoutPollutantIsRefused)
{
    TStationaryFee fee(*DM);
    fee.SetCalculation(1);
    TPollutantRow row;
    try {
        fee.CompleteRow(row);
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, QStringLiteral("Не выбрано загрязняющее вещество"));
    }
    EXPECT_THROW(fee.SetCalculation(999), Exception);
}

TEST_F(StationaryFeeTest, PickerListsTheNormsOfTheAmendedRegulations)
{
    EXPECT_EQ(RegulationChain(*DM, 1020400100), QList<int>({1020400100, 1020400000}));
    EXPECT_EQ(RegulationChain(*DM, 1020400112), QList<int>({1020400112}));
    DM->ExecSQL(QStringLiteral("insert into KLZAV (KDZV, NAMEK) values ('0303', 'Аммиак')"));
    DM->ExecSQL(QStringLiteral("insert into KLZAV (KDZV, NAMEK) values ('0301', 'Азота диоксид')"));
    const TBoundSelect select = PollutantPickerSelect(RegulationChain(*DM, 1020400100));
    TIBSQL list(&DM->MainDB, &DM->MainTR);
    list.SetSQL(select.Sql);
    for (int i = 0; i < select.Params.size(); ++i)
        list.Params(i).SetAsVariant(select.Params[i]);
    list.ExecQuery();
    QStringList rows;
    for (; !list.Eof(); list.Next())
        rows << list.Fields(0).AsString() + QLatin1Char('/') + list.Fields(1).AsString() + QLatin1Char('/') +
                    list.Fields(4).AsString();
    EXPECT_EQ(rows, QStringList({"0301/2/1020400100", "0303/7/1020400000"}));
}

TEST_F(StationaryFeeTest, SumsOfThePrintsAndTheDeclaration)
{
    TStationaryFee fee(*DM);
    fee.SetCalculation(11);
    fee.Recalculate();
    EXPECT_EQ(value(QStringLiteral("select sum(SUMRSG1) || ' ' || sum(SUMALL) from PRINT308ALL(2010, '0000001', 1, '50')")),
              QStringLiteral("5200.00 5200.00"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from CALC_DECL_SUM(2010, '0000001', 1, '50', 0)")), QStringLiteral("1"));
    DM->ExecSQL(QStringLiteral("insert into B0402 (ID, KD, NAME, NPLT) values (1020400100, 3, 'Дизельное топливо', 2.5)"));
    DM->ExecSQL(QStringLiteral("insert into B0501 (ID, KODP, REG, YEAR_, KV, KOD, IDNORM, RASX, LGOTA) values "
                               "(5, '0000001', '50', 2020, 0, 3, 1020400112, 100, 20)"));
    DM->ExecSQL(QStringLiteral("update BKF set KECP=1.9"));
    // Period 5 is the year; the row's own document gives KIND 1.23.
    EXPECT_EQ(value(QStringLiteral("select PLATAK || ' ' || LGOTA from PRINT501KVL(2020, '0000001', 5, '5')")),
              QStringLiteral("584.25 116.85"));
}

}   // namespace
