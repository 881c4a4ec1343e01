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

}   // namespace naturecard
