/*
 * Runs a dialog in which the user picks a region and an enterprise and a hosted form is then
 * opened for that pair. Region handlers set Region and reload the enterprises, shown in a grid
 * over spisok, in a tree of levels or, on the second page, in a check-box tree. ChooseEnterprise
 * turns this state into ChosenEnterprise, passes it to Component, checks the user's access and
 * calls OnOpenBase. Ready holds these reactions back while lists are being filled. SetTransaction
 * has to come before loading, since the lists and captions are queried through it.
 */
#include "shared/nav/RForm.h"

#include "shared/nav/NavButtons.h"
#include "shared/nav/PRNodes.h"
#include "shared/nav/RFormObj.h"
#include "shared/nav/TerritoryTree.h"
#include "shared/nav/TickTable.h"

#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/CBTreeView.h"
#include "shared/forms/FillReg.h"
#include "shared/forms/MesFormUnit.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/TreeNodes.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBTransaction.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// The caption takes the stretch, so buttons the caller later adds to row line up at the right
// edge. The header belongs to parent; row is handed back because the layout has no other name
// outside.
QWidget* Header(QWidget* parent, const QString& caption, QHBoxLayout*& row)
{
    auto* header = new QWidget(parent);
    row = new QHBoxLayout(header);
    row->setContentsMargins(4, 1, 1, 1);
    auto* label = new QLabel(caption, header);
    label->setStyleSheet(QStringLiteral("font-weight: bold"));
    row->addWidget(label, 1);
    return header;
}

// The wait window of a long list, with the hourglass; it leaves the focus where it is, so that
// the list or the region tree keeps reporting the choice.
class TListWait
{
public:
    // With shown false no window is made, and the empty form_ tells the destructor that there is
    // nothing to undo.
    TListWait(QWidget* owner, bool shown) : owner_(owner)
    {
        if (!shown)
            return;
        form_ = std::make_unique<TMesForm>();
        form_->setAttribute(Qt::WA_ShowWithoutActivating);
        form_->Label1->setText(QStringLiteral("Подождите, идет чтение данных..."));
        form_->SetBarCount(0);
        form_->show();
        // The query that follows runs in this same thread, so the event loop gets no turn to paint
        // the window; it has to be painted here.
        form_->PaintNow();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TListWait()
    {
        // Qt keeps override cursors on a stack, so the cursor may be restored just when the
        // constructor has set one; form_ is the record of that.
        if (!form_)
            return;
        form_.reset();
        QApplication::restoreOverrideCursor();
        // The list can be filled before the dialog is on screen, and a hidden owner must not be
        // activated.
        if (owner_->isVisible())
            owner_->activateWindow();
    }
    TListWait(const TListWait&) = delete;
    TListWait& operator=(const TListWait&) = delete;

private:
    QWidget* owner_;
    std::unique_ptr<TMesForm> form_;
};

// Installs a tight vertical layout on widget, which must not have a layout yet, and returns it so
// that the caller can add to it or change its margins, as FilterPanel does.
QVBoxLayout* Column(QWidget* widget)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}   // namespace

// The order matters: the pages create DBGrid and Tr1, which the data source and the level tree
// below need, and SetViewMode switches between pages that must exist by then.
TRF::TRF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RF"));
    setMinimumSize(780, 580);
    auto* layout = Column(this);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolButton3 = new QToolButton(toolBar);
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
    ToolButton3->setPopupMode(QToolButton::InstantPopup);
    // A widget inside a tool bar is shown and hidden through the action that addWidget returns,
    // not through the widget, so that action is kept.
    ToolButton3Action = toolBar->addWidget(ToolButton3);
    ToolButton3Action->setVisible(false);
    ToolButton1 = new QToolButton(toolBar);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton1->setText(QStringLiteral("Помощь"));
    ToolButton1->setPopupMode(QToolButton::InstantPopup);
    auto* helpMenu = new QMenu(ToolButton1);
    helpMenu->setObjectName(QStringLiteral("N1"));
    QAction* manual = helpMenu->addAction(QStringLiteral("Руководство пользователя"), this, [this] { DoHelp(HelpForm); });
    manual->setObjectName(QStringLiteral("N3"));
    manual->setShortcut(Qt::Key_F1);
    // Adding the action to the dialog as well gives F1 the whole window as its context, not just
    // the popup menu.
    addAction(manual);
    helpMenu->addAction(QStringLiteral("Нормативная база"), this, [this] { DoHelp(HelpInstruction); })
        ->setObjectName(QStringLiteral("N2"));
    ToolButton1->setMenu(helpMenu);
    toolBar->addWidget(ToolButton1);
    PrintButton = new QToolButton(toolBar);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setText(QStringLiteral("Печать"));
    PrintButtonAction = toolBar->addWidget(PrintButton);
    PrintButtonAction->setVisible(false);
    ToolButton2 = new QToolButton(toolBar);
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    ToolButton2->setText(QStringLiteral("Выход"));
    ToolButton2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ToolButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(ToolButton2, &QToolButton::clicked, this, &QDialog::close);
    toolBar->addWidget(ToolButton2);
    layout->addWidget(toolBar);

    PanelName = new QLabel(this);
    PanelName->setObjectName(QStringLiteral("PanelName"));
    PanelName->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelName->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(PanelName);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    buildRegionPage();
    buildTreePage();

    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->setContentsMargins(4, 1, 4, 1);
    layout->addWidget(StatusBar1);

    // The dataset and its data source get no parent here, so the destructor deletes them.
    spisok = new TkvIBDataSet();
    spisok->Name = QStringLiteral("spisok");
    DataSource = new TDataSource(spisok);
    DBGrid->SetDataSource(DataSource);
    levels_ = std::make_unique<TLevelTree>(Tr1, queries_);
    SetViewMode(vmReg);
}

TRF::~TRF()
{
    releaseHostForm();   // closed by Escape or never shown, the window has had no close event
    // The grid is a child widget and outlives this destructor's body, so it has to let go of the
    // data source before that is deleted. The source goes before the dataset it was made on.
    DBGrid->SetDataSource(nullptr);
    delete DataSource;
    delete spisok;
}

