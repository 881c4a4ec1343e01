#pragma once
// The cell functions that change the cell being filled of a report grid: its font, borders,
// colour, spans, the page end after its row, its column's width, its row's height and its picture.
// Their value is the cell reference "grid,column,row" (GridReferences.h); their result is always
// empty. A reference that names no grid does nothing, and a failure (an argument that does not
// read) ends the function silently, keeping what it did before.

#include <QString>

QString ApplyCellFunction(int code, const QString& value, const QString& arguments);
