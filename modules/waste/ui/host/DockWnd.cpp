#include "modules/waste/ui/host/DockWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/host/DockListSql.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/TreeFindMenu.h"
#include "modules/waste/ui/WasteTrees.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/FactoryAccess.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/TreeNodes.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Params.h"
#include "platform/text/Encoding.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace waste {

TDockWnd* DockWnd = nullptr;
bool DockWndOpen = false;

namespace {

constexpr int LeftPanelMinClientWidth = 770;
const QString WaitSearch = QStringLiteral("Подождите, идет поиск данных...");

QString NoCodeFor(const QString& code)
{
    return code == QLatin1String("0") ? QString() : code;
}

bool HasSubdivisions(const QString& code)
{
    return !code.isEmpty() && DM->CountChildFactories(code) > 0;
}

}   // namespace

TDockSection DockSectionOf(int mode)
{
    static const char* const sections[][2] = {
        {"TDeToxInfoWnd", "Сведения о противоаварийных мероприятиях при обращении с опасными отходами"},
        {"TInv1Wnd", "Сбор,переработка,обезвреживание,захоронение отходов"},
        {"TInv2Wnd", "Характеристика технологии производства и технологического оборудования"},
        {"TRecycleWnd", "Характеристика установок и технологий по переработке и обезвреживанию отходов"},
        {"TSuperCalcWnd", "Расчет нормативов и количества образования отходов производства и потребления"},
        {"TSchemeOfMotiomWnd", "Схема операционного движения отходов"},
        {"TSourceMoveWnd", "Материально-сырьевой баланс. Движение сырья, материалов"},
        {"TSourceMoveWnd", "Материальный баланс технологических процессов"},
        {"TCompositionWnd", "Состав и физико-химическая характеристика отходов"},
        {"TFStorageWnd", "Характеристика мест хранения (накопления) отходов"},
        {"TTotallInfoWnd", "Сводная таблица о наличии данных"},
        {"TWasteSystemateWnd", "Систематизированные сведения по образованию и размещению отходов"},
        {"TWKLTSListWnd", "Сведения о местах хранения (накопления) отходов"},
        {"TF2tpForm", "2-тп(отходы)"},
        {"TStoreSelectorWnd", "Размещение отходов с учетом вместимости объектов"},
        {"TF2tpForm", "Суммация отчетов по форме 2-тп(отходы) по ИНН"},
        {"TF2tpForm", "Форма 2-ТП (отходы) по субъекту РФ"},
        {"TListOfLimitWnd", "Сведения о ПНООЛР"},
        {"", ""},
        {"TF2tpObjectsForm", "Сведения ооб объектах размещения отходов (из 2-тп(отходы))"},
    };
    if (mode < 1 || mode > 20)
        return {};
    return {QString::fromLatin1(sections[mode - 1][0]), QString::fromUtf8(sections[mode - 1][1])};
}

TDockWnd::TDockWnd(int mode, int treeKind) : TVestraForm(nullptr), Mode(mode), TreeKind(treeKind)
{
    DockWnd = this;
    setObjectName(QStringLiteral("DockWnd"));
    HomeEnterprise = WS.Kodp;
    buildWindow();
    DockWndOpen = true;
    const int year = WS.Year > 0 ? WS.Year : QDate::currentDate().year();
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
    ProgressPanel->hide();
    SetFormWorkMode();
}

