/*
 * Lists the waste technologies of one type for WS.Kodp in an editable grid, and returns the id of
 * the row the user picks. SelectWasteTechnology builds the window on the stack, calls Open to fill
 * it, runs it modally and then reads Result, which stays empty unless Choose set it. Rows get
 * their key and type just before posting, and each post or delete is committed at once. Beside the
 * grid the window can dock a technology card that follows the current row through ListSource. That
 * card sits in the module-wide TechInfoWnd() pointer, so CardShown records whether this window is
 * the one that holds it.
 */
#include "modules/waste/ui/technology/TechnoListForm.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/inventory/InventoryScope.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/technology/TechInfoWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>

#include <algorithm>

namespace waste {

namespace {

constexpr int CardPanelWidth = 500;

// The local technologies window, while one is open.
bool LocalTechnologiesOpen()
{
    // The window is found by object name among the top-level widgets, so its class need not be
    // known here; a hidden one does not count.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("LocalTechWnd") && window->isVisible())
            return true;
    return false;
}

}   // namespace

TTechnoListForm::TTechnoListForm() : TProjectSectionWnd(nullptr, QString(), QStringLiteral("Справочник технологий"))
{
    setObjectName(QStringLiteral("TechnoListForm"));
    List = CreateWasteDataSet(this);
    List->Name = QStringLiteral("WASTE_TECHNLIST");
    List->SetTablename(QStringLiteral("WASTE_TECHNLIST"));
    List->OnlyDataField = true;
    // A null ID marks a new row. Only such a row is given a key, WS.Kodp and the type, so editing
    // an existing row leaves all three as they were. TechnologyType is read when the row is
    // posted, so it is the value from the latest Open.
    List->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
        row->FieldByName(QStringLiteral("TYPETECHN"))->SetAsInteger(TechnologyType);
    };
    const auto committed = [this](TDataSet* changed) {
        // Committing with retaining makes the change permanent but keeps the transaction context,
        // so the open list can go on being used.
        DM->MainTR.CommitRetaining();
        const int rows = changed->RecordCount();
        if (rows == 2 || rows == 1)
            ResizeColumns();
        updateActions();
    };
    List->AfterPost = committed;
    List->AfterDelete = committed;
    List->AfterScroll = [this](TDataSet*) { updateActions(); };
    ListSource = new TDataSource(List);

    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(), [this] { Choose(); });
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), [this] {
        List->Append();
        Grid->setFocus();
    });
    AddAct->setToolTip(QStringLiteral("Добавить строку"));
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteCurrent(); });
    DelAct->setToolTip(QStringLiteral("Удалить строку"));
    AddInfoAct = action(QStringLiteral("Доп. инф."), "AddInfoAct", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { ToggleCard(); });
    AddInfoAct->setToolTip(QStringLiteral("Данные о технологии"));
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F),
                     [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    // The inherited handlers are dropped so that Result is cleared before the window closes.
    // Choose calls close() itself and does not pass through this action, which is how its Result
    // survives.
    CloseAct->disconnect();
    connect(CloseAct, &QAction::triggered, this, [this] {
        Result.clear();
        close();
    });

    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    for (QAction* item : {SelectAct, AddAct, DelAct, AddInfoAct, FindAct})
        fileMenu->addAction(item);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {SelectAct, AddAct, DelAct, AddInfoAct})
        ToolBar->addAction(tool);
    PrintMenu = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    connect(PrintMenu->addAction(QStringLiteral("Характеристика объекта использования/обезвреживания отходов")),
            &QAction::triggered, this, ShowingErrors(this, [this] { PrintObject(); }));
    ToolBar->addAction(FindAct);
    ToolBar->addAction(CloseAct);

    auto* body = new QHBoxLayout;
    Grid = new TKVGrid(DocPanel);
    Grid->setObjectName(QStringLiteral("Grid"));
    AddGridColumns(Grid, {{"INVNMB", "Инв. номер", "Инвентарный номер", 80},
                          {"NAME", "Наименование", "Наименование технологии", 300}});
    Grid->SetDataSource(ListSource);
    Grid->OnDblClick = [this](QObject*) {
        if (SelectAct->isEnabled())
            Choose();
    };
    body->addWidget(Grid, 1);
    CardPanel = new QWidget(DocPanel);
    CardPanel->setObjectName(QStringLiteral("CardPanel"));
    CardPanel->setFixedWidth(CardPanelWidth);
    CardPanel->setLayout(new QVBoxLayout);
    CardPanel->layout()->setContentsMargins(0, 0, 0, 0);
    CardPanel->hide();
    body->addWidget(CardPanel);
    Body->addLayout(body, 1);
}