// The horizontal splitter holds RegTreePanel at index 0 and Panel2 at index 1; Panel2 holds a
// vertical splitter with Panel5 above Panel70. placeEnterprisePanel and Relayout rely on these
// positions when they move or size Panel5.
void TRF::buildRegionPage()
{
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* row = new QHBoxLayout(TabSheet1);
    row->setContentsMargins(0, 0, 0, 0);
    auto* splitter = RegionSplitter = new QSplitter(Qt::Horizontal, TabSheet1);
    row->addWidget(splitter);

    Panel4 = new QWidget(TabSheet1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedWidth(24);
    row->insertWidget(0, Panel4);
    Panel4->setVisible(false);
    auto* strip = Column(Panel4);
    SpeedButton4 = AddNavButton(Panel4, strip, "SpeedButton4", QStringLiteral("Показать субъекты РФ"),
                                QStyle::SP_ArrowRight);
    connect(SpeedButton4, &QToolButton::clicked, this, &TRF::ActShowTreeExecute);
    // Splitting at an empty separator yields single characters, and joining them with line breaks
    // makes the caption run downwards in the 24 pixel strip.
    auto* stripLabel = new QLabel(QStringLiteral("С  у   б  ъ   е    к    т  ы        Р  Ф").split(QString()).join(QLatin1Char('\n')),
                                Panel4);
    stripLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    strip->addWidget(stripLabel, 1);

    RegTreePanel = new QWidget(splitter);
    RegTreePanel->setObjectName(QStringLiteral("RegTreePanel"));
    auto* treeColumn = Column(RegTreePanel);
    QHBoxLayout* headerRow = nullptr;
    treeColumn->addWidget(Header(RegTreePanel, QStringLiteral("Субъекты РФ"), headerRow));
    SubjView = new QTreeWidget(RegTreePanel);
    SubjView->setObjectName(QStringLiteral("SubjView"));
    SubjView->setHeaderHidden(true);
    SubjView->installEventFilter(this);
    treeColumn->addWidget(SubjView, 1);
    connect(AddNavButton(RegTreePanel, headerRow, "SpeedButton2", QStringLiteral("Развернуть субъекты РФ"),
                      QStyle::SP_ArrowDown),
            &QToolButton::clicked, SubjView, &QTreeWidget::expandAll);
    connect(AddNavButton(RegTreePanel, headerRow, "SpeedButton3", QStringLiteral("Сзвернуть субъекты РФ"),
                      QStyle::SP_ArrowUp),
            &QToolButton::clicked, this, [this] {
                // The root is opened again after the collapse, so the regions directly under it
                // stay in view.
                SubjView->collapseAll();
                if (SubjView->topLevelItem(0))
                    SubjView->topLevelItem(0)->setExpanded(true);
            });
    SpeedButton1 = AddNavButton(RegTreePanel, headerRow, "SpeedButton1", QStringLiteral("Скрыть субъекты РФ"),
                                QStyle::SP_ArrowLeft);
    connect(SpeedButton1, &QToolButton::clicked, this, &TRF::ActNoShowTreeExecute);
    SpeedButton9 = AddNavButton(RegTreePanel, headerRow, "SpeedButton9", QStringLiteral("Показать список предприятий"),
                                QStyle::SP_TitleBarUnshadeButton);
    // Appears when SpeedButton10Click hides the enterprise list and is the way back to it.
    SpeedButton9->setVisible(false);
    connect(SpeedButton9, &QToolButton::clicked, this, &TRF::SpeedButton9Click);
    FloatPanelsButton = AddNavButton(RegTreePanel, headerRow, "FloatPanelsButton",
                                     QStringLiteral("Регионы и предприятия в отдельном окне"), QStyle::SP_TitleBarNormalButton);
    FloatPanelsButton->setVisible(false);
    connect(FloatPanelsButton, &QToolButton::clicked, this, &TRF::FloatPanels);
    // Setting the current node from code arrives here just like a click, so code that fills the
    // tree has to block the signals or accept a full SubjViewChange.
    connect(SubjView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { SubjViewChange(node); });
    connect(SubjView, &QTreeWidget::itemExpanded, this, &TRF::showRegionImage);
    connect(SubjView, &QTreeWidget::itemCollapsed, this, &TRF::showRegionImage);

    Panel2 = new QWidget(splitter);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* right = Column(Panel2);
    auto* vertical = ListSplitter = new QSplitter(Qt::Vertical, Panel2);
    right->addWidget(vertical);
    Panel5 = new QWidget(vertical);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto* listColumn = Column(Panel5);
    listColumn->addWidget(Header(Panel5, QStringLiteral("Предприятия"), headerRow));
    // headerRow served the region header first and now points to the enterprise header; ListHeader
    // keeps this second one.
    ListHeader = headerRow;
    SpeedButton5 = AddNavButton(Panel5, headerRow, "SpeedButton5", QStringLiteral("Показать подразделения"),
                             QStyle::SP_ArrowRight);
    connect(SpeedButton5, &QToolButton::clicked, this, &TRF::ActExpPlantExecute);
    SpeedButton6 = AddNavButton(Panel5, headerRow, "SpeedButton6", QStringLiteral("Показать головное предприятие"),
                             QStyle::SP_ArrowLeft);
    connect(SpeedButton6, &QToolButton::clicked, this, &TRF::ActColPlantExecute);
    SpeedButton7 = AddNavButton(Panel5, headerRow, "SpeedButton7", QStringLiteral("Поиск предприятия"),
                                QStyle::SP_FileDialogStart);
    connect(SpeedButton7, &QToolButton::clicked, this, &TRF::ActFindPlantExecute);
    SpeedButton8 = AddNavButton(Panel5, headerRow, "SpeedButton8", QStringLiteral("Отбор по критериям"),
                             QStyle::SP_FileDialogContentsView);
    SpeedButton8->setCheckable(true);
    SpeedButton8->setVisible(false);
    connect(SpeedButton8, &QToolButton::clicked, this, &TRF::SpeedButton8Click);
    SpeedButton11 = AddNavButton(Panel5, headerRow, "SpeedButton11", QStringLiteral("Развернуть все уровни предприятия"),
                                 QStyle::SP_FileDialogDetailedView);
    connect(SpeedButton11, &QToolButton::clicked, this, &TRF::SpeedButton11Click);
    SpeedButton12 = AddNavButton(Panel5, headerRow, "SpeedButton12",
                                 QStringLiteral("Показать только текущий уровень предприятия"), QStyle::SP_FileDialogListView);
    SpeedButton12->setVisible(false);
    connect(SpeedButton12, &QToolButton::clicked, this, &TRF::SpeedButton12Click);
    CheckDataButton = AddNavButton(Panel5, headerRow, "CheckDataButton",
                                   QStringLiteral("Проверить наличие данных предприятия"), QStyle::SP_BrowserReload);
    CheckDataButton->setVisible(false);
    connect(CheckDataButton, &QToolButton::clicked, this, &TRF::CheckDataButtonClick);
    MarkDataButton = AddNavButton(Panel5, headerRow, "MarkDataButton", QStringLiteral("Отметить с данными"),
                                  QStyle::SP_DialogApplyButton);
    MarkDataButton->setVisible(false);
    connect(MarkDataButton, &QToolButton::clicked, this, &TRF::MarkDataButtonClick);
    SpeedButton10 = AddNavButton(Panel5, headerRow, "SpeedButton10", QStringLiteral("Скрыть список предприятий"),
                                 QStyle::SP_TitleBarShadeButton);
    connect(SpeedButton10, &QToolButton::clicked, this, &TRF::SpeedButton10Click);
    DBGrid = new TKVGrid(Panel5);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetOptions(TGridOptions(dgTitles) | dgRowSelect | dgAlwaysShowSelection);
    DBGrid->ReadOnly = true;
    DBGrid->installEventFilter(this);
    // A double click drills down like the button. spisokAfterScroll enables the button for rows
    // that have subordinates, so a double click on a row without any does nothing.
    DBGrid->OnDblClick = [this](QObject*) {
        if (SpeedButton5->isEnabled())
            ActExpPlantExecute();
    };
    SetListColumns({});
    listColumn->addWidget(DBGrid, 1);
    Tr1 = new TCBTreeView(Panel5);
    Tr1->setObjectName(QStringLiteral("Tr1"));
    // This hidden flag is the state LevelTreeShown reads, so the dialog starts with the grid as
    // its enterprise view.
    Tr1->setVisible(false);
    Tr1->installEventFilter(this);
    listColumn->addWidget(Tr1, 1);
    // Build can move the current node before the window is ready; those changes must not open the
    // hosted form.
    connect(Tr1, &QTreeWidget::currentItemChanged, this, [this] {
        if (Ready)
            ChooseEnterprise();
    });
    connect(Tr1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (Ticks)
            Ticks->ToggleSubtree(node);
    });
    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(0);
    StatusBar2 = new QLabel(QStringLiteral("Количество предприятий:"), Panel5);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusRow->addWidget(StatusBar2, 1);
    StatusBar2Count = new QLabel(Panel5);
    StatusBar2Count->setObjectName(QStringLiteral("StatusBar2Count"));
    StatusBar2Count->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar2Count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusBar2Count->setFixedWidth(50);
    statusRow->addWidget(StatusBar2Count);
    listColumn->addLayout(statusRow);

    Panel70 = new QWidget(vertical);
    Panel70->setObjectName(QStringLiteral("Panel70"));
    Column(Panel70);
    vertical->setStretchFactor(1, 3);

    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 700});
    PageControl1->addWidget(TabSheet1);
}

