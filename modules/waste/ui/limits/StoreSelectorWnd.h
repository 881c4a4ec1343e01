#pragma once
// The region's disposal objects with their capacity balance: a picker of objects for a limit's
// wastes (the chosen ones are left in ChosenObjects for the calling limit window, which writes the
// placement rows) and, docked, the viewer of how full the disposal sites are.

#include "shared/forms/VestraForm.h"

#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QStatusBar;
class QTableWidget;
class QToolBar;
class QToolButton;
class QWidget;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

// The objects chosen in the picker; the calling limit window frees the list when it closes.
extern std::optional<QStringList> ChosenObjects;

// How the caller uses the window.
enum TStoreSelectorMode { smOthersObjects = 0, smRepoint = 1, smOwnObjects = 3, smViewer = 5 };

class TStoreSelectorWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TStoreSelectorWnd(const QString& wasteIds, const QString& objectId, const QString& limitId, int mode);
    ~TStoreSelectorWnd() override;

    QString WasteIds;
    QString ObjectId;
    QString LimitId;
    QString ObjectTypeFilter;
    int SelectResult = 0;
    int Mode = 0;
    QString ProjectId;   // the limit's draft standards project; empty: no declared amounts
    QString Order;

    TkvIBDataSet* Wastes;    // LIMIT_PHSV
    TkvIBDataSet* Objects;   // POLIGONS: the rows of WASTE_CALCLIMIT
    TDataSource* WasteSource;
    TDataSource* ObjectSource;
    QToolBar* FileToolBar;   // help and closing
    QLabel* TitleLabel;
    QWidget* SingleWastePanel;
    QWidget* WastesPanel;
    TKVGrid* WasteGrid;
    QLabel* UnitLabel;
    QLineEdit* UnitEdit;
    QLineEdit* TotalEdit;
    QRadioButton* AllObjectsRadio;
    QRadioButton* OwnerRadio;
    QLineEdit* OwnerEdit;
    QComboBox* FilterBox;
    QWidget* MarkLegend;
    TKVGrid* ObjectGrid;
    QTableWidget* CapacityTable;
    QToolButton* SelectButton;
    QMenu* SelectMenu;
    QAction* SelectAct;
    QAction* SelectOneAct;    // "Для выбранного отхода"
    QAction* SelectAllAct;    // "Для всех отходов лимита"
    QAction* MarkAct;
    QAction* ShowAddInfoAct;
    QAction* ShowObjectAct;
    QAction* LimitsAct;
    QAction* ProjectsAct;
    QAction* CloseAct;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];

    void UpdateData(bool showWait, const QString& order);
    void ResizeColumns(int grid);
    // Adds the object at the cursor to ChosenObjects or takes it out.
    void ToggleMark();
    void Choose(bool allWastes);
    void ChooseDirectly();
    void SetOwnerMode(bool byOwner);
    void SelectOwner();
    void ShowCapacity();
    // The docked host changed its enterprise (MainKodp is set).
    Q_INVOKABLE void HostRowChanged() { UpdateData(true, QString()); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Docked, the host's title, tool bar and status bar stand for the window's own.
    void DockedModeChanged(bool docked) override;

private:
    void buildWindow();
    void applyFilter();
    void updateMarkAction();
    QString cursorObject() const;
    void finish(int result, bool cursorOnly);
    void updateStatus();
};

// The picker, modal and maximised: answers SelectResult (0 nothing chosen).
int ShowStoreSelectorWnd(const QString& wasteIds, const QString& objectId, const QString& limitId, int mode);

}   // namespace waste
