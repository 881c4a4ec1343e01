// Accruals from payers' calculations on the fixture database: which nature users a collection
// lists and how, one procedure run per marked nature user, the loaded rows written with their
// parts; the loader of accrual workbooks (layout, numbers, dates, read errors, payers registered);
// the debtor register's file lines, clearing and inversion; the calculation-sheet formats and the
// reading, checks and import of a calculation sheet from .xls and .xlsx.

#include "AccrualFixture.h"
#include "CalcSheetSample.h"

#include "modules/fees/core/analysis/AccrualWorkbook.h"
#include "modules/fees/core/analysis/Accruals.h"
#include "modules/fees/core/analysis/CalcSheet.h"
#include "modules/fees/core/analysis/CalcSheetFormats.h"
#include "modules/fees/core/analysis/DebtorRegister.h"
#include "modules/fees/core/analysis/ListFields.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

#include <QTemporaryDir>

using namespace feecalc;

namespace {

class AccrualsTest : public AccrualFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2020");
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
        for (const char* row : {"'P1', '7702000004', '770201001', '46000000000', 50", "'P2', '7702000005', '770201001', "
                                                                                      "'46000000000', 60"})
            DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, KPP, OKATO, AMOUNT, DTURNS, APPTYPE, "
                                           "RETREC, PQ, PYEAR) values (") +
                            QString::fromUtf8(row) + QStringLiteral(", 1, 1, 0, 2, 2020)"));
        List = std::make_unique<TkvMemoryData>();
        DefineAccrualList(*List);
        List->Open();
    }
    void TearDown() override { List.reset(); }

    QString Rows()
    {
        QStringList rows;
        for (List->First(); !List->Eof(); List->Next())
            rows << FieldText(List.get(), "KODP") + QLatin1Char(' ') + FieldText(List.get(), "OKATO") + QLatin1Char(' ') +
                        FieldText(List.get(), "AMOUNT") + QLatin1Char('/') + FieldText(List.get(), "OLD_AMOUNT") +
                        (CanBeAccrued(List.get()) ? QString() : QStringLiteral(" red"));
        return rows.join(QStringLiteral(", "));
    }
    static double Value(const QString& sql) { return DM->QueryFirstValue(sql).toDouble(); }

    std::unique_ptr<TkvMemoryData> List;
};

TEST_F(AccrualsTest, TheCollectionListsPayersWithAnInnAndLeavesOutWhatIsAccruedOnlyWhenAsked)
{
    TCollectOptions options{QStringLiteral("46"), 2020, 2};
    CollectAccruals(List.get(), options);
    EXPECT_EQ(Rows().toStdString(), std::string("A02 46000000000 50/0 red, A03 46204000000 50/0, A03 46204501000 7/0, "
                                     "A04 46000000000 50/50, A05 46000000000 50/0"));
    options.OnlyNew = true;
    options.Descending = true;
    CollectAccruals(List.get(), options);
    EXPECT_EQ(Rows().toStdString(), std::string("A05 46000000000 50/0, A03 46204000000 50/0, A03 46204501000 7/0, "
                                     "A02 46000000000 50/0 red"));
}

TEST_F(AccrualsTest, AMarkedNatureUserIsAccruedOnceAndItsMarkGoes)
{
    CollectAccruals(List.get(), {QStringLiteral("46"), 2020, 2});
    QSet<QString> marked{QStringLiteral("A03"), QStringLiteral("A05")};
    EXPECT_EQ(AccrueCollected(List.get(), marked, QStringLiteral("46"), 2020, 2), 2);
    EXPECT_TRUE(marked.isEmpty());
    EXPECT_EQ(AccrueCollected(List.get(), marked, QStringLiteral("46"), 2020, 2), 0);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where KODP = 'A03'")), 2);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from RIZOZUR_UVURE where KODP = 'A03' and TASK = '5013'")), 1);
    EXPECT_EQ(FS.Kodp, QStringLiteral("0"));
    // the next collection finds them accrued
    CollectAccruals(List.get(), {QStringLiteral("46"), 2020, 2});
    EXPECT_TRUE(Rows().contains(QStringLiteral("A03 46204501000 7/7")));
}