// The left column holds the enterprise tree, the filter boxes and the region list, the last two
// hidden at first. ApplyLayout may put the region panel above them.
void TRF::buildTreePage()
{
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* row = new QHBoxLayout(TabSheet2);
    row->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, TabSheet2);
    row->addWidget(splitter);
    TreePanel = new QWidget(splitter);
    TreePanel->setObjectName(QStringLiteral("TreePanel"));
    auto* column = Column(TreePanel);
    PRTreeView = new TCBTreeView(TreePanel);
    PRTreeView->setObjectName(QStringLiteral("PRTreeView"));
    PRTreeView->ItemImageIndex = {162, 161, 160, 0};
    column->addWidget(PRTreeView, 1);
    connect(PRTreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { PRTreeViewChange(node); });
    PRTreeView->installEventFilter(this);
    connect(PRTreeView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (Ticks)
            Ticks->ToggleSubtree(node);
    });
    FilterPanel = new QWidget(TreePanel);
    FilterPanel->setObjectName(QStringLiteral("FilterPanel"));
    FilterPanel->setVisible(false);
    // Column sets zero margins; this call replaces them with 8 pixels at the sides.
    Column(FilterPanel)->setContentsMargins(8, 0, 8, 0);
    column->addWidget(FilterPanel);
    NuRegListBox = new QListWidget(TreePanel);
    NuRegListBox->setObjectName(QStringLiteral("NuRegListBox"));
    NuRegListBox->setVisible(false);
    connect(NuRegListBox, &QListWidget::itemClicked, this, &TRF::NuRegListBoxClick);
    column->addWidget(NuRegListBox);
    Panel9 = new QWidget(splitter);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Column(Panel9);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({225, 700});
    PageControl1->addWidget(TabSheet2);
}

// Rebuilds the columns with the arrow first, the extra ones next and the name last. FKIMAGE and
// NAIP are in the selects of ListLevel and ListAllLevels; an extra field has to be returned by the
// select too, for instance through DopSelect.
void TRF::SetListColumns(const QList<std::pair<QString, QString>>& extra)
{
    TDBGridColumns& columns = DBGrid->Columns();
    columns.Clear();
    TColumn* image = columns.Add(QStringLiteral("FKIMAGE"));
    image->SetTitle(QStringLiteral(" "));
    image->SetWidth(21);
    for (const auto& [field, caption] : extra) {
        TColumn* column = columns.Add(field);
        column->SetTitle(caption);
        column->SetTitleAlignment(taCenter);
    }
    TColumn* name = columns.Add(QStringLiteral("NAIP"));
    name->SetTitle(QStringLiteral("Наименование предприятия"));
    name->SetWidth(336);
}

// The dataset takes its database from the transaction; a null transaction also clears the
// database, after which no list can be opened.
void TRF::SetTransaction(TIBTransaction* transaction)
{
    queries_.SetTransaction(transaction);
    spisok->SetTransaction(transaction);
    spisok->SetDatabase(transaction ? transaction->DefaultDatabase() : nullptr);
}

void TRF::SetViewMode(TViewMode mode)
{
    viewMode_ = mode;
    PageControl1->setCurrentWidget(mode == vmTree ? TabSheet2 : TabSheet1);
}

// ---- layout ----

void TRF::ApplyLayout()
{
    if (viewMode_ == vmTree) {
        SetViewMode(vmTree);
        if (ShowRegTree) {
            // On the first call the region panel still sits in the other page's splitter and
            // nothing is removed. On a later call its old entry leaves the layout before it goes
            // in at the top again.
            TreePanel->layout()->removeWidget(RegTreePanel);
            static_cast<QVBoxLayout*>(TreePanel->layout())->insertWidget(0, RegTreePanel, 1);
        }
        NuRegListBox->setVisible(ShowNuRegList);
    } else {
        SetViewMode(vmReg);
    }
    if (ShowNuTree)
        LoadEnterpriseTree();
    // LoadRegions selects its first node, which runs SubjViewChange and so fills the enterprise
    // list; no separate call is needed here.
    if (ShowRegTree)
        LoadRegions();
    else
        LoadRegionList();
    // With neither tree configured the whole left column goes, including the region list and
    // filter boxes inside it, and Panel9 gets the width.
    TreePanel->setVisible(ShowRegTree || ShowNuTree);
}

void TRF::Relayout()
{
    const bool hasRegions = SubjView->topLevelItemCount() > 0;
    // The strip stands for both while shown; floating panels stay as they are.
    if (viewMode_ == vmReg && !Panel4->isVisibleTo(this) && !panelsWindow_) {
        // A tree of one enterprise's levels takes the region tree's place.
        RegTreePanel->setVisible(ShowRegTree && hasRegions && !(LevelTreeShown() && !levelRoot_.isEmpty()));
        // Panel5 stays if it offers a choice: the region tree has nodes, the enterprise has
        // subdivisions, or no enterprise is set at all. ShowFactoryNow false hides it in each of
        // these cases.
        const bool hasSubdivisions = queries_.CountChildren(Factory) > 0;
        Panel5->setVisible(ShowFactoryNow && (hasRegions || hasSubdivisions || Factory.isEmpty()));
    }
    // The list takes 20 pixels a row and its frame, at most a third of the right side.
    if (Panel5->isVisible() && Panel5->parentWidget() == ListSplitter) {
        // With 5 rows wanted is 20 * 5 + 88 = 188. If Panel2 is 480 high, a third is 160, so the
        // list gets 160 and the dock panel 320. The block needs isVisible because heights mean
        // little before the window is laid out.
        const int wanted = LevelTreeShown() ? 180 : spisok->Active() ? 20 * RowCount + 88 : 88;
        const int height = std::min(wanted, Panel2->height() / 3);
        ListSplitter->setSizes({height, std::max(0, Panel2->height() - height)});
    }
    updateStatus();
    if (OnResizeDockWindow)
        OnResizeDockWindow(viewMode_ == vmTree ? Panel9 : Panel70);
}

void TRF::updateStatus()
{
    // The counter counts the nodes of the tree of levels, else the rows of the list.
    int count = RowCount;
    QString current;
    if (LevelTreeShown()) {
        count = 0;
        // The iterator walks collapsed branches too, so the count does not depend on what is
        // expanded.
        for (QTreeWidgetItemIterator it(Tr1); *it; ++it)
            ++count;
        if (QTreeWidgetItem* node = Tr1->currentItem())
            current = QStringLiteral(" Код: ") + TLevelTree::CodeOf(node) + QStringLiteral(" - ") + node->text(0);
    } else if (spisok->Active() && !spisok->Eof()) {
        current = QStringLiteral(" Код: ") + spisok->FieldByName(QStringLiteral("KODP"))->AsString() + QStringLiteral(" - ")
            + spisok->FieldByName(QStringLiteral("NAIP"))->AsString();
    }
    StatusBar2Count->setText(QString::number(count));
    // The enterprise part is left out while Panel5 is hidden, since no row is on view that it
    // could describe.
    StatusBar1->setText((IsTerritoryCode(Region) ? QStringLiteral("ОКАТО: ") : QStringLiteral("Регион: ")) + Region
                        + (Panel5->isVisibleTo(this) ? current : QString()));
}

// ---- regions ----

void TRF::LoadRegions()
{
    // SubjViewChange stores "0" in Region for a node without a code; the classifier loader expects
    // an empty string for that case.
    const QString region = Region == QStringLiteral("0") ? QString() : Region;
    // The enterprise's regions only, when it has subdivisions and its list is shown.
    const bool ownRegions = !IsWholeCountry(Factory) && ShowFactoryNow && queries_.CountChildren(Factory) > 0;
    if (IsTerritoryCode(Region))
        FillTerritoryTree(queries_, SubjView, RegionCodes, Region, RegionFilterStr, ownRegions ? Factory : QString());
    else
        loadRegionClassifier(region, ownRegions);
    // Expanding and collapsing set the icon by signal, but a freshly filled node has had neither,
    // so each gets its first icon here.
    for (QTreeWidgetItemIterator it(SubjView); *it; ++it)
        showRegionImage(*it);
    if (QTreeWidgetItem* first = SubjView->topLevelItem(0)) {
        first->setExpanded(true);
        // When this changes the current item, SubjViewChange overwrites Region with the code of
        // this node. A caller that wants another region calls SelectRegion afterwards.
        SubjView->setCurrentItem(first);
    }
}

