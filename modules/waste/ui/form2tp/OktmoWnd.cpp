/*
 * Shows the territory classifier as a tree beside a list, with the values of the current territory
 * below. Picking a tree node reads that node's own record through a shared query and opens the
 * territories below it in the list's data set; searches and a caller's condition open the same
 * data set with other statements. The four value fields show either the node record or the list
 * row, depending on which side has the focus. A flag holds back reloads while the tree is being
 * filled and positioned, so the openers fill the window first, then switch the flag on, then show
 * it modally. The picker reads its answer from the window after the modal loop has ended.
 */
#include "modules/waste/ui/form2tp/OktmoWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/form2tp/OktmoClassifier.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WasteTrees.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/TreeNodes.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/db/FilterCondition.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace waste {

namespace {

// The object name lets code outside the class find the field with findChild.
QLineEdit* ReadOnlyField(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

// A closed or empty set and an unknown field all give an empty string, so callers can read the
// current row without checking for one first. Trimming takes off padding, so that a code can be
// compared or passed on as it is.
QString ListText(const TkvIBDataSet* set, const char* field)
{
    if (!set->Active() || set->IsEmpty())
        return QString();
    const TField* f = set->FindField(QString::fromLatin1(field));
    return f ? f->AsString().trimmed() : QString();
}

}   // namespace

// The data set and its source must exist before buildWindow, which hangs the grid on the source.
// The data set's handlers are set after it, because they use the grid and the status labels that
// buildWindow creates.
TOKTMOWnd::TOKTMOWnd(QObject* owner) : TVestraForm(owner)
{
    setWindowTitle(QStringLiteral("ОКТМО"));
    setObjectName(QStringLiteral("OKTMOWnd"));
    KLOKTMO = CreateWasteDataSet(this);
    ListSource = new TDataSource(KLOKTMO);
    // Kept in a replaceable function so that a search can run without a dialog. A rejected dialog
    // becomes an empty text, which FindFrom takes as "no search".
    AskFindText = [this] {
        TGetStringForFindWnd dialog(this);
        return dialog.exec() == QDialog::Accepted ? dialog.Answer() : QString();
    };
    buildWindow();
    // The list also scrolls when it is reopened for a tree node. Without the focus test such a
    // reload would overwrite the node's values with those of the first list row.
    KLOKTMO->AfterScroll = [this](TDataSet*) {
        if (Grid->hasFocus())
            showListRow();
        updateStatus();
    };
    KLOKTMO->AfterOpen = [this](TDataSet*) { updateStatus(); };
    KLOKTMO->AfterClose = [this](TDataSet*) { updateStatus(); };
}

TOKTMOWnd::~TOKTMOWnd()
{
    // The handlers capture the window and touch its grid and labels, so they go first: a close or
    // scroll of the data set during the teardown must not reach them.
    KLOKTMO->AfterScroll = nullptr;
    KLOKTMO->AfterOpen = nullptr;
    KLOKTMO->AfterClose = nullptr;
    // The grid is a child widget and outlives this body, so it has to let go of the source before
    // the source is deleted.
    Grid->SetDataSource(nullptr);
    delete ListSource;
}

// Creates the actions first, since the menus and the tool bar share them, then the widgets from
// top to bottom, and connects the signals last, when the tree, the grid and the labels they use
// exist.
void TOKTMOWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    ExpandAct = action(QString(), "ExpandAct", QKeySequence(), [this] { Tree->expandAll(); });
    ExpandAct->setToolTip(QStringLiteral("Развернуть все"));
    CollapseAct = action(QString(), "CollapseAct", QKeySequence(), [this] { Tree->collapseAll(); });
    CollapseAct->setToolTip(QStringLiteral("Свернуть все"));
    // Result is taken from the current list row before the window closes. Closing in another way
    // leaves it as it was, empty in a new window, and that is how the picker reports that nothing
    // was chosen.
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(), [this] {
        Result = ListText(KLOKTMO, "KOD");
        close();
    });
    // Ctrl+F works for the whole window, but the grid's find dialog is opened just when the grid
    // has the focus.
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (Grid->hasFocus())
            Grid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    FindCodeAct = action(QStringLiteral("Отбор по ОКТМО"), "FindCodeAct", QKeySequence(),
                         [this] { FindFrom(AskFindText(), 1); });
    FindNameAct = action(QStringLiteral("Отбор по наименованию"), "FindNameAct", QKeySequence(),
                         [this] { FindFrom(AskFindText(), 0); });
    ExitAct = action(QStringLiteral("Выход"), "ExitAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QMenu* fileMenu = AddMenuButton(this, toolBar, QStringLiteral("Файл"));
    for (QAction* item : {SelectAct, FindAct, FindCodeAct})
        fileMenu->addAction(item);
    fileMenu->addSeparator();
    fileMenu->addAction(ExitAct);
    ExpandAct->setText(QStringLiteral("+"));
    CollapseAct->setText(QStringLiteral("-"));
    for (QAction* tool : {ExpandAct, CollapseAct, SelectAct, FindAct})
        toolBar->addAction(tool);
    QMenu* findMenu = AddMenuButton(this, toolBar, QStringLiteral("Отбор"));
    findMenu->addAction(FindCodeAct);
    findMenu->addAction(FindNameAct);
    toolBar->addAction(ExitAct);
    layout->addWidget(toolBar);

    auto* splitter = new QSplitter(this);
    Tree = new TDataTree(splitter);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    Grid = new TKVGrid(splitter);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetDataSource(ListSource);
    AddGridColumns(Grid, {{"KOD", "Код", "Код ОКТМО", 90},
                          {"NAME", "Наименование", "Наименование", 300},
                          {"CENTRUM", "Административный центр", "Административный центр", 160},
                          {"OKATO", "ОКАТО", "код ОКАТО", 90}});
    // The index follows the order of the column specifications above: 3 is OKATO. Hiding the
    // column does not affect the field below, which reads the data set and not the grid.
    Grid->Columns()[3]->SetVisible(false);
    splitter->addWidget(Tree);
    splitter->addWidget(Grid);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({320, 640});
    layout->addWidget(splitter, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("BottomPanel"));
    auto* grid = new QGridLayout(bottom);
    KodEdit = ReadOnlyField(bottom, "KodEdit");
    NameEdit = ReadOnlyField(bottom, "NameEdit");
    CentrumEdit = ReadOnlyField(bottom, "CentrumEdit");
    OkatoEdit = ReadOnlyField(bottom, "OkatoEdit");
    grid->addWidget(new QLabel(QStringLiteral("Код:"), bottom), 0, 0);
    grid->addWidget(KodEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("ОКАТО:"), bottom), 0, 2);
    grid->addWidget(OkatoEdit, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Наименование:"), bottom), 1, 0);
    grid->addWidget(NameEdit, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Адм. центр:"), bottom), 2, 0);
    grid->addWidget(CentrumEdit, 2, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    layout->addWidget(bottom);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // Panels 0 and 2 are fixed captions; panels 1 and 3 hold the values that updateStatus writes.
    // Panel 1 gets the stretch because it shows names of varying length.
    const char* texts[] = {"Наименование графы:", "", "  Всего записей:", ""};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(QString::fromUtf8(texts[i]), StatusBar);
        StatusBar->addWidget(StatusPanels[i], i == 1 ? 1 : 0);
    }
    layout->addWidget(StatusBar);
    resize(960, 640);

    // The flag is read when the signal arrives, so UpdateData can fill the tree and move its
    // selection without reloading the list at each step.
    connect(Tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (handleChanges_)
            ShowingErrors(this, [this, node] { nodeChanged(node); })();
    });
    // The value fields follow the focus: entering the tree brings back the stored node record,
    // entering the grid shows the current row. Other widgets leave the fields alone, so clicking
    // into one of them to copy its text does not change what it shows.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == Tree)
            showNodeRecord();
        else if (now == Grid)
            showListRow();
        if (now == Tree || now == Grid)
            updateStatus();
    });
}

