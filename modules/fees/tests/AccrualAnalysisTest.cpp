// The analysis of accruals and arrivals, the distribution between budgets and the payer lists on
// the fixture database: the KBK decomposition, the register's split check, the duplicate views
// (the accrual twins across New Year, the twin payment orders), the treasury distribution file
// against a golden CP866 file and loaded back, the semicolon-separated lines, the distribution list
// by territory and the payer registers.

#include "FeeFixture.h"

#include "modules/fees/core/analysis/AccrualAnalysis.h"
#include "modules/fees/core/analysis/PayerLists.h"
#include "modules/fees/core/analysis/PaymentSharing.h"
#include "modules/fees/core/analysis/SharingFiles.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QFile>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

class AccrualAnalysisTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Region = QStringLiteral("46");
        for (const char* table : {"PAYMENT_ARRIVAL", "PAYMENT_SHARING", "KLMAINMAN", "KLAINCOM"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QString::fromLatin1(table));
    }
    static void Ledger(const QString& id, const QString& values)
    {
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, KPP, OKATO, NMB_PAYORDER, KBK, AMOUNT, PDATE, "
                                       "DTURNS, APPTYPE, PQ, PYEAR, RETREC) values ('") +
                        id + QStringLiteral("', ") + values + QLatin1Char(')'));
    }
    // The IDs the statements list, in their order.
    static QString Ids(const TAccountStatements& statements)
    {
        QStringList ids;
        for (const QVariantList& row : DM->QueryRows(statements.Select, AnalysisValuesOf(statements.Select, statements)))
            ids << row.value(0).toString();
        return ids.join(QLatin1Char(' '));
    }
    static QString CountOf(const TAccountStatements& statements)
    {
        return DM->QueryFirstValue(statements.Count, AnalysisValuesOf(statements.Count, statements));
    }
};

TEST_F(AccrualAnalysisTest, AKbkIsDecomposedByTheClassifiers)
{
    DM->ExecSqlText(QStringLiteral("insert into KLMAINMAN (KLMM, NAME) values ('048', 'Росприроднадзор')"));
    DM->ExecSqlText(QStringLiteral("insert into KLAINCOM (KLAI, OGS, NAME) values ('11201000011000', '120', 'Плата')"));
    const TKbkDecomposition fee = DecomposeKbk(QStringLiteral("04811201000011000120"));
    EXPECT_EQ(fee.GlCode, QStringLiteral("048"));
    EXPECT_EQ(fee.GlName, QStringLiteral("Росприроднадзор"));
    EXPECT_EQ(fee.DCode, QStringLiteral("11201000011000"));
    EXPECT_EQ(SplitKbk(QStringLiteral("04811201000011000120")).Operations, QStringLiteral("120"));
    EXPECT_EQ(fee.DName, QStringLiteral("Плата"));
    const TKbkDecomposition short19 = DecomposeKbk(QStringLiteral("0481120100001100012"));
    EXPECT_EQ(short19.DCode, QString());
    EXPECT_EQ(short19.DName, QStringLiteral("Нет в классификаторе"));
}

TEST(AccrualAnalysisRulesTest, TheRegisterPaintsAnInconsistentSplitRedAndPresetsTheTerritory)
{
    const auto split = [](const char* an4, const char* an5) {
        TAmountSplit parts{};
        parts.AN4 = Currency::FromDouble(QString::fromLatin1(an4).toDouble());
        parts.AN5 = Currency::FromDouble(QString::fromLatin1(an5).toDouble());
        return parts;
    };
    const struct
    {
        const char *amount, *an4, *an5;
        bool red;
    } cases[] = {{"100", "60", "39.996", false}, {"100", "60", "39.99", true}, {"100", "0", "0", false},
                 {"0", "0", "0", false},         {"100", "60", "40.005", false}};
    for (const auto& c : cases)
        EXPECT_EQ(SplitShowsRed(Currency::FromDouble(QString::fromLatin1(c.amount).toDouble()), split(c.an4, c.an5)), c.red)
            << c.an4 << " " << c.an5;

    EXPECT_EQ(PresetOkatoField(QStringLiteral("46"), 0), QStringLiteral("46000000000"));
    EXPECT_EQ(PresetOkatoField(QStringLiteral("46"), 3), QStringLiteral("4600"));
    EXPECT_EQ(PresetOkatoField(QStringLiteral("46204000000"), 1), QStringLiteral("46204"));
    EXPECT_EQ(PresetOkatoField(QStringLiteral("46204000000"), 5), QString());
    EXPECT_EQ(PresetOkatoField(QString(), 0), QString());
    EXPECT_EQ(NextSortIndicator(0, 2), 3);
    EXPECT_EQ(NextSortIndicator(3, 2), -3);
    EXPECT_EQ(NextSortIndicator(-3, 2), 3);
}

