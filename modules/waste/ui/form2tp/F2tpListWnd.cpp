/*
 * A frame around one docked list form, chosen by Kind, with a region tree and an enterprise tree
 * to its left. Choices in the trees and the year box are written to the shared WS state, then
 * refreshDocked makes the docked form load again; CheCkSelectionNodes does so after storing the
 * region. Opening a report and printing take the current row from the docked form and pass it on
 * through WS. The form is created on the first show, so refreshes during construction do nothing.
 * fillingTrees_ mutes the tree signals while code changes the trees.
 */
#include "modules/waste/ui/form2tp/F2tpListWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/F2tpLists.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/TreeFindMenu.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/WasteTrees.h"
#include "modules/waste/ui/form2tp/DynamicsForms.h"
#include "modules/waste/ui/form2tp/F2tpListDialogs.h"
#include "modules/waste/ui/form2tp/F2tpObjectsForm.h"
#include "modules/waste/ui/form2tp/F2tpPickers.h"
#include "modules/waste/ui/form2tp/ListForms.h"
#include "modules/waste/ui/form2tp/ListKeys.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/forms/DTree.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Encoding.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace waste {

namespace {

void Warn(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}   // namespace

// Fills the region tree when the panel is offered and selects its first node, from which
// RegionChanged sets WS.Region and WS.Kodp. With an empty tree WS.Region stays as the caller left
// it.
Tf2tplistWnd::Tf2tplistWnd(int kind) : TVestraForm(nullptr), Kind(kind)
{
    setObjectName(QStringLiteral("f2tplistWnd"));
    StoreRegionRow(WS.Region);
    buildWindow();
    LeftPanel->setVisible(ShowsRegionPanel(WS.Region));
    // isVisible() would be false here, as the window is not shown yet; isVisibleTo tells whether
    // the panel will appear with it.
    if (LeftPanel->isVisibleTo(this)) {
        fillingTrees_ = true;
        if (WS.OkatoMode)
            FillOkatoTreeView(SubjView, RegionKeys);
        else
            FillRegionTreeView(SubjView, RegionKeys, false);
        fillingTrees_ = false;
    }
    YearEdit->setText(QString::number(WS.Year));
    if (SubjView->topLevelItemCount() > 0) {
        // The signal is muted and RegionChanged called directly, so the enterprise tree is filled
        // once.
        fillingTrees_ = true;
        SubjView->setCurrentItem(SubjView->topLevelItem(0));
        fillingTrees_ = false;
        RegionChanged();
    } else {
        CheCkSelectionNodes();
    }
}

Tf2tplistWnd::~Tf2tplistWnd()
{
    // Closing the docked form can move focus, and focusChanged would then call updateStatus on a
    // window being destroyed, so the connection is cut first.
    disconnect(qApp, nullptr, this, nullptr);
    if (Docked) {
        Docked->close();
        delete Docked.data();
    }
}

void Tf2tplistWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    BasisTechAct = action(QStringLiteral("На основании технического отчета"), "BasisTechAct", QKeySequence(),
                          [this] { ChooseBasis(true); });
    Basis2tpAct = action(QStringLiteral("На основании 2-тп(отходы)"), "Basis2tpAct", QKeySequence(),
                         [this] { ChooseBasis(false); });
    // No action group ties the two, so ChooseBasis keeps exactly one checked. They are offered in
    // kind 4 alone, which starts on the 2-TP basis.
    for (QAction* basis : {BasisTechAct, Basis2tpAct}) {
        basis->setCheckable(true);
        basis->setVisible(Kind == 4);
    }
    Basis2tpAct->setChecked(true);
    // Gives enterprise, region and task text in the order callShow indexes them. With WS.AppType 3
    // the text of the fee action becomes "50093;3;1;". In kind 28 the region comes from the
    // current row, otherwise from WS.
    const auto withRow = [this](const QString& task) {
        const QString code = Form() ? Form()->FactoryCode() : QString();
        const QString region = Kind == 28 ? Form()->FactoryRegion() : WS.Region;
        return QVariantList{code, region, task + QString::number(WS.AppType) + QStringLiteral(";1;")};
    };
    // The library functions take Windows-1251 C strings. The byte arrays are temporaries that last
    // until the call returns, so the pointers are valid just during the call.
    const auto callShow = [](ShowFunc show, const QVariantList& values) {
        show(ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(), ToWin1251(WS.DbPath).constData(),
             ToWin1251(values[0].toString()).constData(), QByteArray::number(WS.Year).constData(),
             ToWin1251(values[1].toString()).constData(), ToWin1251(values[2].toString()).constData());
    };
    // The slot copies both helper lambdas, because these locals are gone by the time the action
    // fires.
    FeeAct = action(QStringLiteral("Расчет платы"), "FeeAct", QKeySequence(),
                    [withRow, callShow] { callShow(Siblings.FeeShow, withRow(QStringLiteral("50093;"))); });
    FeeAct->setToolTip(QStringLiteral("Расчет платы за негативное воздействие на окружающую среду"));
    FeeAct->setVisible(IsAnalysisKind(Kind) && Siblings.FeeShow != nullptr);
    TechReportAct = action(QStringLiteral("Тех. отчет"), "TechReportAct", QKeySequence(),
                           [withRow, callShow] { callShow(Siblings.DumpShow, withRow(QStringLiteral("51901;"))); });
    TechReportAct->setToolTip(QStringLiteral("Технический отчет по обращению с отходами"));
    // A null pointer and the standby function both hide the action, so it shows just when some
    // other function has been set.
    TechReportAct->setVisible(IsAnalysisKind(Kind) && Siblings.DumpShow != nullptr &&
                              Siblings.DumpShow != StandbyDisposalObjects);
    SelectAct = action(QStringLiteral("Отбор"), "SelectAct", QKeySequence(), [this] { SelectConditions(); });
    UnselectAct = action(QStringLiteral("Отключить отбор"), "UnselectAct", QKeySequence(), [this] { DropConditions(); });
    SelectAct->setVisible(OffersSelection(Kind));
    UnselectAct->setVisible(OffersSelection(Kind));
    Open2tpAct = action(QStringLiteral("2-тп(отходы)"), "Open2tpAct", QKeySequence(), [this] { OpenReport(); });
    Open2tpAct->setToolTip(QStringLiteral("Открыть отчет по форме 2-тп(отходы) для данного предприятия"));
    Open2tpAct->setVisible(OffersReportOpen(Kind));
    InfoAct = action(QStringLiteral("Информация"), "InfoAct", QKeySequence(), [this] { ShowInfo(); });
    InfoAct->setToolTip(QStringLiteral("Общие сведения о природопользователе"));
    InfoAct->setVisible(OffersFactoryInfo(Kind));
    PrintAct = action(QStringLiteral("Печать"), "PrintAct", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Print(); });
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (Form())
            Form()->SearchGrid()->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1), [this] {
        ShowHelp(QStringLiteral("topwaste.chm"), Kind < 28 ? QStringLiteral("rm020.htm") : QStringLiteral("rm021.htm"));
    });
    NormAct = action(QStringLiteral("Нормативные документы"), "NormAct", QKeySequence(),
                     [] { ShowHelp(QStringLiteral("waste.chm"), QStringLiteral("89.htm")); });
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
    SaveGroupAct = action(QStringLiteral("Сохранить группу"), "SaveGroupAct", QKeySequence(), [this] { SaveGroup(); });
    SaveGroupAct->setToolTip(QStringLiteral("Сохранить выбранный список субъектов РФ"));
    ChooseGroupAct = action(QStringLiteral("Выбрать группу"), "ChooseGroupAct", QKeySequence(), [this] { ChooseGroup(); });
    ChooseGroupAct->setToolTip(QStringLiteral("Выбор списка субъектв РФ"));
    CheckAllAct = action(QStringLiteral("Отметить все"), "CheckAllAct", QKeySequence(), [this] {
        ShowMessageWindow(QStringLiteral("Подождите, идет обновление дерева..."));
        auto done = qScopeGuard([] { FreeMessageWindow(); });
        SetAllFactoriesChecked(CheckedEnterprises, EnterpriseKeys, FactoryTree, true);
    });
    UncheckAllAct = action(QStringLiteral("Снять все отметки"), "UncheckAllAct", QKeySequence(), [this] {
        ShowMessageWindow(QStringLiteral("Подождите, идет обновление дерева..."));
        auto done = qScopeGuard([] { FreeMessageWindow(); });
        SetAllFactoriesChecked(CheckedEnterprises, EnterpriseKeys, FactoryTree, false);
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QMenu* file = AddMenuButton(this, toolBar, QStringLiteral("Файл"));
    file->addActions({Open2tpAct, InfoAct, FeeAct, TechReportAct, BasisTechAct, Basis2tpAct, PrintAct, FindAct});
    file->addSeparator();
    file->addAction(CloseAct);
    QMenu* selection = AddMenuButton(this, toolBar, QStringLiteral("Отбор"));
    selection->menuAction()->setVisible(OffersSelection(Kind));
    selection->addActions({SelectAct, UnselectAct});
    QMenu* help = AddMenuButton(this, toolBar, QStringLiteral("Помощь"));
    help->addActions({HelpAct, NormAct});
    toolBar->addActions({Open2tpAct, InfoAct, FeeAct, TechReportAct, PrintAct, FindAct, CloseAct});
    column->addWidget(toolBar);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    LeftPanel = new QWidget(splitter);
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    auto* left = new QVBoxLayout(LeftPanel);
    left->setContentsMargins(2, 2, 2, 2);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel(QStringLiteral("Год:"), LeftPanel));
    YearEdit = new QLineEdit(LeftPanel);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    YearEdit->setMaximumWidth(60);
    yearRow->addWidget(YearEdit);
    yearRow->addStretch(1);
    left->addLayout(yearRow);
    // editingFinished also comes when focus merely leaves the box; isModified keeps an untouched
    // year from reloading the list.
    connect(YearEdit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] {
        if (YearEdit->isModified())
            ApplyYear();
    }));

    // Adds its bar to the left column at once, so it is called before the tree itself is added in
    // order to stand above it.
    const auto treeBar = [this, left](std::initializer_list<QAction*> actions, TTreeFindMenu* find, QTreeWidget* tree) {
        auto* bar = new QToolBar(LeftPanel);
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar->addActions(actions);
        auto* findButton = new QToolButton(bar);
        findButton->setText(QStringLiteral("Поиск"));
        findButton->setMenu(find);
        findButton->setPopupMode(QToolButton::InstantPopup);
        bar->addWidget(findButton);
        bar->addAction(QStringLiteral("Развернуть"), tree, &QTreeWidget::expandAll);
        bar->addAction(QStringLiteral("Свернуть"), tree, &QTreeWidget::collapseAll);
        left->addWidget(bar);
    };
    SubjView = new TDataTree(LeftPanel);
    SubjView->setObjectName(QStringLiteral("SubjView"));
    SubjView->setHeaderHidden(true);
    // Several regions can be selected for SaveGroup, while RegionChanged follows the one current
    // node.
    SubjView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    RegionFind = new TTreeFindMenu(this, SubjView);
    treeBar({SaveGroupAct, ChooseGroupAct}, RegionFind, SubjView);
    left->addWidget(SubjView, 1);
    FactoryTree = new TDataTree(LeftPanel);
    FactoryTree->setObjectName(QStringLiteral("FactoryTree"));
    FactoryTree->setHeaderHidden(true);
    FactoryFind = new TTreeFindMenu(this, FactoryTree);
    treeBar({CheckAllAct, UncheckAllAct}, FactoryFind, FactoryTree);
    left->addWidget(FactoryTree, 1);
    DockPanel = new QWidget(splitter);
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    auto* dockLayout = new QVBoxLayout(DockPanel);
    dockLayout->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(LeftPanel);
    splitter->addWidget(DockPanel);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({340, 860});
    column->addWidget(splitter, 1);
    StatusBar = CreateListStatusBar(this, StatusPanels, QStringLiteral("  Всего записей:"));
    column->addWidget(StatusBar);

    connect(SubjView, &QTreeWidget::currentItemChanged, this, ShowingErrors(this, [this] {
        if (!fillingTrees_)
            RegionChanged();
    }));
    connect(FactoryTree, &QTreeWidget::currentItemChanged, this, ShowingErrors(this, [this] {
        if (!fillingTrees_)
            EnterpriseChanged();
    }));
    // The signal passes the node, so the wrapper is built around it and run at once inside this
    // slot.
    connect(FactoryTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { ShowingErrors(this, [this, node] { ToggleTick(node); })(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });
}

