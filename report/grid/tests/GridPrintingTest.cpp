#include "report/grid/RepGridPrinting.h"
#include "PrintedPages.h"
#include "TestOwner.h"

#include "platform/gfx/testing/InkBox.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// A sheet that prints its stored texts, as the result grid does.
class TPrintGrid : public TRepGridPrinting
{
public:
    using TRepGridPrinting::TRepGridPrinting;
    QString GetCellDisplayText(int col, int row) override { return GetCellText(col, row); }
};

namespace {

QString CellName(int col, int row)
{
    return QStringLiteral("%1:%2").arg(col).arg(row);
}

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The cell texts of a block as printed: row by row, left to right; hidden rows and columns left out.
QStringList Cells(int firstCol, int lastCol, int firstRow, int lastRow, const std::vector<int>& hiddenRows = {},
                  const std::vector<int>& hiddenCols = {})
{
    QStringList cells;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol && !Contains(hiddenRows, row); ++col)
            if (!Contains(hiddenCols, col))
                cells << CellName(col, row);
    return cells;
}

} // namespace

// A4 portrait with margins of 15 mm at the top and bottom and 10 mm at the sides: 190 mm across and
// 267 mm down. Cells are one inch (25.4 mm) with their grid line, so seven columns fit across and ten
// rows down.
struct PrintingFixture : ::testing::Test
{
    TTestOwner owner;
    std::unique_ptr<TPrintGrid> grid;
    int inch = 0;

    PrintingFixture() { Renew(); }

    void Renew()
    {
        grid = std::make_unique<TPrintGrid>(&owner);
        grid->PrintEngine = std::make_unique<TRepPrinter>();
        inch = grid->Page.PixelsPerInch;
    }

    TRepPrinter& Engine() { return *grid->PrintEngine; }

    void Sheet(int cols, int rows, bool withTexts = true)
    {
        grid->SetColCount(cols + 1);
        grid->SetRowCount(rows + 1);
        for (int col = 1; col <= cols; ++col)
            grid->SetColWidth(col, inch - 1);
        for (int row = 1; row <= rows; ++row) {
            grid->SetRowHeight(row, inch - 1);
            for (int col = 1; col <= cols && withTexts; ++col)
                grid->SetCellText(col, row, CellName(col, row));
        }
    }

    void SetMargins(int top, int bottom)
    {
        grid->Page.SetUnits(TRepUnitBase::unNative);
        grid->Page.SetPageValue(TRepPage::pvTopMargin, top);
        grid->Page.SetPageValue(TRepPage::pvBottomMargin, bottom);
        grid->Page.SetUnits(TRepUnitBase::unMillimetres);
    }

    int Print()
    {
        grid->PrintGrid();
        return Engine().PageCount();
    }

    std::unique_ptr<QPicture> Page(int page) { return Engine().GetPagePicture(page); }
    std::vector<TDrawnText> PageTexts(int page) { return DrawnTexts(*Page(page)); }
    QStringList PageCells(int page) { return TextsOf(PageTexts(page)); }
    QImage PageImage(int page) { return RenderPage(*Page(page)); }
    // Device pixels of a page position in tenths of a millimetre.
    int X(double x) { return Engine().XPos(x); }
    int Y(double y) { return Engine().YPos(y); }
};

