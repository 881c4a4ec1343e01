// The summary by economic activity offscreen: the lines of the classification in force, the class
// box, the pages of the chosen line, the correction of a missing code and the prints.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_tests --gtest_filter='F2tpFinWndTest.*'

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/form2tp/F2tpFinWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Drives the summary window over two seeded waste rows, one of hazard class 4 and one of class 3,
// so that each total can be told apart. The suite seeds the database once; before each test the
// shared WS gets its year and region, and the data module is opened, because the window is built
// over both. The tests then steer the window through its actions, boxes and pages, and compare its
// data sets, the database and the captured print. A test that changes a seeded row has to put it
// back.
class F2tpFinWndTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // FACTOB is 3 for the class 4 row and 2.25 for the class 3 row, so the region total is
        // 5.25 and a class filter gives a different figure.
        for (const char* statement : {
                 "update B0002 set OKOH1 = '38.21', PNAZ = 'ООО \"Полигон\"' where KOD = '0000002'",
                 "update B0002 set OKOH1 = '01', PNAZ = 'АО \"Демохимзавод\"' where KOD = '0000001'",
                 "insert into KLOKVED (KOD, NAME) values ('01', 'Растениеводство')",
                 "insert into KLOKVED (KOD, NAME) values ('38.21', 'Обработка и утилизация неопасных отходов')",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB, SOTX) values "
                 "(201, '0000002', '46', 2024, '73310001724', 'мусор', 4, 3, 1.5)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB) values "
                 "(202, '0000001', '46', 2024, '34110001313', 'кислота', 3, 2.25)",
             })
            Database->Exec(QString::fromUtf8(statement));
        // Uncommitted rows are visible only to the transaction that wrote them, so the seed is
        // committed before a test reads it.
        Database->Transaction().Commit();
    }
    void SetUp() override
    {
        ResetState();
        WS.Year = 2024;
        WS.Region = QStringLiteral("46");
        EnsureDataModule();
    }
    void TearDown() override { FreeDataModule(); }

    // Walks the whole data set and returns the trimmed values in row order; an empty set gives an
    // empty list. The cursor moves, and ends on the first row.
    static QStringList column(TkvIBDataSet* set, const char* field)
    {
        QStringList values;
        for (set->First(); !set->Eof(); set->Next())
            values << set->FieldByName(QString::fromLatin1(field))->AsString().trimmed();
        set->First();
        return values;
    }
};

TEST_F(F2tpFinWndTest, ActivityLinesClassesPagesAndCodes)
{
    TF2TPFinWnd window(0);
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // today falls under order No. 828: its lines, its prints
    EXPECT_TRUE(window.Order828Act->isChecked());
    EXPECT_FALSE(column(window.Lines, "ID").contains(QStringLiteral("6")));
    EXPECT_TRUE(window.PrintActs[4]->isEnabled());
    // The decimal separator follows the locale, so a comma is turned into a point before the
    // comparison.
    EXPECT_FALSE(window.PrintActs[0]->isEnabled());
    // the whole region on line 1
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("FACTOBEdit"))->text().replace(QLatin1Char(','), QLatin1Char('.')),
              QStringLiteral("5.25"));

    // class III: only main lines, indicators and wastes of that class
    window.ClassBox->setCurrentIndex(3);
    // The expected list repeats "2" once per row, so a single line of another level fails the
    // comparison.
    EXPECT_EQ(column(window.Lines, "HL"), QStringList(column(window.Lines, "HL").size(), QStringLiteral("2")));
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("FACTOBEdit"))->text().replace(QLatin1Char(','), QLatin1Char('.')),
              QStringLiteral("2.25"));
    window.Pages->setCurrentWidget(window.WastesPage);
    EXPECT_EQ(column(window.Wastes, "KTV"), QStringList{QStringLiteral("34110001313")});
    // Index 0 lifts the class filter again; the error page below is checked without it.
    window.ClassBox->setCurrentIndex(0);

    // OKOH1 "01" is too short even though KLOKVED knows it; the code is corrected in place
    window.Pages->setCurrentWidget(window.ErrorsPage);
    // Enterprise 0000002 has the code 38.21 and is not listed.
    EXPECT_EQ(column(window.Factories, "KOD"), QStringList{QStringLiteral("0000001")});
    EXPECT_TRUE(window.OkvedAct->isEnabled());
    window.SetOkved(QStringLiteral("01.11"));
    // Reads the table itself, which proves that the correction was stored and not just shown.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select OKOH1 from B0002 where KOD = '0000001'")), QStringLiteral("01.11"));
    // The seed is written once per suite, so the short code goes back for the tests that follow.
    DM->ExecSql(QStringLiteral("update B0002 set OKOH1 = '01' where KOD = '0000001'"));

    {
        // The watch records each box as title and text joined by a bar, and its scope ends before
        // the valid year is put back.
        MessageBoxWatch watch;
        window.YearEdit->setText(QStringLiteral("20x5"));
        EXPECT_FALSE(window.ApplyYear());
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Ошибка...|Неверный год")});
    }
    window.YearEdit->setText(QStringLiteral("2024"));

    // the summary prints its lines with their sums
    const QString printed = PrintedByModule([&] { window.PrintActs[4]->trigger(); }).join(QLatin1Char('\n'));
    EXPECT_EQ(WS.ReportType, 0);
    EXPECT_EQ(WS.ReportYear, 2);
    EXPECT_TRUE(printed.contains(QStringLiteral("Сведения систематизированные по видам экономической деятельности")))
        << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("5,25")) || printed.contains(QStringLiteral("5.25"))) << qPrintable(printed);

    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
        window.Pages->setCurrentWidget(window.IndicatorsPage);
        QTest::qWait(50);
        window.grab().save(folder + QStringLiteral("/waste-2tp-summary.png"));
    }
}

TEST_F(F2tpFinWndTest, WasteLinesAndTheirPrint)
{
    TF2TPFinWnd window(1);
    EXPECT_FALSE(window.ClassBox->isVisibleTo(&window));
    // An index of -1 means that the page is not among the tabs at all, which is stronger than a
    // hidden page.
    EXPECT_EQ(window.Pages->indexOf(window.WastesPage), -1);
    // Rows that stand for no single waste show 0 as their code; each of the two wastes comes right
    // after such a row.
    EXPECT_EQ(column(window.Lines, "KTV"),
              (QStringList{"0", "0", "34110001313", "0", "73310001724"}));
    // the class line IV: its enterprise
    window.Lines->Locate(QStringLiteral("NKTV"), QStringLiteral("IV класс опасности"), {});
    window.Pages->setCurrentWidget(window.FactoriesPage);
    EXPECT_EQ(column(window.Factories, "KOD"), QStringList{QStringLiteral("0000002")});

    // before order No. 828 "Print2Act" prints by waste and class
    window.Order828Act->trigger();
    // The order is in force when the window opens, so one trigger switches it off and frees the
    // earlier prints.
    EXPECT_TRUE(window.PrintActs[1]->isEnabled());
    // The year is set in WS directly, past the year box; SetUp brings 2024 back for the next test.
    WS.Year = 2020;
    const QString printed = PrintedByModule([&] { window.PrintActs[1]->trigger(); }).join(QLatin1Char('\n'));
    EXPECT_EQ(WS.ReportType, 3);
    EXPECT_TRUE(printed.contains(QStringLiteral("по видам отходов и классам опасности"))) << qPrintable(printed);
}

}   // namespace