// Null while nothing is docked, and also when the docked form is not a TOutputForm.
TOutputForm* Tf2tplistWnd::Form() const
{
    return qobject_cast<TOutputForm*>(Docked.data());
}

// Moves the working region to the current node and rebuilds the enterprise tree for it. The first
// enterprise becomes current; when there is none, WS.Kodp stays empty. The docked form is
// refreshed once, at the end.
void Tf2tplistWnd::RegionChanged()
{
    QTreeWidgetItem* node = SubjView->currentItem();
    if (!node)
        return;
    const QString region = NodeKey(node, RegionKeys);
    WS.Region = region.isEmpty() ? QStringLiteral("0") : region;
    WS.Kodp.clear();
    EnterpriseKeys.clear();
    fillingTrees_ = true;
    FillRegionFactoryTree(FactoryTree, EnterpriseKeys);
    // Ticks are loaded after the nodes and their keys exist, since both are handed over here.
    LoadCheckedFactories(FactoryTree, EnterpriseKeys, CheckedEnterprises);
    fillingTrees_ = false;
    QTreeWidgetItem* root = FactoryTree->topLevelItem(0);
    if (root && root->childCount() > 0) {
        QTreeWidgetItem* first = root->child(0);
        first->setExpanded(true);
        // Muted so that EnterpriseChanged does not start a second refresh; WS.Kodp is therefore
        // set by hand below.
        fillingTrees_ = true;
        FactoryTree->setCurrentItem(first);
        fillingTrees_ = false;
        WS.Kodp = NodeKey(first, EnterpriseKeys);
    }
    CheCkSelectionNodes();
}