TTechnoListForm::~TTechnoListForm()
{
    // The card and the grid both work through ListSource, so the card is freed and the grid
    // detached before the source is deleted.
    freeCard();
    Grid->SetDataSource(nullptr);
    delete ListSource;
}

// Must run before the window is shown: it sets the type that new rows receive, clears the previous
// Result, and opens the list with the rights WS.ReadOnly allows. An empty technologyId lists the
// whole type; otherwise the list is narrowed to that one id.
void TTechnoListForm::Open(int technologyType, const QString& technologyId, bool selectable)
{
    TechnologyType = technologyType;
    Result.clear();
    QString caption = QStringLiteral("Справочник технологий");
    QString name = QStringLiteral("Наименование");
    if (technologyType == 1) {
        caption = QStringLiteral("Справочник технологий использования отходов");
        name = QStringLiteral("Наименование технологии использования отходов");
    } else if (technologyType == 2) {
        caption = QStringLiteral("Справочник технологий обезвреживания отходов");
        name = QStringLiteral("Наименование технологии обезвреживания отходов");
    }
    setWindowTitle(caption);
    StaticText->setText(caption);
    Grid->Columns()[1]->SetTitle(name);
    PrintMenu->menuAction()->setVisible(!LocalTechnologiesOpen());
    CardPanel->hide();
    const bool editable = !WS.ReadOnly;
    List->AutoGen = editable;
    List->CanEdit = List->CanInsert = List->CanDelete = editable;
    // The values travel as named parameters and the ordering is added last, since the id condition
    // still extends the where clause. With an id the text ends "and KODP=:pKODP and ID=:pID order
    // by NAME".
    TNamedSql select{QStringLiteral("select * from WASTE_TECHNLIST where TYPETECHN=:pTYPE and KODP=:pKODP"),
                     {{QStringLiteral("pTYPE"), technologyType}, {QStringLiteral("pKODP"), WS.Kodp}}};
    if (!technologyId.isEmpty()) {
        select.Sql += QStringLiteral(" and ID=:pID");
        select.Params.append({QStringLiteral("pID"), technologyId});
    }
    select.Sql += QStringLiteral(" order by NAME");
    OpenNamed(List, select);
    SelectAct->setVisible(selectable);
    updateActions();
}

void TTechnoListForm::updateActions()
{
    const bool editable = !WS.ReadOnly;
    // A row just appended has no ID until BeforePost supplies one, so it cannot be chosen before
    // it is posted.
    SelectAct->setEnabled(List->Active() && !List->IsEmpty() && !List->FieldByName(QStringLiteral("ID"))->IsNull());
    AddAct->setEnabled(editable);
    DelAct->setEnabled(editable && List->Active() && !List->IsEmpty());
}

void TTechnoListForm::Choose()
{
    if (List->IsEmpty() || List->FieldByName(QStringLiteral("ID"))->IsNull())
        return;
    // Result is filled before close(), because the caller reads it as soon as the modal loop ends.
    Result = List->FieldByName(QStringLiteral("ID"))->AsString();
    close();
}

