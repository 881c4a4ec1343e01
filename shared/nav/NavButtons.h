#pragma once
// The small picture buttons of the navigator windows' tool bars and panel headers.

#include <QStyle>
#include <QToolButton>

// A flat button with its object name, hint and one of the style's standard pictures, added to
// the tool bar or layout.
template <class Container>
QToolButton* AddNavButton(QWidget* parent, Container* container, const char* name, const QString& hint,
                          QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    container->addWidget(button);
    return button;
}
