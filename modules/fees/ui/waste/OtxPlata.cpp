/*
 * Main window of the waste fee calculation: the left side picks a region, a subdivision or a
 * nature user, and the right side hosts one docked window that shows the figures for that choice.
 * A pick is written to the shared FS state, UpdateSpisok then reopens the spisok list for it, and
 * the docked window is reloaded from the result. The mode given to the constructor decides which
 * tree or list is shown and whether the payment window or the title sheet is docked. In mode 3
 * marked subdivisions are gathered from the tree by GetChecked and handed to the title sheet for
 * summing or export. Marks live in the node images, in MarkedCodes and in the table
 * WASTE_FACTORYLIST, so code that changes one has to consider the others.
 */
#include "modules/fees/ui/waste/OtxPlata.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/FeeTrees.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/FeeTrees.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/declaration/PaymentTitleWnd.h"
#include "modules/fees/ui/waste/PaymentForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/TreeNodes.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Convert.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// The QPointer turns null by itself when the window is destroyed, so OtxPlataWindow never returns
// a dangling pointer.
QPointer<TOtxPlata> OtxWindow;

constexpr int ClosedBranchImage = 43;
constexpr int OpenBranchImage = 5;
constexpr int LeafImage = 146;
// This image is the mark of a leaf, not just its picture: ToggleMark and GetChecked read it back
// to learn whether the leaf is marked.
constexpr int MarkedLeafImage = 147;
// Added to the state index of a marked branch, whose image is taken up by the open or closed
// folder. A branch with code index 12 holds 100012 while marked, which works as long as the code
// lists stay shorter than 100000.
constexpr int MarkedBranch = 100000;

int ImageOf(const QTreeWidgetItem* node)
{
    return node->data(0, NodeImageIndexRole).toInt();
}

// Both image roles get the same value, so a node looks the same, mark included, when it is
// selected.
void SetImage(QTreeWidgetItem* node, int image)
{
    node->setData(0, NodeImageIndexRole, image);
    node->setData(0, NodeSelectedIndexRole, image);
}

// The state index is the node's position in RegionCodes or StructureCodes, raised by MarkedBranch
// for a marked branch. NodeCode turns it back into a code.
int StateOf(const QTreeWidgetItem* node)
{
    return node->data(0, NodeStateIndexRole).toInt();
}

// Top-level nodes have no parent and are looked up through the tree itself. After the last sibling
// Qt returns null for the index, and this ends the loop in GetChecked.
QTreeWidgetItem* NextSibling(QTreeWidgetItem* node)
{
    QTreeWidgetItem* parent = node->parent();
    QTreeWidget* tree = node->treeWidget();
    const int index = parent ? parent->indexOfChild(node) : tree->indexOfTopLevelItem(node);
    return parent ? parent->child(index + 1) : tree->topLevelItem(index + 1);
}

// The number of subdivisions of the list's row, which the first column draws as a folder.
QString ChildCount(const char* code)
{
    return QStringLiteral("(select count(c.KOD) from B0002 c where c.OWNERID = %1) as PRFLAG").arg(QLatin1String(code));
}

// The year as the opening's year tests read it: 0 when it is not a number.
int YearNumber()
{
    return StrToIntDef(FS.Year, 0);
}

}   // namespace

