#pragma once
// The document frame of the Form 4-OS module: the region tree and the enterprise tree on the left,
// the year and the region's name on top, the card of the chosen nature user, and the task's form
// docked in the work area, kept in step with the frame's enterprise, region, year and marks.

#include "shared/forms/VestraForm.h"

#include <QStringList>
#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QToolButton;
class TCBTreeNode;
class TCBTreeView;
class TPRNodes;
class TRegTree;

namespace formfour {

class TDocForm : public TVestraForm
{
    Q_OBJECT

public:
    TDocForm();
    ~TDocForm() override;

    void SchemaSync() override;
    void ChangeData(int kind) override;

    int Task = 0;
    QString TaskText;
    int WaitSlot = 0;
    bool OpenedWithoutEnterprise = false;
    bool RegionFocus = false;
    bool ShowRegionTree = false;
    bool ShowEnterpriseTree = false;
    QString TreeKODP;
    QString TaskId;   // PRTAB's rows of this frame; empty before the first fill

    // ---- window parts ----
    QToolButton* ServiseButton = nullptr;
    QToolButton* HelpButton = nullptr;
    QToolButton* PrintButton = nullptr;
    QToolButton* ExitButton = nullptr;
    QStackedWidget* IntervalControl = nullptr;
    QDateEdit* WorkDate = nullptr;
    QComboBox* YearBox = nullptr;
    QLineEdit* Edit2 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* CardName = nullptr;
    QLabel* CardInn = nullptr;
    QLabel* CardOkpo = nullptr;
    QLabel* CardTerritoryLabel = nullptr;
    QLabel* CardTerritory = nullptr;
    QLabel* CardRegLabel = nullptr;
    QLabel* CardReg = nullptr;
    QLabel* ONVCatView = nullptr;
    QToolButton* SpeedButton5 = nullptr;   // the host's card of the docked form's enterprise
    QWidget* TreePanel = nullptr;
    QWidget* RegTreePanel = nullptr;
    QWidget* NuTreePanel = nullptr;
    TRegTree* RegTree = nullptr;
    TCBTreeView* PrTreeView = nullptr;
    QToolButton* ToolButton16 = nullptr;
    QToolButton* ToolButton17 = nullptr;
    QToolButton* ToolButton18 = nullptr;
    QWidget* FilterPanel = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QWidget* DocSite = nullptr;   // DocPanel of the frame: the dock site of the task form
    QLabel* Panel14 = nullptr;
    std::unique_ptr<TPRNodes> Nodes;

    // Sets the frame's region from a tree code: "0" and "-1" empty, a lost leading zero restored.
    void SetFrameRegion(const QString& code);
    // The region tree's chosen node changed (or is taken as chosen).
    void RegionChanged();
    // The node chosen in the enterprise tree, and the marks of a node handed to the docked form.
    void EnterpriseChosen(QTreeWidgetItem* node);
    void HandMarks(TCBTreeNode* node);
    // A new enterprise tree for the frame's enterprise (empty: the whole region).
    void BuildEnterpriseTree();
    // The enterprise table of the task (Fill_PRTAB), unless nothing changed since the last fill.
    void FillEnterpriseTable(bool force);
    // Shows the docked form or the text about missing rights for the chosen enterprise.
    void CheckAccess();
    // The filter panel from the docked form's filters, then the filter check.
    void FormFilterPanel(TVestraForm* form);
    void CheckFilters();
    // The year box's text changed.
    void YearBoxChanged(const QString& text);
    void WorkDateChanged();
    // The answer of a filter statement for the enterprise (its parameters bound by name); empty on
    // an error, which is traced.
    QString FilterAnswer(const QString& statement, const QString& kodp);
    // The region tree above the work area ([WATER] DocView 1).
    void MoveRegionTreeUp();
    // Folds the tree panel to a strip (remembering its width) or unfolds it again.
    static constexpr int FoldedWidth = 12;
    void FoldTreePanel(bool fold);
    bool TreePanelFolded() const;
    // Ctrl+F: the search window of the data grid that has the focus, on its column.
    void FindInGrid();
    // Blue marks where the user works: the region tree, or the card and the enterprise tree.
    void UpdatePanelColours();
    // The card of TreeKODP: name, INN, OKPO, OKATO (before 2014) or OKTMO, registration number, category.
    void showCard();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    void markAll(int how);

    QVBoxLayout* workLayout_ = nullptr;   // the card above the dock site
    TCBTreeNode* markChanged_ = nullptr;   // the first node of a mark's cascade, until it is handed over
    QString lastFillKODP_, lastFillReg_;
    bool filled_ = false;
};

// The frame that runs now; none outside ShowDocForm.
TDocForm* CurrentDocForm();
// Opens the frame for the task with its docked form and returns when it closes; MarkList is not used
// in this module. Every failure closes the frame and reaches the caller.
void ShowDocForm(int waitSlot, const QString& kodp, const QString& region, int task, int variant,
                 const QString& extra, const QStringList* markList);

// What a test sees of a frame when it shows: set, it runs instead of the modal loop.
inline std::function<void(TDocForm*)> DocFormShownHook;

}   // namespace formfour
