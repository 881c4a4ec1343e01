#pragma once
// The filter of the registration main window's navigator ("Укажите фильтр"): the enterprise's
// codes and name, and for each order all, the registered (within a period for 867 and 545) or the
// unregistered ones. "Принять" gives the condition, "Отменить" none, "Очистить" starts afresh.

#include "modules/impact/core/RegisterFilter.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QWidget;

namespace impactreg {

class TFImpactregFilt : public QDialog
{
    Q_OBJECT

public:
    explicit TFImpactregFilt(QWidget* parent);

    // The condition of the last "Принять"; empty after "Отменить" or closing.
    TBoundCondition Condition() const { return condition_; }
    TRegisterFilter Filter() const;

    void Accept();   // "Принять"
    void Clear();    // "Очистить"

    QLineEdit* CodeEdit;
    QLineEdit* InnEdit;
    QLineEdit* OgrnEdit;
    QLineEdit* OkpoEdit;
    QLineEdit* OkvedEdit;
    QLineEdit* NameEdit;
    QComboBox* List867;
    QComboBox* List545;
    QComboBox* List863;
    QDateEdit* From867;
    QDateEdit* To867;
    QDateEdit* From545;
    QDateEdit* To545;
    QPushButton* AcceptButton;
    QPushButton* CancelButton;
    QPushButton* ClearButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TBoundCondition condition_;
};

}   // namespace impactreg
