#pragma once
// The composition and physical and chemical properties of wastes: the distinct wastes of a project,
// a period or a year, the production steps and suppliers of the current waste, the density or the
// weight of one piece on the enterprise's waste card, the waste's card in the waste directory and the
// composition prints.

#include "modules/waste/ui/inventory/InventoryWnd.h"

class QTabWidget;

namespace waste {

class TCompositionWnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    TCompositionWnd(QObject* owner, const QString& projectId);
    ~TCompositionWnd() override;

    TDataSource* WasteSource;
    TkvIBDataSet* WASTE_TECHNO;
    TkvIBDataSet* WASTE_SUPPLIERS;
    TkvIBDataSet* B1001OT;
    TDataSource* TechnoSource;
    TDataSource* SupplierSource;
    TDataSource* CardSource;
    TKVGrid* WasteGrid;
    TKVGrid* TechnoGrid;
    TKVGrid* SupplierGrid;
    QTabWidget* PageControl;
    QWidget* ConvPanel;
    QLabel* ConvLabel;
    QLabel* ConvUnit;
    TDBEdit* WPEdit;
    TDBEdit* WWEdit;
    QAction* InfoAct;
    QList<QAction*> PrintActs;   // by tag 0 to 5

    void UpdateData() override;
    // 0 wastes, 1 technologies, 2 suppliers.
    void ResizeColumns(int grid);
    // The card's conversion value for the current waste's unit.
    void ShowConv();
    void Print(int tag);
    void PrintFromWASTECAT(const QString& task);

protected:
    void ResizeAll() override;
};

}   // namespace waste