TEST_F(AccrualsTest, ALoadedRowStoresItsAirPartsAndOneWithoutKppStaysListed)
{
    const auto add = [this](int cnt, const char* kpp, double an1) {
        List->Append();
        List->FieldByName(QStringLiteral("CNT"))->SetAsInteger(cnt);
        List->FieldByName(QStringLiteral("INN"))->SetAsString(QStringLiteral("7702000009"));
        List->FieldByName(QStringLiteral("KPP"))->SetAsString(QLatin1String(kpp));
        List->FieldByName(QStringLiteral("PQ"))->SetAsInteger(3);
        List->FieldByName(QStringLiteral("PYEAR"))->SetAsInteger(2020);
        List->FieldByName(QStringLiteral("AMOUNT"))->SetAsFloat(120.5);
        List->FieldByName(QStringLiteral("AN1"))->SetAsFloat(an1);
        List->FieldByName(QStringLiteral("AN4"))->SetAsFloat(100.5);
        List->FieldByName(QStringLiteral("AN5"))->SetAsFloat(20);
        List->Post();
    };
    add(1, "770201001", 0);
    add(2, "770201002", 3);
    add(3, "", 0);
    QSet<QString> marked{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    EXPECT_EQ(AccrueLoaded(List.get(), marked, QStringLiteral("46")), 2);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select list(AN1, ';') from (select AN1 from PAYMENT_ARRIVAL where "
                                                 "INN = '7702000009' order by KPP)")),
              QStringLiteral("120.50;3.00"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select REG || DTURNS || APPTYPE || RETREC || PQ from PAYMENT_ARRIVAL "
                                                 "where KPP = '770201001' and INN = '7702000009'")),
              QStringLiteral("461103"));
    EXPECT_EQ(List->RecordCount(), 1);
    EXPECT_EQ(FieldText(List.get(), "CNT"), QStringLiteral("3"));
    EXPECT_EQ(marked, QSet<QString>{QStringLiteral("3")});
}

// ---- the accrual workbook ----

class AccrualWorkbookTest : public AccrualsTest
{
protected:
    int Load(const TXlsSheetRows& rows)
    {
        const QString path = Folder.filePath(QStringLiteral("accruals.xlsx"));
        EXPECT_TRUE(WriteTestWorkbook(path, rows));
        TWorkbook book;
        book.Open(path);
        return ImportAccrualSheet(book, *ReadAccrualLayout(), List.get());
    }
    static QStringList Payer(const char* inn, const char* amount, const char* date = "05.03.2012 0:00:00")
    {
        return {QLatin1String(inn), "770901001", "ООО \"Новый\"", "46204000000", "04811201010016000120", "1", "2012",
                QLatin1String(date), QString::fromUtf8(amount), "", "1000", "234,5"};
    }
    QTemporaryDir Folder;
};

TEST_F(AccrualWorkbookTest, AMissingMainRowOrRulesIsNoLayout)
{
    EXPECT_TRUE(ReadAccrualLayout().has_value());
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (101, 'x')"));
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_RULES (ID, IDM, COL) values (0, 101, 2)"));
    EXPECT_FALSE(ReadAccrualLayout(101).has_value());
    DM->ExecSqlText(QStringLiteral("update PAYMENT_XLS_RULES set ID = 1 where IDM = 101"));
    EXPECT_FALSE(ReadAccrualLayout(101).has_value());
    EXPECT_EQ(MissingAccrualLayoutText(), QStringLiteral("Отсутствует описание формата занрузки. Воспользуйтесь пунктом "
                                                         "меню \"Файл\"-\"Настройка загрузки из Excel\""));
}

TEST_F(AccrualWorkbookTest, RowsLoadTheirNumbersAndDatesAndANewPayerIsRegisteredOnce)
{
    const TXlsSheetRows rows{{"ИНН", "КПП"}, Payer("7709000001", "1234,5"), Payer("7709000001", "1234.5")};
    EXPECT_EQ(Load(rows), 2);
    List->EmptyTable();
    EXPECT_EQ(Load(rows), 2);
    List->First();
    EXPECT_EQ(FieldAmount(List.get(), "AMOUNT"), 1234.5);
    EXPECT_EQ(FieldAmount(List.get(), "AN5"), 234.5);
    EXPECT_EQ(List->FieldByName(QStringLiteral("PDATE"))->AsVariant().toDate(), QDate(2012, 3, 5));
    EXPECT_EQ(FieldText(List.get(), "CNT"), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from B0002 where KOD = '7709000001'")), 1);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select NGDU from SPISOKKR where KODP = '7709000001'")),
              QStringLiteral("46203"));
    CheckOldAmounts(List.get());
    EXPECT_EQ(FieldText(List.get(), "KODP"), QStringLiteral("7709000001"));
}

