/*
 * Keeps an enterprise tree, a list dataset and a docked document card in step inside one modal
 * window. A click in the tree or a choice of section ends in UpdateSpisok, which rewrites the
 * query, reopens the dataset and notifies the card that uses it as master. The chosen enterprise
 * is kept in the module-wide CurKODP, so it outlives the window. The constructor must build the
 * dataset, the actions and the widgets in that order, and the card joins them at the first show.
 */
#include "modules/docflow/ui/MainDockWnd.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/PaperflowState.h"
#include "modules/docflow/ui/DocsWnd.h"
#include "modules/docflow/ui/SiblingLibraries.h"

#include "shared/forms/ColumnStatusBar.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/RegionTrees.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/forms/about.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/MessageBoxes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace paperflow {

namespace {

constexpr int NarrowWidth = 770;
constexpr int LeftPanelWidth = 250;
// Item data role that holds a node's enterprise code; the visible text carries the caption alone.
constexpr int CodeRole = Qt::UserRole + 1;
const QString ByInn = QStringLiteral("order by INN");

// A code counts as absent both when it is empty and when it is the text "0".
bool IsSet(const QString& code)
{
    return !code.isEmpty() && code != QLatin1String("0");
}

}   // namespace

// buildActions runs before buildWindow because the menus and toolbars take the finished actions,
// and the dataset precedes both because the grid is bound to spisokSource. Card is still null
// here, so the UpdateSpisok at the end fills only the list and the title.
TMainDockWnd::TMainDockWnd(int section, int treeMode) : TVestraForm(nullptr), Section(section)
{
    Q_UNUSED(treeMode);   // the enterprise tree is the one mode the shell asks for
    setObjectName(QStringLiteral("MainDockWnd"));
    setWindowTitle(QStringLiteral("Перечень предприятий"));
    const int year = YearOrCurrent(CurYear);
    PeriodFirst = QDate(year, 1, 1);
    PeriodLast = QDate(year, 12, 31);
    spisok = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    spisok->CanEdit = spisok->CanInsert = spisok->CanDelete = false;
    // prFLAG is the number of child enterprises of a row, and the grid draws a folder where it is
    // not zero. CountChildFactories is called for every record calculated, so longer lists cost
    // more calls.
    spisok->AddField<TIntegerField>(QStringLiteral("prFLAG"), fkCalculated);
    spisok->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("prFLAG"))->SetAsInteger(DM->CountChildFactories(d->FieldByName(QStringLiteral("KODP"))->AsString()));
    };
    spisokSource = std::make_unique<TDataSource>(spisok.get());
    buildActions();
    buildWindow();
    // Only a window opened for all sections offers the section menu; one opened for a single
    // section stays with it. BySubjectAct sits in the same menu and disappears along with it.
    KindsAct->setVisible(Section == 0);
    KindsAct->setEnabled(Section == 0);
    HasSubdivisions = IsSet(CurKODP) && DM->CountChildFactories(CurKODP) > 0;
    // The same limits as in updateLeftPanel: no tree is built for a region code longer than 7
    // characters, nor for an enterprise code of 8 or more characters without subdivisions, since
    // the panel would stay hidden.
    if ((!IsSet(CurRegion) || CurRegion.size() <= 7) && (CurKODP.size() < 8 || HasSubdivisions))
        fillTree();
    ListPanel->hide();
    FindAct->setVisible(false);
    InfoAct->setVisible(false);
    UpdateSpisok(CurKODP, ByInn, false);
}

TMainDockWnd::~TMainDockWnd()
{
    // The card works on spisok, and the grid on spisokSource. Both are members that die before the
    // QWidget base deletes the child widgets, so the card has to go and the grid has to be
    // detached first.
    delete Card;
    ListGrid->SetDataSource(nullptr);
}

// A null node also gives an empty code, so a cleared selection reads as no enterprise.
QString TMainDockWnd::NodeCode(const QTreeWidgetItem* node) const
{
    return node ? node->data(0, CodeRole).toString() : QString();
}

