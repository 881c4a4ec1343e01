// Filling, flagging, clearing, copying and summing 2-TP (waste) reports against the test database:
// the fee calculation's amounts with their floor, the units that roll back whole, the region rule of
// the subdivision summation and the summation procedure by taxpayer number.

#include "WasteFixture.h"

#include "modules/waste/core/form2tp/F2tpFill.h"

#include "platform/db/IBError.h"

#include <algorithm>

namespace {

class F2tpFillTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 // new identifiers above those the fixtures write
                 "select gen_id(GEN_GENID, 100000) from RDB$DATABASE",
                 "insert into KLO786 (KTV, NAME) values ('73310001724', 'Мусор от офисных помещений')",
                 "insert into KLO786 (KTV, NAME) values ('40211001624', 'Спецодежда')",
                 "insert into KLO786 (KTV, NAME) values ('30000000000', 'Группа без класса')",
                 // a fee calculation of 2023 for 0000002 in region 46 with two wastes
                 "insert into WASTE_PMAIN (ID, KODP, REG, LIMD1, LIMD2) values (900, '0000002', '46', '2023-01-01', "
                 "'2023-12-31')",
                 "insert into WASTE_PAYMENT (ID, IDM, KODP, YEAR_, KTV786, NKTV, KL_OP, ID_WASTE) values (901, 900, "
                 "'0000002', 2023, '73310001724', 'Мусор', 4, 71)",
                 "insert into WASTE_PAYMENT (ID, IDM, KODP, YEAR_, KTV786, NKTV, KL_OP) values (902, 900, '0000002', 2023, "
                 "'40211001624', 'Спецодежда', 4)",
                 "insert into WASTE_FACT (ID, IDM, PQ, FORMING, RAZM, ACCUMUL, WBEGIN) values (903, 901, 17, 0.0004, 2, "
                 "1.5, 0)",
                 "insert into WASTE_FACT (ID, IDM, PQ, FORMING) values (904, 901, 1, 100)",
                 "insert into WASTE_FACT (ID, IDM, PQ, FORMING) values (905, 902, 17, 3)",
                 // a calculation kept out of the reports and one of a disposal object
                 "insert into WASTE_PMAIN (ID, KODP, REG, LIMD1, LIMD2, JOB_CODE) values (906, '0000002', '46', "
                 "'2023-01-01', '2023-12-31', 99)",
                 "insert into WASTE_PAYMENT (ID, IDM, KODP, YEAR_, KTV786, KL_OP) values (907, 906, '0000002', 2023, "
                 "'30000000000', 3)",
                 // subdivisions with one taxpayer number
                 "insert into B0002 (KOD, SNAZ, INN) values ('5000001', 'Головная', '7705000001')",
                 "insert into B0002 (KOD, SNAZ, INN, OWNERID) values ('5000002', 'Цех 1', '7705000001', '5000001')",
                 "insert into B0002 (KOD, SNAZ, INN, OWNERID) values ('5000003', 'Цех 2', '7705000001', '5000001')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        UseHeadEnterprise();
    }
    // The next suite's database is another: the data module goes with this one.
    void TearDown() override { FreeDataModule(); }

    static int Count(const QString& where, const QVariantList& params = {})
    {
        return DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR1 where ") + where, params).toInt();
    }
    static QString Value(const QString& sql, const QVariantList& params = {})
    {
        return DM->GetSqlValue(sql, params);
    }
    static void Exec(const char* sql)
    {
        DM->ExecSql(QString::fromUtf8(sql));
    }
};

TEST_F(F2tpFillTest, FeeCalculationReplacesReportWithFlooredAmounts)
{
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV) values (910, '0000002', '46', 2023, 'старая')");
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, PQ) values (911, '0000002', '46', 2023, 'СМП', 7)");
    const TF2tpKey key{QStringLiteral("0000002"), QStringLiteral("46"), 2023};
    EXPECT_EQ(FillFromFeeCalculation(key, true), 2);
    EXPECT_EQ(Count(QStringLiteral("ID = 910")), 0);
    EXPECT_EQ(Count(QStringLiteral("ID = 911")), 1) << "the small business report stays";
    EXPECT_EQ(Count(QStringLiteral("KODP = '0000002' and YEAR_ = 2023 and PQ = 0")), 2);
    // 0.0004 t becomes 0.001, 0 stays 0; burial, storage and the end balance from quarter 17 only
    EXPECT_EQ(Count(QStringLiteral("KTV = '73310001724' and YEAR_ = 2023 and FACTOB = 0.001 and NALOTX = 0 and "
                                   "DRPREDZAH = 2 and OBRAZMHR = 1.5 and ENDOTX = 1.5")),
              1);
    EXPECT_EQ(Value(QStringLiteral("select ID_WASTE from O2TPR1 where KTV = '73310001724' and YEAR_ = 2023")), "71");
    EXPECT_EQ(Value(QStringLiteral("select NAMEKTV from O2TPR1 where KTV = '40211001624' and YEAR_ = 2023")),
              QStringLiteral("Спецодежда"));
    EXPECT_EQ(Count(QStringLiteral("KTV = '30000000000'")), 0) << "job code 99 is kept out";

    // a year the calculation does not cover leaves the report empty
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV) values (912, '0000002', '46', 2021, 'старая')");
    EXPECT_EQ(FillFromFeeCalculation({QStringLiteral("0000002"), QStringLiteral("46"), 2021}, true), 0);
    EXPECT_EQ(Count(QStringLiteral("KODP = '0000002' and YEAR_ = 2021")), 0);
}

