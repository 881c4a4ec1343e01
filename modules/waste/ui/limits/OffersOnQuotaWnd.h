#pragma once
// The proposals on an enterprise's disposal limit, waste by waste: the normative generation, the
// receipt and the maximum storage of each waste (typed in the enterprise's worksheet, computed in a
// project), its placement at objects of others with their purposes and at own objects beside the
// storage sites, and the proposal forms.

#include "modules/waste/core/limits/OffersOnQuota.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

class QCheckBox;
class QLineEdit;
class QMenu;
class QTabWidget;

namespace waste {

class TOffersOnQuotaWnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    // The window of the project or worksheet; worksheet mode is switched on by its opener.
    static TOffersOnQuotaWnd* CreateForProposal(QObject* owner, const QString& projectId);
    ~TOffersOnQuotaWnd() override;

    int DataType = -1;
    bool WorksheetMode = false;
    TProposalPeriod Period;

    TkvIBDataSet* WasteCard = nullptr;   // B1001OT
    TkvIBDataSet* Amounts = nullptr;     // the worksheet's row, or WASTE_SMCALC in a project
    TkvIBDataSet* Suppliers = nullptr;   // WASTE_SUPPLIERS
    TkvIBDataSet* Purposes = nullptr;    // WASTE_PURPOSES
    TkvIBDataSet* Own = nullptr;         // WASTE_ACCOMODATION with the storage sites
    TDataSource* WasteSource = nullptr;
    TDataSource* CardSource = nullptr;
    TDataSource* AmountSource = nullptr;
    TDataSource* SupplierSource = nullptr;
    TDataSource* PurposeSource = nullptr;
    TDataSource* OwnSource = nullptr;

    TKVGrid* WasteGrid = nullptr;
    TKVGrid* SupplierGrid = nullptr;
    TKVGrid* PurposeGrid = nullptr;
    TKVGrid* OwnGrid = nullptr;
    QTabWidget* Pages = nullptr;   // "На объектах общегородских,муниципальных,иных", "На собственных объектах"
    QList<TDBEdit*> AmountEdits;   // generation, receipt, storage: in the waste's unit, then in tonnes
    QLabel* DensityLabel = nullptr;
    TDBEdit* DensityEdit = nullptr;
    QLabel* DensityUnitLabel = nullptr;
    QLineEdit* RegionEdit = nullptr;
    QCheckBox* SupplierNoPrintBox = nullptr;
    QCheckBox* OwnNoPrintBox = nullptr;
    QMenu* PrintMenu = nullptr;
    QList<QAction*> ProjectPrintItems;   // the two prints of a project and the separator under them

    QAction* AddAct = nullptr;
    QAction* SelectAct = nullptr;
    QAction* DelAct = nullptr;
    QAction* PrintAct = nullptr;
    QAction* KobrAct = nullptr;
    QAction* ClearKobrAct = nullptr;
    QAction* GroroAct = nullptr;
    QAction* KorAct = nullptr;
    QAction* ClearKorAct = nullptr;
    QAction* DelTool = nullptr;   // the tool bar's Удалить, shown while docked

    void UpdateData() override;
    void FinishEditing() override;
    // Switches the window to the worksheet: amounts typed by hand, the wastes list editable.
    void SetWorksheetMode(bool on);
    // The unit of the current waste on the amounts and the placement grids.
    void ShowConv();
    // Mode 0 adds wastes from the directory, 1 replaces the current one.
    void AddWaste(int mode);
    // True refuses the waste: already listed (the list moves to it) or without a unit.
    bool CheckID_Waste(const QString& wasteId, bool warn);
    // Mode 0 makes a new row, 1 changes the current one.
    void AddSupplier(int mode);
    void AddPurposes(int mode);
    void GetPoligon(int mode);
    void ChangeAddPar(const QString& field, const QString& classifier, const QString& filter);
    void ChangeAccomodPar(const QString& field, const QString& classifier, const QString& filter);
    void DeleteCurrent();
    // Form 0 and 1: the regulation forms over WASTE_PRINTLIMIT02 and 03.
    void PrintNewLimit(int form);
    void PrintTemplate(const QString& name);

protected:
    void UpdateActions() override;
    void ResizeAll() override;
    void DockedModeChanged(bool docked) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TOffersOnQuotaWnd(QObject* owner, const QString& projectId);
    void buildActions();
    void buildWindow();
    QWidget* buildAmounts(QWidget* parent);
    QWidget* buildSuppliersPage();
    QWidget* buildOwnPage();
    void buildPrintMenu();
    void openAmounts();
    void setReportState();
    void journal(const QString& note, const QString& table, const QString& rowId, int action);
    QString wasteText(const char* field) const;
    bool storageSiteRow() const;
    void refreshSupplierPanel();
    void refreshOwnPanel();
};

// Task 5050: the enterprise's worksheet (without a project id, the one of the module's enterprise
// and region), modal and maximised.
void ShowOffersOnQuotaWnd(const QString& projectId = QString());
void RegisterOffersOnQuotaWindows();

}   // namespace waste
