#pragma once
// The calibration period of measuring equipment: a count N and a type T. T 0 to 4 means N
// calibrations per day, week, month, quarter or year; T 10 to 14 one calibration every N days,
// weeks, months, quarters or years. Its text in words, the next calibration date after a given
// one, and the dialog that edits it.

#include "platform/text/DateTime.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// "через 1 месяц", "3 раза в неделю"; empty for a count of 0.
QString FormatCalibrationPeriod(int count, int type);
// The date of the next calibration after from; N per unit divides the unit's length after from,
// which may leave a part of a day. A count of 0 with T 0 to 4 has no next date and
// gives from; a month step keeps the day or moves it back to the end of a shorter month, so does
// a year step from 29 February.
TDateTime NextCalibrationDate(int count, int type, TDateTime from);

class TPoverkaPeriod : public QDialog
{
    Q_OBJECT

public:
    explicit TPoverkaPeriod(QWidget* parent = nullptr);

    // Both unit lists start at this unit (0 day to 3 quarter).
    void SetMinUnit(int minUnit);
    int MinUnit() const { return minUnit_; }
    // Shows the period: N in both count edits, the page of T's kind with T's unit selected.
    void SetPeriod(int count, int type);
    // The count of the shown page and its selected unit (plus 10 on the second page).
    int Count() const;
    int Type() const;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QLabel* Label1;
    QLineEdit* N1Edit;
    QLabel* Label2;
    QComboBox* ComboBox1;
    QWidget* TabSheet2;
    QLabel* Label3;
    QLineEdit* N2Edit;
    QComboBox* ComboBox2;
    QPushButton* OkButton;
    QPushButton* CancelButton;

private:
    // Fills ComboBox2 with the units in the form the count requires, keeping the selection.
    void DeclineUnits(int count);

    int minUnit_ = 0;
    int lastCount_ = 0;   // the count the units of ComboBox2 are declined for
};

// Edits the period in the dialog with units from minUnit on; true when closed with OK, count and
// type then hold the new period, else they stay.
bool EditCalibrationPeriod(int& count, int& type, int minUnit);

// Data is "object identifier|variant|value column": edits the period kept in parameters 10 (count)
// and 11 (type) of the object and on OK writes them back with the period's text in parameter 3.
void EditCalibrationObjectPeriod(const QString& data);
