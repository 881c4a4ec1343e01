// Building a report from a template and the data sets of a database: bands, two group levels with
// their totals, a master and its detail, variables, and the page bands.

#include "EmissionsFixture.h"

#include "report/form/CellObject.h"
#include "report/form/CrossQuery.h"
#include "report/form/DesGridReport.h"
#include "report/form/DocRepForm.h"
#include "report/form/RepcoreGrid.h"
#include "report/form/RepcoreTextPrint.h"

#include "shared/data/CoverDataSet.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/report/ReportBinding.h"

#include "platform/text/Encoding.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReportBuilderTest : public EmissionsDatabaseTest
{
protected:
    // A viewer whose query callback runs every query of the template on the test database.
    void SetUp() override { QueryFromDatabase(form, *db); }

    // The texts of the first columns of every result row.
    QStringList ResultRows(int columns = 4) { return ResultRows(form, columns); }
    static QStringList ResultRows(TDocRepForm& report, int columns) { return ResultTexts(report, columns); }

    TDocRepForm form;
};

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
    EXPECT_EQ(PdfTextLines(form.PrintOutputFile), PrintedRows(EmissionsReport()));
}

// The module's side as the library meets it: the binding's row callback answers for every data
// set, and the module pivots the cross data set.
class ModuleReportTest : public ReportBuilderTest
{
protected:
    void SetUp() override
    {
        ClearReportDataSets();
        Serve(form);
        form.AddVar(QStringLiteral("ПЕРИОД"), QStringLiteral("2025"));
    }
    void TearDown() override { ClearReportDataSets(); }

    // The report's queries as a module answers them through the binding's row callback.
    void Serve(TDocRepForm& report)
    {
        report.QueryCallback = [this, &report](const QString& query, int id, int kind) {
            if (kind == 1) {
                AddTemplateDataSet(new TPivotDataSet(db->Database()), id, true);
                report.AddDataSet(std::make_unique<TCrossQuery>(ReportRowCallback, handle++, id));
                return;
            }
            auto* dataSet = new TkvIBDataSet(&db->Database());
            dataSet->SelectSQL().SetText(query);
            AddTemplateDataSet(dataSet, id, false);
            report.AddDataSet(std::make_unique<TModuleDataSet>(ReportRowCallback, handle++, id));
        };
    }

    int handle = 0;
};

TEST_F(ModuleReportTest, ACrossTableBesideGroupsTotalsAndMasterDetail)
{
    ASSERT_TRUE(form.LoadFile(EmissionsCrossTemplate(), -1));
    EXPECT_EQ(ResultRows(7), EmissionsCrossReport());

    QTemporaryDir folder;
    form.PrintOutputFile = folder.filePath(QStringLiteral("report.pdf"));
    form.PrintAll();
    EXPECT_EQ(PdfTextLines(form.PrintOutputFile), PrintedRows(EmissionsCrossReport()));
}

