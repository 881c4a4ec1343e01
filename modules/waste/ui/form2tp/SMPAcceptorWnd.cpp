/*
 * Shows and edits the list of organisations that receive waste from the enterprise in WS.Kodp, and
 * can hand one of them back to the caller. ShowSMPAcceptors builds the window, loads the INVDOG
 * rows and runs it modally. The grid and the two edits under it share one data source over List,
 * so they follow the same current row. Whichever way a row is changed, it reaches the database
 * through List, whose handlers fill the keys before a post and commit after each post or delete.
 * LoadList must follow construction, since the constructor leaves the list closed.
 */
#include "modules/waste/ui/form2tp/SMPAcceptorWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace waste {

namespace {

// Written to VID of new rows. The query in LoadList repeats the number as a literal, so the two
// must change together, or added organisations would be missing at the next load.
constexpr int ReceiverKind = 77;

}   // namespace

// The data set and its source come before buildWindow, which binds the grid and the edits to them.
TSMPAcceptorWnd::TSMPAcceptorWnd(QObject* owner, bool pickMode) : TVestraForm(owner), PickMode(pickMode)
{
    setObjectName(QStringLiteral("SMPAcceptorWnd"));
    setWindowTitle(QStringLiteral("Сведения об организациях, которым передаются отходы"));
    List = CreateWasteDataSet(this);
    ListSource = new TDataSource(List);
    buildWindow();
    List->BeforePost = [](TDataSet* set) {
        TField* id = set->FieldByName(QStringLiteral("ID"));
        // A filled ID marks a row that already exists, so later edits keep its ID and owner. For a
        // new row, KODPD and VID are the fields LoadList filters by, while KODP stays free for the
        // organisation's own INN.
        if (!id->IsNull())
            return;
        id->SetAsString(DM->NewId());
        set->FieldByName(QStringLiteral("KODPD"))->SetAsString(WS.Kodp);
        set->FieldByName(QStringLiteral("REGD"))->SetAsString(WS.Region);
        set->FieldByName(QStringLiteral("VID"))->SetAsInteger(ReceiverKind);
    };
    List->AfterPost = [this](TDataSet* set) {
        // Each post is committed at once with the transaction kept open, so closing the window
        // later does not undo it.
        DM->MainTR.CommitRetaining();
        if (set->RecordCount() == 2)
            ResizeColumns();
    };
    List->AfterDelete = [this](TDataSet* set) {
        DM->MainTR.CommitRetaining();
        if (set->RecordCount() == 1)
            ResizeColumns();
    };
    List->AfterScroll = [this](TDataSet*) { updateStatus(); };
}

TSMPAcceptorWnd::~TSMPAcceptorWnd()
{
    // The handler and the bound controls are unhooked first, so that closing the list cannot call
    // back into a window being torn down. The source is deleted last, when no control here refers
    // to it.
    List->AfterScroll = nullptr;
    Grid->SetDataSource(nullptr);
    OrganEdit->SetDataSource(nullptr);
    PrimEdit->SetDataSource(nullptr);
    List->Close();
    delete ListSource;
}

void TSMPAcceptorWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(), [this] {
        // With an empty list the window stays open and ChosenId remains empty. Otherwise the ID is
        // taken before close(), whose handler may still post the row.
        if (List->IsEmpty())
            return;
        ChosenId = List->FieldByName(QStringLiteral("ID"))->AsString();
        close();
    });
    SelectAct->setToolTip(QStringLiteral("Выбрать организацию для передачи отходов"));
    SelectAct->setVisible(PickMode);
    FromListAct = action(QStringLiteral("Из справочника организаций"), "FromListAct", QKeySequence(),
                         [this] { AddFromEnterprises(); });
    // This opens a blank row without posting it. ID, KODPD, REGD and VID are filled by BeforePost,
    // at the latest when closeEvent posts the pending row.
    ManualAct = action(QStringLiteral("Вручную"), "ManualAct", QKeySequence(), [this] { List->Append(); });
    ClassifierAct = action(QStringLiteral("Классификатор"), "ClassifierAct", QKeySequence(), [this] { ChooseTerritory(); });
    ClassifierAct->setToolTip(QStringLiteral("Выбор значения из классификатора"));
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteOrganisation(); });
    DelAct->setToolTip(QStringLiteral("Удалить организацию"));
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        // The shortcut works across the window, but the search belongs to the grid, so it does
        // nothing while the focus is in one of the edits.
        if (Grid->hasFocus())
            Grid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    CloseAct = action(QStringLiteral("Назад"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1), [] {});
    HelpAct->setEnabled(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* fileBar = new QToolBar(this);
    fileBar->setObjectName(QStringLiteral("FileToolBar"));
    QMenu* file = AddMenuButton(this, fileBar, QStringLiteral("Файл"));
    auto* input = new QMenu(QStringLiteral("Ввод"), this);
    input->menuAction()->setToolTip(QStringLiteral("Добавить организацию, которой передаются отходы"));
    input->addActions({FromListAct, ManualAct});
    file->addMenu(input);
    file->addActions({ClassifierAct, DelAct});
    file->addSeparator();
    file->addAction(CloseAct);
    QMenu* help = AddMenuButton(this, fileBar, QStringLiteral("Помощь"));
    help->addAction(HelpAct);
    column->addWidget(fileBar);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addAction(SelectAct);
    auto* inputButton = new QToolButton(toolBar);
    inputButton->setObjectName(QStringLiteral("InputButton"));
    inputButton->setText(QStringLiteral("Ввод"));
    inputButton->setShortcut(QKeySequence(Qt::Key_Insert));
    inputButton->setPopupMode(QToolButton::InstantPopup);
    inputButton->setMenu(input);
    toolBar->addWidget(inputButton);
    toolBar->addActions({ClassifierAct, FindAct, CloseAct});
    column->addWidget(toolBar);

    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    // ResizeColumns addresses these columns by position: 1 and 2 stretch, 0 and 3 to 6 keep their
    // widths. Adding or reordering columns means changing the indexes there.
    AddGridColumns(Grid, {{"KODP", "ИНН", "ИНН", 100},
                          {"NAIP", "Наименование", "Наименование", 200},
                          {"ADR", "Место нахождения", "Место нахождения", 200},
                          {"OKATO", "ОКАТО", "ОКАТО места нахождения", 100},
                          {"LICNUM", "№ лицензии",
                           "№ лицензии на деятельность по сбору, использованию, обезвреживанию, транспортировке, "
                           "размещению отходов",
                           100},
                          {"DATELIC", "Дата", "Дата выдачи лицензии", 80},
                          {"SROKLIC", "Действует до", "Срок действия лицензии", 80}});
    Grid->SetDataSource(ListSource);
    column->addWidget(Grid, 1);
    auto* bottom = new QWidget(this);
    auto* grid = new QGridLayout(bottom);
    grid->addWidget(new QLabel(QStringLiteral("Орган, выдавший лицензию:"), bottom), 0, 0);
    OrganEdit = new TDBEdit(bottom);
    OrganEdit->setObjectName(QStringLiteral("OrganEdit"));
    OrganEdit->SetDataSource(ListSource);
    OrganEdit->SetDataField(QStringLiteral("ORGAN"));
    grid->addWidget(OrganEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Реквизиты договора:"), bottom), 1, 0);
    PrimEdit = new TDBEdit(bottom);
    PrimEdit->setObjectName(QStringLiteral("PrimEdit"));
    PrimEdit->SetDataSource(ListSource);
    PrimEdit->SetDataField(QStringLiteral("PRIM"));
    grid->addWidget(PrimEdit, 1, 1);
    column->addWidget(bottom);

    StatusBar = CreateListStatusBar(this, StatusPanels, QStringLiteral("  Всего записей:"));
    column->addWidget(StatusBar);
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });

    const bool editable = !WS.ReadOnly;
    // Selecting, searching and closing stay available in read-only mode. LoadList sets the
    // matching limits on the data set itself, which also covers typing in the grid and the edits.
    for (QAction* act : {FromListAct, ManualAct, ClassifierAct, DelAct})
        act->setEnabled(editable);
    inputButton->setEnabled(editable);
}

void TSMPAcceptorWnd::updateStatus()
{
    ShowListStatus(this, StatusPanels);
}

// Reads the rows of the current enterprise by name. The edit permissions are set before opening,
// and the columns are sized once all rows are fetched and the first is current.
void TSMPAcceptorWnd::LoadList()
{
    List->Close();
    List->SetTablename(QStringLiteral("INVDOG"));
    List->AutoGen = true;
    List->SelectSQL().SetText(QStringLiteral("select * from INVDOG where VID = 77 and KODPD = :pKODP order by NAIP"));
    List->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
    List->CanEdit = List->CanInsert = List->CanDelete = !WS.ReadOnly;
    List->Open();
    List->FetchAll();
    List->First();
    ResizeColumns();
}

