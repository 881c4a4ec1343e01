// The balance for a period, the debt by years, its workbook and the analysis by periods, on the
// embedded database.

#include "FeeFixture.h"

#include "modules/fees/core/analysis/BalanceWorkbook.h"
#include "modules/fees/core/analysis/PeriodAnalysis.h"
#include "modules/fees/core/analysis/PeriodBalance.h"

#include "platform/sheet/Workbook.h"

#include <QTemporaryDir>

using namespace feecalc;

namespace {

// Inserts ledger rows "INN, KPP, OKATO, KBK, PDATE, AMOUNT, DTURNS, APPTYPE[, PQ, PYEAR]".
void AddLedgerRows(std::initializer_list<const char*> rows, bool withPeriod = false)
{
    for (const char* row : rows)
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, KPP, OKATO, KBK, PDATE, AMOUNT, DTURNS, APPTYPE") +
                        (withPeriod ? QStringLiteral(", PQ, PYEAR") : QString()) + QStringLiteral(") values (") +
                        QLatin1String(row) + QLatin1Char(')'));
}

class PeriodBalanceTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
        DM->ExecSqlText(QStringLiteral("delete from NU_ATTR"));
        for (const char* payer : {"'0000101', 'ООО \"Первый\"', '7702000001'", "'0000102', 'ООО \"Второй\"', '7702000002'",
                                  "'0000103', 'ООО \"Третий\"', '7702000003'", "'0000104', 'ООО \"Четвертый\"', '7702000004'"})
            DM->ExecSqlText(QStringLiteral("update or insert into B0002 (KOD, SNAZ, INN) values (") + QString::fromUtf8(payer) +
                            QLatin1Char(')'));
        for (const char* attr : {"'0000101', 3", "'0000101', 5", "'0000102', 3"})
            DM->ExecSqlText(QStringLiteral("insert into NU_ATTR (CODE, ID) values (") + QLatin1String(attr) + QLatin1Char(')'));
        // the first payer: fee owed from 2019, partly paid, a penalty and a fine in 2020; the second
        // a fee of 2020; the third a penalty of 2019 and a fee of 2020; the fourth paid in full
        AddLedgerRows({
            "'7702000001', '770201001', '46204000000', '04811201000011000120', '2019-12-10', 1000, 1, 1",
            "'7702000001', '770201001', '46204000000', '04811201000011000120', '2020-03-01', 400, 2, 1",
            "'7702000001', '770201001', '46204000000', '04811201000012000120', '2020-05-15', 50, 1, 2",
            "'7702000001', '770201001', '46204000000', '04811201000013000120', '2020-06-01', 30, 1, 3",
            "'7702000002', '770201001', '46204000000', '04811201000011000120', '2020-02-01', 200, 1, 1",
            "'7702000003', '770301001', '46204000000', '04811201000012000120', '2019-01-01', 10, 1, 2",
            "'7702000003', '770301001', '46204000000', '04811201000011000120', '2020-02-01', 300, 1, 1",
            "'7702000004', '770401001', '46204000000', '04811201000011000120', '2020-02-01', 100, 1, 1",
            "'7702000004', '770401001', '46204000000', '04811201000011000120', '2020-03-01', 100, 2, 1",
        });
    }

    // Rows of the balance: INN and the columns asked, as texts ("" for null).
    std::vector<QStringList> Balance(const TPaymentKinds& kinds, const QString& categories = {})
    {
        const TAccountStatements s = BalanceStatements(kinds, categories, QStringLiteral("46"), QDate(2020, 1, 1),
                                                       QDate(2020, 12, 31));
        std::vector<QStringList> rows;
        for (const QVariantList& row : DM->QueryRows(s.Select, s.ValueList())) {
            QStringList texts;
            for (const QVariant& v : row)
                texts << (v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 2));
            texts[1] = row[1].toString();   // INN
            rows.push_back(texts);
        }
        return rows;
    }
};