// The cells' expressions and drill-down blocks, the cross columns and the data sets are written with
// the template and read back from it.
TEST_F(ModuleReportTest, ATemplateWrittenBackBuildsTheSameReport)
{
    ASSERT_TRUE(form.LoadFile(EmissionsCrossTemplate(), -1));
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>"),
                      QStringLiteral("<repcore Version=\"6\"><DesignReport><Styles></Styles><Sheet>")};
    form.RepGrid->WriteSection(lines);
    lines << QStringLiteral("</Sheet></DesignReport></repcore>");
    const QString written = lines.join(QLatin1String("\r\n"));
    EXPECT_TRUE(written.contains(QLatin1String("<exprlist class=\"DestExpr\">")));
    EXPECT_TRUE(written.contains(QLatin1String("<replist class=\"DestExpr\">")));

    TDocRepForm copy;
    Serve(copy);
    copy.AddVar(QStringLiteral("ПЕРИОД"), QStringLiteral("2025"));
    copy.LoadStream(ToWin1251(written), -1);
    EXPECT_EQ(ResultRows(copy, 7), EmissionsCrossReport());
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
    const TLineStyle line(1);
    for (int side = 0; side < 4; ++side)
        grid.GetCellProp(3, 2)->SetBorder(side, &line);
    form.ClearDataSets();
    form.QueryCallback(QStringLiteral("select REGION, NAME, 4 as AMOUNT, 0 as Z from REP_SRC order by ID"), 1, 0);
    // A new page shows the value again.
    EXPECT_EQ(Build(), QStringList({"Источник|||", "Север|Котельная|4|", "Север|Цех 1||", "||4|",
                                    "Источник|||", "Север|Печь|4|", "Юг|Труба||", "||4|", "Всего||8|0"}));
    // No line parts a value from its suppressed repeats; the run keeps its outer lines.
    TRepcoreGrid& result = *form.GetFirstGrid();
    const auto hasLine = [&result](int row, int side) { return result.GetCellProp(3, row)->GetBorder(side) != nullptr; };
    EXPECT_TRUE(hasLine(2, 1));
    EXPECT_FALSE(hasLine(2, 3));
    EXPECT_FALSE(hasLine(3, 1));
    EXPECT_TRUE(hasLine(3, 3));
    EXPECT_TRUE(hasLine(3, 0));
}

// A template whose data sets speak the DOS code page: their texts are read in it while it builds.
TEST_F(ModuleReportTest, DataTextsOfAnOemTemplateAreReadInTheDosCodePage)
{
    auto* names = new TkvMemoryData;
    names->FieldDefs().Add(QStringLiteral("NAME"), ftString, 20);
    names->Open();
    names->Append();
    // What the module hands over are the DOS code page's bytes of the name.
    names->FieldByName(QStringLiteral("NAME"))->SetAsString(FromWin1251(ToCp866(QStringLiteral("Котельная"))));
    names->Post();
    AddTemplateDataSet(names, 1, false);
    form.AddDataSet(std::make_unique<TModuleDataSet>(ReportRowCallback, handle++, 1));
    TDesGridReport& grid = *form.RepGrid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.GetRowType(1)->Kind = rkDetail;
    grid.SetCellText(1, 1, QStringLiteral("NAME"));
    auto* cell = static_cast<TCellObject*>(grid.GetCellProp(1, 1)->GetCellObject());
    cell->Kind = ikQueryField;
    cell->FieldName = QStringLiteral("NAME");
    cell->TableID = 1;
    TRepcoreGrid& result = *form.GetFirstGrid();
    result.Template = &grid;
    for (const bool oem : {true, false}) {
        grid.OEM = oem;
        result.BuildReport(1);
        EXPECT_EQ(result.GetCellText(1, 1) == QStringLiteral("Котельная"), oem);
    }
}

// A row taller than the room left on its page is divided: the lines that fit stay, the others go on
// in a row of the same kind below the next page header.
TEST_F(PagedReportTest, ADividedRowKeepsTheLinesThatFitAndGoesOnOnTheNextPage)
{
    MakeTemplate(ikQueryField);
    TDesGridReport& grid = *form.RepGrid;
    grid.DivRow = true;
    grid.SetRowHeight(2, 150);
    form.ClearDataSets();
    QStringList lines;
    for (int i = 1; i <= 8; ++i)
        lines << QStringLiteral("'строка %1'").arg(i);
    form.QueryCallback(QStringLiteral("select REGION, %1 as NAME, AMOUNT, 0 as Z from REP_SRC where ID = 1")
                           .arg(lines.join(QStringLiteral(" || ascii_char(10) || "))), 1, 0);
    const QStringList rows = Build();
    ASSERT_EQ(rows.size(), 7) << rows.join(QLatin1Char('\n')).toStdString();
    TRepcoreGrid& result = *form.GetFirstGrid();
    EXPECT_EQ(result.Rows().FindRowType(3)->Kind, rkPageFooter);
    EXPECT_EQ(result.Rows().FindRowType(4)->Kind, rkPageHeader);
    EXPECT_EQ(result.Rows().FindRowType(5)->Kind, rkDetail);
    const QString kept = result.GetCellText(2, 2);
    const QString moved = result.GetCellText(2, 5);
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_FALSE(moved.isEmpty());
    EXPECT_EQ(kept + moved, QStringLiteral("строка 1\nстрока 2\nстрока 3\nстрока 4\nстрока 5\nстрока 6\nстрока 7\nстрока 8\n"));
    EXPECT_LT(result.GetRowHeight(2), 150);
    EXPECT_EQ(result.GetRowHeight(2) + result.GetRowHeight(5), 150);
    // The value counts once, on the page where the row begins.
    EXPECT_EQ(rows[2], QStringLiteral("||10|"));
    EXPECT_EQ(rows[6], QStringLiteral("Всего||10|0"));
}