// The order matters here: controls first, then visibility by mode, then the trees with their code
// lists, then KindActExecute, which docks a window and opens the list. The handler that reacts to
// a new tree selection is connected after that, so building the window does not reload it again
// and again.
TOtxPlata::TOtxPlata(int mode) : TVestraForm(nullptr), Mode(mode)
{
    OtxWindow = this;   // the docked windows find their host here
    setObjectName(QStringLiteral("OtxPlata"));
    setWindowTitle(QStringLiteral("Расчет размера платы за размещение отходов"));
    setMinimumSize(640, 480);
    // Wraps a slot body in ShowingErrors with this window as the parent. Qt does not support
    // exceptions that leave a slot, and these bodies run database work.
    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };

    spisok = CreateDataSet();
    spisok->Name = QStringLiteral("spisok");
    spisok->SetDatabase(&DM->MainDB);
    spisok->SetTransaction(&DM->MainTR);
    // The list serves only for choosing a nature user, so editing is switched off in all three
    // ways.
    spisok->CanEdit = spisok->CanInsert = spisok->CanDelete = false;
    SpisokSource = new TDataSource(spisok);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QToolBar(this);
    top->setObjectName(QStringLiteral("TopBar"));
    layout->addWidget(top);
    QMenu* file = AddMenuButton(this, top, QStringLiteral("Файл"));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), QKeySequence(Qt::Key_F1));
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"));
    top->addAction(HelpAct);
    top->addAction(CloseAct);
    NormsAct = AddFormAction(this, "NormsAct", QStringLiteral("Нормативы"), QStringLiteral("Базовый норматив платы"));
    CheckSelectedAct = AddFormAction(this, "CheckSelectedAct", QStringLiteral("Отметить выделенные"));
    // The action's data holds what the next click does: 24 marks, 13 removes the marks.
    // CheckSelected reads it and swaps it together with the caption.
    CheckSelectedAct->setData(24);
    file->addAction(NormsAct);
    file->addAction(CheckSelectedAct);
    file->addSeparator();
    file->addAction(CloseAct);
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(HelpAct, &QAction::triggered, this, [] {
        OpenHelpFile(FS.HelpFolder + QStringLiteral("help/payment_nmd.chm"), QStringLiteral("Pr3.19.htm"));
    });
    connect(NormsAct, &QAction::triggered, this, guarded([] {
        PickFromClassifier(QStringLiteral("b1100"));
        CloseClassifier();
    }));
    connect(CheckSelectedAct, &QAction::triggered, this, guarded([this] { CheckSelected(); }));

    NamePanel = new QLabel(this);
    NamePanel->setObjectName(QStringLiteral("NamePanel"));
    layout->addWidget(NamePanel);

    Splitter = new QSplitter(this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    layout->addWidget(Splitter, 1);
    auto* left = new QWidget(Splitter);
    left->setObjectName(QStringLiteral("LeftPanel"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(left);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    leftLayout->addWidget(bar);
    ExpandAct = AddFormAction(this, "ExpandAct", QStringLiteral("Выбор подразделений"));
    CollapceAct = AddFormAction(this, "CollapceAct", QStringLiteral("Переход на вышестоящий уровень"));
    // both follow the list's rows (UpdateSpisok); the region view opens no list
    ExpandAct->setEnabled(false);
    CollapceAct->setEnabled(false);
    GetVasteAct = AddFormAction(this, "GetVasteAct", QStringLiteral("Собрать отходы"));
    ByUsersAct = AddFormAction(this, "ByUsersAct", QStringLiteral("По природопользователям"));
    ByRegionsAct = AddFormAction(this, "ByRegionsAct", QStringLiteral("По субъектам РФ"));
    for (QAction* view : {ByUsersAct, ByRegionsAct})
        view->setCheckable(true);
    bar->addAction(ExpandAct);
    bar->addAction(CollapceAct);
    QMenu* info = AddMenuButton(this, bar, QStringLiteral("Информация"));
    // The menu button is taken as the last action on the bar, so this line has to stay directly
    // behind the AddMenuButton call. The button is kept so that the whole menu can be hidden when
    // an enterprise is chosen.
    InfoButton = qobject_cast<QToolButton*>(bar->widgetForAction(bar->actions().constLast()));
    info->addAction(ByUsersAct);
    info->addAction(ByRegionsAct);
    bar->addAction(NormsAct);
    auto* findAct = AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
    findAct->setVisible(Mode == 1);
    bar->addAction(findAct);
    connect(findAct, &QAction::triggered, this, [this] {
        // The grid is hidden in the region view even in mode 1, and there the search has nothing
        // to work on.
        if (DBGrid->isVisible())
            DBGrid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    CollectButton = AddBarButton(bar, "CollectButton", QStringLiteral("Собрать отходы"));
    // As default action GetVasteAct lends the button its caption and enabled state, so the new
    // text set in DockFeeWindow and the check in updateCollecting show up on the button too.
    CollectButton->setDefaultAction(GetVasteAct);
    SummationMenu = new QMenu(this);
    SummationByOktmo =
        SummationMenu->addAction(QStringLiteral("Суммация. Авансовые платежи суммируются по выбранному ОКТМО"));
    SummationBySubdivisions = SummationMenu->addAction(
        QStringLiteral("Суммация. Авансовые платежи суммируются по выбранному ОКТМО и кодам подразделений"));
    ExportButton = AddBarButton(bar, "ExportButton", QStringLiteral("Выгрузить"));
    ExportMenu = new QMenu(this);
    ExportButton->setMenu(ExportMenu);
    ExportButton->setPopupMode(QToolButton::InstantPopup);
    ExportDescribedItem = ExportMenu->addAction(QStringLiteral("Формат, описанный на сайте Росприроднадзора, версия 1.8"));
    ExportInvertedItem = ExportMenu->addAction(QStringLiteral("Фактический формат версия 1.8 (инверсия 130 и 150 строк)"));
    // The tag 1 asks SaveAsOneActExecute for the inverted lines. An item without data gives 0
    // through toInt, which leaves them as they are.
    ExportInvertedItem->setData(1);
    for (QAction* item : {ExportDescribedItem, ExportInvertedItem})
        connect(item, &QAction::triggered, this, guarded([this, item] { SaveAsOneActExecute(item->data().toInt()); }));
    for (QAction* item : {SummationByOktmo, SummationBySubdivisions})
        connect(item, &QAction::triggered, this, guarded([this, item] {
            QStringList marked;
            GetChecked(marked, FactoryTreeView->currentItem(), 1);
            // The chosen menu item becomes the kind of summation: 0 for the first item, 1 for the
            // one that also goes by subdivision codes.
            SummPayment(marked, item == SummationByOktmo ? 0 : 1);
        }));
    connect(GetVasteAct, &QAction::triggered, this, guarded([this] { CollectFee(); }));
    connect(ByUsersAct, &QAction::triggered, this, guarded([this] { KindActExecute(0); }));
    connect(ByRegionsAct, &QAction::triggered, this, guarded([this] { KindActExecute(1); }));
    connect(ExpandAct, &QAction::triggered, this, guarded([this] {
        // Expanded has to be set before UpdateSpisok, which reads it to choose between the row
        // itself and its subdivisions. With the tree on screen the action only unfolds the tree.
        Expanded = true;
        if (FactoryTreeView->isVisible()) {
            FactoryTreeView->expandAll();
        } else {
            ListParent = spisok->FieldByName(QStringLiteral("KODP"))->AsString();
            UpdateSpisok(ListParent, nullptr);
        }
    }));
    connect(CollapceAct, &QAction::triggered, this, guarded([this] {
        Expanded = false;
        if (FactoryTreeView->isVisible()) {
            FactoryTreeView->collapseAll();
            return;
        }
        // Goes up one level, but not above the chosen enterprise: ListParent moves only if its
        // owner is FS.Kodp, or if it has no owner and FS.Kodp is "0". In the second case
        // ListParent becomes empty, and UpdateSpisok lists the nature users without an owner.
        // Otherwise the list is reopened for the same code.
        const QString owner = DM->QueryFirstValue(QStringLiteral("select OWNERID from B0002 where KOD = :pKOD"), {ListParent});
        if (owner == FS.Kodp || (owner.isEmpty() && FS.Kodp == QLatin1String("0")))
            ListParent = owner;
        UpdateSpisok(ListParent, nullptr);
        if (spisok->Active() && !spisok->IsEmpty()) {
            const QString ngdu = spisok->FieldByName(QStringLiteral("NGDU"))->AsString();
            Expanded = !ngdu.isEmpty() && ngdu != FS.Kodp;
        }
    }));

    TreeHeader = new QWidget(left);
    TreeHeader->setObjectName(QStringLiteral("TreeHeader"));
    auto* headerLayout = new QHBoxLayout(TreeHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(
        new QLabel(Mode == 1 ? QStringLiteral("Субъекты РФ") : QStringLiteral("Производственная структура"), TreeHeader), 1);
    HideLeftButton = new QToolButton(TreeHeader);
    HideLeftButton->setObjectName(QStringLiteral("HideLeftButton"));
    HideLeftButton->setArrowType(Qt::LeftArrow);
    HideLeftButton->setToolTip(QStringLiteral("Скрыть панель"));
    headerLayout->addWidget(HideLeftButton);
    leftLayout->addWidget(TreeHeader);
    SubjView = new TDataTree(left);
    SubjView->setObjectName(QStringLiteral("SubjView"));
    SubjView->setHeaderHidden(true);
    leftLayout->addWidget(SubjView, 1);
    FactoryTreeView = new TDataTree(left);
    FactoryTreeView->setObjectName(QStringLiteral("FactoryTreeView"));
    FactoryTreeView->setHeaderHidden(true);
    leftLayout->addWidget(FactoryTreeView, 1);
    DBGrid = new TKVGrid(left);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->ReadOnly = true;
    AddGridColumns(DBGrid, {{"PRFLAG", "", "", 24}, {"NAIP", "Природопользователь", "Наименование природопользователя", 200}});
    DBGrid->Column(0)->SetReadOnly(true);
    // a nature user with subdivisions shows a closed folder in the first column
    DBGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                      TGridDrawState) {
        if (dataCol != 0)
            return;
        painter.fillRect(rect, painter.brush());
        if (spisok->FieldByName(QStringLiteral("PRFLAG"))->AsInteger() != 0) {
            // The icon is at most 16 pixels high and centred in the row: a row of 20 gives side 16
            // and an offset of 2, a row of 12 gives side 12 and no offset.
            const int side = std::min(rect.height(), 16);
            painter.drawPixmap(rect.x() + 2, rect.y() + (rect.height() - side) / 2,
                               style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(side, side));
        }
    };
    DBGrid->SetDataSource(SpisokSource);
    // A double click goes down to the subdivisions of the row, provided that it has some, since
    // ExpandAct is enabled from PRFLAG.
    DBGrid->OnDblClick = [this](QObject*) {
        if (ExpandAct->isEnabled())
            ExpandAct->trigger();
    };
    leftLayout->addWidget(DBGrid, 1);
    // Switching a kind in the legend repaints the tree, because the bold nodes depend on the boxes
    // that are checked.
    Legend = KindLegend(left, LegendBoxes, [this] { paintNodes(); });
    leftLayout->addWidget(Legend);

    RightPanel = new QWidget(Splitter);
    auto* rightLayout = new QVBoxLayout(RightPanel);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    ShowLeftButton = new QToolButton(RightPanel);
    ShowLeftButton->setObjectName(QStringLiteral("ShowLeftButton"));
    ShowLeftButton->setArrowType(Qt::RightArrow);
    ShowLeftButton->setToolTip(QStringLiteral("Показать панель"));
    ShowLeftButton->hide();
    rightLayout->addWidget(ShowLeftButton, 0, Qt::AlignLeft);
    connect(HideLeftButton, &QToolButton::clicked, this, [this] { SetLeftPanelShown(false); });
    connect(ShowLeftButton, &QToolButton::clicked, this, [this] { SetLeftPanelShown(true); });
    // In a wide window the list is moved into this strip above the docked window; placeList
    // carries the one grid between here and the left panel.
    ListStrip = new QWidget(RightPanel);
    ListStrip->setObjectName(QStringLiteral("ListStrip"));
    auto* listLayout = new QVBoxLayout(ListStrip);
    listLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(ListStrip);
    ProgressStrip = new QWidget(RightPanel);
    ProgressStrip->setObjectName(QStringLiteral("ProgressStrip"));
    auto* strip = new QHBoxLayout(ProgressStrip);
    strip->addWidget(new QLabel(QStringLiteral("Количество предприятий:"), ProgressStrip));
    ProgressLabel = new QLabel(ProgressStrip);
    strip->addWidget(ProgressLabel);
    ProgressBar = new QProgressBar(ProgressStrip);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    strip->addWidget(ProgressBar, 1);
    rightLayout->addWidget(ProgressStrip);
    PDVPanel = new QWidget(RightPanel);
    PDVPanel->setObjectName(QStringLiteral("PDVPanel"));
    auto* dock = new QVBoxLayout(PDVPanel);
    dock->setContentsMargins(0, 0, 0, 0);
    EmptyDockLabel = new QLabel(QStringLiteral("Расчет платы по выбранному предприятию не производился"), PDVPanel);
    EmptyDockLabel->setAlignment(Qt::AlignCenter);
    dock->addWidget(EmptyDockLabel);
    rightLayout->addWidget(PDVPanel, 1);
    Splitter->setStretchFactor(1, 1);
    connect(Splitter, &QSplitter::splitterMoved, this, [this] { ResizeColumns(); });
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    auto* columnCaption = new QLabel(QStringLiteral("Наименование графы:"), StatusBar);
    StatusText = new QLabel(StatusBar);
    QLabel* columnText = StatusText;
    columnText->setObjectName(QStringLiteral("StatusText"));
    StatusBar->addWidget(columnCaption);
    StatusBar->addWidget(columnText, 1);
    auto* totalCaption = new QLabel(QStringLiteral("  Всего отходов:"), StatusBar);
    totalCaption->setObjectName(QStringLiteral("StatusTotalCaption"));
    StatusBar->addWidget(totalCaption);
    auto* count = new QLabel(StatusBar);
    count->setObjectName(QStringLiteral("StatusCount"));
    StatusBar->addWidget(count);
    layout->addWidget(StatusBar);
    // the row's or the node's name, else the hint of the control with the focus
    const auto showStatus = [this, columnCaption, columnText, totalCaption, count] {
        totalCaption->clear();
        try {
            QWidget* focus = focusWidget();
            if (focus == DBGrid && spisok->Active() && !spisok->IsEmpty()) {
                columnText->setText(spisok->FieldByName(QStringLiteral("NAIP"))->AsString());
            } else if (auto* tree = qobject_cast<QTreeWidget*>(focus); tree && tree->currentItem()) {
                columnCaption->setText(QStringLiteral("Наименование организации"));
                columnText->setText(tree->currentItem()->text(0));
            } else {
                columnCaption->setText(QStringLiteral("Наименование графы"));
                columnText->setText(focus ? focus->toolTip() : QString());
            }
        } catch (const std::exception&) {
            columnText->clear();
            count->clear();
        }
    };
    // The signal belongs to the application object, which outlives this window; the destructor
    // therefore cuts the connection before anything else.
    connect(qApp, &QApplication::focusChanged, this, showStatus);
    connect(FactoryTreeView, &QTreeWidget::currentItemChanged, this, showStatus);
    // collecting needs a branch of the structure
    connect(FactoryTreeView, &QTreeWidget::currentItemChanged, this, [this] { updateCollecting(); });
    connect(SubjView, &QTreeWidget::currentItemChanged, this, showStatus);

    // visibility by mode; the year tests read the year before the shell's replaces it
    DBGrid->setVisible(Mode == 1);
    FactoryTreeView->setVisible(Mode != 1);
    GetVasteAct->setVisible(Mode == 3);
    CollectButton->setVisible(Mode == 3);
    ExportButton->setVisible(Mode == 3);
    SummationByOktmo->setVisible(YearNumber() < 2018);
    Legend->setVisible(Mode == 3);
    ProgressStrip->setVisible(Mode == 1);
    if (Mode == 3) {
        ProgressLabel->clear();
        const bool before2018 = YearNumber() < 2018;
        ExportInvertedItem->setVisible(before2018);
        // From 2018 on a single export item remains: the inverted one is hidden, and the described
        // one takes over its caption and its tag 1. A year that is not a number counts as 0 and so
        // falls under the earlier rules.
        if (!before2018) {
            ExportDescribedItem->setText(QStringLiteral("Фактический формат версия 1.8"));
            ExportDescribedItem->setData(1);
        }
    }
    SubjView->setVisible(Mode == 1);

    FS.Year = QString::number(ShellYear());
    const int period = ShellPeriod();
    // Period 0 of the shell becomes 5, and other values pass unchanged, for example 3 stays 3.
    // DockFeeWindow uses the result as the index in the title sheet's period box.
    FS.Print.Quarter = period == 0 ? 5 : period;

    if (Mode == 1) {
        const bool districtChosen = FS.Region.size() > 7;
        // The region tree is filled only when there is something to choose from: no region code
        // longer than 7 characters is set, and the enterprise code is either shorter than 8
        // characters or has subdivisions. The length test comes first and spares the query for
        // short codes.
        if (!districtChosen && (FS.Kodp.size() < 8 || DM->CountChildFactories(FS.Kodp) > 0)) {
            if (FS.RegionFromOkato)
                FillOktmoTreeView(SubjView, RegionCodes);
            else
                FillRegionTreeView(SubjView, RegionCodes);
            RegionTreeFilled = true;
        }
    } else {
        FillRegionFactoryTree(FactoryTreeView, StructureCodes);
        FactoryTreeView->expandAll();
        // Needs StructureCodes, which the filling of the tree has just supplied, because stored
        // marks are matched against it.
        SetChecked();
    }
    connect(FactoryTreeView, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* node) { SetImage(node, OpenBranchImage); });
    connect(FactoryTreeView, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* node) { SetImage(node, ClosedBranchImage); });
    connect(FactoryTreeView, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { ShowingErrors(this, [this, node] { ToggleMark(node); })(); });

    spisok->AfterScroll = [this](TDataSet*) { rowChanged(); };
    InfoButton->setVisible(!EnterpriseChosen());
    // With an enterprise already chosen the window starts by nature users, and the menu for
    // changing the view is hidden above; otherwise it starts by regions.
    KindActExecute(EnterpriseChosen() ? 0 : 1);
    NormsAct->setVisible(!NatureUserView);
    // The window is not shown yet, so isVisible would be false for both trees; isVisibleTo tells
    // whether a tree will appear together with the window. In mode 1 without a filled region tree
    // no tree drives the list, and changing is null.
    QTreeWidget* changing = FactoryTreeView->isVisibleTo(this) ? static_cast<QTreeWidget*>(FactoryTreeView)
                          : RegionTreeFilled                   ? static_cast<QTreeWidget*>(SubjView)
                                                               : nullptr;
    if (changing)
        connect(changing, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem* node) { ShowingErrors(this, [this, node] { SubjViewChange(node); })(); });
    // The lists of codes have to be ready before paintNodes, which looks them up to set the bold
    // type.
    if (Mode == 3)
        PrepareBases();
    paintNodes();
    updateCollecting();
}

// Collecting is allowed only on a branch of the structure tree, since it works on the marked
// subdivisions below. A leaf, an empty selection or a hidden tree disables the action.
void TOtxPlata::updateCollecting()
{
    const QTreeWidgetItem* selected = FactoryTreeView->currentItem();
    GetVasteAct->setEnabled(FactoryTreeView->isVisibleTo(this) && selected && selected->childCount() > 0);
}

// Callbacks are detached first, so that neither a change of focus nor a move in the list reaches a
// half-destroyed window. The docked windows go next, while the objects around them still exist,
// and the data source goes last, after the grid has let go of it. Deleting the docked window that
// was never created is harmless, as its pointer is null.
TOtxPlata::~TOtxPlata()
{
    disconnect(qApp, nullptr, this, nullptr);   // no status while the window comes apart
    spisok->AfterScroll = nullptr;
    DBGrid->SetDataSource(nullptr);
    delete FeeWindow;
    delete TitleWindow;
    delete SpisokSource;
}

// Gives an empty string when the list is closed or has no rows, so callers need no check of their
// own.
QString TOtxPlata::ListCode() const
{
    return spisok->Active() && !spisok->IsEmpty() ? spisok->FieldByName(QStringLiteral("KODP"))->AsString() : QString();
}

// Takes the mark off the state index and looks the rest up in the code list of the node's own
// tree: 100012 becomes 12, and then StructureCodes gives the code at 12. A null node or an index
// outside the list yields an empty string.
QString TOtxPlata::NodeCode(const QTreeWidgetItem* node) const
{
    if (!node)
        return {};
    int index = StateOf(node);
    if (index >= MarkedBranch)
        index -= MarkedBranch;
    return node->treeWidget() == SubjView ? RegionCodes.value(index) : StructureCodes.value(index);
}

// Tag 0 is the view by nature users, any other tag the view by regions. NatureUserView has to be
// set first because the calls below read it; the window is docked before UpdateSpisok so that it
// receives the data, and FormResize comes last to fit it in.
void TOtxPlata::KindActExecute(int tag)
{
    NatureUserView = tag == 0;
    ByUsersAct->setChecked(NatureUserView);
    ByRegionsAct->setChecked(!NatureUserView);
    DockFeeWindow();
    if (NatureUserView)
        UpdateSpisok(EnterpriseChosen() ? FS.Kodp : QString(),
                     FactoryTreeView->isVisibleTo(this) ? FactoryTreeView->topLevelItem(0) : nullptr);
    FormResize();
}

// Creates the docked window on the first switch to the nature users and keeps it for later ones:
// the title sheet in mode 3, the payment window in the other modes. In the region view only the
// caption and the visibility of the norms button are refreshed.
void TOtxPlata::DockFeeWindow()
{
    NamePanel->setText(DM->GetDataCaption());
    if (NatureUserView) {
        if (Mode != 3 && !FeeWindow) {
            EmptyDockLabel->hide();
            FeeWindow = CreateDockedPaymentWindow(PDVPanel, Mode == 2 ? 2 : 0, FS.Print.Quarter);
            PDVPanel->layout()->addWidget(FeeWindow);
            GetVasteAct->setText(QStringLiteral("Собрать отходы"));
            setWindowTitle(QStringLiteral("Расчет размера платы за размещение отходов"));
        } else if (Mode == 3 && !TitleWindow) {
            EmptyDockLabel->hide();
            TitleWindow = new TPaymentTitleWnd(PDVPanel, 1);
            TitleWindow->Kodp = FS.Kodp;
            TitleWindow->PeriodBox->setCurrentIndex(FS.Print.Quarter);
            TitleWindow->Dock(PDVPanel);
            TitleWindow->PrepareData(FS.Kodp, {});
            GetVasteAct->setText(QStringLiteral("Собрать плату"));
            setWindowTitle(QStringLiteral("Титульный лист"));
        }
    }
    NormsAct->setVisible(!NatureUserView);
}

// Reopens the list for the code (empty: from the top) and reloads the docked window. The node
// matters only to the title sheet, which takes the marked subdivisions below it. Nothing happens
// in the region view, so a region picked there is just remembered in FS.Region until the view
// changes.
void TOtxPlata::UpdateSpisok(const QString& code, QTreeWidgetItem* node)
{
    if (!NatureUserView)
        return;
    spisok->Close();
    const bool withRegion = RegionChosen();
    // Values are bound by position, so they must be appended in the order in which their
    // placeholders appear in the SQL. In mode 1 a code gives three values: the code, then the
    // region twice.
    QVariantList params;
    QString sql;
    if (Mode == 1) {
        QString who = QStringLiteral("b.OWNERID is null");
        if (!code.isEmpty()) {
            // For a code with subdivisions Expanded makes the choice: with three subdivisions the
            // list shows those three when it is set and the single row of the code itself when it
            // is not.
            who = DM->CountChildFactories(code) == 0 || Expanded ? QStringLiteral("b.OWNERID = :pKODP")
                                                                 : QStringLiteral("b.KOD = :pKODP");
            params << code;
        }
        const QVariant region = withRegion ? QVariant(FS.Region) : QVariant();
        sql = QStringLiteral("select b.KOD as KODP, b.SNAZ as NAIP, b.OWNERID as NGDU, ") + ChildCount("b.KOD") +
              QStringLiteral(" from B0002 b where ") + who +
              QStringLiteral(" and exists (select 1 from SPISOKKR s where s.KODP = b.KOD and s.NGDU starting with "
                             ":pREG) and exists (select 1 from WASTE_PAYMENT w where w.KODP starting "
                             "with b.KOD and w.REG starting with :pREG2) order by 1");
        params << region << region;
    } else if (!code.isEmpty()) {
        sql = QStringLiteral("select b.KOD as KODP, b.SNAZ as NAIP, b.OWNERID as NGDU, ") + ChildCount("b.KOD") +
              QStringLiteral(" from B0002 b where b.KOD = :pKODP");
        params << FS.Kodp;
        if (withRegion) {
            sql += QStringLiteral(" and exists (select 1 from SPISOKKR s where s.KODP = b.KOD and s.NGDU starting with :pREG)");
            params << FS.Region;
        }
    } else {
        // SPISOKLEVREG_NEW is read like a table. Its columns are renamed so that all variants of
        // the query return KODP, NAIP, NGDU and PRFLAG, which the grid and the handlers read by
        // name.
        sql = QStringLiteral("select b.KODP, b.NAIP, b.OWNER as NGDU, ") + ChildCount("b.KODP") +
              QStringLiteral(" from SPISOKLEVREG_NEW(:pKODP, :pREG) b order by b.KODP");
        params << FS.Kodp << (withRegion ? FS.Region : QString());
    }
    spisok->SelectSQL().SetText(sql);
    for (int i = 0; i < params.size(); ++i)
        spisok->Params()[i].SetValue(params[i]);
    DM->MainTR.EnsureStarted();
    // Opening the list moves to its first row. With the handler left in place rowChanged would
    // load the docked window, and the code below would load it a second time.
    const auto detached = std::exchange(spisok->AfterScroll, nullptr);
    spisok->Open();
    spisok->AfterScroll = detached;
    // An empty list has no current row, so the docked window is then loaded for the requested
    // code.
    const QString rowCode = spisok->IsEmpty() ? code : ListCode();
    if (FeeWindow) {
        FeeWindow->OpenBase(1);
        FeeWindow->OpenBase(0);
    } else if (TitleWindow) {
        QStringList subdivisions;
        if (node && FactoryTreeView->isVisibleTo(this)) {
            // The top node stands for the whole structure, so all the marked codes are passed; for
            // another node GetChecked gathers the marks from the tree.
            if (node == FactoryTreeView->topLevelItem(0))
                subdivisions = MarkedCodes;
            else
                GetChecked(subdivisions, node, 0);
        }
        TitleWindow->UpdateOKATOCombo(code.isEmpty() ? rowCode : code, subdivisions);
        TitleWindow->UpdateData(rowCode);
    }
    NamePanel->setText(DM->GetDataCaption());
    // Going down is possible only from a row that has subdivisions, going up only after having
    // gone down.
    ExpandAct->setEnabled(!spisok->IsEmpty() && spisok->FieldByName(QStringLiteral("PRFLAG"))->AsInteger() != 0);
    CollapceAct->setEnabled(Expanded);
}

// Runs when the user moves to another row of the list and loads that nature user into the docked
// window. UpdateSpisok switches it off while it opens the list and does the loading itself.
void TOtxPlata::rowChanged()
{
    if (spisok->IsEmpty())
        return;
    const QString code = spisok->FieldByName(QStringLiteral("KODP"))->AsString();
    ExpandAct->setEnabled(spisok->FieldByName(QStringLiteral("PRFLAG"))->AsInteger() != 0);
    if (FeeWindow) {
        FeeWindow->show();
        FeeWindow->OpenBase(1);
        FeeWindow->OpenBase(0);
    } else if (TitleWindow) {
        TitleWindow->show();
        TitleWindow->PrepareData(code, MarkedCodes);
        TitleWindow->UpdateData(code);
    }
}

// Takes over the node chosen in either tree: a region goes to FS.Region, a subdivision to FS.Kodp.
// FS has to be written before UpdateSpisok, whose queries bind these fields. Nothing is done while
// ToggleMark is walking the children or when the selection is empty.
void TOtxPlata::SubjViewChange(QTreeWidgetItem* node)
{
    if (MarkingChildren || !node)
        return;
    if (node->treeWidget() == SubjView) {
        FS.Region = NodeCode(node);
        if (FS.RegionFromOkato) {
            // The tree holds classifier codes here, while the queries need the KOD of KLREG. The
            // code is filled with zeros to 11 characters, so one of 2 characters gets nine of
            // them, and min picks one region if several match. Without a match the region becomes
            // "0".
            const QString region = DM->QueryFirstValue(QStringLiteral("select min(KOD) from KLREG where OKATO = :pOKATO"),
                                                       {PadToLength(NodeCode(node), QStringLiteral("0"), 11, true)});
            FS.Region = region.isEmpty() ? QStringLiteral("0") : region;
        }
        UpdateSpisok(EnterpriseChosen() ? FS.Kodp : QString(), node);
    } else {
        FS.Kodp = NodeCode(node);
        UpdateSpisok(EnterpriseChosen() ? FS.Kodp : QString(), node);
    }
    // In the payment window the grey nodes depend on the region and the year, so the tree is
    // coloured anew after the choice.
    paintNodes();
}

// Reads the stored marks of the current user, or of all users when FS.WinUser is empty. Codes that
// are not in the structure tree are dropped, and so are repeats, which leaves MarkedCodes free of
// duplicates. The nodes then get the marked image.
void TOtxPlata::SetChecked()
{
    QString sql = QStringLiteral("select KODP from WASTE_FACTORYLIST where FLAG = 1");
    QVariantList params;
    if (!FS.WinUser.isEmpty()) {
        sql += QStringLiteral(" and COMPUTER = :pUSER");
        params << FS.WinUser;
    }
    MarkedCodes.clear();
    for (const QVariantList& row : DM->QueryRows(sql, params)) {
        // Trimmed because a fixed-length column comes back padded with spaces and would not match
        // the codes of the tree.
        const QString code = row.value(0).toString().trimmed();
        if (StructureCodes.contains(code) && !MarkedCodes.contains(code))
            MarkedCodes << code;
    }
    for (QTreeWidgetItemIterator it(FactoryTreeView); *it; ++it)
        if (MarkedCodes.contains(NodeCode(*it)))
            SetImage(*it, MarkedLeafImage);
}

// The old row is deleted in both cases, so marking twice leaves a single row for the code and
// user, and removing a mark that was never stored does no harm.
void TOtxPlata::storeMark(const QString& code, bool marked)
{
    DM->ExecSqlText(QStringLiteral("delete from WASTE_FACTORYLIST where KODP = :pKODP and COMPUTER = :pUSER"),
                    {code, FS.WinUser});
    if (marked)
        DM->ExecSqlText(QStringLiteral("insert into WASTE_FACTORYLIST (KODP, FLAG, COMPUTER) values (:pKODP, 1, :pUSER)"),
                        {code, FS.WinUser});
}

// Keeps the image and MarkedCodes in step and adds a code at most once. It does not touch the
// table; that is the work of storeMark.
void TOtxPlata::setMarked(QTreeWidgetItem* node, bool marked)
{
    const QString code = NodeCode(node);
    SetImage(node, marked ? MarkedLeafImage : LeafImage);
    if (marked && !MarkedCodes.contains(code))
        MarkedCodes << code;
    else if (!marked)
        MarkedCodes.removeAll(code);
}

// Double click on a node. A branch flips its own mark in the state index and passes the new state
// on to everything below it; a leaf flips its image, its entry in MarkedCodes and its stored row.
void TOtxPlata::ToggleMark(QTreeWidgetItem* node)
{
    if (!node)
        return;
    if (node->childCount() > 0) {
        const bool marked = StateOf(node) < MarkedBranch;
        // Adds or removes the offset: 12 becomes 100012 when marked and 12 again when unmarked, so
        // NodeCode finds the same code either way.
        node->setData(0, NodeStateIndexRole, StateOf(node) + (marked ? MarkedBranch : -MarkedBranch));
        // Keeps SubjViewChange from reloading the list and the docked window while the children
        // are being marked.
        MarkingChildren = true;
        // the children before the node itself, depth first
        const std::function<void(QTreeWidgetItem*)> below = [&](QTreeWidgetItem* parent) {
            for (int i = 0; i < parent->childCount(); ++i) {
                below(parent->child(i));
                setMarked(parent->child(i), marked);
            }
        };
        below(node);
        MarkingChildren = false;
        return;
    }
    const QString code = NodeCode(node);
    const bool marking = ImageOf(node) != MarkedLeafImage;
    // Has to be read before setMarked, which changes MarkedCodes. The table is then written only
    // for a real change: marking a code that was not listed inserts it, unmarking a listed one
    // deletes it.
    const bool listed = MarkedCodes.contains(code);
    setMarked(node, marking);
    if (marking != listed)
        storeMark(code, marking);
}

// Appends the codes of the marked leaves to the list without clearing it, going from the node
// through its later siblings and into each branch. Branches are never added themselves. With depth
// 0 the walk ends after the first branch, which limits it to what lies below that node; with depth
// 1 it goes on to the siblings that follow. A null node adds nothing.
void TOtxPlata::GetChecked(QStringList& list, QTreeWidgetItem* node, int depth) const
{
    for (QTreeWidgetItem* each = node; each; each = NextSibling(each)) {
        if (each->childCount() > 0) {
            GetChecked(list, each->child(0), depth + 1);
            if (depth == 0)
                return;
            continue;
        }
        if (ImageOf(each) == MarkedLeafImage)
            list << NodeCode(each);
    }
}

// Marks, or on the next click unmarks, all the codes of the kinds checked in the legend. The test
// against MarkedCodes makes a code that belongs to two kinds, say air_list and water_list, get
// stored or deleted once.
void TOtxPlata::CheckSelected()
{
    const bool marking = CheckSelectedAct->data().toInt() == 24;
    CheckSelectedAct->setData(marking ? 13 : 24);
    CheckSelectedAct->setText(marking ? QStringLiteral("Снять отметки с выделенных") : QStringLiteral("Отметить выделенные"));
    // The order of the lists has to match that of LegendBoxes, since one index serves both;
    // paintNodes relies on the same order.
    const QStringList* lists[] = {&air_list, &png_list, &water_list, &waste_list};
    for (int kind = 0; kind < 4; ++kind) {
        if (!LegendBoxes[kind]->isChecked())
            continue;
        for (const QString& code : *lists[kind]) {
            if (marking && !MarkedCodes.contains(code)) {
                MarkedCodes << code;
                storeMark(code, true);
            } else if (!marking && MarkedCodes.contains(code)) {
                MarkedCodes.removeAll(code);
                storeMark(code, false);
            }
        }
    }
}

// Loads the codes with data of each kind for the whole structure, headed by the top node. It runs
// after the constructor has taken over the shell's year, so the lists belong to that year. An
// empty tree leaves them as they are.
void TOtxPlata::PrepareBases()
{
    const QString head = NodeCode(FactoryTreeView->topLevelItem(0));
    if (head.isEmpty())
        return;
    const auto lists = GroupCodesWithData(head, YearNumber());
    air_list = lists[0];
    png_list = lists[1];
    water_list = lists[2];
    waste_list = lists[3];
}

// With the payment window docked, a node is grey if it has no WASTE_PAYMENT rows for the region
// and year; this costs one query per node. In mode 3 a node is bold if at least one kind checked
// in the legend has its code.
void TOtxPlata::paintNodes()
{
    const QStringList* lists[] = {&air_list, &png_list, &water_list, &waste_list};
    for (QTreeWidgetItemIterator it(FactoryTreeView); *it; ++it) {
        const QString code = NodeCode(*it);
        if (FeeWindow) {
            const int rows = DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_PAYMENT where KODP = :pKODP "
                                                                "and REG starting with :pREG and YEAR_ = :pYEAR"),
                                                 {code, RegionChosen() ? FS.Region : QString(), YearNumber()})
                                 .toInt();
            (*it)->setForeground(0, rows <= 0 ? QBrush(Qt::gray) : palette().brush(QPalette::WindowText));
        }
        if (Mode == 3) {
            bool bold = false;
            for (int kind = 0; kind < 4; ++kind)
                bold = bold || (LegendBoxes[kind]->isChecked() && lists[kind]->contains(code));
            QFont font = (*it)->font(0);
            font.setBold(bold);
            (*it)->setFont(0, font);
        }
    }
}