// columns of the balance rows: NMB, INN, KPP, OKATO, NAME, SNP, SNF, SNSH, SNT, SKP, SKF, SKSH, SKT, FLAG
// (the lists with one or two kinds put SNSH before SNF)
TEST_F(PeriodBalanceTest, KindsKeepTheirColumnsAndTotalTheKeptOnes)
{
    const std::vector<QStringList> all = Balance({});
    ASSERT_EQ(all.size(), 5u);   // four payers and the total row
    EXPECT_EQ(all[0].mid(5), QStringList({"-1000.00", "", "", "-1000.00", "-600.00", "-50.00", "-30.00", "-680.00", "1.00"}));
    EXPECT_EQ(all.back().last(), QStringLiteral("3.00"));
    EXPECT_EQ(Balance({true, true, true}), all);

    // only "Пеня": the fee and the fines read 0, the totals the penalties
    const std::vector<QStringList> penalty = Balance({false, true, false});
    EXPECT_EQ(penalty[0].mid(5, 8), QStringList({"0.00", "0.00", "", "", "0.00", "0.00", "-50.00", "-50.00"}));
    EXPECT_EQ(penalty[2].mid(5, 8), QStringList({"0.00", "0.00", "-10.00", "-10.00", "0.00", "0.00", "-10.00", "-10.00"}));
    // "Плата" and "Пеня": a payer without penalties by then totals its fee
    const std::vector<QStringList> feeAndPenalty = Balance({true, true, false});
    EXPECT_EQ(feeAndPenalty[0][8], QStringLiteral("-1000.00"));
    EXPECT_EQ(feeAndPenalty[0][12], QStringLiteral("-650.00"));
    EXPECT_EQ(Balance({false, false, true})[0][12], QStringLiteral("-30.00"));
}

TEST_F(PeriodBalanceTest, CategoryFilterGoesThroughTheNatureUsersOfTheInn)
{
    const auto inns = [this](const QString& filter) {
        QStringList list;
        for (const QStringList& row : Balance({}, filter))
            list << row[1];
        return list;
    };
    EXPECT_EQ(inns(QStringLiteral("-;3;7;")), QStringList({"7702000001"}));
    EXPECT_EQ(inns(QStringLiteral(";3;")), QStringList({"7702000001", "7702000002"}));
    EXPECT_EQ(inns(QStringLiteral(";5;7;")), QStringList({"7702000001"}));
    EXPECT_EQ(inns(QStringLiteral("-;")).size(), 5);
    EXPECT_EQ(inns(QString()).size(), 5);
    EXPECT_EQ(ParseCategoryFilter(QStringLiteral("-;3;;7;")).Ids, std::vector<int>({3}));
    // the count of payers ignores every filter
    EXPECT_EQ(CountBalancePayers(QStringLiteral("46"), QDate(2020, 1, 1), QDate(2020, 12, 31)), 4);
    EXPECT_EQ(CountBalancePayers(QStringLiteral("45"), QDate(2020, 1, 1), QDate(2020, 12, 31)), 0);
    // a region's code takes its territories
    EXPECT_EQ(CountBalancePayers(QStringLiteral("46000000000"), QDate(2020, 1, 1), QDate(2020, 12, 31)), 4);
}

TEST_F(PeriodBalanceTest, DebtByYearsHasOneRowPerPayerInDebt)
{
    const std::vector<TPayerDebts> debts = FoldDebtRows(ReadDebtRows(QStringLiteral("46"), 2019, 2020, 0), DebtByYearsInfo);
    ASSERT_EQ(debts.size(), 3u);   // the fourth paid everything
    EXPECT_EQ(debts[0].Inn, QStringLiteral("7702000001"));
    EXPECT_EQ(debts[0].Name, QStringLiteral("ООО \"Первый\""));
    EXPECT_DOUBLE_EQ(debts[0].DebtOf(2019), 1000);
    EXPECT_DOUBLE_EQ(debts[0].DebtOf(2020), 680);
    bool found = true;
    EXPECT_DOUBLE_EQ(debts[1].DebtOf(2019, &found), 0);
    EXPECT_FALSE(found);
    // without the incoming balance only the year's own turnovers count
    const std::vector<TPayerDebts> own = FoldDebtRows(ReadDebtRows(QStringLiteral("46"), 2019, 2020, 1), OwnDebtByYearsInfo);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_DOUBLE_EQ(own[0].DebtOf(2019), 1000);
    EXPECT_FALSE((own[0].DebtOf(2020, &found), found));   // 80 accrued against 400 paid
    EXPECT_EQ(own[0].Kpp, QStringLiteral("770201001"));
    // a later row of the same payer and year replaces the debt
    const std::vector<TPayerDebts> twice =
        FoldDebtRows({{"1", "", "", "", "", 2020, 10, 0, 0, 0}, {"1", "", "", "", "", 2020, 30, 5, 0, 0}}, DebtByYearsInfo);
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_DOUBLE_EQ(twice[0].DebtOf(2020), 25);
}

TEST(DebtPrintSlots, KeepTheYearsOfThePeriodOnly)
{
    const TDebtPrintSlots slots2010 = DebtPrintSlotsFor(2010, 2012);
    ASSERT_EQ(slots2010.Titles.size(), DebtPrintSlots);
    EXPECT_EQ(slots2010.Titles[10], QStringLiteral("2010 г."));
    EXPECT_EQ(slots2010.Titles[12], QStringLiteral("2012 г."));
    EXPECT_EQ(slots2010.Titles.count(QString()), DebtPrintSlots - 3);
    EXPECT_EQ(slots2010.DeletedColumns.front(), DebtPrintSlots + 5);
    EXPECT_EQ(slots2010.DeletedColumns.size(), std::size_t(DebtPrintSlots - 3));
    EXPECT_EQ(std::count(slots2010.DeletedColumns.begin(), slots2010.DeletedColumns.end(), 16), 0);
    EXPECT_EQ(DebtPrintSlotsFor(2016, 2017).DeletedColumns.size(), std::size_t(DebtPrintSlots - 2));
    // a period from before 2000 prints from 2000 on
    EXPECT_EQ(DebtPrintSlotsFor(1995, 2001).Titles.mid(0, 3), QStringList({"2000 г.", "2001 г.", ""}));
}

