#pragma once
// What the farm and forest windows share: the navigator's enterprise and region, the plots grid
// with "Ввод" and "Удалить" and the plot's name below it, the yearly rows of the year, the map
// page, the status bar with the plot's enterprise, the bar with "Помощь" and "Назад" and the
// caption panel of a modal showing, and the navigator's "Сервис" menu: copying the previous
// period, "Печать" and whose plots a parent shows.

#include "modules/landuse/core/PlotYearData.h"

#include "shared/forms/VestraForm.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class TKVGrid;
class TDBMemo;

namespace landuse {

class ILanduseProject;
class TPlotMapPage;
class TRFormObj;

class TLandPlotsForm : public TVestraForm
{
    Q_OBJECT

public:
    struct TKind
    {
        const char* ObjectName;
        const char* PlotsTable;
        const char* YearlyTable;
        int MapKind;
        const char* PlotsCaption;   // above the plots grid
        const char* NameTitle;      // the grid's one column
        const char* WhoseCaption;   // the menu of whose plots are shown
    };
    TLandPlotsForm(QWidget* owner, const TKind& kind, bool readOnly, ILanduseProject* project);
    ~TLandPlotsForm() override;

    const bool ReadOnly;
    ILanduseProject* const Project;   // the projects mode: the projects window's row
    bool ProjectMode() const { return Project != nullptr; }
    TRFormObj* RF = nullptr;
    QString KODP, REG;
    int Y = 0;
    bool Leaf = false;
    QString SavedTableBird;

    std::unique_ptr<TPlotYearData> Data;
    QToolBar* ToolBar1 = nullptr;    // "Печать", "Помощь", "Назад"
    QAction* ToolButton4 = nullptr;  // "Назад"
    QAction* PrintAct = nullptr;     // "Печать" of the bar
    QLabel* Panel4 = nullptr;        // the caller's caption text
    QToolBar* PlotBar = nullptr;
    QAction* PlotInput = nullptr;    // "Ввод"
    QAction* PlotDelete = nullptr;   // "Удалить"
    TKVGrid* PlotGrid = nullptr;
    TDBMemo* NameMemo = nullptr;
    QVBoxLayout* LeftLayout = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TPlotMapPage* MapPage = nullptr;
    QLabel* StatusBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* CopyPeriodItem = nullptr;   // "Копировать данные прошлого периода"
    QMenu* PrintMenu = nullptr;          // "Печать"
    QAction* WhoseSeparator = nullptr;
    QAction* WhoseItem = nullptr;
    QAction* AllItem = nullptr;          // "все"
    QAction* MarkedItem = nullptr;       // "предприятий, отмеченных галочкой"

    // The modal showing from the main window: the bar and the caption panel with the text.
    void ShowBackBar(const QString& captionText);
    void Execute();
    void RFOpenBase();
    void RFGetHasData(const QString& region, const QString& factory, bool& hasData);
    void FormDestroy();
    void AddPlot();
    void DeletePlot();
    // "Копировать данные прошлого периода" after the question.
    void CopyPreviousPeriod();
    void ChooseWhosePlots(bool all);

protected:
    // The window's own steps of opening (after the plots), of a plot becoming current and of
    // closing (before the plots).
    virtual void Opened() {}
    virtual void PlotMoved() {}
    virtual void Closing() {}
    // Whether a new or deleted plot sets and clears the navigator's has-data mark.
    virtual bool MarksHasData() const { return false; }
    // Whether the map page shows without a chosen enterprise.
    virtual bool MapWithoutEnterprise() const { return true; }
    bool EntryEnabled() const;

private:
    void buildMenu(const TKind& kind);
    void plotMoved();
    bool opened_ = false;
};

// The window modal on the enterprise and region with the caption panel and the form help (the
// main window's "С/х ресурсы" and "Лесные ресурсы").
void ShowPlotsWindowModal(TLandPlotsForm& window, const QString& kodp, const QString& reg, const QString& captionText,
                          const QString& helpLink);
// The window docked in the navigator of the task Show runs.
void RunPlotsWindowDocked(TLandPlotsForm& window);

}   // namespace landuse
