#pragma once
// The window of the battery works method: the kind of work and its process with what a change of
// them clears, the charging inputs with the list of batteries or the melting inputs, and the
// calculation and report over the battery tables.

#include "modules/methods/ui/OlderInputForm.h"

class QComboBox;
class QGroupBox;
class TKVGrid;

namespace methodbook {

class TBATTARYF final : public TOlderInputForm
{
public:
    TBATTARYF(QWidget* owner, int sourceNumber, int calculationNumber);
    ~TBATTARYF() override;

    std::unique_ptr<TkvIBDataSet> TAB2;   // TABBAT21: the batteries of the input row
    TDataSource* BatterySource;

    QComboBox *KindCombo, *ProcessCombo;
    QGroupBox *ChargingGroup, *MeltingGroup;
    TDBEdit *KolEdit, *CiklEdit, *Name2Edit, *Name3Edit, *Kol2Edit, *PlEdit, *VrEdit;
    TKVGrid* BatteryGrid;
    QAction *AddAct, *DelBatteryAct;

    int Kind() const { return kind_; }
    void KindClick(int kind);
    void ProcessClick(int process);
    bool OpActUpdate() override;

    bool Calculate() override;
    void PrintReport() override;

protected:
    void FillInputRow(TDataSet* row) override;

private:
    void fillProcesses();
    void showInputs();
    int inputInt(const char* name) const;

    int kind_ = 0, previousKind_ = 0;
    int process_ = 0;
};

QDialog* OpenBatteryWorksWindow(int sourceNumber, int calculationNumber);

}   // namespace methodbook
