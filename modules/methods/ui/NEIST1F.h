#pragma once
// The window of the unorganised sources method: the technology and operation that decide the
// inputs shown and the formula, the material with its deposit, the reference lists behind the
// inputs, the blast-charge dialog, and the calculation and reports over the method's tables; the
// print of the enterprise's marked calculations.

#include "modules/methods/ui/OlderInputForm.h"

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;

namespace methodbook {

class TNEIST1F final : public TOlderInputForm
{
public:
    TNEIST1F(QWidget* owner, int sourceNumber, int calculationNumber);

    QComboBox *TechnologyCombo, *OperationCombo, *MaterialCombo, *DepositCombo;
    QLabel* DepositLabel;
    QWidget *OperationRow, *MaterialRow;
    QGroupBox *StorageGroup, *TransportGroup, *FuelGroup, *RockGroup, *DrillingGroup, *BlastingGroup, *CoalGroup;
    TDBEdit *PlEdit, *FplEdit, *KoldnEdit, *SumgEdit, *SumtEdit;

    int Technology() const { return technology_; }
    int Operation() const { return operation_; }

    void TechnologyClick(int technology);
    void OperationClick(int operation);
    void MaterialClick(int material);
    void DepositClick(int deposit);
    // Sets a reference column of the input row from its list (coal grade and drilling method refill
    // the lists that depend on them).
    void LookupClick(const char* field, int key);
    // Deletes the result rows of the input row and remembers the material.
    void Action9Execute();
    // The blast charge: the dialog over the input row, then the charges it gives.
    void Action11Execute();
    bool OpActUpdate() override;

    bool Calculate() override;
    void PrintReport() override;

protected:
    void FillInputRow(TDataSet* row) override;

private:
    struct TLookup
    {
        QComboBox* Combo;
        const char* Field;
        QString Select;
    };
    QComboBox* lookup(QWidget* parent, const char* field, const QString& select);
    void refillLookups();
    void layOut();
    int inputInt(const char* name) const;

    std::vector<TLookup> lookups_;
    int technology_ = 0, previousTechnology_ = 0;
    int operation_ = 0;
    int material_ = 0;
};

// The dialog "Величина заряда ВВ " over the input row: the unit of the blasted block and the group
// of inputs of that unit.
class TBlastChargeForm final : public QDialog
{
public:
    TBlastChargeForm(QWidget* owner, TDataSource* input);

    QComboBox* UnitCombo;
    QGroupBox *TonnesGroup, *CubicGroup;

    void UnitClick(int unit);

private:
    TDataSource* input_;
};

QDialog* OpenUnorganisedSourcesWindow(int sourceNumber, int calculationNumber);
// The marked calculations of the enterprise and their totals.
void PrintUnorganisedSourcesResults();

}   // namespace methodbook