// Turns tab-indented text into nodes: the number of leading tabs is the depth, and after the first
// line the text before the first underscore is the code and the rest the caption. Two tabs and
// "12_Plant" give depth 2, code "12" and caption "Plant". Without an underscore indexOf returns
// -1, and the whole text becomes both code and caption.
void TMainDockWnd::fillTree()
{
    TRegionTreeScope scope;
    scope.Kodp = CurKODP;
    scope.GroupKodp = CurKODP;
    scope.Region = CurRegion;
    scope.RegionList = Paperflow.RegionList;
    scope.VillageMode = Paperflow.VillageLevel;
    const TTreeText text = BuildRegionFactoryTreeText(DM->ExecQuery, scope);
    QList<QTreeWidgetItem*> parents;
    for (int i = 0; i < text.Lines.size(); ++i) {
        const QString& line = text.Lines.at(i);
        if (i == 0 && IsSet(CurKODP))
            continue;   // the root stands for no enterprise: only without one
        qsizetype depth = 0;
        while (depth < line.size() && line.at(depth) == QLatin1Char('\t'))
            ++depth;
        QString caption = line.mid(depth);
        QString code;
        if (i > 0) {
            const qsizetype cut = caption.indexOf(QLatin1Char('_'));
            code = caption.left(cut).trimmed();
            caption = caption.mid(cut + 1);
        }
        // Cutting parents to the line's depth leaves only its ancestors, the last being the direct
        // parent. If the root line was skipped, a line of depth 1 finds the list empty and becomes
        // a top-level item.
        parents.resize(qMin<qsizetype>(parents.size(), depth));
        QTreeWidgetItem* parent = parents.isEmpty() ? nullptr : parents.last();
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Tree);
        node->setText(0, caption);
        node->setData(0, CodeRole, code);
        // Pads skipped levels so that a node's index in parents equals its depth. After a skipped
        // root, a node of depth 1 is stored at index 1 behind a null; a later line of depth 2 then
        // finds it as parent, and another of depth 1 finds the null and goes to the top level.
        while (parents.size() < depth)
            parents.append(parent);
        parents.append(node);
    }
    // Must precede itemBelow, which goes by visible rows: under a collapsed root it would not find
    // the first child.
    Tree->expandAll();
    // the node after the first: the first enterprise under the root
    QTreeWidgetItem* first = Tree->topLevelItem(0);
    QTreeWidgetItem* next = first ? Tree->itemBelow(first) : nullptr;
    if (QTreeWidgetItem* chosen = next ? next : first) {
        Tree->setCurrentItem(chosen);
        chosen->setExpanded(true);
    }
}

// The order argument is appended to the SQL as it stands, so it must be a complete "order by"
// clause; the callers here build it from fixed column names. The section only becomes the constant
// column DOCK_KIND and filters no rows.
void TMainDockWnd::UpdateSpisok(const QString& code, const QString& order, bool showWait)
{
    WithWaitWindow(showWait ? SearchingDataText : QString(), [&] {
        setWindowTitle(Section == 0 ? QStringLiteral("Администрирование документооборота")
                                    : DM->GetSqlValue(QStringLiteral("select NAME from DOCS_KINDS where ID=?"), {Section}) +
                                          QStringLiteral(". Документооборот"));
        // "starting" matches a prefix: region "45" also admits an enterprise whose spisokkr row
        // has ngdu "4501".
        QString sql = QStringLiteral("select distinct B0002.kod KODP, B0002.OWNERID ngdu, b0002.INN, b0002.OKPO, b0002.SNAZ NAIP, ") +
                      QString::number(Section) +
                      QStringLiteral(" DOCK_KIND from b0002\nwhere exists(select * from spisokkr where spisokkr.kodp=b0002.kod and "
                                     "spisokkr.ngdu starting :pREG)");
        sql += IsSet(code) ? QStringLiteral("\n and KOD = :KOD") : QStringLiteral("\n and OWNERID is null");
        sql += QLatin1Char('\n') + order;
        // The handler is taken off while the dataset is closed and reopened, because it would
        // update the card for a row met on the way. The card is told once afterwards, through
        // ChangeSelMode.
        const auto following = spisok->AfterScroll;
        spisok->AfterScroll = nullptr;
        spisok->Close();
        spisok->SelectSQL().SetText(sql);
        spisok->Params().ParamByName(QStringLiteral("pREG")).SetValue(IsSet(CurRegion) ? CurRegion : QString());
        // The text contains :KOD only when a code is set, so the parameter is filled under the
        // same test.
        if (IsSet(code))
            spisok->Params().ParamByName(QStringLiteral("KOD")).SetValue(code);
        spisok->Open();
        spisok->AfterScroll = following;
        if (Card)
            Card->ChangeSelMode(0, Section);
        TitlePanel->setText((IsSet(CurRegion) ? DM->GetRegionFullName(CurRegion) : QStringLiteral("Российская федерация")) +
                            QStringLiteral(", данные за ") +
                            DescribePeriodInWords(DateFromQt(PeriodFirst), DateFromQt(PeriodLast)));
    });
}

