#pragma once
// The car-park window: one calculation of the car-park method (its scheme, storage condition,
// settlement, parking territory runs, objects and vehicle groups with their months), the
// calculation, the report and the transfer of its results. The window is the frame on which the
// vehicle methods build: its data sets follow the rows of TCarParkData.

#include "modules/methods/core/CarParkData.h"
#include "modules/methods/ui/MethodRowForm.h"

#include <memory>

class QGroupBox;
class QPushButton;
class TKVGrid;

namespace methodbook {

class TAVTF final : public TMethodRowForm
{
public:
    TAVTF(TListRastForm* list, std::int64_t calculationId);
    ~TAVTF() override;

    TCarParkData Data;
    std::unique_ptr<TkvIBDataSet> Objects, Groups, Months;
    TDataSource *ObjectSource, *GroupSource, *MonthSource;

    // Choices of the calculation row and of the current group (item data: the ID).
    QComboBox *SchemeBox, *StorageBox, *SettlementBox, *ParkingBox;
    QComboBox *CategoryBox, *EngineBox, *YearBox, *CharBox, *ControlBox, *NeutralizerBox;
    QLabel *StorageLabel, *CharLabel, *NeutralizerLabel;
    TKVGrid *ObjectGrid, *GroupGrid;
    QWidget *ObjectPanel, *RampPanel, *RunPanel, *DrivePanel;
    QGroupBox* GroupPanel;
    QPushButton *SredButton, *MaxButton, *DaysButton, *ProbButton, *Prob2Button, *DriveButton;
    QAction *AddObjectAct, *DelObjectAct, *AddGroupAct, *DelGroupAct, *DelAct;

    int PreviousScheme = 0;
    int GroupView = 0;   // 0: the months follow the current object's group; 1: any group

    int Scheme() const { return Int(QStringLiteral("IDSX")); }
    int StorageCondition() const { return Int(QStringLiteral("USL")); }
    int Category() const;
    static double Of(const TDataSet& dataSet, const char* column);

    // ---- the choices, as the lists make them ----
    void SetScheme(int scheme);
    void SetStorageCondition(int storage);
    void SetSettlement(int settlement);
    void SetParkingType(int type);
    void SetCategory(int category);
    void SetEngineType(int engine);
    void SetGroupValue(const QString& column, const QVariant& value);

    // ---- the lists ----
    void AddObject();
    void AddGroup();
    // Deletes the current row of the data set after "Удалить запись?".
    void DeleteRow(TDataSet* dataSet);
    void SetGroupView(int view);
    // Makes the current group's months from the settlement (Action16).
    void BuildMonths();
    // Before a calculation and after a change of storage condition, settlement or parking type.
    void PrepareGroups();
    // Re-reads what the rows' routines changed in the database.
    void Reread();

    // ---- the parameter dialogs ----
    void EditDailyCounts();    // average number per day
    void EditWorkingDays();
    void EditPeakCounts();
    void EditRunOut();
    void EditRunIn();
    void EditDrive();

    void UpdateVisibility();
    bool ResultsReady() const;

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override { return ResultsReady(); }
    void done(int result) override;

private:
    void buildLayout();
    void openDataSets();
    void reopenGroups();
    void reopenMonths();
    void fillGroupLists();
    void syncBoxes();
    void captionCounts(bool opening);
    bool postGroup();
    bool coldDrive() const;
    QVariant rowIds() const;
    void afterMonthDialog();
    // The runs of the parking territory from the nearest and farthest place (LP11/LP12 or LP21/LP22).
    void editRun(bool returning);
    // The settlement or parking type of the calculation, after which the periods are prepared anew.
    void setPeriodSource(const QString& column, int id);
    bool syncing_ = false;
};

}   // namespace methodbook
