#pragma once
// The width of a grid column that stretches with its grid: what the other columns named and a
// margin leave of the grid's client width, or half of that.

#include <QList>

namespace naturecard {

struct TStretchRule
{
    int Column;
    QList<int> Others;   // the columns whose widths are taken off
    int Margin;
    bool Half = false;   // half of the rest, to the nearest integer (halves to the even one)
};

// ColumnWidths indexed like the grid's columns; a column past the list counts 0.
int StretchedWidth(const TStretchRule& rule, int clientWidth, const QList<int>& columnWidths);

// Count columns sharing Width: each the rounded share, the last one what the others leave.
QList<int> EqualShares(int width, int count);

// Table 4.5's material panel under its grid: 235 pixels in a window whose client height is at
// most 500, else 350.
int MaterialPanelHeight(int clientHeight);

}   // namespace naturecard
