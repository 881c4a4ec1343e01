/*
 * Lets the user spread a limit's wastes over disposal objects and returns whether the result was
 * kept. ShowStoreWasteWnd builds the window, UpdateData opens the limit and its wastes, and each
 * move of the waste cursor makes LoadObjects rebuild the list of objects for that waste. Typing an
 * amount on an object row posts and commits a placement row at once, marked in KS, so leaving
 * without keeping has to remove rows instead of rolling back. WS.MainKodp holds the chosen owner
 * and is shared state, which is why the constructor clears it before the first load.
 */
#include "modules/waste/ui/limits/StoreWasteWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/core/limits/ObjectCapacity.h"
#include "modules/waste/ui/limits/WasteDirectoryCard.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace waste {

namespace {

// Used both for the legend label and for the object rows, so the two cannot drift apart.
const QColor Teal(0x00, 0x80, 0x80);

// Escape answers Cancel here, as Qt maps that key to the Cancel button. Callers must therefore
// treat anything other than Yes or No as "do nothing".
QMessageBox::StandardButton ask(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, QStringLiteral("Вопрос..."), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

}   // namespace

// Only wires the data sets and builds the controls; nothing is opened until UpdateData runs. The
// handlers use members such as ProjectId and FilterBox when they fire, not when they are assigned.
TStoreWasteWnd::TStoreWasteWnd(const QString& limitId, const QString& wasteId, const QString& objectId)
    : TVestraForm(nullptr), LimitId(limitId), WasteId(wasteId), ObjectId(objectId)
{
    setObjectName(QStringLiteral("StoreWasteWnd"));
    setWindowTitle(QStringLiteral("Размещение отходов с учетом вместимости объектов"));
    // LoadObjects passes this value as the owner, so one left by another window would carry over
    // into the first list while the "all objects" radio is checked.
    WS.MainKodp.clear();
    Limit = CreateWasteDataSet(this);
    Limit->CanEdit = Limit->CanInsert = Limit->CanDelete = false;
    LimitSource = new TDataSource(Limit);
    Wastes = CreateWasteDataSet(this);
    Wastes->CanEdit = Wastes->CanInsert = Wastes->CanDelete = false;
    // The two amounts are not columns of the select in UpdateData; they are calculated per row by
    // the handler below.
    for (const char* name : {"FACT", "KOLOTX"})
        Wastes->AddField<TFloatField>(QString::fromLatin1(name), fkCalculated);
    // Works out the amount to place for one waste from the project in ProjectId. Tonnes and cubic
    // metres are known independently, and an unknown one is left unset, so that it is not mistaken
    // for a real zero.
    Wastes->OnCalcFields = [this](TDataSet* row) {
        const TQuantityToPlace quantity = QuantityToPlace(ProjectId, row->FieldByName(QStringLiteral("ID_WASTE"))->AsString(),
                                                          row->FieldByName(QStringLiteral("KEI"))->AsVariant());
        if (quantity.Known)
            row->FieldByName(QStringLiteral("FACT"))->SetAsFloat(quantity.Tonnes);
        if (quantity.CubicKnown)
            row->FieldByName(QStringLiteral("KOLOTX"))->SetAsFloat(quantity.CubicMetres);
    };
    Wastes->AfterScroll = [this](TDataSet*) { LoadObjects(); };
    WasteSource = new TDataSource(Wastes);
    Objects = CreateWasteDataSet(this);
    Objects->Name = QStringLiteral("POLIGONS");
    Objects->CanEdit = Objects->CanDelete = !WS.ReadOnly;
    Objects->CanInsert = false;
    // Rows of this set stand for existing disposal objects, so starting a blank row is aborted. A
    // new placement begins as an edit of an object's row, never as an inserted one.
    Objects->OnNewRecord = [](TDataSet*) { throw EAbort(); };
    // Turns an edit of an object row into either a new placement or a change of one. The set is in
    // edit state in both cases, so Post runs ModifySQL, and the insert statement has to be put
    // there for an object without a placement.
    Objects->BeforePost = [this](TDataSet* row) {
        // IDS is the placement's own key and is null while the object has none for this waste. It
        // must be read before the assignments below fill it.
        const bool fresh = row->FieldByName(QStringLiteral("IDS"))->IsNull();
        // a first post of an object's placement inserts the row, later ones update it
        TkvIBDataSet::SetSqlTextSilently(Objects->ModifySQL(), fresh ? PlacementInsertSql() : PlacementUpdateSql());
        if (!fresh)
            return;
        row->FieldByName(QStringLiteral("IDS"))->SetAsString(DM->NewId());
        // The placement belongs to the waste under the cursor of the upper grid, the same one
        // LoadObjects used to build this list.
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(wasteText("ID_WASTE"));
        row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(LimitId);
        row->FieldByName(QStringLiteral("USL1"))->SetAsString(QStringLiteral("0"));
        row->FieldByName(QStringLiteral("USL2"))->SetAsString(QStringLiteral("0"));
        // Set only on rows created here; this handler leaves KS untouched when an existing
        // placement is changed.
        row->FieldByName(QStringLiteral("KS"))->SetAsString(SessionPlacementMark);
        // ID and KODP describe the object and its owner in the select; the placement keeps them
        // under its own column names.
        row->FieldByName(QStringLiteral("ID_POLIG"))->SetAsString(row->FieldByName(QStringLiteral("ID"))->AsString());
        row->FieldByName(QStringLiteral("KODP_P"))->SetAsString(row->FieldByName(QStringLiteral("KODP"))->AsString());
    };
    // Each posted row is committed straight away while the transaction stays usable. Cancelling
    // the window later cannot roll it back, hence the explicit DiscardPlacement calls.
    Objects->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Objects->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    ObjectSource = new TDataSource(Objects);
    buildWindow();
}

// Child widgets are destroyed after this body ends, so the grids and edits are detached first;
// otherwise they would still point at the sources deleted below.
TStoreWasteWnd::~TStoreWasteWnd()
{
    // Keeps a cursor move during teardown from calling LoadObjects on a half-destroyed window.
    Wastes->AfterScroll = nullptr;
    WasteGrid->SetDataSource(nullptr);
    ObjectGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete ObjectSource;
    delete WasteSource;
    delete LimitSource;
}

QString TStoreWasteWnd::wasteText(const char* field) const
{
    return CurrentText(Wastes, field);
}

// Builds the controls from top to bottom: tool bar, limit header, then a splitter with wastes,
// filters and objects. The order of some steps matters, because signals connected too early would
// reach LoadObjects before any data is open.
void TStoreWasteWnd::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Creates an action of the window and puts it on the tool bar only if it has a caption. The
    // owner picker has none, so it appears solely on the button beside the owner field.
    const auto action = [this, tools](const QString& caption, const char* name, const QString& hint, const QKeySequence& keys, auto slot) {
        QAction* created = AddWindowAction(this, caption, name, keys, slot);
        created->setToolTip(hint);
        if (!caption.isEmpty())
            tools->addAction(created);
        return created;
    };
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QString(), QKeySequence(), [this] { Confirm(); });
    ShowAddInfoAct = action(QStringLiteral("Доп. инф."), "ShowAddInfoAct", QStringLiteral("Исходные данные об отходе"), QKeySequence(), [this] {
        ShowDirectoryWaste(wasteText("ID_WASTE"), WS.ReadOnly ? 0 : 1, 0);
        // The card may have changed the waste's data, so the rows are read again and the cursor is
        // put back by ID.
        Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    });
    ShowObjectAct = action(QStringLiteral("Объект"), "ShowObjectAct", QStringLiteral("Сведения об объекте размещения отходов"), QKeySequence(),
                           [this] {
                               PickDumpsites(QStringLiteral("POLIGONS"), 0, 0,
                                             CurrentText(Objects, "REG") + QLatin1Char(';') + CurrentText(Objects, "KODP"),
                                             CurrentText(Objects, "ID"));
                           });
    // Searches the object grid only when it has the focus; in every other case the waste grid is
    // searched.
    action(QStringLiteral("Поиск"), "FindAct", QString(), QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        (ObjectGrid->hasFocus() ? ObjectGrid : WasteGrid)->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    ClearAllAct = action(QStringLiteral("Очистить"), "ClearAllAct", QStringLiteral("Очистить размещение"), QKeySequence(), [this] { ClearAll(); });
    CloseAct = action(QStringLiteral("Назад"), "CloseAct", QStringLiteral("Закрыть окно"), QKeySequence(Qt::ALT | Qt::Key_F4), [this] { Discard(); });
    SelectOwnerAct = action(QString(), "SelectOwnerAct", QStringLiteral("Выбрать владельца полигона"), QKeySequence(), [this] { SelectOwner(); });
    layout->addWidget(tools);

    auto* header = new QGroupBox(QStringLiteral("Лимит на размещение отходов"), this);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->addWidget(new QLabel(QStringLiteral("Организация:"), header));
    OrganizationEdit = new QLineEdit(header);
    OrganizationEdit->setReadOnly(true);
    headerLayout->addWidget(OrganizationEdit, 1);
    // These edits are bound to LimitSource and fill themselves when UpdateData opens Limit; the
    // organization above is plain text set by hand.
    for (const auto& [label, field] : {std::pair{"Регистрационный номер:", "LIMN"}, {"Дата выдачи:", "LIMD1"}, {"Дата окончания:", "LIMD2"}}) {
        headerLayout->addWidget(new QLabel(QString::fromUtf8(label), header));
        headerLayout->addWidget(NewFieldEdit(header, LimitSource, field, true));
    }
    layout->addWidget(header);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    WasteGrid = new TKVGrid(splitter);
    WasteGrid->setObjectName(QStringLiteral("WasteGrid"));
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 85},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 150},
                               {"KL_OP", "КО", "Класс опасности", 20},
                               {"KTV786", "Код по ФККО", "Код отхода по ФККО", 85},
                               {"NKTV786", "Наименование по ФККО", "Наименование отхода по ФККО", 150},
                               {"FACT", "Разместить, т", "Количество отхода, подлежащего размещению на объектах размещения, т", 90},
                               {"KOLOTX", "Разместить, м3", "Количество отхода, подлежащего размещению на объектах размещения, м3", 90}});
    WasteGrid->SetDataSource(WasteSource);

    auto* middle = new QWidget(splitter);
    auto* middleLayout = new QHBoxLayout(middle);
    auto* placeBox = new QGroupBox(QStringLiteral("Размещение на:"), middle);
    auto* placeLayout = new QVBoxLayout(placeBox);
    AllObjectsRadio = new QRadioButton(QStringLiteral("Общегородских, муниципальных обхектах"), placeBox);
    AllObjectsRadio->setObjectName(QStringLiteral("AllObjectsRadio"));
    OwnerRadio = new QRadioButton(QStringLiteral("Объектах принадлежащих выбранному владельцу"), placeBox);
    OwnerRadio->setObjectName(QStringLiteral("OwnerRadio"));
    AllObjectsRadio->setChecked(true);
    placeLayout->addWidget(AllObjectsRadio);
    placeLayout->addWidget(OwnerRadio);
    // Listening to one radio button is enough: checking the other unchecks this one and fires the
    // handler with false. The wrapper is built and called on the spot so that byOwner can be
    // captured.
    connect(OwnerRadio, &QRadioButton::toggled, this, [this](bool byOwner) { ShowingErrors(this, [this, byOwner] { SetOwnerMode(byOwner); })(); });
    middleLayout->addWidget(placeBox);
    auto* ownerLabel = new QLabel(QStringLiteral("Владелец:"), middle);
    ownerLabel->setObjectName(QStringLiteral("OwnerLabel"));
    middleLayout->addWidget(ownerLabel);
    OwnerEdit = new QLineEdit(middle);
    OwnerEdit->setObjectName(QStringLiteral("OwnerEdit"));
    OwnerEdit->setReadOnly(true);
    OwnerEdit->setEnabled(false);
    ownerLabel->setEnabled(false);
    middleLayout->addWidget(OwnerEdit, 1);
    auto* ownerButton = new QToolButton(middle);
    ownerButton->setDefaultAction(SelectOwnerAct);
    ownerButton->setText(QStringLiteral("..."));
    middleLayout->addWidget(ownerButton);
    SelectOwnerAct->setEnabled(false);
    middleLayout->addWidget(new QLabel(QStringLiteral("Отбор:"), middle));
    FilterBox = new QComboBox(middle);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    // The position of an item is its meaning: LoadObjects passes the index as FilterItem, so 0 is
    // all objects and 3 is exhausted capacity. Reordering the texts would change what they select.
    FilterBox->addItems({QStringLiteral("Все объекты размещения"), QStringLiteral("Размещение возможно"),
                         QStringLiteral("Вместимость превышена"), QStringLiteral("Вместимость исчерпана")});
    // Connected after the items are added, because filling an empty box moves its index from -1 to
    // 0 and would trigger a load while the window is still being built.
    connect(FilterBox, &QComboBox::currentIndexChanged, this, ShowingErrors(this, [this] {
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
        LoadObjects();
        FreeMessageWindow();
    }));
    middleLayout->addWidget(FilterBox);
    middleLayout->addWidget(new QLabel(QStringLiteral("Легенда:"), middle));
    // Must match the colours given in OnGetCellParams. Exhausted objects keep the normal text
    // colour there, so the palette's text colour is shown here.
    for (const auto& [text, colour] : {std::pair{"Вместимость превышена", QColor(Qt::red)},
                                       {"Вместимость исчерпана", palette().color(QPalette::WindowText)},
                                       {"Размещение возможно", Teal}}) {
        auto* legend = new QLabel(QString::fromUtf8(text), middle);
        legend->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
        middleLayout->addWidget(legend);
    }

    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QHBoxLayout(lower);
    ObjectGrid = new TKVGrid(lower);
    ObjectGrid->setObjectName(QStringLiteral("ObjectGrid"));
    // Column positions matter: the loop below locks 0 to 3, FACT at 4 stays open to typing, and
    // LoadObjects addresses KOLS as column 5.
    AddGridColumns(ObjectGrid, {{"NKOBR", "Вид", "Вид объекта размещения отходов", 100},
                                {"NAIP", "Владелец", "Владелец объекта", 100},
                                {"OT", "Свободно, т", "Осталось разместить, т", 85},
                                {"OM", "Свободно, м3", "Осталось разместить, м3", 95},
                                {"FACT", "Разместить, т", "Разместить, т", 95},
                                {"KOLS", "Разместить, м3", "Разместить, м3", 95}});
    for (int i = 0; i < 4; ++i)
        ObjectGrid->Column(i)->SetReadOnly(true);
    ObjectGrid->SetDataSource(ObjectSource);
    // Colours a row by the free tonnes in OT alone; the free cubic metres in OM play no part. The
    // early return covers the time before the first load and an empty list, when there is no row
    // to read.
    ObjectGrid->OnGetCellParams = [this](QObject*, TField* field, QFont&, QColor& fontColour, QColor& background, bool) {
        if (!Objects->Active() || Objects->IsEmpty())
            return;
        switch (CapacityState(Objects->FieldByName(QStringLiteral("OT"))->AsFloat())) {
        case TCapacityState::Exceeded: fontColour = Qt::red; break;
        case TCapacityState::Possible: fontColour = Teal; break;
        case TCapacityState::Exhausted: break;
        }
        // Greys the cubic metre cell unless the waste is measured in that unit. LoadObjects makes
        // the column read-only by the same test, so both must change together.
        if (field && field->FieldName == QLatin1String("KOLS") && wasteText("KEI") != QString::number(CubicMetreUnit))
            background = palette().color(QPalette::Button);
    };
    lowerLayout->addWidget(ObjectGrid, 1);
    auto* objectPanel = new QWidget(lower);
    auto* objectForm = new QFormLayout(objectPanel);
    objectForm->addRow(QStringLiteral("Расположение:"), NewFieldEdit(objectPanel, ObjectSource, "NREG", true));
    objectForm->addRow(QStringLiteral("Наименование:"), NewFieldEdit(objectPanel, ObjectSource, "NAME", true));
    for (const auto& [label, tonnes, cubic] : {std::tuple{"Вместимость:", "VT", "VM"}, {"Размещено всего:", "LT", "LM"}, {"Свободно:", "OT", "OM"}}) {
        auto* pair = new QHBoxLayout;
        pair->addWidget(new QLabel(QStringLiteral("т:"), objectPanel));
        pair->addWidget(NewFieldEdit(objectPanel, ObjectSource, tonnes, true));
        pair->addWidget(new QLabel(QStringLiteral("м3:"), objectPanel));
        pair->addWidget(NewFieldEdit(objectPanel, ObjectSource, cubic, true));
        objectForm->addRow(QString::fromUtf8(label), pair);
    }
    lowerLayout->addWidget(objectPanel);
    layout->addWidget(splitter, 1);
}

