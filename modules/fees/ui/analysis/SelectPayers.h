#pragma once
// "Отбор": narrows the payer lists of the financial-economic analysis by payer categories, OKVED
// codes and KBK. The values chosen for each kind become one condition that can be switched off;
// "Ok" hands the switched-on conditions back as kinds with their values.

#include "modules/fees/core/payments/PayerSelection.h"

#include <QDialog>

#include <array>

class QComboBox;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace feecalc {

class TSelectPayersWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TSelectPayersWnd(QWidget* owner = nullptr);

    QComboBox* ComboBox;        // "Отбор по:"
    QListWidget* KVGrid1;       // "Все имеющиеся в архиве:"
    QListWidget* KVGrid2;       // "Отобранные:"
    std::array<QPushButton*, 4> MoveButtons{};   // ">", "<", ">>", "<<" by tag
    QPushButton* AddButton;     // "Ввод" (OKVED)
    QPushButton* DelButton;     // "Удалить" (OKVED)
    QTableWidget* KVGrid3;      // "Условия отбора:"
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;

    QList<TPayerSelectionValue> Available;
    QList<TPayerSelectionValue> Chosen;
    TPayerConditions Conditions;
    int Result = 0;   // the tag of the action that closed the dialog: "Ok" 0, "Отмена" 1

    void FillForSelection(int kind);
    void UpdateSelected();
    // 0 ">" the current available value, 1 "<" the current chosen one, 2 ">>" all, 3 "<<" all back.
    void ButtonsClick(int tag);
    void AddActExecute();
    void DelActExecute();
    void KVGrid3DblClick(int row);
    void ComboBoxChange(int kind);
    // 0 "Ok", 1 "Отмена", 2 "Помощь".
    void ActExecute(int tag);

private:
    void showValues();
    void showConditions();
    int kind_ = 0;
};

// 0 after "Ok" (the conditions then replaced by the switched-on ones, when any condition was made),
// 1 after "Отмена".
int ShowSelectPayersWindow(QList<TPayerCondition>& conditions);

}   // namespace feecalc