void Tf2tplistWnd::EnterpriseChanged()
{
    QTreeWidgetItem* node = FactoryTree->currentItem();
    if (!node)
        return;
    const QString code = NodeKey(node, EnterpriseKeys);
    // A node without a key sets "0", unlike the empty value RegionChanged leaves when there are no
    // enterprises.
    WS.Kodp = code.isEmpty() ? QStringLiteral("0") : code;
    CheCkSelectionNodes();
}

void Tf2tplistWnd::ToggleTick(QTreeWidgetItem* node)
{
    if (ToggleFactoryTick(node, EnterpriseKeys, CheckedEnterprises))
        CheCkSelectionNodes();
}

void Tf2tplistWnd::CheCkSelectionNodes()
{
    // The region is stored first, so the form loads again after that row is up to date.
    StoreRegionRow(WS.Region);
    refreshDocked(true);
}

// The two special classes are tested before TOutputForm because they are refreshed through their
// own UpdateTable. For the basis form 0 stands for the technical report and 1 for 2-TP, the same
// coding dock uses.
void Tf2tplistWnd::refreshDocked(bool showWait)
{
    if (!Docked)
        return;
    if (auto* objects = qobject_cast<TF2tpObjectsForm*>(Docked.data()))
        objects->UpdateTable(showWait);
    else if (auto* basis = qobject_cast<TOF_TOLiast02Wnd*>(Docked.data()))
        basis->UpdateTable(showWait, BasisTechAct->isChecked() ? 0 : 1);
    else if (TOutputForm* form = Form())
        form->Refresh(showWait);
    updateStatus();
}