void TDockWnd::ShowProgress(int minimum, int maximum, int position, const QString& status)
{
    ProgressBar->setRange(minimum, maximum);
    ProgressBar->setValue(position);
    StatusPanels[1]->setText(status);
    ProgressPanel->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TDockWnd::HideProgress()
{
    ProgressPanel->hide();
    StatusPanels[1]->setText(QStringLiteral(" "));
}

TDockWnd::~TDockWnd()
{
    FreeDockPanel();
    KVGrid->SetDataSource(nullptr);
    delete DataSource;
    DockWndOpen = false;
    if (DockWnd == this)
        DockWnd = nullptr;
}

void TDockWnd::buildWindow()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const auto action = [this](const QString& caption, const char* name, auto slot) {
        return AddWindowAction(this, caption, name, QKeySequence(), slot);
    };
    FindAct = action(QStringLiteral("Поиск"), "FindAct", [this] {
        if (KVGrid->hasFocus())
            KVGrid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", [this] { close(); });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", [this] {
        if (!DockedWindow || Mode == 15)
            return;
        if (auto* help = DockedWindow->findChild<QAction*>(QStringLiteral("HelpAct")))
            help->trigger();
    });
    HelpAct->setShortcut(Qt::Key_F1);
    NMDAct = action(QStringLiteral("Нормативные документы"), "NMDAct", [this] {
        if (!DockedWindow)
            return;
        const QString topic = (Mode == 1 || Mode == 4 || Mode == 10)   ? QStringLiteral("115.htm")
                              : (Mode == 14 || Mode == 16 || Mode == 17) ? QStringLiteral("new2tp.htm")
                                                                         : QStringLiteral("89.htm");
        ShowHelp(QStringLiteral("waste.chm"), topic);
    });
    CloseTreeAct = action(QStringLiteral("Скрыть"), "CloseTreeAct", [this] {
        CloseTreeAct->setVisible(false);
        LeftPanel->hide();
        if (DockedWindow)
            if (auto* open = DockedWindow->findChild<QAction*>(QStringLiteral("OpenTreeAct")))
                open->setVisible(true);
    });
    TopExpandAct = action(QStringLiteral("Развернуть"), "TopExpandAct", [this] { SubjView->expandAll(); });
    TopCollapceAct = action(QStringLiteral("Свернуть"), "TopCollapceAct", [this] { SubjView->collapseAll(); });
    ExpandAct = action(TreeKind == 0 ? QStringLiteral("Выбор подразделений") : QStringLiteral("Развернуть"),
                       "ExpandAct", [this] { TreeKind == 0 ? expandList() : FactoryTree->expandAll(); });
    CollapceAct = action(TreeKind == 0 ? QStringLiteral("Переход на вышестоящий уровень") : QStringLiteral("Свернуть"),
                         "CollapceAct", [this] { TreeKind == 0 ? collapseList() : FactoryTree->collapseAll(); });
    FindMenu = new TTreeFindMenu(this);
    FindMenu->setObjectName(QStringLiteral("FindMenu"));
    FindFromTreeAct = action(QStringLiteral("Поиск"), "FindFromTreeAct", [this] {
        FindMenu->popup(TreeControlPanel->mapToGlobal(QPoint(0, TreeControlPanel->height())));
    });
    CheckForDataAct = action(QStringLiteral("Проверить наличие данных предприятия"), "CheckForDataAct", [this] {
        DataCheck = !DataCheck;
        paintDataCheck();
    });
    CheckAllAct = action(QStringLiteral("Отметить все"), "CheckAllAct", [this] {
        ShowMessageWindow(QStringLiteral("Подождите, идет обновление дерева..."));
        SetAllFactoriesChecked(CheckedEnterprises, EnterpriseKeys, FactoryTree, true);
        FreeMessageWindow();
    });
    UnCheckAllAct = action(QStringLiteral("Снять все отметки"), "UnCheckAllAct", [this] {
        ShowMessageWindow(QStringLiteral("Подождите, идет обновление дерева..."));
        SetAllFactoriesChecked(CheckedEnterprises, EnterpriseKeys, FactoryTree, false);
        FreeMessageWindow();
    });

    TopToolBar = new QToolBar(this);
    TopToolBar->setObjectName(QStringLiteral("TopToolBar"));
    TopToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QMenu* fileMenu = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    fileMenu->setObjectName(QStringLiteral("FileItem"));
    fileMenu->addAction(FindAct);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    QMenu* helpMenu = AddMenuButton(this, TopToolBar, QStringLiteral("Помощь"));
    helpMenu->setObjectName(QStringLiteral("HelpItem"));
    helpMenu->addAction(HelpAct);
    helpMenu->addAction(NMDAct);
    TopToolBar->addAction(CloseAct);
    column->addWidget(TopToolBar);

    PanelName = new QLabel(this);
    PanelName->setObjectName(QStringLiteral("PanelName"));
    PanelName->setAlignment(Qt::AlignCenter);
    PanelName->setMargin(3);
    column->addWidget(PanelName);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    column->addWidget(splitter, 1);
    LeftPanel = new QWidget(splitter);
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    auto* left = new QVBoxLayout(LeftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    SubjView = new TDataTree(LeftPanel);
    SubjView->setObjectName(QStringLiteral("SubjView"));
    SubjView->setHeaderHidden(true);
    left->addWidget(SubjView, 1);
    ToolBar = new QToolBar(LeftPanel);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setFixedHeight(23);
    ToolBar->addAction(CloseTreeAct);
    ToolBar->addAction(TopExpandAct);
    ToolBar->addAction(TopCollapceAct);
    left->addWidget(ToolBar);
    FactoryTree = new TDataTree(LeftPanel);
    FactoryTree->setObjectName(QStringLiteral("FactoryTree"));
    static_cast<TTreeFindMenu*>(FindMenu)->Tree = FactoryTree;
    FactoryTree->setHeaderHidden(true);
    FactoryTree->setProperty("Tag", 1);
    left->addWidget(FactoryTree, 1);
    TreeControlPanel = new QToolBar(LeftPanel);
    TreeControlPanel->setObjectName(QStringLiteral("TreeControlPanel"));
    for (QAction* tool : {ExpandAct, CollapceAct, FindFromTreeAct, CheckForDataAct, CheckAllAct, UnCheckAllAct})
        TreeControlPanel->addAction(tool);
    left->addWidget(TreeControlPanel);

    RightPanel = new QWidget(splitter);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    auto* right = new QVBoxLayout(RightPanel);
    right->setContentsMargins(0, 0, 0, 0);
    auto* rightSplitter = new QSplitter(Qt::Vertical, RightPanel);
    rightSplitter->setObjectName(QStringLiteral("TopSplitter"));
    right->addWidget(rightSplitter, 1);
    TopPanel = new QWidget(rightSplitter);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    auto* top = new QVBoxLayout(TopPanel);
    top->setContentsMargins(0, 0, 0, 0);
    KVGrid = new TKVGrid(TopPanel);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    top->addWidget(KVGrid);
    DockPanel = new QWidget(rightSplitter);
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    auto* dockLayout = new QVBoxLayout(DockPanel);
    dockLayout->setContentsMargins(0, 0, 0, 0);
    rightSplitter->setStretchFactor(1, 1);
    ProgressPanel = new QWidget(RightPanel);
    ProgressPanel->setObjectName(QStringLiteral("ProgressPanel"));
    auto* progressRow = new QHBoxLayout(ProgressPanel);
    progressRow->setContentsMargins(0, 0, 0, 0);
    ProgressBar = new QProgressBar(ProgressPanel);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    progressRow->addWidget(ProgressBar);
    right->addWidget(ProgressPanel);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 900});

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    const char* const panels[] = {"Наименование графы:", " ", "  Всего записей:", ""};
    const int widths[] = {120, 300, 120, 40};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(QString::fromUtf8(panels[i]), StatusBar);
        StatusPanels[i]->setMinimumWidth(widths[i]);
        StatusBar->addWidget(StatusPanels[i], i == 1 ? 1 : 0);
    }
    StatusPanels[3]->setAlignment(Qt::AlignCenter);
    column->addWidget(StatusBar);

    spisok = CreateWasteDataSet(this);
    spisok->Name = QStringLiteral("spisok");
    spisok->AfterScroll = [this](TDataSet*) { AfterScroll(); };
    DataSource = new TDataSource(spisok);
    AddGridColumns(KVGrid, {
        {"PRFLAG", "", "", 16}, {"INN", "ИНН", "ИНН", 100}, {"OKPO", "ОКПО", "ОКПО", 90},
        {"NAIP", "Организация", "Наименование природопользователя", 300},
    });
    KVGrid->SetDataSource(DataSource);
    KVGrid->OnTitleClick = [this](TColumn* clicked) {
        int index = 0;
        while (index < KVGrid->Columns().Count() && KVGrid->Columns()[index] != clicked)
            ++index;
        ShowingErrors(this, [this, index] { listTitleClicked(index); })();
    };
    // Rows with subdivisions show a folder in the marker column instead of their count.
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                      TGridDrawState) {
        if (dataCol != 0 || !spisok->Active() || spisok->IsEmpty() || KVGrid->property("Tag").toInt() != 0)
            return;
        painter.fillRect(rect, palette().base());
        if (spisok->FieldByName(QStringLiteral("PRFLAG"))->AsInteger() != 0)
            painter.drawPixmap(rect.topLeft() + QPoint(2, 1),
                               style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(12, 12));
    };
    KVGrid->OnDblClick = [this](QObject*) {
        if (TreeKind == 0 && ExpandAct->isEnabled())
            ExpandAct->trigger();
    };

    connect(SubjView, &QTreeWidget::currentItemChanged, this, [this] {
        if (treesHooked_)
            ShowingErrors(this, [this] { TreeChange(SubjView); })();
    });
    connect(FactoryTree, &QTreeWidget::currentItemChanged, this, [this] {
        if (treesHooked_)
            ShowingErrors(this, [this] { TreeChange(FactoryTree); })();
    });
    for (TDataTree* tree : {SubjView, FactoryTree})
        connect(tree, &QTreeWidget::itemPressed, this, [this] {
            if (hookPending_)
                HookTrees();
        });
    connect(FactoryTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { ShowingErrors(this, [this, node] { ToggleEnterpriseMark(node); })(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });
}

