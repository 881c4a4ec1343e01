// Building a report from a template and the data sets of a database: bands, two group levels with
// their totals, a master and its detail, variables, and the page bands.

#include "EmissionsFixture.h"

#include "report/form/CellObject.h"
#include "report/form/DesGridReport.h"
#include "report/form/DocRepForm.h"
#include "report/form/RepcoreGrid.h"
#include "report/form/RepcoreTextPrint.h"

#include "platform/text/Encoding.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReportBuilderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        LoadEmissions(*db);
    }
    static void TearDownTestSuite() { delete db; }

    // A viewer whose query callback runs every query of the template on the test database.
    void SetUp() override { QueryFromDatabase(form, *db); }

    // The texts of columns 1 to 4 of every result row.
    QStringList ResultRows() { return ResultTexts(*form.GetFirstGrid()); }

    static TempDatabase* db;
    TDocRepForm form;
};

TempDatabase* ReportBuilderTest::db = nullptr;

TEST_F(ReportBuilderTest, GroupsTotalsMasterDetailAndVariables)
{
    form.AddVar(QStringLiteral("ПЕРИОД"), QStringLiteral("2025"));
    ASSERT_TRUE(form.LoadFile(EmissionsTemplate(), -1));
    EXPECT_EQ(ResultRows(), EmissionsReport());
    TRepcoreGrid& grid = *form.GetFirstGrid();
    EXPECT_EQ(grid.Rows().FindRowType(5)->Kind, rkDetail);
    EXPECT_EQ(grid.Rows().FindRowType(9)->Kind, rkGroupFooter);

    // The printed report holds the same texts, row by row.
    QTemporaryDir folder;
    form.PrintOutputFile = folder.filePath(QStringLiteral("report.pdf"));
    form.PrintAll();
    QProcess pdfToText;
    pdfToText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), form.PrintOutputFile, QStringLiteral("-")});
    ASSERT_TRUE(pdfToText.waitForFinished(30000));
    QStringList printed = QString::fromUtf8(pdfToText.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (QString& line : printed)
        line = line.simplified();
    printed.removeAll(QString());
    QStringList shown;
    for (const QString& row : EmissionsReport())
        shown << row.split(QLatin1Char('|'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).simplified();
    EXPECT_EQ(printed, shown);
}

// A template of the sources table made in code: a page header, one detail row (the region not
// repeated), a page footer with the page's total and a footer with the report's total and the total
// of a column of zeros.
class PagedReportTest : public ReportBuilderTest
{
protected:
    struct TCellSpec
    {
        int Col;
        int Row;
        const char* Text;
        quint8 Kind = ikNone;
        quint8 Aggregate = TCellObject::agNone;
        bool NoRepeat = false;
    };

    TCellObject* MakeTemplate(quint8 zeroKind)
    {
        TDesGridReport& grid = *form.RepGrid;
        grid.SetColCount(5);
        grid.SetRowCount(5);
        const quint8 kinds[] = {rkPageHeader, rkDetail, rkPageFooter, rkFooter};
        for (int row = 1; row <= 4; ++row) {
            grid.GetRowType(row)->Kind = kinds[row - 1];
            grid.SetRowHeight(row, 20);
        }
        const TCellSpec cells[] = {
            {1, 1, "Источник"},
            {1, 2, "REGION", ikQueryField, TCellObject::agNone, true},
            {2, 2, "NAME", ikQueryField},
            {3, 2, "AMOUNT", ikQueryField},
            {3, 3, "AMOUNT", ikQueryField, TCellObject::agSum},
            {1, 4, "Всего"},
            {3, 4, "AMOUNT", ikQueryField, TCellObject::agSum},
            {4, 4, "Z", zeroKind, TCellObject::agSum},
        };
        TCellObject* last = nullptr;
        for (const TCellSpec& spec : cells) {
            grid.SetCellText(spec.Col, spec.Row, QString::fromUtf8(spec.Text));
            if (spec.Kind == ikNone)
                continue;
            last = static_cast<TCellObject*>(grid.GetCellProp(spec.Col, spec.Row)->GetCellObject());
            last->Kind = spec.Kind;
            last->FieldName = QString::fromUtf8(spec.Text);
            last->TableID = 1;
            last->Aggregate = spec.Aggregate;
            last->NoRepeat = spec.NoRepeat;
        }
        // Room for the page header, two detail rows and the page footer.
        TRepPage& page = grid.Page;
        page.SetPaperSize(psCustom);
        page.SetUnits(TRepUnitBase::unMillimetres);
        page.SetPageValue(TRepPage::pvLength, 55);
        form.QueryCallback(QStringLiteral("select REGION, NAME, AMOUNT, 0 as Z from REP_SRC order by ID"), 1, 0);
        return last;
    }

    QStringList Build()
    {
        form.GetFirstGrid()->Template = form.RepGrid;
        form.GetFirstGrid()->BuildReport(1);
        return ResultRows();
    }
};

TEST_F(PagedReportTest, PagesRepeatTheirBandsAndTotalTheirRows)
{
    MakeTemplate(ikQueryField);
    const QStringList expected{"Источник|||",     "Север|Котельная|10|", "|Цех 1|5|", "||15|",
                               "Источник|||",     "Север|Печь|7|",       "Юг|Труба|3|", "||10|",
                               "Всего||25|0"};
    EXPECT_EQ(Build(), expected);
    TRepcoreGrid& grid = *form.GetFirstGrid();
    EXPECT_TRUE(grid.Rows().FindRowType(4)->EndPage);
    EXPECT_FALSE(grid.Rows().FindRowType(8)->EndPage);
    EXPECT_EQ(form.RepGrid->RecordNumber, 4);
}

TEST_F(PagedReportTest, ZeroTotalsHiddenOrDashedAndThePageLimit)
{
    struct Case
    {
        bool HideZeros;
        bool Dash;
        int CountPage;
        QString LastRow;
    };
    const Case cases[] = {
        {true, false, 0, "Всего||25|"},
        {false, true, 0, "Всего||25|-"},
        {true, true, 0, "Всего||25|"},
        {false, false, 1, "||15|"},
    };
    TCellObject* zeros = MakeTemplate(ikQueryField);
    for (const Case& c : cases) {
        form.RepGrid->HideZeros = c.HideZeros;
        form.RepGrid->CountPage = c.CountPage;
        zeros->Dash = c.Dash;
        const QStringList rows = Build();
        EXPECT_EQ(rows.last(), c.LastRow) << c.HideZeros << c.Dash << c.CountPage;
    }
}

TEST_F(PagedReportTest, AnEmptyDataSetWritesNoDetailRows)
{
    MakeTemplate(ikQueryField);
    form.ClearDataSets();
    form.QueryCallback(QStringLiteral("select REGION, NAME, AMOUNT, 0 as Z from REP_SRC where ID < 0"), 1, 0);
    EXPECT_EQ(Build(), QStringList({"Источник|||", "||0|", "Всего||0|0"}));
}

TEST_F(PagedReportTest, TextPrintingWritesTheRowsAsLinesWithAFormFeedAtEachPageEnd)
{
    MakeTemplate(ikQueryField);
    Build();
    TRepcoreGrid& grid = *form.GetFirstGrid();
    grid.SetCellText(2, 3, QStringLiteral("Цех\\t1\\"));   // escapes: a tab, a trailing backslash
    grid.SetCellText(1, 5, QStringLiteral("\\b"));           // a row left out
    for (int col = 2; col < grid.ColCount(); ++col)
        grid.SetCellText(col, 5, QString());
    const QString ff(1, QChar(12));
    const QStringList expected{"Источник", "СеверКотельная10", "Цех\t1\\5", "15", ff,
                               "СеверПечь7", "ЮгТруба3", "10", "Всего250"};
    EXPECT_EQ(ReportTextLines(grid), expected);

    // To the file that a report variable names, in the DOS code page.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.txt"));
    form.AddVar(QStringLiteral("ФАЙЛ"), path);
    grid.PrintTarget = TCustomReportGrid::ptTextFile;
    grid.PrintFileName = QStringLiteral("ФАЙЛ");
    grid.OEM = true;
    form.PrintAll();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ToCp866(expected.join(QLatin1String("\r\n")) + QLatin1String("\r\n")));
}