// Opens everything for the limit. ProjectId has to be set before Wastes opens, since the
// calculated amounts depend on it.
void TStoreWasteWnd::UpdateData()
{
    OrganizationEdit->setText(LimitOrganizationText(DM->GetEnterpriseShortName(WS.Kodp), WS.Region, DM->GetRegionFullName(WS.Region)));
    OpenNamed(Limit, {QStringLiteral("select ID, LIMN, LIMD1, LIMD2, ID_LIMIT from WASTE_PMAIN where ID = :pID"), {{QStringLiteral("pID"), LimitId}}});
    ProjectId = LimitProjectId(LimitId);
    // Opening and First move the cursor, and each move would reload the objects. The handler is
    // put back once the cursor is in place, and the list is then loaded by one direct call.
    Wastes->AfterScroll = nullptr;
    TNamedSql wastes{QStringLiteral("select ID, ID_LIMIT, ID_WASTE, KTV, NKTV, KL_OP, KTV786, NKTV786, KEI from LIMIT_PHSV "
                                    "where ID_LIMIT = :pLIMIT"),
                     {{QStringLiteral("pLIMIT"), LimitId}}};
    // An empty WasteId shows every waste of the limit; otherwise the list is narrowed to that one,
    // and its parameter is added together with the condition.
    if (!WasteId.isEmpty()) {
        wastes.Sql += QStringLiteral(" and ID_WASTE = :pWASTE");
        wastes.Params.append({QStringLiteral("pWASTE"), WasteId});
    }
    wastes.Sql += QStringLiteral(" order by KTV");
    OpenNamed(Wastes, wastes);
    // Six decimals keep very small amounts visible: 0.000001 t is one gram and would read as zero
    // with three.
    for (const char* name : {"FACT", "KOLOTX"})
        Wastes->FieldByName(QString::fromLatin1(name))->DisplayFormat = QStringLiteral("#0.000000");
    Wastes->First();
    Wastes->AfterScroll = [this](TDataSet*) { LoadObjects(); };
    LoadObjects();
}

