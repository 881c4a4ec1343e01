/*
 * Painting starts in Paint, which asks the grid for its column and row layout and then works in
 * layers: grid lines, cell fills, cell contents with borders, fixed cells, and last the empty
 * strips beyond the cells. Later layers cover what earlier ones let stick out, so the order
 * matters. WalkCells feeds both the fills and the contents with merged regions, while the grid
 * object supplies texts, colours and sizes. Printing skips Paint and enters at PaintCellFrame; a
 * set PrintEngine then makes ToCanvasPixels and CanvasFont convert screen sizes. The canvas brush
 * also carries the cell's fill colour down to the justified text.
 */
#include "report/grid/RepGridPainter.h"

#include "report/grid/CellHtmlDocument.h"
#include "report/grid/CellPicture.h"
#include "report/grid/MathFunc.h"
#include "report/grid/RepPrinter.h"
#include "report/grid/RotatedText.h"

#include "platform/gfx/FormattedText.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <vector>

namespace {

constexpr TColor clHighlight = static_cast<TColor>(0x8000000D);


// Keeps the canvas state and gives it back, also when painting fails.
class TCanvasState
{
public:
    explicit TCanvasState(QPainter& canvas) : canvas_(canvas) { canvas_.save(); }
    ~TCanvasState() { canvas_.restore(); }
    // A copy would call restore() a second time for a single save(), so copying is ruled out.
    TCanvasState(const TCanvasState&) = delete;
    TCanvasState& operator=(const TCanvasState&) = delete;

private:
    QPainter& canvas_;
};

// A line from one pixel up to (not including) another, horizontal or vertical, centred on the pixels
// as the pen's width grows.
QLineF PixelLine(QPoint from, QPoint to)
{
    // The half pixel puts the line in the middle of its pixel row. From (2,5) to (6,5) it runs at
    // y = 5.5 from x = 2 to 6, and with a flat cap and width 1 it covers exactly pixels 2 to 5 of
    // row 5.
    if (from.y() == to.y())
        return QLineF(from.x(), from.y() + 0.5, to.x(), to.y() + 0.5);
    return QLineF(from.x() + 0.5, from.y(), to.x() + 0.5, to.y());
}

// The values are separate bits, so one call can name several sides.
enum : int { bfLeft = 1, bfTop = 2, bfRight = 4, bfBottom = 8 };

// The raised inner edge of a header cell on the given sides.
void DrawRaisedEdge(QPainter& canvas, const QRect& rect, int sides)
{
    const QPalette palette = QGuiApplication::palette();
    // RightEdge and BottomEdge lie one past the rectangle, so one less gives the last pixel column
    // and row inside it.
    const int right = RightEdge(rect) - 1;
    const int bottom = BottomEdge(rect) - 1;
    canvas.setPen(QPen(palette.color(QPalette::Dark), 1, Qt::SolidLine, Qt::FlatCap));
    if (sides & bfRight)
        canvas.drawLine(PixelLine({right, rect.top()}, {right, bottom + 1}));
    if (sides & bfBottom)
        canvas.drawLine(PixelLine({rect.left(), bottom}, {right + 1, bottom}));
    // The light sides come after the dark ones, so where one call draws both, the light colour
    // wins at the shared corners.
    canvas.setPen(QPen(palette.color(QPalette::Light), 1, Qt::SolidLine, Qt::FlatCap));
    if (sides & bfLeft)
        canvas.drawLine(PixelLine({rect.left(), rect.top()}, {rect.left(), bottom + 1}));
    if (sides & bfTop)
        canvas.drawLine(PixelLine({rect.left(), rect.top()}, {right + 1, rect.top()}));
}

// The focus rectangle: every other pixel of the cell's outline inverted.
void DrawFocusRect(QPainter& canvas, const QRect& rect)
{
    // In a rectangle one pixel wide or high, two opposite sides would fall on the same pixels, and
    // inverting twice would make them vanish again.
    if (rect.width() < 2 || rect.height() < 2)
        return;
    TCanvasState keep(canvas);
    // The dash lengths count in pen widths, so {1, 1} at width 1 means one pixel on and one off.
    // White combined by XOR inverts the colour beneath it.
    QPen pen(Qt::white, 1, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({1, 1});
    canvas.setPen(pen);
    canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const int right = RightEdge(rect) - 1;
    const int bottom = BottomEdge(rect) - 1;
    canvas.drawLine(PixelLine({rect.left(), rect.top()}, {right + 1, rect.top()}));
    canvas.drawLine(PixelLine({rect.left(), bottom}, {right + 1, bottom}));
    // The upright sides leave out the top and bottom rows, which the two lines above have already
    // inverted at the corners.
    canvas.drawLine(PixelLine({rect.left(), rect.top() + 1}, {rect.left(), bottom}));
    canvas.drawLine(PixelLine({right, rect.top() + 1}, {right, bottom}));
}

// Draws a page-break mark as a red dotted line and leaves the caller's pen as it was.
void DrawBreakLine(QPainter& canvas, QPoint from, QPoint to)
{
    TCanvasState keep(canvas);
    canvas.setPen(QPen(Qt::red, 1, Qt::DotLine, Qt::FlatCap));
    canvas.drawLine(PixelLine(from, to));
}

// A transparent bitmap leaves out the colour of its bottom-left pixel.
QImage WithoutTransparentColor(const QImage& image)
{
    // The copy needs an alpha channel, or the cleared pixels could not become transparent. The
    // image must not be null, since the bottom-left pixel is read next; PaintCellPicture returns
    // before this for a null one.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // The mask drops the alpha byte, so pixels match by their red, green and blue values alone.
    const QRgb key = result.pixel(0, result.height() - 1) & 0xFFFFFF;
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            if ((result.pixel(x, y) & 0xFFFFFF) == key)
                result.setPixel(x, y, 0);
    return result;
}

} // namespace

int CellTextFormat(const TCellProp* cell)
{
    if (!cell)
        return dtNoClip;
    const int format = cell->GetAlignment();
    // The tab width sits in the second byte of the format, so 8 << 8 stands for 8 characters.
    // PrintFlowingText picks the same byte out again with 0xFF00.
    return format & dtNoClip ? format : format | dtTabStop | (8 << 8);
}

void TRepGridPainter::Paint(QPainter& canvas, const TGridPaintState& state)
{
    TGridAxisInfo cols, rows;
    grid_.CalcAxisInfo(cols, rows);
    const QColor color = ColorToQColor(grid_.Color);
    // The data area gets the grid's colour before anything else, so space that no line or cell
    // fill touches does not show old pixels.
    canvas.fillRect(EdgeRect(cols.FixedEnd, rows.FixedEnd, cols.CellsEnd, rows.CellsEnd), color);
    if (cols.LineWidth > 0 || rows.LineWidth > 0)
        PaintGridLines(canvas, cols, rows);
    PaintBackgrounds(canvas, cols, rows);
    // Only the data cells are guarded. If one of them throws a standard exception, the fixed cells
    // and the outer strips are left unpainted in this pass.
    try {
        PaintCells(canvas, cols, rows, state);
    } catch (const std::exception&) {
        return;   // the next paint starts afresh
    }
    // A merged region is measured from its origin, which may be scrolled out of view, so its
    // rectangle can reach under the fixed cells. Painting those afterwards covers the overlap.
    PaintFixedCells(canvas, cols, rows);
    const QSize client = grid_.ClientSize;
    // These two strips likewise cover whatever runs past the last cells: first the strip to the
    // right, down to the end of the rows, then the full width below.
    canvas.fillRect(EdgeRect(cols.CellsEnd, 0, client.width(), rows.CellsEnd), color);
    canvas.fillRect(EdgeRect(0, rows.CellsEnd, client.width(), client.height()), color);
}

void TRepGridPainter::PaintGridLines(QPainter& canvas, const TGridAxisInfo& cols, const TGridAxisInfo& rows)
{
    struct TRegion
    {
        QRect Area;
        // Column and row index at which the adding up of widths and heights starts for this
        // region.
        QPoint FirstCell;
        bool Horizontal;
        bool Vertical;
        QColor On;
        QColor Off;
    };
    const TRepGridOptions options = grid_.Options();
    const bool fixedHorz = options & goFixedHorzLine;
    const bool fixedVert = options & goFixedVertLine;
    const QColor fixedColor = ColorToQColor(grid_.FixedColor);
    const QColor color = ColorToQColor(grid_.Color);
    // Silver lines would not show on a silver grid, so that one case takes gray.
    const QColor lineColor = ColorToQColor(grid_.Color == clSilver ? clGray : clSilver);
    // The four regions are the corner, the header above the scrolled columns, the header beside
    // the scrolled rows, and the data cells. Lines that are switched off are still drawn, but in
    // the region's background colour, so the gap between cells is filled either way.
    const TRegion regions[] = {
        {EdgeRect(0, 0, cols.FixedEnd, rows.FixedEnd), {0, 0}, fixedHorz, fixedVert, Qt::black, fixedColor},
        {EdgeRect(cols.FixedEnd, 0, cols.CellsEnd, rows.FixedEnd), {cols.FirstScrollCell, 0}, fixedHorz, fixedVert,
         Qt::black, fixedColor},
        {EdgeRect(0, rows.FixedEnd, cols.FixedEnd, rows.CellsEnd), {0, rows.FirstScrollCell}, fixedHorz, fixedVert,
         Qt::black, fixedColor},
        {EdgeRect(cols.FixedEnd, rows.FixedEnd, cols.CellsEnd, rows.CellsEnd),
         {cols.FirstScrollCell, rows.FirstScrollCell}, bool(options & goHorzLine), bool(options & goVertLine),
         lineColor, color},
    };
    TCanvasState keep(canvas);
    for (const TRegion& region : regions) {
        if (region.Area.width() <= 0 || region.Area.height() <= 0)
            continue;
        const QRect& a = region.Area;
        const auto vertical = [&] {
            RuleLines(canvas, cols, region.FirstCell.x(), a.left(), RightEdge(a), a.top(), BottomEdge(a), true,
                      region.Vertical ? region.On : region.Off);
        };
        const auto horizontal = [&] {
            RuleLines(canvas, rows, region.FirstCell.y(), a.top(), BottomEdge(a), a.left(), RightEdge(a), false,
                      region.Horizontal ? region.On : region.Off);
        };
        // The set drawn last stays whole at the crossings. With horizontal lines on and vertical
        // ones off, the background-coloured verticals go first and cannot cut the visible lines;
        // with horizontal lines off, the order is reversed for the same reason.
        if (region.Horizontal) {
            vertical();
            horizontal();
        } else {
            horizontal();
            vertical();
        }
    }
}

void TRepGridPainter::RuleLines(QPainter& canvas, const TGridAxisInfo& axis, int firstCell, int start, int end,
                                int from, int to, bool vertical, const QColor& color)
{
    if (axis.LineWidth == 0)
        return;
    canvas.setPen(QPen(color, grid_.GridLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    std::vector<QLineF> lines;
    int cell = firstCell;
    const int firstExtent = axis.Extent(cell);
    int position = firstExtent > 0 ? start + firstExtent + axis.LineWidth / 2 : start;
    for (;;) {
        lines.push_back(vertical ? PixelLine({position, from}, {position, to}) : PixelLine({from, position}, {to, position}));
        // Hidden cells have no line of their own, so they are stepped over. The extent is read
        // once more after this loop, so the axis must also accept the index after LastFullCell.
        do
            ++cell;
        while (cell <= axis.LastFullCell && axis.Extent(cell) <= 0);
        position += axis.Extent(cell) + axis.LineWidth;
        if (position > end + axis.LineWidth || cell > axis.LastFullCell)
            break;
    }
    canvas.drawLines(lines.data(), static_cast<int>(lines.size()));
}

// Walks the visible data cells row by row; each merged region is visited once, from the first of its
// cells the walk meets, with the rectangle measured from its origin.
template <typename Visit>
void TRepGridPainter::WalkCells(const TGridAxisInfo& cols, const TGridAxisInfo& rows, Visit visit)
{
    const int colCount = grid_.ColCount();
    // For each column, the first row that no visited region covers yet. A region over columns 2
    // and 3 and rows 5 to 7 sets both entries to 8, so the walk passes it by in rows 6 and 7.
    std::vector<int> coveredUntil(colCount, rows.FirstScrollCell);
    int top = rows.FixedEnd;
    for (int row = rows.FirstScrollCell; row < grid_.RowCount() && top < rows.CellsEnd; ++row) {
        const int height = grid_.GetRowHeight(row);
        // A hidden row neither moves top nor marks anything as covered, so a region beginning
        // there can still be visited from its next visible row.
        if (height <= 0)
            continue;
        int left = cols.FixedEnd;
        for (int col = cols.FirstScrollCell; col < colCount && left < cols.CellsEnd;) {
            if (grid_.GetColWidth(col) <= 0) {
                ++col;
                continue;
            }
            // The region is worked out from the place of the cell the walk stands on, which need
            // not be the region's origin.
            const TCellRegion region = grid_.CellRegion(col, row, QPoint(left, top));
            if (row >= coveredUntil[col]) {
                // The second bound keeps a region that claims columns past the grid's last one
                // from writing beyond the vector.
                for (int c = col; c <= region.LastCol && c < colCount; ++c)
                    coveredUntil[c] = region.LastRow + 1;
                visit(region);
            }
            // The walk jumps over the region's full width, also when it was visited in an earlier
            // row. The qMax below makes sure that col moves on even if LastCol lies before it.
            left = RightEdge(region.Rect) + cols.LineWidth;
            col = qMax(col, region.LastCol) + 1;
        }
        top += height + rows.LineWidth;
    }
}

QColor TRepGridPainter::FillColor(int col, int row)
{
    // A cell without a property object takes the grid's own colour.
    const TCellProp* cell = grid_.GetMergedCellProp(col, row);
    return ColorToQColor(cell ? cell->GetColor() : grid_.Color);
}

void TRepGridPainter::PaintBackgrounds(QPainter& canvas, const TGridAxisInfo& cols, const TGridAxisInfo& rows)
{
    // A null rectangle stands for no clipping, in which case no region is left out. toAlignedRect
    // rounds outwards, so a partly clipped pixel still counts as inside.
    const QRect clip = canvas.hasClipping() ? canvas.clipBoundingRect().toAlignedRect() : QRect();
    WalkCells(cols, rows, [&](const TCellRegion& region) {
        if (region.Rect.isEmpty() || (!clip.isNull() && !clip.intersects(region.Rect)) || !grid_.DefaultDrawing)
            return;
        canvas.fillRect(region.Rect, FillColor(region.Col, region.Row));
    });
}

void TRepGridPainter::PaintCells(QPainter& canvas, const TGridAxisInfo& cols, const TGridAxisInfo& rows,
                                 const TGridPaintState& state)
{
    // Selection, options and current cell are read once before the walk, so all regions of this
    // pass are judged by the same values.
    const TGridRect selection = grid_.GetSelectionRect();
    const TRepGridOptions options = grid_.Options();
    const TGridCoord current = grid_.CurrentCell();
    WalkCells(cols, rows, [&](const TCellRegion& region) {
        TRepGridDrawState drawState = 0;
        // Focus and selection are tested on the region's origin, so a merged region is treated as
        // one cell.
        if (state.Focused && TGridCoord{region.Col, region.Row} == current)
            drawState |= rgdFocused;
        if (selection.Contains(region.Col, region.Row))
            drawState |= rgdSelected;
        if ((drawState & rgdFocused) && state.EditorShown && (options & goEditing))
            return;   // the editor stands over it
        if (grid_.DefaultDrawing) {
            // The focused cell of a selection keeps its normal fill, which sets it apart from the
            // rest, unless goDrawFocusSelected or goRowSelect asks for the highlight there too.
            const bool highlighted = (drawState & rgdSelected) &&
                                     (!(drawState & rgdFocused) || (options & (goDrawFocusSelected | goRowSelect)));
            const QColor fill = highlighted ? ColorToQColor(clHighlight) : FillColor(region.Col, region.Row);
            // The brush is needed even when nothing is filled here: DrawJustifiedText takes its
            // background colour from it. The normal fill is already in place from
            // PaintBackgrounds, so only a highlighted cell is filled again.
            canvas.setBrush(fill);
            if (highlighted)
                canvas.fillRect(region.Rect, fill);
        }
        DrawDataCell(canvas, region.Col, region.Row, region.Rect);
        const bool editorAlwaysShown = (options & goEditing) && (options & goAlwaysShowEditor);
        // The focus rectangle inverts pixels, so it has to follow the cell's content; drawn
        // earlier, it would be painted over.
        if (grid_.DefaultDrawing && (drawState & rgdFocused) && !editorAlwaysShown && !(options & goRowSelect))
            DrawFocusRect(canvas, region.Rect);
    });
}

void TRepGridPainter::DrawDataCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    // The break marks come after the frame, so they stay visible over the borders.
    PaintCellFrame(canvas, col, row, rect);
    const TRowType* rowType = grid_.Rows().FindRowType(row);
    if (rowType && rowType->EndPage)
        DrawBreakLine(canvas, {rect.left(), BottomEdge(rect)}, {RightEdge(rect), BottomEdge(rect)});
    // The break after column col is stored under col - 1; PrintBands uses the same shift.
    if (grid_.GetColPageBreak(col - 1))
        DrawBreakLine(canvas, {RightEdge(rect), rect.top()}, {RightEdge(rect), BottomEdge(rect)});
}

void TRepGridPainter::PaintFixedCells(QPainter& canvas, const TGridAxisInfo& cols, const TGridAxisInfo& rows)
{
    // A width or height of zero for column 0 or row 0 hides the whole band on that side, and the
    // corner needs both.
    const bool headerColumnShown = grid_.GetColWidth(0) != 0;
    const bool headerRowShown = grid_.GetRowHeight(0) != 0;
    const int lastFixedCol = grid_.FixedCols() - 1;
    const int lastFixedRow = grid_.FixedRows() - 1;
    if (headerColumnShown && headerRowShown)
        PaintFixedBand(canvas, cols, rows, {0, 0}, {lastFixedCol, lastFixedRow},
                       EdgeRect(0, 0, cols.FixedEnd, rows.FixedEnd));
    // The last cell passed is the end of the grid, not of the view; PaintFixedBand stops by itself
    // once it leaves the area.
    if (headerRowShown)
        PaintFixedBand(canvas, cols, rows, {cols.FirstScrollCell, 0}, {grid_.ColCount() - 1, lastFixedRow},
                       EdgeRect(cols.FixedEnd, 0, cols.CellsEnd, rows.FixedEnd));
    if (headerColumnShown)
        PaintFixedBand(canvas, cols, rows, {0, rows.FirstScrollCell}, {lastFixedCol, grid_.RowCount() - 1},
                       EdgeRect(0, rows.FixedEnd, cols.FixedEnd, rows.CellsEnd));
}

void TRepGridPainter::PaintFixedBand(QPainter& canvas, const TGridAxisInfo& cols, const TGridAxisInfo& rows,
                                     QPoint firstCell, QPoint lastCell, const QRect& area)
{
    const TRepGridOptions options = grid_.Options();
    // Each pair of raised edges goes with the fixed lines of its direction; with both options off,
    // edges stays 0 and no relief is drawn.
    int edges = 0;
    if (options & goFixedVertLine)
        edges |= bfLeft | bfRight;
    if (options & goFixedHorzLine)
        edges |= bfTop | bfBottom;
    const QColor fixedColor = ColorToQColor(grid_.FixedColor);
    int top = area.top();
    for (int row = firstCell.y(); row <= lastCell.y() && top < BottomEdge(area); ++row) {
        const int height = grid_.GetRowHeight(row);
        if (height <= 0)
            continue;
        int left = area.left();
        for (int col = firstCell.x(); col <= lastCell.x() && left < RightEdge(area); ++col) {
            const int width = grid_.GetColWidth(col);
            if (width <= 0)
                continue;
            const QRect rect(left, top, width, height);
            if (grid_.DefaultDrawing) {
                // DrawFixedCell takes its font from the canvas, and for column numbers the pen as
                // well, so both have to be set before the call.
                canvas.setFont(grid_.Font.ToQFont());
                canvas.setPen(ColorToQColor(grid_.Font.Color));
                canvas.setBrush(fixedColor);
                canvas.fillRect(rect, fixedColor);
            }
            DrawFixedCell(canvas, col, row, rect);
            if (grid_.DefaultDrawing && grid_.Ctl3D && edges) {
                QRect edgeRect = rect;
                // Without lines in one direction, the edge rectangle grows over the line's gap, so
                // the relief of neighbouring cells joins up. At most one of the two options can be
                // missing here, because edges is not 0.
                if (!(options & goFixedVertLine))
                    edgeRect.setWidth(edgeRect.width() + cols.LineWidth);
                else if (!(options & goFixedHorzLine))
                    edgeRect.setHeight(edgeRect.height() + rows.LineWidth);
                // Dark sides first, light ones second: the top-right and bottom-left corners
                // belong to both calls and end up light.
                DrawRaisedEdge(canvas, edgeRect, edges & (bfRight | bfBottom));
                DrawRaisedEdge(canvas, edgeRect, edges & (bfLeft | bfTop));
            }
            left += width + cols.LineWidth;
        }
        top += height + rows.LineWidth;
    }
}

void TRepGridPainter::DrawFixedCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    QString text;
    TCanvasState keep(canvas);
    // Row 0 shows column numbers and column 0 shows row numbers. The corner and further fixed
    // cells match neither case and stay without text.
    if (row == 0 && col > 0) {
        text = QString::number(col);
    } else if (col == 0 && row > 0) {
        text = QString::number(row);
        const TRowType* rowType = grid_.Rows().FindRowType(row);
        // The number of a row that ends a page is red, like the break line below that row.
        canvas.setPen(rowType && rowType->EndPage ? Qt::red : Qt::black);
    }
    if (text.isEmpty())
        return;
    QFont font = canvas.font();
    font.setBold(true);
    canvas.setFont(font);
    const QFontMetrics metrics(font, canvas.device());
    // Centres the text, but never starts above the cell. With top 20, bottom 40 and a font height
    // of 14 it starts at 23; with bottom 30 the result would be 18 and is raised to 20.
    const int top = qMax(rect.top(), (rect.top() + BottomEdge(rect)) / 2 - metrics.height() / 2);
    canvas.setClipRect(rect, Qt::IntersectClip);
    // drawText expects the baseline, hence the added ascent.
    canvas.drawText(QPoint(rect.left() + 4, top + metrics.ascent()), text);
}

void TRepGridPainter::PaintCellFrame(QPainter& canvas, int col, int row, const QRect& rect)
{
    // Row 0 and column 0 hold the numbers and have no cell frame.
    if (col <= 0 || row <= 0)
        return;
    TCanvasState keep(canvas);
    // Content goes first, so that a picture or long text does not hide the borders.
    PaintCellContent(canvas, rect, col, row);
    const TCellProp* cell = grid_.GetMergedCellProp(col, row);
    // A span counts the columns beyond the origin: a region at column 2 with a span of 1 ends in
    // column 3.
    const int lastCol = cell && cell->HasSpan() ? cell->Col + cell->GetColSpan() : col;
    const int right = RightEdge(rect);
    const int bottom = BottomEdge(rect);
    DrawBorder(canvas, grid_.LeftBorderOf(col, row), true, {rect.left(), rect.top()}, {rect.left(), bottom + 1});
    DrawBorder(canvas, grid_.TopBorderOf(col, row), false, {rect.left(), rect.top()}, {right, rect.top()});
    // between two cells the left border of the second one is drawn; the right one only ends a row
    const int nextCol = lastCol + 1;
    // A printed band also ends a row, because the column after BandLastCol goes to another page
    // and cannot supply the shared border there.
    if (nextCol == grid_.ColCount() || nextCol == grid_.BandLastCol + 1)
        DrawBorder(canvas, grid_.RightBorderOf(lastCol, row), true, {right, rect.top()}, {right, bottom + 1});
    DrawBorder(canvas, grid_.BottomBorderOf(col, row), false, {rect.left(), bottom}, {right, bottom});
}

void TRepGridPainter::DrawBorder(QPainter& canvas, const TLineStyle* line, bool vertical, QPoint from, QPoint to)
{
    if (!line || line->Width <= 0)
        return;
    QPen pen;
    line->AssignToPen(pen);
    if (pen.style() == Qt::NoPen)
        return;
    // The thickness of an upright line is measured across the page, so vertical is passed on as
    // the horizontal direction.
    pen.setWidth(ToCanvasPixels(line->Width, vertical));
    // The conversion can give 0, which is raised to 1 for horizontal lines. An upright line may
    // keep 0, which Qt treats as a cosmetic pen one pixel wide.
    if (!vertical)
        pen.setWidth(qMax(1, pen.width()));
    pen.setCapStyle(Qt::FlatCap);
    canvas.setPen(pen);
    canvas.drawLine(PixelLine(from, to));
}

int TRepGridPainter::ToCanvasPixels(int screenPixels, bool horizontal) const
{
    if (!PrintEngine)
        return screenPixels;
    // An inch has 254 tenths of a millimetre, so at 96 pixels per inch a width of 3 becomes 7.9375
    // units before the engine turns it into printer pixels.
    const double units = screenPixels * 254.0 / ScreenPixelsPerInch();
    return horizontal ? PrintEngine->XSize(units) : PrintEngine->YSize(units);
}

QFont TRepGridPainter::CanvasFont(const TRepFont& font) const
{
    QFont result = font.ToQFont();
    // The height may be negative, so its absolute value is converted, and the result is kept at 1
    // or more because Qt refuses a pixel size of 0.
    if (PrintEngine)
        result.setPixelSize(qMax(1, ToCanvasPixels(qAbs(font.Height), false)));
    return result;
}

void TRepGridPainter::PaintCellContent(QPainter& canvas, const QRect& rect, int col, int row)
{
    const TCellProp* cell = grid_.GetMergedCellProp(col, row);
    // The picture lies beneath the text; a cell may have both.
    if (cell && cell->Picture() && cell->Picture()->HasGraphic())
        PaintCellPicture(canvas, rect, *cell);
    const QString text = grid_.GetCellDisplayText(col, row);
    if (text.isEmpty())
        return;
    const TRepFont font = grid_.GetCellFont(col, row);
    canvas.setFont(CanvasFont(font));
    canvas.setPen(ColorToQColor(font.Color));
    const int format = CellTextFormat(cell);
    // While printing, PrintGrid has replaced these insets by printer pixels, so they need no
    // conversion here.
    const QRect inner = rect.adjusted(grid_.HCellSp, grid_.VCellSp, -grid_.HCellSp, -grid_.VCellSp);
    canvas.setBackgroundMode(Qt::TransparentMode);
    // The first matching kind wins: HTML before formula, formula before rotation, rotation before
    // justified text. A rotated cell therefore ignores its justify flag.
    if (IsHtmlCell(cell, text)) {
        DrawCellHtml(canvas, inner, ParseCellHtml(text), canvas.font(), qAbs(font.Size()), ColorToQColor(font.Color), format);
    } else if (cell && cell->GetFormula()) {
        TMathFunc(canvas).DrawFormula(inner, text, format);
    } else if (cell && cell->GetAngle() != 0) {
        DrawRotatedText(canvas, format | dtExpandTabs, inner, text, cell->GetAngle());
    } else if (format & tfJustify) {
        DrawJustifiedText(canvas, text, (format | dtExpandTabs) & ~tfJustify, inner);
    } else {
        QRect textRect = inner;
        DrawFormattedText(canvas, text, textRect, format | dtExpandTabs);
    }
}

void TRepGridPainter::PaintCellPicture(QPainter& canvas, const QRect& rect, const TCellProp& cell)
{
    const TRepPicture& picture = *cell.Picture();
    // The stored bytes are tried as a vector picture only when there is no raster image.
    const bool vector = picture.Image.isNull() && IsVectorPicture(picture.Data);
    if (picture.Image.isNull() && !vector)
        return;   // a metafile of another platform is kept as its bytes only
    const QSize natural = vector ? VectorPictureSize(picture.Data).toSize() : picture.Image.size();
    QRect target = rect;
    if (!cell.GetStretch()) {
        // The natural size is in screen pixels and is converted in each direction separately, as a
        // printer may differ in its two resolutions.
        const QSize size(ToCanvasPixels(natural.width(), true), ToCanvasPixels(natural.height(), false));
        const int flags = cell.GetAlignment();
        int left = rect.left();
        // Centring is tested before right alignment and wins if both flags are set. A picture
        // wider than the cell gets a negative offset: 140 in 100 starts 20 to the left, and
        // nothing here clips it.
        if (flags & dtCenter)
            left += (rect.width() - size.width()) / 2;
        else if (flags & dtRight)
            left = RightEdge(rect) - size.width();
        int top = rect.top();
        if (flags & dtVCenter)
            top += (rect.height() - size.height()) / 2;
        else if (flags & dtBottom)
            top = BottomEdge(rect) - size.height();
        target = QRect(QPoint(left, top), size);
    }
    if (vector) {
        DrawVectorPicture(canvas, target, picture.Data);
        return;
    }
    // The colour key applies to bitmaps only; other kinds are drawn as they are, whatever their
    // Transparent flag says.
    const bool transparent = picture.Transparent && picture.Kind == ptBitmap;
    canvas.drawImage(target, transparent ? WithoutTransparentColor(picture.Image) : picture.Image);
}

void TRepGridPainter::DrawJustifiedText(QPainter& canvas, const QString& text, int format, const QRect& rect)
{
    const QFontMetrics metrics(canvas.font(), canvas.device());
    const QStringList lines = FormattedTextLines(metrics, text, rect.width(), format & dtWordBreak);
    const int lineHeight = metrics.height();
    const int spaceWidth = metrics.horizontalAdvance(QLatin1Char(' '));
    const QColor background = canvas.brush().color();
    int top = rect.top();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QStringList words = line.split(QLatin1Char(' '));
        // Splitting at single blanks gives one word more than there are blanks. Two blanks in a
        // row yield an empty word, so both still count as gaps.
        const int breaks = static_cast<int>(words.size()) - 1;
        const int width = metrics.horizontalAdvance(line);
        // Without a blank there is nothing to widen, and the test also keeps the division by
        // breaks below from dividing by zero.
        const bool justified = (i == 0 || i < lines.size() - 1) && breaks > 0;
        const int extra = justified ? qMax(0, rect.width() - width) : 0;

        TCanvasState keep(canvas);
        // The state is saved anew for each line, so the clip of one line does not narrow the next.
        // The intersection keeps the caller's own clip in force.
        canvas.setClipRect(EdgeRect(rect.left(), top, RightEdge(rect), BottomEdge(rect)), Qt::IntersectClip);
        canvas.fillRect(QRect(rect.left(), top, width + extra, lineHeight), background);
        int x = rect.left();
        for (int w = 0; w <= breaks; ++w) {
            canvas.drawText(QPoint(x, top + metrics.ascent()), words[w]);
            x += metrics.horizontalAdvance(words[w]) + spaceWidth;
            // The remainder goes to the first gaps, one pixel each: 10 extra pixels over 3 gaps
            // become 4, 3 and 3, so the line ends exactly at the right edge.
            if (justified)
                x += extra / breaks + (w < extra % breaks ? 1 : 0);
        }
        top += lineHeight;
    }
}
