/*
 * Prints the grid by cutting its columns into bands that fit the page's width and the rows of each
 * band into pages. PrintGrid switches the page to native units and opens the job; PrintBands then
 * moves PrintRow, PrintX and PrintY over the sheets. Each row is walked twice, for fills and for
 * frames, and the frames come from a TRepGridPainter bound to the same print engine. When PIR is
 * set, the texts of column 1 flow over the pages instead. Positions stay in page units until the
 * engine turns them into device pixels.
 */
#include "report/grid/RepGridPrinting.h"

#include "report/grid/RepGridPainter.h"

#include "platform/gfx/FormattedText.h"

#include <QFontMetrics>
#include <QPainter>

void TRepGridPrinting::PrintGrid()
{
    if (!PrintEngine)
        return;
    TRepPrinter& engine = *PrintEngine;
    // The caller's unit is kept because both the failing and the normal way out have to put it
    // back.
    const int units = Page.Units();
    Page.SetUnits(TRepUnitBase::unNative);   // every page value below is in tenths of a millimetre
    try {
        ApplyPrinterSettings(engine);
        engine.Title = ReportTitle;
        engine.BeginJob();
    } catch (...) {
        // No job has been opened successfully at this point, so only the unit is restored and
        // EndJob is not called.
        Page.SetUnits(units);
        throw;
    }

    // on paper the text insets are as many tenths of a millimetre as the screen has pixels
    const qint16 hCellSp = HCellSp;
    const qint16 vCellSp = VCellSp;
    // The painter reads the insets from the grid itself, so the members are overwritten for the
    // length of the job and finish puts the screen values back.
    HCellSp = static_cast<qint16>(engine.XSize(hCellSp));
    VCellSp = static_cast<qint16>(engine.YSize(vCellSp));
    const auto finish = [&] {
        Page.SetUnits(units);
        HCellSp = hCellSp;
        VCellSp = vCellSp;
        // A cancelled job is not ended again.
        if (!engine.Cancelled())
            engine.EndJob();
    };
    try {
        // The screen inset is handed over separately, since the member now holds printer pixels
        // and PrintFlowingText still needs the screen value.
        PrintBands(hCellSp);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TRepGridPrinting::ApplyPrinterSettings(TRepPrinter& engine)
{
    engine.SetPrinterIndex(PrinterSettings.PrinterIndex);
    engine.SetPaperSize(Page.PaperSize());
    // Width and length are passed on only for a custom size; they come from the page in tenths of
    // a millimetre and are rounded to whole ones.
    if (Page.PaperSize() == psCustom) {
        engine.SetPaperWidth(qRound(double(Page.NativeValue(TRepPage::pvWidth))));
        engine.SetPaperLength(qRound(double(Page.NativeValue(TRepPage::pvLength))));
    }
    engine.SetOrientation(Page.Orientation());
    engine.SetCopies(PrinterSettings.Copies);
    engine.SetOutputBin(PrinterSettings.OutputBin);
    engine.FirstPage = PrinterSettings.FirstPage;
    engine.LastPage = PrinterSettings.LastPage;
}

// Each band of columns that fits the page's width starts on a new page below the same rows.
void TRepGridPrinting::PrintBands(int screenHCellSp)
{
    // Row 0 and column 0 carry the numbers of the screen view and are not printed.
    int firstCol = 1;
    int lastCol = ColCount() - 1;
    int firstRow = 1;
    PrintLastRow = RowCount() - 1;
    if (PrintSelectionOnly) {
        const TGridRect selection = GetSelectionRect();
        firstCol = selection.Left;
        lastCol = selection.Right;
        firstRow = selection.Top;
        PrintLastRow = selection.Bottom;
    }
    const double usableWidth = double(Page.NativeValue(TRepPage::pvWidth) - Page.NativeValue(TRepPage::pvRightMargin) -
                                      Page.NativeValue(TRepPage::pvLeftMargin));
    for (int bandStart = firstCol; bandStart <= lastCol; bandStart = BandLastCol + 1) {
        // A band takes its first column unchecked, so a column wider than the page still prints
        // and the loop moves on.
        BandFirstCol = BandLastCol = bandStart;
        double width = ColWidthUnits(bandStart);
        // With 1900 usable and columns of 800, 700 and 600, the band holds the first two (1500),
        // since 2100 would be too wide; the third starts the next band. A page break set after a
        // column ends the band early.
        while (BandLastCol < lastCol && !GetColPageBreak(BandLastCol - 1)) {
            const double wider = width + ColWidthUnits(BandLastCol + 1);
            if (wider > usableWidth)
                break;
            width = wider;
            ++BandLastCol;
        }
        PrintRow = firstRow;
        if (PIR) {
            PrintFlowingText(firstRow, screenHCellSp);
            continue;
        }
        // Both outcomes advance PrintRow: FindPageContent moves it past an empty page itself, and
        // otherwise PrintGridPage moves it past the rows it prints.
        while (PrintRow <= PrintLastRow)
            if (FindPageContent()) {
                StartGridPage();
                PrintGridPage();
            }
    }
}

double TRepGridPrinting::PixelsToUnits(int pixels, bool horizontal) const
{
    // At 96 pixels per inch, 96 pixels are 254 tenths of a millimetre, which are then converted to
    // the page's current unit.
    const long double tenths = pixels * 254.0L / Page.PixelsPerInch;
    return double(Page.FromNative(Page.Units(), horizontal, 8, tenths));
}

double TRepGridPrinting::ColWidthUnits(int col) const
{
    const int width = GetColWidth(col);
    // The grid line belongs to its column, so neighbouring columns add up without gaps; a hidden
    // column brings no line either. RowHeightUnits does the same for rows.
    return width < 1 ? 0 : PixelsToUnits(width + GridLineWidth, true);
}

double TRepGridPrinting::RowHeightUnits(int row) const
{
    const int height = GetRowHeight(row);
    return height <= 0 ? 0 : PixelsToUnits(height + GridLineWidth, false);
}

double TRepGridPrinting::RegionHeightUnits(int col, int row) const
{
    double units = RowHeightUnits(row);
    // The span counts the rows below the first, so a cell in row 3 with a span of 2 adds rows 4
    // and 5. Hidden rows add nothing.
    if (const TCellProp* cell = FindCellProp(col, row))
        for (int covered = row + 1; covered <= row + cell->GetRowSpan(); ++covered)
            units += RowHeightUnits(covered);
    return units;
}

void TRepGridPrinting::SetRowHeightUnits(int row, double value)
{
    const long double tenths = Page.ToNative(Page.Units(), false, 8, value);
    // The cast cuts to whole pixels: 100 tenths of a millimetre at 96 pixels per inch are 37.8 and
    // become 37.
    SetRowHeight(row, static_cast<int>(tenths * Page.PixelsPerInch / 254));
}

QSizeF TRepGridPrinting::CellExtentUnits(int col, int row) const
{
    const TCellProp* cell = FindCellProp(col, row);
    // A merged cell is measured as one block from its own span sizes; other cells use their column
    // and row.
    if (cell && cell->HasSpan())
        return {PixelsToUnits(cell->SpanWidth(), true), PixelsToUnits(cell->SpanHeight(), false)};
    return {ColWidthUnits(col), RowHeightUnits(row)};
}

double TRepGridPrinting::ColumnsWidthUnits(int firstCol, int lastCol) const
{
    int pixels = 0;
    for (int col = firstCol; col <= lastCol; ++col)
        pixels += GetColWidth(col) + GridLineWidth;
    return PixelsToUnits(pixels, true);
}

double TRepGridPrinting::PageBottom() const
{
    return double(Page.NativeValue(TRepPage::pvLength) - Page.NativeValue(TRepPage::pvBottomMargin));
}

// The position passed in is the one below the row, so the question is whether the next row still
// fits. A next row that would exactly fill the rest also ends the page. The last row to print
// always ends it, before any row after it is measured.
bool TRepGridPrinting::EndsPage(int row, double printY)
{
    const TRowType* rowType = Rows().FindRowType(row);
    if ((rowType && rowType->EndPage) || row >= PrintLastRow)
        return true;
    return PageBottom() - printY - RowHeightUnits(row + 1) <= 0;
}

// Runs of empty rows that would fill whole pages are dropped.
bool TRepGridPrinting::FindPageContent()
{
    // The page is only played through here: PrintY stays untouched and no sheet is started.
    double printY = double(Page.NativeValue(TRepPage::pvTopMargin));
    for (int row = PrintRow;; ++row) {
        // PrintRow is left alone, so empty rows above the first content are still printed and keep
        // their room on the page.
        if (BandRowHasContent(row))
            return true;
        printY += RowHeightUnits(row);
        if (EndsPage(row, printY)) {
            PrintRow = row + 1;
            return false;
        }
    }
}

bool TRepGridPrinting::BandRowHasContent(int row)
{
    for (int col = BandFirstCol; col <= BandLastCol; ++col) {
        const TCellProp* cell = FindCellProp(col, row);
        // Decoration counts as content, so a cell without text but with a property object that has
        // some keeps its page.
        if ((cell && !cell->HasNoDecoration()) || !GetCellText(col, row).isEmpty())
            return true;
    }
    return false;
}

void TRepGridPrinting::StartGridPage()
{
    PrintEngine->NewJobPage();
    PrintY = double(Page.NativeValue(TRepPage::pvTopMargin));
}

void TRepGridPrinting::PrintGridPage()
{
    for (;;) {
        const int row = PrintRow;
        const double height = RowHeightUnits(row);
        // The end is decided before drawing, so a page takes at least one row, even one taller
        // than the page; DeviceRect cuts such a row at the bottom margin.
        const bool endsPage = EndsPage(row, PrintY + height);
        if (height > 0)
            PrintGridRow(row);
        PrintY += height;
        ++PrintRow;
        if (endsPage)
            return;
    }
}

// Visits the band's cells of a row from the left margin, each merged region once from its origin;
// cells of hidden columns take no room and print nothing. Cells covered by a region that began in an
// earlier row or band take the region's room up to its last column, so the cells after it stay in
// their columns also when the region began in an earlier band.
template <typename Visit>
void TRepGridPrinting::WalkBandRow(int row, Visit visit)
{
    PrintX = double(Page.NativeValue(TRepPage::pvLeftMargin));
    for (int col = BandFirstCol; col <= BandLastCol;) {
        const TCellProp* cell = FindCellProp(col, row);
        if (cell && cell->IsCovered()) {
            // The qMax keeps the walk going forward. A region over columns 2 to 4, met at column
            // 3, adds the widths of 3 and 4 and goes on at 5.
            const int regionEnd = qMax(col, cell->Master->Col + cell->Master->GetColSpan());
            PrintX += ColumnsWidthUnits(col, regionEnd);
            col = regionEnd + 1;
            continue;
        }
        const QSizeF extent = CellExtentUnits(col, row);
        if (extent.width() > 0)
            visit(col, cell, extent);
        PrintX += extent.width();
        col += cell ? cell->GetColSpan() + 1 : 1;
    }
}

// The cell's rectangle at the print position in device pixels; a region is cut at the bottom margin.
QRect TRepGridPrinting::DeviceRect(const QSizeF& extent) const
{
    const TRepPrinter& engine = *PrintEngine;
    // Both edges are converted from page positions rather than from a size, so a cell's right edge
    // and the left edge of the next one come out as the same pixel.
    return EdgeRect(engine.XPos(PrintX), engine.YPos(PrintY), engine.XPos(PrintX + extent.width()),
                    engine.YPos(qMin(PrintY + extent.height(), PageBottom())));
}

void TRepGridPrinting::PrintGridRow(int row)
{
    QPainter& canvas = *PrintEngine->Canvas();
    const QBrush brush = canvas.brush();
    // The whole row is filled before any frame is drawn; otherwise the fill of one cell could
    // cover the border of its neighbour.
    WalkBandRow(row, [&](int, const TCellProp* cell, const QSizeF& extent) {
        const TColor fill = cell ? cell->GetColor() : Color;
        // Cells in the grid's own colour are not filled, which leaves the paper as it is.
        if (fill == Color || (cell && cell->GetNoPrint()))
            return;
        canvas.setBrush(ColorToQColor(fill));
        // The first pixel row and column are left free of fill, as the top and left borders run
        // there.
        canvas.fillRect(DeviceRect(extent).adjusted(1, 1, 0, 0), canvas.brush());
    });
    TRepGridPainter painter(*this);
    painter.PrintEngine = PrintEngine.get();
    WalkBandRow(row, [&](int col, const TCellProp* cell, const QSizeF& extent) {
        if (!cell || !cell->GetNoPrint())
            painter.PaintCellFrame(canvas, col, row, DeviceRect(extent));
    });
    canvas.setBrush(brush);
}

// Column 1's texts run on from page to page, broken into lines for the column's width on the screen
// and cut between lines where a page ends.
void TRepGridPrinting::PrintFlowingText(int firstRow, int screenHCellSp)
{
    TRepPrinter& engine = *PrintEngine;
    TRepGridPainter painter(*this);
    painter.PrintEngine = &engine;
    const double left = double(Page.NativeValue(TRepPage::pvLeftMargin));
    const double top = double(Page.NativeValue(TRepPage::pvTopMargin));
    const double pageBottom = PageBottom();
    const double textWidth = ColWidthUnits(1);
    // Width and insets are both in screen pixels, matching the screen font metrics below, so the
    // lines break where they would on the screen.
    const int breakWidth = GetColWidth(1) - 2 * screenHCellSp;
    PrintX = left;
    PrintY = double(Page.NativeValue(TRepPage::pvLength)) + 1;   // the first line starts a page
    for (int row = firstRow; row <= PrintLastRow; ++row) {
        if (GetRowHeight(row) <= 0)
            continue;
        PrintRow = row;
        const TRepFont font = GetCellFont(1, row);
        const int format = CellTextFormat(FindCellProp(1, row));
        const QFontMetrics screenMetrics(font.ToQFont());
        const QStringList lines = FormattedTextLines(screenMetrics, GetCellText(1, row), breakWidth,
                                                     dtWordBreak | dtExpandTabs | (format & (dtTabStop | 0xFF00)));
        const double lineHeight = PixelsToUnits(screenMetrics.height(), false);
        const double rowHeight = RowHeightUnits(row);
        for (qsizetype printed = 0; printed < lines.size();) {
            // A new page starts when the rest of this one is no higher than a single line.
            if (pageBottom - PrintY <= lineHeight)
                StartGridPage();
            // Canvas, font and pen are set up again in each round, because a new page may have
            // begun just before.
            QPainter& canvas = *engine.Canvas();
            canvas.setFont(painter.CanvasFont(font));
            canvas.setPen(ColorToQColor(font.Color));
            const int deviceLine = qMax(1, QFontMetrics(canvas.font(), canvas.device()).height());
            // The count uses the printer font's real line height, which need not match the
            // converted screen height exactly.
            qsizetype fit = engine.YSize(pageBottom - PrintY) / deviceLine;
            double bottom = PrintY + rowHeight;
            // A row that runs over the page end is cut there and holds one line back. With room
            // for 5 lines and 8 left, 4 are printed and 4 go to the next page.
            if (bottom > pageBottom) {
                bottom = pageBottom;
                --fit;
            }
            if (PrintY == top)
                fit = qMax<qsizetype>(fit, 1);   // a page too short for one line still takes one
            // The count can be 0 when nothing fits below earlier rows; PrintY then still moves on,
            // so the loop reaches a new page.
            const qsizetype count = qBound<qsizetype>(0, fit, lines.size() - printed);
            QString chunk;
            for (qsizetype i = 0; i < count; ++i)
                chunk += lines[printed + i] + QLatin1Char('\n');
            QRect rect = EdgeRect(engine.XPos(left) + 3, engine.YPos(PrintY) + 1, engine.XPos(left + textWidth) - 3,
                                  engine.YPos(bottom) - 1);
            DrawFormattedText(canvas, chunk, rect, format | dtExpandTabs);
            printed += count;
            // After a cut row this is the page's bottom, which makes the test at the top of the
            // loop start the next page.
            PrintY = bottom;
        }
    }
}
