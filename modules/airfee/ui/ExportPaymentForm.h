#pragma once
// The export of the calculations of a period as an air-fee exchange package: the calculations are
// listed with a tick each (a double click on the tick takes one out or back in), and "Выгрузить"
// writes the ticked ones.

#include "modules/airfee/core/ExportPayment.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace emissionfee {

class TExportPaymentForm : public QDialog
{
    Q_OBJECT

public:
    TExportPaymentForm(QWidget* owner, int period, const QString& folder);

    QComboBox* PeriodBox;
    QLabel* YearLabel;
    QTableWidget* DBGrid;
    QPushButton* ExpButton;   // "Выгрузить"
    QPushButton* CancelButton;

    TPaymentExport Export;

    void PeriodBoxClick();
    // Toggles the tick of the row.
    void ToggleRow(int row);
    void UpdateExportAction();
    // Writes the package; closes the window and tells where it went, or shows the failure.
    void ExpActExecute();

private:
    void fill();

    QString folder_;
    QList<qint64> ids_;
};

}   // namespace emissionfee
