#pragma once
// "Выбор периода": the period and year from which a calculation's pollutants are copied.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace emissionfee {

class TSelPerForm : public QDialog
{
    Q_OBJECT

public:
    explicit TSelPerForm(QWidget* owner);

    QComboBox* PeriodBox;   // "Год", "1 квартал" to "4 квартал"
    QLineEdit* YearEdit;
    QPushButton* OkButton;       // "Выбор"
    QPushButton* CancelButton;   // "Отмена"

    int Period() const;
    void SetPeriod(int period);
    int Year() const;
    void SetYear(int year);
};

}   // namespace emissionfee
