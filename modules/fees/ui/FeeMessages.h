#pragma once
// The message boxes of the fee module's windows: a question answered Yes, No or Cancel, and a
// message with one OK button.

#include <QMessageBox>
#include <QString>

namespace feecalc {

// True only for Yes.
inline bool AskYes(QWidget* parent, const QString& text, const QString& caption = QStringLiteral("Вопрос..."))
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    return box.exec() == QMessageBox::Yes;
}

inline void Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}   // namespace feecalc
