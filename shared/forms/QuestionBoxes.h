#pragma once
// The older modules' boxes: a question with the question icon, Yes, No and Cancel under "Вопрос..."
// (only Yes agrees), and a failure with the error icon under "Ошибка...".

#include <QMessageBox>

inline bool AskYes(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Yes;
}

inline void ShowFailure(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), text, QMessageBox::Ok, parent);
    box.exec();
}
