#pragma once
// The enterprise's vehicle card: the vehicle rows of one year and region by kind, chosen codes
// with the rules they derive, the pollutant lists that follow complete rows, the calculation print,
// the fee call for vehicles, form 3320 of the Java host and the transfer of a reporting year into
// the project; and its year dialog.

#include "modules/air/ui/VehicleCardForm.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class TVehicleChooser;

class TB401NOVF final : public TVehicleCardForm
{
    Q_OBJECT

public:
    // Period: the current period, 1 to 4 a quarter, 0 the year.
    explicit TB401NOVF(QObject* caller = nullptr, int period = 0);
    ~TB401NOVF() override;

    QComboBox* RnBox;
    TkvIBDataSet* RnDS;
    TkvIBDataSet* TABPEC1;
    TkvIBDataSet* B416;
    TkvIBDataSet* PEC_IT;
    TkvIBDataSet* YEA1;
    TVehicleChooser* Chooser;
    QToolButton* FuelButton;
    QAction* Action2;    // "Выбор "
    QAction* Action6;    // fuel picker
    QAction* Action5;    // "Расчет"
    QAction* PaymentAct;
    QAction* N8;         // form 3320
    QAction* Action10;   // year transfer

    QString CardRegion() const { return cardRegion_; }
    // Makes the region of the combo's row the card's and opens its rows.
    void SetCardRegion(int index);

    void UpdateCardActions();
    void ChooseCode();
    void ChooseFuel();
    void CopyVehicle();
    void PrintCalculation();
    void CallEmissionFee();
    void ShowForm3320();
    void TransferYear();
    // Runs the transfer of Year into the project; an error is rolled back and shown.
    void CopyYear(int year);

protected:
    QString VehicleEnterprise() const override;
    QString VehicleRegion() const override { return cardRegion_; }
    QString VehicleRegionName() const override;

private:
    void vehicleEditStarts();
    void vehiclePosted();
    void storeChoice(VehicleColumn column, int code);

    int period_;
    QString cardRegion_;
    VehicleCodes editStart_;
};

// "Выбор года ": the reporting years the project may take its vehicles from.
class TB401_VIBGF final : public QDialog
{
    Q_OBJECT

public:
    // Years: the distinct years of the enterprise's vehicle rows.
    TB401_VIBGF(QWidget* parent, const QList<int>& years);

    QComboBox* YearBox;
    QPushButton* TransferButton;   // "Перенос года"
    QPushButton* CancelButton;

    // The year taken; 0 when none.
    int ChosenYear() const;
};
