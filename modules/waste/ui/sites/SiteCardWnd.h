#pragma once
// The card of one storage site or disposal object of the register: codes, name, area and capacities
// (in total and by hazard class), location, register number, permit documents, protection systems,
// monitoring kinds, arrangement kinds and the wastes placed there with their planned and placed
// amounts. Modal through ShowStorageObjectInfo, or docked in the site list following its row.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

class QComboBox;
class QLabel;
class QTabWidget;

namespace waste {

class TAddInfoWKLTSWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    // ListMode 1: the group's period wastes the journals place here, their planned amount editable;
    // 0: the wastes with a storage row here. Master: the site list's source (docked).
    TAddInfoWKLTSWnd(QObject* owner, int listMode, TDataSource* master, const QString& condition, const QString& id);
    ~TAddInfoWKLTSWnd() override;

    int ListMode;
    bool ReadOnly = false;
    bool ConditionRefused = false;
    QDate PeriodStart;
    QDate PeriodEnd;
    TkvIBDataSet* Site;
    TkvIBDataSet* Systems;       // WASTE_SZ
    TkvIBDataSet* Monitoring;    // WASTE_SM
    TkvIBDataSet* Arrangement;   // WASTE_OB
    TkvIBDataSet* Wastes;
    TDataSource* SiteSource;
    TDataSource* SystemSource;
    TDataSource* MonitoringSource;
    TDataSource* ArrangementSource;
    TDataSource* WasteSource;
    QTabWidget* PageControl;
    TKVGrid* SystemGrid;
    TKVGrid* MonitoringGrid;
    TKVGrid* ArrangementGrid;
    TKVGrid* WasteGrid;
    QComboBox* NormBox;
    QComboBox* ImpactBox;
    QLabel* PlannedTotal;
    QLabel* PlacedTotal;
    QList<QWidget*> EditableControls;   // the pickers of "Код:", "Местоположение:", the territory and the boxes
    QAction* InsertAct;
    QAction* ClassifierAct;
    QAction* DeleteAct;
    QAction* PrintAct;
    QAction* FindAct;

    // Read-only: no pickers, boxes or list actions.
    void SetReadOnly(bool readOnly);
    void AddListRow(bool change);
    void DeleteListRow();
    void FinishEditing() override;

private:
    void buildWindow();
    void loadWastes();
    void updateActions();
    void pickSiteCode(const char* classifier, const char* field);
    TKVGrid* focusedList() const;
    bool insertGuard_ = true;
    bool embedded_ = false;
};

void RegisterSiteCardWindows();

}   // namespace waste
