/*
 * Shows the region tree in a modal window and lets a node be dragged under another one. FillTree
 * must run before the window is shown, since the constructor only builds an empty view. A drop on
 * the tree goes to MoveNode, which rebuilds the node under its new parent and deletes the old one.
 * Moves change the widget only: RegionCodes stays as it was filled, and each node finds its code
 * there through its state index.
 */
#include "modules/journal/ui/RegManageWnd.h"

#include "modules/journal/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/FillReg.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/TreeNodes.h"
#include "shared/forms/WaitWindow.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tattler {

namespace {

constexpr int LeafImage = 42;
constexpr int ParentImage = 43;
constexpr int RootImage = 44;
constexpr int DeepestRegionType = 7;

// The tree's own drop: the move the window makes, not Qt's.
class TSubjView : public QTreeWidget
{
public:
    explicit TSubjView(TRegManageWnd* window) : QTreeWidget(window), window_(window) {}

protected:
    // The base handler is not called, so Qt inserts nothing itself. Reporting IgnoreAction also
    // keeps the drag source from removing the dragged row when the drag ends, as it would after a
    // move; MoveNode has deleted that item by then. A drop on empty space finds no target and
    // changes nothing.
    void dropEvent(QDropEvent* event) override
    {
        QTreeWidgetItem* target = itemAt(event->position().toPoint());
        QTreeWidgetItem* dragged = currentItem();
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        if (target && dragged)
            window_->MoveNode(dragged, target);
    }

private:
    TRegManageWnd* window_;
};

}   // namespace

TRegManageWnd::TRegManageWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("RegManageWnd"));
    setWindowTitle(QStringLiteral("Менеджер регионов"));
    resize(800, 600);
    auto* column = new QVBoxLayout(this);
    auto* menuBar = new QToolBar(this);
    menuBar->setObjectName(QStringLiteral("MenuBar"));
    QMenu* file = AddMenuButton(this, menuBar, QStringLiteral("Файл"));
    QAction* exit = AddFormAction(this, "CloseAct", QStringLiteral("Выход"), QString(), QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(exit, &QAction::triggered, this, [this] { close(); });
    file->addAction(exit);
    column->addWidget(menuBar);
    auto* row = new QHBoxLayout;
    SubjView = new TSubjView(this);
    SubjView->setObjectName(QStringLiteral("SubjView"));
    SubjView->setHeaderHidden(true);
    SubjView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SubjView->setDragEnabled(true);
    SubjView->setAcceptDrops(true);
    SubjView->setDragDropMode(QAbstractItemView::DragDrop);
    row->addWidget(SubjView, 1);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("RightPanel"));
    row->addWidget(panel, 1);
    column->addLayout(row, 1);
}

void TRegManageWnd::FillTree()
{
    // Without a region of its own the module shows every region of the classifier.
    QString regions = CurRegion;
    // The codes are joined with semicolons into one string, so codes 01 and 02 would be passed as
    // "01;02". Only in this case does the tree get a caption for the whole country.
    if (regions.isEmpty()) {
        QStringList all;
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select KOD from KLREG where TIP = 2 order by KOD")))
            all.append(row.value(0).toString());
        regions = all.join(QLatin1Char(';'));
    }
    FillRegionTree(&DM->MainDB, SubjView, RegionCodes, CurKODP, LeafImage, ParentImage, RootImage, DeepestRegionType,
                   regions, CurRegion.isEmpty() ? QStringLiteral("Российская Федерация") : QString());
}

void TRegManageWnd::MoveNode(QTreeWidgetItem* dragged, QTreeWidgetItem* target)
{
    if (!dragged || !target || dragged == target)
        return;
    // Walks from the target up to the root. With A over B over C, dropping A on C visits C, B and
    // then A, and the move is refused; otherwise deleting A at the end would destroy the new node
    // too.
    for (const QTreeWidgetItem* above = target; above; above = above->parent())
        if (above == dragged)
            return;   // a node cannot go under itself
    auto* moved = new QTreeWidgetItem(target);
    moved->setText(0, dragged->text(0));
    moved->setIcon(0, dragged->icon(0));
    // The state index is the node's position in RegionCodes, so copying it keeps the moved node
    // tied to its code without touching the list.
    for (int role : {int(NodeImageIndexRole), int(NodeSelectedIndexRole), int(NodeStateIndexRole)})
        moved->setData(0, role, dragged->data(0, role));
    target->setData(0, NodeImageIndexRole, ParentImage);
    target->setData(0, NodeSelectedIndexRole, ParentImage);
    // Comes last because the text, icon and roles above are still read from this item.
    delete dragged;
}

void ShowRegManageWindow(QPointer<QWidget>& wait)
{
    TRegManageWnd window;
    window.FillTree();
    window.setWindowState(Qt::WindowMaximized);
    FreeWaitForm(wait);
    window.activateWindow();
    window.ShowModal();
}

}   // namespace tattler
