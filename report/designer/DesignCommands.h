#pragma once
// What the designer's commands do to a template sheet, without the window: row kinds and groups,
// band rows, totals and the cell flags of the selected cells, and turning cells into query fields.

#include <QString>

class TDesGridReport;
class TCustomItem;

// Kinds whose rows always belong to group 0: report title, page header, page total, report end.
bool IsGrouplessKind(int kind);
// Page total, group total and report end.
bool IsTotalKind(int kind);
// The name a row kind has in the designer's commands.
QString RowKindCaption(int kind);

// The row kind (and group) of every selected row; groupless kinds get group 0, others keep theirs
// unless a group is given.
void SetSelectedRowKind(TDesGridReport& grid, int kind, int group = -1);
// Inserts count rows of the kind below the current row; detail and group rows take the current
// row's group. Answers the first inserted row, or -1 for a count below 1.
int InsertBandRows(TDesGridReport& grid, int kind, int count);
// One detail row below the current row, in a group one above the highest of the sheet.
int AddGroup(TDesGridReport& grid);

// The template item of a cell, made when it has none; none outside the data area.
TCustomItem* CellItem(TDesGridReport& grid, int col, int row);
// The total kind of the current cell (0 none).
int CurrentAggregate(TDesGridReport& grid);
// In every selected cell of a total row the total becomes the code, or none when it already was the
// current cell's total (the command switches it off again).
void ToggleAggregate(TDesGridReport& grid, int code);

enum class TCellFlag { NoRepeat, Dash, CrossExt, Action1, Action2 };
bool CellFlag(TDesGridReport& grid, int col, int row, TCellFlag flag);
// Every selected cell takes the opposite of the current cell's flag (the no-repeat flag only in
// detail rows).
void ToggleCellFlag(TDesGridReport& grid, TCellFlag flag);

bool IsQueryFieldCell(TDesGridReport& grid, int col, int row);
// The selected cells become query fields named by their trimmed texts (table at least 1), or, when
// the current cell already is one, constants.
void ToggleQueryField(TDesGridReport& grid);
// A positive table number for every selected cell.
void SetSelectedTableNumber(TDesGridReport& grid, int table);

// Whether a cell item, a group key or a data set of the template uses the name (upper case).
bool GridUsesName(TDesGridReport& grid, const QString& upperName);
