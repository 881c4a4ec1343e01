#pragma once
// The window of the galvanic coating method: the type of operation, the operation and the bath
// solution with what a change of them clears, the bath's inputs by the kind of process, and the
// calculation and report over the galvanic tables; the summary print of the marked calculations.

#include "modules/methods/ui/OlderInputForm.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class TDBMemo;

namespace methodbook {

class TGALV1F final : public TOlderInputForm
{
public:
    TGALV1F(QWidget* owner, int sourceNumber, int calculationNumber);
    ~TGALV1F() override;

    std::unique_ptr<TkvIBDataSet> TAB_MA;   // the solutions of the current type and operation
    TDataSource* MaSource;

    QComboBox *TypeCombo, *OperationCombo, *SpeedCombo, *TemperatureCombo, *ProcessCombo, *Kf5Combo, *Kf4Combo;
    TDBMemo* SolutionMemo;
    QPushButton* SolutionButton;   // the solution picker
    QCheckBox* SurfactantBox;
    TDBEdit *PlEdit, *PrfEdit, *VrsEdit, *SmenEdit, *FdetEdit, *Fdet2Edit, *StepEdit, *DlEdit;

    void TypeClick(int type);
    void OperationClick(int operation);
    // The picker of the solution: a choice with "Выбор" is stored, anything else changes nothing.
    void Action9Execute();
    void ProcessClick(int process);
    void SurfactantClick(bool checked);
    // Enables "Результаты расчета" by the completeness of the inputs.
    bool OpActUpdate() override;

    bool Calculate() override;
    void PrintReport() override;

protected:
    void FillInputRow(TDataSet* row) override;

private:
    void openSolutions();
    void enableByProcess(int process);
    int inputInt(const char* name) const;

    int type_ = 0, previousType_ = 0;
    int operation_ = 0, previousOperation_ = 0;
};

QDialog* OpenGalvanicWindow(int sourceNumber, int calculationNumber);
// The marked galvanic calculations of the enterprise and their totals.
void PrintGalvanicSummary();

}   // namespace methodbook