// Takes the year from the box and reloads the form. On text that is not a year WS.Year keeps its
// value, focus returns to the box, and false tells keyPressEvent to stop there.
bool Tf2tplistWnd::ApplyYear()
{
    int year = WS.Year;
    if (!ParseYearText(YearEdit->text(), year)) {
        Warn(this, QStringLiteral("Ошибка..."), QStringLiteral("Неверный год"));
        YearEdit->setFocus();
        return false;
    }
    WS.Year = year;
    // Marks the text as applied, so leaving the box later does not load the list again.
    YearEdit->setModified(false);
    refreshDocked(true);
    return true;
}

// A click on a checked action unchecks it, so both states are set outright. The reload goes
// through ApplyYear, which also picks up a year still being typed; a wrong one stops the reload.
void Tf2tplistWnd::ChooseBasis(bool technicalReport)
{
    BasisTechAct->setChecked(technicalReport);
    Basis2tpAct->setChecked(!technicalReport);
    ApplyYear();
}

void Tf2tplistWnd::SelectConditions()
{
    // Kind 4 asks with the receipt label, the others with the generation one. 0 is the dialog's Ok
    // result.
    if (ShowSelectorDialog(Kind == 4 ? 2 : 1) == 0)
        refreshDocked(true);
}

void Tf2tplistWnd::DropConditions()
{
    ClearSelectionConditions();
    refreshDocked(true);
}