// Kept on one page, a group moves to the next page whole; pages end only where groups end.
TEST_F(ReportBuilderTest, GroupsKeptOnOnePageEndPagesAtGroupBoundaries)
{
    form.AddVar(QStringLiteral("ПЕРИОД"), QStringLiteral("2025"));
    ASSERT_TRUE(form.LoadFile(EmissionsTemplate(), -1));
    TDesGridReport& grid = *form.RepGrid;
    grid.GroupInOnePage = true;
    TRepPage& page = grid.Page;
    page.SetPaperSize(psCustom);
    page.SetUnits(TRepUnitBase::unMillimetres);
    page.SetPageValue(TRepPage::pvLength, 90);
    TRepcoreGrid& result = *form.GetFirstGrid();
    result.BuildReport(1);
    QList<int> ends;
    for (int row = 1; row < result.RowCount(); ++row)
        if (result.Rows().FindRowType(row)->EndPage)
            ends << row;
    ASSERT_FALSE(ends.isEmpty());
    for (const int row : ends) {
        const int kind = result.Rows().FindRowType(row)->Kind;
        const int next = row + 1 < result.RowCount() ? result.Rows().FindRowType(row + 1)->Kind : -1;
        EXPECT_TRUE(kind == rkTitle || (kind == rkGroupFooter && next != rkGroupFooter) || next == rkGroupHeader)
            << row;
    }
}

// A source row that moves to the next page leaves its bottom line under the last row of the page,
// whatever kind that row is, so the table is closed at every page end.
TEST_F(ReportBuilderTest, ThePageEndIsClosedWithTheLinesOfTheRowThatMovesOn)
{
    form.AddVar(QStringLiteral("ПЕРИОД"), QStringLiteral("2025"));
    ASSERT_TRUE(form.LoadFile(EmissionsTemplate(), -1));
    TDesGridReport& grid = *form.RepGrid;
    const TLineStyle line(1);
    grid.GetCellProp(2, 5)->SetBorder(3, &line);
    TRepPage& page = grid.Page;
    page.SetPaperSize(psCustom);
    page.SetUnits(TRepUnitBase::unMillimetres);
    TRepcoreGrid& result = *form.GetFirstGrid();
    const auto kindOf = [&result](int row) { return static_cast<int>(result.Rows().FindRowType(row)->Kind); };
    int closed = 0;
    for (int length = 60; length <= 120; length += 5) {
        page.SetPageValue(TRepPage::pvLength, length);
        result.BuildReport(1);
        for (int row = 2; row + 2 < result.RowCount(); ++row) {
            const TRowType* moved = result.Rows().FindRowType(row + 2);
            if (kindOf(row) != rkPageFooter || moved->Kind != rkDetail || moved->Group != 0)
                continue;
            EXPECT_NE(result.GetCellProp(2, row - 1)->GetBorder(3), nullptr) << length << " " << row;
            closed += kindOf(row - 1) != rkDetail || result.Rows().FindRowType(row - 1)->Group != 0;
        }
    }
    EXPECT_GT(closed, 0);
}

}   // namespace
