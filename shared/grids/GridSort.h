#pragma once
// Sorting a list by a click on a column title: the first click on a column orders by its field
// ascending, the next click on the same column turns the order round.

#include <QString>

#include <functional>

class TDBLocateGrid;
class TkvIBDataSet;

// The select with its ordering from the first " order by" on replaced by (or, without one, followed
// by) " order by " and the field, " desc" when Column (from 1) is the one Marker holds ascending.
// Marker is the sorted column, negative for descending, 0 unsorted; it follows the click.
QString OrderSelectByColumn(const QString& select, const QString& fieldName, int column, int& marker);

// Reopens the grid's data set ordered by the column's field (a negative index: the selected
// column), the grid's SortColumn keeping the marker. Save runs first, to post and commit what is
// pending; a column without a field, or a grid over no kvIBDataSet, sorts nothing.
void SortGridByColumn(TDBLocateGrid& grid, int columnIndex, const std::function<void(TkvIBDataSet&)>& save = {});
