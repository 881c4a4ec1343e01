/*
 * Shows and edits where the current waste of a summary limit is placed: burial and storage, each
 * on other owners' objects or on own ones. One data set per placement kind follows the window's
 * current waste row; three grids show them, the two storage sets taking turns in one grid.
 * Commands enter through Run, which finds the kind from the grid and hands over to the pickers or
 * the deletion. Before a row is posted its keys are filled in; after a change the waste rows are
 * re-queried, since their totals come from the database. Tabs, storage radio buttons and grid stay
 * in step through one guard flag.
 */
#include "modules/waste/ui/limits/SummaryPlacement.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/WasteUnits.h"
#include "modules/waste/core/limits/CapacityPlacement.h"
#include "modules/waste/core/limits/LimitRows.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/core/limits/LimitYears.h"
#include "modules/waste/core/limits/SummaryLimitRows.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/limits/PlacementPageKit.h"
#include "modules/waste/ui/limits/StoreSelectorWnd.h"
#include "modules/waste/ui/limits/SummaryLimitWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace waste {

namespace {

const QString MarkPicture = QStringLiteral("✔");
// Six decimals are shown even for round figures, so 1.5 reads 1.500000.
const QString AmountFormat = QStringLiteral("#0.000000");
// No unit's headings are shown yet.
const QString UnitNotShown = QStringLiteral("?");
// The first year column of each burial grid.
constexpr int OthersYearColumn = 10;
// Both constants equal the number of columns added ahead of addYearColumns: ten in buildOthersPage
// (0 to 9) and nine in buildOwnPage (0 to 8). A column inserted there must move the constant too,
// or ShowCaptions would title and lock the wrong columns.
constexpr int OwnYearColumn = 9;

// The text is set after the default action because QToolButton takes its text from the action when
// that is assigned.
QToolButton* smallButton(QWidget* parent, QAction* action, const QString& name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setDefaultAction(action);
    button->setText(text);
    return button;
}

// The number is padded to two digits: year 1 gives FACT01 and year 10 gives FACT10.
QByteArray yearField(int year)
{
    return QStringLiteral("FACT%1").arg(year, 2, 10, QLatin1Char('0')).toLatin1();
}

// The columns start with empty titles; ShowCaptions names them once the period of the limit is
// known.
void addYearColumns(TKVGrid* grid)
{
    for (int year = 1; year <= LimitYearColumns; ++year)
        AddGridColumns(grid, {{yearField(year).constData(), "", "", 90}});
}

// The headings of the declared and limit columns by the waste's unit.
QString unitSuffix(const QString& unit)
{
    // A code that matches none of the three units gets no suffix, so the heading stays a bare
    // word.
    switch (unit.toInt()) {
    case CubicMetreUnit: return QStringLiteral(", м3");
    case TonneUnit: return QStringLiteral(", т.");
    case PieceUnit: return QStringLiteral(", шт");
    default: return QString();
    }
}

}   // namespace

// The order of the steps matters: the sources wrap the sets, and the pages need both the sources
// and the actions. The window's WasteSource must exist beforehand, as createSet and the page
// builders bind to it. The closing SetPage already reaches the window's UpdateActions, before the
// caller has received a pointer to this object.
TSummaryPlacement::TSummaryPlacement(TsNewLimitWnd& window, QWidget* parent) : QWidget(parent), window_(window)
{
    setObjectName(QStringLiteral("SummaryPlacement"));
    Others = createSet(TPlacementKind::OthersBurial);
    OthersStorage = createSet(TPlacementKind::OthersStorage);
    Own = createSet(TPlacementKind::OwnBurial);
    OwnStorage = createSet(TPlacementKind::OwnStorage);
    othersSource_ = new TDataSource(Others);
    othersStorageSource_ = new TDataSource(OthersStorage);
    ownSource_ = new TDataSource(Own);
    ownStorageSource_ = new TDataSource(OwnStorage);
    // Only calls without a field are answered; a change within a single field leaves the panel
    // alone. The burial sets refresh the headings and the eco label as well, while the storage
    // sets below need only the commands updated.
    for (TDataSource* source : {othersSource_, ownSource_})
        source->OnDataChange = [this](TDataSource*, TField* field) {
            if (!field)
                refreshPanel();
        };
    for (TDataSource* source : {othersStorageSource_, ownStorageSource_})
        source->OnDataChange = [this](TDataSource*, TField* field) {
            if (!field)
                UpdateActions();
        };

    const auto action = [this](const QString& caption, const char* name, const QString& hint, auto slot) {
        QAction* created = AddWindowAction(&window_, caption, name, QKeySequence(), slot);
        created->setToolTip(hint);
        return created;
    };
    AnalizAct = action(QStringLiteral("Анализ"), "AnalizAct", QStringLiteral("Анализ наполняемости полигонов"), [this] { AnalyseLandfill(); });
    OwnerAct = action(QStringLiteral("..."), "OwnerAct", QStringLiteral("Выбор принадлежности объекта размещения"), [this] { PickOwner(); });
    ClearOwnerAct = action(QStringLiteral("X"), "ClearOwnerAct", QStringLiteral("Очистить значение"), [this] { ClearOwner(); });
    // Run finds the capacity item by its position, 1, to hide it, so the plain item must stay
    // first and the capacity item second.
    OwnAddMenu = new QMenu(this);
    OwnAddMenu->setObjectName(QStringLiteral("OwnAddMenu"));
    QAction* plain = OwnAddMenu->addAction(QStringLiteral("без нормирования"));
    plain->setObjectName(QStringLiteral("OwnWithoutCapacityItem"));
    connect(plain, &QAction::triggered, this, ShowingErrors(this, [this] { PickRegister(TPlacementKind::OwnBurial, true); }));
    QAction* byCapacity = OwnAddMenu->addAction(QStringLiteral("с нормированием"));
    byCapacity->setObjectName(QStringLiteral("OwnByCapacityItem"));
    connect(byCapacity, &QAction::triggered, this, ShowingErrors(this, [this] { PlaceByCapacity(); }));
    buildPages();
    SetPage(ppOthersBurial);
}