// Rebuilds the object list for the waste under the cursor, using the owner, filter and object held
// by the window. It runs after a change of waste, filter or owner and after clearing, and it also
// resets what may be edited.
void TStoreWasteWnd::LoadObjects()
{
    TPlacementScope scope;
    scope.LimitId = LimitId;
    scope.WasteId = wasteText("ID_WASTE");
    // With no wastes there is no row to read a hazard class from, so a null value is passed.
    scope.HazardClass = Wastes->IsEmpty() ? QVariant() : Wastes->FieldByName(QStringLiteral("KL_OP"))->AsVariant();
    scope.Region = WS.Region;
    scope.Owner = WS.MainKodp;
    scope.ObjectId = ObjectId;
    scope.FilterItem = FilterBox->currentIndex();
    // Remembered before Close, as the row is gone afterwards. If the new filter leaves that object
    // out, Locate finds nothing and the cursor stays where Open put it.
    const QString current = CurrentText(Objects, "ID");
    Objects->Close();
    Objects->SelectSQL().SetText(PlacementObjectsSelect(scope).Sql);
    // Only a starting value: BeforePost chooses between insert and update again for each post.
    Objects->ModifySQL().SetText(PlacementUpdateSql());
    Objects->DeleteSQL().SetText(PlacementDeleteSql());
    // The parameters come from the same scope as the statement text above; changing scope between
    // the two calls would let them disagree.
    BindNamedParams(Objects, PlacementObjectsSelect(scope));
    Objects->Open();
    if (!current.isEmpty())
        Objects->Locate(QStringLiteral("ID"), current, {});
    // A waste in any other unit is placed by tonnes only, so KOLS is locked. The test is repeated
    // here because neighbouring wastes may differ in unit.
    const bool cubic = wasteText("KEI") == QString::number(CubicMetreUnit);
    ObjectGrid->Column(5)->SetReadOnly(!cubic);
    // Needs both an object to show and the DumpShowKl entry of the sibling library, which may be
    // null.
    ShowObjectAct->setEnabled(!Objects->IsEmpty() && Siblings.DumpShowKl != nullptr);
}