// Also refreshes HasSubdivisions, which updateLeftPanel reads the next time it runs. The panel
// itself is not touched here, so choosing an enterprise without subdivisions does not take the
// tree away at the click.
void TMainDockWnd::ChooseNode(QTreeWidgetItem* node)
{
    const QString code = NodeCode(node);
    CurKODP = code;
    HasSubdivisions = IsSet(code) && DM->CountChildFactories(code) > 0;
    UpdateSpisok(IsSet(code) ? code : QString(), ByInn, true);
}

void TMainDockWnd::ChooseSection(int section)
{
    Section = section;
    // Remembered before the reload, since reopening loses the current row. A closed or empty list
    // has no row to read, and then nothing is located afterwards.
    const QString current = spisok->Active() && !spisok->IsEmpty() ? spisok->FieldByName(QStringLiteral("KODP"))->AsString() : QString();
    UpdateSpisok(CurKODP, ByInn, true);
    if (!current.isEmpty())
        spisok->Locate(QStringLiteral("KODP"), current, {});
}

void TMainDockWnd::ToggleBySubject()
{
    // The action's caption is the only record of the current mode. The strings compared and
    // assigned here and the one set in buildActions must therefore stay identical.
    const bool toList = BySubjectAct->text() == QStringLiteral("Документооборот по природопользователям");
    ListPanel->setVisible(toList);
    BySubjectAct->setText(toList ? QStringLiteral("Документооборот по субъекту РФ")
                                 : QStringLiteral("Документооборот по природопользователям"));
    UpdateSpisok(CurKODP, ByInn, true);
}

void TMainDockWnd::SwitchInterface()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Переключить интерфейс?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    // Set before closing, because ShowEnterpriseMainWindow reads Result as soon as the modal loop
    // ends. Answering No or Cancel keeps the window open and Result at 0.
    Result = 1;
    close();
}

void TMainDockWnd::buildActions()
{
    // Slots are wrapped by ShowingErrors, as Qt does not support exceptions that escape from a
    // slot. The lambdas look up Tree, ListGrid and Card only when triggered, so they may name
    // widgets that are not built yet.
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    ExpandAct = on(AddFormAction(this, "ExpandAct", QStringLiteral("Выбор подразделений")), [this] { Tree->expandAll(); });
    CollapseAct = on(AddFormAction(this, "CollapseAct", QStringLiteral("Переход на вышестоящий уровень")), [this] { Tree->collapseAll(); });
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F)),
                 [this] { ListGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    InfoAct = on(AddFormAction(this, "InfoAct", QStringLiteral("Общ. свед.")), [this] {
        if (spisok->Active() && !spisok->IsEmpty())
            ShowNatureUser(spisok->FieldByName(QStringLiteral("KODP"))->AsString());
    });
    // This action sits on the panel it hides, so the way back is the card's OpenTreeAct, which is
    // shown in exchange.
    HideTreeAct = on(AddFormAction(this, "HideTreeAct", QStringLiteral("Скрыть дерево")), [this] {
        treeHidden_ = true;
        LeftPanel->hide();
        HideTreeAct->setVisible(false);
        if (Card)
            Card->OpenTreeAct->setVisible(true);
    });
    SwitchAct = on(AddFormAction(this, "SwitchAct", QStringLiteral("Переключить на интерфейс \"По видам документов\"")),
                   [this] { SwitchInterface(); });
    BySubjectAct = on(AddFormAction(this, "BySubjectAct", QStringLiteral("Документооборот по субъекту РФ")), [this] { ToggleBySubject(); });
    AboutAct = on(AddFormAction(this, "AboutAct", QStringLiteral("О программе...")), [this] { (new TfAbout(this))->show(); });
    HelpAct = on(AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1),
                 [] { OpenHelpFile(ProgramPath + QStringLiteral("help/docproc.chm"), QStringLiteral("main.htm")); });
    ExitAct = on(AddFormAction(this, "ExitAct", QStringLiteral("Выход"), QString(), QKeySequence(Qt::ALT | Qt::Key_F4)), [this] { close(); });
}

