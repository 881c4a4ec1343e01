#pragma once
// Grid columns written as a table: field, title, the long caption the status bar shows, width;
// and the rule that gives one column what the others leave.

#include <initializer_list>

class TKVGrid;

struct TGridColumnSpec
{
    const char* Field;
    const char* Title;      // UTF-8
    const char* FullName;   // UTF-8
    int Width;
};

// Appends the columns to the grid's.
void AddGridColumns(TKVGrid* grid, std::initializer_list<TGridColumnSpec> columns);
// Replaces the grid's columns by these.
void SetGridColumns(TKVGrid* grid, std::initializer_list<TGridColumnSpec> columns);
// The column Stretched takes the viewport's width less the other columns and Margin (at least 60).
void StretchColumn(TKVGrid* grid, int stretched, int margin);
