#pragma once
// The dialog that adds one record to the journal of the current accounting point of the order
// No. 903 journals: its date, its device and the inputs of the device's accounting type (a meter's
// previous and current reading, a chart's number and flow, a single reading with flow and hours).

#include "modules/water/ui/WPrJUW_N.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QLineEdit;

namespace hydrouse {

class TNewJournalRecordForm : public QDialog
{
    Q_OBJECT

public:
    explicit TNewJournalRecordForm(TFWPrJUW_N& window);

    // Proposes the date (the day after the current record, today without records), lists the
    // point's devices with the current record's preselected (else the first) and shows its inputs.
    void SetInit();
    // Shows the input panel of the chosen device's type; the proposed values stay.
    void DeviceChange();
    // Adds the record and closes.
    void Accept();

    QDateEdit* DateEdit;
    QComboBox* DeviceBox;
    QWidget* Panel31;
    QWidget* Panel32;
    QWidget* Panel33;
    QLineEdit* Previous31;
    QLineEdit* Current31;
    QLineEdit* Chart32;
    QLineEdit* Flow32;
    QLineEdit* Current33;
    QLineEdit* Flow33;
    QLineEdit* Hours33;
    QDialogButtonBox* Buttons;

private:
    TFWPrJUW_N& window_;
    QList<TDevice> devices_;
};

// Runs the dialog for the window; the journal is re-read afterwards.
void ShowNewJournalRecord(TFWPrJUW_N& window);

}   // namespace hydrouse
