/*
 * Turns cell indexes into pixels and back, one axis at a time. AxisInfo measures an axis from the
 * options, cell sizes, first visible cell and client size; CellStart, CellAt and AxisRange answer
 * from that measurement, and bounds, hit testing and invalidation combine a column and a row
 * answer. It is built anew for a query, so a changed width or scroll position counts at once. A
 * start of 0 also stands for a cell that is not shown, which callers must tell apart from the
 * sheet's first cell.
 */
#include "report/grid/RepGridGeometry.h"

#include <array>

namespace {


TGridRect ToGridRect(const QRect& cells)
{
    return {cells.left(), cells.top(), cells.right(), cells.bottom()};
}

// One axis of RangeBounds; false when the range shows nothing on it.
bool AxisRange(const TGridAxisInfo& axis, int first, int last, bool includeLine, int& start, int& end)
{
    // The cell after the last full one may still be partly in view; a range that starts beyond it
    // shows nothing.
    if (first > axis.LastFullCell + 1)
        return false;
    // Cells between the fixed ones and the first scrolled one are out of view. With 1 fixed column
    // and column 5 first, the range 3 to 7 shrinks to 5 to 7, while 3 to 4 shows nothing.
    if (first >= axis.FixedCount && first < axis.FirstScrollCell) {
        if (last < axis.FirstScrollCell)
            return false;
        first = axis.FirstScrollCell;
    }
    // The end may reach into the partly visible cell after the last full one. CellStart gives 0
    // when that cell begins past the client area, and the range then ends at the full cell.
    if (last > axis.LastFullCell) {
        last = axis.LastFullCell;
        if (last < axis.CellCount - 1)
            ++last;
        if (axis.CellStart(last) == 0)
            --last;
    }
    start = axis.CellStart(first);
    const int lastStart = axis.CellStart(last);
    // A start of 0 means that the last cell is cell 0 or not shown, so the end is measured from
    // the first cell.
    end = lastStart == 0 ? start + axis.Extent(first) : lastStart + axis.Extent(last);
    end = qMin(end, axis.ClientExtent);
    if (includeLine)
        end += axis.LineWidth;
    return true;
}

// The parts of two rectangles that lie in exactly one of them: the strips left of, right of, above and
// below their intersection, each taken from the rectangle that reaches there.
std::array<QRect, 4> ExclusiveParts(const QRect& a, const QRect& b)
{
    // A selection out of view has an empty rectangle that intersects nothing, so the other one
    // comes back whole.
    if (!a.intersects(b))
        return {a, b, QRect(), QRect()};
    const QRect both = a & b;
    // On a tie b is taken and its strip is empty. With a from 0 to 100 and b from 0 to 60 across,
    // at equal heights, the strip 60 to 100 remains.
    const QRect& leftmost = a.left() < b.left() ? a : b;
    const QRect& rightmost = RightEdge(a) > RightEdge(b) ? a : b;
    const QRect& topmost = a.top() < b.top() ? a : b;
    const QRect& lowest = BottomEdge(a) > BottomEdge(b) ? a : b;
    return {EdgeRect(leftmost.left(), leftmost.top(), both.left(), BottomEdge(leftmost)),
            EdgeRect(RightEdge(both), rightmost.top(), RightEdge(rightmost), BottomEdge(rightmost)),
            EdgeRect(both.left(), topmost.top(), RightEdge(both), both.top()),
            EdgeRect(both.left(), BottomEdge(both), RightEdge(both), BottomEdge(lowest))};
}

} // namespace

// Example with 1 fixed column, FixedEnd 31, column 4 first, widths of 50 and lines of 1: column 5
// starts at 31 + 51 = 82, column 2 gives 0. Hidden cells add neither extent nor line.
int TGridAxisInfo::CellStart(int cell) const
{
    int position = 0;
    int from = 0;
    if (cell >= FixedCount) {
        if (cell < FirstScrollCell)
            return 0;
        position = FixedEnd;
        from = FirstScrollCell;
    }
    for (int i = from; i < cell; ++i) {
        const int extent = Extent(i);
        if (extent <= 0)
            continue;
        position += extent + LineWidth;
        if (position > ClientExtent)
            return 0;
    }
    return position;
}

