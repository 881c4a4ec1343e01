#pragma once
// The raw-material balance of the enterprise in one of two kinds fixed when the window opens: the
// movement of each raw material (how much enters production and where it goes), or the processes
// that use it with their products and the wastes it becomes. Raw materials are marked for printing
// and the window prints the balance tables of the project document.

#include "modules/waste/ui/inventory/InventoryWnd.h"

class QTabWidget;
class QSplitter;
class QToolButton;

namespace waste {

class TSourceMoveWnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    static constexpr int WasteSlots = 5;

    TSourceMoveWnd(QObject* owner, const QString& projectId, int balanceKind);
    ~TSourceMoveWnd() override;

    const int BalanceKind;
    int DataCollection = -1;   // SPISOK.OTX of an enterprise with subdivisions, -1 without
    TkvIBDataSet* WASTE_RAWMATERIAL = nullptr;
    TkvIBDataSet* WASTE_TECHNO = nullptr;        // the processes of a raw material (WASTE_RAWTECHNO)
    TkvIBDataSet* WASTE_RAWMATPROD = nullptr;    // the products of a process
    TkvIBDataSet* WASTE_RAWMATWASTE = nullptr;   // the wastes of a process, one row
    TDataSource* RawSource = nullptr;
    TDataSource* TechnoSource = nullptr;
    TDataSource* ProductSource = nullptr;
    TDataSource* WasteSource = nullptr;
    TKVGrid* KVGrid = nullptr;        // raw materials
    TKVGrid* TechnoGrid = nullptr;    // processes
    TKVGrid* ProductGrid = nullptr;   // products
    QSplitter* Splitter = nullptr;
    QTabWidget* PageControl = nullptr;    // one page by the balance kind
    QTabWidget* LowerPages = nullptr;     // receipt, use, wastes of a process
    QToolButton* UnitButtons[3] = {};   // raw material or process, product, wastes
    QToolButton* PickWasteButtons[WasteSlots] = {};
    QToolButton* ClearWasteButtons[WasteSlots] = {};
    QToolButton* PrintButton = nullptr;
    QAction* AddAct = nullptr;
    QAction* SelectAct = nullptr;
    QAction* DelAct = nullptr;
    QAction* DelPeriodAct = nullptr;
    QAction* CheckAct = nullptr;
    QAction* CopyRawMatAct = nullptr;
    QAction* SelEI1Act = nullptr;
    QAction* SelEI2Act = nullptr;
    QAction* SelEI3Act = nullptr;
    QAction* PrintAct = nullptr;
    QAction* Print01Act = nullptr;
    QMenu* PrintMenu = nullptr;      // the "Печать" tool button's items
    QMenu* BalanceMenu = nullptr;    // pops up under "Печать" in kind 1 with a project
    QList<QAction*> BalancePrintActs;   // BalanceMenu's items

    void UpdateData() override;
    void ResizeColumns(int grid);
    // Target: 0 add a raw material, 1 change it, 2 change the process row, 3 change the product row,
    // 4 add a product.
    void ChangeAddPar(int target, const QString& field, const QString& current, const QString& filter,
                      const QString& classifier);
    // Mode: 0 add a process, 1 change its shop.
    void AddShop(int mode);
    void PickWaste(int slot);
    void ClearWaste(int slot);
    // Which: 1 raw material (kind 0) or process (kind 1), 2 product, 3 wastes.
    void ChangeUnit(int which);
    void ToggleMark();
    void CopyRawMaterials();
    void DeleteCurrent();
    void PrintBalance();
    void PrintTemplate(const QString& name, int reportType);
    void FinishEditing() override;

protected:
    void ResizeAll() override;
    // A grid's columns are fitted whenever its viewport changes size; the hand shows over the print
    // marks.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void UpdateActions() override;

private:
    void buildActions();
    void buildWindow();
    QWidget* buildMovementPage();
    QWidget* buildProcessPage();
    QWidget* buildWastesPage();
    void addSelection();
    void changeSelection();
    QString projectNote() const;
};

void RegisterRawBalanceWindows();

}   // namespace waste
