#pragma once
// Where each waste of a project or of the enterprise's data is stored: the wastes, for each its
// storage sites with containers, term, operation, capacities and the limit and planned amounts, the
// removal of the waste from each site, and the waste's yearly figures. It opens the site picker, the
// site card and the monitoring of a site, and prints the storage forms.

#include "modules/waste/ui/inventory/InventoryWnd.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;
class TDBEdit;

namespace waste {

class TFStorageWnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    // ProjectId "777": the enterprise's newest project.
    TFStorageWnd(QObject* owner, const QString& wasteId, const QString& projectId);
    ~TFStorageWnd() override;

    bool NewestFlag = false;
    int CollectKind = -1;
    TkvIBDataSet* Sites;
    TkvIBDataSet* Transport;
    TkvIBDataSet* WasteProps;   // B1001OT
    TkvIBDataSet* Figures;      // WASTE_SMCALC
    TDataSource* WasteSource;
    TDataSource* SiteSource;
    TDataSource* TransportSource;
    TDataSource* PropsSource;
    TDataSource* FiguresSource;
    TKVGrid* WasteGrid;
    TKVGrid* SiteGrid;
    TKVGrid* TransportGrid;
    QTabWidget* PageControl;
    QCheckBox* NoPrintBox;
    QComboBox* RemovalBox;
    QLabel* TotalsLabel;
    QLabel* PropertyLabel;
    TDBEdit* PropertyEdit;
    QList<QWidget*> SecondUnitWidgets;   // hidden for wastes without a second unit
    QList<QWidget*> PickerButtons;
    QAction* InsertAct;
    QAction* DeleteAct;
    QAction* DeleteInPeriodAct;
    QAction* ClassifierAct;
    QAction* MonitorAct;
    QAction* InfoAct;
    QAction* MapAct;
    QAction* MapSitesAct;   // the sites' map, as the button
    QAction* MapSiteAct;    // the map of the current site
    QMenu* FillMenu;
    QMenu* PrintMenu;
    QList<QAction*> PrintActs;
    QStringList ProjectIds;   // of the fill menu's items, by position

    void UpdateData() override;
    void FinishEditing() override;
    TKVGrid* ActiveGrid() const { return activeGrid_; }
    void SetActiveGrid(TKVGrid* grid);
    void AddSite(bool change);
    void AddRemoval(bool change, const QString& column);
    void DeleteCurrent();
    void DeleteSiteInPeriod();
    void FillFromMenu(int index);
    void Print(int entry);
    Q_INVOKABLE void ResizeColumns(int gridIndex);

protected:
    void ResizeAll() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void applyUnitView();
    void applySiteEditMode();
    void updateActions();
    void updateTotals();
    void fillProjectMenu();
    void pickSiteText(const char* classifier, const char* nameTable, const char* codeColumn, const char* field);

    TKVGrid* activeGrid_ = nullptr;
    QString newestYear_, newestGodEnd_, newestNote_;
};

void RegisterStorageWindows();

}   // namespace waste
