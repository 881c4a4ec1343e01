#pragma once
// The register's filter ("Укажите фильтр"): all, registered in a period, or not registered under the
// register's order. The dialog is made once and keeps its choices while the register lives.

#include "modules/impact/core/RegisterQuery.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace impactreg {

class TFImpactregGndF : public QDialog
{
    Q_OBJECT

public:
    TFImpactregGndF(QWidget* parent, TRegisterMode mode);

    QComboBox* StateBox;   // "все", "зарегистированные", "не зарегистированные"
    QDateEdit* FromEdit;
    QDateEdit* ToEdit;
    QPushButton* AcceptButton;   // "Принять"
    QPushButton* RejectButton;   // "Отменить"
    QPushButton* ClearButton;    // "Очистить"

    // What the last closing gave: the condition ("Отменить": none) and, for the registered ones, the period.
    TBoundCondition Condition() const { return condition_; }
    bool PeriodChosen() const { return periodChosen_; }

private:
    void updateDates();

    TRegisterMode mode_;
    TBoundCondition condition_;
    bool periodChosen_ = false;
};

}   // namespace impactreg
