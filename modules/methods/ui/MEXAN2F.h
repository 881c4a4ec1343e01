#pragma once
// The window of the machining method: the technology, machine type, kind of equipment, operation
// and wheel diameter with the rules that enable them and what a change of them clears, the
// machines, local exhaust and cooling inputs, the composition of the processed metal, and the
// calculation and report over the machining tables; the summary print of the marked calculations.

#include "modules/methods/ui/OlderInputForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class TKVGrid;

namespace methodbook {

class TMEXAN2F final : public TOlderInputForm
{
public:
    TMEXAN2F(QWidget* owner, int sourceNumber, int calculationNumber);
    ~TMEXAN2F() override;

    std::unique_ptr<TkvIBDataSet> TAB_ZV;   // TABMEX2: the composition of the input row
    TDataSource* ZvSource;

    QComboBox* DBComboBox1;   // technology
    // Technologies 3 and 5: machine type, kind, operation, diameter.
    QGroupBox* Group1;
    QComboBox *DBComboBox5, *DBComboBox6, *DBComboBox7, *DBComboBox8;
    // The other technologies: operation, kind, diameter.
    QGroupBox* Group2;
    QComboBox *DBComboBox2, *DBComboBox3, *DBComboBox4;
    QCheckBox *DBCheckBox1, *IspCheckBox;
    QComboBox* ComboBox1;   // kind of cooling
    TDBEdit *KolEdit, *Kol2Edit, *KoefEdit, *StepEdit, *PowerEdit, *VremEdit;
    TKVGrid* ZvGrid;
    QAction *AddAct, *Action11;

    int Technology() const { return technology_; }

    void DBComboBox1Click(int technology);
    void DBComboBox5Click(int machineType);
    void DBComboBox6Click(int kind);
    void DBComboBox7Click(int operation);
    void DBComboBox2Click(int operation);
    void DBComboBox3Click(int kind);
    void DiameterClick(int diameter);
    void ComboBox1Click(int cooling);
    void DBCheckBox1Click(bool checked);
    void IspClick(bool checked);
    // Clears the inputs of the row, its compositions and results.
    void Action6Execute();
    // Deletes the compositions and results of the input row.
    void Action13Execute();
    // The defaults of technologies 3 and 5 after a kind or operation is chosen.
    void Action12Execute();
    // The picker of the composition: the metals and components the row has no row for yet.
    void Action11Execute();

    bool Calculate() override;
    void PrintReport() override;

protected:
    void FillInputRow(TDataSet* row) override;

private:
    void readState();
    void fillLists();
    void enableEditors();
    void openComposition();
    void setExhaustEditors();
    int inputInt(const char* name) const;

    int technology_ = 0, previousTechnology_ = 0;
    int kind_ = 0, previousKind_ = 0;
    int operation_ = 0, previousOperation_ = 0;
    int machineType_ = 0;
};

QDialog* OpenMachiningWindow(int sourceNumber, int calculationNumber);
// The marked machining calculations of the enterprise and their totals.
void PrintMachiningSummary(int sourceNumber);

}   // namespace methodbook
