#pragma once
// The land-use main window: for the navigator's enterprise and the year, the general-plan and
// construction-plan sheets with their explication, the cadastral plots with their rights, holders,
// restrictions, map sheets and boundary points, and the pages of reclamation and contamination;
// the navigator's "Сервис" menu copies the previous year and chooses which enterprises' rows a
// parent shows. In project mode it edits one land-management project.

#include "modules/landuse/core/LandSelections.h"

#include "shared/forms/AuthorityDocumentFile.h"
#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <QStringList>
#include <memory>

class QAction;
class QLabel;
class QActionGroup;
class QMenu;
class QStackedWidget;
class QToolBar;
class TOpenerTable;
class TDataSource;
class TkvIBDataSet;

namespace landuse {

class ILanduseProject;
class TFLandusePriv;
class TLandAllotmentPage;
class TLandContaminationPage;
class TLandReportMenus;
class TLandReclamationPage;
class TLandPlanPage;
class TRFormObj;

// The task of the land-management projects: the window's pages are laid out for project mode.
constexpr int ProjectTask = 2;

// The pages of PageControl1 by index.
enum TLandPage { lpGenplan = 0, lpAllotment = 1, lpConstruction = 2, lpReclamation = 3, lpContamination = 4 };

class TFLanduseMn : public TVestraForm
{
    Q_OBJECT

public:
    TFLanduseMn(QWidget* owner, int task, bool readOnly);
    ~TFLanduseMn() override;

    const int Task;
    const bool ReadOnly;
    ILanduseProject* Project = nullptr;   // project mode (task 2): the projects window's row
    bool ProjectMode() const { return Task == 2 && Project; }
    TRFormObj* RF = nullptr;

    QString KODP, REG;
    int Y = 0;
    bool Leaf = false;
    QString LocateKadnum;     // task 3: the plot to select after opening
    QString SavedMarkTable;   // the navigator's mark table while "все" is chosen
    bool HasData = false;

    QToolBar* ToolBar1 = nullptr;    // "Файл", "Помощь", "Печать", "Назад": shown when the projects form opens it
    QLabel* Panel56 = nullptr;       // its caption text then
    // The bar with "Назад" and the caption panel shown with the text.
    void ShowProjectBars(const QString& captionText);
    QToolBar* ToolBar17 = nullptr;   // the page bar
    QList<QAction*> PageButtons;     // "Генеральный план", "Землеотвод", "Строительство", ...
    QAction* MonitoringAct = nullptr;   // "Мониторинг": the monitoring module's task 5319
    QAction* HelpAct = nullptr;         // "Помощь": the navigator's form help
    QStackedWidget* PageControl1 = nullptr;
    TLandPlanPage* Genplan = nullptr;
    TLandPlanPage* Construction = nullptr;
    TLandAllotmentPage* Allotment = nullptr;
    TLandReclamationPage* Reclamation = nullptr;
    TLandContaminationPage* Contamination = nullptr;
    TLandReportMenus* Prints = nullptr;   // "Печать" and its menus
    QPointer<TFLandusePriv> Priv;    // the objects list of the current general-plan item
    QLabel* StatusBar1 = nullptr;    // the short name of the current row's enterprise
    void SetStatusText(const QString& text);

    QMenu* PopupMenu1 = nullptr;     // the navigator's "Сервис"
    QAction* N2 = nullptr;           // "Копировать данные предыдущего года"
    QAction* N32 = nullptr;          // "Копировать данные проекта"
    QAction* ServicePrintItem = nullptr;   // "Печать": the summary reports the task offers (not in project mode)
    QAction* XML1 = nullptr;         // "Выгрузка в XML", shown in task 6
    QAction* XML18 = nullptr;        // "старый формат ЛК РПН (Версия 1.8)"
    QAction* XML10 = nullptr;        // "новый формат ЛК РПН (Версия 1.0)"
    QAction* N34 = nullptr;          // the separator before "Какие участки показывать?"
    QAction* WhichPlotsItem = nullptr;
    QAction* N35 = nullptr;          // "все"
    QAction* N36 = nullptr;          // "предприятий, отмеченных галочкой"

    // The save dialog of the XML export; tests replace it.
    TChooseDocumentFile ChooseDocumentFile;

    // Docks into the navigator and runs it; returns when it closes.
    void Execute();
    void RFOpenBase();
    // Whether the enterprise has land data of the year for the window's task (task 2 leaves it).
    void RFGetHasData(const QString& region, const QString& factory, bool& hasData, int year);

    // The page of the index, its data opened on first visit.
    void ShowPage(int index);
    int ActivePage() const;

    // Whether new top-level rows may be entered (Leaf in a region that allows entry).
    bool EntryEnabled() const;
    // The rows the window shows now.
    TLandScope Scope() const;
    // Every pending edit posted, then committed.
    void PostAll();
    // Everything of the open enterprise posted and closed.
    void FormDestroy();
    // The navigator's has-data mark of the enterprise set (a top-level row was entered), or, after
    // a deletion, cleared when nothing is left; neither in project mode.
    void SetHasDataMark();
    void RefreshHasDataMark();

    // A top-level data set of the table: editable unless read-only, inserting only when a "Ввод"
    // allows it; a new row gets its identifier, the enterprise, region, year and project.
    std::unique_ptr<TkvIBDataSet> NewTopLevelData(const QString& table);
    // A detail of the master's current row (":ID" of the select); a new row gets its identifier
    // and ID1 = the master row.
    std::unique_ptr<TkvIBDataSet> NewDetailData(const QString& table, TDataSource* master, const QString& select);

    // The cadastral numbers of the window's plots for the explication's pick lists.
    QStringList PlotNumbers();
    void RefillPickLists();
    void AddToPickLists(const QString& kadnum);
    void RemoveFromPickLists(const QString& kadnum);

    // "Копировать данные предыдущего года" after the question.
    void N2Click();
    // "все" (all=true) or "предприятий, отмеченных галочкой".
    void ChooseWhichPlots(bool all);

    // The reclamation page's lists of contamination plots follow the contamination plots; after a
    // contamination plot is deleted the reclamation rows are read again.
    void RefreshContaminationLists();
    void ContaminationPlotDeleted();

    // The stretching column of each grid takes the rest of its width.
    void FormResize();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenu();
    bool opened_ = false;
};

// The main window's opener of tasks 1 and 3 to 6: caption, first page and extra text (task 3: a
// cadastral number) as Show gives them.
void ShowLanduseMain(int task, const QString& caption, int page, const QString& extra);
// Registers it in the table as "ShowLanduseMain".
void RegisterMainWindowOpener(TOpenerTable& openers);

}   // namespace landuse
