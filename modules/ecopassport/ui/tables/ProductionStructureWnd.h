#pragma once
// Table 4.2 of the passport: the production structure of the passport year as five linked lists:
// the shops, the productions of a shop, the technological processes of a production, the
// operations of a process and the equipment of a process or, when the shops keep their equipment
// per operation ("Техн. оп."), of an operation, with the details of the current equipment.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QCheckBox;
class QLabel;
class QToolButton;
class TDBEdit;
class TDBMemo;
class TKVGrid;

namespace naturecard {

class TwT42 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT42(QWidget* parent = nullptr);
    ~TwT42() override;

    TkvIBDataSet *TABLE42L1, *TABLE42L2, *TABLE42L3, *TABLE42L4;
    TDataSource *Source1, *Source2, *Source3, *Source4;
    TKVGrid *ShopsGrid, *ProductionsGrid, *ProcessesGrid, *OperationsGrid, *EquipmentGrid;
    QWidget* OperationPanel;   // the operations' caption and grid
    TDBMemo* MarMemo;
    TDBMemo* OkpMemo;
    QToolButton* OkpButton;
    QCheckBox *AtBox, *BoBox, *TvBox;
    TDBEdit *NizEdit, *VrsEdit, *VrgEdit;
    QAction *PrintGostAct, *PrintModifiedAct, *OperationAct;

    bool IsSummaryMode() const override { return summary_; }
    void SetSummaryMode(bool value) override;

    // Inserts a row into the list that has the focus, when its parent row is saved.
    void AddActExecute();
    // Asks and deletes the current row of the list that has the focus.
    void DelActExecuteOnFocus();
    // "Техн. оп.": every shop of the year keeps its equipment the other way.
    void OperationActExecute();
    // Each list's picker (the gesture of a double click on it).
    void PickProduction();
    void PickProcess();
    void PickOperation();
    void PickEquipment();
    void PickGrouping();
    // A flag box clicked: AT_, BO or TV of the saved current equipment row.
    void FlagClicked(QCheckBox* box, const QString& field);
    void Print(bool modified);

protected:
    void PostPendingRows() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The data set of the list that has the focus; none with the focus elsewhere.
    TkvIBDataSet* focusedList() const;
    // Posts a shop being inserted; false when no saved shop is current.
    bool shopSaved();
    void openShops();
    // Hangs the equipment under the operations or the processes as the current shop says.
    void applyMode();
    void showFlags();
    // Each list's name column takes what its other columns leave.
    void fitNameColumns();

    std::unique_ptr<TkvIBDataSet> details_[4];
    bool summary_ = false;
};

}   // namespace naturecard