TEST_F(PeriodBalanceTest, WorkbookHasALinePerEntryInItsQuarterBlock)
{
    AddLedgerRows({
        "'7703000001', '770501001', '45000000000', '04811201000011000120', '2020-05-15', 120.5, 1, 1",
        "'7703000001', '770501001', '45000000000', '04811201000011000120', '2020-12-02', 100, 2, 1",
        "'7703000001', '770502001', '45000000000', '04811201000012000120', '2020-01-10', 5, 1, 2",
        "'7703000001', '770501001', '45000000000', '04811201000011000120', '2021-01-10', 7, 1, 1",
    });
    const QDate begin(2020, 1, 1), end(2020, 12, 31);
    const std::vector<TBalanceExportRow> rows = {
        {QStringLiteral("Любой КПП"), QStringLiteral("7703000001"), QString(), QStringLiteral("45000000000"), -10, 20},
        {QStringLiteral("Один КПП"), QStringLiteral("7703000001"), QStringLiteral("770501001"), QString(), 0, 0},
        {QStringLiteral("Итого"), QString(), QString(), QString(), 1, 2},
        {QStringLiteral("Без записей"), QStringLiteral("7709999999"), QString(), QString(), 3, 4},
    };
    const std::vector<TWorkbookLine> lines =
        BalanceWorkbookLines(rows, [&](const TBalanceExportRow& row) { return ReadLedgerEntries(row, begin, end); });
    ASSERT_EQ(lines.size(), 6u);   // three, two, none for the row without INN, one

    QTemporaryDir folder;
    const QString file = folder.filePath(BalanceWorkbookName);
    WriteBalanceWorkbook(file, lines);
    TWorkbook book;
    book.Open(file);
    const TWorksheet& sheet = book.Worksheets(1);
    for (int row = 5; row <= 7; ++row) {
        EXPECT_EQ(sheet.CellText(row, 1), QStringLiteral("Любой КПП"));
        EXPECT_EQ(sheet.CellText(row, 2), QStringLiteral("7703000001"));
        EXPECT_EQ(sheet.Cell(row, 6).Value().toDouble(), -10);
        EXPECT_EQ(sheet.Cell(row, 23).Value().toDouble(), 20);
    }
    // the entries in the order read: find the accrual of 15 May and the arrival of 2 December
    int may = 0, december = 0;
    for (int row = 5; row <= 7; ++row) {
        if (!sheet.Cell(row, 11).IsEmpty())
            may = row;
        if (!sheet.Cell(row, 19).IsEmpty())
            december = row;
    }
    ASSERT_NE(may, 0);
    ASSERT_NE(december, 0);
    EXPECT_EQ(sheet.Cell(may, 11).Value().toDate(), QDate(2020, 5, 15));
    EXPECT_DOUBLE_EQ(sheet.Cell(may, 12).Value().toDouble(), 120.5);
    EXPECT_TRUE(sheet.Cell(may, 13).IsEmpty());
    EXPECT_EQ(sheet.Cell(december, 19).Value().toDate(), QDate(2020, 12, 2));
    EXPECT_TRUE(sheet.Cell(december, 20).IsEmpty());
    EXPECT_DOUBLE_EQ(sheet.Cell(december, 21).Value().toDouble(), 100);
    EXPECT_EQ(sheet.Cell(may, 5).kind, TSheetCell::Kind::Text);
    EXPECT_EQ(sheet.CellText(may, 5), QStringLiteral("04811201000011000120"));
    EXPECT_EQ(sheet.Cell(may, 2).kind, TSheetCell::Kind::Text);
    // the KPP of the second row keeps the entry of the other KPP out
    EXPECT_EQ(sheet.CellText(8, 1), QStringLiteral("Один КПП"));
    EXPECT_EQ(sheet.CellText(9, 1), QStringLiteral("Один КПП"));
    EXPECT_EQ(sheet.CellText(10, 1), QStringLiteral("Без записей"));
    EXPECT_TRUE(sheet.Cell(10, 5).IsEmpty());
    EXPECT_TRUE(sheet.Cell(11, 1).IsEmpty());
}

