#pragma once
// The grids of the older method windows and books: titled columns of a default width, the first
// (name) column taking the width the others leave whenever the grid's size changes.

#include <QString>
#include <utility>
#include <vector>

class QWidget;
class TDataSource;
class TKVGrid;

namespace methodbook {

TKVGrid* NewOlderGrid(QWidget* parent, const char* name, TDataSource* source,
                      const std::vector<std::pair<QString, QString>>& columns);
// A panel of body under its caption.
QWidget* CaptionedPanel(QWidget* parent, const QString& caption, QWidget* body);
// The grid under a row of header panels, each a caption over the given number of consecutive
// columns (the first starting at column `first`); the panels follow the columns' widths.
QWidget* ColumnHeaderPanels(QWidget* parent, TKVGrid* grid, const std::vector<std::pair<QString, int>>& panels,
                            int first = 0);

}   // namespace methodbook
