#include "modules/climate/ui/MainForm.h"

#include "modules/climate/core/ClimateState.h"
#include "modules/climate/core/DM.h"
#include "modules/climate/ui/ClimateOpeners.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace climate {

namespace {

// Filled by the module's window units, which register with the openers.
QMap<int, TSectionWindowFactory>& SectionWindows()
{
    static QMap<int, TSectionWindowFactory> windows;
    static bool registered = false;
    if (!registered) {
        registered = true;
        ClimateOpeners();
    }
    return windows;
}

// The section parameter of the commands that open one window two ways.
QString SectionParam(int cmd)
{
    switch (cmd) {
    case 340: case 400: return QStringLiteral("1");
    case 350: case 500: return QStringLiteral("2");
    default: return QString();
    }
}

constexpr int CommandRole = Qt::UserRole;

}   // namespace

void RegisterSectionWindow(int cmd, TSectionWindowFactory factory)
{
    SectionWindows().insert(cmd, std::move(factory));
}

TMainForm::TMainForm(QWidget* owner, const QString& param) : TVestraForm(owner), Param(param)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Климатическая характеристика района расположения предприятия"));
    const auto action = [this](const QString& caption, const char* name) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        addAction(a);
        return a;
    };
    CloseAct = action(QStringLiteral("Выход"), "CloseAct");
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct");
    HelpAct->setShortcut(Qt::Key_F1);
    connect(HelpAct, &QAction::triggered, this,
            [] { OpenHelpFile(ProgramPath + QStringLiteral("help/climate.chm"), QStringLiteral("um01.htm")); });
    NMDAct = action(QStringLiteral("Нормативные документы"), "NMDAct");
    NMDAct->setEnabled(false);   // the climate block has no normative documents file
    AboutAct = action(QStringLiteral("О программе..."), "AboutAct");
    connect(AboutAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowInformation(windowTitle(), this); }));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ToolBar"));
    const auto menuButton = [&](const QString& caption, QMenu* menu) {
        auto* button = new QToolButton(tools);
        button->setText(caption);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        tools->addWidget(button);
    };
    auto* fileMenu = new QMenu(this);
    fileMenu->addAction(CloseAct);
    menuButton(QStringLiteral("Файл"), fileMenu);
    auto* helpMenu = new QMenu(this);
    helpMenu->addActions({HelpAct, NMDAct});
    helpMenu->addSeparator();
    helpMenu->addAction(AboutAct);
    menuButton(QStringLiteral("Помощь"), helpMenu);
    tools->addAction(CloseAct);
    column->addWidget(tools);

    EnterpriseLabel = new QLabel(this);
    EnterpriseLabel->setObjectName(QStringLiteral("EnterpriseLabel"));
    EnterpriseLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(EnterpriseLabel);

    auto* split = new QSplitter(Qt::Horizontal, this);
    TreeView = new QTreeWidget(split);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->setMinimumWidth(200);
    connect(TreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { ShowingErrors(this, [this, node] { TreeViewChange(node); })(); });
    connect(TreeView, &QTreeWidget::itemClicked, this, [this] { Armed = true; });
    connect(TreeView, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* node) { node->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon)); });
    connect(TreeView, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { node->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon)); });
    DockPanel = new QWidget(split);
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    auto* dockLayout = new QVBoxLayout(DockPanel);
    dockLayout->setContentsMargins(0, 0, 0, 0);
    // A group of the tree opens nothing: the pane says what does.
    EmptyHint = new QLabel(QStringLiteral("Выберите в дереве слева раздел с климатическими характеристиками"), DockPanel);
    EmptyHint->setObjectName(QStringLiteral("EmptyHint"));
    EmptyHint->setAlignment(Qt::AlignCenter);
    EmptyHint->setWordWrap(true);
    dockLayout->addWidget(EmptyHint);
    split->addWidget(TreeView);
    split->addWidget(DockPanel);
    split->setStretchFactor(1, 1);
    column->addWidget(split, 1);

    auto* status = new QHBoxLayout;
    status->setContentsMargins(4, 2, 4, 2);
    auto* caption = new QLabel(QStringLiteral("Наименование графы:"), this);
    caption->setMinimumWidth(120);
    status->addWidget(caption);
    StatusItem = new QLabel(this);
    StatusItem->setObjectName(QStringLiteral("StatusItem"));
    status->addWidget(StatusItem, 1);
    column->addLayout(status);
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });
    resize(1100, 720);
}

