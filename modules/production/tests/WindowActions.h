#pragma once
// What the window tests do as the user does: show a window at a size, press a tool bar's button,
// click a tree item, find the visible window of a class, read a column of a data set.

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/kvTreeView.h"

#include "platform/data/Field.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>

inline void ShowWindowAt(QWidget& window, const QSize& size)
{
    window.setWindowState(Qt::WindowNoState);
    window.resize(size);
    window.show();
    QApplication::processEvents();
}

// Clicks the action's button on its tool bar; an action without a shown button is triggered.
inline void PressAction(QAction* action)
{
    for (QObject* object : action->associatedObjects())
        if (auto* bar = qobject_cast<QToolBar*>(object))
            if (QWidget* button = bar->widgetForAction(action); button && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
    action->trigger();
}

inline void ClickTreeItem(TkvTreeView& tree, int index)
{
    tree.scrollToItem(tree.Item(index));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(tree.Item(index)).center());
}

// The visible window of the class; none when no such window shows.
template <typename Window>
Window* ShownWindow()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// The field's text in every row of the data set, which is left at its first row.
inline QStringList ColumnValues(TkvIBDataSet& data, const char* field)
{
    QStringList values;
    for (data.First(); !data.Eof(); data.Next())
        values << data.FieldByName(QLatin1String(field))->AsString();
    data.First();
    return values;
}
