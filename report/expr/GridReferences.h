#pragma once
// Cell references name the cell being filled by three numbers: its grid, column and row
// ("3,2,7"). A grid is named by a number handed out here, never by its address, so that a
// reference read back from a report variable, a template or a data set reaches a live grid or
// nothing. Everything runs on the window thread.

#include "report/expr/EngineIntf.h"

#include <QString>

// The grid's number (from 1), given on the first request and kept while the grid lives; 0 for none.
int GridReference(IReportGrid* grid);
// The grid goes away: its number resolves to nothing from now on and is never given again.
void DropGridReference(IReportGrid* grid);
// The grid of a number; none for a number that names no live grid.
IReportGrid* FindReportGrid(int reference);
// "grid,column,row", the value of the variable that names the cell being filled.
QString CellReference(IReportGrid* grid, int col, int row);
