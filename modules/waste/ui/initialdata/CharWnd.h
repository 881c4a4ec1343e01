#pragma once
// The treatment installations behind a waste: the water-treatment, gas- and dust-cleaning or
// waste-water treatment sources of a facility row, each with the pollutants it removes and the
// equipment for dewatering its sludge. The header shows the caller's step, its waste and the
// quantity of sludge.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

class QComboBox;
class QLabel;
class QTabWidget;

namespace waste {

class TCharWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    // Mode: 1 water treatment, 2 gas cleaning, 3 waste water; AttributeId: the facility row; the
    // caller's technology data source shows the step and names the pollutants' ID_LIMIT.
    TCharWnd(int mode, const QString& attributeId, TDataSource* callerSource);
    ~TCharWnd() override;

    int Mode;
    QString AttributeId;
    TDataSource* CallerSource;
    bool PollutantGuard = true;   // raised: a pollutant row the grid starts by itself is cancelled
    TkvIBDataSet* Sources;
    TkvIBDataSet* Pollutants;
    TDataSource* SourceSource;
    TDataSource* PollutantSource;
    TKVGrid* SourceGrid;
    TKVGrid* PollutantGrid;
    QTabWidget* PageControl;
    QComboBox* MethodBox;
    QWidget* MoistureRow;
    QWidget* DailyQuantity;   // the daily quantity with its labels; not in gas cleaning
    QLabel* QuantityLabel;
    QAction* AddAct;
    QAction* ChangeAct;
    QAction* DelAct;
    QAction* EquipmentAct;
    QAction* DeviceAct;
    QAction* FindAct;

    void Add();
    void PickPollutant(bool insert);
    void Change();
    void PickDevice();
    void DeleteCurrent();
    void ShowMethod();
    void FinishEditing() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateActions();
    void buildHeader();
    void resizeColumns();
    // The caller's waste row: the master of its technology data set.
    TDataSet* callerWastes() const;
};

void ShowSourceCharacteristics(int mode, const QString& attributeId, TDataSource* callerSource);

void RegisterSourceCharacteristicWindows();

}   // namespace waste