TMainForm::~TMainForm()
{
    disconnect(qApp, nullptr, this, nullptr);
    FreeDockPanel();
}

void TMainForm::SetCaption()
{
    EnterpriseLabel->setText(CurKODP + QLatin1Char(' ') + PredprName + QLatin1Char(' ') + DM->GetRegionFullName(CurRegion));
}

void TMainForm::SetTaskTree(int sectionCmd)
{
    TreeView->clear();
    QList<QTreeWidgetItem*> levels;
    QTreeWidgetItem* selected = nullptr;
    for (const QVariantList& row :
         DM->GetRows(QStringLiteral("select NAME, HC, CMD from CLIMATE_SOD where KIND = 1 order by CMD"))) {
        const int depth = qBound(0, row.value(1).toInt(), int(levels.size()));
        levels = levels.mid(0, depth);
        auto* node = depth == 0 ? new QTreeWidgetItem(TreeView) : new QTreeWidgetItem(levels.constLast());
        node->setText(0, row.value(0).toString());
        node->setData(0, CommandRole, row.value(2).toInt());
        levels.append(node);
        if (row.value(2).toInt() == sectionCmd && sectionCmd != 0)
            selected = node;
    }
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it)
        (*it)->setIcon(0, style()->standardIcon((*it)->childCount() > 0 ? QStyle::SP_DirClosedIcon : QStyle::SP_FileIcon));
    TreeView->expandAll();
    if (selected)
        TreeView->setCurrentItem(selected);
}

void TMainForm::FreeDockPanel()
{
    EmptyHint->show();
    if (!Docked)
        return;
    TVestraForm* window = Docked;
    Docked = nullptr;
    window->CloseForm();
    window->UndockFromHost();
    window->hide();
    delete window;
}

void TMainForm::TreeViewChange(QTreeWidgetItem* node)
{
    if (!Armed || !node)
        return;
    FreeDockPanel();
    const int cmd = node->data(0, CommandRole).toInt();
    const auto factory = SectionWindows().constFind(cmd);
    if (factory == SectionWindows().constEnd())
        return;
    TVestraForm* window = (*factory)(this, SectionParam(cmd));
    if (!window)
        return;
    TreeView->setFixedWidth(245);
    const QSize minimum = window->minimumSize();
    if (minimum.width() < DockPanel->width() && minimum.height() < DockPanel->height()) {
        Docked = window;
        EmptyHint->hide();
        window->ManualDock(DockPanel);
    } else {
        window->exec();
        window->CloseForm();
        delete window;
    }
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    try {
        FreeDockPanel();
    } catch (...) {
        ShowCurrentException(this);
    }
    TVestraForm::closeEvent(event);
}

void TMainForm::updateStatus()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused)) {
        return;
    }
    if (auto* grid = qobject_cast<TKVGrid*>(focused)) {
        const int index = grid->SelectedIndex();
        StatusItem->setText(index >= 0 && index < grid->Columns().Count() ? grid->Column(index)->FullName : QString());
    } else if (focused == TreeView) {
        StatusItem->setText(TreeView->currentItem() ? TreeView->currentItem()->text(0) : QString());
    } else {
        StatusItem->setText(focused->toolTip());
    }
}

int ShowClimateMainWindow(int sectionCmd)
{
    Climate.DayMode = false;
    Climate.DayText.clear();
    TMainForm window(nullptr);
    window.SetCaption();
    window.Armed = sectionCmd != 0;
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    window.SetTaskTree(sectionCmd);
    window.exec();
    return 0;
}

void RegisterClimateMainWindow()
{
    ClimateOpeners().Register(MainWindowOpener, [](const QVariantList& args) {
        return QVariant(ShowClimateMainWindow(args.value(0).toInt()));
    });
}

}   // namespace climate
