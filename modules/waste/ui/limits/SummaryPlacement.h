#pragma once
// The placement pages of the summary limits window, beside its waste grid: burial and storage at
// objects of other owners and at own objects for the current waste, with what the draft standards
// project declared, the objects' free capacity, the limit by year of validity, the placement
// conditions, the short-term accumulation mark and the totals the database keeps from the rows.
// The window hands its "Ввод", "Выбор", "Удалить" and "Отметить" to Run while a placement grid is
// active.

#include "modules/waste/core/limits/SummaryPlacement.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class TDataSet;
class TDataSource;
class TDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

struct TLimitYearHeadings;
class TsNewLimitWnd;

enum class TPlacementCommand { Add, Select, Delete, Check };

// The pages in tab order.
enum TPlacementPage { ppOthersBurial = 0, ppOthersStorage = 1, ppOwnBurial = 2, ppOwnStorage = 3 };

class TSummaryPlacement final : public QWidget
{
    Q_OBJECT

public:
    // The data sets follow the window's waste rows; the grids report their focus to the window.
    TSummaryPlacement(TsNewLimitWnd& window, QWidget* parent);
    ~TSummaryPlacement() override;

    TkvIBDataSet* Others = nullptr;          // WASTE_SUPPLIERS, burial rows
    TkvIBDataSet* OthersStorage = nullptr;   // WASTE_SUPPLIERS, PLACE 3
    TkvIBDataSet* Own = nullptr;             // WASTE_ACCOMODATION, PLACE 2
    TkvIBDataSet* OwnStorage = nullptr;      // WASTE_TEMPSTORE, MODE 1
    TKVGrid* OthersGrid = nullptr;
    TKVGrid* OwnGrid = nullptr;
    TKVGrid* StorageGrid = nullptr;          // either storage data set, by the radio buttons
    QTabBar* Pages = nullptr;
    QRadioButton* OthersStorageRadio = nullptr;
    QRadioButton* OwnStorageRadio = nullptr;
    QLabel* EcoLabel = nullptr;
    TDBEdit* NormbEdit = nullptr;            // NORMB, typed only without burial rows of others
    QGroupBox* ConditionsBox = nullptr;
    QCheckBox* Usl1Box = nullptr;
    QCheckBox* Usl2Box = nullptr;
    QMenu* OwnAddMenu = nullptr;             // "без нормирования", "с нормированием"
    QAction* AnalizAct = nullptr;            // for the window's tool bar
    QAction* OwnerAct = nullptr;
    QAction* ClearOwnerAct = nullptr;
    // The marked waste rows (their ID) of the window; none by default.
    std::function<QStringList()> MarkedWastes;

    // Opens the data sets over the window's waste rows.
    void Open();
    // The window's command on the grid; false when the grid is not a placement grid (for Check: not
    // the storage grid).
    bool Run(TPlacementCommand command, TKVGrid* grid);
    // The caption of "Отметить" for the current storage row.
    QString CheckCaption() const;
    // The year headings of both burial grids; a column without one is read only.
    void ShowCaptions(const TLimitYearHeadings& headings);
    // Shows the page (storage pages switch the storage grid).
    void SetPage(int page);
    // Which of the two storage data sets the storage grid shows.
    void ShowStorage(bool own);
    TkvIBDataSet* Storage() const;
    // Posts every pending placement edit.
    void FinishEditing();
    void UpdateActions();

    // The register picker into the current row (or a new one); refused for a waste without unit.
    void PickRegister(TPlacementKind kind, bool insert);
    // The kind of object ("klobro") of the current row.
    void PickObjectKind(TPlacementKind kind);
    void PickOwner();
    void ClearOwner();
    void ToggleStorageMark();
    // Own burial rows from the capacity window for the current or every (marked) waste.
    void PlaceByCapacity();
    void AnalyseLandfill();

private:
    TkvIBDataSet* dataSet(TPlacementKind kind) const;
    // The burial data set of the page shown (others unless own burial is shown).
    TkvIBDataSet* burialShown() const;
    TPlacementKind storageKind() const;
    bool placementGrid(TKVGrid* grid, TPlacementKind& kind) const;
    TkvIBDataSet* createSet(TPlacementKind kind);
    void fillDefaults(TPlacementKind kind, TDataSet* row);
    void calculate(TPlacementKind kind, TDataSet* row);
    void afterChange(TPlacementKind kind, TDataSet* row);
    void deleteRow(TPlacementKind kind);
    void select(TPlacementKind kind, TKVGrid* grid);
    void applyUnit();
    void refreshPanel();
    void buildPages();
    QWidget* buildOthersPage();
    QWidget* buildOwnPage();
    QWidget* buildStoragePage();
    void setStorageColumns(bool own);
    bool refuseNoUnit();
    QString wasteText(const char* field) const;
    QString limitText(const char* field) const;

    TsNewLimitWnd& window_;
    QStackedWidget* stack_ = nullptr;
    TDataSource* othersSource_ = nullptr;
    TDataSource* othersStorageSource_ = nullptr;
    TDataSource* ownSource_ = nullptr;
    TDataSource* ownStorageSource_ = nullptr;
    QLabel* markLegend_ = nullptr;
    QString unit_ = QStringLiteral("?");   // the waste's KEI the grids are shown for
    bool switching_ = false;
};

}   // namespace waste
