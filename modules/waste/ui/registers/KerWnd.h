#pragma once
// The public register of complex environmental permits (KLNKER): the permits with their holders and
// objects, the cadastral numbers of each permit's land plots, the reference of best available
// techniques, the enterprises of the database that belong to the permit's object, and the way to
// the register of negative-impact objects and to the public web registers.

#include "modules/waste/core/inventory/InventoryScope.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

class QCheckBox;
class QComboBox;

namespace waste {

class TNatureUserPanel;

class TPublicKERWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    TPublicKERWnd(const TNamedSql& condition, int mode);
    ~TPublicKERWnd() override;

    int Mode;                 // 0 from the task dispatcher, 1 from the negative-impact register
    TNamedSql Condition;      // the caller's condition on alias K
    TNamedSql Extra;          // a filter item's
    QStringList RegionKeys;

    TkvIBDataSet* Permits;
    TDataSource* PermitSource;
    TkvIBDataSet* Plots;
    TDataSource* PlotSource;
    TKVGrid* Grid;
    TKVGrid* PlotGrid;
    QComboBox* RegionBox;
    QCheckBox* ShowEnterprisesBox;
    TNatureUserPanel* EnterprisePanel;
    QAction* OnvAct;
    QAction* OnvDataAct;
    QAction* RegistryAct;
    QAction* ShowPlotAct;
    QAction* InsertAct;
    QAction* DeleteAct;
    QAction* FindAct;
    QAction* ReferenceAct;
    QAction* FilteredReferenceAct;

    void LoadPermits();
    void LoadPlots();
    void ApplyExtra(const TNamedSql& condition);
    void ShowPlot();
    void DeletePlot();
    // The reference of best available techniques: filtered (true) or starting on the permit's.
    void ShowReference(bool filtered);
    // The catalogue filter of the permit's reference and order.
    QString ReferenceFilter() const;
    QString Text(const char* field) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    QString orderField_;
    bool orderDescending_ = false;
    TOpenRegisterWindow openMark_;
};

// Sets the module's region to the whole country, shows the register and frees it.
void ShowPublicKerWnd(const TNamedSql& condition, int mode);
void RegisterKerWindows();

}   // namespace waste
