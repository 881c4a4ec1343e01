#pragma once
// "Исходные данные об отходах. Дополнительная информация": for each waste of the enterprise's source
// data the production steps that generate it, how each step's waste is handled, the technologies of
// its use and neutralisation or the consumers it is transferred to with the purposes of transfer,
// and on a page of its own where the waste is stored temporarily.

#include "modules/waste/ui/inventory/InventoryWnd.h"

class QLabel;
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
    QLabel* SumLabels[3];
    QAction* AddAct;
    QAction* ChangeAct;
    QAction* DelAct;

    void UpdateData() override;
    void SetView();
    void ShowTech();
    void ShowSuppliers();
    void AddWaste();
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
};

void RegisterInitialDataWindows();

}   // namespace waste