TEST_F(AccrualAnalysisTest, AccrualTwinsDifferOnlyInOrderNumberOrTerritoryAndPeriodsMayCrossNewYear)
{
    Ledger(QStringLiteral("D1"), QStringLiteral("'7702000001', '770201001', '46000000000', '1', '', 100, '2020-11-20', 1, 1, 4, 2020, 0"));
    Ledger(QStringLiteral("D2"), QStringLiteral("'7702000001', '770201001', '46204000000', '2', '', 100, '2020-11-21', 1, 1, 4, 2020, 0"));
    Ledger(QStringLiteral("D3"), QStringLiteral("'7702000001', '770201001', '46000000000', '3', '', 100, '2020-11-21', 1, 1, 3, 2020, 0"));
    Ledger(QStringLiteral("D4"), QStringLiteral("'7702000001', '770201001', '46000000000', '4', '', 100, '2021-02-21', 1, 1, 4, 2021, 0"));
    TAnalysisFilter filter;
    filter.Start = QDate(2020, 11, 1);
    filter.End = QDate(2021, 2, 28);
    EXPECT_EQ(Ids(AnalysisStatements(DoubleAccrualView, filter)).toStdString(), "D1 D2");
    filter.Okato = QStringLiteral("46204");
    EXPECT_EQ(Ids(AnalysisStatements(DoubleAccrualView, filter)).toStdString(), "D2");
}