// The regions of KLREG: the given region, the module's list of regions or every subject.
void TRF::loadRegionClassifier(const QString& region, bool ownRegions)
{
    TIBDatabase* database = Transaction()->DefaultDatabase();
    QString tops;   // the top regions, each followed by ";"
    // Three sources are tried in turn. A given region is the single top if the enterprise's own
    // regions are wanted, its code is shorter than 8 characters or Village is above 0. Otherwise
    // RegionFilterStr applies, unless it is empty or, with Village 1, longer than 200 characters.
    // Failing both, all two-character codes are read.
    if (!region.isEmpty() && (ownRegions || region.size() < 8 || Village > 0)) {
        tops = region + QLatin1Char(';');
    } else if (!(Village == 1 && (RegionFilterStr.isEmpty() || RegionFilterStr.size() > 200))
               && !RegionFilterStr.isEmpty()) {
        // The list's items, with "*" items standing for the regions they begin.
        const TBoundCondition listed = CodeListCondition(QStringLiteral("KOD"), RegionFilterStr, QStringLiteral("R"));
        TkvIBDataSet rows(database, Transaction());
        rows.SelectSQL().SetText(QStringLiteral("select KOD from KLREG where TIP <= 7 and (") + listed.Text
                                 + QStringLiteral(") order by KOD"));
        for (const auto& [name, value] : listed.Values)
            rows.Params().ParamByName(name).SetAsString(value.toString());
        // The rows are read through the same transaction as queries_, which has to be running
        // before Open.
        queries_.EnsureStarted();
        // Keeps the outermost regions. The order by KOD puts a code before the longer ones that
        // begin with it, so from 86, 8601 and 89 the list keeps 86 and 89, and 8601 is dropped as
        // part of 86.
        QStringList codes;
        for (rows.Open(); !rows.Eof(); rows.Next()) {
            const QString code = rows.FieldByName(QStringLiteral("KOD"))->AsString();
            if (std::none_of(codes.begin(), codes.end(), [&](const QString& c) { return code.startsWith(c); }))
                codes << code;
        }
        tops = codes.isEmpty() ? QString() : codes.join(QLatin1Char(';')) + QLatin1Char(';');
    } else {
        // Clearing Village here makes the FillRegionTree call below pass 7 instead of 12, even if
        // it was 1 on entry.
        Village = 0;
        TkvIBDataSet rows(database, Transaction());
        rows.SelectSQL().SetText(QStringLiteral("select KOD from KLREG where char_length(KOD) = 2 order by KOD"));
        queries_.EnsureStarted();
        for (rows.Open(); !rows.Eof(); rows.Next())
            tops += rows.FieldByName(QStringLiteral("KOD"))->AsString() + QLatin1Char(';');
    }
    // A code of two or more characters gets no root name; an empty or one-character region gets
    // the country as root.
    const QString rootName = region.size() < 2 ? QStringLiteral("Российская Федерация") : QString();
    {
        // Without the blocker, filling would run SubjViewChange and its queries for half-built
        // trees. The block ends with this scope, before LoadRegions selects the first node.
        const QSignalBlocker detached(SubjView);
        // chopped(1) drops the closing separator, so "86;89;" goes in as "86;89". An empty list is
        // passed as "-".
        FillRegionTree(database, SubjView, RegionCodes, ownRegions ? Factory : QString(), 112, 43, 43,
                       Village == 1 ? 12 : 7, tops.isEmpty() ? QStringLiteral("-") : tops.chopped(1), rootName);
        // With no current node left, the selection LoadRegions makes next is a real change and is
        // reported.
        SubjView->setCurrentItem(nullptr);
    }
}

// Takes over the chosen region and reopens what depends on it. A null node, which comes when the
// tree loses its current item, leaves Region as it was.
void TRF::SubjViewChange(QTreeWidgetItem* node)
{
    if (!node)
        return;
    TreeSearch.Reset();
    const QString code = RegionCodeOf(node);
    Region = code.isEmpty() ? QStringLiteral("0") : code;
    // Called after Region is set and before any list is opened, so filters the module changes here
    // already apply to the list below.
    if (OnRegionChanged)
        OnRegionChanged();
    if (ShowNuRegList) {
        ChooseEnterprise();
        return;
    }
    if (ShowNuTree)
        LoadEnterpriseTree();
    if (Panel5->isVisibleTo(this) && ShowFactoryNow) {
        // A new region begins at the top again: with Factory itself if one is set, otherwise with
        // the enterprises that have no owner.
        DrilledDown = false;
        if (LevelTreeShown())
            RebuildLevelTree();
        else
            ListLevel(IsWholeCountry(Factory) ? QString() : Factory);
    } else {
        // ListLevel and RebuildLevelTree end in ChooseEnterprise and Relayout themselves; with no
        // list to open, this branch has to do both.
        PanelName->setText(CaptionLine());
        if (Ready) {
            ChooseEnterprise();
            Relayout();
        }
    }
}

// ---- the enterprise tree and the region list ----

void TRF::LoadEnterpriseTree()
{
    // Filling moves the current node, and PRTreeViewChange would then overwrite Factory and open
    // the hosted form for a node nobody chose.
    const QSignalBlocker detached(PRTreeView);
    prNodes_ = std::make_unique<TPRNodes>(TreeEnterprise.isEmpty() ? Factory : TreeEnterprise,
                                          QStringLiteral("WATER_FACTORYLIST"), 0, Transaction()->DefaultDatabase(),
                                          PRTreeView, 0, Year.toInt(), IsWholeCountry(Region) ? QString() : Region);
    if (QTreeWidgetItem* first = PRTreeView->topLevelItem(0)) {
        first->setExpanded(true);
        if (Ticks)
            Ticks->ShowTicks(first);
    }
    // The signals are blocked, so no selection reports the new tree. Until a node is clicked, the
    // choice in tree mode is therefore Factory.
    TreeEnterprise = Factory;
}

void TRF::LoadRegionList()
{
    NuRegListBox->clear();
    TkvIBDataSet rows(Transaction()->DefaultDatabase(), Transaction());
    rows.SelectSQL().SetText(QStringLiteral("select REG, NAME from GETREGIONS(:PKODP)"));
    rows.Params().ParamByName(QStringLiteral("PKODP")).SetAsString(Factory);
    queries_.EnsureStarted();
    // Stays at the first row unless a row with the current Region is found, so reloading for
    // another enterprise keeps the region where it is still listed.
    int chosen = 0;
    for (rows.Open(); !rows.Eof(); rows.Next()) {
        auto* item = new QListWidgetItem(rows.FieldByName(QStringLiteral("NAME"))->AsString(), NuRegListBox);
        item->setData(Qt::UserRole, rows.FieldByName(QStringLiteral("REG"))->AsString());
        if (item->data(Qt::UserRole).toString() == Region)
            chosen = NuRegListBox->count() - 1;
    }
    if (NuRegListBox->count() > 0) {
        // setCurrentRow does not emit itemClicked, so the click handler is called by hand. An
        // empty list leaves Region unchanged.
        NuRegListBox->setCurrentRow(chosen);
        NuRegListBoxClick();
    }
}

void TRF::PRTreeViewChange(QTreeWidgetItem* node)
{
    const TCBTreeNode* n = TCBTreeNode::From(node);
    if (!n)
        return;
    TreeEnterprise = n->Code;
    Factory = n->Code;
    // The region list is reloaded before the choice because it can replace Region, which
    // ChooseEnterprise passes on.
    if (ShowNuRegList)
        LoadRegionList();
    ChooseEnterprise();
}

void TRF::NuRegListBoxClick()
{
    // While the dialog is hidden, the preselected row neither changes Region nor opens data, so
    // ApplyLayout can run before the window is shown.
    if (!isVisible() || !NuRegListBox->currentItem())
        return;
    Region = NuRegListBox->currentItem()->data(Qt::UserRole).toString();
    ChooseEnterprise();
}

// ---- the enterprise list ----

QString TRF::regionPrefix() const
{
    // An empty prefix makes "starting with" true for any non-null value, so the queries keep their
    // region condition and simply stop narrowing. At most one of this prefix and territoryPrefix
    // is non-empty, as they require opposite answers from IsTerritoryCode.
    return IsWholeCountry(Region) || IsTerritoryCode(Region) ? QString() : Region;
}

QString TRF::territoryPrefix() const
{
    return IsTerritoryCode(Region) ? CutRightZeros(Region) : QString();
}