// The line after a cell counts as part of it. Positions from FixedEnd on are searched from the
// first scrolled cell, so cells scrolled away are not found.
int TGridAxisInfo::CellAt(int position) const
{
    int cell = 0;
    int end = 0;
    if (position >= FixedEnd) {
        cell = FirstScrollCell;
        end = FixedEnd;
    }
    for (; cell < CellCount; ++cell) {
        const int extent = Extent(cell);
        if (extent <= 0)
            continue;
        end += extent + LineWidth;
        if (position < end)
            return cell;
    }
    return -1;
}

TRepGridGeometry::TRepGridGeometry(IReportOwner* owner) : TRepGridModel(owner)
{
    ResetCellPositions();
}

// A new fixed count may take the old current cell into the header, so the current cell, anchor and
// scroll position all restart at the first cell behind the fixed ones.
void TRepGridGeometry::ResetCellPositions()
{
    CurrentCol = fixedCols_;
    CurrentRow = fixedRows_;
    AnchorCell = CurrentCell();
    FirstVisibleCell = CurrentCell();
    if (options_ & goRowSelect)
        AnchorCell.X = ColCount() - 1;
}

void TRepGridGeometry::SetFixedCols(int count)
{
    if (count < 0)
        throw EInvalidGridOperation(QStringLiteral("Grid index out of range"));
    if (count >= ColCount())
        throw EInvalidGridOperation(QStringLiteral("Fixed column count must be less than column count"));
    fixedCols_ = count;
    ResetCellPositions();
    Repaint();
}

void TRepGridGeometry::SetFixedRows(int count)
{
    if (count < 0)
        throw EInvalidGridOperation(QStringLiteral("Grid index out of range"));
    if (count >= RowCount())
        throw EInvalidGridOperation(QStringLiteral("Fixed row count must be less than row count"));
    fixedRows_ = count;
    ResetCellPositions();
    Repaint();
}

void TRepGridGeometry::SetOptions(TRepGridOptions options)
{
    if (options & goRowSelect)
        options &= ~goAlwaysShowEditor;
    options_ = options;
    if (options & goRowSelect) {
        // the current cell moved onto itself: the selection takes whole rows
        AnchorCell = {ColCount() - 1, CurrentRow};
        CurrentCol = fixedCols_;
    }
    Repaint();
}

TGridAxisInfo TRepGridGeometry::AxisInfo(bool columns) const
{
    TGridAxisInfo axis;
    const TRepGridOptions lines = columns ? (goFixedVertLine | goVertLine) : (goFixedHorzLine | goHorzLine);
    axis.LineWidth = (options_ & lines) ? GridLineWidth : 0;
    axis.FixedCount = columns ? fixedCols_ : fixedRows_;
    axis.FirstScrollCell = columns ? FirstVisibleCell.X : FirstVisibleCell.Y;
    axis.CellCount = columns ? ColCount() : RowCount();
    axis.ClientExtent = columns ? ClientSize.width() : ClientSize.height();
    const int count = axis.CellCount;
    // An index outside the sheet has extent 0 and is skipped like a hidden cell. The function
    // reads the grid itself, so the measurement must not outlive it.
    if (columns)
        axis.Extent = [this, count](int col) { return col >= 0 && col < count ? GetColWidth(col) : 0; };
    else
        axis.Extent = [this, count](int row) { return row >= 0 && row < count ? GetRowHeight(row) : 0; };

    for (int cell = 0; cell < axis.FixedCount && cell < count; ++cell)
        if (const int extent = axis.Extent(cell); extent > 0)
            axis.FixedEnd += extent + axis.LineWidth;
    axis.CellsEnd = axis.LastFullEnd = axis.FixedEnd;
    axis.LastFullCell = axis.FirstScrollCell;
    for (int cell = axis.FirstScrollCell; cell < count; ++cell) {
        const int extent = axis.Extent(cell);
        if (extent <= 0)
            continue;
        axis.CellsEnd += extent + axis.LineWidth;
        // The line behind the last cell may fall outside: with a client extent of 200 and lines of
        // 1, a cell ending at 201 with its line is still full.
        if (axis.CellsEnd > axis.ClientExtent + axis.LineWidth) {
            axis.CellsEnd = axis.ClientExtent;
            break;
        }
        axis.LastFullCell = cell;
        axis.LastFullEnd = axis.CellsEnd;
    }
    return axis;
}

void TRepGridGeometry::CalcAxisInfo(TGridAxisInfo& cols, TGridAxisInfo& rows) const
{
    cols = AxisInfo(true);
    rows = AxisInfo(false);
}

