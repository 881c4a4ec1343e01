#pragma once
// Wastes received from other organisations for collection, processing, neutralisation, burial or
// storage: the list of such wastes, for each its suppliers with their contracts, for each supplier
// the purposes of receipt with the quantities, and for each purpose the handling operations.

#include "modules/waste/ui/inventory/InventoryWnd.h"

class QLabel;
class QTabWidget;
class QToolButton;
class TDBEdit;

namespace waste {

class TInv1Wnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    TInv1Wnd(QObject* owner, const QString& projectId, const QString& wasteId);
    ~TInv1Wnd() override;

    TkvIBDataSet* WASTE_SUPPLIERS;
    TkvIBDataSet* WASTE_PURPOSES;
    TkvIBDataSet* WASTE_PURPOPERATE;
    TkvIBDataSet* WASTE_WORK;
    TDataSource* WasteSource;
    TDataSource* SupplierSource;
    TDataSource* PurposeSource;
    TDataSource* OperationSource;
    TDataSource* WorkSource;
    TKVGrid* WasteGrid;
    TKVGrid* SupplierGrid;
    TKVGrid* PurposeGrid;
    TKVGrid* OperationGrid;
    QTabWidget* PageControl;
    QToolButton* UnitButton;
    TGridTotals PurposeTotals;   // in the waste's unit (TotalEdit) and in tonnes (TotalTEdit)
    TDBEdit* TotalEdit;
    TDBEdit* TotalTEdit;
    QAction* InsertAct;
    QAction* DeleteAct;
    QAction* DeleteInPeriodAct;
    QAction* ClassifierAct;
    QAction* UseAct;
    QAction* InfoAct;
    QAction* FillFromHandlingAct;
    QMenu* FillMenu;
    QMenu* ProjectMenu;
    QMenu* PrintMenu;
    QList<QAction*> PrintActs;   // Print1Act .. Print5Act

    void UpdateData() override;
    void SetView();
    void SetEIView();
    // Re-opens the suppliers ordered by the field (descending when asked last).
    void openSupplers(const QString& field);
    // A title click of the supplier grid: the same field twice turns the order.
    void SupplierTitleClick(const QString& field);
    void AddWaste();
    void AddSupplier(int mode);
    void AddPurposes(int mode);
    void AddPurpOperation(int mode);
    void ChangeAddPar(const QString& column, const QString& classifier, const QString& filter);
    void DeleteCurrent();
    void ChangeUnit();
    void FillFromHandling();
    void Print(int reportType);
    void FinishEditing() override;

protected:
    void ResizeAll() override;
    void UpdateActions() override;

private:
    void buildWindow();
    QString wastePart() const;
    QString supplierNote(const QString& head) const;

    QString supplierOrder_ = QStringLiteral("NAIM");
    bool supplierDescending_ = false;
};

void RegisterInventoryWindows();

}   // namespace waste
