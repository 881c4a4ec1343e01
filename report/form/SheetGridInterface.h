#pragma once
// A report sheet as the grid interface the engine's cell functions and the modules use.

#include "report/expr/EngineIntf.h"

class TRepGridModel;

class TSheetGridInterface final : public IReportGrid
{
public:
    explicit TSheetGridInterface(TRepGridModel& grid) : grid_(grid) {}

    void SetColWidth(int col, int width) override;
    void SetRowHeight(int row, int height) override;
    void ChangeCellFont(int col, int row, const QString& name, int size, int style, TColor color) override;
    void ChangeCellBorders(int col, int row, int left, int right, int top, int bottom) override;
    ICell* GetCellInterface(int col, int row) override;
    void SetRowEndPage(int row, bool endPage) override;

private:
    TRepGridModel& grid_;
};