// Takes everything apart from the outside in: grids and editors let go of the sources, the sets
// drop their handler and their link to the waste rows, and only then are the sources deleted.
// Deleting them earlier would leave controls pointing at freed objects. The sets themselves are
// not deleted here.
TSummaryPlacement::~TSummaryPlacement()
{
    for (TKVGrid* grid : {OthersGrid, OwnGrid, StorageGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TkvIBDataSet* set : {Others, OthersStorage, Own, OwnStorage}) {
        set->AfterScroll = nullptr;
        set->SetDataSource(nullptr);
    }
    for (TDataSource* source : {othersSource_, othersStorageSource_, ownSource_, ownStorageSource_})
        delete source;
    ChosenObjects.reset();
}

QString TSummaryPlacement::wasteText(const char* field) const
{
    return CurrentText(window_.Wastes, field);
}

QString TSummaryPlacement::limitText(const char* field) const
{
    return CurrentText(window_.Limit, field);
}

// Own storage leaves the switch and shares the final return, so each path yields a set.
TkvIBDataSet* TSummaryPlacement::dataSet(TPlacementKind kind) const
{
    switch (kind) {
    case TPlacementKind::OthersBurial: return Others;
    case TPlacementKind::OthersStorage: return OthersStorage;
    case TPlacementKind::OwnBurial: return Own;
    case TPlacementKind::OwnStorage: break;
    }
    return OwnStorage;
}

// The radio buttons, not the tab, decide which storage set is current, so ShowStorage has to keep
// them in step with the grid.
TPlacementKind TSummaryPlacement::storageKind() const
{
    return OwnStorageRadio->isChecked() ? TPlacementKind::OwnStorage : TPlacementKind::OthersStorage;
}

TkvIBDataSet* TSummaryPlacement::Storage() const
{
    return dataSet(storageKind());
}

// For a null or foreign grid the answer is false and kind is left untouched, so a caller may read
// kind only after a true answer.
bool TSummaryPlacement::placementGrid(TKVGrid* grid, TPlacementKind& kind) const
{
    if (!grid)
        return false;
    if (grid == OthersGrid)
        kind = TPlacementKind::OthersBurial;
    else if (grid == OwnGrid)
        kind = TPlacementKind::OwnBurial;
    else if (grid == StorageGrid)
        kind = storageKind();
    else
        return false;
    return true;
}

// Builds the set of one kind with its calculated fields and handlers. The kind is captured in each
// handler, which lets one set of methods serve all four.
TkvIBDataSet* TSummaryPlacement::createSet(TPlacementKind kind)
{
    TkvIBDataSet* set = window_.CreateInventoryDataSet(PlacementTable(kind), PlacementTable(kind),
                                                       [this, kind](TDataSet* row) { afterChange(kind, row); });
    const auto amount = [set](const char* name) { set->AddField<TFloatField>(QString::fromLatin1(name), fkCalculated)->DisplayFormat = AmountFormat; };
    const auto text = [set](const char* name, int size) { set->AddField<TStringField>(QString::fromLatin1(name), fkCalculated)->Size = size; };
    // The cases fall through on purpose, from the richest kind to the poorest: own burial gets the
    // eco, code and name texts plus all amounts, burial on others' objects the declared and free
    // amounts, storage there only FREET and FREEM, and own storage nothing.
    switch (kind) {
    case TPlacementKind::OwnBurial:
        text("isEco", 20);
        text("sCODE", 20);
        text("sNAME", 500);
        [[fallthrough]];
    case TPlacementKind::OthersBurial:
        amount("ZFACT");
        amount("ZKOLS");
        [[fallthrough]];
    case TPlacementKind::OthersStorage:
        amount("FREET");
        amount("FREEM");
        break;
    case TPlacementKind::OwnStorage:
        break;
    }
    set->SetDataSource(window_.WasteSource);
    // Stops an edit of a locked limit whichever way it began, typing in a grid included.
    // RefuseElectronic has already told the user why, so the abort needs no message of its own.
    set->BeforeEdit = [this](TDataSet*) {
        if (window_.RefuseElectronic())
            throw EAbort();
    };
    set->BeforePost = [this, kind](TDataSet* row) { fillDefaults(kind, row); };
    // the figures read the database; typing a limit does not change them
    set->AutoCalcFields = false;
    set->OnCalcFields = [this, kind](TDataSet* row) { calculate(kind, row); };
    return set;
}

// Runs before each post. An empty ID marks a new row, which gets its keys and defaults once; the
// registered object is looked up on later posts too, because the number may have been changed
// since.
void TSummaryPlacement::fillDefaults(TPlacementKind kind, TDataSet* row)
{
    const auto field = [row](const char* name) { return row->FieldByName(QString::fromLatin1(name)); };
    if (field("ID")->IsNull()) {
        field("ID")->SetAsString(DM->NewId());
        field("IDM")->SetAsString(wasteText("ID_WASTE"));
        field("ID_LIMIT")->SetAsString(limitText("ID"));
        // Own storage rows have columns of their own: unit, enterprise, region and two fixed
        // codes. The other kinds start with both conditions at "0", which UpdateActions shows as
        // unticked boxes.
        if (kind == TPlacementKind::OwnStorage) {
            field("KEI")->SetAsString(wasteText("KEI"));
            field("KODP")->SetAsString(WS.Kodp);
            field("REG")->SetAsString(WS.Region);
            field("KSX")->SetAsInteger(19);
            field("MODE")->SetAsInteger(1);
        } else {
            field("USL1")->SetAsString(QStringLiteral("0"));
            field("USL2")->SetAsString(QStringLiteral("0"));
        }
        // PLACE tells the other three kinds apart: 0 for burial on others' objects, 3 for storage
        // there, 2 for own burial. Own storage has no such mark.
        switch (kind) {
        case TPlacementKind::OthersBurial: field("PLACE")->SetAsInteger(0); break;
        case TPlacementKind::OthersStorage: field("PLACE")->SetAsInteger(3); break;
        case TPlacementKind::OwnBurial:
            field("KEI")->SetAsString(wasteText("KEI"));
            field("PLACE")->SetAsInteger(2);
            field("YEAR_")->SetAsInteger(0);
            break;
        case TPlacementKind::OwnStorage: break;
        }
    }
    if (kind == TPlacementKind::OthersBurial || kind == TPlacementKind::OthersStorage) {
        // A part that is empty or not a number counts as 0. When the four parts lead to no
        // registered object, ID_POLIG keeps the value it had.
        const auto part = [&field](const char* name) { return field(name)->AsString().toLongLong(); };
        const QString registered = RegisteredObjectId(part("RGN0"), part("RGN1"), part("RGN2"), part("NOB"));
        if (!registered.isEmpty())
            field("ID_POLIG")->SetAsString(registered);
    }
}

// Gathers the keys of the waste, the limit and the row, lets PlacementFigures work out the amounts
// and copies them into the calculated fields. Own storage has no such fields, and without a waste
// row there is nothing to look up.
void TSummaryPlacement::calculate(TPlacementKind kind, TDataSet* row)
{
    if (kind == TPlacementKind::OwnStorage || !HasRows(window_.Wastes))
        return;
    // The kinds do not share all columns, so a column missing from this set reads as empty text
    // instead of failing.
    const auto text = [row](const char* name) {
        TField* field = row->FindField(QString::fromLatin1(name));
        return field ? field->AsString() : QString();
    };
    TPlacementRowKeys keys;
    keys.Kind = kind;
    keys.WasteId = wasteText("ID_WASTE");
    keys.HazardClass = window_.Wastes->FieldByName(QStringLiteral("KL_OP"))->AsVariant();
    keys.RkkoCode = wasteText("KTV");
    keys.ProjectId = limitText("ID_LIMIT");
    // Only the year of the limit's start is used: a limit from 1 March 2015 gives 2015. Without a
    // limit or a start date the key keeps its default.
    if (HasRows(window_.Limit) && !window_.Limit->FieldByName(QStringLiteral("LIMD1"))->IsNull())
        keys.LimitYear = DateToQt(window_.Limit->FieldByName(QStringLiteral("LIMD1"))->AsDateTime()).year();
    keys.Region = WS.Region;
    keys.ObjectId = text("ID_POLIG");
    keys.ContractId = text("IDDOG");
    keys.KindCode = text("KOBR");
    keys.KindName = text("NKOBR");
    keys.ObjectKindCode = text("KOBRP");
    keys.ObjectName = text("POLIG_NAME");
    const TPlacementFigures figures = PlacementFigures(keys);
    // A null figure is not written, and a field this set lacks is skipped.
    const auto put = [row](const char* name, const QVariant& value) {
        if (TField* field = row->FindField(QString::fromLatin1(name)); field && !value.isNull())
            field->SetAsVariant(value);
    };
    put("FREET", figures.FreeTonnes);
    put("FREEM", figures.FreeCubicMetres);
    // Mirrors createSet: storage on others' objects has only the two free amounts.
    if (kind == TPlacementKind::OthersStorage)
        return;
    put("ZFACT", figures.DeclaredTonnes);
    put("ZKOLS", figures.DeclaredQuantity);
    if (kind == TPlacementKind::OwnBurial) {
        put("isEco", figures.Eco);
        put("sCODE", figures.Code);
        put("sNAME", figures.Name);
    }
}

// Brings the totals of the waste row up to date after a placement row has changed, then returns to
// that row.
void TSummaryPlacement::afterChange(TPlacementKind kind, TDataSet* row)
{
    // The ID is read first, because re-querying the wastes can move the placement set off the row
    // it stood on.
    const QString id = row->FieldByName(QStringLiteral("ID"))->AsString();
    // The recount must come before the waste rows are read again, or they would show the old
    // storage totals.
    if (kind == TPlacementKind::OwnStorage)
        RecountStorageTotals(wasteText("ID_WASTE"), limitText("ID"));
    // the waste row's totals come from the database
    window_.Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    TkvIBDataSet* set = dataSet(kind);
    if (HasRows(set) && !id.isEmpty())
        set->Locate(QStringLiteral("ID"), id, {});
}

// All four sets are opened whichever page is in front, so switching pages needs no query here.
// Call it once the window's wastes and limit are available, since the calculated fields read both.
void TSummaryPlacement::Open()
{
    for (TPlacementKind kind : {TPlacementKind::OthersBurial, TPlacementKind::OthersStorage, TPlacementKind::OwnBurial,
                                TPlacementKind::OwnStorage})
        OpenNamed(dataSet(kind), PlacementRowsSelect(kind));
    refreshPanel();
}

// True means refused: the waste has no unit and the user has been told.
bool TSummaryPlacement::refuseNoUnit()
{
    if (HasUnit(wasteText("KEI")))
        return false;
    QMessageBox::warning(&window_, NoUnitCaption, NoUnitMessage);
    return true;
}

// The answer tells whether the command was meant for these grids, not whether it did anything: a
// read-only window or a locked limit still answers true, which keeps the caller from applying the
// command to its own rows.
bool TSummaryPlacement::Run(TPlacementCommand command, TKVGrid* grid)
{
    TPlacementKind kind;
    if (!placementGrid(grid, kind))
        return false;
    // the burial grids leave the marks to the waste rows
    if (command == TPlacementCommand::Check) {
        // Marking is settled before the general tests below; ToggleStorageMark makes its own, and
        // the edit it starts passes through the BeforeEdit lock.
        if (grid != StorageGrid)
            return false;
        ToggleStorageMark();
        return true;
    }
    if (WS.ReadOnly || !HasRows(window_.Wastes) || window_.RefuseElectronic())
        return true;
    // Values still being typed are posted first, so a picker or a deletion works on a settled row.
    FinishEditing();
    switch (command) {
    case TPlacementCommand::Add:
        if (kind == TPlacementKind::OwnBurial) {
            // The capacity item is offered for task "2" only. popup returns at once, so the row is
            // added later, when the user triggers an item.
            OwnAddMenu->actions().value(1)->setVisible(WS.TaskValue == QLatin1String("2"));
            OwnAddMenu->popup(QCursor::pos());
        } else {
            PickRegister(kind, true);
        }
        break;
    case TPlacementCommand::Select:
        select(kind, grid);
        break;
    case TPlacementCommand::Delete:
        deleteRow(kind);
        break;
    // Already handled above; the case keeps the switch complete.
    case TPlacementCommand::Check:
        break;
    }
    return true;
}

// The focused column decides what is picked: GRORO or GRORO2 opens the object register, a code or
// name column the catalogue of object kinds. In any other column the command does nothing.
void TSummaryPlacement::select(TPlacementKind kind, TKVGrid* grid)
{
    if (!HasRows(dataSet(kind)))
        return;
    const QString field = grid->SelectedField() ? grid->SelectedField()->FieldName : QString();
    if (field == QLatin1String("GRORO") || field == QLatin1String("GRORO2"))
        PickRegister(kind, false);
    else if (field == QLatin1String("KOBR") || field == QLatin1String("NKOBR") || field == QLatin1String("sCODE") ||
             field == QLatin1String("sNAME"))
        PickObjectKind(kind);
}

// Puts a register number into a new row or the current one. A waste without a unit is refused
// before the selector opens. With insert false and an empty set a row is inserted all the same, as
// there is none to change.
void TSummaryPlacement::PickRegister(TPlacementKind kind, bool insert)
{
    if (WS.ReadOnly || !HasRows(window_.Wastes) || refuseNoUnit())
        return;
    TkvIBDataSet* set = dataSet(kind);
    const QString field = PlacementRegisterField(kind);
    // A new row passes no current number to the selector; a change passes the one already held.
    const QString current = insert ? QString() : CurrentText(set, field.toLatin1().constData());
    const QString number = RunOpener(QStringLiteral("SelectGroroObject"), {current, QString(), 0, 1, 1, 1}).trimmed();
    if (number.isEmpty())
        return;
    if (insert || !HasRows(set))
        window_.InsertRow(set);
    else
        EditUnlessEditing(set);
    set->FieldByName(field)->SetAsString(number);
    // the own burial grid shows GRORO: the chosen number is kept in both columns
    if (kind == TPlacementKind::OwnBurial)
        set->FieldByName(QStringLiteral("GRORO"))->SetAsString(number);
    // The state has to be read before Post, which ends the insert. The journal note comes after
    // it, because fillDefaults gives the row its ID only while posting. Changes of an existing row
    // are not journalled here.
    const bool fresh = set->State() == dsInsert;
    set->Post();
    if (fresh && kind == TPlacementKind::OwnBurial)
        DM->WriteJournalRecord(PlacementAddedNote(CurrentText(Own, "POLIG_NAME"), wasteText("KTV"), wasteText("NKTV"), limitText("LIMN")),
                               LimitJournalTask, QStringLiteral("WASTE_ACCOMODATION"), CurrentText(Own, "ID"), 0);
}

// Changes only the code of the current row and never inserts one; an empty choice leaves the row
// as it was.
void TSummaryPlacement::PickObjectKind(TPlacementKind kind)
{
    TkvIBDataSet* set = dataSet(kind);
    if (WS.ReadOnly || !HasRows(set))
        return;
    const QString code = PickCatalogue(QStringLiteral("klobro"), 0, 1, QString(), CurrentText(set, "KOBR"));
    if (code.isEmpty())
        return;
    EditUnlessEditing(set);
    set->FieldByName(QStringLiteral("KOBR"))->SetAsString(code);
    set->Post();
}

// Gives the chosen owner to the burial rows on others' objects and to the limit itself. It works
// in application type 2 only, and nothing is written when there are no such rows.
void TSummaryPlacement::PickOwner()
{
    if (WS.ReadOnly || WS.AppType != 2 || !HasRows(window_.Wastes) || window_.RefuseElectronic())
        return;
    const QString owner = PickCatalogue(QStringLiteral("spisok"), 1, 1, QString(), CurrentText(Others, "KODP_P"));
    if (owner.isEmpty() || !HasRows(Others))
        return;
    // The row is remembered so that the user is back on it after the owner and the limit have been
    // posted.
    const QString row = CurrentText(Others, "ID");
    PostPlacementOwner(Others, owner);
    EditUnlessEditing(window_.Limit);
    window_.Limit->FieldByName(QStringLiteral("KODP_P"))->SetAsString(owner);
    window_.Limit->Post();
    if (HasRows(Others))
        Others->Locate(QStringLiteral("ID"), row, {});
}

// Clears the owner of the current row only; the owner stored in the limit by PickOwner stays.
void TSummaryPlacement::ClearOwner()
{
    if (WS.ReadOnly || WS.AppType != 2 || CurrentText(Others, "KODP_P").isEmpty())
        return;
    EditUnlessEditing(Others);
    Others->FieldByName(QStringLiteral("KODP_P"))->Clear();
    Others->Post();
}

// Names what the command would do next, so a marked row offers clearing. An empty mark reads as 0
// and offers marking.
QString TSummaryPlacement::CheckCaption() const
{
    return CurrentText(Storage(), "NOPRN").toInt() >= 1 ? QStringLiteral("Очистить") : QStringLiteral("Отметить");
}

void TSummaryPlacement::ToggleStorageMark()
{
    TkvIBDataSet* set = Storage();
    if (WS.ReadOnly || WS.AppType != 2 || !HasRows(set))
        return;
    // Only 0 or empty turns into 1; any other value goes back to 0.
    const int mark = CurrentText(set, "NOPRN").toInt() == 0 ? 1 : 0;
    EditUnlessEditing(set);
    set->FieldByName(QStringLiteral("NOPRN"))->SetAsInteger(mark);
    set->Post();
}

// Deletes the current row once the user has agreed; any answer but Yes leaves it and the journal
// untouched.
void TSummaryPlacement::deleteRow(TPlacementKind kind)
{
    TkvIBDataSet* set = dataSet(kind);
    if (!HasRows(set))
        return;
    if (window_.Ask(PlacementDeleteQuestion(kind, CurrentText(set, "NKOBR"), CurrentText(set, "KOBR"))) != QMessageBox::Yes)
        return;
    // Own burial is named by its object, the other kinds by the name of the object kind.
    const QString object = CurrentText(set, kind == TPlacementKind::OwnBurial ? "POLIG_NAME" : "NKOBR");
    const QString table = kind == TPlacementKind::OthersStorage ? PlacementTable(TPlacementKind::OwnStorage) : PlacementTable(kind);
    // Written before the deletion, while the set still stands on the row whose ID and names are
    // noted. The last argument is 1 for a deletion and 0 for the addition in PickRegister.
    DM->WriteJournalRecord(PlacementDeletedNote(kind, object, wasteText("KTV"), wasteText("NKTV"), wasteText("ID_WASTE"), limitText("LIMN")),
                           LimitJournalTask, table, CurrentText(set, "ID"), 1);
    set->Delete();
}

// Lets the user choose own objects in the store selector and adds a placement row set for the
// wastes of the resulting plan. The plan is built from the marked wastes, the waste list and the
// current waste.
void TSummaryPlacement::PlaceByCapacity()
{
    if (WS.ReadOnly || !HasRows(window_.Wastes) || window_.RefuseElectronic())
        return;
    FinishEditing();
    WS.MainKodp.clear();
    // Without a callback the list of marks is empty, and the current waste is still passed along.
    const QStringList marked = MarkedWastes ? MarkedWastes() : QStringList();
    const QString current = wasteText("ID");
    const int result = ShowStoreSelectorWnd(StoreSelectorWasteIds(marked, current), QString(), limitText("ID"), smOwnObjects);
    // The selector leaves the objects in ChosenObjects, so a result alone is not enough: any code
    // other than 3 or 4, a missing list or an empty one ends the command with nothing added.
    if ((result != 3 && result != 4) || !ChosenObjects || ChosenObjects->isEmpty())
        return;
    const TPlacementPlan plan = PlanPlacement(result, smOwnObjects, marked, ColumnTexts(window_.Wastes, QStringLiteral("ID")), current);
    AddPlacementRows(limitText("ID"), plan, *ChosenObjects, 0);
    // The new rows change the totals of the waste rows, so these are read again without losing the
    // current one.
    window_.Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
}

// Every page but own burial answers with the others' burial set, the storage pages included, so
// the landfill analysis follows that set there.
TkvIBDataSet* TSummaryPlacement::burialShown() const
{
    return Pages->currentIndex() == ppOwnBurial ? Own : Others;
}

// Does nothing without a landfill in the current burial row or when the sibling library offers no
// such function. A limit without a start date passes an empty year.
void TSummaryPlacement::AnalyseLandfill()
{
    const QString object = CurrentText(burialShown(), "ID_POLIG");
    if (object.isEmpty() || !Siblings.DumpShow)
        return;
    const QDate start = FieldDate(window_.Limit, "LIMD1");
    const QString year = start.isValid() ? QString::number(start.year()) : QString();
    // The converted strings are temporaries that live until the call returns, so their pointers
    // are good only for the duration of the call.
    Siblings.DumpShow(ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(), ToWin1251(WS.DbPath).constData(), "",
                      ToWin1251(year).constData(), ToWin1251(WS.Region).constData(),
                      ToWin1251(LandfillAnalysisTask(WS.AppType, WS.TaskValue, object)).constData());
}

// The text of the focused editor goes into its field first and the sets are posted afterwards; the
// other way round, the last typed value would miss the post. Text of NormbEdit lands in the waste
// row, which is not among the sets posted here.
void TSummaryPlacement::FinishEditing()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        if (edit->hasFocus())
            edit->UpdateRecord();
    for (TkvIBDataSet* set : {Others, OthersStorage, Own, OwnStorage})
        PostPendingEdit(set);
}