QString TDockWnd::GetNameCaption() const
{
    QString place;
    if (WS.Region.isEmpty() || WS.Region == QLatin1String("0"))
        place = QStringLiteral("Российская федерация");
    else if (WS.OkatoMode)
        place = DM->AppendTerritoryName(WS.Region, WS.Region, QString());
    else
        place = DM->GetRegionFullName(WS.Region);
    return place + QStringLiteral(", данные за ") + DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
}

void TDockWnd::SetFormWorkMode()
{
    FindAct->setVisible(true);
    FactoryTree->setVisible(TreeKind == 1);
    TreeControlPanel->setVisible(TreeKind == 1);
    RegionKeys.clear();
    EnterpriseKeys.clear();
    CheckedEnterprises.clear();
    SubjView->clear();
    HomeEnterprise = WS.Kodp;
    if (TreeKind == 1 || TreeKind == 2) {
        fillingRegions_ = true;
        FillRegionTreeView(SubjView, RegionKeys, false);
        fillingRegions_ = false;
        hookPending_ = true;
    } else {
        const bool countryLevel = WS.Region.isEmpty() || WS.Region == QLatin1String("0") || WS.Region.size() <= 7;
        if (countryLevel && (WS.Kodp.size() < 8 || HasSubdivisions(WS.Kodp))) {
            fillingRegions_ = true;
            if (WS.OkatoMode)
                FillOkatoTreeView(SubjView, RegionKeys);
            else
                FillRegionTreeView(SubjView, RegionKeys, false);
            fillingRegions_ = false;
        }
        hookPending_ = true;
    }
    TopPanel->setVisible(TreeKind == 0);
    GroupFlag = HasSubdivisions(WS.Kodp);
    UpdateSpisok(NoCodeFor(WS.Kodp), QStringLiteral("order by INN"));
    setWindowState(Qt::WindowMaximized);
    if (spisok->Active())
        spisok->First();
    ResizeColumns();
}