// The statement is replaced while the data set is closed, and the parameters are set after the
// text because they are looked up by name in the new statement. Rows of the former statement are
// gone afterwards, even if opening fails.
void TOKTMOWnd::openList(const TNamedSql& select)
{
    KLOKTMO->Close();
    KLOKTMO->SelectSQL().SetText(select.Sql);
    for (const auto& [name, value] : select.Params)
        KLOKTMO->Params().ParamByName(name).SetValue(value);
    KLOKTMO->Open();
    updateStatus();
}

// Clearing first means that a code without a record leaves four empty values rather than those of
// the previous node. The query object belongs to the data module and is shared, so it is closed
// before use and again once the values are copied. Nothing is displayed here; showNodeRecord does
// that.
void TOKTMOWnd::readNodeRecord(const QString& code)
{
    for (QString& value : nodeValues_)
        value.clear();
    TIBSQL& query = DM->ExecQuery;
    query.Close();
    query.SetSQL(QStringLiteral("select KOD, NAME, CENTRUM, OKATO from KLOKTMO where RAZDEL = 1 and KOD = ?"));
    query.Prepare();
    query.Params(0).SetAsString(code);
    query.ExecQuery();
    // The columns of the select must stay in the order of nodeValues_: 0 KOD, 1 NAME, 2 CENTRUM, 3
    // OKATO. showNodeRecord relies on the same indexes.
    if (!query.Eof())
        for (int i = 0; i < 4; ++i)
            nodeValues_[i] = query.Fields(i).AsString().trimmed();
    query.Close();
}

