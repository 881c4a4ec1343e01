#pragma once
// The summary limits window: the list of limits in its opening mode with the header of the current
// limit, its wastes with their panel, the events of the limit, the project it was filled from and
// its signatures; the creation and numbering of limits, the fill from a project or as the sum of a
// group, removing members of a group limit, the yearly split and the movement of a waste. Limits
// loaded electronically are kept from edits outside application type 2.

#include "modules/waste/core/limits/SummaryLimitRows.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include <QSet>

class QLineEdit;
class QSplitter;
class QTabWidget;

namespace waste {

class TSummaryLimitPrints;
class TSummaryPlacement;

class TsNewLimitWnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    TsNewLimitWnd(const QString& limitId, const QString& objectId);
    ~TsNewLimitWnd() override;

    const TSummaryLimitScope Scope;
    int EventKind = 1;          // PRIZN of the events shown
    QStringList ProjectIds;     // behind the items of ProjectMenu
    QSet<QString> MarkedWastes; // IDs of the marked waste rows

    TkvIBDataSet* Limit = nullptr;       // WASTE_PMAIN
    TkvIBDataSet* WasteCard = nullptr;   // B1001OT of the current waste
    TkvIBDataSet* Events = nullptr;      // SVEDRAZROTX
    TDataSource* LimitSource = nullptr;
    TDataSource* WasteSource = nullptr;
    TDataSource* CardSource = nullptr;
    TDataSource* EventSource = nullptr;

    TKVGrid* LimitGrid = nullptr;
    TKVGrid* WasteGrid = nullptr;
    TKVGrid* EventGrid = nullptr;
    // the placement pages of the current waste
    TSummaryPlacement* Placement = nullptr;
    QLineEdit* OrganizationEdit = nullptr;
    QSplitter* Splitter = nullptr;         // the limit list over the pages
    QTabWidget* MainPages = nullptr;       // "Лимиты" (hidden), "Отходы", "Сведения", "Сведения о ПНООЛР", "Подписи"
    QSplitter* WasteSplitter = nullptr;    // the waste grid and its panel over the placement pages
    QWidget* WastePanel = nullptr;         // the names, unit and coefficient of the current waste
    QToolButton* PanelButton = nullptr;    // "Открыть панель" / "Свернуть панель"
    QWidget* ProjectPanel = nullptr;       // "Сведения о ПНООЛР" beside the pages of a tall window
    QLabel* UnitLabel = nullptr;
    QLabel* DensityLabel = nullptr;
    QLabel* DensityUnitLabel = nullptr;
    TDBEdit* DensityEdit = nullptr;
    QWidget* CoefficientRow = nullptr;
    QMenu* ProjectMenu = nullptr;   // the projects a limit can be filled from
    QList<QAction*> EventKindActs;  // PRIZN 1 to 5

    QAction* AddAct = nullptr;
    QAction* SelectAct = nullptr;
    QAction* DelAct = nullptr;
    QAction* LoadFromPrjAct = nullptr;
    QAction* LoadFromLimitsAct = nullptr;
    QAction* FillWastesAct = nullptr;
    TSummaryLimitPrints* Prints = nullptr;   // the print menu
    QAction* ReCountAct = nullptr;
    QAction* CheckAct = nullptr;
    QAction* AddInfoAct = nullptr;
    QAction* ShowProjectAct = nullptr;
    QAction* Cond1Act = nullptr;
    QAction* Cond2Act = nullptr;
    QAction* MovingAct = nullptr;
    QAction* LegendAct = nullptr;
    QAction* SelectDocType = nullptr;
    QAction* NMDAct = nullptr;
    QAction* FeeLimitsAct = nullptr;   // shows the limits loaded from the fee calculation (IDPOL "-1")
    QAction* UnitAct = nullptr;
    QAction* CoefficientAct = nullptr;

    void UpdateData() override;
    void FinishEditing() override;
    void AddNewLimit();
    // Add: the wastes chosen in the directory become new rows; else the current row takes the
    // waste chosen.
    void AddWaste(bool add);
    void DeleteCurrent();
    void SplitByYears();
    // The headings of the year columns over the current limit's period; a column without one is
    // not edited. Warns of a limit of more than 7 years.
    void ShowCaptions();
    // The waste list from the source data of the enterprise and its group, replacing the list only
    // when the user agrees to clear it.
    void FillWastes();
    // The projects of the enterprise as items of ProjectMenu; tells when there is none.
    bool FillProjectMenu();
    void FillFromProject(int index);
    // A group limit as the sum of its members' limits.
    void FillAsGroupSum();
    void SetEventKind(int kind);
    void ChangeUnit();
    void ChangeCoefficient();
    void ChooseDocType();
    void ToggleMark();
    void FillSignature(int button);
    void SaveSignatureDefault(int button);
    void ShowHelpFile();
    // The tonne fields, the density field and the unit headings follow the current waste's unit.
    void SetEIView();
    // Shows the electronic-limit message and answers true when the current limit is locked.
    bool RefuseElectronic();
    // The waste-name panel open at the height of its rows, or collapsed to its first line.
    void SetPanelOpen(bool open);
    // The layout by the window's height: up to 650 px the project's data is a page, the limit list
    // and the waste grid are low and "Доп. инф." is offered; above 750 px the waste panel opens.
    void ApplyLayout(int clientHeight);

    // The commands follow the focused grid and its current row.
    void UpdateActions() override;

protected:
    void ResizeAll() override;
    void DockedModeChanged(bool docked) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildActions();
    void buildWindow();
    QWidget* buildHeader();
    QWidget* buildWastePage();
    QWidget* buildWastePanel(QWidget* parent);
    void openWastes(const QString& order);
    // The project's data as the panel beside the waste panel (else as a page), "Доп. инф." only
    // without it.
    void showProjectAsPanel(bool panel);
    QString limitText(const char* field) const;
    QString wasteText(const char* field) const;
    // The waste directory's key text for the current limit.
    QString directoryKey() const;
    bool groupOpened() const;
    bool electronic() const;
    void journal(const QString& note, const QString& table, const QString& rowId, int action);

    QString wasteOrder_ = QStringLiteral("KTV");
    bool panelOpen_ = false;
};

void ShowSummaryLimitWnd(const QString& limitId, const QString& objectId);
void RegisterSummaryLimitWindows();

}   // namespace waste