TBoundCondition::Values_t TRF::placeholderValues() const
{
    // KODP is taken from ListParent, so ListParent has to be set before this is called, as
    // ListLevel does.
    TBoundCondition::Values_t values{{QStringLiteral("KODP"), ListParent},
                                     {QStringLiteral("REG"), regionPrefix()},
                                     {QStringLiteral("OKATO"), territoryPrefix()},
                                     {QStringLiteral("YEAR_"), Year}};
    values.insert(values.end(), FilterValues.begin(), FilterValues.end());
    return values;
}

// A condition of the module, upper-cased; its placeholders :KODP, :REG and :YEAR_ stay parameters.
QString TRF::filled(const QString& condition) const
{
    const QString text = condition.trimmed().toUpper();
    // The leading "and" means the result can be appended only behind an existing where condition;
    // an empty condition adds nothing. Text literals in the condition are upper-cased along with
    // the rest.
    return text.isEmpty() ? QString() : QStringLiteral(" and ") + text;
}

// Opens one level of the hierarchy. An empty parent lists enterprises without an owner. A given
// parent lists that enterprise itself while DrilledDown is false and its direct subordinates when
// it is true, so callers set DrilledDown first.
void TRF::ListLevel(const QString& parent)
{
    PanelName->setText(CaptionLine());
    spisok->Close();
    ListParent = parent;
    // The criteria take part only while the filter button is down, so releasing it and calling
    // ListLevel again is enough to drop them.
    const QString criteria = SpeedButton8->isChecked() ? filled(FilterAll) : QString();
    const QString table = TableName.isEmpty() ? QString() : QStringLiteral(", ") + TableName;
    const QString tableCondition = filled(FilterTable);
    const QString extra = DopSelect.join(QString());
    // FKFLAG counts direct subordinates and drives both the arrow and the drill-down button.
    // FKIMAGE is a constant column that gives the grid a field whose text openList replaces.
    const QString flag = QStringLiteral(", (select count(KOD) from B0002 c where c.OWNERID = spisok.KOD) FKFLAG, 0 FKIMAGE");
    // Region codes through the regions an enterprise is listed in, territory codes through its own.
    const bool territory = IsTerritoryCode(Region);
    const QString listed = territory
        ? QStringLiteral(" spisok.OKCM starting with :P_OKATO")
        : QStringLiteral(" exists (select 1 from SPISOKKR s where s.KODP = spisok.KOD and s.NGDU starting with :P_REG)");
    QString select, from;
    if (!parent.isEmpty()) {
        TreeEnterprise = Factory;
        if (!DrilledDown) {
            select = QStringLiteral("select spisok.KOD KODP, spisok.SNAZ NAIP, spisok.OWNERID NGDU") + flag + extra;
            from = QStringLiteral(" from B0002 spisok where spisok.KOD = :P_PARENT and") + listed;
        } else if (territory && !territoryPrefix().isEmpty()) {
            // The subordinates come from a procedure that is given the territory prefix, and the
            // join to B0002 lets FKFLAG, DopSelect and the module's conditions refer to spisok as
            // in the other branches.
            select = QStringLiteral("select a.KODP, a.NAIP, a.NGDU") + flag + extra;
            from = QStringLiteral(" from SPISOKPROKATO_LEV(:P_OKATO) a join B0002 spisok on spisok.KOD = a.KODP") + table
                + QStringLiteral(" where a.NGDU = :P_PARENT");
        } else if (!regionPrefix().isEmpty()) {
            select = QStringLiteral("select a.KODP, a.NAIP, a.NGDU") + flag + extra;
            from = QStringLiteral(" from SPISOKPRREG_LEV(:P_REG) a join B0002 spisok on spisok.KOD = a.KODP") + table
                + QStringLiteral(" where a.NGDU = :P_PARENT");
        } else {
            // With no region or territory to narrow by, direct ownership in B0002 is enough.
            select = QStringLiteral("select spisok.KOD KODP, spisok.SNAZ NAIP, spisok.OWNERID NGDU") + flag + extra;
            from = QStringLiteral(" from B0002 spisok") + table + QStringLiteral(" where spisok.OWNERID = :P_PARENT");
        }
        from += tableCondition + criteria;
    } else {
        select = QStringLiteral("select spisok.KOD KODP, spisok.SNAZ NAIP, spisok.OWNERID NGDU") + flag + extra;
        from = QStringLiteral(" from B0002 spisok") + table + QStringLiteral(" where spisok.OWNERID is null and")
            + listed + criteria;
    }
    // The same rows as the list, reduced to their codes. The alias is a when a procedure is the
    // source and spisok otherwise, hence the test on how select begins.
    listKeySelect_ = (select.startsWith(QStringLiteral("select a.")) ? QStringLiteral("select a.KODP")
                                                                    : QStringLiteral("select spisok.KOD"))
        + from;
    listValues_ = placeholderValues();
    // All three values are added whichever branch was taken; openList skips those the text has no
    // parameter for.
    listValues_.emplace_back(QStringLiteral("P_PARENT"), parent);
    listValues_.emplace_back(QStringLiteral("P_REG"), regionPrefix());
    listValues_.emplace_back(QStringLiteral("P_OKATO"), territoryPrefix());
    // Names in Russian alphabetical order, as the database's Cyrillic collation gives it.
    const QString byName = select.startsWith(QStringLiteral("select a.")) ? QStringLiteral("a.NAIP") : QStringLiteral("spisok.SNAZ");
    // The top level of a region may be long: the wait window shows meanwhile.
    const TListWait wait(this, parent.isEmpty());
    // from is passed separately because openList counts the same rows without the columns or the
    // order. The wait guard lives until this call returns.
    openList(select + from + QStringLiteral(" order by ") + byName + QStringLiteral(" collate PXW_CYRL"), from, listValues_);
}

// Counts the rows, opens the select and then reports the first row once. select and countFrom must
// describe the same rows, or the counter and the height of the list will not fit what is shown.
void TRF::openList(const QString& select, const QString& countFrom, const TBoundCondition::Values_t& values)
{
    RowCount = queries_.QueryInt(QStringLiteral("select count(*)") + countFrom, 0, values);
    // Opening scrolls to the first row, and the old handler would start a choice before the list
    // is set up. It is put back below once Ready is true.
    spisok->AfterScroll = nullptr;
    // SpeedButton11Click and ShowLevelTree copy these, so that the same list can be reopened
    // later.
    listSelect_ = select;
    listFrom_ = countFrom;
    spisok->SelectSQL().SetText(select);
    for (const auto& [name, value] : values)
        if (TParam* param = spisok->Params().FindParam(name))
            param->SetAsString(value.toString());
    queries_.EnsureStarted();
    spisok->Open();
    // The text is worked out for the row being drawn: an arrow when FKFLAG is not 0, nothing when
    // it is.
    spisok->FieldByName(QStringLiteral("FKIMAGE"))->OnGetText = [this](TField*, QString& text, bool) {
        text = spisok->FieldByName(QStringLiteral("FKFLAG"))->AsInteger() != 0 ? QStringLiteral("▸") : QString();
    };
    SpeedButton6->setEnabled(DrilledDown);
    // The scroll handler is still off here, so the callback may move to another row without
    // setting off a choice; the row it leaves current is the one reported below.
    if (OnListOpened)
        OnListOpened();
    if (Ready) {
        spisok->AfterScroll = [this](TDataSet*) { spisokAfterScroll(); };
        spisokAfterScroll();
        Relayout();
    }
}

QString TRF::RegionCodeOf(const QTreeWidgetItem* node) const
{
    // A node stores an index into RegionCodes, not the code. An index outside the list and a null
    // node both give an empty code.
    return node ? RegionCodes.value(node->data(0, NodeStateIndexRole).toInt()) : QString();
}

// A match becomes the current node and so runs SubjViewChange. If it is current already, Qt
// reports no change, but the result is still true.
bool TRF::SelectRegion(const QString& code)
{
    for (QTreeWidgetItemIterator it(SubjView); *it; ++it)
        if (RegionCodeOf(*it) == code) {
            SubjView->setCurrentItem(*it);
            return true;
        }
    return false;
}

