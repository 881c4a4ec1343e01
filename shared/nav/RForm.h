#pragma once
// The enterprise navigator window: the tree of regions at the left, the enterprises of the chosen
// region above the module's docked form (region layout), or the tree of an enterprise and its
// subdivisions beside the docked form (tree layout). Every choice goes back to the navigator
// component, and the module's form re-reads its data on OnOpenBase.

#include "shared/nav/LevelTree.h"
#include "shared/nav/NavQueries.h"
#include "shared/nav/TreeSearch.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QHBoxLayout;
class QLabel;
class QSplitter;
class QListWidget;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCBTreeView;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TPRNodes;
class TTickTable;
class TRFormObj;
class TIBTransaction;

enum TViewMode { vmReg, vmTree };
// How the enterprise panel of the region layout starts: fsOld with the flat list of one level,
// fsNew with the tree of enterprise levels.
enum TFacStyle { fsOld, fsNew };

class TRF : public QDialog
{
    Q_OBJECT

public:
    using TOpenBase = std::function<void()>;
    using TResizeDockWindow = std::function<void(QWidget* panel)>;
    using TSetFilter = std::function<void(const QString& region, const QString& factory, bool kak)>;

    explicit TRF(QWidget* parent = nullptr);
    ~TRF() override;

    // ---- components of the window (named as the window's controls) ----
    QLabel* PanelName = nullptr;
    QToolButton* ToolButton1 = nullptr;   // help
    QToolButton* ToolButton2 = nullptr;   // close
    QToolButton* ToolButton3 = nullptr;   // the module's service menu
    QToolButton* PrintButton = nullptr;
    // The tool bar's actions of the two buttons: a tool bar shows its widgets as they say.
    QAction* ToolButton3Action = nullptr;
    QAction* PrintButtonAction = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* RegTreePanel = nullptr;
    QWidget* Panel4 = nullptr;
    QTreeWidget* SubjView = nullptr;
    QWidget* Panel2 = nullptr;
    QSplitter* RegionSplitter = nullptr;   // the region tree beside the right side
    QSplitter* ListSplitter = nullptr;     // the enterprise list above the dock panel
    QWidget* Panel5 = nullptr;
    QHBoxLayout* ListHeader = nullptr;     // the buttons of the list's header
    QToolButton* SpeedButton5 = nullptr;   // drill down
    QToolButton* SpeedButton6 = nullptr;   // drill up
    QToolButton* SpeedButton7 = nullptr;   // search in the list
    QToolButton* SpeedButton8 = nullptr;   // criteria filter
    QToolButton* SpeedButton1 = nullptr;   // hide the region tree
    QToolButton* SpeedButton4 = nullptr;   // show it again (on the strip Panel4)
    QToolButton* SpeedButton9 = nullptr;   // show the enterprise list again
    QToolButton* FloatPanelsButton = nullptr;   // regions and enterprises in a window of their own
    QToolButton* SpeedButton10 = nullptr;  // hide the enterprise list
    QToolButton* SpeedButton11 = nullptr;  // all levels of the enterprise
    QToolButton* SpeedButton12 = nullptr;  // back to the current level
    TKVGrid* DBGrid = nullptr;
    TCBTreeView* Tr1 = nullptr;            // the tree of enterprise levels, in the grid's place
    QToolButton* MarkDataButton = nullptr;    // "Отметить с данными"
    QToolButton* CheckDataButton = nullptr;   // "Проверить наличие данных предприятия"
    QLabel* StatusBar2 = nullptr;          // the count's caption, as wide as the bar less the count
    QLabel* StatusBar2Count = nullptr;
    QWidget* Panel70 = nullptr;            // dock panel of the region layout
    QWidget* TreePanel = nullptr;
    TCBTreeView* PRTreeView = nullptr;
    QWidget* FilterPanel = nullptr;
    QListWidget* NuRegListBox = nullptr;
    QWidget* Panel9 = nullptr;             // dock panel of the tree layout
    QLabel* StatusBar1 = nullptr;
    TkvIBDataSet* spisok = nullptr;
    TDataSource* DataSource = nullptr;

    // ---- settings copied in by the component ----
    TIBTransaction* Transaction() const { return queries_.Transaction(); }
    void SetTransaction(TIBTransaction* transaction);
    TViewMode ViewMode() const { return viewMode_; }
    void SetViewMode(TViewMode mode);
    QPointer<QWidget> HostForm;
    TRFormObj* Component = nullptr;
    QString Factory;          // the given enterprise code
    QString Year;
    QString Region;           // the current region code
    int Village = 0;
    QString RegionFilterStr;
    QString TableName;
    QString FilterAll;
    TBoundCondition::Values_t FilterValues;   // the values of FilterAll's own parameters
    QString FilterTable;
    QStringList DopSelect;    // extra select fields, each with its comma
    QString HelpForm, HelpInstruction;
    bool ShowRegTree = false, ShowNuTree = false, ShowNuRegList = false;
    bool ShowFactoryConfigured = true;   // the component's ShowFactory
    bool ShowFactoryNow = true;          // switched off by "hide the list"
    TFacStyle Style = fsOld;
    QString StartCode;        // the enterprise the first tree of levels selects
    TOpenBase OnOpenBase;
    TResizeDockWindow OnResizeDockWindow;
    TSetFilter OnSetFilter;
    TLevelTree::THasData OnGetHasData;
    // What a frame that adds panels follows: the region changed, the list was opened, a choice
    // was reported.
    std::function<void()> OnRegionChanged, OnListOpened, OnChosen;

