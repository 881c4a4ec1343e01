#pragma once
// The registration of an object under order 867 ("Регистрация объекта в реестре"): the date, the
// kind of object, the number with its prefix, the kinds of impact (application type 2), the
// automatic number, and "Регистрация", which registers and numbers the object's sources.

#include "modules/impact/core/Registrations.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace impactreg {

class TFImpactregReg : public QDialog
{
    Q_OBJECT

public:
    // The presets of the enterprise and subject of the module state; Register shown unless
    // read-only.
    TFImpactregReg(QWidget* parent, bool registerVisible);

    QDateEdit* DateEdit;
    QCheckBox* StationaryBox;   // "стационарного объекта"
    QCheckBox* MobileBox;       // "передвижного объекта"
    QLineEdit* PrefixEdit;
    QLabel* KindLabel;          // "1" or "0"
    QSpinBox* NumberEdit;
    QLabel* MobileNumberLabel;  // the mobile number beside the stationary one
    QGroupBox* ImpactGroup;     // "Виды негативного воздействия"
    QCheckBox* AirBox;
    QCheckBox* DischargeBox;
    QCheckBox* StorageBox;
    QCheckBox* DisposalBox;
    QPushButton* AutoButton;
    QPushButton* RegisterButton;
    QPushButton* CancelButton;

    // Registers what the dialog shows; closes on success, else tells why and stays.
    void RegisterObject();

private:
    void updateNumbers();

    TRegistration867 presets_;
};

// The registration of a payer under order 545 ("Регистрация ИНН в реестре"): the date, the number
// with its prefix, in application type 1 the payer's numbers of the object's parts, the automatic
// number (in application type 1 the composed numbers), and "Регистрация".
class TFImpactregIReg : public QDialog
{
    Q_OBJECT

public:
    // Values: INN, and the payer's stored REGN, DATER, PIPECS, PIPECP when it is registered.
    TFImpactregIReg(QWidget* parent, const QVariantMap& values, bool registerVisible);

    QDateEdit* DateEdit;
    QLineEdit* PrefixEdit;
    QSpinBox* NumberEdit;
    QLineEdit* StationaryEdit;   // "Регистрационный номер стационарного объекта"
    QLineEdit* MobileEdit;       // "Регистрационный номер передвижного объекта"
    QPushButton* AutoButton;
    QPushButton* RegisterButton;
    QPushButton* CancelButton;

    void RegisterPayer();

private:
    QString inn_;
    bool subjectHadOkato_ = true;
};

// Registers the dialogs' openers with the module's windows.
void RegisterRegistrationWindows();

}   // namespace impactreg
