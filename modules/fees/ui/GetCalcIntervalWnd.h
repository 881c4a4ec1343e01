#pragma once
// "Расчетный период": a period of the list "прогноз (план)", "1 квартал" to "4 квартал", "год" and a
// year, asked by the fee reports, the export of the waste fee period and the payment windows.

#include "shared/forms/VestraForm.h"

#include <QDate>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TOpenerTable;

namespace feecalc {

class TGetCalcIntervalWnd : public TVestraForm
{
    Q_OBJECT

public:
    // Caption "1;<text>" shows the text with a read-only year; any other caption is shown whole.
    // The year comes from EndDate, the period from the month of StartDate ("год" without one).
    TGetCalcIntervalWnd(QWidget* owner, const QString& caption, const QDate& startDate, const QDate& endDate);

    QLabel* CaptionLabel;
    QComboBox* PeriodBox;
    QLineEdit* YearEdit;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    // "<index>;<year>;" once confirmed, else empty.
    QString Result;
};

// Runs the dialog modally and answers its result.
QString AskCalcInterval(const QString& caption, const QDate& startDate, const QDate& endDate);

void RegisterCalcIntervalDialog(TOpenerTable& openers);

}   // namespace feecalc
