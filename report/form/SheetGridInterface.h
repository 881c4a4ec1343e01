#pragma once
// A report sheet as the grid interface the engine's cell functions and the modules use.

#include "report/expr/EngineIntf.h"

class TCustomReportGrid;

class TSheetGridInterface final : public IReportGrid
{
public:
    explicit TSheetGridInterface(TCustomReportGrid& grid) : grid_(grid) {}

    void SetColWidth(int col, int width) override;
    void SetRowHeight(int row, int height) override;
    void ChangeCellFont(int col, int row, const QString& name, int size, int style, TColor color) override;
    void ChangeCellBorders(int col, int row, int left, int right, int top, int bottom) override;
    ICell* GetCellInterface(int col, int row) override;
    void SetRowEndPage(int row, bool endPage) override;
    QString GetCellText(int col, int row) override;
    void SetCellText(int col, int row, const QString& text) override;
    int InsertRowCopy(int row, int sourceRow) override;
    int InsertColumnCopy(int col, int sourceCol) override;
    int GetColWidth(int col) override;
    int GetRowHeight(int row) override;
    void SetColCount(int count) override;
    void SetRowCount(int count) override;
    bool GetColumnBreak(int index) override;
    void SetColumnBreak(int index, bool pageBreak) override;
    bool GetEndPage(int row) override;
    void SetEndPage(int row, bool endPage) override;
    void RefreshMerges() override;

private:
    TCustomReportGrid& grid_;
};
