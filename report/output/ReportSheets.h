#pragma once
// The report form as its writers and the workbook reader see it: the sheets in order, which of them
// is active, shown and printed, and the one style table of all sheets.

#include "report/grid/RepGridEditing.h"

class IReportSheets
{
public:
    virtual int SheetCount() const = 0;
    virtual TRepGridEditing* SheetAt(int index) const = 0;
    virtual int ActiveSheet() const = 0;
    // The sheet's tab is shown (a hidden sheet is no part of a workbook).
    virtual bool SheetTabVisible(int index) const = 0;
    // The sheet goes to the printer when all sheets are printed.
    virtual bool SheetPrinted(int index) const = 0;
    // A new last sheet; its index.
    virtual int AddSheet() = 0;
    virtual TStyleTable* GetStyleList() = 0;
    // The style at that number; the shared default style for a number outside the table.
    virtual const TCellStyle* GetStyle(int number) = 0;

protected:
    ~IReportSheets() = default;
};