void TMainDockWnd::buildWindow()
{
    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(0, 0, 0, 0);
    auto* smallBar = new QToolBar(this);
    smallBar->setObjectName(QStringLiteral("SmallBar"));
    FileButton = AddBarButton(smallBar, "FileButton", QStringLiteral("Файл"));
    FileMenu = new QMenu(this);
    FileMenu->addActions({FindAct, InfoAct, SwitchAct});
    FileMenu->addSeparator();
    FileMenu->addAction(ExitAct);
    // the docked card's own menu while one of its grids is worked in
    connect(FileButton, &QToolButton::clicked, this, [this] {
        // focusWidget may be null; isAncestorOf then returns false and the window's own menu
        // opens.
        QMenu* menu = Card && Card->isAncestorOf(focusWidget()) ? Card->FileMenu : FileMenu;
        menu->exec(FileButton->mapToGlobal(QPoint(0, FileButton->height())));
    });
    QMenu* help = AddMenuButton(this, smallBar, QStringLiteral("Помощь"));
    help->addActions({HelpAct, AboutAct});
    smallBar->addAction(ExitAct);
    content->addWidget(smallBar);
    TitlePanel = new QLabel(this);
    TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
    content->addWidget(TitlePanel);

    auto* body = new QHBoxLayout;
    LeftPanel = new QWidget(this);
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    LeftPanel->setFixedWidth(LeftPanelWidth);
    auto* left = new QVBoxLayout(LeftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    auto* treeBar = new QToolBar(LeftPanel);
    treeBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    treeBar->addActions({ExpandAct, CollapseAct});
    KindsMenu = AddMenuButton(this, treeBar, QStringLiteral("Вид документов"));
    KindsAct = KindsMenu->menuAction();
    connect(KindsMenu->addAction(QStringLiteral("Документооборот по всем разделам")), &QAction::triggered, this,
            ShowingErrors(this, [this] { ChooseSection(0); }));
    KindsMenu->addSeparator();
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, NAME from DOCS_KINDS order by ID"))) {
        // The ID is copied into the slot, because the row is gone by the time the menu is used.
        // Section 0 is taken by the entry for all sections above.
        const int id = row.value(0).toInt();
        connect(KindsMenu->addAction(row.value(1).toString()), &QAction::triggered, this,
                ShowingErrors(this, [this, id] { ChooseSection(id); }));
    }
    KindsMenu->addSeparator();
    KindsMenu->addAction(BySubjectAct);
    treeBar->addActions({FindAct, InfoAct, HideTreeAct});
    left->addWidget(treeBar);
    Tree = new QTreeWidget(LeftPanel);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    // Mouse presses in a Qt item view arrive at its viewport, so the filter is installed there and
    // not on the tree itself.
    Tree->viewport()->installEventFilter(this);
    left->addWidget(Tree, 1);
    body->addWidget(LeftPanel);

    auto* right = new QSplitter(Qt::Vertical, this);
    ListPanel = new QWidget(right);
    ListPanel->setObjectName(QStringLiteral("ListPanel"));
    auto* list = new QVBoxLayout(ListPanel);
    list->setContentsMargins(0, 0, 0, 0);
    ListGrid = new TKVGrid(ListPanel);
    ListGrid->setObjectName(QStringLiteral("ListGrid"));
    // The column order is relied on by position: drawing uses column 0 for the folder, the title
    // click maps 1 to 3 to sort fields, and resizeEvent stretches column 3.
    AddGridColumns(ListGrid, {{"", "", "", 16}, {"INN", "ИНН", "", 81}, {"OKPO", "ОКПО", "", 65},
                              {"NAIP", "Организация", "Наименование природопользователя", 88}});
    ListGrid->ReadOnly = true;
    ListGrid->SetDataSource(spisokSource.get());
    ListGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol == 0 && !spisok->IsEmpty() && spisok->FieldByName(QStringLiteral("prFLAG"))->AsInteger() != 0)
            painter.drawPixmap(rect.left() + 2, rect.top() + 1, style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(14, 14));
    };
    ListGrid->OnTitleClick = [this](TColumn* column) {
        static const char* const Orders[] = {"", "INN", "OKPO", "SNAZ"};
        for (int i = 1; i < 4; ++i)
            if (ListGrid->Columns()[i] == column) {
                // SortColumn is the column index plus one, negative for descending. Clicking INN,
                // index 1, gives 2 and "order by INN"; a second click gives -2 and adds "desc"; a
                // third returns to 2.
                ListGrid->SortColumn = ListGrid->SortColumn == i + 1 ? qint16(-(i + 1)) : qint16(i + 1);
                const QString order = QStringLiteral("order by ") + QString::fromLatin1(Orders[i]) +
                                      (ListGrid->SortColumn < 0 ? QStringLiteral(" desc") : QString());
                ShowingErrors(this, [this, order] { UpdateSpisok(CurKODP, order, true); })();
            }
    };
    ListGrid->OnDblClick = [this](QObject*) { ExpandAct->trigger(); };
    list->addWidget(ListGrid);
    DockPanel = new QWidget(right);
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    auto* dock = new QVBoxLayout(DockPanel);
    dock->setContentsMargins(0, 0, 0, 0);
    right->addWidget(ListPanel);
    right->addWidget(DockPanel);
    right->setStretchFactor(1, 1);
    body->addWidget(right, 1);
    content->addLayout(body, 1);
    // An ignored width keeps a long title or a full toolbar from setting the window's minimum
    // width, so it can still be made narrow.
    for (QWidget* wide : {static_cast<QWidget*>(smallBar), static_cast<QWidget*>(TitlePanel)})
        wide->setSizePolicy(QSizePolicy::Ignored, wide->sizePolicy().verticalPolicy());
    content->addWidget(NewColumnStatusBar(this, StatusPanel));
    resize(1100, 760);
}

