#include "modules/ecopassport/ui/MainForm.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/EcoState.h"
#include "modules/ecopassport/core/TaskLists.h"
#include "modules/ecopassport/ui/SectionWindows.h"
#include "modules/ecopassport/ui/TreeSetUpWnd.h"
#include "modules/ecopassport/ui/tables/TableStatusBar.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/about.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace naturecard {

namespace {

TMainForm* TheMainForm = nullptr;

QIcon StandardIcon(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

}   // namespace

TMainForm* MainWindow()
{
    return TheMainForm;
}

void ShowMainWindow()
{
    auto* form = new TMainForm;
    const auto free = qScopeGuard([form] { delete form; });
    FreeMessageWindow();
    form->ShowModal();
}

TMainForm::TMainForm(QObject* owner) : TVestraForm(owner)
{
    TheMainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Экологический паспорт природопользователя"));
    buildWindow();

    YearLabel->setText(PredprName);
    readRegions();
    YearRazrDS->Open();
    FillYearBox();
    SetUpTree();
    setWindowState(windowState() | Qt::WindowMaximized);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->availableGeometry().width() > 799)
        Timer->start();
}

TMainForm::~TMainForm()
{
    FreeDockPanel();
    delete KVDBEdit1;        // before the source and data set it shows
    delete YearRazrSource;
    if (TheMainForm == this)
        TheMainForm = nullptr;
}

