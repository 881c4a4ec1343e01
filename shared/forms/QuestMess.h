#pragma once
// The question box of long imports: when one row fails, skip it, skip every further failing row,
// or stop.

#include <QDialog>
#include <QMessageBox>

class QLabel;
class QPushButton;

class TQuestMessForm : public QDialog
{
    Q_OBJECT

public:
    explicit TQuestMessForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Button1;   // "Пропустить": Yes
    QPushButton* Button2;   // "Пропустить все": YesToAll
    QPushButton* Button3;   // "Прервать": Cancel
};

// Shows Message (under Caption when it is not empty, else "Ошибка") and answers Yes (skip this
// row), YesToAll (skip it and every later failing row without asking) or Cancel (stop).
QMessageBox::StandardButton ShowQuestionMessage(const QString& message, const QString& caption = QString());
