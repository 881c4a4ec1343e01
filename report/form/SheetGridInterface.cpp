#include "report/form/SheetGridInterface.h"

#include "report/form/CustomReportGrid.h"

void TSheetGridInterface::SetColWidth(int col, int width)
{
    if (col < 0)
        col = grid_.ColCount() - 1;
    if (col >= 0 && col < grid_.ColCount())
        grid_.SetColWidth(col, qMax(0, width));
}

void TSheetGridInterface::SetRowHeight(int row, int height)
{
    if (row == 0)
        return;
    if (row < 0 || row >= grid_.RowCount())
        row = grid_.RowCount() - 1;
    if (row > 0)
        grid_.SetRowHeight(row, qMax(0, height));
}

void TSheetGridInterface::ChangeCellFont(int col, int row, const QString& name, int size, int style, TColor color)
{
    if (!grid_.IsDataCell(col, row))
        return;
    TRepFont font = grid_.GetCellFont(col, row);
    if (!name.isEmpty())
        font.Name = name;
    if (size > 0)
        font.SetSize(size);
    font.Bold = style & 1;
    font.Italic = style & 2;
    font.Underline = style & 4;
    font.StrikeOut = style & 8;
    if (color >= 0)
        font.Color = color;
    grid_.SetCellFont(col, row, font);
    grid_.Modify = true;
}

void TSheetGridInterface::ChangeCellBorders(int col, int row, int left, int right, int top, int bottom)
{
    if (!grid_.IsDataCell(col, row))
        return;
    const auto apply = [&](int width, void (TRepGridModel::*set)(int, int, const TLineStyle*)) {
        if (width < 0)
            return;
        const TLineStyle line(width);
        (grid_.*set)(col, row, &line);
    };
    apply(left, &TRepGridModel::SetLeftBorder);
    apply(right, &TRepGridModel::SetRightBorder);
    apply(top, &TRepGridModel::SetTopBorder);
    apply(bottom, &TRepGridModel::SetBottomBorder);
}

ICell* TSheetGridInterface::GetCellInterface(int col, int row)
{
    return grid_.GetCellProp(col, row);
}

// A row outside the data rows means the last row.
void TSheetGridInterface::SetRowEndPage(int row, bool endPage)
{
    if (row < 1 || row >= grid_.RowCount())
        row = grid_.RowCount() - 1;
    if (row > 0)
        grid_.GetRowType(row)->EndPage = endPage;
}

QString TSheetGridInterface::GetCellText(int col, int row)
{
    return grid_.IsDataCell(col, row) ? grid_.GetCellText(col, row) : QString();
}

void TSheetGridInterface::SetCellText(int col, int row, const QString& text)
{
    if (!grid_.IsDataCell(col, row))
        return;
    grid_.SetCellText(col, row, text);
    grid_.FitRowHeightIfWrapped(col, row);
}

int TSheetGridInterface::InsertRowCopy(int row, int sourceRow)
{
    return grid_.InsertRowCopy(row, sourceRow, true);
}

int TSheetGridInterface::InsertColumnCopy(int col, int sourceCol)
{
    // The source counts columns before the insertion.
    if (col > 0 && col < grid_.ColCount() && sourceCol >= col)
        ++sourceCol;
    return grid_.InsertColCopy(col, sourceCol);
}

int TSheetGridInterface::GetColWidth(int col)
{
    return col >= 0 && col < grid_.ColCount() ? grid_.GetColWidth(col) : grid_.DefaultColWidth();
}

int TSheetGridInterface::GetRowHeight(int row)
{
    return grid_.GetRowHeight(row);
}

void TSheetGridInterface::SetColCount(int count)
{
    grid_.SetColCount(qMax(2, count));
}

void TSheetGridInterface::SetRowCount(int count)
{
    grid_.SetRowCount(qMax(2, count));
}

bool TSheetGridInterface::GetColumnBreak(int index)
{
    return index >= 0 && index < grid_.ColCount() && grid_.GetColPageBreak(index);
}

void TSheetGridInterface::SetColumnBreak(int index, bool pageBreak)
{
    grid_.SetColPageBreak(index, pageBreak);
}

bool TSheetGridInterface::GetEndPage(int row)
{
    const TRowType* rowType = grid_.Rows().FindRowType(row);
    return rowType && rowType->EndPage;
}

void TSheetGridInterface::SetEndPage(int row, bool endPage)
{
    if (row < 1 || row >= grid_.RowCount() || (endPage && grid_.NotEndPage))
        return;
    grid_.GetRowType(row)->EndPage = endPage;
}

void TSheetGridInterface::RefreshMerges()
{
    grid_.RefreshSpans();
}
