#pragma once
// "Исходные данные об отходах. Дополнительная информация": for each waste of the enterprise's source
// data the production steps that generate it, how each step's waste is handled, the technologies of
// its use and neutralisation or the consumers it is transferred to with the purposes of transfer,
// and on a page of its own where the waste is stored temporarily; the placement page opens the
// disposal objects library.

#include "modules/waste/ui/inventory/InventoryWnd.h"

class QLabel;
class QMenu;
class TDBEdit;
class QTabWidget;

namespace waste {

class TInv3Wnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    TInv3Wnd(QObject* owner, const QString& projectId, const QString& wasteId);
    ~TInv3Wnd() override;

    TkvIBDataSet* WASTE_TECHNO;       // the steps generating the waste
    TkvIBDataSet* WASTE_PURPOSES;     // the handling of a step
    TkvIBDataSet* WASTE_TECHREC;      // the technologies of the handling (use, neutralisation)
    TkvIBDataSet* WASTE_SUPPLIERS;    // the consumers of a transferred waste
    TkvIBDataSet* WASTE_PURPOSES_SENT;   // the purposes of transfer to a consumer
    TkvIBDataSet* B1001OT;            // density and piece weight of the waste
    TkvIBDataSet* WASTE_TEMPSTORE;    // the objects of temporary storage
    TkvIBDataSet* WASTE_WORK;         // their sums
    TkvIBDataSet* WASTE_ACCOMODATION;   // the waste's storage operation of the year
    TDataSource* WasteSource;
    TDataSource* TechnoSource;
    TDataSource* PurposeSource;
    TDataSource* TechRecSource;
    TDataSource* SupplierSource;
    TDataSource* SentSource;
    TDataSource* B1001Source;
    TDataSource* StoreSource;
    TDataSource* WorkSource;
    TDataSource* AccomodationSource;
    TKVGrid* KVGrid;      // wastes
    TKVGrid* DBGrid;      // steps
    TKVGrid* CPGrid;      // handling
    TKVGrid* TechGrid;    // technologies or consumers
    TKVGrid* SentGrid;    // purposes of transfer
    TKVGrid* StoreGrid;   // storage objects
    QTabWidget* PageControl;
    QLabel* TechTitle;
    QWidget* TechPanel;
    QWidget* SentPanel;
    QLabel* UnitParameterLabel;
    QWidget* UnitParameter;
    QWidget* SumsPanel;     // "Итого:" with the sums under their storage columns
    TDBEdit* Sums[3];
    QAction* AddAct = nullptr;
    QAction* ChangeAct = nullptr;
    QAction* DelAct = nullptr;
    QAction* DeleteTool = nullptr;   // "Удалить" of the tool bar: the step grid's menu, else DelAct
    QAction* AddInfoAct = nullptr;
    QAction* FillFromProjectAct = nullptr;
    QMenu* StepAddMenu;     // "Ввод" on the step grid
    QMenu* StepChangeMenu;  // "Выбор" on the step grid
    QMenu* StepDeleteMenu;  // "Удалить" and the clearing of a step's codes
    QMenu* FillMenu;
    QMenu* PrintMenu;

    // Pages of PageControl.
    static constexpr int HandlingPage = 0;
    static constexpr int PlacementPage = 1;
    static constexpr int StoragePage = 2;

    void UpdateData() override;
    void SetView();
    void ShowTech();
    void ShowSuppliers();
    void AddWaste();
    // The waste directory's single choice replaces the current waste.
    void ChooseWaste();
    // Steps from the equipment inventory: 0 one new step for each chosen item, 1 the current step.
    void AddShop(int mode);
    // One code of a step (column 0 shop to 5 product) from its picker: 0 into a new step, 1 into the
    // current one.
    void ChangeAddPar(int column, int mode);
    // The codes the inventory item gives the current step; its process joins the waste's processes.
    void AppendWT(const QString& itemId);
    // The standard of the current step's product.
    void ChangeGOST();
    // Empties one code of the current step; a step left without codes is deleted after a message.
    void ClearStepColumn(int column);
    void AddPurposes(int mode);
    void AddPurposesN(int mode);
    void AddTechno(int mode);
    void AddSupplier(int mode);
    void ChangeSupPar();
    // The storage page.
    void SetStoreview();
    void AddStorage(int mode);
    void AppendStoreText(const char* field, const QString& classifier);
    void ClearStoreText(const char* field);
    void ChooseStorageOperation();
    void ClearStorageOperation();
    void DeleteCurrent();
    // "Доп. инф.": the waste's directory card, or the technology card on the technology grid.
    void ShowAddInfo();
    // "из ПНООЛР": the current data's additional information from a project of the enterprise.
    void FillFromProject();
    // The disposal objects library, then back to the handling page.
    void ShowPlacement();
    // Prints the current waste by the template of the print menu's item (1 to 3).
    void Print(int item);
    void ResizeColumns(int grid);
    void FinishEditing() override;

protected:
    void ResizeAll() override;
    void UpdateActions() override;

private:
    void buildWindow();
    QWidget* buildHandlingPage();
    QWidget* buildStoragePage();
    int handlingCode() const;
    void openStorage();
    void popupUnder(QMenu* menu, QAction* tool);
    // The waste as the journal names it: code, name, directory id and project.
    QString journalWaste() const;
};

void RegisterInitialDataWindows();

}   // namespace waste