// Works from the stored values without a query, so it can run at each focus change.
void TOKTMOWnd::showNodeRecord()
{
    KodEdit->setText(nodeValues_[0]);
    NameEdit->setText(nodeValues_[1]);
    CentrumEdit->setText(nodeValues_[2]);
    OkatoEdit->setText(nodeValues_[3]);
}

// With a closed or empty list the four fields become blank, as ListText answers an empty string.
void TOKTMOWnd::showListRow()
{
    KodEdit->setText(ListText(KLOKTMO, "KOD"));
    NameEdit->setText(ListText(KLOKTMO, "NAME"));
    CentrumEdit->setText(ListText(KLOKTMO, "CENTRUM"));
    OkatoEdit->setText(ListText(KLOKTMO, "OKATO"));
}

// A closed list blanks both value panels. Otherwise panel 1 describes the focused widget, by the
// node's caption for the tree and by the tooltip for the grid or another widget, and panel 3 shows
// the record count.
void TOKTMOWnd::updateStatus()
{
    if (!KLOKTMO->Active()) {
        StatusPanels[1]->clear();
        StatusPanels[3]->clear();
        return;
    }
    const QWidget* focus = QApplication::focusWidget();
    if (focus == Tree)
        StatusPanels[1]->setText(Tree->currentItem() ? Tree->currentItem()->text(0) : QString());
    else if (focus == Grid)
        StatusPanels[1]->setText(Grid->toolTip());
    else
        StatusPanels[1]->setText(focus ? focus->toolTip() : QString());
    StatusPanels[3]->setText(QString::number(KLOKTMO->RecordCount()));
}

// Walks the tree from the top, parents before children, and stops at the first match. Making the
// node current emits the tree's change signal, so with change handling on the list is reloaded for
// that node.
void TOKTMOWnd::findNodeByTer(int number)
{
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        if ((*it)->data(0, NodeStateIndexRole).toInt() == number) {
            Tree->setCurrentItem(*it);
            Tree->expandItem(*it);
            // An iterator started at a node does not stop at the end of its branch but runs on to
            // the following siblings. The climb through the parents tells the two apart. For a
            // node A with child A1 and sibling B, A1 climbs to A and is expanded, while B climbs
            // to null and ends the loop. A itself also climbs to null, hence the separate test for
            // it.
            for (QTreeWidgetItemIterator below(*it); *below; ++below) {
                QTreeWidgetItem* ancestor = (*below)->parent();
                while (ancestor && ancestor != *it)
                    ancestor = ancestor->parent();
                if (*below != *it && !ancestor)
                    break;
                (*below)->setExpanded(true);
            }
            return;
        }
    }
}

// Needs an open list with a current row. The code is copied out before the tree moves, because the
// move may reopen the list and change its current row.
void TOKTMOWnd::positionOnRegion()
{
    const QString code = ListText(KLOKTMO, "KOD");
    readNodeRecord(OktmoRegionCode(code));
    findNodeByTer(OktmoRegionNumber(code));
}

// With a blank condition the list is not opened and currentCode is not used; just the tree is
// filled.
void TOKTMOWnd::UpdateData(const QString& currentCode, const QString& condition)
{
    // Refilling and positioning the tree change its current item, and with handling on those
    // changes would replace the list opened here. The former value is kept and put back, because
    // the method may run before or after the openers switch handling on.
    const bool handling = handleChanges_;
    handleChanges_ = false;
    FillOktmoTreeView(Tree, {});
    if (!condition.trimmed().isEmpty()) {
        try {
            openList(OktmoConditionSelect(condition));
        } catch (const std::exception&) {
            // a condition that does not read or that the database refuses leaves the list closed
            KLOKTMO->Close();
            handleChanges_ = handling;
            return;
        }
        // Locate moves to the caller's code if the condition admits it. If it does not, the list
        // is reopened for that code alone. An empty code leaves the list on its first row.
        if (!currentCode.isEmpty() && !KLOKTMO->Locate(QStringLiteral("KOD"), currentCode, {}))
            openList(OktmoCodeSelect(currentCode));
        if (!KLOKTMO->IsEmpty())
            positionOnRegion();
    }
    showNodeRecord();
    handleChanges_ = handling;
}