TEST_F(AccrualWorkbookTest, ALetterInAnAmountStopsTheLoadNamingTheRow)
{
    const TXlsSheetRows rows{{"ИНН"}, Payer("7709000002", "12,5"), Payer("7709000003", "12 5"), Payer("7709000004", "1")};
    try {
        Load(rows);
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_TRUE(error.Message.startsWith(QStringLiteral("Строка 3 листа"))) << error.Message.toStdString();
    }
    EXPECT_EQ(List->RecordCount(), 1);
}

// ---- the debtor register ----

TEST_F(AccrualsTest, DebtorLinesReadTheirFieldsAmountsAndDates)
{
    const QDate fallback(2019, 12, 31);
    struct Case
    {
        const char* line;
        const char* name;
        double amount;
        QDate date;
    } cases[] = {
        {"7701;7702;46000000000;Должник", "", 0, fallback},
        {"7701;7702;46000000000;Должник;", "Должник", 0, fallback},
        {"7701;7702;46000000000;Должник;01.02.2020;-12 345,67", "Должник", -12345.67, QDate(2020, 2, 1)},
        {"7701;7702;46000000000;Должник;31.02.2020;12,50.", "Должник", 0, fallback},
    };
    for (const Case& c : cases) {
        const TDebtorLine line = ParseDebtorLine(QString::fromUtf8(c.line), fallback);
        EXPECT_EQ(line.Inn, QStringLiteral("7701")) << c.line;
        EXPECT_EQ(line.Okato, QStringLiteral("46000000000")) << c.line;
        EXPECT_EQ(line.Name, QString::fromUtf8(c.name)) << c.line;
        EXPECT_DOUBLE_EQ(line.Amount, c.amount) << c.line;
        EXPECT_EQ(line.FixedOn, c.date) << c.line;
    }
}

TEST_F(AccrualsTest, ClearingAndInversionReachOnlyTheListedEntries)
{
    const QDate start(2020, 1, 1), end(2020, 12, 31);
    for (const char* row : {"'D1', '46204000000', 100", "'D2', '46000000000', -40", "'D3', '99000000000', 7"})
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, OKATO, AMOUNT, REG, PDATE, DTURNS, RETREC) "
                                       "values (") +
                        QString::fromUtf8(row) + QStringLiteral(", '46', '2020-06-30', 1, 4)"));
    EXPECT_EQ(CountDebtors(QStringLiteral("46"), start, end), 2);
    EXPECT_EQ(CountDebtors(QStringLiteral("0"), start, end), 0);
    InvertDebtors(QStringLiteral("46"), start, end);
    EXPECT_EQ(Value(QStringLiteral("select sum(AMOUNT) from PAYMENT_ARRIVAL where ID starting 'D'")), -60 + 7);
    InvertDebtors(QStringLiteral("46"), start, end);
    EXPECT_EQ(Value(QStringLiteral("select AMOUNT from PAYMENT_ARRIVAL where ID = 'D2'")), -40);
    ClearDebtors(QStringLiteral("46"), start, end);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select list(ID) from PAYMENT_ARRIVAL where ID starting 'D'")),
              QStringLiteral("D3"));
}

// ---- calculation-sheet formats ----

TEST_F(AccrualsTest, TheWindowsStatementsPrepare)
{
    EXPECT_EQ(Database->PrepareErrors({DebtorListSql(QStringLiteral("PDATE"), true), CalcFormatsSql, CalcFormatRulesSql,
                                       XlsRuleInsertSql, XlsRuleModifySql, XlsRuleRefreshSql}),
              QStringList());
}

TEST_F(AccrualsTest, ANewFormatTakesTheNumberAfterTheLargestAndStopsAt99)
{
    EXPECT_EQ(NextCalcFormatId(), 3);
    for (int id : {3, 4})
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (:pID, 'Ф')"), {id});
    FillCalcFormatFromDefault(3);
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_XLS_FORMATS where ID = 3"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PAYMENT_XLS_RULES where IDM = 3")), 0);
    EXPECT_EQ(NextCalcFormatId(), 5);
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (99, 'Ф')"));
    EXPECT_EQ(NextCalcFormatId(), 0);
    EXPECT_FALSE(CalcFormatRulesEditable(2));
    EXPECT_TRUE(CalcFormatRulesEditable(4));
    EXPECT_EQ(CalcRuleModeName(0), QString());
    EXPECT_EQ(CalcRuleModeName(3), QStringLiteral("Тит. лист"));
}

