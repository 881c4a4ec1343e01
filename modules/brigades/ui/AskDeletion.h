#pragma once
// The fire-depot windows' questions before a deletion, Yes and No: the object's, without a caption,
// and that of a row of the staffing calculation window.

#include <QMessageBox>

namespace brigadeplan {

inline bool AskDeletion(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, QString(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

inline bool AskRecordDeletion(QWidget* parent)
{
    return QMessageBox::question(parent, QStringLiteral("Предупреждение"), QStringLiteral("Удалить запись?"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}   // namespace brigadeplan