// Runs at every show but makes the card once. The card is created with spisok as its master, then
// turned from a window into a child of DockPanel. AfterScroll is assigned last, so rows passed
// before that do not reach the card.
void TMainDockWnd::dockCard()
{
    if (Card)
        return;
    Card = new TDocsWnd(Section, QString(), spisok.get());
    Card->setWindowFlags(Qt::Widget);
    Card->setParent(DockPanel);
    DockPanel->layout()->addWidget(Card);
    // Undoes HideTreeAct, though updateLeftPanel may still keep the panel hidden, for example in a
    // narrow window.
    Card->OnShowTree = [this] {
        treeHidden_ = false;
        HideTreeAct->setVisible(true);
        updateLeftPanel();
    };
    Card->show();
    spisok->AfterScroll = [this](TDataSet*) {
        if (Card) {
            Card->UpdateData(false, Card->SortColumn);
            Card->ResizeColumns();
        }
    };
}

// The tree shows only if the user has not hidden it, the window is wider than NarrowWidth (770
// hides it, 771 does not) and there is something to choose from.
void TMainDockWnd::updateLeftPanel()
{
    const bool single = CurKODP.size() > 7 && !HasSubdivisions;
    LeftPanel->setVisible(!treeHidden_ && width() > NarrowWidth && !single && CurRegion.size() <= 7);
}

void TMainDockWnd::showEvent(QShowEvent* event)
{
    TVestraForm::showEvent(event);
    dockCard();
}

void TMainDockWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    treeHidden_ = false;   // a resize shows the tree again, even one the user hid
    updateLeftPanel();
    // The name column takes the remaining width: with a viewport of 600 and the others at 16, 81
    // and 65, it gets 600 - 162 - 18 = 420. It does not go below 88.
    int others = 0;
    for (int i = 0; i < 3; ++i)
        others += ListGrid->Columns()[i]->Width();
    ListGrid->Columns()[3]->SetWidth(qMax(88, ListGrid->viewport()->width() - others - 18));
}

bool TMainDockWnd::eventFilter(QObject* watched, QEvent* event)
{
    // the tree's choice loads only from the first click on: the opening selection loads nothing
    if (!treeAttached_ && watched == Tree->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The filter sees the press before the tree does, so the connection made now already
        // catches the change this same click causes. The flag prevents a second connection, which
        // would load each choice twice.
        treeAttached_ = true;
        connect(Tree, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem* node) { ShowingErrors(this, [this, node] { ChooseNode(node); })(); });
    }
    return TVestraForm::eventFilter(watched, event);
}

// The wait window stays up while the constructor runs its queries and is freed just before the
// modal loop starts.
int ShowEnterpriseMainWindow(QPointer<QWidget>& wait, int section, int treeMode)
{
    TMainDockWnd window(section, treeMode);
    window.Result = 0;
    window.setWindowState(Qt::WindowMaximized);
    FreeWaitForm(wait);
    window.ShowModal();
    return window.Result;
}

}   // namespace paperflow