void TMainForm::buildWindow()
{
    QVBoxLayout* content = CreateDocPanel();
    ToolBar2 = new QToolBar(DocPanel);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"), QStringLiteral("Выход"),
                             QKeySequence(Qt::ALT | Qt::Key_F4));
    AboutAct = AddFormAction(this, "AboutAct", QStringLiteral("О программе..."));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);
    HelpAct->setEnabled(false);
    ExpandAct = AddFormAction(this, "ExpandAct", QStringLiteral("Развернуть дерево"));
    ExpandAct->setIcon(StandardIcon(QStyle::SP_ArrowDown));
    SetUpTreeAct = AddFormAction(this, "SetUpTreeAct", QStringLiteral("Настройка содержания экопаспорта"),
                                 QStringLiteral("Настройка"));
    SetUpTreeAct->setIcon(StandardIcon(QStyle::SP_FileDialogDetailedView));
    connect(CloseAct, &QAction::triggered, this, [this] {
        FreeDockPanel();
        close();
    });
    connect(AboutAct, &QAction::triggered, this, [this] {
        auto* about = new TfAbout(this, ProgramPath + QStringLiteral("naturecard.dll"));
        about->exec();
    });
    connect(ExpandAct, &QAction::triggered, this, [this] { ExpandActExecute(); });
    connect(SetUpTreeAct, &QAction::triggered, this, ShowingErrors(this, [this] { SetUpTreeActExecute(); }));

    QMenu* file = AddMenuButton(this, ToolBar2, QStringLiteral("Файл"));
    file->addAction(ExpandAct);
    file->addSeparator();
    file->addAction(SetUpTreeAct);
    file->addSeparator();
    file->addAction(CloseAct);
    QMenu* help = AddMenuButton(this, ToolBar2, QStringLiteral("Помощь"));
    help->addAction(AboutAct);
    help->addSeparator();
    help->addAction(HelpAct);
    ToolBar2->addAction(CloseAct);
    content->addWidget(ToolBar2);

    YearLabel = new QLabel(DocPanel);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    YearLabel->setAlignment(Qt::AlignCenter);
    YearLabel->setFrameShape(QFrame::Panel);
    content->addWidget(YearLabel);

    auto* panel1 = new QWidget(DocPanel);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(panel1);
    row->addWidget(new QLabel(QStringLiteral(" Регион  "), panel1));
    RnBox = new QComboBox(panel1);
    RnBox->setObjectName(QStringLiteral("RnBox"));
    RnBox->setMinimumWidth(250);
    row->addWidget(RnBox);
    row->addWidget(new QLabel(QStringLiteral("Год разработки"), panel1));
    YearRazrDS = CreateDataSet();
    YearRazrDS->SelectSQL().SetText(QStringLiteral("select grazr, kod from b0002 where kod=:KODP"));
    YearRazrDS->SetTablename(QStringLiteral("B0002"));
    YearRazrDS->AutoGen = true;
    YearRazrDS->CanInsert = false;
    YearRazrDS->CanDelete = false;
    YearRazrDS->PostAfterEdit = true;
    YearRazrDS->BeforeOpen = [this](TDataSet*) { YearRazrDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP); };
    YearRazrDS->AfterPost = [this](TDataSet*) {
        FillYearBox();
        YearBoxClick();
        DM->MainTR.CommitRetaining();
    };
    YearRazrSource = new TDataSource(YearRazrDS);
    KVDBEdit1 = BoundEdit(panel1, YearRazrSource, QStringLiteral("GRAZR"), false, 60);
    KVDBEdit1->setObjectName(QStringLiteral("KVDBEdit1"));
    KVDBEdit1->setToolTip(QStringLiteral("Год разработки экопаспорта"));
    row->addWidget(KVDBEdit1);
    row->addWidget(new QLabel(QStringLiteral("Год формирования"), panel1));
    YearBox = new QComboBox(panel1);
    YearBox->setObjectName(QStringLiteral("YearBox"));
    row->addWidget(YearBox);
    row->addStretch(1);
    content->addWidget(panel1);

    auto* splitter = new QSplitter(DocPanel);
    auto* treePanel = new QWidget(splitter);
    treePanel->setObjectName(QStringLiteral("TreePanel"));
    auto* treeLayout = new QVBoxLayout(treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    TreeToolBar = new QToolBar(treePanel);
    TreeToolBar->setObjectName(QStringLiteral("TreeToolBar"));
    TreeToolBar->addAction(SetUpTreeAct);
    treeLayout->addWidget(TreeToolBar);
    TreeView = new QTreeWidget(treePanel);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setIndentation(19);
    treeLayout->addWidget(TreeView);
    DockPanel = new QWidget(splitter);
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    auto* dockLayout = new QVBoxLayout(DockPanel);
    dockLayout->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(treePanel);
    splitter->addWidget(DockPanel);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({380, 620});
    content->addWidget(splitter, 1);

    StatusBar = new QStatusBar(DocPanel);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    const QString texts[4] = {QStringLiteral("Наименование графы:"), QString(), QStringLiteral("Всего записей: "),
                              QString()};
    const int widths[4] = {120, 50, 90, 50};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(texts[i], StatusBar);
        StatusPanels[i]->setMinimumWidth(widths[i]);
        StatusBar->addWidget(StatusPanels[i], i == 1 ? 1 : 0);
    }
    StatusPanels[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusPanels[3]->setAlignment(Qt::AlignCenter);
    content->addWidget(StatusBar);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(10);
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, ShowingErrors(this, [this] { TimerTimer(); }));

    connect(TreeView, &QTreeWidget::currentItemChanged, this, ShowingErrors(this, [this] { TreeViewChange(); }));
    connect(TreeView, &QTreeWidget::itemDoubleClicked, this, ShowingErrors(this, [this] { TreeViewDblClick(); }));
    connect(TreeView, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem* node) { node->setIcon(0, StandardIcon(QStyle::SP_DirOpenIcon)); });
    connect(TreeView, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* node) { node->setIcon(0, StandardIcon(QStyle::SP_DirClosedIcon)); });
    connect(RnBox, &QComboBox::activated, this, ShowingErrors(this, [this] { RnBoxClick(); }));
    connect(YearBox, &QComboBox::activated, this, ShowingErrors(this, [this] { YearBoxClick(); }));
    // the texts follow the focused control, a docked window's grid included, while the window is idle
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { CountRecActUpdate(); });
    idle->start(200);
}

void TMainForm::readRegions()
{
    const QList<QVariantList> regions = DM->GetRows(QStringLiteral("select REG, NAME from GETREGIONS(?)"), {CurKODP});
    RnBox->clear();
    for (const QVariantList& region : regions)
        RnBox->addItem(region.value(1).toString().trimmed(), region.value(0).toString().trimmed());
    if (RnBox->count() == 0)
        return;
    RnBox->setCurrentIndex(0);
    SetCurrentRegion(RnBox->currentData().toString());
}

void TMainForm::FillYearBox()
{
    const QString remembered = YearBox->currentText();
    ES.BaseYear = 0;
    YearBox->clear();
    const TField* grazr = YearRazrDS->Active() ? YearRazrDS->FindField(QStringLiteral("GRAZR")) : nullptr;
    if (grazr && !YearRazrDS->IsEmpty() && !grazr->IsNull()) {
        ES.BaseYear = grazr->AsInteger();
        for (int year = ES.BaseYear; year < ES.BaseYear + 5; ++year)
            YearBox->addItem(QString::number(year));
    }
    const int index = YearBox->findText(remembered);
    YearBox->setCurrentIndex(index >= 0 ? index : 0);
    if (YearBox->count() > 0)
        SetYearPR(ES.BaseYear + YearBox->currentIndex());
}

