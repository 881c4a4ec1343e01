#pragma once
// A text button that runs an action and follows its caption and state.

#include <QAction>
#include <QToolButton>

namespace waste {

inline QToolButton* ActionButton(QWidget* parent, QAction* action)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}   // namespace waste