// Copies an enterprise from the classifier into a new row. The picked code is just the lookup key:
// KODP receives the INN found by it, not the code itself. The copy is not refreshed if the
// enterprise changes later.
void TSMPAcceptorWnd::AddFromEnterprises()
{
    const QString code = PickClassifierCode(QStringLiteral("SPISOK"), 1, 1, QString(), QString());
    // Runs before the check for an empty code, so a cancelled choice closes the classifier too.
    Siblings.CatCloseKl();
    if (code.isEmpty())
        return;
    const auto value = [&code](const char* sql) { return DM->GetSqlValue(QString::fromUtf8(sql), QVariantList{code}); };
    List->Append();
    List->FieldByName(QStringLiteral("KODP"))->SetAsString(value("select INN from B0002 where KOD = ?"));
    List->FieldByName(QStringLiteral("NAIP"))->SetAsString(value("select SNAZ from B0002 where KOD = ?"));
    List->FieldByName(QStringLiteral("ADR"))->SetAsString(value("select ADDRESS from ADDRESSES where ID = 2 and NUCODE = ?"));
    List->FieldByName(QStringLiteral("OKATO"))->SetAsString(value("select OKATO from ADDRESSES where ID = 2 and NUCODE = ?"));
    List->Post();
}

// Puts a territory code into the current row, or into a new row when the list is empty. That new
// row has no name or INN until the user enters them.
void TSMPAcceptorWnd::ChooseTerritory()
{
    const QString code = PickClassifierCode(QStringLiteral("KLOKATO"), 1, 1, QString(), QString());
    Siblings.CatCloseKl();
    if (code.isEmpty())
        return;
    const QString oktmo = DM->GetSqlValue(QStringLiteral("select OKTMO from KLOKATO where KOD = ?"), QVariantList{code}).trimmed();
    if (List->IsEmpty())
        List->Append();
    else
        List->Edit();
    // The OKTMO code is preferred. A picked code whose OKTMO is missing or blank after trimming is
    // stored as it is.
    List->FieldByName(QStringLiteral("OKATO"))->SetAsString(oktmo.isEmpty() ? code : oktmo);
    List->Post();
}

void TSMPAcceptorWnd::DeleteOrganisation()
{
    if (List->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Удалить предприятие?\nВажно: При удалении предприятия из списка, автоматически будут "
                                   "удалены строки с данным предприятием из таблиц 6,7,9,10"),
                    QMessageBox::Yes | QMessageBox::No, this);
    const bool yes = box.exec() == QMessageBox::Yes;
    if (yes) {
        // The dependent rows are matched by the organisation's INN, which this list keeps in KODP,
        // and not by its ID. This must precede the delete, after which the current row is another
        // one or none. List->Delete then triggers the commit in AfterDelete.
        DM->ExecSql(QStringLiteral("delete from O2TPR4 where KODP = ? and INN = ?"),
                    {WS.Kodp, List->FieldByName(QStringLiteral("KODP"))->AsString()});
        List->Delete();
    }
    SetToTop();
}

// Shares the width left by the fixed columns between name and address. With the initial widths the
// fixed ones take 100 + 100 + 100 + 80 + 80 = 460, so a viewport of 1000 leaves 540: the name gets
// 270 - 20 = 250, the address 540 - 250 - 20 = 270, and 20 pixels stay free. In a narrow window
// neither falls below 40, and the columns may then exceed the viewport.
void TSMPAcceptorWnd::ResizeColumns()
{
    int fixed = Grid->Column(0)->Width();
    for (int i = 3; i < 7; ++i)
        fixed += Grid->Column(i)->Width();
    const int rest = Grid->viewport()->width() - fixed;
    const int name = qRound(rest / 2.0) - 20;
    Grid->Column(1)->SetWidth(std::max(40, name));
    Grid->Column(2)->SetWidth(std::max(40, rest - name - 20));
}

void TSMPAcceptorWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

// Enter moves to the next control, as Tab does. Qt passes the key here when the focused child has
// not accepted it, so a control that uses Enter itself keeps it.
void TSMPAcceptorWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextPrevChild(true);
        event->accept();
        return;
    }
    TVestraForm::keyPressEvent(event);
}

void TSMPAcceptorWnd::closeEvent(QCloseEvent* event)
{
    // Saves a row still being edited or inserted, so that closing the window does not drop it. The
    // post runs the same key filling and commit as any other.
    if (List->Active() && (List->State() == dsEdit || List->State() == dsInsert))
        List->Post();
    SetToTop();
    TVestraForm::closeEvent(event);
}

// Blocks until the window closes. The result is the ID of the chosen row in pick mode, or empty if
// the window was closed without a choice; outside pick mode it is always empty.
QString ShowSMPAcceptors(bool pickMode)
{
    TSMPAcceptorWnd window(nullptr, pickMode);
    window.LoadList();
    window.setWindowState(Qt::WindowMaximized);
    window.SetToTop();
    window.ShowModal();
    return pickMode ? window.ChosenId : QString();
}

void RegisterSMPAcceptorWindows()
{
    RegisterOpener(QStringLiteral("ShowSMPAcceptors"),
                   [](const QVariantList& args) { return ShowSMPAcceptors(args.value(0).toBool()); });
}

}   // namespace waste