void TMainForm::SetUpTree()
{
    const QList<QVariantList> rows = LoadPassportContents(CurKODP);
    const bool blocked = TreeView->blockSignals(true);
    TreeView->clear();
    QList<QTreeWidgetItem*> parents;   // the last node of each depth
    for (const QVariantList& row : rows) {
        if (row.value(3).toInt() != 1)
            continue;
        QString name = row.value(2).toString();
        int depth = 0;
        while (depth < name.size() && name.at(depth) == QLatin1Char('\t'))
            ++depth;
        name = name.mid(depth);
        depth = qMin(depth, static_cast<int>(parents.size()));
        parents.resize(depth);
        auto* node = depth == 0 ? new QTreeWidgetItem(TreeView) : new QTreeWidgetItem(parents.last());
        node->setText(0, name);
        node->setData(0, Qt::UserRole, row.value(1).toInt());
        parents << node;
    }
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it)
        (*it)->setIcon(0, StandardIcon((*it)->childCount() > 0 ? QStyle::SP_DirClosedIcon : QStyle::SP_FileIcon));
    TreeView->blockSignals(blocked);
}

int TMainForm::NodeCommand(const QTreeWidgetItem* node)
{
    return node ? node->data(0, Qt::UserRole).toInt() : 0;
}

void TMainForm::TreeViewChange()
{
    if (ignoreNextChange_) {
        ignoreNextChange_ = false;
        return;
    }
    OpenSection(NodeCommand(TreeView->currentItem()));
    CountRecActUpdate();
}

void TMainForm::TreeViewDblClick()
{
    if (!DockedWindow)
        OpenSection(NodeCommand(TreeView->currentItem()));
}

void TMainForm::TimerTimer()
{
    Timer->stop();
    if (TreeView->topLevelItemCount() == 0)
        return;
    const bool blocked = TreeView->blockSignals(true);
    TreeView->setCurrentItem(TreeView->topLevelItem(0));
    TreeView->blockSignals(blocked);
    ignoreNextChange_ = false;
    TreeViewChange();
}

void TMainForm::OpenSection(int command)
{
    FreeDockPanel();
    if (QWidget* window = CreateSectionWindow(command))
        dockOrShow(window);
}

void TMainForm::dockOrShow(QWidget* window)
{
    if (window->minimumWidth() < DockPanel->width() && window->minimumHeight() < DockPanel->height()) {
        DockedWindow = window;
        if (auto* form = qobject_cast<TVestraForm*>(window)) {
            form->ManualDock(DockPanel);
            return;
        }
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        window->setParent(DockPanel, Qt::Widget);
        DockPanel->layout()->addWidget(window);
        window->show();
        return;
    }
    ShowWindowModally(window);
}

void TMainForm::FreeDockPanel()
{
    delete DockedWindow.data();
}

void TMainForm::ExpandActExecute()
{
    if (ExpandAct->text() == QStringLiteral("Развернуть дерево")) {
        ExpandAct->setText(QStringLiteral("Свернуть дерево"));
        ExpandAct->setIcon(StandardIcon(QStyle::SP_ArrowUp));
        TreeView->expandAll();
    } else {
        ExpandAct->setText(QStringLiteral("Развернуть дерево"));
        ExpandAct->setIcon(StandardIcon(QStyle::SP_ArrowDown));
        TreeView->collapseAll();
    }
}

void TMainForm::SetUpTreeActExecute()
{
    FreeDockPanel();
    dockOrShow(new TTreeSetUpWnd);
}

void TMainForm::RnBoxClick()
{
    FreeDockPanel();
    if (RnBox->currentIndex() >= 0)
        SetCurrentRegion(RnBox->currentData().toString());
}

void TMainForm::YearBoxClick()
{
    FreeDockPanel();
    SetYearPR(YearBox->currentIndex() >= 0 ? YearBox->currentText().toInt() : 0);
}

void TMainForm::CountRecActUpdate()
{
    try {
        if (const QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
            StatusPanels[1]->setText(StatusTextOf(focused, true));
    } catch (...) {
        StatusPanels[1]->clear();
        StatusPanels[3]->clear();
    }
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    if (event->oldSize().isValid() && isVisible())
        FreeDockPanel();
}

}   // namespace naturecard
