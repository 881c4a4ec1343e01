#pragma once
// The dialog that takes the date of a calibration: the planned date as it stands, or an
// unplanned date chosen in a picker that may hold no date.

#include "platform/text/DateTime.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TPovDateForm : public QDialog
{
    Q_OBJECT

public:
    explicit TPovDateForm(QWidget* parent = nullptr);

    // The planned date; a zero date has none, and only an unplanned date can be given.
    void SetDate(TDateTime date);
    TDateTime PlannedDate() const { return date_; }
    // The picker's date; zero while it holds none.
    TDateTime PickedDate() const;
    void SetPickedDate(TDateTime date);

    QRadioButton* RadioButton2;   // "Плановая"
    QLineEdit* Edit2;
    QRadioButton* RadioButton3;   // "Внеплановая"
    QDateEdit* JvDatePickerEdit1;
    QPushButton* OkButton;
    QPushButton* CancelButton;

private:
    void EnableEdits();

    TDateTime date_ = 0;
};

// Asks for the date of a calibration, the planned one being date. True when closed with OK; date
// becomes the picked one only when OK was given with "Внеплановая" chosen.
bool EditCalibrationDate(TDateTime& date);
