/*
 * Lets the user walk an enterprise's subdivisions while a docked data form follows the chosen row.
 * Every list is opened through openList, and each move to a row ends in afterScroll, which makes
 * that row the module's current enterprise, refreshes the panels and buttons and calls
 * ListRowChanged. Descending pushes the current select onto back_ and returning pops it, so back_
 * is empty at the top level. CurKODP and CurRegion are shared with the rest of the module: the
 * list and the region tree change them, and the summary swaps them for a while.
 */
#include "shared/nav/SvedPodr.h"

#include "shared/nav/NavButtons.h"
#include "shared/nav/filtr.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FillReg.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/TreeNodes.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The hourglass while the list re-reads.
struct TWaitCursor
{
    // Qt keeps override cursors on a stack, so each set needs its own restore. Doing it in the
    // destructor covers early returns and exceptions, and lets waits nest.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

}   // namespace

TSvedPodrForm::TSvedPodrForm(QObject* caller, bool withList) : TVestraForm(caller, true), withList_(withList)
{
    setObjectName(QStringLiteral("SvedPodrForm"));
    setWindowTitle(QStringLiteral("Общие сведения о подразделениях"));
    // Kept before the region tree can change CurRegion; the summary goes back to this region.
    rootRegion_ = CurRegion;
    auto* layout = new QVBoxLayout(this);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    HelpButton = AddNavButton(this, toolBar, "HelpButton", QStringLiteral("Помощь"), QStyle::SP_DialogHelpButton);
    HelpButton->setText(QStringLiteral("Помощь"));
    HelpButton->setPopupMode(QToolButton::InstantPopup);
    auto* helpMenu = new QMenu(HelpButton);
    helpMenu->setObjectName(QStringLiteral("HelpItem"));
    QAction* help = helpMenu->addAction(QStringLiteral("Помощь"), this, &TSvedPodrForm::HelpActExecute);
    help->setObjectName(QStringLiteral("Help1Item"));
    help->setShortcut(Qt::Key_F1);
    // Added to the window as well as to the menu, so that F1 works while the menu is closed.
    addAction(help);
    helpMenu->addAction(QStringLiteral("Нормативная документация"), this, &TSvedPodrForm::NormDocItemClick)
        ->setObjectName(QStringLiteral("NormDocItem"));
    HelpButton->setMenu(helpMenu);
    CloseButton = AddNavButton(this, toolBar, "CloseButton", QStringLiteral("Выход"), QStyle::SP_DialogCloseButton);
    CloseButton->setText(QStringLiteral("Выход"));
    connect(CloseButton, &QToolButton::clicked, this, &QWidget::close);
    layout->addWidget(toolBar);
    YearLabel = new QLabel(this);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    YearLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(YearLabel);
    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter, 1);

    RegTreeView = new QTreeWidget(splitter);
    RegTreeView->setObjectName(QStringLiteral("RegTreeView"));
    RegTreeView->setHeaderHidden(true);

    ListPanel = new QWidget(splitter);
    ListPanel->setObjectName(QStringLiteral("ListPanel"));
    auto* list = new QVBoxLayout(ListPanel);
    list->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(ListPanel);
    bar->setObjectName(QStringLiteral("ToolBar2"));
    PodrButton = AddNavButton(bar, bar, "PodrButton", QStringLiteral("Подразделения"), QStyle::SP_ArrowRight);
    UpPredprButton = AddNavButton(bar, bar, "UpPredprButton", QStringLiteral("Вверх"), QStyle::SP_ArrowLeft);
    FiltrButton = AddNavButton(bar, bar, "FiltrButton", QStringLiteral("Фильтр"), QStyle::SP_FileDialogContentsView);
    connect(PodrButton, &QToolButton::clicked, this, &TSvedPodrForm::PodrActExecute);
    connect(UpPredprButton, &QToolButton::clicked, this, &TSvedPodrForm::UpPredprActExecute);
    FindButton = AddNavButton(bar, bar, "FindButton", QStringLiteral("Поиск"), QStyle::SP_FileDialogStart);
    SummButton = AddNavButton(bar, bar, "SummButton", QStringLiteral("Суммарные данные"), QStyle::SP_FileDialogInfoView);
    SummButton->setText(QStringLiteral("Сумма"));
    SummButton->setCheckable(true);
    // Stays disabled until SetCallSumAct supplies a handler.
    SummButton->setEnabled(false);
    connect(FiltrButton, &QToolButton::clicked, this, &TSvedPodrForm::FiltrActionExecute);
    connect(FindButton, &QToolButton::clicked, this, &TSvedPodrForm::FindActExecute);
    connect(SummButton, &QToolButton::clicked, this, &TSvedPodrForm::SummActExecute);
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, &TSvedPodrForm::FindActExecute);
    // The action sits in no menu or toolbar; adding it to the window is what makes its shortcut
    // work.
    addAction(find);
    list->addWidget(bar);
    kvDataSet = new TkvIBDataSet(ModuleDM()->MainDB, ModuleDM()->MainTR);
    kvDataSet->Name = QStringLiteral("kvDataSet");
    DataSource = new TDataSource(kvDataSet);
    KVGrid1 = new TKVGrid(ListPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->ReadOnly = true;
    KVGrid1->SetOptions(TGridOptions(dgTitles) | dgRowSelect | dgAlwaysShowSelection);
    TColumn* name = KVGrid1->Columns().Add(QStringLiteral("NAIP"));
    name->SetTitle(QStringLiteral("Наименование"));
    name->SetWidth(185);
    KVGrid1->SetDataSource(DataSource);
    KVGrid1->LocEnabled = true;
    // The outcome of the search goes back to the grid through the find reference.
    KVGrid1->OnIncrementLocate = [this](TField* field, const QString& text, TLocateOptions options, bool& find,
                                        bool forward, bool next) {
        find = kvDataSet->LocateByText(field, text, next, forward, options);
    };
    // A double click means the same as the subdivisions button, and does nothing on a row without
    // subdivisions.
    KVGrid1->OnDblClick = [this](QObject*) {
        if (PodrButton->isEnabled())
            PodrActExecute();
    };
    list->addWidget(KVGrid1, 1);
    CountPrPanel = new QLabel(QStringLiteral(" Количество предприятий"), ListPanel);
    CountPrPanel->setObjectName(QStringLiteral("CountPrPanel"));
    CountPrPanel->setVisible(false);
    list->addWidget(CountPrPanel);

    auto* panel2 = new QWidget(splitter);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* right = new QVBoxLayout(panel2);
    right->setContentsMargins(0, 0, 0, 0);
    PrPanel = new QLineEdit(panel2);
    PrPanel->setObjectName(QStringLiteral("PrPanel"));
    PrPanel->setReadOnly(true);
    right->addWidget(PrPanel);
    PDVPanel = new QWidget(panel2);
    PDVPanel->setObjectName(QStringLiteral("PDVPanel"));
    (new QVBoxLayout(PDVPanel))->setContentsMargins(0, 0, 0, 0);
    right->addWidget(PDVPanel, 1);
    splitter->setSizes({161, 225, 600});

    // The region tree: the current region alone, or the installation's regions under the country.
    {
        const bool ownRegion = !CurRegion.isEmpty();
        // Fills regionCodes_ together with the tree: a node carries an index into that list, which
        // RegTreeViewChange uses to get the region code.
        FillRegionTree(ModuleDM()->MainDB, RegTreeView, regionCodes_, CurKODP, 99, 97, 98, GetRegionCodeMaxLength(),
                       ownRegion ? CurRegion : Regions, ownRegion ? QString() : QStringLiteral("Российская федерация"));
        // Only "more than one" matters, so counting stops at two. A tree with a single node offers
        // no choice and is hidden.
        int nodes = 0;
        for (QTreeWidgetItemIterator it(RegTreeView); *it && nodes < 2; ++it)
            ++nodes;
        RegTreeView->setVisible(nodes > 1);
    }
    // Connected after the tree is filled; otherwise filling could run RegTreeViewChange and change
    // CurRegion before the root enterprise is known.
    connect(RegTreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { RegTreeViewChange(node); });
    YearLabel->setText(GetModuleCaption() + QStringLiteral("  ") + CurRegionName);

    if (withList_) {
        // The root must be taken before openList, because afterScroll overwrites CurKODP with the
        // code of the row it lands on.
        rootCode_ = CurKODP;
        currentSelect_ = BuildListSelect(rootCode_, true);
        openList(currentSelect_);
        showCount(1);
    } else {
        // Without a list no query is opened; the region tree and the docking panel remain in use.
        ListPanel->setVisible(false);
        PrPanel->setVisible(false);
    }
    setWindowState(Qt::WindowMaximized);
}