// Sets what the user may do from the access mode, the application type and the current rows, and
// loads the condition boxes. It runs on each row change, so it must not write data.
void TSummaryPlacement::UpdateActions()
{
    const bool issuing = !WS.ReadOnly && WS.AppType == 2;
    OwnerAct->setEnabled(issuing);
    ClearOwnerAct->setEnabled(issuing && !CurrentText(Others, "KODP_P").isEmpty());
    AnalizAct->setEnabled(!CurrentText(burialShown(), "ID_POLIG").isEmpty());
    // in application type 1 the total of others is typed while the waste has no burial rows of others
    if (NormbEdit) {
        const bool typed = WS.AppType == 1 && !WS.ReadOnly && !HasRows(Others);
        NormbEdit->setReadOnly(!typed);
        // the field is painted in the window colour while it may be typed, else in the button colour
        QPalette palette = NormbEdit->parentWidget()->palette();
        // The palette is taken afresh from the parent each time, so the grey of an earlier call is
        // gone as soon as typing is allowed again.
        if (!typed)
            palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        NormbEdit->setPalette(palette);
    }
    if (Usl1Box) {
        // Without the blockers, setting the ticks would fire the toggled handlers, and merely
        // moving to another row would edit and post it.
        const QSignalBlocker block1(Usl1Box);
        const QSignalBlocker block2(Usl2Box);
        const bool others = Pages->currentIndex() == ppOthersBurial;
        TkvIBDataSet* set = others ? Others : Own;
        ConditionsBox->setVisible(others || Pages->currentIndex() == ppOwnBurial);
        Usl1Box->setVisible(others);
        Usl1Box->setChecked(CurrentText(set, "USL1") == QLatin1String("1"));
        Usl2Box->setChecked(CurrentText(set, "USL2") == QLatin1String("1"));
        // On the others' page the conditions can be changed in application type 2 only; on the own
        // page the type does not matter. Both need a row to write to.
        const bool editable = !WS.ReadOnly && HasRows(set) && (!others || WS.AppType == 2);
        Usl1Box->setEnabled(editable);
        Usl2Box->setEnabled(editable);
    }
    // the window's commands follow the rows of a focused placement grid
    window_.UpdateActions();
}