// Only checks that something is marked and then opens the summation menu under the button. The
// summing itself starts from the menu items, which gather the marked codes again and call
// SummPayment.
void TOtxPlata::CollectFee()
{
    QTreeWidgetItem* selected = FactoryTreeView->currentItem();
    if (!selected || (!FeeWindow && !TitleWindow))
        return;
    QStringList marked;
    GetChecked(marked, selected, 1);
    if (marked.isEmpty()) {
        Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."),
             QStringLiteral("Необходимо отметить одно или несколько подразделений нижележащего уровня"));
        return;
    }
    if (TitleWindow)
        SummationMenu->exec(CollectButton->mapToGlobal(QPoint(0, CollectButton->height())));
}

// Clears the title sheet's record, feeds it the subdivisions one after another and shows the
// values once at the end. Clearing has to come before the loop, otherwise figures of an earlier
// run would still be there.
void TOtxPlata::SummPayment(const QStringList& list, int kind)
{
    if (!TitleWindow)
        return;
    ProgressStrip->show();
    ProgressLabel->setText(QStringLiteral("Обработка:"));
    // The upper bound is kept at 1 or more, so an empty list still gives a valid range. With three
    // codes the bar goes 1, 2, 3, and the last step to 4 lies outside the range, where
    // QProgressBar ignores it.
    ProgressBar->setRange(1, std::max(1, static_cast<int>(list.size())));
    ProgressBar->setValue(1);
    TitleWindow->ClearFormRecord();
    const int year = StrToIntDef(FS.Year, 0);
    for (const QString& code : list) {
        TitleWindow->GetDataForFactory(code, FS.Region, kind == 1, true, 5, year);
        ProgressBar->setValue(ProgressBar->value() + 1);
    }
    TitleWindow->ShowDeclarationValues();
    ProgressLabel->clear();
    ProgressStrip->hide();
}