TSvedPodrForm::~TSvedPodrForm()
{
    // The docked form goes first: its content lies in this window's panel.
    delete DockedForm();
    // The order follows who uses whom: the grid lets go of the data source, the source goes before
    // the dataset it was built on, and so does the filter window, which was given the same
    // dataset. The grid itself is still alive here, since child widgets are destroyed later by the
    // base destructor.
    KVGrid1->SetDataSource(nullptr);
    delete DataSource;
    delete filter_;
    delete kvDataSet;
}

TFiltrForm* TSvedPodrForm::CreateFilterForm()
{
    return new TFiltrForm(this, QString(), kvDataSet);
}

TFiltrForm* TSvedPodrForm::FilterForm()
{
    // Created on first need and then kept, so the selects, the counts and the filter button all
    // work with the same window and its settings. BuildListSelect gets here too, so it can exist
    // without ever having been shown.
    if (!filter_)
        filter_ = CreateFilterForm();
    return filter_;
}

TBoundCondition TSvedPodrForm::BuildListSelect(const QString& code, bool itself)
{
    return FilterForm()->BuildSelect(code, itself);
}

void TSvedPodrForm::openList(const TBoundCondition& select)
{
    // The handler is taken off while the query opens, so that half-open states do not reach the
    // panels or the module. It is then called once by hand, which also covers an empty result,
    // where no row would announce itself.
    kvDataSet->AfterScroll = nullptr;
    OpenBound(*kvDataSet, select);
    kvDataSet->AfterScroll = [this](TDataSet*) { afterScroll(); };
    afterScroll();
}

