#pragma once
// A report form and a sheet that paints its stored texts, as the result grid does, for the window
// tests.

#include "report/grid/tests/TestOwner.h"
#include "report/grid/ui/CustomRepGrid.h"

#include <QWidget>

// A report form: the owner of its sheets' style table.
class TOwnerForm : public QWidget, public TTestOwner
{
};

class TTextSheet : public TCustomRepGrid
{
public:
    using TCustomRepGrid::TCustomRepGrid;
    QString GetCellDisplayText(int col, int row) override { return GetCellText(col, row); }
};