TEST_F(PagedReportTest, TheModulesCallbacksStepTheRecordsAndFillTheDetailRows)
{
    MakeTemplate(ikQueryField);
    form.ClearDataSets();
    int records = 3;
    form.RepGrid->OnEof = [&records](int level) { return level != 0 || records-- <= 0; };
    form.RepGrid->OnRowFill = [this](int resultRow, int templateRow) {
        form.GetFirstGrid()->SetCellText(2, resultRow, QStringLiteral("строка %1 из %2").arg(resultRow).arg(templateRow));
    };
    // Without data sets the totals have no field to read and stay empty.
    EXPECT_EQ(Build(), QStringList({"Источник|||", "|строка 2 из 2||", "|строка 3 из 2||", "|||",
                                    "Источник|||", "|строка 6 из 2||", "|||", "Всего|||"}));
}

TEST_F(PagedReportTest, StretchedColumnsFillThePrintableWidth)
{
    MakeTemplate(ikQueryField);
    TDesGridReport& grid = *form.RepGrid;
    grid.SetColCount(3);
    grid.SetColWidth(1, 100);
    grid.SetColWidth(2, 50);
    grid.StretchPage = true;
    Build();
    const TRepPage& page = grid.Page;
    const double width = page.NativeValue(TRepPage::pvWidth) - page.NativeValue(TRepPage::pvLeftMargin) -
                         page.NativeValue(TRepPage::pvRightMargin);
    const int ppi = form.GetFirstGrid()->Page.PixelsPerInch;
    const int first = qRound(100 * width / (152 * 254.0 / ppi));
    EXPECT_EQ(form.GetFirstGrid()->GetColWidth(1), first);
    EXPECT_EQ(form.GetFirstGrid()->GetColWidth(2), qRound(width * ppi / 254.0) - first - 2);
}

TEST_F(PagedReportTest, ARepeatedValueIsShownAndSummedOncePerRunOfRows)
{
    MakeTemplate(ikQueryField);
    TDesGridReport& grid = *form.RepGrid;
    static_cast<TCellObject*>(grid.GetCellProp(1, 2)->CellObject())->NoRepeat = false;
    static_cast<TCellObject*>(grid.GetCellProp(3, 2)->CellObject())->NoRepeat = true;
    form.ClearDataSets();
    form.QueryCallback(QStringLiteral("select REGION, NAME, 4 as AMOUNT, 0 as Z from REP_SRC order by ID"), 1, 0);
    // A new page shows the value again.
    EXPECT_EQ(Build(), QStringList({"Источник|||", "Север|Котельная|4|", "Север|Цех 1||", "||4|",
                                    "Источник|||", "Север|Печь|4|", "Юг|Труба||", "||4|", "Всего||8|0"}));
}

}   // namespace