void TSvedPodrForm::showCount(int count)
{
    CountPrPanel->setText(QStringLiteral(" Количество предприятий - %1").arg(count));
    CountPrPanel->setVisible(true);
}

bool TSvedPodrForm::HasSubdivisions() const
{
    if (!kvDataSet->Active() || kvDataSet->Eof())
        return false;
    const QString code = kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString();
    if (code.isEmpty())
        return false;
    // A dataset of its own leaves the list's position alone, while the same transaction gives it
    // the same view of the data. One row is enough to answer the question.
    TkvIBDataSet rows(kvDataSet->Database(), kvDataSet->Transaction());
    OpenBound(rows, {QStringLiteral("select first 1 KOD from B0002 where OWNERID = :KOD"), {{QStringLiteral("KOD"), code}}});
    return !rows.Eof();
}

void TSvedPodrForm::afterScroll()
{
    const QString code = kvDataSet->Active() && !kvDataSet->Eof()
        ? kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString()
        : QString();
    if (!code.isEmpty()) {
        // The current enterprise is set before HostCallback and ListRowChanged run, so both see
        // the new one. On an empty list CurKODP keeps its last value, while the name line is
        // cleared and the data panel hidden.
        CurKODP = code;
        ModuleDM()->LoadEnterpriseName();
    }
    PrPanel->setText(code.isEmpty() ? QString() : kvDataSet->FieldByName(QStringLiteral("NAIP"))->AsString());
    // An empty code hides the panel without asking the callback; with a code and no callback the
    // panel is shown. The converted text lives only until the end of this statement, so the
    // callback must not keep the pointer.
    PDVPanel->setVisible(!code.isEmpty() && (!HostCallback || HostCallback(code.toLocal8Bit().constData())));
    // Queried once per row and remembered, and done before updateActions, which reads the
    // remembered answer.
    hasSubdivisions_ = HasSubdivisions();
    updateActions();
    ListRowChanged();
}

void TSvedPodrForm::updateActions()
{
    // Works from the remembered hasSubdivisions_ and the depth of back_, so back_ has to be
    // changed before openList, which ends up here.
    const bool open = kvDataSet->Active();
    PodrButton->setEnabled(open && !kvDataSet->Eof() && hasSubdivisions_);
    UpPredprButton->setEnabled(open && !back_.empty());
    SummButton->setEnabled(static_cast<bool>(callSumAct_));
}

void TSvedPodrForm::PodrActExecute()
{
    if (!PodrButton->isEnabled())
        return;
    TWaitCursor wait;
    const QString code = kvDataSet->FieldByName(QStringLiteral("KODP"))->AsString();
    // Code and name are read before openList replaces the rows. Traced from root A with select S0:
    // entering A leaves back_ as {S0, A}; entering its child B adds {SA, B}, where SA lists the
    // children of A. The subdivisions button is enabled only on rows that have children, so no
    // empty level is entered this way.
    back_.push_back({currentSelect_, code, kvDataSet->FieldByName(QStringLiteral("NAIP"))->AsString()});
    currentSelect_ = BuildListSelect(code, false);
    openList(currentSelect_);
    showCount(FilterForm()->Count(code));
}