TEST_F(AccrualAnalysisTest, TheKbkListObeysTheInnWhileItsTotalDoesNot)
{
    Ledger(QStringLiteral("K1"), QStringLiteral("'7702000001', '', '46000000000', '', '04811201000011000120', 100, '2020-05-01', 2, 1, 2, 2020, 0"));
    Ledger(QStringLiteral("K2"), QStringLiteral("'7703000001', '', '46000000000', '', '04811201000011000120', 30, '2020-05-02', 2, 1, 2, 2020, 0"));
    Ledger(QStringLiteral("K3"), QStringLiteral("'7702000001', '', '46000000000', '', '04811201000012000120', 7, '2020-05-02', 2, 1, 2, 2020, 2"));
    TAnalysisFilter filter;
    filter.Okato = QStringLiteral("46");
    filter.Inn = QStringLiteral("7702");
    filter.Start = QDate(2020, 5, 1);
    filter.End = QDate(2020, 5, 31);
    const TAccountStatements kbk = KbkListStatements(ArrivalsByKbkView, filter);
    EXPECT_EQ(Ids(kbk).toStdString(), "04811201000011000120");
    EXPECT_EQ(CountOf(kbk).toDouble(), 130.0);
    EXPECT_EQ(Ids(KbkListStatements(AccrualsByKbkView, filter)).toStdString(), "");
    EXPECT_TRUE(StoreTickedKbk({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(StoreTickedKbk({QStringLiteral("C")}));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select list(ID || '=' || VAL) from CONST where TEXT = '777555'")),
              QStringLiteral("5506=C"));
    EXPECT_FALSE(StoreTickedKbk({}));
}

TEST_F(AccrualAnalysisTest, TwinPaymentOrdersShareEverythingButKbkOrStatus)
{
    const QString same = QStringLiteral("'7702000001', '770201001', '46000000000', '15', '%1', 100, '%2', 2, 1, 2, 2020, %3");
    Ledger(QStringLiteral("T1"), same.arg(QStringLiteral("04811201000011000120"), QStringLiteral("2020-05-01")).arg(0));
    Ledger(QStringLiteral("T2"), same.arg(QStringLiteral("04811201000012000120"), QStringLiteral("2020-05-01")).arg(2));
    Ledger(QStringLiteral("T3"), same.arg(QStringLiteral("04811201000011000120"), QStringLiteral("2020-05-02")).arg(0));
    const TAccountStatements twins = DuplicateOrderStatements(QDate(2020, 5, 1), QDate(2020, 5, 31), QString());
    EXPECT_EQ(Ids(twins).toStdString(), "T1 T2");
    EXPECT_EQ(CountOf(twins), QStringLiteral("2"));
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID = 'T1'"));
    EXPECT_EQ(CountOf(twins), QStringLiteral("0"));
}

TEST_F(AccrualAnalysisTest, PayerListsByRegionAndCategoryCarryTheirAmounts)
{
    // 0000001 is registered in 46 and its subdivision in 46203, within it
    const auto listed = [](bool onlyRegion) {
        const TAccountStatements payers = RegisteredPayersStatements(QStringLiteral("46"), onlyRegion, QStringLiteral("KOD"), false);
        return DM->QueryRows(payers.Select, payers.ValueList()).size();
    };
    EXPECT_EQ(listed(true), 1u);
    EXPECT_EQ(listed(false), 2u);

    Ledger(QStringLiteral("L1"), QStringLiteral("'7701000002', '', '46000000000', '', '', 100, '2020-05-01', 2, 1, 2, 2020, 0"));
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, PDATE, DTURNS, APPTYPE, RETREC, AN1, SUMMLG1, "
                                   "SUMMFB1) values ('L2', '7701000001', '2020-05-01', 1, 1, 0, 50, 5, 45)"));
    TPayerListQuery query;
    query.Start = QDate(2020, 1, 1);
    query.End = QDate(2020, 12, 31);
    query.OrderField = QStringLiteral("KOD");
    QStringList rows;
    const TAccountStatements list = PayerListStatements(query);
    for (const QVariantList& row : DM->QueryRows(QStringLiteral("select KOD, SUMM01, SUMM02, SUMM03 from (") + list.Select +
                                                     QLatin1Char(')'),
                                                 AnalysisValuesOf(list.Select, list)))
        rows << row.value(0).toString() + QLatin1Char(':') + QString::number(row.value(1).toDouble(), 'f', 2) + QLatin1Char('/') +
                    QString::number(row.value(3).toDouble(), 'f', 2);
    EXPECT_EQ(rows.join(QLatin1Char(' ')).toStdString(), "0000001:50.00/45.00 0000001001:50.00/45.00 0000002:0.00/0.00");
    EXPECT_EQ(CountOf(list), QStringLiteral("3"));
    query.Kind = NonPayersKind;
    const TAccountStatements nonPayers = PayerListStatements(query);
    EXPECT_EQ(DM->QueryRows(QStringLiteral("select KOD from (") + nonPayers.Select + QLatin1Char(')'), nonPayers.ValueList())
                  .size(),
              1u);
}

// ---- the distribution file ----

TSharingRecord SampleSharingRecord()
{
    TSharingRecord record;
    record.InqId = QStringLiteral("1000000000000001");
    record.Inn = QStringLiteral("5000000001");
    record.Kpp = QStringLiteral("500001001");
    record.Innn = QStringLiteral("5024000000");
    record.Kppn = QStringLiteral("502401001");
    record.AppType = 1;
    record.DType2 = 1;
    record.NmbPayorder = QStringLiteral("101");
    record.BType = 2;
    record.BCode = QStringLiteral("2");
    record.Kbk = QStringLiteral("04811201000011000120");
    record.Okato = QStringLiteral("46409000000");
    record.Amount = Currency::FromInt(1234);
    record.PDate = QDate(2020, 5, 14);
    record.Date2 = QDate(2020, 5, 13);
    record.Name = QStringLiteral("АО \"Демохимзавод\"");
    return record;
}

