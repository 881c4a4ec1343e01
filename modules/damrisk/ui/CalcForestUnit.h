#pragma once
// The pit-fire window: the inputs of a damage calculation of a fire in a pit or of jet outflow,
// taken from accidents the hazard register has computed. Each of the three partial calculations
// picks an accident through the register's own picker and copies its results into the calculation
// row of USH_FOREST_CALC; nothing is computed here.

#include "shared/forms/ModuleShell.h"
#include "shared/forms/VestraForm.h"

class QComboBox;
class QPushButton;
class QToolButton;
class TDBEdit;
class TDBMemo;
class TDataSource;
class TkvIBDataSet;

namespace damrisk {

class TCalcForestForm : public TVestraForm
{
    Q_OBJECT

public:
    TCalcForestForm();
    ~TCalcForestForm() override;

    // Opens the calculation row, making it when there is none, and the accident it shows.
    void SchemaSync() override;
    void ReloadAccident();
    // "Выбор аварии".
    void SpeedButton1Click();
    // The "Расчет" of a section: 1 outflow intensity, 2 flame geometry, 3 heat flux.
    void actCalc1Execute(int tag);

    QString CalcId;
    TkvIBDataSet* Calc = nullptr;
    TkvIBDataSet* Accident = nullptr;

    QToolButton* SpeedButton1 = nullptr;
    QComboBox* GroupBox = nullptr;   // "Группа сценариев"
    QPushButton* CalcButton1 = nullptr;
    QPushButton* CalcButton2 = nullptr;
    QPushButton* CalcButton3 = nullptr;
    TDBEdit* G1Edit = nullptr;
    TDBEdit* G2Edit = nullptr;
    TDBEdit* S1Edit = nullptr;
    TDBEdit* S2Edit = nullptr;
    TDBEdit* SignsEdit = nullptr;
    TDBEdit* PlaceEdit = nullptr;
    TDBEdit* DateEdit = nullptr;
    TDBEdit* SubstanceEdit = nullptr;
    TDBMemo* NoteMemo = nullptr;

private:
    // The register's picker on the kinds of the filter: the chosen accident's ID, empty for none.
    QString PickAccident(const QString& filter);

    TDataSource* calcSource_ = nullptr;
    TDataSource* accidentSource_ = nullptr;
};

// Opens the window on the calculation "IDCalc" of the parameter text names; an error without it.
void ShowPitFireWindow(const QString& enterpriseCode, const QString& regionCode, const QString& params);
void RegisterPitFireWindow(TShellOpeners& openers);

}   // namespace damrisk