void Tf2tplistWnd::SaveGroup()
{
    const QList<QTreeWidgetItem*> selected = SubjView->selectedItems();
    if (selected.size() < 2) {
        Warn(this, QStringLiteral("Предупреждение..."), QStringLiteral("Необходимо выбрать несколько субъектов РФ"));
        return;
    }
    const QString name = AskName(QStringLiteral("Наименование группы субъектов РФ:"));
    // An empty name means the dialog was cancelled or left blank; nothing is saved in either case.
    if (name.isEmpty())
        return;
    QStringList regions;
    for (QTreeWidgetItem* node : selected)
        regions << NodeKey(node, RegionKeys);
    SaveRegionGroup(name, regions);
}

// Selects the regions of a saved group in the tree and refreshes once. A given groupId skips the
// picker; an empty one opens it, and an empty choice there changes nothing.
void Tf2tplistWnd::ChooseGroup(const QString& groupId)
{
    const QString group =
        groupId.isEmpty() ? PickClassifierCode(QStringLiteral("KLGROUPNAMES"), 0, 1, QStringLiteral("MODE=5"), QString())
                          : groupId;
    if (group.isEmpty())
        return;
    const QStringList codes = RegionGroupCodes(group);
    fillingTrees_ = true;
    SubjView->clearSelection();
    for (QTreeWidgetItemIterator it(SubjView); *it; ++it)
        if (codes.contains(NodeKey(*it, RegionKeys)))
            (*it)->setSelected(true);
    fillingTrees_ = false;
    CheCkSelectionNodes();
}

// Empty when no region or several are selected, since neither names one region.
QString Tf2tplistWnd::selectedSingleRegion() const
{
    const QList<QTreeWidgetItem*> selected = SubjView->selectedItems();
    return selected.size() == 1 ? NodeKey(selected[0], RegionKeys) : QString();
}

// Opens the entry form for the enterprise of the current row. The opener gets no enterprise or
// region argument, so both go through WS and the guard puts them back, after an exception too.
void Tf2tplistWnd::OpenReport()
{
    const QString code = currentFactory();
    if (code.isEmpty())
        return;
    TOutputForm* form = Form();
    const QString previousKodp = WS.Kodp;
    const QString previousRegion = WS.Region;
    auto restore = qScopeGuard([&] {
        WS.Kodp = previousKodp;
        WS.Region = previousRegion;
    });
    // In kinds 0, 2 and 28 the row names its region. Otherwise a single region selected in the
    // tree is used: kind 7 with just region 45 selected runs with WS.Region "45". With none or
    // several selected WS.Region is left alone.
    if (form && (Kind == 0 || Kind == 28 || Kind == 2)) {
        WS.Region = form->FactoryRegion();
    } else if (const QString region = selectedSingleRegion(); !region.isEmpty()) {
        WS.Region = region;
    }
    // A row of kind 7 brings its own report year; an empty one leaves WS.Year alone.
    if (form && Kind == 7)
        if (const QString year = form->ReportYear(); !year.isEmpty())
            WS.Year = year.toInt();   // stays for the rest of the call
    WS.Kodp = code;
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    RunOpener(QStringLiteral("ShowF2tpForm"), {0});
}

