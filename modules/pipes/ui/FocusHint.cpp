#include "modules/pipes/ui/FocusHint.h"

#include "shared/grids/KVGrid.h"

#include <QApplication>
#include <QTreeWidget>

QString FocusedControlHint(const QWidget* window)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !window->isAncestorOf(focused))
        return QString();
    // a grid's cell editor stands for its grid
    for (QWidget* inside = focused; inside && inside != window; inside = inside->parentWidget())
        if (auto* grid = qobject_cast<TKVGrid*>(inside)) {
            const int index = grid->SelectedIndex();
            return index >= 0 && index < grid->Columns().Count() ? grid->Column(index)->FullName : QString();
        }
    if (auto* tree = qobject_cast<QTreeWidget*>(focused))
        return tree->currentItem() ? tree->currentItem()->text(0) : QString();
    return focused->toolTip();
}
