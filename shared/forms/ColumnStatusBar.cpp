/*
 * Builds the bar and keeps its text current by polling: a timer looks at the window's focused
 * control every 300 ms, so no control has to report its changes. The timer belongs to the bar and
 * ends with it.
 */
#include "shared/forms/ColumnStatusBar.h"

#include "shared/grids/KVGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int IdleUpdateMs = 300;

QString FocusedText(QWidget* window)
{
    // Qt remembers this widget while another window is active, so the text does not vanish when
    // the user switches away.
    QWidget* control = window->focusWidget();
    if (!control)
        return {};
    if (auto* grid = qobject_cast<TKVGrid*>(control)) {
        // No selected column, or one that is not a TkvColumn, gives null and a blank panel.
        auto* column = dynamic_cast<TkvColumn*>(grid->SelectedColumn());
        return column ? column->FullName : QString();
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(control))
        return tree->currentItem() ? tree->currentItem()->text(0) : QString();
    return control->toolTip();
}

}   // namespace

QWidget* NewColumnStatusBar(QWidget* window, QLabel*& panel, QLabel** count)
{
    auto* bar = new QWidget(window);
    bar->setObjectName(QStringLiteral("StatusBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(new QLabel(QStringLiteral("Наименование графы:"), bar));
    panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("ColumnNamePanel"));
    layout->addWidget(panel, 1);
    if (count) {
        layout->addWidget(new QLabel(QStringLiteral("  Всего записей:"), bar));
        *count = new QLabel(bar);
        (*count)->setObjectName(QStringLiteral("CountPanel"));
        (*count)->setMinimumWidth(40);
        (*count)->setAlignment(Qt::AlignCenter);
        layout->addWidget(*count);
    }
    auto* idle = new QTimer(bar);
    // The parameter is a reference to the caller's pointer, so the lambda captures a copy of the
    // pointer instead.
    QLabel* label = panel;
    QObject::connect(idle, &QTimer::timeout, bar, [window, label] {
        // An exception must not escape from a slot into Qt's event loop.
        try {
            label->setText(FocusedText(window));
        } catch (...) {
            label->clear();
        }
    });
    idle->start(IdleUpdateMs);
    return bar;
}