// Searches whichever view is shown. In the grid that means the rows of the open list, so an
// enterprise of another level is not found and the list is not reloaded to find it.
bool TRF::SelectEnterprise(const QString& code)
{
    if (LevelTreeShown()) {
        for (QTreeWidgetItemIterator it(Tr1); *it; ++it)
            if (TLevelTree::CodeOf(*it) == code) {
                Tr1->setCurrentItem(*it);
                return true;
            }
        return false;
    }
    return spisok->Active() && spisok->Locate(QStringLiteral("KODP"), code, {});
}

void TRF::spisokAfterScroll()
{
    SpeedButton5->setEnabled(spisok->Active() && !spisok->Eof()
                             && spisok->FieldByName(QStringLiteral("FKFLAG"))->AsInteger() != 0);
    SpeedButton6->setEnabled(DrilledDown);
    if (Ready)
        ChooseEnterprise();
}

void TRF::ActExpPlantExecute()
{
    if (LevelTreeShown()) {
        Tr1->expandAll();
        return;
    }
    if (!spisok->Active() || spisok->Eof())
        return;
    // Has to be set before ListLevel, which otherwise would list the enterprise itself instead of
    // its subordinates.
    DrilledDown = true;
    ListLevel(spisok->FieldByName(QStringLiteral("KODP"))->AsString());
}

// Goes up one level. The rows on view share an owner, former; its own owner decides the next list.
// From the subordinates of B, where B belongs to A, the list becomes the subordinates of A with
// the cursor on B.
void TRF::ActColPlantExecute()
{
    if (LevelTreeShown()) {
        Tr1->collapseAll();
        return;
    }
    if (!spisok->Active() || spisok->Eof() || spisok->FieldByName(QStringLiteral("NGDU"))->IsNull())
        return;
    const QString former = spisok->FieldByName(QStringLiteral("NGDU"))->AsString();
    const QString owner = queries_.QueryText(QStringLiteral("select OWNERID from B0002 where KOD = :KOD"),
                                             {{QStringLiteral("KOD"), former}});
    const QString row = spisok->FieldByName(QStringLiteral("KODP"))->AsString();
    // If former has no owner, or the current row is Factory itself, there is no higher level to
    // drill into, and the starting list opens instead.
    DrilledDown = row != Factory && !owner.isEmpty();
    ListLevel(DrilledDown ? owner : (IsWholeCountry(Factory) ? QString() : Factory));
    // With the handler off, moving to former does not count as a choice by itself; the block below
    // then reports the final row.
    spisok->AfterScroll = nullptr;
    spisok->Locate(QStringLiteral("KODP"), former, {});
    if (Ready) {
        spisok->AfterScroll = [this](TDataSet*) { spisokAfterScroll(); };
        spisokAfterScroll();
        Relayout();
    }
}

void TRF::SpeedButton8Click()
{
    // When the button goes down and the module has a filter callback, the callback gets the parent
    // and region and no list is opened here. In the other cases the list or tree is reopened, with
    // or without criteria by the button's state.
    if (SpeedButton8->isChecked() && OnSetFilter) {
        OnSetFilter(ListParent, Region, false);
        if (SubjView->isVisible())
            SubjView->setFocus();
    } else if (LevelTreeShown()) {
        RebuildLevelTree();
    } else {
        ListLevel(ListParent);
    }
}

void TRF::RefreshView(const QString& factory)
{
    Factory = factory;
    if (LevelTreeShown()) {
        levelRoot_ = IsWholeCountry(factory) ? QString() : factory;
        RebuildLevelTree();
    } else {
        // DrilledDown is left as it is, so after a drill-down this lists the subordinates of
        // factory, otherwise factory itself.
        ListLevel(factory);
    }
}

// Lists what SPISOKALLPRNAME returns for code, ordered by code. ListParent is not changed, so
// :KODP in the module's conditions still means the parent of the level the user came from, while
// :P_PARENT is code.
void TRF::ListAllLevels(const QString& code)
{
    PanelName->setText(CaptionLine());
    spisok->Close();
    const QString table = TableName.isEmpty() ? QString() : QStringLiteral(", ") + TableName;
    const QString criteria = SpeedButton8->isChecked() ? filled(FilterAll) : QString();
    const QString from = QStringLiteral(" from SPISOKALLPRNAME(:P_PARENT) a join B0002 spisok on spisok.KOD = a.KODP")
        + table
        + QStringLiteral(" where exists (select 1 from SPISOKKR s where s.KODP = spisok.KOD and s.NGDU starting with :P_REG)")
        + filled(FilterTable) + criteria;
    const QString select = QStringLiteral("select a.KODP, spisok.SNAZ NAIP, spisok.OWNERID NGDU, "
                                          "(select count(KOD) from B0002 c where c.OWNERID = spisok.KOD) FKFLAG, 0 FKIMAGE")
        + DopSelect.join(QString());
    listKeySelect_ = QStringLiteral("select a.KODP") + from;
    listValues_ = placeholderValues();
    listValues_.emplace_back(QStringLiteral("P_PARENT"), code);
    listValues_.emplace_back(QStringLiteral("P_REG"), regionPrefix());
    openList(select + from + QStringLiteral(" order by a.KODP"), from, listValues_);
}

void TRF::SpeedButton11Click()
{
    if (Style == fsNew) {
        ShowLevelTree();
        return;
    }
    // The select, its values, its from part and the current row are saved first, because openList
    // overwrites the list members when ListAllLevels runs.
    savedLevel_ = {listSelect_, listValues_};
    savedFrom_ = listFrom_;
    savedCode_ = spisok->Active() && !spisok->Eof() ? spisok->FieldByName(QStringLiteral("KODP"))->AsString() : QString();
    SpeedButton11->setVisible(false);
    SpeedButton12->setVisible(true);
    ListAllLevels(savedCode_);
}

void TRF::SpeedButton12Click()
{
    if (LevelTreeShown()) {
        backToList();
        return;
    }
    SpeedButton12->setVisible(false);
    SpeedButton11->setVisible(true);
    spisok->Close();
    openList(savedLevel_.Text, savedFrom_, savedLevel_.Values);
    // Returns the cursor to the row the expansion started from, once the saved list is open again.
    SelectEnterprise(savedCode_);
}

bool TRF::LevelTreeShown() const
{
    // isHidden tests the widget's own flag. isVisible would also be false while the dialog or
    // Panel5 is not on screen and would send callers to the grid by mistake.
    return !Tr1->isHidden();
}

// Swaps the grid for the level tree, remembering the open list for backToList. panelsWindowClosed
// calls it too, to put Panel5 back in its docked place.
void TRF::ShowLevelTree()
{
    levelRoot_ = IsWholeCountry(Factory) ? QString() : Factory;
    savedLevel_ = {listSelect_, listValues_};
    savedFrom_ = listFrom_;
    DBGrid->setVisible(false);
    Tr1->setVisible(true);
    SpeedButton11->setVisible(false);
    SpeedButton12->setVisible(true);
    if (!panelsWindow_) {
        // The tree for the whole country goes below the regions, which it needs for narrowing. The
        // tree of a single enterprise gets its own column, and Relayout hides the region tree.
        placeEnterprisePanel(levelRoot_.isEmpty() ? TPanelPlace::UnderRegions : TPanelPlace::OwnColumn);
        FloatPanelsButton->setVisible(true);
    }
    RebuildLevelTree();
}

void TRF::placeEnterprisePanel(TPanelPlace place)
{
    switch (place) {
    case TPanelPlace::AboveDock:
        ListSplitter->insertWidget(0, Panel5);
        break;
    case TPanelPlace::OwnColumn:
        // Index 1 lies between the region tree and Panel2. Inserting moves the panel out of its
        // former parent.
        RegionSplitter->insertWidget(1, Panel5);
        // With the region tree 230 wide and the splitter 930, the sizes are 230, 250 and 680. They
        // add up to more than 930, and the splitter scales them down in proportion.
        RegionSplitter->setSizes({RegTreePanel->width(), 250, std::max(0, RegionSplitter->width() - 250)});
        break;
    case TPanelPlace::UnderRegions:
        RegTreePanel->layout()->addWidget(Panel5);
        static_cast<QVBoxLayout*>(RegTreePanel->layout())->setStretchFactor(Panel5, 1);
        break;
    }
}

