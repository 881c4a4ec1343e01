#pragma once
// Small helpers the register's windows build their controls with: a control named as its member,
// an action of a tool bar.

#include "shared/forms/FormControls.h"

#include <QAction>
#include <QToolBar>

namespace impactreg {

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// An action of the window named Name, put on the tool bar.
inline QAction* ToolAction(QWidget* window, QToolBar* bar, const char* name, const QString& caption)
{
    QAction* action = AddFormAction(window, name, caption);
    bar->addAction(action);
    return action;
}

}   // namespace impactreg