TEST_F(F2tpFillTest, WasteDataRebuildsTheYearsLinesAndObjects)
{
    for (const char* sql : {
             "insert into KLOTX (ID, KODP, KTV786, KL_OP, NAME) values (970, '0000002', '73310001724', 4, 'Мусор')",
             "insert into INVPOST (ID, KODP, REG, ID1, KCP, KOLT, DATEOTX) values (971, '0000002', '46', 970, 1, 2, "
             "'2019-03-01')",
             "insert into INVPOST (ID, KODP, REG, ID1, KCP, KOLT, DATEOTX) values (972, '0000002', '46', 970, 4, 3, "
             "'2019-09-01')",
             "insert into INVPOST (ID, KODP, REG, ID1, KCP, KOLT, DATEOTX) values (973, '0000002', '46', 970, 1, 9, "
             "'2018-09-01')",
             "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV) values (974, '0000002', '46', 2019, 'старая')",
             "insert into O2TPR2 (ID, KODP, REG, YEAR_, OKTMO) values (975, '0000002', '46', 2019, '46704000')",
         })
        Exec(sql);
    MakeReportFromWasteData({QStringLiteral("0000002"), QStringLiteral("46"), 2019});
    EXPECT_EQ(Count(QStringLiteral("ID = 974")), 0);
    EXPECT_EQ(Count(QStringLiteral("KODP = '0000002' and YEAR_ = 2019 and KTV = '73310001724' and KOLOTX = 5 and "
                                   "ISPOTX = 2 and OBRAZMHR = 3 and OBRAZM = 3 and ID_WASTE = 970")),
              1);
    // the report row keeps its territory and counts the enterprise's own disposal objects
    EXPECT_EQ(Value(QStringLiteral("select KOLOB || '/' || OKTMO from O2TPR2 where ID = 975")), "1/46704000");
}

TEST_F(F2tpFillTest, FailingFillLeavesOldReportWhole)
{
    Exec("insert into WASTE_PMAIN (ID, KODP, REG, LIMD1, LIMD2) values (920, '0000003', '46', '2022-01-01', "
         "'2022-12-31')");
    // a code too long for the report's column makes the insert fail
    Exec("insert into WASTE_PAYMENT (ID, IDM, KODP, YEAR_, KTV786, KL_OP) values (921, 920, '0000003', 2022, "
         "'7331000172400000', 4)");
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV) values (922, '0000003', '46', 2022, 'старая')");
    Exec("insert into O2TPR2 (ID, KODP, REG, YEAR_, KOLOB) values (923, '0000003', '46', 2022, 4)");
    EXPECT_THROW(FillFromFeeCalculation({QStringLiteral("0000003"), QStringLiteral("46"), 2022}, true), EIBError);
    EXPECT_EQ(Count(QStringLiteral("ID = 922")), 1);
    EXPECT_EQ(Value(QStringLiteral("select KOLOB from O2TPR2 where ID = 923")), "4");
}