void TDockWnd::HookTrees()
{
    hookPending_ = false;
    treesHooked_ = true;
}

void TDockWnd::UpdateSpisok(const QString& code, const QString& orderClause)
{
    ShowMessageWindow(WaitSearch);
    orderClause_ = orderClause;
    spisok->CloseAndClearSql();
    TDockListRequest request;
    request.Mode = Mode;
    request.Code = code;
    request.GroupFlag = GroupFlag;
    request.TreeKind = TreeKind;
    request.OkatoMode = WS.OkatoMode;
    request.FirstRegionNode = SubjView->topLevelItemCount() > 0 && SubjView->currentItem() == SubjView->topLevelItem(0);
    const TDockListSelect select = BuildDockListSelect(request);
    spisok->SelectSQL().SetText(select.Sql + QLatin1Char(' ') + orderClause);
    TParams& params = spisok->Params();
    if (select.HasCode)
        params.ParamByName(QStringLiteral("pCODE")).SetAsString(code);
    if (select.HasRegion)
        params.ParamByName(QStringLiteral("pREG"))
            .SetAsString(WS.Region == QLatin1String("0") ? QString() : WS.Region);
    if (select.HasPeriod) {
        params.ParamByName(QStringLiteral("pBD")).SetValue(QDateTime(PeriodStart, QTime(0, 0)));
        params.ParamByName(QStringLiteral("pED")).SetValue(QDateTime(PeriodEnd, QTime(23, 59, 59, 999)));
    }
    spisok->Open();
    spisok->FetchAll();
    PanelName->setText(GetNameCaption());
    FreeMessageWindow();
}

