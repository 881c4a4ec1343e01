#pragma once
// The scheme of operational waste movement: for each waste of a project, of the enterprise's data
// or of the journal of waste operations, the quantity at the start, generation, receipt, use and
// neutralisation, transfer and placement on own objects; the balance at the start of the year, the
// recipients with their purposes and quantities, the quantities per operation and the own disposal
// objects are entered here (never in journal mode), and the movement table and appendices printed.

#include "modules/waste/core/movement/MovementSql.h"
#include "modules/waste/core/movement/MovementTable.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

class QStackedWidget;
class QTabWidget;
class TDBEdit;

namespace waste {

class TSchemeOfMotiomWnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    // ProjectId empty: the enterprise's data; Journal: the journal of waste operations.
    TSchemeOfMotiomWnd(QObject* owner, const QString& projectId, bool journal);
    ~TSchemeOfMotiomWnd() override;

    TMovementScope Movement;
    QString OperationInsertText, OperationUpdateText;
    TkvIBDataSet* AddParams;
    TkvIBDataSet* Work;
    TkvIBDataSet* Suppliers;
    TkvIBDataSet* Purposes;
    TkvIBDataSet* Operations;
    TkvIBDataSet* Placements;
    TDataSource* WasteSource;
    TDataSource* SupplierSource;
    TKVGrid* WasteGrid;
    TKVGrid* SupplierGrid;
    TKVGrid* PurposeGrid;
    TKVGrid* OperationGrid;
    TKVGrid* PlacementGrid;
    QTabWidget* Pages;
    QStackedWidget* PageArea;   // the pages, or the notice of a waste without unit
    QWidget* RightPanel;        // the figures and the pages beside the waste list
    QWidget* CaptionPanel;      // the figures' captions
    QWidget* HeaderPanel;       // the figures: a row in tonnes and a row in the waste's unit
    QList<QLabel*> HeaderCaptions;
    QList<TDBEdit*> HeaderTonnes;   // NT, DE2 ... DE6
    QList<TDBEdit*> HeaderUnits;    // N3, AE2 ... AE6
    QLabel* TonneLabel;
    QWidget* WasteNamePanel;    // the waste's name by the regional catalogue
    QWidget* OrganisationDetails;   // the current organisation's name, region, object and conformity
    QWidget* PlacementDetails;  // the current placement's object and owner
    TGridTotals TransferTotals;
    TGridTotals OperationTotals;
    TGridTotals PlacementTotals;
    QList<QWidget*> UnitRow;    // N3, AE2 ... AE6 with the unit label
    QList<QWidget*> ObjectWidgets;   // the disposal object and register number of a transfer for placement
    QLabel* FirstCaption;
    QLabel* UnitLabel;
    QLabel* TotalsLabel;
    QLabel* OrganisationLabel;   // "Наименование поставщика:" or "... потребителя:"
    QLabel* TerritoryLabel;
    QLabel* PurposeLabel;
    TDBEdit* TotalT;
    TDBEdit* TotalUnit;
    TDBEdit* StartT;
    TDBEdit* StartUnit;
    QAction* InsertAct;
    QAction* ClassifierAct;
    QAction* DeleteAct;
    QMenu* PrintMenu;
    QAction* MovementTableAct;

    bool JournalMode() const { return Movement.Mode == TMovementMode::Journal; }
    TMovementPage Page() const;
    void UpdateData() override;
    void FinishEditing() override;
    Q_INVOKABLE void ResizeColumns(int grid);

    void AddRecipient(bool change);
    void AddPurpose(bool change);
    void AddPlacement(bool change);
    void ChangePlacementOperation();
    void DeleteCurrent();
    // Builds the movement table of the listed wastes; printed when Print is set.
    QVector<MovementLine> BuildMovementTable(QVector<MovementWaste>& wastes);
    Q_INVOKABLE void PrintMovementTable();

protected:
    void ResizeAll() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Sizes the panels by the client area (the window's or, docked, the host panel's).
    void applyLayoutRules();

private:
    void buildWindow();
    void reloadOrganisations();
    void reloadOperations();
    void reloadPlacements();
    void applyUnitView();
    void applyPageView();
    // A transfer for placement shows the object it goes to, in a taller panel.
    void applyObjectView();
    void updateActions();
    void setReportState();
    void journalRow(const QString& note, const QString& table, const QString& rowId);
    QString wasteText(const char* field) const;
    // Runs a change with the insert guard lowered; the row is posted afterwards.
    void changeRow(TkvIBDataSet* set, bool insert, const std::function<void()>& setValues);

    TKVGrid* activeGrid_ = nullptr;
};

// ProjectId "1": the journal of waste operations without project.
void ShowSchemeOfMotiomWnd(const QString& projectId);
void RegisterMovementWindows();

}   // namespace waste