TEST_F(AccrualsTest, AFilledFormatCopiesTheDefaultDescriptionWithItsSheets)
{
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (7, 'Ф')"));
    DM->ExecSqlText(QStringLiteral("update PAYMENT_XLS_RULES set WORKSHEET = 2 where IDM = 0 and ID = 3"));
    EXPECT_FALSE(CalcFormatHasRules(7));
    FillCalcFormatFromDefault(7);
    EXPECT_TRUE(CalcFormatHasRules(7));
    const QString copy = QStringLiteral("select list(ID || ':' || \"MODE\" || ':' || WORKSHEET || ':' || GS(FIELD), ',') "
                                        "from (select * from PAYMENT_XLS_RULES where IDM = %1 order by ID)");
    EXPECT_EQ(DM->QueryFirstValue(copy.arg(7)), DM->QueryFirstValue(copy.arg(0)));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select WORKSHEET from PAYMENT_XLS_RULES where IDM = 7 and ID = 3")),
              QStringLiteral("2"));
}

// ---- the calculation sheet ----

class CalcSheetTest : public AccrualsTest
{
protected:
    void SetUp() override
    {
        AccrualsTest::SetUp();
        Header = std::make_unique<TkvMemoryData>();
        Lines = std::make_unique<TkvMemoryData>();
        DefineCalcHeader(*Header);
        DefineCalcLines(*Lines);
        Header->Open();
        Lines->Open();
    }
    int Read(const TCalcSample& sample, const char* file = "calc.xls", int format = 1)
    {
        const QString path = Folder.filePath(QLatin1String(file));
        EXPECT_TRUE(sample.Write(path));
        TWorkbook book;
        book.Open(path);
        return ReadCalcSheet(book, ReadCalcFormatRules(format), Header.get(), Lines.get());
    }
    QTemporaryDir Folder;
    std::unique_ptr<TkvMemoryData> Header, Lines;
};

TEST_F(CalcSheetTest, BothWorkbookKindsReadTheTitleTheBoxesAndTheLines)
{
    for (const char* file : {"calc.xls", "calc.xlsx"}) {
        ASSERT_EQ(Read(TCalcSample{}, file), CalcRead) << file;
        EXPECT_EQ(FieldText(Header.get(), "INN"), QStringLiteral("7702000010")) << file;
        EXPECT_EQ(FieldText(Header.get(), "KPP"), QStringLiteral("770201001"));
        EXPECT_EQ(FieldText(Header.get(), "YEAR_"), QStringLiteral("2020"));
        EXPECT_EQ(FieldText(Header.get(), "PQ"), QStringLiteral("2"));
        EXPECT_EQ(Header->FieldByName(QStringLiteral("PDATE"))->AsVariant().toDate(), QDate::currentDate());
        EXPECT_EQ(FieldText(Lines.get(), "KBK"), QStringLiteral("04811201010016000120"));
        EXPECT_EQ(FieldText(Lines.get(), "OKATO"), QStringLiteral("46204000000"));
        EXPECT_EQ(FieldAmount(Lines.get(), "AN5"), 20.5);
        EXPECT_TRUE(CheckCalcSheet(Header.get(), Lines.get()).Good());
    }
}

TEST_F(CalcSheetTest, RecognitionTakesTheSignInsideALongerTextInAnyCase)
{
    TCalcSample sample;
    sample.Sign = QStringLiteral("форма: расчет платы за негативное воздействие на окружающую среду");
    EXPECT_EQ(Read(sample), CalcRead);
    sample.Sign = QStringLiteral("РАСЧЕТ ПЛАТЫ");
    sample.Name = QStringLiteral("Другой");
    EXPECT_EQ(Read(sample), CalcNotRecognised);
    EXPECT_EQ(FieldText(Header.get(), "SNAZ"), QStringLiteral("ООО \"Заря\""));   // left as it was
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (9, 'Без признаков')"));
    FillCalcFormatFromDefault(9);
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_XLS_RULES where IDM = 9 and \"MODE\" = 1"));
    EXPECT_EQ(Read(sample, "calc.xls", 9), CalcNoRecognition);
    EXPECT_TRUE(CalcReadFailureText(CalcNoRecognition).startsWith(QStringLiteral("Не описан формат файла.\nУбедитесь")));
}