void TSvedPodrForm::UpPredprActExecute()
{
    if (back_.empty())
        return;
    TWaitCursor wait;
    // A copy, since pop_back destroys the element. In the trace above, going up from B takes {SA,
    // B}, reopens SA, looks for row B and counts for A; the next step up empties back_ and shows
    // 1.
    const TFactBack level = back_.back();
    back_.pop_back();
    currentSelect_ = level.Select;
    openList(currentSelect_);
    // Puts the user back on the enterprise they had descended into instead of the first row.
    kvDataSet->Locate(QStringLiteral("KODP"), level.Code, {});
    showCount(back_.empty() ? 1 : FilterForm()->Count(back_.back().Code));
}

void TSvedPodrForm::RegTreeViewChange(QTreeWidgetItem* node)
{
    // The tree reports a null node when nothing is current any more; the region then stays as it
    // was.
    if (!node)
        return;
    // Set even without a list, because the region belongs to the whole module. An index outside
    // the list gives an empty code.
    CurRegion = regionCodes_.value(node->data(0, NodeStateIndexRole).toInt());
    if (!withList_)
        return;
    TWaitCursor wait;
    // The depth is kept when the region changes: the list is rebuilt for the enterprise last
    // descended into, or for the root when back_ is empty.
    const QString parent = back_.empty() ? rootCode_ : back_.back().Code;
    currentSelect_ = BuildListSelect(parent, parent == rootCode_);
    openList(currentSelect_);
    showCount(parent == rootCode_ ? 1 : FilterForm()->Count(parent));
}

void TSvedPodrForm::FiltrActionExecute()
{
    TFiltrForm* filter = FilterForm();
    filter->show();
    // The filter window is not modal and may already be open behind this one, where show alone
    // would not bring it forward.
    filter->raise();
}

void TSvedPodrForm::DockDataForm(TVestraForm* form)
{
    setWindowTitle(form->windowTitle());
    docked_ = form;
    form->ManualDock(PDVPanel);
    form->show();
}

void TSvedPodrForm::SetCallSumAct(std::function<void()> handler)
{
    callSumAct_ = std::move(handler);
    SummButton->setEnabled(static_cast<bool>(callSumAct_));
}

TVestraForm* TSvedPodrForm::DockedForm() const
{
    // Three things must hold: the form still exists, it is docked, and it is docked in this
    // window's panel. A form that was undocked or moved elsewhere is therefore neither deleted by
    // the destructor nor asked by closeEvent.
    return docked_ && docked_->Docked() && docked_->DockedPanel == PDVPanel ? docked_.data() : nullptr;
}

void TSvedPodrForm::SummActExecute()
{
    if (!callSumAct_)
        return;
    // The summary runs for the enterprise and region the window was opened with; the current
    // choice comes back afterwards, also when the summary fails.
    struct TRestore
    {
        QString code = CurKODP, region = CurRegion;
        QToolButton* button;
        ~TRestore()
        {
            CurKODP = code;
            CurRegion = region;
            ModuleDM()->LoadEnterpriseName();
            button->setChecked(false);
        }
    } restore{CurKODP, CurRegion, SummButton};
    // From here on restore holds the old codes, so the shared values may be replaced. The name is
    // loaded again after each change of CurKODP, here and in the destructor, to keep the two in
    // step.
    SummButton->setChecked(true);
    CurKODP = rootCode_;
    CurRegion = rootRegion_;
    ModuleDM()->LoadEnterpriseName();
    // The handler has to finish its work before it returns, because the user's own enterprise and
    // region come back right after it.
    callSumAct_();
}

void TSvedPodrForm::FindActExecute()
{
    KVGrid1->ShowFindDialog(QStringLiteral("Поиск по наименованию"), QStringLiteral("NAIP"));
}

// The docked form's own help, when it offers one.
void TSvedPodrForm::HelpActExecute()
{
    if (TVestraForm* form = DockedForm())
        if (auto* help = form->findChild<QAction*>(QStringLiteral("HelpAct")))
            help->trigger();
}

void TSvedPodrForm::NormDocItemClick()
{
    ShowHelp(QStringLiteral("air\\airnormdoc"), QString());
}

void TSvedPodrForm::closeEvent(QCloseEvent* event)
{
    if (TVestraForm* form = DockedForm()) {
        // The event is sent straight to the form instead of calling close, so only its handler
        // answers and Qt does not hide it. A QCloseEvent starts out accepted, so the form has to
        // ignore it to refuse.
        QCloseEvent query;
        bool refused = false;
        try {
            QCoreApplication::sendEvent(form, &query);
            refused = !query.isAccepted();
        } catch (...) {
            // A failing question does not keep the window open.
        }
        if (refused) {
            // Ignoring the outer event keeps the window open, and returning skips the base class's
            // closing work.
            event->ignore();
            return;
        }
    }
    TVestraForm::closeEvent(event);
}