// The eco label is plain text rather than a bound editor, so it has to be set again whenever the
// row changes.
void TSummaryPlacement::refreshPanel()
{
    applyUnit();
    if (EcoLabel)
        EcoLabel->setText(CurrentText(Own, "isEco"));
    UpdateActions();
}

// Keeps the unit last shown in unit_ and leaves the grids alone until it differs, which spares
// them a new layout on each move between wastes of the same unit.
void TSummaryPlacement::applyUnit()
{
    const QString unit = wasteText("KEI");
    if (unit == unit_)
        return;
    unit_ = unit;
    const bool tonnes = unit.toInt() == TonneUnit;
    const QString suffix = unitSuffix(unit);
    // The numbers are column positions in the lists of buildOthersPage and buildOwnPage, and have
    // to be changed along with those lists.
    for (auto [grid, declared, limit] : {std::tuple{OthersGrid, 4, 8}, std::tuple{OwnGrid, 3, 7}}) {
        grid->Column(declared)->SetTitle(QStringLiteral("Заявлено") + suffix);
        grid->Column(limit)->SetTitle(QStringLiteral("Лимит") + suffix);
    }
    StorageGrid->Column(6)->SetTitle(QStringLiteral("Лимит") + suffix);
    // a waste in tonnes: the grids keep the one column of each pair that the database fills in tonnes
    for (auto [grid, column] : {std::pair{OthersGrid, 4}, std::pair{OthersGrid, 8}, std::pair{OwnGrid, 4}, std::pair{OwnGrid, 8},
                                std::pair{StorageGrid, 6}})
        grid->Column(column)->SetVisible(!tonnes);
}