QString Tf2tplistWnd::currentFactory() const
{
    if (auto* objects = qobject_cast<TF2tpObjectsForm*>(Docked.data()))
        return TOutputForm::FieldText(objects->Objects, QStringLiteral("kodp"));
    return Form() ? Form()->FactoryCode() : QString();
}

void Tf2tplistWnd::ShowInfo()
{
    const QString code = currentFactory();
    try {
        ShowNatureUserInfo(code);
    } catch (...) {
        // the viewer's errors are not the list's
    }
}

void Tf2tplistWnd::Print()
{
    const TListKind* kind = FindListKind(Kind);
    if (!kind)
        return;
    TOutputForm* form = Form();
    const QString previousKodp = WS.Kodp;
    auto restore = qScopeGuard([&] { WS.Kodp = previousKodp; });
    if (form && (Kind == 1 || Kind == 2 || Kind == 29))
        WS.ReportMainId = form->WasteCode();
    if (form && (Kind == 7 || Kind == 9)) {
        WS.Kodp = form->FactoryCode();
        WS.FactoryName = DM->GetEnterpriseShortName(WS.Kodp);
    }
    ShowEngineReport(QString::fromUtf8(kind->Template));
}

void Tf2tplistWnd::showEvent(QShowEvent* event)
{
    TVestraForm::showEvent(event);
    // A window can receive several show events; dock returns at once when a form is already in
    // place.
    dock();
}

void Tf2tplistWnd::dock()
{
    if (Docked)
        return;
    const TListKind* kind = FindListKind(Kind);
    if (!kind)
        return;
    setWindowTitle(QString::fromUtf8(kind->Caption));
    // The single argument depends on the kind: in kind 4 it is the basis, 0 for the technical
    // report and 1 for 2-TP; elsewhere it is 1 for an analysis kind and 0 otherwise. A new kind 4
    // window passes 1.
    QVariantList args;
    if (Kind == 4)
        args << (BasisTechAct->isChecked() ? 0 : 1);
    else
        args << (IsAnalysisKind(Kind) ? 1 : 0);
    TVestraForm* form = CreateRegisteredWindow(QString::fromUtf8(kind->FormClass), args);
    if (!form)
        return;
    Docked = form;
    form->setWindowState(Qt::WindowMaximized);
    form->ManualDock(DockPanel);
    updateStatus();
}

void Tf2tplistWnd::updateStatus()
{
    ShowListStatus(this, StatusPanels);
}

// Enter in the year box applies the year first; when the text is wrong the key is swallowed and
// focus stays there. After that, as for other keys, MoveFocusOutsideGrids has its turn, and the
// base class gets what it declines.
void Tf2tplistWnd::keyPressEvent(QKeyEvent* event)
{
    const bool applies = focusWidget() == YearEdit && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    if (applies && !ApplyYear())
        return;
    if (!MoveFocusOutsideGrids(this, event))
        TVestraForm::keyPressEvent(event);
}

// The caller's wait window stays up while the constructor fills the trees and is freed before
// exec, which shows the window and so docks the form.
void ShowF2tpListWnd(int kind)
{
    Tf2tplistWnd window(kind);
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.raise();
    window.exec();
}

// The form windows are registered along with the openers, since dock creates its form by class
// name. A missing argument reads as kind 0 or as an empty code, for which ShowF2tpReportsOfFactory
// opens nothing.
void RegisterF2tpListWindows()
{
    RegisterListFormWindows();
    RegisterDynamicsWindows();
    RegisterOpener(QStringLiteral("ShowF2tpListWnd"), [](const QVariantList& args) {
        ShowF2tpListWnd(args.value(0).toInt());
        return QString();
    });
    RegisterOpener(QStringLiteral("ShowF2tpReportsOfFactory"), [](const QVariantList& args) {
        ShowF2tpReportsOfFactory(args.value(0).toString());
        return QString();
    });
}

}   // namespace waste
