#pragma once
// Correction cards of emission parameters: the dialog that picks the date of an existing card,
// deletes one or builds a new card on a date, and the task that opens the chosen card.

#include "shared/forms/VestraForm.h"

#include <QDate>

class QDateTimeEdit;
class QListWidget;
class QPushButton;

// The date of the card chosen last; the card window and its print read it.
extern QDate CorrectionCardDate;

class TDateKorForm final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TDateKorForm(QObject* caller = nullptr);

    QListWidget* DateBox;
    QDateTimeEdit* DateKor;
    QPushButton* VubButton;     // "Выбор"
    QPushButton* DelButton;     // "Удалить"
    QPushButton* FormButton;    // "Сформировать"
    QPushButton* CancelButton;  // "Отмена"

    // The date taken by "Выбор" or "Сформировать".
    QDate ChosenDate;

    void UpdateButtons();
    void VubActExecute();
    void DelActExecute();
    void FormActExecute();

private:
    void loadDates();
};

// The task: the dialog, then on OK the card of the chosen date, modally.
void ShowCorrectionCards();
