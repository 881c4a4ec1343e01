// Staging the processing complex's 2-TP (waste) exports (text files and a workbook) and
// transferring the staged reports into the embedded test database.

#include "SmpFiles.h"
#include "WasteFixture.h"

#include "modules/waste/core/loaders/PtkStaging.h"

#include <QTemporaryDir>

namespace {

// Each test writes small export files, lets the Ptk readers stage them into the O2TPR_*TMP tables,
// and checks the result with SQL. The order follows the data: OKATO codes and the waste list are
// read alongside the titles and lines that take values from them, and TransferPtkReports comes
// last, moving the staged reports into the permanent tables. Classifier rows are inserted once for
// the suite. Staging is emptied before each test, while the permanent tables are kept apart by
// using a different INN range per test.
class PtkStagingTest : public SmpFolderFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // The classifier rows steer the expected values: two OKATO codes that differ in RAZDEL
        // compete for one complex code, and the KLOKVED row lets both the code 38.11 and its name,
        // which is what the workbook holds, end up as 38.11.
        for (const char* statement : {
                 "insert into KLOKATO (KOD, NAME, RAZDEL) values ('46204000000', 'Балашиха', 2)",
                 "insert into KLOKATO (KOD, NAME, RAZDEL) values ('46000000000', 'Московская область', 1)",
                 "insert into KLOKATO (KOD, NAME, RAZDEL) values ('45000000000', 'Москва', 1)",
                 "insert into KLOKVED (KOD, NAME) values ('38.11', 'Сбор неопасных отходов')",
             })
            Database->Exec(QString::fromUtf8(statement));
        // Uncommitted rows would be invisible to other transactions, so the classifiers are
        // committed before a test reads them.
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        SmpFolderFixture::SetUp();
        // Several checks count staged titles with no filter on the enterprise, so rows left by an
        // earlier test would break them.
        EmptyPtkStaging();
    }

    // Returns the path of the file just written, so the call can stand directly inside a reader's
    // argument.
    QString file(const char* name, const QString& text) const
    {
        WriteTextFile(path(name), text);
        return path(name);
    }
    // Returns the first value as text. The selects join columns with || so that one comparison
    // checks several of them; a null in any column would make the whole text null, which is why
    // nullable columns go through coalesce.
    static QString value(const QString& select, const QVariantList& params = {})
    {
        return DM->GetSqlValue(select, params);
    }

    // A title line: enterprise key, kind, year, the complex's two territory codes, OKVED, INN,
    // objects, unlicensed objects and area.
    static QString title(const QString& factory, const QString& kind, const QString& okved, const QString& inn,
                         const QString& objects = QStringLiteral("0"), const QString& area = QStringLiteral("0"))
    {
        return factory + QStringLiteral(";") + kind + QStringLiteral(";2024;P46;P46;") + okved +
               QStringLiteral(";PTK;x;ООО Полное;ООО ") + factory + QStringLiteral(";") + inn +
               QStringLiteral(";+7;Балашиха;12345;директор;Иванов;05.03.2025;") + objects + QStringLiteral(";0;") +
               area + QStringLiteral(";\n");
    }
    // A waste line of the enterprise with the waste key, generation and end amount (the last field
    // without ";").
    static QString line(const QString& factory, const QString& wasteId, const QString& generated)
    {
        return QStringLiteral("1;") + factory + QStringLiteral(";x;") + wasteId + QStringLiteral(";4;0,5;") + generated +
               QStringLiteral(";") + QStringLiteral("0;").repeated(12) + QStringLiteral("x;x;Отход ") + wasteId +
               QStringLiteral(";7\n");
    }
};