TEST_F(CalcSheetTest, InnBoxesLoseTwoLeadingZerosAndShortYearsAreCompleted)
{
    struct Case
    {
        const char* inn;
        const char* year;
        const char* storedInn;
        const char* storedYear;
        bool yearGood;
    } cases[] = {
        {"007702000010", "9", "7702000010", "2009", true},
        {"077020000101", "14", "077020000101", "2014", true},
        {"007702000010", "", "7702000010", "", false},
    };
    for (const Case& c : cases) {
        TCalcSample sample;
        sample.Inn = QLatin1String(c.inn);
        sample.Year = QLatin1String(c.year);
        ASSERT_EQ(Read(sample), CalcRead) << c.year;
        EXPECT_EQ(FieldText(Header.get(), "INN"), QLatin1String(c.storedInn));
        EXPECT_EQ(FieldText(Header.get(), "YEAR_"), QLatin1String(c.storedYear));
        EXPECT_EQ(CheckCalcSheet(Header.get(), Lines.get()).Year, c.yearGood) << c.year;
    }
    EXPECT_EQ(CompleteCalcYear(2014), 2014);
}

TEST_F(CalcSheetTest, LinesOffByTwoKopecksFailTheirCheck)
{
    TCalcSample sample;
    sample.Amounts[QStringLiteral("AN4")] = QStringLiteral("100,01");
    ASSERT_EQ(Read(sample), CalcRead);
    TCalcChecks checks = CheckCalcSheet(Header.get(), Lines.get());
    EXPECT_TRUE(checks.Line030);
    sample.Amounts[QStringLiteral("AN4")] = QStringLiteral("100,02");
    ASSERT_EQ(Read(sample), CalcRead);
    checks = CheckCalcSheet(Header.get(), Lines.get());
    EXPECT_FALSE(checks.Line030);
    EXPECT_TRUE(checks.Line070);
    EXPECT_FALSE(checks.Good());
    // empty records fail
    Header->EmptyTable();
    Lines->EmptyTable();
    EXPECT_FALSE(CheckCalcSheet(Header.get(), Lines.get()).Good());
}

TEST_F(CalcSheetTest, TheImportRegistersANewPayerOnceAndWritesTheAccrual)
{
    ASSERT_EQ(Read(TCalcSample{}), CalcRead);
    EXPECT_EQ(CountSameAccruals(Header.get(), Lines.get()), 0);
    const QString id = ImportCalcSheet(Header.get(), Lines.get(), QStringLiteral("46"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select AMOUNT || '/' || AN1 || '/' || AS1 || '/' || KBK || '/' || "
                                                 "REG || DTURNS || APPTYPE || RETREC || PQ || PYEAR from PAYMENT_ARRIVAL "
                                                 "where ID = :pID"),
                                  {id}),
              QStringLiteral("140.50/120.50/0.00/04811201010016000120/461102" "2020"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select NGDU from SPISOKKR where KODP = '7702000010'")),
              QStringLiteral("46203"));
    EXPECT_EQ(CountSameAccruals(Header.get(), Lines.get()), 1);
    EXPECT_EQ(AdditionalCalcNote(Header.get(), Lines.get()),
              QStringLiteral("Добавлен дополнительный расчет за 2 кв. 2020 ИНН=7702000010 КПП=770201001 "
                             "ОКАТО=46204000000 на сумму 140.50"));
    // an INN that is a nature user's code: neither the register nor its regions change
    DM->ExecSqlText(QStringLiteral("delete from SPISOKKR where KODP = '7702000010'"));
    ImportCalcSheet(Header.get(), Lines.get(), QStringLiteral("46"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from B0002 where KOD = '7702000010'")), 1);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from SPISOKKR where KODP = '7702000010'")), 0);
    EXPECT_EQ(CountSameAccruals(Header.get(), Lines.get()), 2);
}

}   // namespace

// A fraction read back from the database keeps its value whatever the user's decimal separator.
TEST_F(AccrualsTest, AFractionReadsAsItsNumberUnderACommaSeparator)
{
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(DM->QueryFirstNumber(QStringLiteral("select cast(2.75 as double precision) from RDB$DATABASE")), 2.75);
    EXPECT_EQ(DM->QueryFirstNumber(QStringLiteral("select sum(AMOUNT) from PAYMENT_ARRIVAL where 1 = 0")), 0.0);
}
