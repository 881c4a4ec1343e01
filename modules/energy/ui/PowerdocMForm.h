#pragma once
// The working window of a building's energy or technical passport: the enterprise's object tree of
// the task's types, the passports of the chosen building, the scheme of the chosen object in the
// docked scheme window and its parameters in the docked parameter window. One window serves tasks
// 1820 and 1830; the task decides the object types, print forms and passports.

#include "shared/forms/CBTreeView.h"
#include "shared/forms/VestraForm.h"
#include "shared/maps/MapTypes.h"

#include "platform/text/DateTime.h"

#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTabBar;
class QToolButton;
class TDataSource;
class TDockWinForm;
class TKVGrid;
class TMapForm;
class TObjParTab;
class TkvIBDataSet;

namespace powerdoc {

// What a tree node knows of its object.
struct TMapObj
{
    QString ID;
    QString ParentID;
    QString Name;
    int Typ = 0;        // the object type, a row of SPROBJTYP
    int DotCount = 0;   // points of its outline
    int TypeObj = 0;    // the drawing kind of the type; 0 carries a scheme of its own
    bool Loaded = false;
};

class TMapObjNode : public TCBTreeNode
{
public:
    using TCBTreeNode::TCBTreeNode;
    TMapObj Obj;
};

// " (x)" after the name of an object that should be drawn but has no outline yet.
QString ObjectNodeText(const TMapObj& obj);
// Whether an object of the dragged type may stand under the target type: the dragged type's
// ParentObj, split at line breaks and at ';', names it.
bool ParentObjAllows(const QString& parentObj, int targetTyp);

class TPowerdocMWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TPowerdocMWnd(QObject* caller = nullptr);
    ~TPowerdocMWnd() override;

    // The task text ("1820"): the task's object types, the scheme's task and the parameters' task.
    void SetTask(const QString& task);
    QString Task() const { return task_; }

    void SchemaSync() override;
    void ResizeForm() override;
    void resizeColumns();
    void InsObjClick(int typeId);
    void DefFormClose();
    void CopyStruct();
    void PrintMenuClick(const QString& id);
    void ShowDockPanel(QWidget* panel, bool show, QWidget* control);
    void OpenPassportList();
    // Selects the passport's building among the children of the first node and the passport.
    void SelectPassport(const QString& passportId);

    // ---- the selection ----
    TMapObjNode* SelectedNode() const;
    QString SelectedId() const;        // "0" when nothing is selected
    int SelectedTyp() const;           // -1
    int SelectedTypeObj() const;       // -1
    QString SelectedName() const;
    QString SelectedParentId() const;  // "0"
    QString CurrentVariant() const;    // "0" when the list is closed or empty
    QString BuildingId() const { return buildingId_; }
    QString RootId() const { return rootId_; }
    TMapObjNode* FindNode(const QString& id) const;

    // ---- what the user does ----
    void ChangeTab(int tab);
    // Reloads the tree keeping or selecting the object (none: the first node).
    void ReloadTree(const QString& id);
    // Builds the insert menu of "Ввод" for the selection.
    void BuildInsertMenu();
    void DeleteObject();
    // Forms a passport of the building for a period preset to the quarter of Today.
    void FormPassport(TDateTime today);
    void DeletePassport();
    // Moves the dragged node under the target when its type may stand there; false when refused.
    bool DropNode(TMapObjNode* dragged, TMapObjNode* target);
    void RenameNode(TMapObjNode* node, const QString& text);
    void BuildPrintMenu();
    void UpdateActions();
    void ShowSchemeLayers(bool checkSubtree, bool force = false);
    // Narrows the object panel to its strip "Объекты" (false) or brings it back (true).
    void ShowObjectPanel(bool show);

    // ---- components ----
    QToolButton* ServiceButton;
    QAction* actIcons;
    QToolButton* PlanningButton;
    QToolButton* DefectButton;
    QToolButton* PrintButton;
    QMenu* PrintMenu;
    QTabBar* TabControl;
    QToolButton* InsertButton;
    QMenu* InsertMenu;
    QToolButton* DeleteButton;
    QToolButton* SchemeButton;
    QMenu* SchemeMenu;
    QAction* actLoadScheme;      // "Загрузить схему" (a submenu)
    QAction* actLoadFile;
    QAction* actLoadInet;
    QAction* actBindScheme;
    QAction* actDrawScheme;
    QAction* actDeleteScheme;
    QAction* actSaveScheme;
    TCBTreeView* ObjTree;
    QWidget* LeftPanel;
    QWidget* ObjectStrip;       // stands for the object panel while it is narrowed
    QToolButton* HidePanelButton;
    QWidget* ProjectPanel;
    QLabel* ProjectCaption;
    QToolButton* FormButton;
    QToolButton* PassportDeleteButton;
    TKVGrid* KVGrid1;
    TkvIBDataSet* Passports;
    QWidget* BottomDockPanel;
    QWidget* LeftDockPanel;   // the right-hand dock panel of the scheme
    QLabel* CaptionLine;
    TMapForm* Scheme;
    TObjParTab* Parameters;
    TMapTypes MapTypes;
    QStringList PrintIds;     // parallel to the print menu

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    bool released_ = false;   // the scheme and parameter windows went with the first close
    void buildSchemeMenu();
    void loadTree();
    void selectionChanged();
    void passportScrolled();
    void fillParameters();
    void updateDefectWindow();
    void toggleDefectWindow();
    QString defectData() const;
    void objectPicked(const QString& ids);
    void objectChanged(const QString& id);
    void checkChanged(TCBTreeNode* node);
    void setSubtreeChecked(QTreeWidgetItem* node, bool checked);
    void checkSchemeRoot(QTreeWidgetItem* root);
    void selectNode(TMapObjNode* node);

    QString task_;
    QString rootId_;
    QString buildingId_;
    QString passportToSelect_;
    int treeLock_ = 0;
    bool busy_ = false;
    int dragTyp_ = 0;
    TMapObjNode* dragNode_ = nullptr;
    QPoint pressAt_;
    QTreeWidgetItem* lastSchemeRoot_ = nullptr;
    QPointer<TDockWinForm> defectWindow_;
    bool defectShown_ = false;
    QSplitter* mainSplitter_ = nullptr;
    QSplitter* topSplitter_ = nullptr;
    TDataSource* passportSource_ = nullptr;
    bool scrolling_ = true;
    int panelWidth_ = 0;   // of the object panel before it was narrowed
};

// Opens the window (one at a time) on the task for the enterprise, modally.
void ShowPowerdocMainWindow(const QString& task, const QString& kodp, const QString& region, int year);
// The same, positioned on the passport.
void ShowPowerdocPassport(const QString& task, const QString& kodp, const QString& region, int year,
                          const QString& passportId);

}   // namespace powerdoc