    // ---- working state ----
    bool Ready = false;
    bool CloseAtOnce = false;
    bool ListHasFocus = true;
    bool DrilledDown = false;
    QString TreeEnterprise;   // the enterprise whose tree is shown
    QString ListParent;       // the parent of the listed level
    QString ChosenEnterprise;
    int RowCount = 0;
    QStringList RegionCodes;  // by a region node's state index

    // ---- steps ----
    void ApplyLayout();
    void LoadRegions();
    void LoadEnterpriseTree();
    void LoadRegionList();
    void ListLevel(const QString& parent);
    void ChooseEnterprise();
    void BuildFilterBoxes(QWidget* form);
    void ApplyFilterBoxes();
    void Relayout();
    // The list's columns: the picture column, the extra (field, caption) columns, the name.
    void SetListColumns(const QList<std::pair<QString, QString>>& extra);
    QString CaptionLine() const;
    const TNavQueries& Queries() const { return queries_; }
    // The codes of the listed enterprises as a select, with its parameter values.
    QString ListKeySelect() const { return listKeySelect_; }
    const TBoundCondition::Values_t& ListValues() const { return listValues_; }
    QString RegionCodeOf(const QTreeWidgetItem* node) const;
    // Selects the region node of the code, or the enterprise row of the code; false when absent.
    bool SelectRegion(const QString& code);
    bool SelectEnterprise(const QString& code);
    TPRNodes* PRNodes() const { return prNodes_.get(); }
    // The module's ticks of the enterprise tree, shown on its nodes and toggled by a double click.
    std::unique_ptr<TTickTable> Ticks;
    // Ctrl+F and F3 in the enterprise tree; a region change forgets the text.
    TTreeSearch TreeSearch;

    // ---- handlers ----
    void SubjViewChange(QTreeWidgetItem* node);
    void PRTreeViewChange(QTreeWidgetItem* node);
    void NuRegListBoxClick();
    void ActExpPlantExecute();
    void ActColPlantExecute();
    void SpeedButton8Click();
    void spisokAfterScroll();
    void ListAllLevels(const QString& code);
    // The tree of enterprise levels in the grid's place (fsNew's "all levels"), and back.
    void ShowLevelTree();
    void RebuildLevelTree();
    bool LevelTreeShown() const;
    TLevelTree& LevelTree() { return *levels_; }
    void MarkDataButtonClick();
    void CheckDataButtonClick();
    // Lists the enterprise anew in the view that is shown (after the module changed the filter).
    void RefreshView(const QString& factory);
    // Moves the region tree and the enterprise panel into a window "Регионы и предприятия";
    // closing that window puts them back.
    void FloatPanels();
    QWidget* PanelsWindow() const { return panelsWindow_; }
    void ActShowTreeExecute();
    void ActNoShowTreeExecute();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void ActFindPlantExecute();
    // Takes the print button over for the action: no drop-down menu, the action's text.
    void SetPrintAction(QAction* action);
    // Opens a help topic: a help file, or a file and a page joined by a back-quote; empty: nothing.
    void DoHelp(const QString& topic);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRegionPage();
    void buildTreePage();
    TBoundCondition::Values_t placeholderValues() const;
    QString regionPrefix() const;
    QString territoryPrefix() const;
    QString filled(const QString& condition) const;
    void openList(const QString& select, const QString& countFrom, const TBoundCondition::Values_t& values);
    bool userMayOpen(const QString& enterprise) const;
    void showHostForm(bool visible);
    void releaseHostForm();
    void updateStatus();
    void showRegionImage(QTreeWidgetItem* node);
    void backToList();
    // Where the enterprise panel stands: above the dock panel (the list), as a column of its own
    // (the tree of one enterprise), or under the region tree (the tree of a whole region).
    enum class TPanelPlace { AboveDock, OwnColumn, UnderRegions };
    void placeEnterprisePanel(TPanelPlace place);
    void panelsWindowClosed();
    void loadRegionClassifier(const QString& region, bool ownRegions);
    void updateDataButtons();

    TNavQueries queries_;
    TViewMode viewMode_ = vmReg;
    std::unique_ptr<TPRNodes> prNodes_;
    std::unique_ptr<TLevelTree> levels_;
    QString levelRoot_;
    QPointer<QWidget> panelsWindow_;   // the enterprise of the tree of levels; empty for the whole region
    QList<QWidget*> filterBoxes_;
    TBoundCondition::Values_t listValues_;
    QString listKeySelect_;
    TBoundCondition savedLevel_;   // the list's statement before all levels were shown
    QString savedCode_;
    QString savedFrom_;
    QString listSelect_;
    QString listFrom_;   // the list statement's part from " from" on, without its order
};
