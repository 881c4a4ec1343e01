#pragma once
// Painting of a report sheet: the grid lines, the cell fills, the cells with their pictures, text and
// borders, the fixed header cells and the page-break marks. Printing draws cells on the printer canvas
// with the same cell frame.

#include "report/grid/RepGridGeometry.h"

class QPainter;
class TCellProp;
class TLineStyle;
struct TRepFont;
class TRepPrinter;

// What the window knows when it paints.
struct TGridPaintState
{
    bool Focused = false;       // the grid or a control inside it has the focus
    bool EditorShown = false;   // the in-place editor covers the current cell
};

// The text format of a cell: its style's flags with tab stops every 8 characters unless it is not
// clipped; a cell without property object is not clipped.
int CellTextFormat(const TCellProp* cell);

class TRepGridPainter
{
public:
    explicit TRepGridPainter(TRepGridGeometry& grid) : grid_(grid) {}

    // Set while printing: border widths, picture sizes and fonts go from screen pixels to the printer's
    // through page units.
    const TRepPrinter* PrintEngine = nullptr;

    void Paint(QPainter& canvas, const TGridPaintState& state);
    // The cell frame and the page-break marks; a highlighted cell's text keeps its font's colour.
    void DrawDataCell(QPainter& canvas, int col, int row, const QRect& rect);
    void DrawFixedCell(QPainter& canvas, int col, int row, const QRect& rect);
    // Content and borders of a data cell (the origin of its merged region) in its rectangle.
    void PaintCellFrame(QPainter& canvas, int col, int row, const QRect& rect);
    void PaintCellContent(QPainter& canvas, const QRect& rect, int col, int row);
    // The cell's picture in the rectangle: stretched, or at its own size placed by the cell's alignment.
    void PaintCellPicture(QPainter& canvas, const QRect& rect, const TCellProp& cell);
    // Lines broken at the rectangle's width, each but the last (and always the first) spread to the
    // full width at its blanks.
    void DrawJustifiedText(QPainter& canvas, const QString& text, int format, const QRect& rect);
    // The font at the canvas's size: on the printer its pixel height is converted through page units.
    QFont CanvasFont(const TRepFont& font) const;

private:
    template <typename Visit>
    void WalkCells(const TGridAxisInfo& cols, const TGridAxisInfo& rows, Visit visit);
    void PaintGridLines(QPainter& canvas, const TGridAxisInfo& cols, const TGridAxisInfo& rows);
    void RuleLines(QPainter& canvas, const TGridAxisInfo& axis, int firstCell, int start, int end, int from, int to,
                   bool vertical, const QColor& color);
    void PaintBackgrounds(QPainter& canvas, const TGridAxisInfo& cols, const TGridAxisInfo& rows);
    void PaintCells(QPainter& canvas, const TGridAxisInfo& cols, const TGridAxisInfo& rows,
                    const TGridPaintState& state);
    void PaintFixedCells(QPainter& canvas, const TGridAxisInfo& cols, const TGridAxisInfo& rows);
    void PaintFixedBand(QPainter& canvas, const TGridAxisInfo& cols, const TGridAxisInfo& rows, QPoint firstCell,
                        QPoint lastCell, const QRect& area);
    void DrawBorder(QPainter& canvas, const TLineStyle* line, bool vertical, QPoint from, QPoint to);
    QColor FillColor(int col, int row);
    int ToCanvasPixels(int screenPixels, bool horizontal) const;

    TRepGridGeometry& grid_;
};
