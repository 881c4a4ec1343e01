#pragma once
// "Повышающий коэффициент": the increasing coefficient of a coefficient row built from its factors,
// for the stationary calculation (KEC from KEC1 to KEC3) or the mobile one (KECP from KEC1, KECP2,
// KECP3). The caller posts the row after the dialog.

#include "shared/forms/VestraForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TDataSet;
class TDataSource;
class TDBEdit;
class TLookupList;

namespace emissionfee {

class TKecForm : public TVestraForm
{
    Q_OBJECT

public:
    // Mobile: the row's mobile fields; Year chooses the texts of the factors.
    TKecForm(QWidget* owner, TDataSet* row, bool mobile, int year);
    ~TKecForm() override;

    QWidget* Panel1;          // first and second factors, before 2016
    TDBEdit* Kec1Edit;
    QPushButton* SelectButton;   // "Выбор коэффициента"
    QCheckBox* Kec2Check;
    TDBEdit* Kec2Edit;
    QLabel* Kec3Label;        // "(Кот)" before 2016
    QLabel* Kec3Label2016;
    QCheckBox* Kec3Check;
    TDBEdit* Kec3Edit;
    TDBEdit* ResultEdit;
    QPushButton* CloseButton;

    // Puts the row into editing and sets the result from the factors.
    void Calculate();
    void SecondBoxClicked();
    void ThirdBoxClicked();

private:
    TDataSet* row_;
    TDataSource* source_;
    TLookupList* factorList_;
    QString result_, second_, third_;
};

}   // namespace emissionfee
