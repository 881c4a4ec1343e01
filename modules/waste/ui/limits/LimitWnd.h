#pragma once
// The card of one issued disposal limit: its number and dates, its wastes with their quantities in
// the waste's unit and in tonnes, their placement on objects of others (also by free capacity) and
// on own objects with the placement conditions, the history of the limit's status, the project it
// was filled from, the signatures with their region defaults, and its prints.

#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace waste {

// The second-generation card builds on this one: it lists several limits and places by capacity.
class TLimitWnd : public TInventoryWnd
{
    Q_OBJECT

public:
    explicit TLimitWnd(const QString& limitId);
    ~TLimitWnd() override;

    const QString LimitId;
    int HistoryKind = 1;
    QStringList ProjectIds;   // behind the items of the project menu

    TkvIBDataSet* Limit = nullptr;        // WASTE_PMAIN
    TkvIBDataSet* WasteCard = nullptr;    // B1001OT
    TkvIBDataSet* Own = nullptr;          // WASTE_ACCOMODATION
    TkvIBDataSet* Others = nullptr;       // WASTE_SUPPLIERS
    TkvIBDataSet* History = nullptr;      // SVEDRAZROTX
    TDataSource* LimitSource = nullptr;
    TDataSource* WasteSource = nullptr;
    TDataSource* CardSource = nullptr;
    TDataSource* OwnSource = nullptr;
    TDataSource* OthersSource = nullptr;
    TDataSource* HistorySource = nullptr;

    TKVGrid* WasteGrid = nullptr;
    TKVGrid* OthersGrid = nullptr;
    TKVGrid* OwnGrid = nullptr;
    TKVGrid* HistoryGrid = nullptr;
    QLineEdit* OrganizationEdit = nullptr;
    QTabWidget* MainPages = nullptr;        // "Отходы", "Сведения", "Сведения о ПНООЛР", "Подписи"
    QTabWidget* QuantityPages = nullptr;
    QTabWidget* PlacementPages = nullptr;   // objects of others, own objects
    QWidget* ProjectPanel = nullptr;        // "Сведения о ПНООЛР" beside the pages of a tall window
    QLabel* UnitLabel = nullptr;
    QLabel* DensityLabel = nullptr;
    QLabel* DensityUnitLabel = nullptr;
    TDBEdit* DensityEdit = nullptr;
    QLabel* EcoLabel = nullptr;
    QGroupBox* ConditionsBox = nullptr;
    QCheckBox* Usl1Box = nullptr;
    QCheckBox* Usl2Box = nullptr;
    QToolButton* AddButton = nullptr;
    QToolButton* SelectButton = nullptr;
    QToolButton* PrintButton = nullptr;
    QToolButton* ProjectButton = nullptr;
    QList<QAction*> KindActs;               // the history kinds 1 to 4

    QAction* AddAct = nullptr;
    QAction* SelectAct = nullptr;
    QAction* DelAct = nullptr;
    QAction* StoreAllAct = nullptr;
    QAction* AddInfoAct = nullptr;
    QAction* ShowProjectAct = nullptr;
    QAction* FillProjectAct = nullptr;
    QAction* Cond1Act = nullptr;
    QAction* Cond2Act = nullptr;
    QAction* PoligAct = nullptr;
    QAction* LegendAct = nullptr;
    QAction* Sel1Act = nullptr;
    QAction* Sel2Act = nullptr;
    QAction* Sel3Act = nullptr;
    QAction* Clear1Act = nullptr;
    QAction* PrintAct = nullptr;
    QAction* SetUpFormsAct = nullptr;
    QMenu* AddMenu = nullptr;       // the ways to add an object of others
    QMenu* SelectMenu = nullptr;    // the ways to choose one
    QMenu* PrintMenu = nullptr;
    QMenu* ProjectMenu = nullptr;
    QAction* OwnerObjectsItem = nullptr;   // "Объекты размещения " + the owner's name

    void UpdateData() override;
    void FinishEditing() override;
    // Adds the wastes chosen in the waste directory; Replace: the current waste's row takes the one
    // chosen instead.
    void AddWaste(bool replace);
    // Item: 0 the objects of the current row's owner, 1 other objects, 2 the object of "Выбор",
    // 3 an object by free capacity.
    void SelectPoligon(int item);
    // The owner of the current placement row of others; false when none was chosen.
    bool AddSupplier();
    void ClearSupplier();
    // Add (true) or replace the own object of the current row.
    void GetPoligon(bool add);
    void ChangeUnit();
    void ChangeCoefficient();
    void StorePlacement(bool currentWaste);
    virtual void DeleteCurrent();
    void SetHistoryKind(int kind);
    void FillProjectMenu();
    void FillFromProject(int index);
    void FillSignature(int button);
    void SaveSignatureDefault(int button);
    void PrintTemplate(const QString& name);
    void AddLocalForms();
    void SetUpRegionalForms();
    void PrintRegionalForm(int num);
    // The waste's unit on the waste panel and the placement grids.
    void ApplyUnitView();
    // The limit row the details follow.
    QString CurrentLimitId() const;
    bool UnitMissing();

protected:
    // Builds the data sets only; the window is built by BuildWindow, its rows read by UpdateData.
    struct TDeferredBuild
    {
    };
    TLimitWnd(const QString& limitId, TDeferredBuild);
    void BuildWindow();
    virtual TNamedSql LimitsSelect() const;
    // The enterprise whose waste directory the limit's wastes come from.
    virtual QString WasteEnterprise() const;
    // "Ввод", "Выбор" and the fill button on the focused grid.
    virtual void AddRow();
    virtual void SelectRow();
    virtual void FillLimit();
    virtual void ApplyPlacementUnitView(const TLimitUnitView& view);
    void journal(const QString& note, const QString& table, const QString& rowId, int action);
    QString limitText(const char* field) const;
    QString wasteText(const char* field) const;
    bool dumpsitesLoaded() const;
    void refreshOwnObject();

    void UpdateActions() override;
    void ResizeAll() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void buildWindow();
    QWidget* buildWastePage();
    QWidget* buildPlacement();
    void buildPrintMenu();
};

void ShowLimitWnd(const QString& limitId);
void RegisterLimitWindows();

}   // namespace waste
