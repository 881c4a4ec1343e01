#include "report/form/RepcoreGrid.h"

#include "report/form/DesGridReport.h"

QString TRepcoreGrid::GetSectionName() const
{
    return QStringLiteral("ReportGrid");
}

bool TRepcoreGrid::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    if (TCustomReportGrid::EndElement(document, name, text))
        return true;
    if (name != GetSectionName())
        return false;
    RebuildSpans();
    document.PopHandler();
    return true;
}

void TRepcoreGrid::BuildReport(int origin)
{
    if (!Template)
        return;
    const TDesGridReport& source = *Template;
    int firstRow = 1;
    if (origin >= 0) {
        Assign(source);
        ReportTitle = source.ReportTitle;
    } else {
        firstRow = RowCount();
        ChangeGridSize(qMax(ColCount(), source.ColCount()), RowCount() + source.RowCount() - 1);
    }
    for (int row = 1; row < source.RowCount(); ++row) {
        const int target = firstRow + row - 1;
        SetRowHeight(target, source.GetRowHeight(row));
        for (int col = 1; col < source.ColCount(); ++col) {
            TCellProp* cell = source.FindCellProp(col, row);
            if (!cell)
                continue;
            TCellProp* copy = GetCellProp(col, target);
            copy->Assign(*cell);
            copy->Col = col;
            copy->Row = target;
            copy->Text = cell->Text;
        }
    }
    RebuildSpans();
    Repaint();
}
