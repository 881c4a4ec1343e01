// The register's object tree, its bottom panel with the description and the place, help, search,
// the risk menu and the layout rules of the list.

#include "modules/hazard/ui/register/MainWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/EnterpriseTree.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/register/AccidentRecords.h"
#include "modules/hazard/ui/AboutWnd.h"
#include "modules/hazard/ui/EnterpriseTreeView.h"
#include "modules/hazard/ui/FormParts.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "shared/forms/WaitWindow.h"

#include "shared/data/ModuleSettings.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>
#include <cmath>

namespace heldra {

namespace {

// Runs a function whenever the watched widget changes its size.
class TResizeWatch final : public QObject
{
public:
    TResizeWatch(QWidget* watched, std::function<void()> onResize) : QObject(watched), onResize_(std::move(onResize))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            onResize_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onResize_;
};

}   // namespace

void TMainWnd::buildTreeAndHelp(QToolBar* tools, QMenu* fileMenu, QMenu* helpMenu)
{
    ObjectTree = new QTreeWidget(this);
    ObjectTree->setObjectName(QStringLiteral("ObjectTree"));
    ObjectTree->setHeaderHidden(true);
    connect(ObjectTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { ObjectTreeClick(node); });
    // The tree serves a group of enterprises, or the whole region.
    const bool group = CurKODP == QLatin1String("0") || DM->CountChildEnterprises(CurKODP) > 0;
    ObjectTree->setVisible(group);
    ShowTreeAct = new QAction(QStringLiteral("Объекты"), this);
    ShowTreeAct->setObjectName(QStringLiteral("ShowTreeAct"));
    ShowTreeAct->setVisible(group);
    OnTriggered(ShowTreeAct, this, [this] { ObjectTree->setVisible(!ObjectTree->isVisible()); });
    tools->insertAction(tools->actions().value(0), ShowTreeAct);

    FindAct = new QAction(QStringLiteral("Поиск"), this);
    FindAct->setObjectName(QStringLiteral("FindAct"));
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    OnTriggered(FindAct, this, [this] { FindInList(); });
    tools->addAction(FindAct);
    fileMenu->insertAction(PeriodAct, FindAct);

    // "Расчет риска" is the method menu of the risk methods; no control shows it.
    ShowRiskAct = new QAction(QStringLiteral("Расчет риска"), this);
    ShowRiskAct->setObjectName(QStringLiteral("ShowRiskAct"));
    OnTriggered(ShowRiskAct, this, [this] {
        BuildMethodMenu(1);
        MethodMenu->popup(mapToGlobal(QPoint(0, 40)));
    });
    addAction(ShowRiskAct);

    HelpAct = new QAction(QStringLiteral("Помощь"), this);
    HelpAct->setShortcut(Qt::Key_F1);
    OnTriggered(HelpAct, this, [this] { OpenUserHelp(); });
    NMDAct = new QAction(QStringLiteral("Нормативная документация"), this);
    OnTriggered(NMDAct, this, [this] { OpenNormativeHelp(); });
    AboutAct = new QAction(QStringLiteral("О программе..."), this);
    OnTriggered(AboutAct, this, [] { ShowAboutWindow(0); });
    QAction* first = helpMenu->actions().value(0);
    helpMenu->insertAction(first, HelpAct);
    helpMenu->insertAction(first, NMDAct);
    helpMenu->insertAction(first, AboutAct);
    helpMenu->insertSeparator(first);
    addAction(HelpAct);
    connect(qApp, &QApplication::focusChanged, this, [this] { updateColumnTitle(); });
}

void TMainWnd::watchGridSize()
{
    new TResizeWatch(Grid->viewport(), [this] { ResizeColumns(); });
}

void TMainWnd::buildBottomPanel(QWidget* parent)
{
    BottomPanel = new QWidget(parent);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    auto* form = new QFormLayout(BottomPanel);
    form->setContentsMargins(4, 2, 4, 2);
    NoteMemo = new TDBMemo(BottomPanel);
    NoteMemo->setObjectName(QStringLiteral("NoteMemo"));
    NoteMemo->SetDataSource(Grid->DataSource());
    NoteMemo->SetDataField(QStringLiteral("NOTE"));
    NoteMemo->setMaximumHeight(60);
    form->addRow(QStringLiteral("Описание:"), NoteMemo);
    PlaceEdit = new TDBEdit(BottomPanel);
    PlaceEdit->setObjectName(QStringLiteral("PlaceEdit"));
    PlaceEdit->SetDataSource(Grid->DataSource());
    PlaceEdit->SetDataField(QStringLiteral("PLACE"));
    form->addRow(QStringLiteral("Место аварии:"), PlaceEdit);
    MethodEdit = new QLineEdit(BottomPanel);
    MethodEdit->setObjectName(QStringLiteral("MethodEdit"));
    MethodEdit->setReadOnly(true);
    form->addRow(QStringLiteral("Характеристики расчитаны по:"), MethodEdit);
    DockPanel = new QWidget(BottomPanel);
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    (new QVBoxLayout(DockPanel))->setContentsMargins(0, 0, 0, 0);
    form->addRow(DockPanel);
}

// Column 0 is the colour label, 5 the substance (through its picker), 8 the method's text; the
// codes of a declaration record stay as the module's preset gave them.
void TMainWnd::setEditableColumns()
{
    const TNewRecord preset = NewRecordDefaults(ObjectFilter, DeclarationFilter);
    for (int i : {0, 5, 8})
        Grid->Columns()[i]->SetReadOnly(true);
    Grid->Columns()[3]->SetReadOnly(!preset.SignA.isEmpty());
    Grid->Columns()[4]->SetReadOnly(!preset.SignS.isEmpty());
}

void TMainWnd::fillObjectTree()
{
    if (!ObjectTree->isVisibleTo(this) || ObjectTree->topLevelItemCount() > 0)
        return;
    Heldra.GroupCode = CurKODP;
    const QSignalBlocker filling(ObjectTree);
    FillEnterpriseTree(ObjectTree, EnterpriseTreeLines(EnterpriseTreeRows()), TreeCodes);
}

void TMainWnd::ObjectTreeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    std::unique_ptr<QWidget> wait(BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных...")));
    GetDatesForProject();
    CurKODP = TreeCodes.value(node->data(0, NodeStateRole).toInt());
    UpdateData(QStringLiteral("FDATE"));
}

void TMainWnd::OpenUserHelp()
{
    OpenHelpTopic(QStringLiteral("heldra_um.chm#") + (Project ? QStringLiteral("um04.htm") : QStringLiteral("um01.htm")));
}

void TMainWnd::OpenNormativeHelp()
{
    OpenHelpTopic(QStringLiteral("heldra.chm"));
}

void TMainWnd::FindInList()
{
    const int index = Grid->SelectedIndex();
    const QString field = index >= 0 && index < Grid->Columns().Count() ? Grid->Columns()[index]->FieldName() : QString();
    Grid->ShowFindDialog(QStringLiteral("Поиск..."), field);
}

// The status bar names the grid's current column (the grid keeps it up to date), or the chosen
// node while the tree has the focus.
void TMainWnd::updateColumnTitle()
{
    if (ObjectTree->hasFocus() && ObjectTree->currentItem())
        ColumnTitle->setText(ObjectTree->currentItem()->text(0));
}

void TMainWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    if (!BottomPanel || !ColumnTitle)
        return;
    // Below a client height of 550 the bottom panel keeps 300 pixels, above it two thirds of what
    // the tool bar and the status bar leave.
    const int client = height();
    const int bars = 2 * 28 + ColumnTitle->height();
    BottomPanel->setFixedHeight(client > 550 ? int(std::lround((client - bars) * 2.0 / 3.0)) : 300);
}

void TMainWnd::ResizeColumns()
{
    // NOTE takes half of what the first columns leave, CLC_MODE the rest.
    const auto left = [this](int last) {
        int width = Grid->viewport()->width();
        for (int i = 0; i <= last; ++i)
            width -= Grid->Columns()[i]->Width();
        return width;
    };
    if (Grid->Columns().Count() < 9)
        return;
    Grid->Columns()[7]->SetWidth(std::max(20, int(std::lround((left(6) - 20) / 2.0))));
    Grid->Columns()[8]->SetWidth(std::max(20, left(7) - 20));
}

}   // namespace heldra