// Asks whether to keep the placement. Yes and No both close the window through accept, so the
// caller must look at Result, not at how the dialog ended.
void TStoreWasteWnd::Confirm()
{
    // Comes before the question so that an amount still being typed is part of what is confirmed.
    // After Cancel that row stays posted and can be edited further.
    PostPendingEdit(Objects);
    switch (ask(this, QStringLiteral("Разместить отходы указанным образом?\r\nВсе предидущее размещение будет удалено."))) {
    case QMessageBox::Yes:
        Result = 1;
        ConfirmPlacement(LimitId);
        break;
    case QMessageBox::No:
        Result = 0;
        DiscardPlacement(LimitId);
        break;
    default:
        return;
    }
    accept();
}

void TStoreWasteWnd::Discard()
{
    // Drops the amount still being typed, so that it does not become one more committed row.
    if (Objects->State() == dsEdit)
        Objects->Cancel();
    Result = 0;
    // The rows posted earlier are already committed and have to be removed by a call of their own.
    DiscardPlacement(LimitId);
    reject();
}

// Works on the whole limit, even when the window was opened for a single waste. No and Cancel both
// leave the placement alone.
void TStoreWasteWnd::ClearAll()
{
    if (ask(this, QStringLiteral("Очистить размещение всех отходов лимита?")) != QMessageBox::Yes)
        return;
    ClearPlacement(LimitId);
    LoadObjects();
}