TEST_F(F2tpFillTest, CatalogueInsertsAndFlags)
{
    const TF2tpKey key{QStringLiteral("0000001"), QStringLiteral("46"), 2018};
    const QString last = InsertFkkoLines(
        key, {QStringLiteral("73310001724"), QStringLiteral(" 40211001624 "), QStringLiteral("30000000000")}, 0, 1);
    EXPECT_EQ(Count(QStringLiteral("KODP = '0000001' and YEAR_ = 2018 and PQ = 0")), 3);
    EXPECT_EQ(Value(QStringLiteral("select KTV from O2TPR1 where ID = ?"), {last}), "30000000000");
    EXPECT_EQ(Value(QStringLiteral("select coalesce(KL_OP, -1) from O2TPR1 where ID = ?"), {last}), "-1");
    EXPECT_EQ(Value(QStringLiteral("select NKTV from O2TPR1 where ID = ?"), {last}), QStringLiteral("Группа без класса"));

    // source wastes of the small business form take kind 7, from 2019 with the section
    InsertSourceWasteLines({QStringLiteral("0000001"), QStringLiteral("46"), 2020}, {QStringLiteral("72")}, 7, 2);
    EXPECT_EQ(Count(QStringLiteral("KODP = '0000001' and YEAR_ = 2020 and PQ = 7 and ID_WASTE = 72 and PARTNMBR = 2 "
                                   "and ISTKO = 1 and NAMEKTV = 'Спецодежда'")),
              1);

    // a card without FLAGSUMM is flagged, then unflagged
    EXPECT_EQ(ReportFlag(QStringLiteral("FLAGSUMM"), key), 0);
    ToggleReportFlag(QStringLiteral("FLAGSUMM"), key, ReportFlag(QStringLiteral("FLAGSUMM"), key));
    EXPECT_EQ(Count(QStringLiteral("KODP = '0000001' and YEAR_ = 2018 and FLAGSUMM = 1")), 3);
    ToggleReportFlag(QStringLiteral("FLAGSUMM"), key, ReportFlag(QStringLiteral("FLAGSUMM"), key));
    EXPECT_EQ(Count(QStringLiteral("KODP = '0000001' and YEAR_ = 2018 and FLAGSUMM = 0")), 3);
}

TEST_F(F2tpFillTest, ClearingTakesExactlyTheRegion)
{
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_) values (930, '0000001', '46', 2017)");
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_) values (931, '0000002', '46', 2017)");
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_) values (932, '0000001', '46203', 2017)");
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ) values (933, '0000001', '46', 2017, 7)");
    ClearReport({QStringLiteral("0000001"), QStringLiteral("46"), 2017}, 0, true);
    EXPECT_EQ(Count(QStringLiteral("ID in (930, 931)")), 0);
    EXPECT_EQ(Count(QStringLiteral("ID in (932, 933)")), 2);
    // the small business form clears its own kind and leaves the 2-TP report
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_) values (934, '0000001', '46', 2017)");
    Exec("insert into O2TPR4 (ID, IDM, KODP, YEAR_, TYPE_) values (935, 933, '0000001', 2017, 1)");
    ClearReport({QStringLiteral("0000001"), QStringLiteral("46"), 2017}, 7, false);
    EXPECT_EQ(Count(QStringLiteral("ID = 933")), 0);
    EXPECT_EQ(Count(QStringLiteral("ID = 934")), 1);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from O2TPR4 where ID = 935")), "0") << "transfers go with the line";
}

TEST_F(F2tpFillTest, CopyingYearsAndListingThem)
{
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, ENDOTX, KOLOTX1, TOTAL_UTIL) values (940, '0000002', '46', "
         "2015, 'K', 5, 1, 2)");
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, PQ) values (941, '0000002', '46', 2015, 'SMP', 7)");
    Exec("insert into O2TPR2 (ID, KODP, REG, YEAR_, KOLOB, OKTMO) values (942, '0000002', '46', 2015, 2, '1')");
    Exec("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV) values (943, '0000002', '46', 2016, 'old')");
    const QList<int> years = F2tpReportYears(QStringLiteral("0000002"), 2016);
    EXPECT_TRUE(years.contains(2015) && !years.contains(2016));
    EXPECT_TRUE(std::is_sorted(years.begin(), years.end()));
    const TF2tpKey key{QStringLiteral("0000002"), QStringLiteral("46"), 2016};
    CopyReportYear(key, 2015, 0);
    EXPECT_EQ(Count(QStringLiteral("ID = 943")), 0);
    EXPECT_EQ(Count(QStringLiteral("KODP = '0000002' and YEAR_ = 2016")), 1);
    EXPECT_EQ(Value(QStringLiteral("select ENDOTX from O2TPR1 where KODP = '0000002' and YEAR_ = 2016")), "5");
    EXPECT_EQ(Value(QStringLiteral("select coalesce(TOTAL_UTIL, -1) from O2TPR1 where KODP = '0000002' and YEAR_ = 2016")),
              "-1");
    EXPECT_EQ(Value(QStringLiteral("select KOLOB || '/' || coalesce(OKTMO, '-') from O2TPR2 where KODP = '0000002' and "
                                   "YEAR_ = 2016")),
              "2/-");
    // the small business form copies both kinds and leaves its own lines empty
    CopyReportYear(key, 2015, 7);
    EXPECT_EQ(Count(QStringLiteral("KODP = '0000002' and YEAR_ = 2016")), 2);
    EXPECT_EQ(Count(QStringLiteral("KODP = '0000002' and YEAR_ = 2016 and KOLOTX1 is null")), 2);
}

