#pragma once
// "Условия отбора": edits the module's selection of treasury payments for the payment arrivals
// (kind 0), unidentified payments (1) and revenue administrator certificates (3) windows, and saves
// it as the default of all users.

#include "shared/forms/VestraForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace feecalc {

struct TSelectorRec;

class TSelectorPAWnd : public TVestraForm
{
    Q_OBJECT

public:
    TSelectorPAWnd(QWidget* owner, int kind);

    QLineEdit* INNEdit;
    QLineEdit* KPPEdit;
    QLineEdit* KBKEdit;
    QCheckBox* KBKEmptyBox;
    QToolButton* KBKButton;
    QLineEdit* OrderEdit;
    QLineEdit* FileEdit;
    QLineEdit* OKATOEdit;
    QCheckBox* OKATOEmptyBox;
    QToolButton* OKATOButton;
    QMenu* OKATOMenu;
    QLineEdit* CategoryEdit;
    QToolButton* CategoryButton;
    QCheckBox* AllButCategoryBox;
    QComboBox* QuarterBox;
    QComboBox* NoticesBox;
    QCheckBox* NotListedBox;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* SaveButton;
    QPushButton* HelpButton;

    int ChosenCategory = 0;

    // The record's values in the controls (the order number opens empty).
    void Preset(const TSelectorRec& record);
    // The controls' values; a ticked "пустое" gives "-1".
    TSelectorRec Values() const;
    void PickKbk();
    // Oktmo: the OKTMO of the picked territory.
    void PickOkato(bool oktmo);
    void PickCategory();
    void SetCategory(int category);
    // Asks, then replaces the default row; the dialog stays open.
    void SaveDefault();
    void Confirm();
};

// True after "Ok" (the record then holds the dialog's values), false after "Отмена".
bool ShowPaymentSelection(int kind);

}   // namespace feecalc