TEST_F(PtkStagingTest, TextFilesStageTitlesWasteListAndLines)
{
    // P46 appears twice on purpose: the reader counts and keeps both rows, and the choice between
    // them is left to DecodePtkOkato.
    EXPECT_EQ(ReadPtkOkatoCodes(file("okato.csv", QStringLiteral("P46;a;b;c;d;46204000000;\nP46;a;b;c;d;46000000000;\n"
                                                                  "P45;a;b;c;d;45000000000;\n"))),
              3);
    EXPECT_EQ(DecodePtkOkato(QStringLiteral("P46")), QStringLiteral("46204000000"));   // RAZDEL 2 before 1
    // An unknown code and an empty one both decode to an empty string, so a caller must be ready
    // for no OKATO.
    EXPECT_EQ(DecodePtkOkato(QStringLiteral("P99")), QString());
    EXPECT_EQ(DecodePtkOkato(QString()), QString());

    int lastCount = 0;
    // The file has a header and three titles. The returned number counts staged titles, while the
    // count passed to the callback covers all four lines, the header and the skipped title
    // included.
    const int titles = ReadPtkTitles(
        file("titles.csv", QStringLiteral("header;\n") + title(QStringLiteral("F1"), QStringLiteral("2"), QStringLiteral("38.11"), QStringLiteral("7705000001")) +
                               title(QStringLiteral("F2"), QStringLiteral("1"), QStringLiteral("38.11"), QStringLiteral("7705000002")) +
                               title(QStringLiteral("F3"), QStringLiteral("2"), QStringLiteral("A38"), QStringLiteral("7705000003"))),
        [&lastCount](int, int count) { lastCount = count; });
    EXPECT_EQ(titles, 2);   // the kind-1 title is skipped
    EXPECT_EQ(lastCount, 4);
    // P46 is decoded during staging, and 05.03.2025 is stored as 5 March. REG is not simply the
    // first five digits of OKATO: 46204000000 gives 46203.
    EXPECT_EQ(value(QStringLiteral("select OKOH1 || '|' || OKATO || '|' || REG || '|' || INDATE from O2TPR_TITLETMP "
                                   "where FACTORY_CODE = 'F1'")),
              QStringLiteral("38.11|46204000000|46203|2025-03-05"));
    // The activity code A38 leaves OKOH1 null but does not cost F3 its title, which is one of the
    // two counted above.
    EXPECT_EQ(value(QStringLiteral("select coalesce(OKOH1, 'нет') from O2TPR_TITLETMP where FACTORY_CODE = 'F3'")),
              QStringLiteral("нет"));

    // Read before the lines, because a staged line carries the waste code and list name, which the
    // lines file itself does not contain.
    EXPECT_EQ(ReadPtkWasteList(file("wastes.csv", QStringLiteral("ID;NAME;KTV;\nW1;Мусор;73310001724;\n"))), 1);
    EXPECT_EQ(ReadPtkLines(file("lines.csv", QStringLiteral("header\n") + line(QStringLiteral("F1"), QStringLiteral("W1"), QStringLiteral("2,5")) +
                                                 line(QStringLiteral("F1"), QStringLiteral("NULL"), QStringLiteral("1")) +
                                                 line(QStringLiteral("F1"), QString(), QStringLiteral("1")))),
              2);   // "NULL" skips the line, an empty key keeps it
    // KTV786 and NKTV come from the waste list through the key W1, and NAMEKTV from the line.
    // "2,5" was parsed with its decimal comma; the trailing zeros are how Firebird writes a double
    // when it is concatenated.
    EXPECT_EQ(value(QStringLiteral("select KTV786 || '|' || NKTV || '|' || NUM02 || '|' || NUM15 || '|' || NAMEKTV "
                                   "from O2TPR_2TPTMP where WASTE_ID = 'W1'")),
              QStringLiteral("73310001724|Мусор|2.500000000000000|7.000000000000000|Отход W1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from O2TPR_2TPTMP where WASTE_ID is null")), QStringLiteral("1"));
}