// The node is null when the tree loses its current item, for instance when it is cleared; the list
// then stays as it is.
void TOKTMOWnd::nodeChanged(QTreeWidgetItem* node)
{
    if (node)
        GetInfoByKOD(OktmoNodeCode(node->data(0, NodeStateIndexRole).toInt()));
}

// Reopening the list may scroll it, so the node record is put into the fields afterwards. While
// the grid has the focus the fields belong to the list row and are left to the scroll handler.
void TOKTMOWnd::GetInfoByKOD(const QString& code)
{
    readNodeRecord(code);
    openList(OktmoChildrenSelect(code));
    if (!Grid->hasFocus())
        showNodeRecord();
}

// An empty text, also the answer to a cancelled dialog, keeps the present list. A search without
// hits leaves the list empty and the tree where it was, since there is no row to take a region
// from.
void TOKTMOWnd::FindFrom(const QString& text, int kind)
{
    if (text.isEmpty())
        return;
    openList(OktmoSearchSelect(text, kind));
    if (KLOKTMO->IsEmpty())
        return;
    positionOnRegion();
}

// ---- the search dialog ----

TGetStringForFindWnd::TGetStringForFindWnd(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Поиск..."));
    auto* layout = new QFormLayout(this);
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    layout->addRow(QStringLiteral("Найти:"), FindEdit);
    ExactBox = new QCheckBox(QStringLiteral("полное соответствие"), this);
    ExactBox->setObjectName(QStringLiteral("ExactBox"));
    layout->addRow(ExactBox);
    auto* buttons = new QDialogButtonBox(this);
    // The default button lets Enter in the text field start the search.
    buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

// The mark in front carries the choice of an exact match within a single string: "Омск" with the
// box ticked becomes "#Омск". How the dialog ended is not looked at here; AskFindText does that.
QString TGetStringForFindWnd::Answer() const
{
    return ExactBox->isChecked() ? QLatin1Char('#') + FindEdit->text() : FindEdit->text();
}

// ---- openers ----

namespace {

// Expects a window already filled by UpdateData, since from here on a change in the tree reloads
// the list.
int ShowOktmo(TOKTMOWnd* window, bool maximise)
{
    window->SwitchChangeHandlingOn();
    // Half the window's size is taken off the centre of the screen. On a free area of 1920 x 1080
    // a window of 960 x 640 goes to 959 - 479 = 480 and 539 - 319 = 220.
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    if (maximise)
        window->setWindowState(Qt::WindowMaximized);
    window->raise();
    return window->ShowModal();
}

}   // namespace

// The window lives on the stack, so Result is still there to be read after the modal loop ends.
// The flag is accepted for the callers' sake and has no effect.
QString SelectOktmo(const QString& currentCode, const QString& condition, int /*flag*/, bool maximise)
{
    TOKTMOWnd window(nullptr);
    window.SelectAct->setEnabled(true);
    window.SelectAct->setVisible(true);
    window.UpdateData(currentCode, condition);
    ShowOktmo(&window, maximise);
    return window.Result;
}

void RegisterOktmoWindows()
{
    // Arguments: current code, condition, edit flag, maximise.
    RegisterOpener(QStringLiteral("SelectOktmo"), [](const QVariantList& args) {
        // QVariantList::value answers an invalid variant beyond the end of the list, so omitted
        // arguments become empty strings and zero, that is a window that is not maximised.
        return SelectOktmo(args.value(0).toString(), args.value(1).toString(), args.value(2).toInt(),
                           args.value(3).toInt() != 0);
    });
    RegisterOpener(QStringLiteral("ShowOktmoWnd"), [](const QVariantList&) {
        TOKTMOWnd window(nullptr);
        window.SelectAct->setEnabled(false);
        window.SelectAct->setVisible(false);
        // Empty code and condition leave the list closed until a node is picked in the tree.
        window.UpdateData(QString(), QString());
        FreeMessageWindow();
        ShowOktmo(&window, true);
        return QString();
    });
}

}   // namespace waste
