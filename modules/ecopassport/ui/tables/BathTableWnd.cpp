/*
 * Edits the baths of table 4.4 in a grid, with the fields of the current bath and its chemical
 * composition beside it. Six combo boxes stand for coded columns but aren't bound to data:
 * showBath loads them from the current row, and ListChosen writes a choice back and posts it. The
 * PRIM value of a bath decides which controls are visible and how components are entered, by
 * typing or from a classifier. A timer keeps visibility and actions in step with the dataset.
 * Summary mode reopens the list with another query and blocks filling, copying and list choices.
 */
#include "modules/ecopassport/ui/tables/BathTableWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/tables/ProductionTables.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

TwT44::TwT44(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT44"));
    setWindowTitle(QStringLiteral("Состав технологических и промывочных ванн, таблица 4.4"));
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE44"));
    // The columns to clear are worked out from PRIM at each post. When a bath changes its use,
    // values that no longer apply to it are thus emptied in the same write, whichever control made
    // the change.
    kvDataSet->BeforePost = [](TDataSet* d) {
        FillNewPassportRow(d);
        for (const QString& column : BathColumnsCleared(d->FieldByName(QStringLiteral("PRIM"))->AsVariant()))
            d->FieldByName(column)->Clear();
    };
    // The combo boxes aren't data-aware, so they are reloaded each time the current row changes.
    kvDataSet->AfterScroll = [this](TDataSet*) { showBath(); };

    composition_ = MakeDetailList(QStringLiteral("TABLE44L1"), DataSource,
                                  QStringLiteral("select * from TABLE44L1 where ID44=:ID order by PNAME"), QStringLiteral("ID44"));
    TABLE44L1 = composition_.get();
    CompositionSource = new TDataSource(TABLE44L1);

    AddAct->setToolTip(QStringLiteral("Добавить строку"));
    AddAct->setShortcut(QKeySequence(Qt::Key_Insert));
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Cuts the connections already made from DelAct to this window. Otherwise one click could run
    // an earlier handler as well as DelActExecuteOnFocus.
    DelAct->disconnect(this);
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecuteOnFocus(); }));
    FillAct = AddFormAction(this, "FillAct", QStringLiteral("номера цехов и инв. номера оборудования из т. 4.2"));
    CopyAct = AddFormAction(this, "CopyAct", QStringLiteral("Копировать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(FillAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillActExecute(); }));
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] { CopyActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    TopToolBar->clear();
    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    for (QAction* action : {AddAct, CopyAct, DelAct, PrintAct, CloseAct})
        file->addAction(action);
    QMenu* fill = AddMenuButton(this, ToolBar1, QStringLiteral("Заполнить"));
    fill->addAction(FillAct);
    for (QAction* action : {AddAct, CopyAct, DelAct, PrintAct, CloseAct})
        ToolBar1->addAction(action);

    auto* halves = new QSplitter(this);
    DBGrid = new TKVGrid(halves);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    DBGrid->SetDataSource(DataSource);
    SetGridColumns(DBGrid, {{"NZ", "Номер цеха", "Номер цеха", 70}, {"IN_", "Инв. номер", "Инвентарный номер", 120}});

    auto* right = new QWidget(halves);
    auto* form = new QGridLayout(right);
    const QList<TBathList> lists = BathLists();
    // A box has the same index as its entry in BathLists. The layout and UpdateView rely on that
    // order: 2 is the processing method, and 3 to 5 form the rinsing system.
    for (int i = 0; i < 6; ++i) {
        Lists[i] = new QComboBox(right);
        Lists[i]->setObjectName(lists[i].Column + QStringLiteral("List"));
        Lists[i]->addItems(lists[i].Items);
        // The activated signal comes only from a choice by the user. showBath can therefore set
        // the index in code without calling ListChosen and posting the row again.
        connect(Lists[i], &QComboBox::activated, this, ShowingErrors(this, [this, i] { ListChosen(i); }));
    }
    form->addWidget(new QLabel(QStringLiteral("Применяемость ванн:"), right), 0, 0);
    form->addWidget(Lists[0], 0, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Периодичность слива, сброса:"), right), 1, 0);
    NperEdit = BoundEdit(right, DataSource, QStringLiteral("NPER"), false, 60);
    form->addWidget(NperEdit, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("раз(а) в"), right), 1, 2);
    form->addWidget(Lists[1], 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Обрабатываемая поверхность,\r\nм2/сут:"), right), 2, 0);
    ObrabEdit = BoundEdit(right, DataSource, QStringLiteral("OBRAB"), false, 80);
    form->addWidget(ObrabEdit, 2, 1);
    MethodLabel = new QLabel(QStringLiteral("Метод обработки деталей:"), right);
    form->addWidget(MethodLabel, 3, 0);
    form->addWidget(Lists[2], 3, 1, 1, 3);
    RinsePanel = new QGroupBox(QStringLiteral("Система промывки"), right);
    RinsePanel->setObjectName(QStringLiteral("RinsePanel"));
    auto* rinse = new QGridLayout(RinsePanel);
    const QString rinseLabels[3] = {QStringLiteral("Схема промывки:"), QStringLiteral("Способ промывки:"), QStringLiteral("Метод промывки:")};
    for (int i = 0; i < 3; ++i) {
        rinse->addWidget(new QLabel(rinseLabels[i], RinsePanel), i, 0);
        // The boxes were created on the right-hand panel; as children of RinsePanel they are
        // hidden and shown together with it.
        Lists[3 + i]->setParent(RinsePanel);
        rinse->addWidget(Lists[3 + i], i, 1);
    }
    form->addWidget(RinsePanel, 4, 0, 1, 4);
    auto* composition = new QGroupBox(QStringLiteral("Химический состав ванн"), right);
    auto* compositionLayout = new QVBoxLayout(composition);
    CompositionGrid = new TKVGrid(composition);
    CompositionGrid->setObjectName(QStringLiteral("CompositionGrid"));
    CompositionGrid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    CompositionGrid->SetDataSource(CompositionSource);
    SetGridColumns(CompositionGrid, {{"PNAME", "Наименование компонента", "Наименование компонента", 220},
                                     {"KON", "Концентрация, мг/л", "Концентрация, мг/л", 110}});
    CompositionGrid->OnDblClick = [this](QObject*) {
        if (CompositionGrid->SelectedIndex() == 0)
            ShowingErrors(this, [this] { PickComponent(); })();
    };
    // The name column offers the classifier only while rinsing() holds, the same condition that
    // PickComponent tests.
    ShowHandOverColumns(CompositionGrid, {0}, [this] { return rinsing(); });
    compositionLayout->addWidget(CompositionGrid);
    form->addWidget(composition, 5, 0, 1, 4);
    form->setRowStretch(5, 1);
    halves->addWidget(DBGrid);
    halves->addWidget(right);
    halves->setStretchFactor(1, 1);

    AddContent(halves, 1);
    // Posting or starting an edit changes what is allowed without moving to another row, so the
    // view is also refreshed every 200 ms, five times a second.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TwT44::UpdateView);
    idle->start(200);

    // The bath list opens first, since the composition query takes its :ID from the current bath.
    OpenPassportList(kvDataSet, Table44Select(false), false);
    TABLE44L1->Open();
    showBath();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The grids, edits and detail list drop their data sources before CompositionSource is deleted.
// The composition list itself goes later, with its unique_ptr.
TwT44::~TwT44()
{
    DBGrid->SetDataSource(nullptr);
    CompositionGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : {NperEdit, ObrabEdit})
        edit->SetDataSource(nullptr);
    TABLE44L1->SetDataSource(nullptr);
    delete CompositionSource;
}

// True only for a row that has an ID and isn't being inserted, because composition rows need that
// ID for their ID44.
bool TwT44::bathSaved() const
{
    return kvDataSet->Active() && !kvDataSet->IsEmpty() && kvDataSet->State() != dsInsert &&
           !kvDataSet->FieldByName(QStringLiteral("ID"))->IsNull();
}

// False for an empty list too, so UpdateView then shows the rinsing panel and hides the method.
bool TwT44::technological() const
{
    return kvDataSet->Active() && !kvDataSet->IsEmpty() &&
           IsTechnologicalBath(kvDataSet->FieldByName(QStringLiteral("PRIM"))->AsVariant());
}

void TwT44::SetSummaryMode(bool value)
{
    // Setting the same mode again does nothing, which spares a reopening of the list.
    if (value == summary_)
        return;
    summary_ = value;
    OpenPassportList(kvDataSet, Table44Select(summary_), summary_);
    showBath();
}

void TwT44::showBath()
{
    const QList<TBathList> lists = BathLists();
    for (int i = 0; i < 6; ++i) {
        // With no current row the index becomes -1, which leaves the boxes blank.
        const TField* field = kvDataSet->Active() && !kvDataSet->IsEmpty() ? kvDataSet->FieldByName(lists[i].Column) : nullptr;
        Lists[i]->setCurrentIndex(field ? BathListIndex(lists[i], field->AsVariant()) : -1);
    }
    UpdateView();
}

void TwT44::UpdateView()
{
    const bool method = technological();
    MethodLabel->setVisible(method);
    Lists[2]->setVisible(method);
    RinsePanel->setVisible(!method);
    // In a technological bath the component name is typed in. Otherwise the column is read-only,
    // and PickComponent fills it.
    CompositionGrid->Column(0)->SetReadOnly(!method);
    const bool open = kvDataSet->Active() && !summary_ && !ReadOnlyMode;
    FillAct->setEnabled(open);
    CopyAct->setEnabled(open && bathSaved());
    UpdateActions();
}

void TwT44::ListChosen(int list)
{
    if (summary_ || ReadOnlyMode || !kvDataSet->Active() || Lists[list]->currentIndex() < 0)
        return;
    const TBathList chosen = BathLists().value(list);
    // With no bath in the list, a choice creates the first one. A row already being edited or
    // inserted is used as it is.
    if (kvDataSet->IsEmpty())
        kvDataSet->Append();
    else if (kvDataSet->State() == dsBrowse)
        kvDataSet->Edit();
    // Box positions start at 0 and stored codes at 1 plus the list's offset. With offset 0 the
    // first item stores 1; with offset 1 the third item, at index 2, stores 4.
    kvDataSet->FieldByName(chosen.Column)->SetAsInteger(Lists[list]->currentIndex() + 1 + chosen.Offset);
    // Posting runs BeforePost, which may clear other columns, so the boxes are loaded again
    // afterwards.
    kvDataSet->Post();
    showBath();
}

// Not simply the opposite of technological(): an empty list or a bath whose PRIM is null gives
// false here as well.
bool TwT44::rinsing() const
{
    return !technological() && kvDataSet->Active() && !kvDataSet->IsEmpty() &&
           !kvDataSet->FieldByName(QStringLiteral("PRIM"))->IsNull();
}

void TwT44::PickComponent()
{
    if (!rinsing() || !bathSaved())
        return;
    const QString code = SelectFromClassifier(QStringLiteral("KLZW"), QString(), 0, 1, QString());
    if (code.isEmpty())
        return;
    // The composition keeps the component's name and not its code, so the name is read from KLZW
    // before it is stored.
    const QString name = DM->GetSqlValue(QStringLiteral("select NAME from KLZW where KZW = ?"), {code});
    // A pick replaces the name in the current composition row; a new row is added only when there
    // is none.
    if (TABLE44L1->IsEmpty())
        TABLE44L1->Append();
    else if (TABLE44L1->State() == dsBrowse)
        TABLE44L1->Edit();
    TABLE44L1->FieldByName(QStringLiteral("PNAME"))->SetAsString(name);
    TABLE44L1->Post();
}

void TwT44::FillActExecute()
{
    if (summary_ || !kvDataSet->Active())
        return;
    if (RefillFromTable42(this, kvDataSet, 2))
        showBath();
}

void TwT44::AddActExecute()
{
    const QWidget* focused = QApplication::focusWidget();
    // While a cell is edited, the focus may be on an editor inside the grid, so child widgets
    // count as the grid itself.
    const auto inside = [focused](const QWidget* grid) { return focused && (focused == grid || grid->isAncestorOf(focused)); };
    if (inside(DBGrid) && kvDataSet->CanInsert)
        kvDataSet->Append();
    else if (inside(CompositionGrid) && bathSaved())
        TABLE44L1->Append();
}

void TwT44::CopyActExecute()
{
    if (summary_ || !bathSaved())
        return;
    // The shop number is read before Append, which makes the new, empty row current. NZ is the
    // only value carried over, and the row is left unposted for the user to complete.
    const QString shop = kvDataSet->FieldByName(QStringLiteral("NZ"))->AsString();
    kvDataSet->Append();
    kvDataSet->FieldByName(QStringLiteral("NZ"))->SetAsString(shop);
}

void TwT44::DelActExecuteOnFocus()
{
    const QWidget* focused = QApplication::focusWidget();
    // Only focus inside the composition grid selects a component for deletion. With focus anywhere
    // else, the current bath is the one to be deleted.
    const bool composition = focused && (focused == CompositionGrid || CompositionGrid->isAncestorOf(focused));
    TkvIBDataSet* list = composition ? TABLE44L1 : kvDataSet;
    if (!list->Active() || list->IsEmpty() || !list->CanDelete)
        return;
    const QString name = list->FieldByName(composition ? QStringLiteral("PNAME") : QStringLiteral("IN_"))->AsString();
    if (AskToDelete(this, name))
        list->Delete();
}

void TwT44::PrintActExecute()
{
    PostPending(kvDataSet);
    PrintReportTemplate(QStringLiteral("PASP_T44.dbr"));
}

void TwT44::PostPendingRows()
{
    // The bath is posted before its components, which refer to its ID.
    PostPending(kvDataSet);
    PostPending(TABLE44L1, true);
}

}   // namespace naturecard
