#pragma once
// The fire-depot windows' question before a deletion: no caption, Yes and No.

#include <QMessageBox>

namespace brigadeplan {

inline bool AskDeletion(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, QString(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}   // namespace brigadeplan
