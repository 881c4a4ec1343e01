#pragma once
// Printing of a report sheet: the columns are cut into bands that fit the page's width, each band
// into pages by the rows' heights and page-end marks, and the cells are drawn on the print engine's
// pages with the sheet's own cell frame. A one-column sheet may print as flowing text instead.
// Positions on the page are tenths of a millimetre; the engine turns them into device pixels.

#include "report/grid/RepGridGeometry.h"

#include <QSizeF>
#include <memory>

class TCellProp;

class TRepGridPrinting : public TRepGridGeometry
{
public:
    using TRepGridGeometry::TRepGridGeometry;

    // Made by the print and preview commands before PrintGrid; it prints to the target they set.
    std::unique_ptr<TRepPrinter> PrintEngine;
    bool PrintSelectionOnly = false;
    // The band and row being printed; left where printing ended (BandLastCol is the model's).
    int BandFirstCol = 0;
    int PrintRow = 0;
    int PrintLastRow = 0;
    double PrintX = 0;   // position on the page, tenths of a millimetre
    double PrintY = 0;

    // Prints the sheet (or the selection) through PrintEngine in one document. A busy engine raises
    // EPrintEngineError; the page units and cell insets are restored whatever happens.
    void PrintGrid();

    // Extents in the page's current units (tenths of a millimetre while printing), grid line included;
    // a hidden column or row takes none.
    double ColWidthUnits(int col) const;
    double RowHeightUnits(int row) const;
    // The row's height with the rows the cell's row span covers.
    double RegionHeightUnits(int col, int row) const;
    // Sets a row's height from the page's current units (truncated to pixels).
    void SetRowHeightUnits(int row, double value);
    int GetPageUnits() const { return Page.Units(); }
    void SetPageUnits(int units) { Page.SetUnits(units); }

private:
    void ApplyPrinterSettings(TRepPrinter& engine);
    void PrintBands(int screenHCellSp);
    double PixelsToUnits(int pixels, bool horizontal) const;
    // A cell's printed extent: its merged region's, or its column's and row's.
    QSizeF CellExtentUnits(int col, int row) const;
    double ColumnsWidthUnits(int firstCol, int lastCol) const;
    double PageBottom() const;
    // The page ends after the row when its top (printY past the row) leaves no room for the next one.
    bool EndsPage(int row, double printY);
    bool FindPageContent();
    bool BandRowHasContent(int row);
    void StartGridPage();
    void PrintGridPage();
    void PrintGridRow(int row);
    template <typename Visit>
    void WalkBandRow(int row, Visit visit);
    QRect DeviceRect(const QSizeF& extent) const;
    void PrintFlowingText(int firstRow, int screenHCellSp);
};