void TDockWnd::listTitleClicked(int column)
{
    if (column <= 0)
        return;
    const QString order = DockListOrderClause(column, sortedColumn_);
    UpdateSpisok(TreeKind == 0 && GroupFlag ? ListOwner : NoCodeFor(WS.Kodp), order);
}

void TDockWnd::expandList()
{
    if (!spisok->Active() || spisok->IsEmpty())
        return;
    GroupFlag = true;
    ListOwner = spisok->FieldByName(QStringLiteral("KODP"))->AsString();
    UpdateSpisok(ListOwner, orderClause_);
}

void TDockWnd::collapseList()
{
    GroupFlag = false;
    const QString owner =
        DM->GetSqlValue(QStringLiteral("select NGDU from SPISOK where KODP = ?"), QVariantList{ListOwner});
    const bool hasCurrent = !WS.Kodp.isEmpty() && WS.Kodp != QLatin1String("0");
    if (!hasCurrent || owner == WS.Kodp)
        ListOwner = owner;
    UpdateSpisok(ListOwner, orderClause_);
    const QString firstOwner = spisok->IsEmpty() ? QString() : spisok->FieldByName(QStringLiteral("NGDU"))->AsString();
    if (!hasCurrent || (!firstOwner.isEmpty() && firstOwner != WS.Kodp))
        GroupFlag = true;
}

void ShowHostTree(QAction* openTreeAct)
{
    if (DockWnd) {
        DockWnd->LeftPanel->show();
        DockWnd->CloseTreeAct->setVisible(true);
    }
    openTreeAct->setVisible(false);
}

void TDockWnd::GetDockedwnd()
{
    if (DockedWindow)
        return;
    const TDockSection section = DockSectionOf(Mode);
    if (section.ClassName.isEmpty())
        return;
    setWindowTitle(section.Caption);
    QVariantList args{QString()};
    if (Mode == 5)
        args = {QStringLiteral("1")};
    else if (Mode == 10 && WS.AppType == 2)
        args = {QStringLiteral("777")};
    else if (Mode == 7 || Mode == 8)
        args = {QString(), Mode - 7};
    else if (Mode == 14 || Mode == 16 || Mode == 17) {
        if (WS.Kodp.isEmpty())
            WS.Kodp = HomeEnterprise;
        args = {QString(), Mode == 14 ? 0 : Mode == 16 ? 1 : 3};
    } else if (Mode == 15)
        args = {QString(), 5};
    else if (Mode == 18)
        args = {QString(), 1};
    TVestraForm* window = CreateRegisteredWindow(section.ClassName, args);
    if (!window)
        return;
    DockedWindow = window;
    window->setWindowState(Qt::WindowMaximized);
    window->ManualDock(DockPanel);
}