// A year without a title gets a blank heading and cannot be edited. With titles for three years,
// columns 10 to 12 of the others' grid and 9 to 11 of the own grid accept values, and the year
// columns after them are locked.
void TSummaryPlacement::ShowCaptions(const TLimitYearHeadings& headings)
{
    for (auto [grid, first] : {std::pair{OthersGrid, OthersYearColumn}, std::pair{OwnGrid, OwnYearColumn}})
        for (int year = 0; year < LimitYearColumns; ++year) {
            TkvColumn* column = grid->Column(first + year);
            column->SetTitle(headings.Titles.value(year).isEmpty() ? QStringLiteral(" ") : headings.Titles.value(year));
            column->FullName = headings.LongNames.value(year);
            column->SetReadOnly(headings.Titles.value(year).isEmpty());
        }
}

// Brings the tab, the stacked page and the storage grid to one page. Moving the tab emits
// currentChanged, which leads back here; switching_ ends that second call at once.
void TSummaryPlacement::SetPage(int page)
{
    if (switching_)
        return;
    switching_ = true;
    Pages->setCurrentIndex(page);
    const bool storage = page == ppOthersStorage || page == ppOwnStorage;
    // There are four tabs but three stacked pages: both storage tabs share page 1, where only the
    // grid's set differs.
    stack_->setCurrentIndex(storage ? 1 : page == ppOwnBurial ? 2 : 0);
    if (storage)
        ShowStorage(page == ppOwnStorage);
    switching_ = false;
    UpdateActions();
}

