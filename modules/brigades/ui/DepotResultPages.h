#pragma once
// The result pages of the fire-depot window: formula panels with the stored values of the selected
// object's rows, shown by what those values say (scheme group, goal level, evacuation-time mode),
// the page that asks for an object, and the possible zones of stage 3.

#include "modules/brigades/core/StreetNetwork.h"

#include <QHash>
#include <functional>
#include <memory>
#include <QString>
#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSet;
class TDataSource;
class TKVGrid;

namespace brigadeplan {

struct TPossibleZones;
struct TZoneCombination;

// Scroll-bar units a wheel notch moves a result page.
inline constexpr int ResultPageWheelStep = 5;

class TDepotResultPages : public QWidget
{
    Q_OBJECT

public:
    explicit TDepotResultPages(QWidget* parent);
    ~TDepotResultPages() override;

    enum TPage
    {
        FirePage,
        RoomPage,
        BuildingPage,
        InstallationPage,
        ZonesPage,
        ChoicePage,
    };
    void SetPage(TPage page);
    TPage Page() const;

    // The panels of the current page from the rows (any may be null or closed).
    void ShowPanels(TDataSet* depot, TDataSet* build, TDataSet* room, TDataSet* fire, int installationScheme);
    // The gas rows of the fire source's work place, shown in the fire-source page's grid; a click in
    // a cell shows the formula panel of its column.
    void SetGasData(TDataSet* gases);
    TKVGrid* GasGrid = nullptr;

    // The zones with the largest number of objects of each depot (outlines in scheme pixels of the
    // scale given); "Перенести на карту" stores the selected zone, or after asking all zones of the
    // selected level or depot, through StoreZone and drops them from the tree.
    void ShowPossibleZones(const TPossibleZones& zones, const TSchemeScale& scale);
    std::function<void(const QString& depot, const TZoneCombination& zone)> StoreZone;
    // A question with Yes/No and an empty caption.
    std::function<bool(const QString& text)> Ask;
    QAction* actToMap;
    QLabel* ZonesNotRun;        // covers the page until a search ran
    QLabel* ZoneCaption;        // what the selected depot or level node holds
    QLabel* ZoneArea;           // the selected zone's area
    QWidget* ZoneObjectsPanel;  // the selected zone's objects
    QTableWidget* KVGrid5;
    // How many levels of each depot the tree shows, from its largest down: 1 to the largest level
    // found over all depots; the radio buttons follow it.
    void SetZoneDepth(int depth);
    int ZoneDepth() const { return depth_; }
    QCheckBox* MaxZonesOnly;
    QPushButton* AddLevel;
    QPushButton* RemoveLevel;
    QAction* actMoreLevels;
    QAction* actFewerLevels;
    QRadioButton* MaxZones;
    QRadioButton* MiddleZones;
    QRadioButton* AllZones;

    // A panel of the pages by its name ("S1L1Panel").
    QWidget* Panel(const QString& name) const { return panels_.value(name); }

    QStackedWidget* Pages;
    QTreeWidget* ZoneTree;

private:
    QWidget* addPanel(QWidget* page, const QString& name, const QString& caption, const QString& column);
    void refreshZoneTree();
    void zoneNodeSelected(QTreeWidgetItem* node);
    void zonesToMap();
    void showGasPanel(const QString& field);
    void fitGasColumns();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QHash<QString, QWidget*> panels_;
    QHash<QString, QLabel*> values_;     // a panel's value
    QHash<QString, QString> columns_;    // the column it shows, "DEPO." for the depot row's
    QHash<QString, QLabel*> unreachable_;
    QHash<QString, QLabel*> verdicts_;   // texts the choice sets: time limit, g check, fire danger
    QHash<QString, QWidget*> pageOf_;
    std::shared_ptr<TPossibleZones> zones_;   // the last search, which the zone nodes point into
    int depth_ = 1;
    int largestLevel_ = 1;
    TSchemeScale scale_;
    std::unique_ptr<TDataSource> gasSource_;
};

}   // namespace brigadeplan