TEST(SharingFileTest, TheFileMatchesItsGoldenCopyAndItsNamesLoadBack)
{
    TSharingRecord second = SampleSharingRecord();
    second.InqId.clear();
    second.Id = QStringLiteral("4711");
    second.Amount = Currency::FromDouble(1234.5);
    second.Date2 = {};
    second.Kbk = QStringLiteral("49811201000012000120");
    QFile golden(SourcePath(QStringLiteral("modules/fees/tests/golden/sharing-0514.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(SharingFileBytes({SampleSharingRecord(), second}), golden.readAll());
    const QString line = SharingFileLine(SampleSharingRecord());
    EXPECT_EQ(line.size(), 306);
    EXPECT_EQ(line.mid(115, 15), QStringLiteral("000000001234.00"));
    EXPECT_EQ(SharingFileLine(second).mid(115, 15), QStringLiteral("000000001234.50"));
    EXPECT_EQ(SharingClosingLine(2), QStringLiteral("СТР   2"));

    EXPECT_EQ(SharingFileName(QDate(2020, 5, 14)), QStringLiteral("010514.TXT"));
    for (const char* name : {"010514.TXT", "0105141.txt"})
        EXPECT_TRUE(IsSharingFileName(QString::fromLatin1(name))) << name;
    for (const char* name : {"01051.TXT", "01051412.TXT", "020514.TXT"})
        EXPECT_FALSE(IsSharingFileName(QString::fromLatin1(name))) << name;

    const TSharingRecord back = ParseSharingLine(SharingFileLine(second));
    EXPECT_EQ(back.Amount, Currency::FromDouble(1234.5));
    EXPECT_EQ(back.InqId, QStringLiteral("4711000000000000"));
    EXPECT_FALSE(back.Date2.isValid());
    EXPECT_TRUE(IsFeeKbkLine(SharingFileLine(second)));
    TSharingRecord other = second;
    other.Kbk = QStringLiteral("18210101000011000110");
    EXPECT_FALSE(IsFeeKbkLine(SharingFileLine(other)));
}

TEST(SharingFileTest, ANegativeAmountCarriesItsSignAheadOfTheRoubles)
{
    struct Case
    {
        double amount;
        const char* field;   // positions 116 to 130
    };
    for (const Case& c : {Case{-4.5, "-00000000004.50"}, Case{-0.5, "-00000000000.50"}, Case{-1234, "-00000001234.00"}}) {
        TSharingRecord record = SampleSharingRecord();
        record.Amount = Currency::FromDouble(c.amount);
        const QString line = SharingFileLine(record);
        EXPECT_EQ(line.size(), 306);
        EXPECT_EQ(line.mid(115, 15), QLatin1String(c.field));
        EXPECT_EQ(ParseSharingLine(line).Amount, record.Amount) << c.field;
    }
    // The sign counts once, for the kopecks too.
    QString line = SharingFileLine(SampleSharingRecord());
    line.replace(115, 15, QStringLiteral("-00000000005.50"));
    EXPECT_EQ(ParseSharingLine(line).Amount, Currency::FromDouble(-5.5));
    for (const char* field : {"0000000000-4.50", "00000000005.-5", "--0000000005.50", "+00000000005.50"}) {
        line.replace(115, 15, QLatin1String(field));
        EXPECT_THROW(ParseSharingLine(line), EConvertError) << field;
    }
}

TEST(SharingFileTest, ASemicolonLineTakesItsOwnBudgetTypeForTheOperation)
{
    const TSharingCsvRow first = ParseSharingCsvLine(QStringLiteral("12;7702000001;770201001;ООО;;;46000000000;0481;x;x;1 234,56;1"));
    EXPECT_DOUBLE_EQ(first.Amount, 1234.56);
    EXPECT_EQ(first.BType, 1);
    EXPECT_EQ(first.AppType, 5);
    EXPECT_EQ(ParseSharingCsvLine(QStringLiteral("1;2;3;4;5;6;7;8;9;10;5;2")).AppType, 3);
    const TSharingCsvRow none = ParseSharingCsvLine(QStringLiteral("1;2;3;4;5;6;7;8;9;10;x;4"));
    EXPECT_FALSE(none.BType.has_value());
    EXPECT_FALSE(none.AppType.has_value());
    EXPECT_EQ(none.Amount, 0);
}

TEST_F(AccrualAnalysisTest, TheDistributionFileLoadsOnceAndOnlyTheFeeLinesBeforeItsClosingLine)
{
    QTemporaryDir folder;
    TSharingRecord tax = SampleSharingRecord();
    tax.Kbk = QStringLiteral("18210101000011000110");
    TSharingRecord penalty = SampleSharingRecord();
    penalty.Kbk = QStringLiteral("49811201000012000120");
    penalty.InqId = QStringLiteral("1000000000000002");
    QByteArray bytes = SharingFileBytes({SampleSharingRecord(), tax, penalty});
    TSharingRecord late = SampleSharingRecord();
    late.InqId = QStringLiteral("1000000000000003");
    bytes += ToCp866(SharingFileLine(late)) + "\r\n";
    QFile file(folder.filePath(SharingFileName(QDate(2020, 5, 14))));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    EXPECT_EQ(SharingFilesOf(folder.path()).size(), 1);

    TkvIBDataSet rows;
    rows.SetDatabase(&DM->MainDB);
    rows.SetTransaction(&DM->MainTR);
    rows.SetTablename(QStringLiteral("PAYMENT_SHARING"));
    rows.AutoGen = true;
    rows.CanEdit = rows.CanInsert = rows.CanDelete = true;
    TSharingFilter filter;
    filter.Region = QStringLiteral("46");
    filter.Start = QDate(2020, 5, 1);
    filter.End = QDate(2020, 5, 31);
    const TAccountStatements list = SharingStatements(filter);
    rows.SelectSQL().SetText(list.Select);
    for (const auto& [name, value] : list.Values)
        rows.Params().ParamByName(name).SetValue(value);
    TSharingRules rules;
    rules.Region = [] { return QStringLiteral("46"); };
    rules.TerritoryOkato = [] { return QStringLiteral("46000000000"); };
    rules.PeriodStart = [] { return QDate(2020, 5, 1); };
    rules.PeriodEnd = [] { return QDate(2020, 5, 31); };
    int notices = 0;
    rules.OnPostedOrDeleted = [&notices] { ++notices; };
    rules.Attach(&rows);
    rows.Open();
    EXPECT_EQ(LoadSharingFile(&rows, file.fileName()), 2);
    EXPECT_EQ(LoadSharingFile(&rows, file.fileName()), 0);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_SHARING where REG = '46' and ID <> ''")),
              QStringLiteral("2"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select sum(AMOUNT) from PAYMENT_SHARING")).toDouble(), 2468.0);

    // no region lists nothing and refuses an insert; level 0 lists by REG, others by OKATO
    filter.Region = QStringLiteral("0");
    EXPECT_EQ(DM->QueryFirstValue(SharingStatements(filter).Count, SharingStatements(filter).ValueList()), QStringLiteral("0"));
    rules.Region = [] { return QStringLiteral("0"); };
    QString refused;
    rules.OnRefused = [&refused](const QString& text) { refused = text; };
    rules.Attach(&rows);
    EXPECT_ANY_THROW(rows.Insert());
    EXPECT_EQ(refused, QStringLiteral("Необходимо выбрать субъект РФ"));
    const auto count = [&filter] { return DM->QueryFirstValue(SharingStatements(filter).Count, SharingStatements(filter).ValueList()); };
    filter.Region = QStringLiteral("46");
    filter.Territory = SharingTerritory(QStringLiteral("46"), false);
    EXPECT_FALSE(filter.Territory.ByOkato());
    EXPECT_EQ(count(), QStringLiteral("2"));
    DM->ExecSqlText(QStringLiteral("update KLREG set LEV = 1 where KOD = '46'"));
    filter.Territory = SharingTerritory(QStringLiteral("46"), false);
    DM->ExecSqlText(QStringLiteral("update KLREG set LEV = null where KOD = '46'"));
    EXPECT_TRUE(filter.Territory.ByOkato());
    EXPECT_EQ(count(), QStringLiteral("0"));
    filter.Region = QStringLiteral("46409000000");
    filter.Territory = SharingTerritory(filter.Region, true);
    EXPECT_EQ(count(), QStringLiteral("2"));
    rows.Close();
}

}   // namespace