void TDockWnd::FreeDockPanel()
{
    if (!DockedWindow)
        return;
    TVestraForm* window = DockedWindow;
    DockedWindow.clear();
    window->close();
    delete window;
}

void TDockWnd::PrepareShow()
{
    GetDockedwnd();
    // The region tree opens on the current region; its enterprises are listed at once.
    if (TreeKind == 1 && FactoryTree->topLevelItemCount() == 0 && SubjView->currentItem()) {
        TreeChange(SubjView);
        return;
    }
    QTreeWidgetItem* root = FactoryTree->topLevelItem(0);
    if (root && root->childCount() > 0) {
        QTreeWidgetItem* first = root->child(0);
        fillingEnterprises_ = true;
        FactoryTree->setCurrentItem(first);
        first->setExpanded(true);
        fillingEnterprises_ = false;
        WS.Kodp = NodeKey(first, EnterpriseKeys);
    }
    GroupFlag = HasSubdivisions(WS.Kodp);
    UpdateSpisok(NoCodeFor(WS.Kodp), orderClause_);
}

void TDockWnd::TreeChange(TDataTree* tree)
{
    QTreeWidgetItem* node = tree->currentItem();
    if (!node)
        return;
    if (TreeKind != 0 && tree == FactoryTree) {
        if (fillingEnterprises_)
            return;
        WS.Kodp = NodeKey(node, EnterpriseKeys);
        if (WS.Kodp == QLatin1String("0"))
            WS.Kodp.clear();
        GroupFlag = HasSubdivisions(WS.Kodp);
        UpdateSpisok(NoCodeFor(WS.Kodp), orderClause_);
    } else if (TreeKind != 0) {
        if (fillingRegions_)
            return;
        const QString region = NodeKey(node, RegionKeys);
        WS.Region = region.isEmpty() ? QStringLiteral("0") : region;
        WS.Kodp.clear();
        EnterpriseKeys.clear();
        DataCheck = false;
        fillingEnterprises_ = true;
        FillRegionFactoryTree(FactoryTree, EnterpriseKeys);
        LoadCheckedFactories(FactoryTree, EnterpriseKeys, CheckedEnterprises);
        QTreeWidgetItem* root = FactoryTree->topLevelItem(0);
        if (root && root->childCount() > 0) {
            QTreeWidgetItem* first = root->child(0);
            FactoryTree->setCurrentItem(first);
            first->setExpanded(true);
            WS.Kodp = NodeKey(first, EnterpriseKeys);
        }
        fillingEnterprises_ = false;
        GroupFlag = HasSubdivisions(WS.Kodp);
        UpdateSpisok(NoCodeFor(WS.Kodp), orderClause_);
    } else {
        if (fillingRegions_)
            return;
        const QString region = NodeKey(node, RegionKeys);
        WS.Region = region.isEmpty() ? QStringLiteral("0") : region;
        UpdateSpisok(NoCodeFor(WS.Kodp), orderClause_);
    }
    ResizeColumns();
}

void TDockWnd::ToggleEnterpriseMark(QTreeWidgetItem* node)
{
    ToggleFactoryTick(node, EnterpriseKeys, CheckedEnterprises);
}

int TDockWnd::DataCount(const QString& code) const
{
    const QVariantList enterprise{code};
    switch (Mode) {
    case 3:
        return DM->GetSqlValue(QStringLiteral("select count(*) from LIMIT_PHSV where KODP = ?"), enterprise).toInt();
    case 11:
        return DM->GetSqlValue(QStringLiteral("select count(*) from GET_TOTALL_INFO(?, ?, ?)"),
                               {code, WS.Region, WS.Year}).toInt();
    case 13:
        return DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_KLTEMPSTORE where KODP = ?"), enterprise).toInt();
    case 14: case 17:
        return DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR1 where KODP = ? and YEAR_ = ? and "
                                              "REG starting with ?"),
                               {code, WS.Year, WS.Region}).toInt();
    default:
        return -1;
    }
}

