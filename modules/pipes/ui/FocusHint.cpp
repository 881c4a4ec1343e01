#include "modules/pipes/ui/FocusHint.h"

#include "shared/grids/KVGrid.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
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

QLabel* AddFocusHintStatus(QWidget* window, QBoxLayout* column)
{
    auto* status = new QHBoxLayout;
    status->setContentsMargins(6, 0, 6, 2);
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), window));
    auto* hint = new QLabel(window);
    hint->setObjectName(QStringLiteral("StatusHint"));
    status->addWidget(hint, 1);
    column->addLayout(status);
    QObject::connect(qApp, &QApplication::focusChanged, window, [hint, window] { ShowFocusHint(hint, window); });
    return hint;
}

void ShowFocusHint(QLabel* status, const QWidget* window)
{
    status->setText(FocusedControlHint(window));
}
