#pragma once
// Small pieces the register's windows share: their questions (question icon, Yes, No and Cancel
// under "Вопрос..."; only Yes agrees) and their named actions.

#include <QAction>
#include <QMessageBox>

namespace expert {

inline bool AskYes(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Yes;
}

// An action of the window with the caption, found by its name.
inline QAction* NewAction(QWidget* owner, const QString& caption, const char* name)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    owner->addAction(action);
    return action;
}

}   // namespace expert