// Switches between all objects and those of one owner, starting with the owner of the object under
// the cursor. That owner must be read before LoadObjects replaces the rows.
void TStoreWasteWnd::SetOwnerMode(bool byOwner)
{
    OwnerEdit->setEnabled(byOwner);
    findChild<QLabel*>(QStringLiteral("OwnerLabel"))->setEnabled(byOwner);
    SelectOwnerAct->setEnabled(byOwner);
    WS.MainKodp = byOwner ? CurrentText(Objects, "KODP") : QString();
    OwnerEdit->setText(byOwner ? DM->GetEnterpriseShortName(WS.MainKodp) : QString());
    // The object given by the caller applies only until the first switch; from then on the list is
    // no longer tied to it.
    ObjectId.clear();
    // Resetting the filter would otherwise fire currentIndexChanged and load the list once more,
    // before the load below.
    const QSignalBlocker block(FilterBox);
    FilterBox->setCurrentIndex(0);
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    LoadObjects();
    FreeMessageWindow();
}

// Reachable only in owner mode, where the action is enabled. An empty answer keeps the present
// owner and list; the capacity filter stays as it was.
void TStoreWasteWnd::SelectOwner()
{
    const QString owner = PickCatalogue(QStringLiteral("spisok"), 1, 1, QString(), WS.MainKodp);
    if (owner.isEmpty())
        return;
    WS.MainKodp = owner;
    OwnerEdit->setText(DM->GetEnterpriseShortName(owner));
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    LoadObjects();
    FreeMessageWindow();
}

// Loads the data before showing the window, so a failed query never leaves an empty dialog on
// screen: the wait message is removed, the dialog deleted and the error passed on to the caller.
int ShowStoreWasteWnd(const QString& limitId, const QString& wasteId, const QString& objectId)
{
    if (limitId.isEmpty())
        return 0;
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    auto* dialog = new TStoreWasteWnd(limitId, wasteId, objectId);
    try {
        dialog->UpdateData();
    } catch (...) {
        FreeMessageWindow();
        delete dialog;
        throw;
    }
    dialog->setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    dialog->ShowModal();
    // Copied out first, because the dialog is deleted before the function returns.
    const int result = dialog->Result;
    delete dialog;
    return result;
}

}   // namespace waste