TEST(BalanceWorkbookLines, AnEntryWithoutKbkLeavesItsLineToTheNext)
{
    const std::vector<TWorkbookLine> lines = BalanceWorkbookLines(
        {{QStringLiteral("П"), QStringLiteral("1"), {}, {}, 0, 0}}, [](const TBalanceExportRow&) {
            return std::vector<TLedgerEntry>{{QString(), QDate(2020, 2, 1), 1, 10, QStringLiteral("а")},
                                             {QStringLiteral("K"), QDate(2020, 2, 3), 1, 20, QStringLiteral("б")}};
        });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Kbk, QStringLiteral("K"));
    EXPECT_EQ(lines[0].Cells[0][1], QVariantList({10.0, 20.0}));
}

double FromMap(const QHash<QString, double>& values, const QString& column)
{
    return values.value(column);
}

TEST(PeriodAnalysis, SplitChecksAndColours)
{
    QHash<QString, double> row{{"DO2", 100}, {"N21", 50}, {"N22", 49.99}};
    const auto fails = [&row] { return PeriodSplitFails([&row](const QString& c) { return FromMap(row, c); }); };
    EXPECT_TRUE(fails());
    row["N22"] = 49.995;   // within half a kopeck
    row["N51"] = 99.995;
    EXPECT_FALSE(fails());
    // an all-zero split never fails, whatever the totals
    EXPECT_FALSE(PeriodSplitFails([](const QString& c) { return c.startsWith(QLatin1String("DO")) ? 100.0 : 0.0; }));
    // the year's accruals against N51..N54
    QHash<QString, double> year{{"DO1", 10}, {"N11", 10}, {"DO3", 5}, {"N31", 5}, {"N51", 14}};
    EXPECT_TRUE(PeriodSplitFails([&year](const QString& c) { return FromMap(year, c); }));
    year["N51"] = 15;
    EXPECT_FALSE(PeriodSplitFails([&year](const QString& c) { return FromMap(year, c); }));
    // transfers against their split
    EXPECT_TRUE(PeriodSplitFails([](const QString& c) { return c == QLatin1String("D43") ? 1.0 : 0.0; }));

    EXPECT_EQ(PeriodRowColour(false, 100, 100), TPeriodRowColour::Normal);
    EXPECT_EQ(PeriodRowColour(false, 100, 99), TPeriodRowColour::Debtor);
    EXPECT_EQ(PeriodRowColour(true, 100, 99), TPeriodRowColour::SplitError);
    const QStringList labels = PeriodHeaderLabels(2015);
    EXPECT_EQ(labels.front(), QStringLiteral("Сальдо на 31.12.2014 г."));
    EXPECT_EQ(labels[2], QStringLiteral("II квартал 2015 г."));
    EXPECT_EQ(labels.back(), QStringLiteral("Сальдо на 31.12.2015 г."));
    EXPECT_EQ(PeriodGroupColumns(1), QStringList({"DO2", "N21", "N22", "N23", "N24", "KO2", "D21", "D22", "D23", "D24"}));
    EXPECT_EQ(PeriodGroupColumns(4).front(), QStringLiteral("DTOTALL"));
}

TEST_F(PeriodBalanceTest, PeriodsSplitAccrualsByQuarterAndMedium)
{
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
    AddLedgerRows({"'7702000001', '', '46204000000', '', '2019-11-01', 70, 1, 1, 4, 2019",
                   "'7702000001', '', '46204000000', '', '2020-07-01', 100, 1, 1, 2, 2020",
                   "'7702000001', '', '46204000000', '', '2020-08-01', 40, 2, 1, 3, 2020"},
                  true);
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AN4 = 60, AN5 = 30, AL2 = 10 where AMOUNT = 100"));
    const auto read = [](int mode, const QString& okato) {
        TAccountStatements s = PeriodStatements(2020, okato, mode);
        return DM->QueryRows(s.Select.replace(QStringLiteral("*"), QStringLiteral("SND, DO2, DO3, N21, N22, N23, KO3, SKD")),
                             s.ValueList());
    };
    const std::vector<QVariantList> byPeriod = read(0, QString());
    ASSERT_EQ(byPeriod.size(), 1u);
    std::vector<double> values;
    for (const QVariant& v : byPeriod[0])
        values.push_back(v.toDouble());
    EXPECT_EQ(values, std::vector<double>({70, 100, 0, 60, 30, 10, 40, 130}));
    const std::vector<QVariantList> byDate = read(1, QStringLiteral("46"));
    ASSERT_EQ(byDate.size(), 1u);
    EXPECT_DOUBLE_EQ(byDate[0][1].toDouble(), 0);     // July is the third quarter
    EXPECT_DOUBLE_EQ(byDate[0][2].toDouble(), 100);
    EXPECT_TRUE(read(0, QStringLiteral("45")).empty());
}

}   // namespace