TEST_F(PtkStagingTest, TransferWritesCardsReportsAndObjectRows)
{
    ReadPtkOkatoCodes(file("okato.csv", QStringLiteral("P46;a;b;c;d;46204000000;\n")));
    // G1 and G2 differ in their object figures: G1 has zeros throughout, G2 has 2 objects and an
    // area of 1,5, so both outcomes for O2TPR2 are covered in one transfer.
    ReadPtkTitles(file("titles.csv", QStringLiteral("h\n") +
                                         title(QStringLiteral("G1"), QStringLiteral("2"), QStringLiteral("38.11"), QStringLiteral("7706000001")) +
                                         title(QStringLiteral("G2"), QStringLiteral("2"), QStringLiteral("38.11"), QStringLiteral("7706000002"),
                                               QStringLiteral("2"), QStringLiteral("1,5"))));
    ReadPtkWasteList(file("wastes.csv", QStringLiteral("h\nW1;Мусор;73310001724;\n")));
    ReadPtkLines(file("lines.csv", QStringLiteral("h\n") + line(QStringLiteral("G1"), QStringLiteral("W1"), QStringLiteral("2")) +
                                       line(QStringLiteral("G2"), QStringLiteral("W1"), QStringLiteral("3"))));
    // The first argument is 0 after the text files and 1 after the workbook. The second says
    // whether a report that is already in the database is loaded again.
    TransferPtkReports(0, false);

    EXPECT_EQ(value(QStringLiteral("select SNAZ || '|' || OKCM from B0002 where KOD = '7706000001'")),
              QStringLiteral("ООО G1|46204000000"));
    EXPECT_EQ(value(QStringLiteral("select NGDU from SPISOKKR where KODP = '7706000001'")), QStringLiteral("46203"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from ADDRESSES where NUCODE = '7706000001'")), QStringLiteral("1"));
    // FACTOB is the staged NUM02, here the 2 written as G1's generation.
    EXPECT_EQ(value(QStringLiteral("select KTV || '|' || REG || '|' || FACTOB from O2TPR1 where KODP = '7706000001'")),
              QStringLiteral("73310001724|46203|2.000000000000000"));
    // all object figures 0: no O2TPR2 row; any of them: exactly one
    EXPECT_EQ(value(QStringLiteral("select count(*) from O2TPR2 where KODP = '7706000001'")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) || '|' || max(PLOB) from O2TPR2 where KODP = '7706000002'")),
              QStringLiteral("1|1.500000000000000"));
    // The minimum covers both titles: if either had stayed at 0 after the transfer, the result
    // would not be 1.
    EXPECT_EQ(value(QStringLiteral("select min(IS2TP) from O2TPR_TITLETMP")), QStringLiteral("1"));

    // a report in the database stays without reloading; reloading leaves one set of lines
    DM->ExecSql(QStringLiteral("update O2TPR_2TPTMP set NUM02 = 9"));
    TransferPtkReports(0, false);
    EXPECT_EQ(value(QStringLiteral("select sum(FACTOB) from O2TPR1 where KODP starting with '770600000'")),
              QStringLiteral("5"));
    TransferPtkReports(0, true);
    // The second reload proves replacement: if old lines were not removed first, there would be
    // more than 2 lines and the sum would exceed 18.
    TransferPtkReports(0, true);
    EXPECT_EQ(value(QStringLiteral("select count(*) || '|' || sum(FACTOB) from O2TPR1 where KODP starting with '770600000'")),
              QStringLiteral("2|18.00000000000000"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from O2TPR2 where KODP = '7706000002'")), QStringLiteral("1"));
}

TEST_F(PtkStagingTest, WorkbookRowsOfOneYearAndInnGiveOneTitle)
{
    const QString workbook = path("ptk.xls");
    {
        // The inner scope ends the writer's life before the workbook is opened for reading.
        TXlsxWriter writer(workbook);
        writer.AddSheet(QStringLiteral("2-тп"));
        writer.WriteText(1, 1, QStringLiteral("Год"));
        // Fills only the columns this test relies on. The activity is given by name and OKATO in
        // full digits, unlike the text files, which carry an activity code and the complex's own
        // territory code.
        const auto row = [&writer](int number, const QString& year, const QString& inn, const QString& code) {
            writer.WriteText(number, 1, year);
            writer.WriteText(number, 3, QStringLiteral("Сбор неопасных отходов"));
            writer.WriteText(number, 4, QStringLiteral("Отход ") + code);
            writer.WriteText(number, 5, code);
            writer.WriteText(number, 6, QStringLiteral("4"));
            writer.WriteText(number, 8, QStringLiteral("ООО ") + inn);
            writer.WriteText(number, 10, QStringLiteral("46204000000"));
            writer.WriteText(number, 11, inn);
            writer.WriteNumber(number, 14, 1.5);
        };
        // The first two rows share year and INN and differ in waste, so they make one title with
        // two lines. The "Итого" row has no year and is dropped, and the 2023 row makes a second
        // title.
        row(2, QStringLiteral("2024"), QStringLiteral("7707000001"), QStringLiteral("73310001724"));
        row(3, QStringLiteral("2024"), QStringLiteral("7707000001"), QStringLiteral("40211001624"));
        row(4, QStringLiteral("Итого"), QStringLiteral("7707000001"), QStringLiteral("1"));
        row(5, QStringLiteral("2023"), QStringLiteral("7707000001"), QStringLiteral("73310001724"));
        writer.Close();
    }
    ASSERT_TRUE(ReadPtkWorkbook(workbook));
    EXPECT_EQ(value(QStringLiteral("select count(*) from O2TPR_TITLETMP where YEAR_ = 2024")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from O2TPR_TITLETMP")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("select OKOH1 || '|' || REG from O2TPR_TITLETMP where YEAR_ = 2024")),
              QStringLiteral("38.11|46203"));
    // The enterprise key of a workbook title is composed of INN and year, which keeps the reports
    // of one enterprise for different years apart.
    EXPECT_EQ(value(QStringLiteral("select count(*) from O2TPR_2TPTMP where FACTORY_CODE = '7707000001/2024'")),
              QStringLiteral("2"));

    // Two lines of 1.5 each give the sum of 3; the 2023 report is left out by the year in the
    // select.
    TransferPtkReports(1, false);
    EXPECT_EQ(value(QStringLiteral("select count(*) || '|' || sum(FACTOB) from O2TPR1 where KODP = '7707000001' "
                                   "and YEAR_ = 2024")),
              QStringLiteral("2|3.000000000000000"));

    const QString other = path("other.xls");
    WriteSmpWorkbook(other, {}, {});
    // A workbook with a different layout is refused, and the titles staged earlier are gone as
    // well, so a later transfer cannot pick up the previous workbook by mistake.
    EXPECT_FALSE(ReadPtkWorkbook(other));
    EXPECT_EQ(value(QStringLiteral("select count(*) from O2TPR_TITLETMP")), QStringLiteral("0"));
}

}   // namespace
