#pragma once
// The welding method's window: the technology of the calculation, its processes, the materials of
// a process and the compositions (or thicknesses) of a material, the panels each technology shows,
// and the calculation, report and transfer over the welding tables.

#include "modules/methods/ui/OlderMethodForm.h"

#include <map>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class TDataSource;
class TKVGrid;
class TLookupEdit;

namespace methodbook {

class TSVARK1F final : public TOlderMethodForm
{
public:
    TSVARK1F(QWidget* owner, int sourceNumber, int calculationNumber);
    ~TSVARK1F() override;

    std::unique_ptr<TkvIBDataSet> TechDS;   // TABSV2: the technology row
    std::unique_ptr<TkvIBDataSet> kvDataSet; // TABSV3: the process rows of the technology
    std::unique_ptr<TkvIBDataSet> TAB_MAT;  // TABSV4: the materials of the current process
    std::unique_ptr<TkvIBDataSet> TAB_SOST; // TABSV5: the compositions of the current material
    TDataSource *TechSource, *ProcSource, *MatSource, *SostSource;

    QComboBox* DBComboBox1;   // technology
    // Technology 20: the metals, the process and one of the grids of cutting details.
    QGroupBox* Tech20Panel;
    QComboBox* DBComboBox3;
    TKVGrid *MetalGrid, *ElectrodeGrid, *CutHoursGrid, *CutLengthGrid;
    QLabel* ElectrodeLabel;
    TKVGrid *ProcGrid, *MatGrid, *SostGrid;
    QGroupBox *TechPanel, *ProcPanel, *MatGroup, *NaplPanel, *SostPanel, *PowerPanel, *FrictionPanel, *SteelPanel,
        *HoursPanel;

    int Technology() const { return technology_; }
    int Mode() const { return mode_; }
    int Process() const { return process_; }

    TLookupEdit* NaplEdit;   // the material's surfacing pollutant
    QAction *SelTechProcAct, *SelMatAct, *Action10, *Action12, *Action13, *Action14;

    // A process of technology 20 chosen in its selector.
    void DBComboBox3Click(int process);

    // A technology chosen in the selector.
    void DBComboBox1Click(int technology);
    void setComponentVisible();
    // The check of the surfacing pollutants, the calculation and the totals; false when stopped.
    bool Rastet();
    bool Calculate() override { return Rastet(); }
    void PrintReport() override;
    void OpenTotals() override;
    // The pickers of the process, the material, the gas composition and the surfacing pollutant.
    void SelTechProcActExecute();
    void SelMatActExecute();
    void Action12Execute();
    void Action10Execute();
    // Whether the insert and delete buttons of the grid's panel act.
    void AllowRows(TKVGrid* grid, bool allowed);
    bool RowsAllowed(TKVGrid* grid) const;
    // "Вставить запись" of a grid: a new row, then the grid's picker.
    void AddRow(TKVGrid* grid);
    // The steel rest of the process row (PROC4) from the three contents.
    void kvDataSetPROC1Change();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openDetail(TkvIBDataSet* dataSet);
    // Buttons of a grid's panel: choose, insert (append a row and choose) and delete.
    // Focuses the grid, gives it a row when it has none and opens its picker.
    void pick(TKVGrid* grid);
    // After a picker wrote the process or the material of the current row.
    void processChosen();
    void materialChosen();
    // Technology 20: the grid of cutting details of the current process.
    void showCuttingDetails();
    void fillProcessesOf20();
    void addGridButtons(QGroupBox* panel, TKVGrid* grid, QAction* choose);
    void postPending();
    void ensureRow(TkvIBDataSet* dataSet, const char* field, int value);
    void kvDataSetAfterScroll();
    void TAB_MATAfterScroll();
    void Action7Execute();   // the calculation

    int technology_ = 0;
    int previousTechnology_ = 0;
    QString technologyName_;
    int mode_ = 0;
    int process_ = 0;
    int rowCounter_ = 0;
    int lastProcess_ = 0;
    std::map<TKVGrid*, std::pair<QAction*, QAction*>> rowActions_;   // insert and delete of a grid
};

// Opens the welding window of the calculation (not shown).
QDialog* OpenWeldingWindow(int sourceNumber, int calculationNumber);

}   // namespace methodbook