TEST_F(F2tpFillTest, SubdivisionSummationReplacesHeadReport)
{
    for (const char* sql : {
             "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NAMEKTV, KL_OP, FACTOB, ENDOTX, KOLOTX_OTHER) values (950, "
             "'5000002', '46', 2024, 'A4', 'Мусор', 4, 1, 2, 3)",
             "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NAMEKTV, KL_OP, FACTOB, ENDOTX, KOLOTX_OTHER) values (951, "
             "'5000003', '46203', 2024, 'A4', 'Мусор', 4, 10, 20, 30)",
             "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NAMEKTV, KL_OP, FACTOB) values (952, '5000003', '46', 2024, "
             "'A4', 'Мусор офисный', 4, 100)",
             "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NAMEKTV, KL_OP, FACTOB) values (953, '5000001', '46', 2024, "
             "'B', 'Свое', 3, 7)",
             "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, FACTOB) values (954, '5000001', '45', 2024, 'C', 1)",
             "insert into O2TPR2 (ID, KODP, REG, YEAR_, KOLOB, PLOB) values (955, '5000002', '46', 2024, 2, 1.5)",
         })
        Exec(sql);
    SumSubdivisionReports({QStringLiteral("5000001"), QStringLiteral("46"), 2024},
                          {QStringLiteral("5000001"), QStringLiteral("5000002"), QStringLiteral("5000003")});
    // one line for one waste, two for two names; the head's own line counts; region 45 stays out
    EXPECT_EQ(Count(QStringLiteral("KODP = '5000001' and YEAR_ = 2024 and GNV(PQ) = 0 and REG = '46'")), 3);
    EXPECT_EQ(Count(QStringLiteral("KODP = '5000001' and NAMEKTV = 'Мусор' and FACTOB = 11 and ENDOTX = 22 and "
                                   "KOLOTX_OTHER = 33")),
              1);
    EXPECT_EQ(Count(QStringLiteral("KODP = '5000001' and NAMEKTV = 'Свое' and FACTOB = 7")), 1);
    EXPECT_EQ(Count(QStringLiteral("ID = 954")), 1);
    EXPECT_EQ(Value(QStringLiteral("select KOLOB from O2TPR2 where KODP = '5000001' and YEAR_ = 2024")), "2");

    // without a region every region's lines of the head are replaced
    SumSubdivisionReports({QStringLiteral("5000001"), QString(), 2024}, {QStringLiteral("5000002")});
    EXPECT_EQ(Count(QStringLiteral("KODP = '5000001' and YEAR_ = 2024")), 1);
    EXPECT_EQ(Value(QStringLiteral("select coalesce(REG, '-') from O2TPR1 where KODP = '5000001' and YEAR_ = 2024")), "-");
}

TEST_F(F2tpFillTest, TaxpayerSummationByNamesOrWithout)
{
    for (const char* sql : {
             "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NAMEKTV, FACTOB, FLAGSUMM) values (960, '5000002', '46', "
             "2025, 'A4', 'Мусор', 1, 1)",
             "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NAMEKTV, FACTOB, FLAGSUMM) values (961, '5000003', '46', "
             "2025, 'A4', 'Мусор офисный', 2, 1)",
             "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NAMEKTV, FACTOB) values (962, '5000003', '46', 2025, 'A4', "
             "'Не отмечен', 4)",
             "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, FACTOB) values (963, '5000001', '46', 2025, 'old', 8)",
         })
        Exec(sql);
    DM->ExecSql(QStringLiteral("execute procedure WASTE_SUMM2TP(?, ?, ?, ?)"),
                {QStringLiteral("7705000001"), QStringLiteral("5000001"), QStringLiteral("46"), 2025});
    EXPECT_EQ(Count(QStringLiteral("KODP = '5000001' and YEAR_ = 2025")), 2);
    EXPECT_EQ(Count(QStringLiteral("ID = 963")), 0);
    DM->ExecSql(QStringLiteral("execute procedure WASTE_SUMM2TP(?, ?, ?, ?)"),
                {QStringLiteral("#7705000001"), QStringLiteral("5000001"), QStringLiteral("46"), 2025});
    EXPECT_EQ(Count(QStringLiteral("KODP = '5000001' and YEAR_ = 2025")), 1);
    EXPECT_EQ(Count(QStringLiteral("KODP = '5000001' and YEAR_ = 2025 and FACTOB = 3")), 1);
}

}   // namespace