// Reached from SetPage or from the radio buttons. When the grid already shows the wanted set there
// is nothing to do, which also ends any repeated call.
void TSummaryPlacement::ShowStorage(bool own)
{
    TkvIBDataSet* shown = own ? OwnStorage : OthersStorage;
    if (StorageGrid->DataSource() && StorageGrid->DataSource()->DataSet() == shown)
        return;
    PostPendingEdit(Storage());
    {
        // Signals are held back because the toggled handler of the own button calls this method
        // again.
        const QSignalBlocker block1(OthersStorageRadio);
        const QSignalBlocker block2(OwnStorageRadio);
        (own ? OwnStorageRadio : OthersStorageRadio)->setChecked(true);
    }
    setStorageColumns(own);
    StorageGrid->SetDataSource(own ? ownStorageSource_ : othersStorageSource_);
    // The rebuilt columns carry their default titles, so applyUnit must run even for an unchanged
    // unit. The marker differs from empty text, which is what a waste without a unit yields.
    unit_ = UnitNotShown;
    applyUnit();
    // Only a call from the radio buttons has to move the tab; during SetPage the tab is already
    // there. The flag keeps the tab's signal from starting SetPage.
    if (!switching_) {
        switching_ = true;
        Pages->setCurrentIndex(own ? ppOwnStorage : ppOthersStorage);
        switching_ = false;
    }
}