void TTechnoListForm::DeleteCurrent()
{
    if (List->IsEmpty())
        return;
    // Any answer but Yes, including dismissing the question, keeps the row. The commit follows
    // from the list's AfterDelete.
    if (QMessageBox::question(this, QStringLiteral("Вопрос..."),
                              QStringLiteral("Удалить ") + List->FieldByName(QStringLiteral("NAME"))->AsString() +
                                  QStringLiteral("?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
        List->Delete();
}

void TTechnoListForm::freeCard()
{
    QPointer<TTechInfoWnd>& card = TechInfoWnd();
    // The shared pointer may refer to a card held by another window, so it is deleted only when
    // CardShown says it was docked here.
    if (CardShown && card) {
        delete card.data();
        card.clear();
    }
    CardShown = false;
}

// Closes the docked card if there is one. Otherwise it shows the card modally in a narrow window,
// or docks it in CardPanel when the window is wide enough and the card fits.
void TTechnoListForm::ToggleCard()
{
    if (CardShown) {
        freeCard();
        CardPanel->hide();
        AddInfoAct->setChecked(false);
        ResizeColumns();
        return;
    }
    if (width() <= 750) {
        // Posting first gives a newly typed row its ID, which is read on the next lines.
        PostPendingEdit(List);
        if (!List->IsEmpty())
            ShowTechnologyWnd(List->FieldByName(QStringLiteral("ID"))->AsString(), QString(), TechnologyType);
        return;
    }
    QPointer<TTechInfoWnd>& card = TechInfoWnd();
    // A card some other window holds is left to it.
    if (card)
        return;
    AddInfoAct->setCheckable(true);
    AddInfoAct->setChecked(true);
    // Set before the panel appears, so that a resize arriving meanwhile sees the card as shown and
    // does not enter this method again.
    CardShown = true;
    CardPanel->show();
    card = new TTechInfoWnd(nullptr, QStringLiteral("999"));
    card->TechnologyId.clear();
    card->SetTechnologyType(TechnologyType);
    // With ListSource as master the card takes its technology from the list's current row, so no
    // id is stored in it.
    card->OpenBase(ListSource);
    // A minimum equal to the panel's size already counts as too big: with the panel 500 wide, a
    // card needing 499 can dock and one needing 500 opens modally.
    if (card->minimumWidth() >= CardPanel->width() || card->minimumHeight() >= CardPanel->height()) {
        CardPanel->hide();
        CardShown = false;
        TTechInfoWnd* modal = card.data();
        // The shared pointer is emptied before the modal loop, leaving the local pointer as the
        // one through which this card is deleted.
        card.clear();
        modal->ShowModal();
        delete modal;
        return;
    }
    card->setWindowState(Qt::WindowMaximized);
    card->ManualDock(CardPanel);
    ResizeColumns();
}

void TTechnoListForm::PrintObject()
{
    WS.ReportId.clear();
    // The report's object is handed over through WS; an empty list clears the id, so one from an
    // earlier report is not reused.
    WS.ReportMainId = List->IsEmpty() ? QString() : List->FieldByName(QStringLiteral("ID"))->AsString();
    ShowEngineReport(QStringLiteral("Лимиты_Объекты.dbr"));
}

void TTechnoListForm::ResizeColumns()
{
    // The name column takes what the first column leaves, less 16 pixels, but at least 60. A
    // viewport of 600 with a first column of 80 gives 504; a viewport of 130 would give 34 and so
    // gets 60.
    Grid->Columns()[1]->SetWidth(std::max(60, Grid->viewport()->width() - Grid->Columns()[0]->Width() - 16));
}

void TTechnoListForm::resizeEvent(QResizeEvent* event)
{
    TProjectSectionWnd::resizeEvent(event);
    // Sizes set before the window is visible do not touch the card. ToggleCard only flips the
    // state, so CardShown is tested with the width: at 700 or less a docked card is closed, and
    // one already closed stays so.
    if (isVisible()) {
        if (width() > 700 && !CardShown)
            ToggleCard();
        else if (width() <= 700 && CardShown)
            ToggleCard();
    }
    ResizeColumns();
}

void TTechnoListForm::FinishEditing()
{
    PostPendingEdit(List);
}

void TTechnoListForm::closeEvent(QCloseEvent* event)
{
    // The pending edit is posted while the list and card still exist, so closing the window keeps
    // what was typed.
    FinishEditing();
    freeCard();
    TProjectSectionWnd::closeEvent(event);
}

QString SelectWasteTechnology(int technologyType, const QString& technologyId, bool selectable)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет подготовка данных..."));
    TTechnoListForm picker;
    picker.Open(technologyType, technologyId, selectable);
    picker.setWindowState(Qt::WindowMaximized);
    // The wait message is removed before the modal loop starts, otherwise it would stay up while
    // the user chooses.
    FreeMessageWindow();
    picker.ShowModal();
    return picker.Result;
}

QString PickTechnologyForWaste(int technologyType)
{
    const int editAllowed = WS.EditAllowed;
    WS.EditAllowed = 1;
    WS.SelectAllowed = 1;
    QString chosen;
    // EditAllowed is raised only for the duration of the picker; its former value is put back both
    // on a normal return and when an exception passes through.
    try {
        chosen = SelectWasteTechnology(technologyType, QString(), true);
    } catch (...) {
        WS.EditAllowed = editAllowed;
        throw;
    }
    WS.EditAllowed = editAllowed;
    return chosen;
}

void RegisterTechnologyPickers()
{
    RegisterOpener(QStringLiteral("SelectWasteTechnology"), [](const QVariantList& args) {
        // A missing third argument falls back to WS.SelectAllowed. The other arguments are read
        // with value(), which yields 0 or an empty string when they are absent.
        const bool selectable = args.size() > 2 ? args[2].toBool() : WS.SelectAllowed != 0;
        return SelectWasteTechnology(args.value(0).toInt(), args.value(1).toString(), selectable);
    });
    RegisterOpener(QStringLiteral("ShowTechnologyWnd"), [](const QVariantList& args) {
        ShowTechnologyWnd(args.value(0).toString(), args.value(1).toString(), args.value(2).toInt());
        return QString();
    });
}

}   // namespace waste
