#pragma once
// "Перенос выбранных платежей": marks rows of the personal account by a text in the payer's name
// and the side of the row, and replaces their INN, KPP or payer name in one unit.

#include "modules/fees/core/payments/SaldoReorganisation.h"

#include "shared/forms/VestraForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TDataSet;
class TDataSource;
class TKVGrid;

namespace feecalc {

class TMoveSelPayWnd : public TVestraForm
{
    Q_OBJECT

public:
    TMoveSelPayWnd(QWidget* owner, TDataSource* source);

    TKVGrid* Grid;
    QLineEdit* ValueEdit;
    QComboBox* FieldBox;
    QComboBox* KindBox;   // "Поступлений", "Начислений", "Всех"
    QPushButton* MarkButton;
    QCheckBox* InnBox;
    QLineEdit* InnEdit;
    QCheckBox* KppBox;
    QLineEdit* KppEdit;
    QCheckBox* NameBox;
    QLineEdit* NameEdit;
    QPushButton* ReplaceButton;
    QPushButton* ExitButton;

    QStringList Marks;   // IDs in the order of marking
    int Result = 0;

    void MarkRows();
    void ToggleMark();
    void Replace();

private:
    TDataSet* rows_;
};

// 0 without a source; else 1 when "Заменить" ran.
int ShowMoveSelectedPayments(TDataSource* source);

}   // namespace feecalc
