#pragma once
// Cross tables of a template: the set-up of a module's cross query from the template's cross data
// set, and the expansion of each cross column of the template into one column per pivot column.

class ICrossQuery;
class IReportForm;
class TDataSetItem;
class TDesGridReport;

// Builds the texts of the data set's query block and hands them to the cross query; a block
// without a select list sets nothing up.
void SetupCrossQuery(TDataSetItem& item, ICrossQuery& query);

// Run before each build. A column whose detail cell reads a value field of a cross data set becomes
// as many columns as the pivot has, each reading its pivot field, with the captions of the pivot
// columns in the header rows and totals over each column below the detail rows. A "Сумма" value
// cell reads the pivot's row total instead.
void ExpandCrossColumns(TDesGridReport& grid, IReportForm& form);