void TDockWnd::paintDataCheck()
{
    const QColor text = palette().color(QPalette::WindowText);
    for (QTreeWidgetItemIterator it(FactoryTree); *it; ++it) {
        QColor colour = text;
        if (DataCheck && TreeKind != 0 && !WS.Kodp.isEmpty()) {
            const QString code = NodeKey(*it, EnterpriseKeys);
            const int count = code.isEmpty() || code == QLatin1String("0") ? 1 : DataCount(code);
            if (count == 0)
                colour = Qt::gray;
        }
        (*it)->setForeground(0, colour);
    }
}

void TDockWnd::AfterScroll()
{
    if (TreeKind == 0) {
        ExpandAct->setEnabled(!spisok->IsEmpty() && spisok->FieldByName(QStringLiteral("PRFLAG"))->AsInteger() != 0);
        CollapceAct->setEnabled(GroupFlag);
    }
    const QString kodp = spisok->IsEmpty() ? QString() : spisok->FieldByName(QStringLiteral("KODP"))->AsString();
    const auto callbackAllows = [&kodp] { return WS.HostCallback(ToWin1251(kodp).constData()) != 0; };
    if (!WS.HostUser.isEmpty()) {
        bool visible = HasFactoryAccess(DM->MainDB, DM->MainTR, WS.HostUser, kodp);
        if (visible && WS.HostCallback)
            visible = callbackAllows();
        DockPanel->setVisible(visible);
    } else if (WS.HostCallback) {
        DockPanel->setVisible(callbackAllows());
    }
    // The tools a docked section placed on this window's tool bar work only while it shows.
    if (Mode >= 2 && Mode <= 10)
        for (QAction* tool : ToolBar->actions())
            if (tool != CloseTreeAct && tool != TopExpandAct && tool != TopCollapceAct)
                tool->setEnabled(!DockPanel->isHidden());
    if (Mode == 15 || Mode == 18)
        WS.MainKodp = WS.Kodp;
    if (DockedWindow)
        QMetaObject::invokeMethod(DockedWindow, "HostRowChanged");
}

void TDockWnd::ResizeColumns()
{
    int others = 18;
    for (int i = 0; i < 3; ++i)
        others += KVGrid->Columns()[i]->Width();
    KVGrid->Columns()[3]->SetWidth(std::max(100, KVGrid->viewport()->width() - others));
}

void TDockWnd::updateStatus()
{
    if (!isActiveWindow())
        return;
    QWidget* focused = QApplication::focusWidget();
    StatusPanels[1]->clear();
    StatusPanels[3]->clear();
    if (focused == KVGrid) {
        const int index = KVGrid->SelectedIndex();
        if (index >= 0 && index < KVGrid->Columns().Count())
            StatusPanels[1]->setText(KVGrid->Column(index)->FullName);
        StatusPanels[3]->setText(QString::number(spisok->Active() ? spisok->RecordCount() : 0));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(focused)) {
        if (tree->currentItem())
            StatusPanels[1]->setText(tree->currentItem()->text(0));
    } else if (focused) {
        StatusPanels[1]->setText(focused->toolTip());
    }
}

void TDockWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    LeftPanel->setVisible(width() > LeftPanelMinClientWidth && CloseTreeAct->isVisible());
    ResizeColumns();
}

void TDockWnd::closeEvent(QCloseEvent* event)
{
    FreeDockPanel();
    DockWndOpen = false;
    TVestraForm::closeEvent(event);
}

int ShowDockWnd(int mode, int treeKind)
{
    auto* window = DockWnd ? DockWnd : new TDockWnd(mode, treeKind);
    window->HookTrees();
    window->PrepareShow();
    FreeMessageWindow();
    window->SetToTop();
    window->ShowModal();
    delete window;
    DockWnd = nullptr;
    return 0;
}

void RegisterHostWindows()
{
    RegisterOpener(QStringLiteral("ShowDockWnd"), [](const QVariantList& args) {
        ShowDockWnd(args.value(0).toInt(), args.value(1).toInt());
        return QString();
    });
}

}   // namespace waste
