/*
 * Keeps the mark of a picker column in the column's own ButtonStyle: MarkPickerColumns sets it and
 * CurrentColumnPicks reads it back, so no separate list has to be kept.
 */
#include "modules/water/ui/PickerColumns.h"

#include "shared/grids/KVGrid.h"

#include <QDateEdit>

namespace hydrouse {

void MarkPickerColumns(TKVGrid* grid, const std::vector<int>& columns)
{
    // Indexes past the last column are skipped, so a grid with fewer columns is accepted.
    for (int column : columns)
        if (column < grid->Columns().Count())
            grid->Columns()[column]->ButtonStyle = cbsEllipsis;
}

bool CurrentColumnPicks(const TKVGrid* grid)
{
    const TColumn* column = grid->SelectedColumn();
    return column && column->ButtonStyle == cbsEllipsis;
}

QDateEdit* NewCellDateEditor(TKVGrid* grid, const QString& name)
{
    auto* editor = new QDateEdit(grid->viewport());
    editor->setObjectName(name);
    editor->setCalendarPopup(true);
    editor->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    editor->hide();
    return editor;
}

}   // namespace hydrouse
