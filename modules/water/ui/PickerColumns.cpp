#include "modules/water/ui/PickerColumns.h"

#include "shared/grids/KVGrid.h"

#include <QDateEdit>
#include <QSet>

namespace hydrouse {

void MarkPickerColumns(TKVGrid* grid, const std::vector<int>& columns)
{
    QSet<int> pickers;
    for (int column : columns)
        if (column < grid->Columns().Count()) {
            grid->Columns()[column]->ButtonStyle = cbsEllipsis;
            pickers << column;
        }
    grid->viewport()->setMouseTracking(true);
    grid->OnMouseMove = [grid, pickers](QObject*, Qt::KeyboardModifiers, int x, int) {
        grid->viewport()->setCursor(pickers.contains(grid->DataColumnAt(x)) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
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
