/*
 * Shows the waste permits of one payer and region, with the wastes of the current permit and the
 * OKATO codes recorded for it, and lets the user add, delete and mark permits. Three datasets form
 * a chain: scrolling Permits runs ShowWaste, which reopens Okatos if the permit has changed and
 * then rebuilds the Wastes query from the chosen filter and the current OKATO code. Dataset hooks
 * carry the rules: the Before hooks refuse a change by throwing EAbort, and the After hooks commit
 * the shared DM->MainTR. A timer keeps the actions in step with the focused grid, which also
 * decides whether add and delete apply to a permit or to an OKATO code. Closing the window posts
 * pending edits first and is called off if that fails.
 */
#include "modules/fees/ui/waste/PermissionsWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ColumnStatusBar.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// Passed along with PermitTable to the journal records for added and deleted permits.
const QString Task = QStringLiteral("5009");
const QString PermitTable = QStringLiteral("WASTE_PMAIN");

void Warn(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

// An invalid date comes out as an empty string, so a missing date leaves a gap in the text and
// raises no error.
QString DateText(const TField* field)
{
    return field->AsVariant().toDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// The waste's place of placement has the OKATO code and the permit places the waste there.
const QString PlacedUnderOkato = QStringLiteral(
    "exists (select 1 from POLIGONS P where P.OKATON = :pOKATO and (exists (select 1 from WASTE_SUPPLIERS S where "
    "S.ID_POLIG = P.ID and S.ID_LIMIT = L.ID_LIMIT and S.IDM = L.ID_WASTE) or exists (select 1 from WASTE_ACCOMODATION "
    "A where A.ID_POLIG = P.ID and A.ID_LIMIT = L.ID_LIMIT and A.IDM = L.ID_WASTE)))");
// True when the waste has neither a supplier row nor an accommodation row under its permit. Like
// the condition above, it relies on the alias L, so it can only be joined to the LIMIT_PHSV query
// in ShowWaste. It does not use :pOKATO.
const QString PlacedNowhere = QStringLiteral(
    "not exists (select 1 from WASTE_SUPPLIERS S where S.ID_LIMIT = L.ID_LIMIT and S.IDM = L.ID_WASTE) and not exists "
    "(select 1 from WASTE_ACCOMODATION A where A.ID_LIMIT = L.ID_LIMIT and A.IDM = L.ID_WASTE)");
// These values are also positions in FilterItems, so the menu captions in the constructor must
// stay in the same order.
enum { AllWastes, WastesUnderOkato, WastesUnderOkatoOrNowhere };

// Tells a usable current row from a closed set, an empty one, or a new row that has no key yet.
// The field is read last because the earlier tests make sure there is a row to read.
bool HasId(TkvIBDataSet* set)
{
    return set->Active() && !set->IsEmpty() && !set->FieldByName(QStringLiteral("ID"))->AsString().isEmpty();
}

}   // namespace

// Builds the widgets, wires the dataset hooks and only then loads data. Mode 1 adds the filter
// button and the OKATO panel; in other modes both stay hidden. The payer comes from the global FS,
// the region and year from the caller.
TPermissionsWnd::TPermissionsWnd(QWidget* owner, const QString& region, int year, int mode, const QString& limitId)
    : TVestraForm(owner), Mode(mode), Scope{FS.Kodp, region, year}
{
    setObjectName(QStringLiteral("PermissionsWnd"));
    setWindowTitle(QStringLiteral("Разрешающие документы на размещение отходов и льготы"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    // Buttons appear on the toolbar in the order of these calls, which is why the filter button is
    // created between two of them.
    const auto action = [&](const char* name, const QString& caption, const QKeySequence& key = QKeySequence(),
                            const QString& hint = QString()) {
        QAction* created = AddFormAction(this, name, caption, hint, key);
        bar->addAction(created);
        return created;
    };
    const bool writable = !FS.ReadOnly;
    AddAct = action("AddAct", QStringLiteral("Ввод"), QKeySequence(Qt::Key_Insert));
    DelAct = action("DelAct", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    NoLimitAct = action("NoLimitAct", QStringLiteral("Без разр. док."), QKeySequence(),
                        QStringLiteral("Отметить период как период без разрешающих документов \r\nили снять отметку"));
    FindAct = action("FindAct", QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F));
    DocumentAct = action("DocumentAct", QStringLiteral("Разр. док."), QKeySequence(),
                         QStringLiteral("Просмотр и редактирование разоешающего документа на размещение отходов"));
    // openDocument hands its work to limit.dll, so the button is hidden where that library is not
    // present.
    DocumentAct->setVisible(SiblingLibraryPresent(QStringLiteral("limit.dll")));
    FilterButton = new QToolButton(bar);
    FilterButton->setObjectName(QStringLiteral("FilterButton"));
    FilterButton->setText(QStringLiteral("Отбор"));
    FilterButton->setPopupMode(QToolButton::InstantPopup);
    auto* filterMenu = new QMenu(FilterButton);
    auto* filterGroup = new QActionGroup(filterMenu);
    // The order must match the filter enum. The action group is exclusive, so checking one item
    // unchecks the others, and WasteFilter can read the choice from the check marks.
    for (const char* caption : {"Показывать все отходы данного лимита", "Показывать отходы размещаемые по выбранному ОКАТО",
                                "Показывать отходы размещаемые по выбранному ОКАТО и без ОКАТО места размещения"}) {
        QAction* item = filterMenu->addAction(QString::fromUtf8(caption));
        item->setCheckable(true);
        filterGroup->addAction(item);
        FilterItems << item;
    }
    FilterItems.front()->setChecked(true);
    FilterButton->setMenu(filterMenu);
    // A widget in a QToolBar has to be hidden through the action that addWidget returns; hiding
    // the button itself would not work.
    bar->addWidget(FilterButton)->setVisible(mode == 1);
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1));
    BackAct = action("BackAct", QStringLiteral("Назад"), QKeySequence(Qt::ALT | Qt::Key_F4));
    // UpdateStatus later recalculates the first two, but not NoLimitAct, so this is where
    // read-only mode turns that one off.
    for (QAction* change : {AddAct, DelAct, NoLimitAct})
        change->setEnabled(writable);
    YearPanel = new QLabel(DM->GetDataCaption(), this);
    YearPanel->setObjectName(QStringLiteral("YearPanel"));
    layout->addWidget(YearPanel);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter, 1);
    // All three datasets share one database and one transaction, so a commit made in the hook of
    // one also commits pending work of the others.
    const auto dataSet = [this](const QString& name) {
        TkvIBDataSet* set = CreateDataSet();
        set->Name = name;
        set->SetDatabase(&DM->MainDB);
        set->SetTransaction(&DM->MainTR);
        return set;
    };
    Permits = dataSet(PermitTable);
    // There is no condition on the year, so permits of all years are listed. REG is matched as a
    // prefix: region 01 also brings in rows with REG 0105. AddPermit stores IDPOL as -1 to meet
    // the first condition.
    Permits->SelectSQL().SetText(QStringLiteral(
        "select * from WASTE_PMAIN where (IDPOL is null or IDPOL = -1) and (GetNumValue(JOB_CODE) <> 99) and KODP = "
        ":pKODP and REG starting with :pREG order by LIMD1"));
    Permits->InsertSQL().SetText(QStringLiteral(
        "insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, NOLIMIT, IDPOL, KECW, LIMS, LIMN, LIMD3, LIMD1, LIMD2, NOTE) "
        "values (:ID, :KODP, :REG, :YEAR_, :NOLIMIT, :IDPOL, :KECW, :LIMS, :LIMN, :LIMD3, :LIMD1, :LIMD2, :NOTE)"));
    // KODP, REG, YEAR_, IDPOL and KECW are written on insert only; a later edit of them would not
    // reach the table. :OLD_ID is the key as it was before the edit.
    Permits->ModifySQL().SetText(QStringLiteral(
        "update WASTE_PMAIN set NOLIMIT = :NOLIMIT, LIMS = :LIMS, LIMN = :LIMN, LIMD3 = :LIMD3, LIMD1 = :LIMD1, "
        "LIMD2 = :LIMD2, NOTE = :NOTE where ID = :OLD_ID"));
    Permits->DeleteSQL().SetText(QStringLiteral("delete from WASTE_PMAIN where ID = :OLD_ID"));
    // NOLIMIT 2 marks a permit loaded in electronic form, which can be edited only when FS.AppType
    // is 2. The throw stops the edit before any field changes, and it covers ToggleNoLimit as
    // well, since that also calls Edit.
    Permits->BeforeEdit = [this](TDataSet* set) {
        if (set->FieldByName(QStringLiteral("NOLIMIT"))->AsInteger() == 2 && FS.AppType != 2) {
            Warn(this, QStringLiteral("Внимание..."), QStringLiteral("Лимиты, загруженные в электронном виде, "
                                                                     "редактировать нельзя!"));
            throw EAbort();
        }
    };
    Permits->BeforePost = [this](TDataSet*) { beforePost(); };
    // Each post is committed at once, so closing the window later cannot take it back.
    // CommitRetaining keeps the transaction context, so the open datasets can go on being used.
    Permits->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        if (Permits->RecordCount() == 2)
            ResizeColumns();
    };
    Permits->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        if (Permits->RecordCount() <= 1)
            ResizeColumns();
    };
    // A period without permit documents (NOLIMIT 1) is locked in the grid; ToggleNoLimit is the
    // way to unmark it. ShowingErrors returns a callable, so the trailing parentheses are what
    // actually run ShowWaste.
    Permits->AfterScroll = [this](TDataSet*) {
        PermitGrid->ReadOnly = FS.ReadOnly || Permits->FieldByName(QStringLiteral("NOLIMIT"))->AsInteger() == 1;
        ShowingErrors(this, [this] { ShowWaste(); })();
    };
    PermitSource = new TDataSource(Permits);
    PermitGrid = new TKVGrid(splitter);
    PermitGrid->setObjectName(QStringLiteral("PermitGrid"));
    PermitGrid->ReadOnly = FS.ReadOnly;
    AddGridColumns(PermitGrid, {
        {"LIMS", "Серия", "Серия", 60},
        {"LIMN", "Рег. №", "Регистрационный номер", 100},
        {"LIMD3", "Дата выдачи", "Дата выдачи", 80},
        {"LIMD1", "Действует с", "Действует с", 80},
        {"LIMD2", "Действует до", "Лимиты действуют до...", 80},
        {"DOC_NAME", "Тип документа", "Тип документа", 200},
        {"NOTE", "Примечание", "Примечание", 150},
    });
    // Columns count from 0, so 5 is DOC_NAME. It is absent from the insert and update statements,
    // so typing there could not be saved. Adjust the index if columns are moved.
    PermitGrid->Column(5)->SetReadOnly(true);
    PermitGrid->SetDataSource(PermitSource);
    // periods without permit documents and permits loaded in electronic form stand out
    PermitGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool highlight) {
        // The highlighted row keeps its own text colour so that it stays readable.
        const int kind = Permits->FieldByName(QStringLiteral("NOLIMIT"))->AsInteger();
        if (!highlight && kind == 1)
            fontColor = palette().color(QPalette::Link);
        else if (!highlight && kind == 2)
            fontColor = Qt::red;
    };

    Wastes = dataSet(QStringLiteral("LIMIT_PHSV"));
    WasteSource = new TDataSource(Wastes);
    WasteGrid = new TKVGrid(splitter);
    WasteGrid->setObjectName(QStringLiteral("WasteGrid"));
    WasteGrid->ReadOnly = true;
    // SUMMNORM and PLACEMENT are not table columns but aliases calculated in ShowWaste.
    // ResizeColumns addresses these columns by position, so a change of order must be carried over
    // there.
    AddGridColumns(WasteGrid, {
        {"KTV786", "Код по ФККО", "Код по ФККО", 90},
        {"KTV", "Код по РККО", "Код по РККО", 90},
        {"NKTV", "Наименование по РККО", "Наименование по РККО", 300},
        {"KL_OP", "КО", "Класс опасности", 30},
        {"NORM", "Образование, т", "Норматив образования, т", 90},
        {"SUMMNORM", "Хранение, т", "Лимит хранения, т", 90},
        {"PLACEMENT", "Размещение, т", "Лимит размещения, т", 90},
    });
    WasteGrid->SetDataSource(WasteSource);
    // with the wastes placed nowhere shown too, those the permit has no recipient for stand out
    WasteGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool highlight) {
        // SUPPLIERS is the row count selected in ShowWaste. A waste that has only accommodation
        // rows also counts 0 here and is shown in red.
        if (!highlight && WasteFilter() == WastesUnderOkatoOrNowhere && !Wastes->IsEmpty()
            && Wastes->FieldByName(QStringLiteral("SUPPLIERS"))->AsInteger() == 0)
            fontColor = Qt::red;
    };
    Legend = new QLabel(QStringLiteral("Легенда:<br>- разрешающие документы, введенные в блоке расчета платы<br>"
                                       "<font color=red>- разрешающие документы, загруженные в электронном виде</font><br>"
                                       "<font color=teal>- период без разрешающих документов</font>"),
                        this);
    Legend->setObjectName(QStringLiteral("Legend"));
    Legend->hide();

    OkatoPanel = new QGroupBox(QStringLiteral("Коды ОКАТО мест размещения отходов"), splitter);
    auto* okatoLayout = new QVBoxLayout(OkatoPanel);
    Okatos = dataSet(QStringLiteral("WASTE_OKATO_LIST"));
    Okatos->SelectSQL().SetText(QStringLiteral("select * from WASTE_OKATO_LIST where IDM = :pID"));
    Okatos->InsertSQL().SetText(QStringLiteral("insert into WASTE_OKATO_LIST (ID, IDM, OKATO, NAME) values (:ID, :IDM, "
                                               ":OKATO, :NAME)"));
    Okatos->DeleteSQL().SetText(QStringLiteral("delete from WASTE_OKATO_LIST where ID = :OLD_ID"));
    // The grid itself is read-only; rows come and go through addOkato and DeleteActExecute, which
    // these flags still govern.
    Okatos->CanEdit = Okatos->CanInsert = Okatos->CanDelete = writable;
    // An empty ID means a new row. It gets its key and the current permit's ID here, so addOkato
    // needs to set only the code.
    Okatos->BeforePost = [this](TDataSet* set) {
        if (set->FieldByName(QStringLiteral("ID"))->AsString().isEmpty()) {
            set->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            set->FieldByName(QStringLiteral("IDM"))->SetAsVariant(Permits->FieldByName(QStringLiteral("ID"))->AsVariant());
        }
    };
    Okatos->AfterPost = Okatos->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        ResizeColumns();
    };
    // the wastes under the current code follow it
    Okatos->AfterScroll = [this](TDataSet*) {
        // This does not loop: ShowWaste leaves Okatos alone when it is already open for the same
        // permit, so refreshing the wastes does not move the OKATO cursor again. With all wastes
        // shown the code plays no part, and the query is skipped.
        if (WasteFilter() != AllWastes)
            ShowingErrors(this, [this] {
                ShowWaitWindow();
                const auto hide = qScopeGuard([] { HideWaitWindow(); });
                ShowWaste();
            })();
    };
    OkatoSource = new TDataSource(Okatos);
    OkatoGrid = new TKVGrid(OkatoPanel);
    OkatoGrid->setObjectName(QStringLiteral("OkatoGrid"));
    OkatoGrid->ReadOnly = true;
    AddGridColumns(OkatoGrid, {{"OKATO", "ОКАТО", "Код ОКАТО места размещения", 100}, {"NAME", "Наименование", "", 300}});
    OkatoGrid->SetDataSource(OkatoSource);
    okatoLayout->addWidget(OkatoGrid);
    // Only the panel is hidden in other modes. ShowWaste opens Okatos regardless of the mode.
    OkatoPanel->setVisible(Mode == 1);
    layout->addWidget(Legend);
    for (QWidget* grid : {static_cast<QWidget*>(PermitGrid), static_cast<QWidget*>(WasteGrid), static_cast<QWidget*>(OkatoGrid)})
        RefitOnResize(grid, [this] { ResizeColumns(); });

    layout->addWidget(NewColumnStatusBar(this, StatusText, &StatusCount));
    // The action states depend on which grid has the focus and on its current row, so they are
    // polled every 300 ms instead of being updated from each place that could change them.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { UpdateStatus(); });
    idle->start(300);

    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    connect(AddAct, &QAction::triggered, this, guarded([this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, guarded([this] { DeleteActExecute(); }));
    connect(FindAct, &QAction::triggered, this, [this] {
        // With the focus outside the grids the cast gives null, and the search goes to the
        // permits.
        TKVGrid* grid = qobject_cast<TKVGrid*>(focusWidget());
        (grid ? grid : PermitGrid)->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    connect(DocumentAct, &QAction::triggered, this, guarded([this] { openDocument(); }));
    for (int item = 0; item < FilterItems.size(); ++item)
        connect(FilterItems[item], &QAction::triggered, this, guarded([this, item] { SetWasteFilter(item); }));
    connect(NoLimitAct, &QAction::triggered, this, guarded([this] { ToggleNoLimit(); }));
    connect(BackAct, &QAction::triggered, this, &QWidget::close);
    connect(HelpAct, &QAction::triggered, this, [] {
        OpenHelpFile(FS.HelpFolder + QStringLiteral("help/waste_payment.chm"), QStringLiteral("p04.htm#L01"));
    });
    // Must stay after the set-up above: opening Permits can fire hooks that use all three grids
    // and datasets.
    reopen(limitId);
    UpdateStatus();
}

// Rereads the permits and tries to return to the one with the given ID. An empty ID skips the
// search, and the result of Locate is not checked, so an ID that is no longer listed is not
// treated as an error.
void TPermissionsWnd::reopen(const QString& id)
{
    Permits->Close();
    Permits->Params().ParamByName(QStringLiteral("pKODP")).SetValue(Scope.Kodp);
    Permits->Params().ParamByName(QStringLiteral("pREG")).SetValue(Scope.Region);
    Permits->Open();
    for (const char* date : {"LIMD1", "LIMD2"}) {
        TField* field = Permits->FieldByName(QLatin1String(date));
        field->DisplayFormat = QStringLiteral("dd.MM.yyyy");
        field->EditMask = QStringLiteral("00/00/0000;1; ");
    }
    if (!id.isEmpty())
        Permits->Locate(QStringLiteral("ID"), id, TLocateOptions());
    // Called directly so that the lower lists are also refreshed when there is no permit to scroll
    // to.
    ShowWaste();
}

// Brings both lower lists in line with the current permit. Okatos has to be settled first, because
// its current code is a parameter of the wastes query.
void TPermissionsWnd::ShowWaste()
{
    // With no permits there is no row to read a key from, so the queries run with ID 0.
    const QVariant id = Permits->IsEmpty() ? QVariant(QStringLiteral("0")) : Permits->FieldByName(QStringLiteral("ID"))->AsVariant();
    // Reopening only on a change of permit keeps the user's place among the codes and lets the
    // Okatos scroll hook call this method without reopening the set again.
    if (!Okatos->Active() || Okatos->Params().ParamByName(QStringLiteral("pID")).AsString() != id.toString()) {
        Okatos->Close();
        Okatos->Params().ParamByName(QStringLiteral("pID")).SetValue(id);
        Okatos->Open();
    }
    // PLACEMENT starts from the supplier amounts, or from NORMB when they are absent or add up to
    // 0, and then adds the accommodation amounts with PLACE 2 and YEAR_ 0. With NORMB 5 and
    // accommodation 3, suppliers totalling 4 give 4 + 3 = 7, while suppliers totalling 0 give 5 +
    // 3 = 8. The coalesce calls turn missing amounts into 0, so one null does not blank the whole
    // sum.
    QString sql = QStringLiteral(
        "select L.*, coalesce(L.NORML, 0) + coalesce(L.NORMLS, 0) SUMMNORM, "
        "coalesce(nullif((select sum(S.FACT) from WASTE_SUPPLIERS S where S.IDM = L.ID_WASTE and S.ID_LIMIT = "
        "L.ID_LIMIT), 0), L.NORMB, 0) + coalesce((select sum(A.FACT) from WASTE_ACCOMODATION A where A.PLACE = 2 "
        "and A.YEAR_ = 0 and A.IDM = L.ID_WASTE and A.ID_LIMIT = L.ID_LIMIT), 0) PLACEMENT, "
        "(select count(*) from WASTE_SUPPLIERS S where S.ID_LIMIT = L.ID_LIMIT and S.IDM = L.ID_WASTE) SUPPLIERS "
        "from LIMIT_PHSV L where L.ID_LIMIT = :pID");
    // Without OKATO codes there is no value for :pOKATO, so all wastes are shown whichever item is
    // checked.
    const int filter = Okatos->IsEmpty() ? AllWastes : WasteFilter();
    // The outer brackets in the second case matter: "and" binds tighter than "or", so without them
    // wastes placed nowhere would be listed from other permits too.
    if (filter == WastesUnderOkato)
        sql += QStringLiteral(" and ") + PlacedUnderOkato;
    else if (filter == WastesUnderOkatoOrNowhere)
        sql += QStringLiteral(" and (") + PlacedUnderOkato + QStringLiteral(" or (") + PlacedNowhere + QStringLiteral("))");
    Wastes->Close();
    Wastes->SelectSQL().SetText(sql + QStringLiteral(" order by L.KTV"));
    Wastes->Params().ParamByName(QStringLiteral("pID")).SetValue(id);
    // The parameter exists only in the filtered texts, so it is set only for them.
    if (filter != AllWastes)
        Wastes->Params().ParamByName(QStringLiteral("pOKATO")).SetValue(Okatos->FieldByName(QStringLiteral("OKATO"))->AsVariant());
    Wastes->Open();
}

// The position of the checked item is the enum value, so no separate field has to be kept in step
// with the menu.
int TPermissionsWnd::WasteFilter() const
{
    for (int item = 0; item < FilterItems.size(); ++item)
        if (FilterItems[item]->isChecked())
            return item;
    return AllWastes;
}

// A position outside the menu, such as 7, falls back to the first item, all wastes. The item is
// checked before ShowWaste runs because the query reads the filter from the check marks.
void TPermissionsWnd::SetWasteFilter(int item)
{
    FilterItems.value(item, FilterItems.front())->setChecked(true);
    ShowWaitWindow();
    const auto hide = qScopeGuard([] { HideWaitWindow(); });
    ShowWaste();
    ResizeColumns();
    Legend->setVisible(WasteFilter() == WastesUnderOkatoOrNowhere);
}

// The focused grid decides what is added. Clicking a toolbar button does not disturb this, as a
// QToolButton takes the focus by Tab, not by mouse.
void TPermissionsWnd::AddActExecute()
{
    if (focusWidget() == OkatoGrid)
        addOkato();
    else
        AddPermit();
}

void TPermissionsWnd::addOkato()
{
    // The new row stores the permit's ID, so a permit with a key has to be current.
    if (!HasId(Permits))
        return;
    const QString code = PickFromClassifier(QStringLiteral("klokato"));
    CloseClassifier();
    // A cancelled choice, or a code this permit already has, ends here without a message. The same
    // code may still be listed under another permit.
    if (code.isEmpty()
        || DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_OKATO_LIST where OKATO = :pOKATO and IDM = :pIDM"),
                               {code, Permits->FieldByName(QStringLiteral("ID"))->AsVariant()})
                   .toInt()
               != 0)
        return;
    // Only the code is set; the BeforePost hook supplies ID and IDM, and AfterPost commits. The
    // set is then read again so that the grid shows the row as stored.
    Okatos->Append();
    Okatos->FieldByName(QStringLiteral("OKATO"))->SetAsString(code);
    Okatos->Post();
    Okatos->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TPermissionsWnd::DeleteActExecute()
{
    // Any focus other than the OKATO grid means the permit, the same split as in AddActExecute.
    if (focusWidget() != OkatoGrid) {
        DeletePermit();
        return;
    }
    if (!HasId(Okatos))
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Внимание"),
                    QStringLiteral("Удалить ") + Okatos->FieldByName(QStringLiteral("OKATO"))->AsString() + QLatin1Char(' ')
                        + Okatos->FieldByName(QStringLiteral("NAME"))->AsString() + QLatin1Char('?'),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() == QMessageBox::Yes)
        Okatos->Delete();
}

void TPermissionsWnd::openDocument()
{
    if (!HasId(Permits))
        return;
    // The ID is kept in a local because reopen closes the dataset it was read from.
    const QString id = Permits->FieldByName(QStringLiteral("ID"))->AsString();
    // The two values are filled in one after the other: with AppType 2 and ID 17 the text becomes
    // "5447;2;;;17". The number of semicolons fixes each value's position and must be kept.
    ShowOtherModuleTask(FS.ConnectUser, FS.ConnectPassword, FS.ConnectDatabase, Scope.Kodp, QStringLiteral("0000"),
                        Scope.Region, QStringLiteral("5447;%1;;;%2").arg(FS.AppType).arg(id), QStringLiteral("limit.dll"));
    // The document can be edited in the other module, so the permits are read again and the same
    // one is looked up.
    reopen(id);
}

// Runs on each timer tick, so it must stay cheap and must not let the record count fail into the
// event loop; an error there just blanks the count. The count is also blank when no grid has the
// focus.
void TPermissionsWnd::UpdateStatus()
{
    auto* grid = qobject_cast<TKVGrid*>(focusWidget());
    try {
        TDataSet* rows = grid == PermitGrid ? static_cast<TDataSet*>(Permits)
                         : grid == WasteGrid ? static_cast<TDataSet*>(Wastes)
                         : grid == OkatoGrid ? static_cast<TDataSet*>(Okatos)
                                             : nullptr;
        StatusCount->setText(rows && rows->Active() ? QString::number(rows->RecordCount()) : QString());
    } catch (const std::exception&) {
        StatusCount->clear();
    }
    const bool writable = !FS.ReadOnly;
    const bool permit = HasId(Permits);
    // An OKATO code needs a permit to belong to, whereas a permit can be added to an empty list.
    // Deleting needs a current row with a key in whichever list the focus selects.
    AddAct->setEnabled(writable && (grid != OkatoGrid || permit));
    DelAct->setEnabled(writable && ((grid == OkatoGrid && HasId(Okatos)) || (grid != OkatoGrid && permit)));
    // A period marked as having no permit documents (NOLIMIT 1) has nothing to open.
    DocumentAct->setEnabled(writable && permit && Permits->FieldByName(QStringLiteral("NOLIMIT"))->AsInteger() != 1);
    FilterButton->setEnabled(Okatos->Active() && !Okatos->IsEmpty());
}

void TPermissionsWnd::ResizeColumns()
{
    FitFieldColumn(PermitGrid, QStringLiteral("NOTE"), 20, 40);
    // the name beside the codes, the class and the three amounts (as wide as the generation's)
    WasteGrid->Column(2)->SetTitle(width() <= 700 ? QStringLiteral("Наименование") : QStringLiteral("Наименование по РККО"));
    // The fourth column's width stands for all three amount columns. With the initial widths this
    // is 90 + 90 + 30 + 3 * 90 = 480, so a viewport of 1000 leaves 1000 - 480 - 20 = 500 for the
    // name. The name never gets less than 40.
    const int others = WasteGrid->Column(0)->Width() + WasteGrid->Column(1)->Width() + WasteGrid->Column(3)->Width()
                       + 3 * WasteGrid->Column(4)->Width();
    WasteGrid->Column(2)->SetWidth(std::max(40, WasteGrid->viewport()->width() - others - 20));
    FitFieldColumn(OkatoGrid, QStringLiteral("NAME"), 15, 40);
}

// Creates a permit with suggested dates and posts it at once; the user fills in the series and
// number afterwards. The key is made here, before Post, because beforePost reads it and the
// journal record needs it.
void TPermissionsWnd::AddPermit()
{
    const auto [start, end] = NewPermitDates(Scope, QDate::currentDate());
    const QString id = DM->NewId();
    Permits->Append();
    const auto set = [this](const char* field, const QVariant& value) {
        Permits->FieldByName(QLatin1String(field))->SetAsVariant(value);
    };
    set("ID", id);
    set("KODP", Scope.Kodp);
    set("REG", Scope.Region);
    set("YEAR_", Scope.Year);
    set("NOLIMIT", 0);
    set("IDPOL", -1);
    set("KECW", 1);
    set("LIMD1", start);
    set("LIMD2", end);
    // Runs beforePost, which may throw. The journal record below is then not written, so it covers
    // only permits that were really added.
    Permits->Post();
    DM->WriteJournalRecord(QStringLiteral("Расчет платы, блок \"Отходы\", добавлен лимит ра размещение отходов № ") +
                               Permits->FieldByName(QStringLiteral("LIMN"))->AsString() + QStringLiteral(" действует с ") +
                               start.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" по ") +
                               end.toString(QStringLiteral("dd.MM.yyyy")),
                           Task, PermitTable, id, 0);
}

// Checks and completes a permit before it is written, for new rows, grid edits and ToggleNoLimit
// alike. The order is: refuse a bad period, fill in an empty end date, then settle the fee
// calculations that the new period leaves out. An EAbort thrown here stops the post.
void TPermissionsWnd::beforePost()
{
    TField* startField = Permits->FieldByName(QStringLiteral("LIMD1"));
    TField* endField = Permits->FieldByName(QStringLiteral("LIMD2"));
    // A null field becomes an invalid QDate, which is how the checks below receive a missing date.
    const QDate start = startField->IsNull() ? QDate() : startField->AsVariant().toDate();
    QDate end = endField->IsNull() ? QDate() : endField->AsVariant().toDate();
    const QString id = Permits->FieldByName(QStringLiteral("ID"))->AsString();
    const QString refusal = PermitPeriodRefusal(Scope, id, start, end);
    if (!refusal.isEmpty()) {
        Warn(this, QStringLiteral("Внимание!"), refusal);
        throw EAbort();
    }
    // An empty end date takes the local value as it stands after the period check, so the row and
    // the year check below work with the same end.
    if (endField->IsNull())
        endField->SetAsVariant(end);
    bool changed = false;
    // The call reports through its last argument whether there is anything to ask about; if not,
    // the post goes on silently.
    const QList<int> years = YearsLeftOut(id, start, end, changed);
    if (!changed)
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание!"),
                    QStringLiteral("При изменении периода действия лимита все расчеты платы по данному лимиту,\r\n"
                                   "которые выходят за границы нового периода действия лимита должны быть "
                                   "очищены!\r\nОчистить?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    // Yes clears the calculations of the years left out and posts, No posts and leaves them in
    // place, and Cancel gives up the post. Closing the box with Escape counts as Cancel.
    const int answer = box.exec();
    if (answer == QMessageBox::Cancel)
        throw EAbort();
    if (answer == QMessageBox::Yes)
        DeleteFeeYears(id, years);
}

// Switches the mark for a period without permit documents on or off. Marking overwrites the note
// and unmarking empties it, so an earlier note does not come back. The final Post goes through
// beforePost, so the period is checked here too.
void TPermissionsWnd::ToggleNoLimit()
{
    if (Permits->IsEmpty())
        return;
    // Comes before the fields are touched, because the BeforeEdit hook may refuse the change by
    // throwing.
    Permits->Edit();
    if (Permits->FieldByName(QStringLiteral("NOLIMIT"))->AsInteger() == 1) {
        Permits->FieldByName(QStringLiteral("NOLIMIT"))->Clear();
        Permits->FieldByName(QStringLiteral("NOTE"))->Clear();
    } else {
        Permits->FieldByName(QStringLiteral("NOLIMIT"))->SetAsInteger(1);
        Permits->FieldByName(QStringLiteral("NOTE"))->SetAsString(QStringLiteral("без лимитов"));
    }
    Permits->Post();
}

void TPermissionsWnd::DeletePermit()
{
    if (Permits->IsEmpty())
        return;
    const QString id = Permits->FieldByName(QStringLiteral("ID"))->AsString();
    const QString number = Permits->FieldByName(QStringLiteral("LIMN"))->AsString();
    const QString start = DateText(Permits->FieldByName(QStringLiteral("LIMD1")));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Внимание"),
                    QStringLiteral("Удалить ") + number + QStringLiteral(" от ") + start + QLatin1Char('?'),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    // Written before Delete because the end date is still read from the row about to go. The last
    // argument is 1 here and 0 in AddPermit.
    DM->WriteJournalRecord(QStringLiteral("Расчет платы, блок \"Отходы\", удален лимит ра размещение отходов № ") +
                               number + QStringLiteral(" действует с ") + start + QStringLiteral(" по ") +
                               DateText(Permits->FieldByName(QStringLiteral("LIMD2"))),
                           Task, PermitTable, id, 1);
    Permits->Delete();
}

void TPermissionsWnd::closeEvent(QCloseEvent* event)
{
    bool closing = false;   // a refused post keeps the window open
    ShowingErrors(this, [this, &closing] {
        // Going back to all wastes first makes the Okatos scroll hook do nothing, so the posts
        // below do not start filtered queries in a closing window.
        FilterItems.front()->setChecked(true);
        // Post is called only for a set in edit or insert state; a set that is merely being
        // browsed has nothing to save.
        for (TkvIBDataSet* set : {Okatos, Permits})
            if (set->Active() && (set->State() == dsEdit || set->State() == dsInsert))
                set->Post();
        // A positive result means the list on screen is out of date, so it is read again around
        // the current permit.
        if (!FS.ReadOnly && InsertNoLimit(Scope) > 0)
            reopen(Permits->IsEmpty() ? QString() : Permits->FieldByName(QStringLiteral("ID"))->AsString());
        // Must remain the last step: an exception from anything above skips it, and the close is
        // then ignored.
        closing = true;
    })();
    if (!closing) {
        event->ignore();
        return;
    }
    TVestraForm::closeEvent(event);
}

// The constructor loads the data, so the wait window covers it. It has to be hidden before exec,
// which does not return until the user closes the window.
void ShowPermissionsWindow(const QString& region, int year, int mode, const QString& limitId)
{
    ShowWaitWindow();
    TPermissionsWnd window(nullptr, region, year, mode, limitId);
    window.setWindowState(Qt::WindowMaximized);
    HideWaitWindow();
    window.exec();
}

// Lets other code open the window by name with positional arguments: region, year, mode, permit
// ID. Missing ones turn into an empty string or 0, so a call with only region and year opens in
// mode 0, without the OKATO panel and with no permit looked up. The result 1 is returned after the
// window is closed.
void RegisterPermissionsWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowPermissionsWindow"), [](const QVariantList& args) {
        ShowPermissionsWindow(args.value(0).toString(), args.value(1).toInt(), args.value(2).toInt(),
                              args.value(3).toString());
        return QVariant(1);
    });
}

}   // namespace feecalc