int TRepGridGeometry::VisibleColCount() const
{
    const TGridAxisInfo cols = AxisInfo(true);
    return cols.LastFullCell - cols.FirstScrollCell + 1;
}

int TRepGridGeometry::VisibleRowCount() const
{
    const TGridAxisInfo rows = AxisInfo(false);
    return rows.LastFullCell - rows.FirstScrollCell + 1;
}

QRect TRepGridGeometry::CellBounds(int col, int row) const
{
    return RangeBounds({col, row, col, row}, false);
}

QRect TRepGridGeometry::RangeBounds(const TGridRect& range, bool includeLines) const
{
    if (range.Left > range.Right || range.Top > range.Bottom)
        return {};
    TGridAxisInfo cols, rows;
    CalcAxisInfo(cols, rows);
    int left, right, top, bottom;
    if (!AxisRange(cols, range.Left, range.Right, includeLines, left, right) ||
        !AxisRange(rows, range.Top, range.Bottom, includeLines, top, bottom))
        return {};
    return EdgeRect(left, top, right, bottom);
}

TGridCoord TRepGridGeometry::MouseToCell(int x, int y) const
{
    TGridAxisInfo cols, rows;
    CalcAxisInfo(cols, rows);
    const TGridCoord cell{cols.CellAt(x), rows.CellAt(y)};
    return cell.X < 0 || cell.Y < 0 ? TGridCoord{-1, -1} : cell;
}

TGridRect TRepGridGeometry::GetSelectionRect() const
{
    TGridRect rect{qMin(CurrentCol, AnchorCell.X), qMin(CurrentRow, AnchorCell.Y), qMax(CurrentCol, AnchorCell.X),
                   qMax(CurrentRow, AnchorCell.Y)};
    // Keeps column 0 and row 0 out of a sheet with data cells: current cell (0, 3) and anchor (2,
    // 1) give columns 1 to 2 and rows 1 to 3.
    rect.Left = qMin(qMax(rect.Left, 1), ColCount() - 1);
    rect.Right = qMax(qMin(rect.Right, ColCount() - 1), rect.Left);
    if (rect.Top <= 0)
        rect.Top = 1;
    else if (rect.Top > RowCount() - 1)
        rect.Top = RowCount() - 1;
    rect.Bottom = qMax(qMin(rect.Bottom, RowCount() - 1), rect.Top);
    return rect;
}

TCellRegion TRepGridGeometry::CellRegion(int col, int row, QPoint cellTopLeft)
{
    TCellRegion region{col, row, col, row, QRect(cellTopLeft, QSize(GetColWidth(col), GetRowHeight(row)))};
    const TCellProp* master = GetMergedCellProp(col, row);
    if (!master || !master->HasSpan() || master->Col < 0 || master->Row < 0)
        return region;
    region.Col = master->Col;
    region.Row = master->Row;
    // A span counts the cells added to the origin: column 3 with span 2 reaches column 5.
    region.LastCol = master->Col + master->GetColSpan();
    region.LastRow = master->Row + master->GetRowSpan();
    int left = cellTopLeft.x();
    for (int c = master->Col; c < col; ++c)
        left -= GetColWidth(c) + GridLineWidth;
    int top = cellTopLeft.y();
    for (int r = master->Row; r < row; ++r)
        top -= GetRowHeight(r) + GridLineWidth;
    region.Rect = QRect(left, top, master->SpanWidth() - GridLineWidth, master->SpanHeight() - GridLineWidth);
    return region;
}

void TRepGridGeometry::InvalidateCellArea(int col, int row)
{
    InvalidateRange(ToGridRect(CellArea(col, row)));
}

void TRepGridGeometry::InvalidateRange(const TGridRect& range)
{
    const QRect rect = RangeBounds(range, true);
    if (!rect.isEmpty())
        InvalidateRect(rect);
}

void TRepGridGeometry::RepaintCells(const QRect& cells)
{
    InvalidateRange(ToGridRect(cells));
}

// The caller saves the old selection, changes the current or anchor cell and then calls this; both
// selections are measured with the present scroll position.
void TRepGridGeometry::RepaintSelectionChange(const TGridRect& oldSelection)
{
    for (const QRect& part : ExclusiveParts(RangeBounds(oldSelection, true), RangeBounds(GetSelectionRect(), true)))
        if (!part.isEmpty())
            InvalidateRect(part);
}