void TOtxPlata::ShowProgress(const QString& text, int position, int count)
{
    StatusText->setText(text);
    // A count of 0 changes only the text. The check also gives clamp a valid range, as its lower
    // bound 1 must not exceed the count.
    if (count > 0) {
        ProgressBar->setRange(1, count);
        ProgressBar->setValue(std::clamp(position, 1, count));
    }
    raise();
    // Paints at once instead of waiting for the event loop, which does not run while a long
    // operation keeps the thread busy.
    repaint();
}

void TOtxPlata::SaveAsOneActExecute(int itemTag)
{
    ProgressStrip->show();
    ProgressLabel->setText(QStringLiteral("Обработка:"));
    if (TitleWindow && itemTag == 1)
        TitleWindow->InvertLines130And150 = true;
    QTreeWidgetItem* first = FactoryTreeView->topLevelItem(0);
    QStringList marked;
    if (first)
        GetChecked(marked, first, 1);
    if (TitleWindow) {
        if (!marked.isEmpty())
            TitleWindow->TotallDownload(NodeCode(first), marked);
        else
            Show(this, QMessageBox::Information, QStringLiteral("Сообщение..."),
                 QStringLiteral("Необходимо отметить одно или несолько подразделений уровня"));
    }
    ProgressLabel->clear();
    ProgressStrip->hide();
}