TEST_F(PrintingFixture, ColumnsAreCutIntoBandsThatFitThePageWidth)
{
    struct TCase
    {
        const char* What;
        std::function<void(TPrintGrid&, int inch)> Setup;
        std::vector<std::pair<int, int>> Bands;
        std::vector<int> HiddenCols;
    };
    const TCase cases[] = {
        {"seven columns fit", [](TPrintGrid&, int) {}, {{1, 7}, {8, 10}}, {}},
        {"a page break after column 3 ends the band early",
         [](TPrintGrid& g, int) { g.SetColPageBreak(2, true); }, {{1, 3}, {4, 10}}, {}},
        {"a column wider than the page has a band of its own",
         [](TPrintGrid& g, int inch) { g.SetColWidth(2, 10 * inch); }, {{1, 1}, {2, 2}, {3, 9}, {10, 10}}, {}},
        {"a hidden column takes no room and prints nothing",
         [](TPrintGrid& g, int) { g.SetColWidth(4, 0); }, {{1, 8}, {9, 10}}, {4}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Renew();
        Sheet(10, 3);
        c.Setup(*grid, inch);

        ASSERT_EQ(Print(), int(c.Bands.size()));
        for (std::size_t band = 0; band < c.Bands.size(); ++band) {
            const auto [first, last] = c.Bands[band];
            EXPECT_EQ(PageCells(int(band) + 1), Cells(first, last, 1, 3, {}, c.HiddenCols)) << "band " << band + 1;
        }
        // the last band is left behind for the screen's right borders
        EXPECT_EQ(grid->BandFirstCol, c.Bands.back().first);
        EXPECT_EQ(grid->BandLastCol, c.Bands.back().second);
    }
}

TEST_F(PrintingFixture, RowsFillPagesDownToTheBottomMargin)
{
    struct TCase
    {
        const char* What;
        int TopMargin;
        int BottomMargin;
        std::vector<int> EndPageRows;
        std::vector<int> HiddenRows;
        std::vector<std::pair<int, int>> Pages;
    };
    const TCase cases[] = {
        {"ten rows of an inch in 267 mm", 150, 150, {}, {}, {{1, 10}, {11, 20}, {21, 25}}},
        // exactly ten rows of room: the tenth would end at the margin and goes to the next page
        {"the fit is strict", 215, 215, {}, {}, {{1, 9}, {10, 18}, {19, 25}}},
        {"a tenth of a millimetre more", 215, 214, {}, {}, {{1, 10}, {11, 20}, {21, 25}}},
        {"page-end marks", 150, 150, {4, 12}, {}, {{1, 4}, {5, 12}, {13, 22}, {23, 25}}},
        {"a hidden row takes no room", 150, 150, {}, {5}, {{1, 11}, {12, 21}, {22, 25}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Renew();
        Sheet(2, 25);
        SetMargins(c.TopMargin, c.BottomMargin);
        for (int row = 1; row <= 25; ++row)
            grid->GetRowType(row)->EndPage = Contains(c.EndPageRows, row);
        for (int row : c.HiddenRows)
            grid->SetRowHeight(row, 0);

        ASSERT_EQ(Print(), int(c.Pages.size()));
        for (std::size_t page = 0; page < c.Pages.size(); ++page) {
            const auto [first, last] = c.Pages[page];
            const std::vector<TDrawnText> texts = PageTexts(int(page) + 1);
            EXPECT_EQ(TextsOf(texts), Cells(1, 2, first, last, c.HiddenRows)) << "page " << page + 1;
            // each page starts at the top margin
            ASSERT_FALSE(texts.empty());
            EXPECT_GT(texts.front().Baseline.y(), Y(c.TopMargin));
            EXPECT_LT(texts.front().Baseline.y(), Y(c.TopMargin + 254));
        }
    }
}

// Pages are found by content: a band's run of empty rows that fills a whole page gives no page.
namespace {

// The bounding box of the pixels of exactly that colour.
QRect ColorBox(const QImage& image, const QColor& color)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST_F(PrintingFixture, PagesWithoutContentAreDropped)
{
    Sheet(9, 30, false);
    grid->SetCellText(1, 3, QStringLiteral("первая"));
    grid->GetCellProp(2, 25)->SetColor(clYellow);   // filled, no text
    const TLineStyle line(1);
    grid->GetCellProp(8, 14)->SetBorder(0, &line);  // bordered, no text, in the second band

    ASSERT_EQ(Print(), 3);
    EXPECT_EQ(PageCells(1), QStringList{QStringLiteral("первая")});
    // rows 11 to 20 are empty in the first band: its second page holds rows 21 to 30
    const QImage second = PageImage(2);
    const QRect yellow = InkBox(second, second.rect());
    EXPECT_EQ(yellow.top(), Y(150 + 4 * 254) + 1);
    EXPECT_EQ(yellow.left(), X(100 + 254) + 1);
    EXPECT_EQ(CountColor(second, yellow, ColorToQColor(clYellow)), yellow.width() * yellow.height());
    // the second band has content in rows 11 to 20 only
    const QImage third = PageImage(3);
    const QRect border = InkBox(third, third.rect());
    EXPECT_EQ(border.left(), X(100));
    EXPECT_EQ(border.top(), Y(150 + 3 * 254));
    EXPECT_TRUE(PageCells(3).isEmpty());
}

TEST_F(PrintingFixture, MergedRegionsAreDrawnFromTheirOrigin)
{
    Sheet(10, 12);
    TCellProp* tall = grid->GetCellProp(1, 8);   // rows 8 to 11 of columns 1 and 2: across the page end
    tall->SetColSpan(1);
    tall->SetRowSpan(3);
    tall->SetColor(clAqua);
    TCellProp* wide = grid->GetCellProp(6, 2);   // columns 6 to 9: across the band's right edge
    wide->SetColSpan(3);
    wide->SetColor(clLime);
    grid->RefreshSpans();

    ASSERT_EQ(Print(), 4);   // rows 1-10 and 11-12 of columns 1-7, then of columns 8-10
    const QImage first = PageImage(1);
    // cut at the bottom margin
    EXPECT_EQ(ColorBox(first, ColorToQColor(clAqua)),
              EdgeRect(X(100) + 1, Y(150 + 7 * 254) + 1, X(100 + 2 * 254), Y(2970 - 150)));
    // whole, past the right margin up to the paper's edge
    ASSERT_GT(X(100 + 9 * 254), first.width());
    EXPECT_EQ(ColorBox(first, ColorToQColor(clLime)),
              EdgeRect(X(100 + 5 * 254) + 1, Y(150 + 254) + 1, first.width(), Y(150 + 2 * 254)));

    // the covered cells print nothing; the region's lower part does not reach the next page
    const QStringList firstCells = PageCells(1);
    EXPECT_TRUE(firstCells.contains(CellName(1, 8)));
    EXPECT_FALSE(firstCells.contains(CellName(2, 8)));
    EXPECT_FALSE(firstCells.contains(CellName(7, 2)));
    const std::vector<TDrawnText> second = PageTexts(2);
    EXPECT_EQ(TextsOf(second), Cells(3, 7, 11, 11) + Cells(1, 7, 12, 12));
    EXPECT_TRUE(ColorBox(PageImage(2), ColorToQColor(clAqua)).isNull());
    // cells after a covered part keep their columns
    EXPECT_GE(second.front().Baseline.x(), X(100 + 2 * 254));
    EXPECT_LT(second.front().Baseline.x(), X(100 + 2 * 254) + 10);
    const std::vector<TDrawnText> third = PageTexts(3);
    const auto tenTwo = std::find_if(third.begin(), third.end(), [](const TDrawnText& t) { return t.Text == "10:2"; });
    ASSERT_NE(tenTwo, third.end());
    EXPECT_GE(tenTwo->Baseline.x(), X(100 + 2 * 254));
    EXPECT_LT(tenTwo->Baseline.x(), X(100 + 2 * 254) + 10);
    EXPECT_FALSE(TextsOf(third).contains(CellName(8, 2)));
}

TEST_F(PrintingFixture, SelectionPrintsOnlyItsCells)
{
    Sheet(10, 30);
    grid->CurrentCol = 4;
    grid->CurrentRow = 5;
    grid->AnchorCell = {2, 3};
    grid->PrintSelectionOnly = true;
    ASSERT_EQ(Print(), 1);
    const std::vector<TDrawnText> texts = PageTexts(1);
    EXPECT_EQ(TextsOf(texts), Cells(2, 4, 3, 5));
    EXPECT_GE(texts.front().Baseline.x(), X(100));
    EXPECT_LT(texts.front().Baseline.x(), X(100) + 10);
    EXPECT_LT(texts.front().Baseline.y(), Y(150 + 254));
}

TEST_F(PrintingFixture, FillsAndNoPrintCells)
{
    constexpr TColor background = 0x00A0B0C0;
    Sheet(3, 1);
    grid->Color = background;
    grid->GetCellProp(1, 1)->SetColor(clRed);
    grid->GetCellProp(2, 1)->SetColor(background);   // the grid's own background is not painted
    grid->GetCellProp(3, 1)->SetColor(clBlue);
    grid->GetCellProp(3, 1)->SetNoPrint(true);       // neither filled nor drawn
    ASSERT_EQ(Print(), 1);
    const QImage page = PageImage(1);
    EXPECT_EQ(ColorBox(page, Qt::red), EdgeRect(X(100) + 1, Y(150) + 1, X(354), Y(404)));
    EXPECT_TRUE(ColorBox(page, ColorToQColor(background)).isNull());
    EXPECT_TRUE(ColorBox(page, Qt::blue).isNull());
    EXPECT_EQ(PageCells(1), (QStringList{CellName(1, 1), CellName(2, 1)}));
}

// A sheet whose cell (1, 2) cannot be read, noting the insets in force at that moment.
class TFailingGrid : public TPrintGrid
{
public:
    using TPrintGrid::TPrintGrid;
    int InsetsWhileFailing = -1;
    QString GetCellText(int col, int row) override
    {
        if (col == 1 && row == 2) {
            InsetsWhileFailing = HCellSp;
            throw EInvalidGridOperation(QStringLiteral("cell"));
        }
        return TPrintGrid::GetCellText(col, row);
    }
};

// Cancels the job at the first finished page, as a closing preview window does.
class TClosingPreview : public IPrintPreview
{
public:
    explicit TClosingPreview(TRepPrinter& engine) : engine_(engine) {}
    void PageAvailable(int) override { engine_.SetPreviewAttached(false); }

private:
    TRepPrinter& engine_;
};

TEST_F(PrintingFixture, PrintingGivesBackUnitsAndInsetsAndEndsTheDocument)
{
    Sheet(2, 25);
    ASSERT_EQ(Print(), 3);
    EXPECT_EQ(grid->GetPageUnits(), TRepUnitBase::unMillimetres);
    EXPECT_EQ(grid->HCellSp, 3);
    EXPECT_EQ(grid->VCellSp, 1);
    EXPECT_EQ(Engine().JobStatus(), TRepPrinter::jsFinished);
    EXPECT_EQ(Engine().Title, QStringLiteral("Новый отчет"));

    // a busy engine refuses
    Engine().ResetEngine();
    Engine().BeginJob();
    try {
        grid->PrintGrid();
        ADD_FAILURE() << "no error";
    } catch (const EPrintEngineError& error) {
        EXPECT_EQ(error.Message, QStringLiteral("Принтер не готов"));
    }
    EXPECT_EQ(grid->GetPageUnits(), TRepUnitBase::unMillimetres);
    EXPECT_EQ(Engine().JobStatus(), TRepPrinter::jsRunning);   // the other job goes on

    // a failure while printing ends the document and restores the sheet
    TFailingGrid failing(&owner);
    failing.PrintEngine = std::make_unique<TRepPrinter>();
    failing.SetCellText(1, 1, QStringLiteral("x"));
    EXPECT_THROW(failing.PrintGrid(), EInvalidGridOperation);
    EXPECT_EQ(failing.InsetsWhileFailing, failing.PrintEngine->XSize(3));
    EXPECT_EQ(failing.HCellSp, 3);
    EXPECT_EQ(failing.GetPageUnits(), TRepUnitBase::unMillimetres);
    EXPECT_EQ(failing.PrintEngine->JobStatus(), TRepPrinter::jsFinished);

    // a job cancelled by its preview is not ended
    Engine().ResetEngine();
    TClosingPreview preview(Engine());
    bool previewClosed = false;
    Engine().OnPreviewClosed = [&] { previewClosed = true; };
    Engine().Preview = &preview;
    Engine().SetPreviewAttached(true);
    grid->PrintGrid();
    EXPECT_TRUE(previewClosed);
    EXPECT_TRUE(Engine().Cancelled());
    EXPECT_EQ(Engine().JobStatus(), TRepPrinter::jsRunning);
}

TEST_F(PrintingFixture, PrintsOnThePrinterWithThePageSetup)
{
    QTemporaryDir folder;
    Sheet(10, 25);
    Engine().SetPrintTarget(TRepPrinter::ptPrinter);
    Engine().OutputFileName = folder.filePath("sheet.pdf");
    EXPECT_EQ(Print(), 6);   // two bands of three pages
    EXPECT_EQ(PdfPageCount(Engine().OutputFileName), 6);

    // the page range of the printer settings
    grid->PrinterSettings.FirstPage = 2;
    grid->PrinterSettings.LastPage = 3;
    Engine().ResetEngine();
    Engine().OutputFileName = folder.filePath("range.pdf");
    EXPECT_EQ(Print(), 6);
    EXPECT_EQ(PdfPageCount(Engine().OutputFileName), 2);

    // landscape: ten columns fit across, seven rows down
    grid->PrinterSettings.FirstPage = grid->PrinterSettings.LastPage = 0;
    grid->Page.SetOrientation(TPrinterOrientation::poLandscape);
    Engine().SetPrintTarget(TRepPrinter::ptPreview);
    Engine().ResetEngine();
    EXPECT_EQ(Print(), 4);
    EXPECT_EQ(Engine().PaperWidth(), 2970);
    EXPECT_EQ(PageCells(1), Cells(1, 10, 1, 7));
}

TEST_F(PrintingFixture, FlowingTextRunsOnAcrossPages)
{
    Sheet(1, 2, false);
    grid->SetColWidth(1, 6 * inch);
    grid->PIR = true;
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("Строка %1").arg(i);
    grid->SetCellText(1, 1, lines.join(QLatin1Char('\n')));
    grid->SetRowHeight(1, 120 * QFontMetrics(grid->Font.ToQFont()).height() + 4);
    grid->SetCellText(1, 2, QStringLiteral("Конец"));

    const int pages = Print();
    ASSERT_GE(pages, 3);
    QStringList printed;
    for (int page = 1; page <= pages; ++page) {
        const std::vector<TDrawnText> texts = PageTexts(page);
        ASSERT_FALSE(texts.empty()) << "page " << page;
        EXPECT_GT(texts.front().Baseline.y(), Y(150));
        EXPECT_LT(texts.front().Baseline.y(), Y(150 + 100));
        EXPECT_LT(texts.back().Baseline.y(), Y(2970 - 150));
        printed += TextsOf(texts);
    }
    // every line once, in order; the next row starts a page of its own
    EXPECT_EQ(printed, lines + QStringList{QStringLiteral("Конец")});
    EXPECT_EQ(PageCells(pages), QStringList{QStringLiteral("Конец")});
}

TEST_F(PrintingFixture, ExtentsInPageUnits)
{
    Sheet(2, 4);
    grid->SetColWidth(2, 0);
    TCellProp* cell = grid->GetCellProp(1, 1);
    cell->SetRowSpan(2);
    grid->SetRowHeight(2, 0);

    grid->SetPageUnits(TRepUnitBase::unNative);
    EXPECT_DOUBLE_EQ(grid->ColWidthUnits(1), 254);
    EXPECT_DOUBLE_EQ(grid->ColWidthUnits(2), 0);
    EXPECT_DOUBLE_EQ(grid->RowHeightUnits(2), 0);
    EXPECT_DOUBLE_EQ(grid->RegionHeightUnits(1, 1), 2 * 254);
    EXPECT_DOUBLE_EQ(grid->RegionHeightUnits(1, 4), 254);

    grid->SetRowHeightUnits(3, 508);
    EXPECT_EQ(grid->GetRowHeight(3), 2 * inch);
    grid->SetPageUnits(TRepUnitBase::unMillimetres);
    EXPECT_EQ(grid->GetPageUnits(), TRepUnitBase::unMillimetres);
    EXPECT_NEAR(grid->RowHeightUnits(4), 25.4, 1e-9);
    grid->SetPageUnits(TRepUnitBase::unInches);
    grid->SetRowHeightUnits(3, 0.5);
    EXPECT_EQ(grid->GetRowHeight(3), inch / 2);
}