// Both lists must keep seven columns in the same places, since other code goes by position: the
// mark at 0 is painted and double-clicked, and applyUnit titles and hides the last one at 6.
void TSummaryPlacement::setStorageColumns(bool own)
{
    if (own)
        SetGridColumns(StorageGrid, {{"NOPRN", "<11", "Накопление на срок не более 6 месяцев", 22},
                                     {"KOBR", "Код", "Код объекта размещения", 50},
                                     {"GRORO2", "№ ГРОРО", "№ ГРОРО", 110},
                                     {"NKOBR", "Наименование", "Наименование объекта размещения", 200},
                                     {"VK_OB", "Вместимость, т", "Вместимость, т", 90},
                                     {"VALLK_HRAN", "Лимит, т", "Лимит, т", 90},
                                     {"VALL_HRAN", "Лимит, шт", "Лимит, шт", 90}});
    else
        SetGridColumns(StorageGrid, {{"NOPRN", "<11", "Накопление на срок не более 6 месяцев", 22},
                                     {"KOBR", "Код", "Код объекта размещения", 50},
                                     {"GRORO2", "№ ГРОРО", "№ ГРОРО", 110},
                                     {"NKOBR", "Наименование", "Наименование объекта размещения", 200},
                                     {"FREET", "Вместимость, т", "Вместимость, т", 90},
                                     {"FACT", "Лимит, т", "Лимит, т", 90},
                                     {"KOLS", "Лимит, шт", "Лимит, шт", 90}});
    for (int column = 0; column < 4; ++column)
        StorageGrid->Column(column)->SetReadOnly(true);
    // Column 4 is VK_OB for own storage, a stored capacity that may be typed, but the calculated
    // FREET for others' objects.
    StorageGrid->Column(4)->SetReadOnly(!own);
}

// The tabs follow the numbering of the page constants and the stacked pages the numbers used in
// SetPage, so neither order can change alone.
void TSummaryPlacement::buildPages()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Pages = new QTabBar(this);
    Pages->setObjectName(QStringLiteral("PlacementPages"));
    for (const char* title : {"Захоронение на общ., муницип. и иных объектах", "Хранение на общ., муницип. и иных объектах",
                              "Захоронение на собственных объектах", "Хранение на собственных объектах"})
        Pages->addTab(QString::fromUtf8(title));
    layout->addWidget(Pages);
    stack_ = new QStackedWidget(this);
    stack_->addWidget(buildOthersPage());
    stack_->addWidget(buildStoragePage());
    stack_->addWidget(buildOwnPage());
    layout->addWidget(stack_, 1);
    // Connected only after the tabs exist: the first tab added becomes current and emits the
    // signal, which would reach SetPage before there is a stack to switch.
    connect(Pages, &QTabBar::currentChanged, this, [this](int page) { ShowingErrors(this, [this, page] { SetPage(page); })(); });

    ConditionsBox = NewPlacementConditionsBox(this, Usl1Box, Usl2Box);
    layout->addWidget(ConditionsBox);
    // The name is captured by a copy of its own, since a structured binding cannot be captured
    // directly in C++17. The handler answers the user's ticks only, as UpdateActions blocks the
    // signals, and posts the row at once.
    for (auto [box, field] : {std::pair{Usl1Box, "USL1"}, std::pair{Usl2Box, "USL2"}})
        connect(box, &QCheckBox::toggled, this, [this, field = field](bool ticked) {
            ShowingErrors(this, [this, field, ticked] {
                TkvIBDataSet* set = Pages->currentIndex() == ppOthersBurial ? Others : Own;
                if (!HasRows(set))
                    return;
                EditUnlessEditing(set);
                set->FieldByName(QString::fromLatin1(field))->SetAsString(ticked ? QStringLiteral("1") : QStringLiteral("0"));
                set->Post();
            })();
        });
}

// The grid and the two name fields follow the burial row, whereas the total below belongs to the
// waste row and is bound to the window's source.
QWidget* TSummaryPlacement::buildOthersPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    OthersGrid = NewWatchedGrid(page, "OthersGrid", &window_);
    AddGridColumns(OthersGrid, {{"ID", "", "", 20},
                                {"KOBR", "Код", "Код объекта размещения", 50},
                                {"GRORO", "ГРОРО", "№ ГРОРО", 110},
                                {"NKOBR", "Объект размещения", "Объект размещения", 200},
                                {"ZFACT", "Заявлено, т", "Заявлено в ПНООЛР", 80},
                                {"ZKOLS", "Заявлено, м3", "Заявлено в ПНООЛР", 80},
                                {"FREET", "Свободно, т", "Свободная вместимость объекта, т", 80},
                                {"FREEM", "Свободно, м3", "Свободная вместимость объекта, м3", 80},
                                {"FACT", "Лимит, т", "Лимит на размещение", 80},
                                {"KOLS", "Лимит, т", "Лимит на размещение", 80}});
    addYearColumns(OthersGrid);
    // Columns 0 to 7 hold picked or calculated values. Typing begins with the limits at 8 and 9
    // and goes on into the year columns.
    for (int column = 0; column < 8; ++column)
        OthersGrid->Column(column)->SetReadOnly(true);
    // the first column carries no value
    OthersGrid->OnDrawColumnCell = [](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol == 0)
            painter.fillRect(rect, painter.brush());
    };
    OthersGrid->SetDataSource(othersSource_);
    layout->addWidget(OthersGrid, 1);
    auto* panel = new QGridLayout;
    panel->addWidget(new QLabel(QStringLiteral("Принадлежность\r\nобъекта размещения:"), page), 0, 0);
    panel->addWidget(NewFieldEdit(page, othersSource_, "SNAZ", true), 0, 1);
    panel->addWidget(smallButton(page, OwnerAct, QStringLiteral("OwnerButton"), QStringLiteral("...")), 0, 2);
    panel->addWidget(smallButton(page, ClearOwnerAct, QStringLiteral("ClearOwnerButton"), QStringLiteral("X")), 0, 3);
    panel->addWidget(new QLabel(QStringLiteral("Наименование объекта\r\nразмещения:"), page), 1, 0);
    panel->addWidget(NewFieldEdit(page, othersSource_, "NAME", true), 1, 1, 1, 3);
    panel->addWidget(new QLabel(QStringLiteral("Итого лимит на захоронение на общегородских,\r\nмуниципальных и иных объектах:"), page), 2, 0);
    // This is only the starting state; UpdateActions decides again for each row, as the total may
    // be typed only while there are no burial rows.
    NormbEdit = NewFieldEdit(page, window_.WasteSource, "NORMB", WS.ReadOnly || WS.AppType != 1);
    panel->addWidget(NormbEdit, 2, 1);
    panel->addWidget(new QLabel(QStringLiteral("т."), page), 2, 2);
    layout->addLayout(panel);
    return page;
}