// True when there is room for the region tree beside the list and a reason to show both: more than
// 770 pixels, no region code longer than 7 characters, and an enterprise code that is short or has
// subdivisions. For codes of 8 characters or more this runs a query, and FormResize asks for it on
// resizing in the nature user view.
bool TOtxPlata::WideLayout() const
{
    const bool districtChosen = FS.Region.size() > 7;
    const bool groupOrNone = FS.Kodp.size() < 8 || DM->CountChildFactories(FS.Kodp) > 0;
    return width() > 770 && groupOrNone && !districtChosen;
}

// Moves the one grid between the strip and the left panel, and does nothing if it is already
// there. In the left panel it goes in front of the legend, which so stays at the bottom.
void TOtxPlata::placeList(QWidget* area)
{
    if (DBGrid->parentWidget() == area)
        return;
    DBGrid->setParent(area);
    if (area == ListStrip)
        ListStrip->layout()->addWidget(DBGrid);
    else
        static_cast<QVBoxLayout*>(area->layout())->insertWidget(area->layout()->indexOf(Legend), DBGrid, 1);
    // Qt hides a widget when its parent changes, so the visibility has to be set again after the
    // move.
    DBGrid->setVisible(Mode == 1);
}

// Lays the window out for its size and view. When wide, the region tree stays on the left and the
// list sits in the strip above the docked window; when narrow, the list takes the tree's place on
// the left. Buttons, column title and panel width switch at 900 pixels.
void TOtxPlata::FormResize()
{
    QWidget* left = findChild<QWidget*>(QStringLiteral("LeftPanel"));
    const bool wide = NatureUserView && WideLayout();
    SubjView->setVisible(Mode == 1 && (!NatureUserView || wide));
    ListStrip->setVisible(NatureUserView && wide && Mode == 1);
    placeList(!NatureUserView || wide ? ListStrip : left);
    if (NatureUserView)
        TreeHeader->setVisible(FactoryTreeView->isVisibleTo(this));
    // The strip takes a third of the right panel, for example 200 of 600 pixels, and leaves the
    // rest to the docked window.
    if (ListStrip->isVisibleTo(this))
        ListStrip->setFixedHeight(RightPanel->contentsRect().height() / 3);

    const bool roomy = width() >= 900;
    // A left panel hidden by the user stays hidden; the button for bringing it back is visible
    // only in that state.
    if (!ShowLeftButton->isVisibleTo(this))
        setLeftWidth(roomy ? 260 : 150);
    DBGrid->Column(1)->SetTitle(roomy ? QStringLiteral("Природопользователь") : QStringLiteral("Природопольз."));
    findChild<QToolBar*>(QStringLiteral("ToolBar"))
        ->setToolButtonStyle(roomy ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    ResizeColumns();
    if (FeeWindow)
        FeeWindow->resize(PDVPanel->size());
    if (TitleWindow)
        TitleWindow->resize(PDVPanel->size());
}

// The name column gets what the folder column leaves, less 14 pixels: a viewport of 300 and a
// first column of 24 give 262. It never goes below 40, even in a panel shrunk to nothing.
void TOtxPlata::ResizeColumns()
{
    DBGrid->Columns()[1]->SetWidth(std::max(40, DBGrid->viewport()->width() - DBGrid->ColumnWidth(0) - 14));
}

// Hiding sets the left width to 0 rather than hiding the widget, and the button that brings it
// back sits in the right panel, which stays on screen. A splitter moved by code sends no
// splitterMoved signal, so the column and the docked window are adjusted here.
void TOtxPlata::SetLeftPanelShown(bool shown)
{
    HideLeftButton->setVisible(shown);
    ShowLeftButton->setVisible(!shown);
    setLeftWidth(shown ? 250 : 0);
    ResizeColumns();
    if (FeeWindow)
        FeeWindow->resize(PDVPanel->size());
    if (TitleWindow)
        TitleWindow->resize(PDVPanel->size());
}

// The right side gets the remainder after the handle: a splitter of 1000 with a handle of 5 and a
// left width of 260 leaves 735. The floor of 0 covers a splitter narrower than the requested
// width.
void TOtxPlata::setLeftWidth(int left)
{
    Splitter->setSizes({left, std::max(0, Splitter->width() - Splitter->handleWidth() - left)});
}

void TOtxPlata::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    FormResize();
}

// The title sheet is saved before the base class handles the closing, while its controls still
// hold the entered values.
void TOtxPlata::closeEvent(QCloseEvent* event)
{
    if (TitleWindow)
        TitleWindow->SaveAll();
    TVestraForm::closeEvent(event);
}

// Null when no such window is open, so callers have to check the result.
TOtxPlata* OtxPlataWindow()
{
    return OtxWindow;
}

// Runs the window modally and returns 1 in either case, also when it refuses to open. A region
// code longer than 7 characters requires a chosen enterprise. The wait window covers the
// constructor, which does the first loading, and the window lives on the stack, so it is gone when
// exec returns.
int ShowOtxPlataWindow(int mode)
{
    if (FS.Region.size() > 7 && !EnterpriseChosen()) {
        Show(nullptr, QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Выберите природопользователя"));
        return 1;
    }
    ShowWaitWindow();
    TOtxPlata window(mode);
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.raise();
    window.exec();
    return 1;
}

// A call without arguments gives mode 0, because a missing value converts to 0: the structure tree
// with the payment window.
void RegisterOtxPlataWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowOtxPlataWindow"),
                     [](const QVariantList& args) { return QVariant(ShowOtxPlataWindow(args.value(0).toInt())); });
}

}   // namespace feecalc
