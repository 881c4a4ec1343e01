#pragma once
// The report sheet laid out in a client area: the fixed header cells, the options, the current cell
// and the selection, the first visible cell, and where cells lie in pixels. The sheet's window sets
// the client size and carries out the invalidations; the painter reads the layout.

#include "report/grid/RepGridModel.h"

#include <QRect>
#include <QSize>
#include <functional>

// Pixel rectangles by their edges as the original's canvas takes them: right and bottom lie just
// outside the rectangle.
inline int RightEdge(const QRect& rect) { return rect.left() + rect.width(); }
inline int BottomEdge(const QRect& rect) { return rect.top() + rect.height(); }
inline QRect EdgeRect(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

enum TRepGridOption : quint16 {
    goFixedVertLine = 0x0001, goFixedHorzLine = 0x0002, goVertLine = 0x0004, goHorzLine = 0x0008,
    goRangeSelect = 0x0010, goDrawFocusSelected = 0x0020, goRowSizing = 0x0040, goColSizing = 0x0080,
    goRowMoving = 0x0100, goColMoving = 0x0200, goEditing = 0x0400, goTabs = 0x0800, goRowSelect = 0x1000,
    goAlwaysShowEditor = 0x2000, goThumbTracking = 0x4000
};
using TRepGridOptions = quint16;
// Every option except row selection and the always shown editor.
constexpr TRepGridOptions DefaultGridOptions = 0x4FFF;

enum : int { rgdSelected = 1, rgdFocused = 2, rgdFixed = 4 };
using TRepGridDrawState = int;

struct TGridCoord
{
    int X = 0;   // column
    int Y = 0;   // row
    bool operator==(const TGridCoord&) const = default;
};

// A range of cells, bounds included.
struct TGridRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool Contains(int col, int row) const { return col >= Left && col <= Right && row >= Top && row <= Bottom; }
    bool operator==(const TGridRect&) const = default;
};

// The geometry of one axis (columns or rows) for the current client extent.
struct TGridAxisInfo
{
    int LineWidth = 0;       // width of the grid lines after the cells, 0 when the axis has none
    int FixedEnd = 0;        // where the fixed cells end
    int CellsEnd = 0;        // where the last painted scrollable cell ends
    int ClientExtent = 0;
    int LastFullCell = 0;    // last scrollable cell that ends within the client area
    int LastFullEnd = 0;     // its end, line included
    int FixedCount = 0;
    int FirstScrollCell = 0;
    int CellCount = 0;
    std::function<int(int)> Extent;

    // Start of a cell in pixels; 0 for a scrollable cell before the first shown one or past the client.
    int CellStart(int cell) const;
    // The cell under a pixel position, -1 for none. Cells of extent 0 or less take no room.
    int CellAt(int position) const;
};

// Where a cell is painted: its merged region (or the cell alone) and the region's rectangle.
struct TCellRegion
{
    int Col = 0;       // origin
    int Row = 0;
    int LastCol = 0;
    int LastRow = 0;
    QRect Rect;
};

class TRepGridGeometry : public TRepGridModel
{
public:
    explicit TRepGridGeometry(IReportOwner* owner = nullptr);

    TColor FixedColor = clBtnFace;
    bool DefaultDrawing = true;   // the grid fills backgrounds and draws the focus rectangle itself
    bool Ctl3D = true;
    QSize ClientSize;
    TGridCoord AnchorCell{1, 1};
    TGridCoord FirstVisibleCell{1, 1};

    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);
    TRepGridOptions Options() const { return options_; }
    void SetOptions(TRepGridOptions options);
    TGridCoord CurrentCell() const { return {CurrentCol, CurrentRow}; }
    int VisibleColCount() const;
    int VisibleRowCount() const;

    void CalcAxisInfo(TGridAxisInfo& cols, TGridAxisInfo& rows) const;
    // The cell's rectangle without its grid lines; empty when it is not visible.
    QRect CellBounds(int col, int row) const;
    QRect RangeBounds(const TGridRect& range, bool includeLines) const;
    // The cell under a client point; (-1, -1) when there is none.
    TGridCoord MouseToCell(int x, int y) const;
    // The selection between the current and the anchor cell, kept inside the data area.
    TGridRect GetSelectionRect() const;
    // The region covering cell (col, row) when that cell's top-left corner is at cellTopLeft; a region
    // whose origin lies before the cell is measured back to the origin.
    TCellRegion CellRegion(int col, int row, QPoint cellTopLeft);

    void InvalidateCellArea(int col, int row);
    void InvalidateRange(const TGridRect& range);
    // Invalidates only what lies in exactly one of the old and the new selection.
    void RepaintSelectionChange(const TGridRect& oldSelection);

protected:
    // The window invalidates a client rectangle.
    virtual void InvalidateRect(const QRect& rect) {}
    void RepaintCells(const QRect& cells) override;

private:
    void ResetCellPositions();
    TGridAxisInfo AxisInfo(bool columns) const;

    int fixedCols_ = 1;
    int fixedRows_ = 1;
    TRepGridOptions options_ = DefaultGridOptions;
};