namespace {

// The window the region tree and the enterprise panel float in.
class TPanelsWindow final : public QWidget
{
public:
    TPanelsWindow(QWidget* owner, std::function<void()> onClose) : QWidget(owner, Qt::Window), onClose_(std::move(onClose))
    {
        setObjectName(QStringLiteral("PanelsWindow"));
        setWindowTitle(QStringLiteral("Регионы и предприятия"));
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            resize(screen->availableSize() / 2);
        Splitter2 = new QSplitter(Qt::Vertical, this);
        Splitter2->setObjectName(QStringLiteral("Splitter2"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(Splitter2);
    }
    QSplitter* Splitter2;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The callback takes both panels back before the window goes; as children of Splitter2
        // they would otherwise be destroyed with it.
        onClose_();
        QWidget::closeEvent(event);
    }

private:
    std::function<void()> onClose_;
};

}   // namespace

void TRF::FloatPanels()
{
    FloatPanelsButton->setVisible(false);
    SpeedButton10->setVisible(false);
    SpeedButton9Click();   // the enterprise panel shows whatever was hidden
    auto* window = new TPanelsWindow(this, [this] { panelsWindowClosed(); });
    // From here on a non-null panelsWindow_ keeps Relayout and ShowLevelTree from showing, hiding
    // or moving the floating panels.
    panelsWindow_ = window;
    window->Splitter2->addWidget(RegTreePanel);
    window->Splitter2->addWidget(Panel5);
    // Relayout may have hidden the region tree for the levels of one enterprise, so both panels
    // are shown explicitly.
    RegTreePanel->setVisible(true);
    Panel5->setVisible(true);
    window->show();
}

void TRF::panelsWindowClosed()
{
    RegionSplitter->insertWidget(0, RegTreePanel);
    FloatPanelsButton->setVisible(true);
    SpeedButton10->setVisible(true);
    // This runs inside the window's own closeEvent, so deleting it at once would destroy the
    // object whose handler is still active.
    panelsWindow_->deleteLater();
    // Cleared before ShowLevelTree, which places Panel5 only when no floating window exists.
    panelsWindow_ = nullptr;
    if (LevelTreeShown())
        ShowLevelTree();
    else
        placeEnterprisePanel(TPanelPlace::AboveDock);
    Relayout();
}

void TRF::RebuildLevelTree()
{
    PanelName->setText(CaptionLine());
    const TLevelTree::TSource source{levelRoot_, regionPrefix(), Year,
                                     SpeedButton8->isChecked() ? filled(FilterAll) : QString(), placeholderValues()};
    levels_->Build(source, OnGetHasData, Ticks.get(), StartCode);
    // StartCode applies to one build; later rebuilds, for instance after a change of region, do
    // not go back to it.
    StartCode.clear();
    updateDataButtons();
    if (Ready) {
        ChooseEnterprise();
        Relayout();
    }
}

// "Отметить с данными" once it is known which enterprises have data, the check until then.
void TRF::updateDataButtons()
{
    // The two buttons need opposite answers from HasDataKnown, so at most one is visible. Both
    // vanish when the tree is hidden or Style is not fsNew.
    const bool shown = LevelTreeShown() && Style == fsNew;
    MarkDataButton->setVisible(shown && Ticks && levels_->HasDataKnown());
    CheckDataButton->setVisible(shown && OnGetHasData && !levels_->HasDataKnown());
}

void TRF::backToList()
{
    if (!panelsWindow_) {
        placeEnterprisePanel(TPanelPlace::AboveDock);
        FloatPanelsButton->setVisible(false);
    }
    // The tree is hidden before updateDataButtons, which reads that state and then hides both data
    // buttons.
    Tr1->setVisible(false);
    DBGrid->setVisible(true);
    SpeedButton12->setVisible(false);
    SpeedButton11->setVisible(true);
    updateDataButtons();
    spisok->Close();
    // An empty text means no list had been opened before the tree was shown, so there is nothing
    // to restore and the level of the tree's root is listed.
    if (savedLevel_.Text.isEmpty())
        ListLevel(levelRoot_);
    else
        openList(savedLevel_.Text, savedFrom_, savedLevel_.Values);
    if (Ready && SelectEnterprise(levelRoot_))
        spisokAfterScroll();
    Relayout();
}

void TRF::MarkDataButtonClick()
{
    if (!Ticks)
        return;
    levels_->MarkWithData(*Ticks);
    // The ticks changed but the current node did not, so no signal would tell the hosted form; the
    // choice is repeated by hand.
    ChooseEnterprise();
}

void TRF::CheckDataButtonClick()
{
    levels_->CheckData(regionPrefix(), Year, OnGetHasData, this);
    updateDataButtons();
}

void TRF::ActNoShowTreeExecute()
{
    RegTreePanel->setVisible(false);
    Panel5->setVisible(false);
    // While the strip is visible, Relayout leaves the region tree and the list alone, so they stay
    // hidden through list changes.
    Panel4->setVisible(true);
}

void TRF::ActShowTreeExecute()
{
    Panel4->setVisible(false);
    RegTreePanel->setVisible(true);
    Panel5->setVisible(ShowFactoryNow);
}

void TRF::SpeedButton10Click()
{
    // With this false, SubjViewChange stops opening the list. With focus moved to the region tree,
    // the choice becomes Factory in the clicked region.
    ShowFactoryNow = false;
    Panel5->setVisible(false);
    SpeedButton9->setVisible(true);
    SubjView->setFocus();
}

void TRF::SpeedButton9Click()
{
    SpeedButton9->setVisible(false);
    // Restores the configured setting rather than plain true, so a list that was switched off by
    // configuration stays off.
    ShowFactoryNow = ShowFactoryConfigured;
    Panel5->setVisible(ShowFactoryNow);
    // Repeats the region change, since the region may have changed while the list was hidden and
    // not being reloaded.
    SubjViewChange(SubjView->currentItem());
}

void TRF::DoHelp(const QString& topic)
{
    if (topic.isEmpty())
        return;
    TraceLog(QStringLiteral("doHelp helpf=") + topic);
    // The first backquote separates two arguments: "a`b" calls ShowHelp with a and b. Without one,
    // the whole topic goes first and the second argument is empty.
    const qsizetype quote = topic.indexOf(QLatin1Char('`'));
    if (quote >= 0)
        TraceLog(QStringLiteral("doHelp s=") + topic.left(quote) + QStringLiteral("  s1=") + topic.mid(quote + 1));
    ShowHelp(quote >= 0 ? topic.left(quote) : topic, quote >= 0 ? topic.mid(quote + 1) : QString());
}

// ---- the choice ----

QString TRF::CaptionLine() const
{
    QString text;
    // ListLevel asks for the caption before its list is open, so the former choice may still stand
    // here; ChooseEnterprise sets the caption again once the new one is known.
    const QString enterprise = ChosenEnterprise.isEmpty() ? Factory : ChosenEnterprise;
    if (Panel5->isVisibleTo(this) || !enterprise.isEmpty()) {
        const QString name = queries_.QueryText(QStringLiteral("select SNAZ from B0002 where KOD = :KOD"),
                                                {{QStringLiteral("KOD"), enterprise}});
        text = enterprise + (name.isEmpty() ? QString() : QStringLiteral("   ") + name.trimmed());
    }
    const QString regionName = IsWholeCountry(CutRightZeros(Region)) ? QStringLiteral("Российская федерация")
        : IsTerritoryCode(Region)
        ? queries_.QueryText(QStringLiteral("select NAME from KLOKATO where KOD = :KOD"), {{QStringLiteral("KOD"), Region}})
        : queries_.QueryText(QStringLiteral("select NAME from FULLNAMEREG(:REG)"), {{QStringLiteral("REG"), Region}});
    text += QStringLiteral("   ") + regionName;
    if (Year.toInt() > 0)
        text += QStringLiteral("   Данные за ") + Year + QStringLiteral(" год");
    return text;
}

// Without a user name, or for a user with no rows in USER_FACTORY_ACCESS, everything may be
// opened. One row is enough to restrict the user: with rows for 10 and 20, enterprise 10 opens and
// 30 does not.
bool TRF::userMayOpen(const QString& enterprise) const
{
    const QString user = Component ? Component->User : QString();
    if (user.isEmpty())
        return true;
    const int all = queries_.QueryInt(QStringLiteral("select count(*) from USER_FACTORY_ACCESS where NAME = :NAME"), 0,
                                      {{QStringLiteral("NAME"), user}});
    const int own = queries_.QueryInt(
        QStringLiteral("select count(*) from USER_FACTORY_ACCESS where NAME = :NAME and KODP = :KODP"), 0,
        {{QStringLiteral("NAME"), user}, {QStringLiteral("KODP"), enterprise}});
    return all == 0 || own > 0;
}

// On the tree page the choice is TreeEnterprise. On the region page the current row or level
// counts only if the list is visible and was the last to have focus; otherwise it is Factory. An
// empty result also falls back to Factory.
void TRF::ChooseEnterprise()
{
    if (viewMode_ == vmTree) {
        ChosenEnterprise = TreeEnterprise;
    } else {
        if (Panel5->isVisibleTo(this) && ListHasFocus && LevelTreeShown())
            ChosenEnterprise = TLevelTree::CodeOf(Tr1->currentItem());
        else if (Panel5->isVisibleTo(this) && ListHasFocus)
            ChosenEnterprise = spisok->Active() && !spisok->Eof()
                ? spisok->FieldByName(QStringLiteral("KODP"))->AsString()
                : Factory;
        else
            ChosenEnterprise = Factory;
        if (Component)
            Component->Region = Region;
    }
    if (ChosenEnterprise.isEmpty())
        ChosenEnterprise = Factory;
    // Both texts come after ChosenEnterprise is settled, because CaptionLine reads it.
    PanelName->setText(CaptionLine());
    updateStatus();
    if (Component) {
        Component->Factory = ChosenEnterprise;
        Component->Region = Region;
        // A territory code stands for the region whose territory it is.
        if (IsTerritoryCode(Region)) {
            Component->OKATO = Region;
            Component->Region = queries_.QueryText(QStringLiteral("select KOD from KLREG where OKATO = :OKATO"),
                                                   {{QStringLiteral("OKATO"), Region}});
        }
    }
    if (!OnOpenBase)
        return;
    // Runs before the access check, so it is called for refused enterprises as well and must not
    // assume that the form will open.
    if (OnChosen)
        OnChosen();
    const bool allowed = userMayOpen(ChosenEnterprise);
    // A refused enterprise hides the hosted form, so the data of the one chosen before does not
    // stay on view under the new caption.
    showHostForm(allowed);
    if (allowed) {
        activateWindow();
        OnOpenBase();
    }
}

// A docked form shows through its content panel, a form of another kind as itself.
void TRF::showHostForm(bool visible)
{
    if (!HostForm)
        return;
    auto* vestra = qobject_cast<TVestraForm*>(HostForm.data());
    // Falls back to the form itself when it is not docked or has no panel.
    QWidget* shown = vestra && vestra->Docked() && vestra->DocPanel ? vestra->DocPanel.data() : HostForm.data();
    shown->setVisible(visible);
}

// ---- filter boxes of the docked form ----

void TRF::BuildFilterBoxes(QWidget* form)
{
    // Deleting the old boxes also takes them out of the panel's layout, so the rebuilt set starts
    // empty.
    qDeleteAll(filterBoxes_);
    filterBoxes_.clear();
    auto* vestra = qobject_cast<TVestraForm*>(form);
    if (vestra && vestra->hasFilter()) {
        for (const QString& line : vestra->Filter()) {
            // A line has the shape "caption=query". The split is at the first equals sign, so the
            // query may contain more of them; a line without one becomes a box with an empty
            // query.
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            auto* box = new QCheckBox(line.left(equals), FilterPanel);
            // The tooltip doubles as storage for the query, which ApplyFilterBoxes reads back from
            // it.
            box->setToolTip(equals < 0 ? QString() : line.mid(equals + 1));
            box->setChecked(true);
            connect(box, &QCheckBox::clicked, this, &TRF::ApplyFilterBoxes);
            FilterPanel->layout()->addWidget(box);
            filterBoxes_ << box;
        }
        // Three boxes give a panel 54 pixels high.
        FilterPanel->setFixedHeight(18 * int(filterBoxes_.size()));
        ApplyFilterBoxes();
    }
    FilterPanel->setVisible(true);
}

// Selects a node if at least one ticked box's query answers something other than "0"; with no box
// ticked, nothing is selected. Each ticked box costs one query per node, so 100 nodes and 3 boxes
// mean 300 queries.
void TRF::ApplyFilterBoxes()
{
    for (QTreeWidgetItemIterator it(PRTreeView); *it; ++it) {
        TCBTreeNode* node = TCBTreeNode::From(*it);
        if (!node)
            continue;
        node->SetSelected(false);
        for (QWidget* widget : filterBoxes_) {
            auto* box = static_cast<QCheckBox*>(widget);
            if (!box->isChecked())
                continue;
            // The placeholders become parameters of the module's query.
            QString query = box->toolTip();
            // The value is bound below under the name YEAR, so the module's :YEAR_ is renamed to
            // match.
            query.replace(QStringLiteral(":YEAR_"), QStringLiteral(":YEAR"), Qt::CaseInsensitive);
            const QString answer = queries_.QueryText(query, {{QStringLiteral("KODP"), node->Code},
                                                              {QStringLiteral("YEAR"), Year},
                                                              {QStringLiteral("REG"), Region}});
            if (answer != QStringLiteral("0"))
                node->SetSelected(true);
        }
    }
    PRTreeView->viewport()->update();
}

// ---- focus and closing ----

bool TRF::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == PRTreeView || watched == Tr1) && event->type() == QEvent::KeyPress) {
        auto* tree = static_cast<QTreeWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Find)) {
            // Returning true stops the event, so the tree's own key handling does not see the
            // search keys.
            TreeSearch.Start(tree);
            return true;
        }
        if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
            TreeSearch.Continue(tree);
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn && Ready && watched != PRTreeView) {
        const bool list = watched == DBGrid || watched == Tr1;
        // The grid or level tree repeats the choice each time it gains focus. The region tree does
        // so only on taking over from the list: ListHasFocus is then true and list false. A second
        // entry into the region tree finds both false and changes nothing.
        if (list != ListHasFocus || list) {
            ListHasFocus = list;
            if (list || watched == SubjView)
                ChooseEnterprise();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TRF::closeEvent(QCloseEvent* event)
{
    // The form has to leave before the window closes. The destructor calls the same routine; a
    // form that has already been detached is skipped there.
    releaseHostForm();
    QDialog::closeEvent(event);
}

// The docked form survives the window, hidden and floating.
void TRF::releaseHostForm()
{
    if (auto* vestra = qobject_cast<TVestraForm*>(HostForm.data()); vestra && vestra->Docked()) {
        vestra->Float();
        vestra->hide();
    } else if (HostForm && isAncestorOf(HostForm)) {
        HostForm->hide();
        // Without a parent the form is no longer deleted with this dialog, and its owner can show
        // it elsewhere.
        HostForm->setParent(nullptr);
        HostForm->setGeometry(0, 0, 640, 480);
    }
}

// A region with regions under it shows a closed or an open folder, a region without one a leaf.
void TRF::showRegionImage(QTreeWidgetItem* node)
{
    const QStyle::StandardPixmap image = node->childCount() == 0 ? QStyle::SP_FileIcon
        : node->isExpanded()                                      ? QStyle::SP_DirOpenIcon
                                                                  : QStyle::SP_DirClosedIcon;
    node->setIcon(0, style()->standardIcon(image));
}

void TRF::ActFindPlantExecute()
{
    if (LevelTreeShown())
        TreeSearch.Start(Tr1);
    else
        DBGrid->ShowFindDialog();
}

void TRF::SetPrintAction(QAction* action)
{
    // Any earlier menu and popup mode are cleared first, so the button simply triggers the new
    // action. A null action hides the button through its tool bar entry.
    PrintButton->setMenu(nullptr);
    PrintButton->setPopupMode(QToolButton::DelayedPopup);
    PrintButton->setDefaultAction(action);
    PrintButtonAction->setVisible(action != nullptr);
}