// Code and name are the calculated sCODE and sNAME here, and select accepts both as columns for
// picking the object kind.
QWidget* TSummaryPlacement::buildOwnPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    OwnGrid = NewWatchedGrid(page, "OwnGrid", &window_);
    AddGridColumns(OwnGrid, {{"sCODE", "Код", "Код объекта размещения", 50},
                             {"GRORO", "№ ГРОРО", "№ ГРОРО", 110},
                             {"sNAME", "Объект размещения", "Объект размещения", 200},
                             {"ZFACT", "Заявлено, т", "Заявлено в ПНООЛР", 80},
                             {"ZKOLS", "Заявлено, м3", "Заявлено в ПНООЛР", 80},
                             {"FREET", "Свободно, т", "Свободная вместимость объекта, т", 80},
                             {"FREEM", "Свободно, м3", "Свободная вместимость объекта, м3", 80},
                             {"FACT", "Лимит, т", "Лимит на размещение", 80},
                             {"KOLS", "Лимит, шт", "Лимит на размещение", 80}});
    addYearColumns(OwnGrid);
    // One column fewer than on the others' page, which has a blank ID column in front; the limits
    // begin at 7.
    for (int column = 0; column < 7; ++column)
        OwnGrid->Column(column)->SetReadOnly(true);
    OwnGrid->SetDataSource(ownSource_);
    layout->addWidget(OwnGrid, 1);
    auto* panel = new QGridLayout;
    panel->addWidget(new QLabel(QStringLiteral("Принадлежность\r\nобъекта размещения:"), page), 0, 0);
    panel->addWidget(NewFieldEdit(page, ownSource_, "SNAZ", true), 0, 1);
    panel->addWidget(new QLabel(QStringLiteral("Объект соответствует экологическим требованиям:"), page), 1, 0);
    EcoLabel = new QLabel(page);
    EcoLabel->setObjectName(QStringLiteral("EcoLabel"));
    panel->addWidget(EcoLabel, 1, 1);
    panel->addWidget(new QLabel(QStringLiteral("Итого лимит на захоронение на собственных объектах:"), page), 2, 0);
    panel->addWidget(NewFieldEdit(page, window_.WasteSource, "NORMM", true), 2, 1);
    panel->addWidget(new QLabel(QStringLiteral("т."), page), 2, 2);
    layout->addLayout(panel);
    return page;
}

// Builds one grid for both storage kinds. It starts with the own columns, the own source and the
// own button ticked, and these three must agree, because ShowStorage compares only the source to
// see whether a change is needed.
QWidget* TSummaryPlacement::buildStoragePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* switchRow = new QHBoxLayout;
    OthersStorageRadio = new QRadioButton(QStringLiteral("На объектах общегородских, муниципальных, иных  "), page);
    OthersStorageRadio->setObjectName(QStringLiteral("OthersStorageRadio"));
    OwnStorageRadio = new QRadioButton(QStringLiteral("На собственных объектах"), page);
    OwnStorageRadio->setObjectName(QStringLiteral("OwnStorageRadio"));
    // Ticked before the handler is connected, so ShowStorage does not run while the grid is still
    // missing.
    OwnStorageRadio->setChecked(true);
    switchRow->addWidget(OthersStorageRadio);
    switchRow->addWidget(OwnStorageRadio);
    switchRow->addStretch(1);
    layout->addLayout(switchRow);
    // One connection serves both directions: the two buttons exclude each other, so choosing the
    // others' button turns this one off and passes false.
    connect(OwnStorageRadio, &QRadioButton::toggled, this, [this](bool own) { ShowingErrors(this, [this, own] { ShowStorage(own); })(); });
    StorageGrid = NewWatchedGrid(page, "StorageGrid", &window_);
    setStorageColumns(true);
    StorageGrid->SetDataSource(ownStorageSource_);
    // Covers the number in the mark column and draws a tick in its place when the mark is 1. Other
    // columns, and a grid without rows, keep the normal painting.
    StorageGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol != 0 || !HasRows(Storage()))
            return;
        painter.fillRect(rect, painter.brush());
        if (Storage()->FieldByName(QStringLiteral("NOPRN"))->AsInteger() == 1)
            painter.drawText(rect, Qt::AlignCenter, MarkPicture);
    };
    // A double click changes the mark only in column 0, so it does no harm elsewhere in the row.
    StorageGrid->OnDblClick = [this](QObject*) {
        if (StorageGrid->SelectedIndex() == 0)
            ShowingErrors(this, [this] { ToggleStorageMark(); })();
    };
    layout->addWidget(StorageGrid, 1);
    auto* totals = new QGridLayout;
    int row = 0;
    // Each line names two fields of the waste row. They are read-only, as the totals change only
    // when the waste rows are read again.
    for (const auto& [label, own, tonnes] : {std::tuple{"Итого хранение\r\nна промплощадках:", "FACTL", "NORML"},
                                             std::tuple{"На общегород. объектах:\r\nдлительного хранения:", "FACTLS", "NORMLS"}}) {
        totals->addWidget(new QLabel(QString::fromUtf8(label), page), row, 0);
        totals->addWidget(NewFieldEdit(page, window_.WasteSource, own, true), row, 1);
        totals->addWidget(NewFieldEdit(page, window_.WasteSource, tonnes, true), row, 2);
        totals->addWidget(new QLabel(QStringLiteral("т"), page), row, 3);
        ++row;
    }
    layout->addLayout(totals);
    auto* legend = new QHBoxLayout;
    markLegend_ = new QLabel(MarkPicture, page);
    legend->addWidget(markLegend_);
    legend->addWidget(new QLabel(QStringLiteral("- накопление (на срок не более чем 6 месяцев). Признак устанавливается кнопкой \"Отметить\""),
                                 page),
                      1);
    layout->addLayout(legend);
    return page;
}

}   // namespace waste
