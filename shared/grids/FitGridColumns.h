#pragma once
// Fitting a grid's visible columns to its width by weights, or in equal shares.

#include <functional>
#include <vector>

class QString;
class QWidget;
class TDBLocateGrid;

// Columns of weight 0 (and those past the list) keep their width; the others share the rest of the
// client width (less the indicator and one pixel per weighted column) by their weights, and the
// first weighted column takes what rounding leaves. Weights indexed like the grid's columns. The
// header panels above the grid follow when a header is given (AlignHeaderPanels).
void FitGridColumns(TDBLocateGrid* grid, const std::vector<int>& weights, QWidget* headerPanel = nullptr);

// The visible listed columns share what the other visible columns leave of the client width (less
// the indicator, one pixel per unlisted column and one more, and two per listed column) equally, in
// whole pixels; indexes past the last column are ignored, and with no listed column visible nothing
// changes. The header panels follow when a header is given.
void ShareGridColumns(TDBLocateGrid* grid, const std::vector<int>& indexes, QWidget* headerPanel = nullptr);

// The column of Field takes the grid's client width less the other visible columns' widths and
// Margin pixels, Minimum at the least; a grid without that column changes nothing.
void FitFieldColumn(TDBLocateGrid* grid, const QString& field, int margin, int minimum = 60);

// Runs Fit whenever the grid's client area changes size, also when it first gets its size on being
// shown.
void RefitOnResize(QWidget* grid, std::function<void()> fit);
