/*
 * Edits the treatment devices or plants recorded in WASTE_CHAR for one attribute, and the
 * pollutants of each in WASTE_ZW. The mode, 1 to 3, chooses texts, pollutant classifier and page
 * layout. Pollutants is a detail of Sources: its query takes the ID of the current source, so a
 * new source has to be posted, and thereby get its key, before pollutants or equipment can hang on
 * it. Posts and deletions in both sets are committed at once. The caller's data source is
 * borrowed: the header shows its fields, and closing the window posts its pending edit too.
 */
#include "modules/waste/ui/initialdata/CharWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/initialdata/InitialDataRules.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/initialdata/EquipmentWnd.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace waste {

namespace {

// What differs between the modes in wording and pollutant lookup. Caption and PollutantHeading
// hold Cyrillic and must be read as UTF-8; Classifier and NameField are plain ASCII names of a
// table and a field.
struct TModeTexts
{
    const char* Caption;
    const char* PollutantHeading;
    const char* Classifier;
    const char* NameField;
};

// Ordered by mode, starting with mode 1 at index 0. Modes 1 and 3 share the KLZW classifier, mode
// 2 uses KLZAV.
const TModeTexts ModeTexts[] = {
    {"Характеристика установок или оборудования для водоподготовки", "Перечень и состав ЗВ, подлежащих удалению",
     "KLZW", "NKZW"},
    {"Характеристика пылегазоочистных устройств и оборудования для очистки воздуха",
     "Перечень и состав ЗВ, подлежащих удалению", "KLZAV", "NKZAV"},
    {"Характеристика очистных сооружений сточных вод", "Перечень и состав ЗВ, поступающих на очистку", "KLZW", "NKZW"},
};

// Mode 2 gives the entry at index 1; 0 or 4 gives null. Callers must test for that: the window
// falls back to a general caption, and PickPollutant does nothing. The upper bound has to grow
// together with the table.
const TModeTexts* TextsOf(int mode)
{
    return mode >= 1 && mode <= 3 ? &ModeTexts[mode - 1] : nullptr;
}

}   // namespace

// Sets up the data sets with their handlers, then the actions and widgets, and opens the queries
// last, because scrolling calls ShowMethod and updateActions, which use those widgets.
TCharWnd::TCharWnd(int mode, const QString& attributeId, TDataSource* callerSource)
    : TProjectSectionWnd(nullptr, QString(), QStringLiteral("Характеристика источников выброса")),
      Mode(mode),
      AttributeId(attributeId),
      CallerSource(callerSource)
{
    setObjectName(QStringLiteral("CharWnd"));
    const bool editable = !WS.ReadOnly && !DockWndOpen;
    const TModeTexts* texts = TextsOf(Mode);
    Sources = CreateWasteDataSet(this);
    Sources->Name = QStringLiteral("waste_char");
    Sources->SetTablename(QStringLiteral("WASTE_CHAR"));
    Sources->OnlyDataField = true;
    Sources->AutoGen = editable;
    Sources->CanEdit = Sources->CanInsert = Sources->CanDelete = editable;
    // A null ID marks a new row, which gets its key and its link to the attribute here. Rows
    // already stored keep theirs.
    Sources->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(AttributeId);
    };
    // Shared by both sets after posting and deleting. CommitRetaining keeps the transaction
    // context alive, so the open queries can go on being used. The actions are renewed since the
    // first row may have come or the last one gone.
    const auto committed = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        updateActions();
    };
    Sources->AfterPost = committed;
    Sources->AfterDelete = committed;
    // ZADEZ and the device code belong to the row, so the method box must follow the cursor.
    Sources->AfterScroll = [this](TDataSet*) {
        ShowMethod();
        updateActions();
    };
    SourceSource = new TDataSource(Sources);
    Pollutants = CreateWasteDataSet(this);
    Pollutants->Name = QStringLiteral("WASTE_ZW");
    Pollutants->SetTablename(QStringLiteral("WASTE_ZW"));
    Pollutants->OnlyDataField = true;
    Pollutants->AutoGen = !WS.ReadOnly;
    // Makes Pollutants the detail of Sources: the :ID of its query is taken from the current
    // source row.
    Pollutants->SetDataSource(SourceSource);
    // While the guard is up, a new pollutant row is abandoned with a silent exception. Rows are
    // meant to come through PickPollutant, which lowers the guard for its own append, so none
    // starts without a classifier code.
    Pollutants->OnNewRecord = [this](TDataSet*) {
        if (PollutantGuard)
            throw EAbort();
    };
    // IDM, ID_ATTR and MODE are the three columns the query filters by; a row lacking one of them
    // would vanish from the grid at the next requery.
    Pollutants->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(FieldText(Sources, "ID"));
        row->FieldByName(QStringLiteral("ID_ATTR"))->SetAsString(AttributeId);
        row->FieldByName(QStringLiteral("MODE"))->SetAsInteger(Mode);
        // The limit is taken from the caller's current row, and left unset when there is no open
        // caller set.
        if (CallerSource && CallerSource->DataSet() && CallerSource->DataSet()->Active())
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(FieldText(CallerSource->DataSet(), "ID"));
    };
    Pollutants->AfterPost = committed;
    Pollutants->AfterDelete = committed;
    PollutantSource = new TDataSource(Pollutants);

    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), [this] { Add(); });
    ChangeAct = action(QStringLiteral("Выбор"), "ChangeAct", QKeySequence(Qt::Key_F3), [this] { Change(); });
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteCurrent(); });
    EquipmentAct = action(QStringLiteral("Оборудование"), "EquipmentAct", QKeySequence(), [this] {
        // Posting first gives a newly entered source its ID; the equipment window is opened by
        // that ID and stays shut without one.
        PostPendingEdit(Sources);
        if (!FieldText(Sources, "ID").isEmpty())
            ShowEquipmentWnd(FieldText(Sources, "ID"), CallerSource);
    });
    EquipmentAct->setToolTip(QStringLiteral("Оборудование для обезвоживания осадка"));
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F),
                     [this] { SourceGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    DeviceAct = action(QStringLiteral("..."), "DeviceAct", QKeySequence(), [this] { PickDevice(); });
    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    for (QAction* item : {AddAct, ChangeAct, DelAct, FindAct})
        fileMenu->addAction(item);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {AddAct, ChangeAct, DelAct, EquipmentAct, FindAct, CloseAct})
        ToolBar->addAction(tool);
    // These are hidden altogether when editing is off, whereas ChangeAct stays in sight and is
    // merely disabled by updateActions.
    for (QAction* editing : {AddAct, DelAct, DeviceAct})
        editing->setVisible(editable);

    const QString caption = texts ? QString::fromUtf8(texts->Caption) : QStringLiteral("Характеристика источников выброса");
    setWindowTitle(caption);
    StaticText->setText(caption);
    StaticText->show();
    buildHeader();
    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    Body->addWidget(splitter, 1);
    SourceGrid = new TKVGrid(splitter);
    SourceGrid->setObjectName(QStringLiteral("SourceGrid"));
    AddGridColumns(SourceGrid, {{"NMB", "Номер", "Номер", 60}, {"NAME", "Наименование", "Наименование", 160}});
    SourceGrid->SetDataSource(SourceSource);
    auto* right = new QWidget(splitter);
    auto* column = new QVBoxLayout(right);
    PageControl = new QTabWidget(right);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* devicePage = new QWidget;
    auto* device = new QFormLayout(devicePage);
    // Names each edit after its field, for example KPDPEdit, and binds it to the source. The
    // devicePage parent is provisional: the layout an edit is put into may move it, as with
    // MOISTURE.
    const auto edit = [devicePage](const char* field, TDataSource* source, bool readOnly) {
        auto* created = new TDBEdit(devicePage);
        created->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        created->SetDataSource(source);
        created->SetDataField(QString::fromLatin1(field));
        created->setReadOnly(readOnly);
        return created;
    };
    // Mode 2 picks the device from a classifier and has a choice of cleaning method. The other
    // modes describe the plant in free text fields.
    if (Mode == 2) {
        auto* deviceRow = new QHBoxLayout;
        deviceRow->addWidget(edit("NKGU", SourceSource, true), 1);
        auto* deviceButton = new QToolButton(devicePage);
        deviceButton->setDefaultAction(DeviceAct);
        deviceRow->addWidget(deviceButton);
        device->addRow(QStringLiteral("Наименование:"), deviceRow);
        MethodBox = new QComboBox(devicePage);
        MethodBox->setObjectName(QStringLiteral("MethodBox"));
        MethodBox->addItems({QStringLiteral("Мокрая"), QStringLiteral("Сухая")});
        // The activated signal comes from the user's choice, so setCurrentIndex in ShowMethod does
        // not write back to the row. The stored value is the index plus one: the first entry is
        // saved as 1, the second as 2.
        connect(MethodBox, &QComboBox::activated, this, ShowingErrors(this, [this] {
                    if (Sources->IsEmpty())
                        return;
                    Sources->Edit();
                    Sources->FieldByName(QStringLiteral("ZADEZ"))->SetAsInteger(MethodBox->currentIndex() + 1);
                    Sources->Post();
                }));
        device->addRow(QStringLiteral("Метод очистки:"), MethodBox);
        device->addRow(QStringLiteral("Эффективность, %:"), edit("KPDP", SourceSource, false));
        device->addRow(QStringLiteral("Периодичность замены\r\n(промывок и т.п.) фильтров:"), edit("PERIOD", SourceSource, false));
        device->addRow(QStringLiteral("Мощность,\r\nм3/час:"), edit("PWR", SourceSource, false));
        device->addRow(QStringLiteral("Время работы,\r\nч/год:"), edit("WTIME", SourceSource, false));
        PageControl->addTab(devicePage, QStringLiteral("Хар-ка очистного устройства"));
    } else {
        // Kept hidden rather than left out, because ShowMethod sets the box in every mode without
        // asking whether it exists.
        MethodBox = new QComboBox(devicePage);
        MethodBox->hide();
        device->addRow(QStringLiteral("Тип, марка:"), edit("TYPE_NAME", SourceSource, false));
        device->addRow(QStringLiteral("Метод очистки:"), edit("CL_METHOD", SourceSource, false));
        device->addRow(QStringLiteral("Краткая характеристика\r\nочистных сооружений:"), edit("HAR", SourceSource, false));
        device->addRow(QStringLiteral("Размер:"), edit("RAZM", SourceSource, false));
        device->addRow(QStringLiteral("Производительность,\r\nм3/час:"), edit("PR", SourceSource, false));
        PageControl->addTab(devicePage, QStringLiteral("Очистные сооружения"));
        PageControl->tabBar()->hide();
    }
    column->addWidget(PageControl);
    MoistureRow = new QWidget(right);
    auto* moisture = new QFormLayout(MoistureRow);
    moisture->addRow(QStringLiteral("Влажность осадка, %:"), edit("MOISTURE", SourceSource, false));
    column->addWidget(MoistureRow);
    // Moisture and dewatering equipment concern sludge, which mode 2 does not deal with.
    MoistureRow->setVisible(Mode != 2);
    EquipmentAct->setVisible(Mode != 2);
    auto* heading = new QLabel(texts ? QString::fromUtf8(texts->PollutantHeading) : QString(), right);
    heading->setObjectName(QStringLiteral("PollutantHeading"));
    column->addWidget(heading);
    PollutantGrid = new TKVGrid(right);
    PollutantGrid->setObjectName(QStringLiteral("PollutantGrid"));
    // The positions matter: Change works by column index, 0 for the pollutant and 2 for the unit.
    // Those two are read-only in the grid since their names follow from classifier codes, while
    // the concentration and the degree of cleaning are typed in.
    AddGridColumns(PollutantGrid, {{texts ? texts->NameField : "NKZW", "Наименование ЗВ", "Наименование ЗВ", 200},
                                   {"FACT", "Концентрация", "Концентрация ЗВ", 80},
                                   {"NKEI", "Ед. изм.", "Ед. изм. концентрации", 50},
                                   {"CL_PERS", "% очистки", "Степень очистки, %", 50}});
    PollutantGrid->Columns()[0]->SetReadOnly(true);
    PollutantGrid->Columns()[2]->SetReadOnly(true);
    PollutantGrid->SetDataSource(PollutantSource);
    column->addWidget(PollutantGrid, 1);
    splitter->setSizes({340, 700});
    splitter->setStretchFactor(1, 1);

    // Sources goes first, as the pollutant query needs its current row. The values passed for the
    // second query leave out :ID, which comes through the data source link.
    OpenNamed(Sources, {QStringLiteral("select * from WASTE_CHAR where IDM=:pIDM order by NMB"),
                        {{QStringLiteral("pIDM"), AttributeId}}});
    OpenNamed(Pollutants, {QStringLiteral("select * from WASTE_ZW where IDM=:ID and MODE=:pMODE and ID_ATTR=:pATTR"),
                           {{QStringLiteral("pMODE"), Mode}, {QStringLiteral("pATTR"), AttributeId}}});
    // Called once directly, so that the first state of the box and the actions does not hang on a
    // scroll having happened.
    ShowMethod();
    updateActions();
}

// Goes two steps up from the caller's source: its data set is the technology, and the master of
// that set holds the wastes. A missing link at any step gives null, which buildHeader takes as not
// editable.
TDataSet* TCharWnd::callerWastes() const
{
    TDataSet* technology = CallerSource ? CallerSource->DataSet() : nullptr;
    TDataSource* master = technology ? technology->DataSource() : nullptr;
    return master ? master->DataSet() : nullptr;
}

// Shows the process and the waste the window was called for, above the lists. Either source may be
// null here; the edits are then bound to nothing.
void TCharWnd::buildHeader()
{
    auto* header = new QFormLayout;
    TDataSource* wasteSource = CallerSource && CallerSource->DataSet() ? CallerSource->DataSet()->DataSource() : nullptr;
    const auto edit = [this](TDataSource* source, const char* field, bool readOnly) {
        auto* created = new TDBEdit(DocPanel);
        created->setObjectName(QStringLiteral("Caller") + QString::fromLatin1(field) + QStringLiteral("Edit"));
        created->SetDataSource(source);
        created->SetDataField(QString::fromLatin1(field));
        created->setReadOnly(readOnly);
        // Read-only edits take the button colour, so that the daily quantity stands out when it
        // can be typed.
        if (readOnly) {
            QPalette palette = created->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Button));
            created->setPalette(palette);
        }
        return created;
    };
    header->addRow(QStringLiteral("Технологический процесс,\r\nприводящий к образованию осадка :"),
                   edit(CallerSource, "NKTP", true));
    auto* waste = new QHBoxLayout;
    waste->addWidget(edit(wasteSource, "KL_OP", true));
    waste->addWidget(new QLabel(QStringLiteral("Наименование отхода по РККО:"), DocPanel));
    waste->addWidget(edit(wasteSource, "NKTV", true), 1);
    header->addRow(QStringLiteral("Класс опасности отхода"), waste);

    // the sludge of a current waste is typed here; a project's waste shows its own
    TDataSet* wastes = callerWastes();
    // An empty ID_LIMIT marks a waste that belongs to no project. The tests before it keep the
    // field from being read in a closed or empty set.
    const bool quantityEditable = !WS.ReadOnly && wastes && wastes->Active() && !wastes->IsEmpty() &&
                                  FieldText(wastes, "ID_LIMIT").isEmpty();
    auto* quantity = new QHBoxLayout;
    QuantityLabel = new QLabel(Mode == 2 ? QStringLiteral("Количество") : QStringLiteral("Количество (объем) осадка: за год"),
                               DocPanel);
    QuantityLabel->setObjectName(QStringLiteral("QuantityLabel"));
    quantity->addWidget(QuantityLabel);
    quantity->addWidget(edit(CallerSource, "FACT", true));
    auto* unit = new QLabel(Mode == 2 ? QStringLiteral("т.") : QStringLiteral("т, за сутки:"), DocPanel);
    unit->setObjectName(QStringLiteral("QuantityUnit"));
    quantity->addWidget(unit);
    DailyQuantity = new QWidget(DocPanel);
    auto* daily = new QHBoxLayout(DailyQuantity);
    daily->setContentsMargins(0, 0, 0, 0);
    // Writes into the caller's own data set, not into one of this window; FinishEditing posts it.
    // Mode 2 hides it with its container.
    daily->addWidget(edit(CallerSource, "KOLS", !quantityEditable));
    daily->addWidget(new QLabel(QStringLiteral("т."), DailyQuantity));
    DailyQuantity->setVisible(Mode != 2);
    quantity->addWidget(DailyQuantity);
    quantity->addStretch(1);
    header->addRow(quantity);
    Body->addLayout(header);
}

// Shares out the width after a resize. With a viewport of 338 and a number column of 60, the
// source name gets 338 - 60 - 16 = 262, and never less than 60. The pollutant name works the same
// way: 600 - 80 - 50 - 50 - 18 = 402, with 100 as the floor.
void TCharWnd::resizeColumns()
{
    const int client = DocPanel->width();
    // Up to and including 700 pixels counts as narrow, here and for the tab title below.
    SourceGrid->setFixedWidth(client <= 700 ? 240 : 340);
    const auto& sources = SourceGrid->Columns();
    sources[1]->SetWidth(std::max(60, SourceGrid->viewport()->width() - sources[0]->Width() - 16));
    const auto& pollutants = PollutantGrid->Columns();
    pollutants[0]->SetWidth(std::max(100, PollutantGrid->viewport()->width() - pollutants[1]->Width() -
                                              pollutants[2]->Width() - pollutants[3]->Width() - 18));
    if (Mode == 2)
        PageControl->setTabText(0, client <= 700 ? QStringLiteral("Хар-ка очистного устройства")
                                                 : QStringLiteral("Характеристика очистного устройства"));
}

void TCharWnd::resizeEvent(QResizeEvent* event)
{
    TProjectSectionWnd::resizeEvent(event);
    resizeColumns();
}

// The widgets are children and are destroyed after this body, so they must drop the data sources
// before these are deleted. That includes the header edits, which hang on the caller's source;
// that one is released but not deleted.
TCharWnd::~TCharWnd()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    SourceGrid->SetDataSource(nullptr);
    PollutantGrid->SetDataSource(nullptr);
    // The detail set is bound to SourceSource as well and has to let go of it before the deletion.
    Pollutants->SetDataSource(nullptr);
    delete PollutantSource;
    delete SourceSource;
}

// Called after commits and scrolling, so it must cope with empty sets.
void TCharWnd::updateActions()
{
    const bool editable = !WS.ReadOnly && !DockWndOpen;
    // A row being entered has no ID until it is posted, and does not yet count as a source for
    // equipment or a device.
    const bool source = Sources->Active() && !Sources->IsEmpty() && !Sources->FieldByName(QStringLiteral("ID"))->IsNull();
    EquipmentAct->setEnabled(source && Mode != 2);
    DeviceAct->setEnabled(editable && source);
    // Stays enabled on empty lists; DeleteCurrent tests for that itself.
    DelAct->setEnabled(editable);
    ChangeAct->setEnabled(editable && Pollutants->Active() && !Pollutants->IsEmpty());
}

// The focus decides what is added: a pollutant if its grid has it, otherwise a source. The source
// row stays open for typing and gets its key when posted.
void TCharWnd::Add()
{
    if (PollutantGrid->hasFocus()) {
        PickPollutant(true);
        return;
    }
    Sources->Append();
    SourceGrid->setFocus();
}

// Adds a pollutant or replaces the code of the current one. Replacing in an empty list turns into
// adding. An empty code means nothing was picked, and the row is left untouched.
void TCharWnd::PickPollutant(bool insert)
{
    // A source still being entered gets its ID through this post; without it the pollutant would
    // have no owner.
    PostPendingEdit(Sources);
    const TModeTexts* texts = TextsOf(Mode);
    if (!texts || FieldText(Sources, "ID").isEmpty())
        return;
    const QString code = PickClassifierCode(QString::fromLatin1(texts->Classifier), 0, 1, QString(),
                                            insert || Pollutants->IsEmpty() ? QString() : FieldText(Pollutants, "KZW"));
    if (code.isEmpty())
        return;
    if (insert || Pollutants->IsEmpty())
        AppendWithGuardLowered(Pollutants, PollutantGuard);
    else
        Pollutants->Edit();
    Pollutants->FieldByName(QStringLiteral("KZW"))->SetAsString(code);
    Pollutants->Post();
    // Just the code was written, so the row is read again to bring up its name; going back by ID
    // keeps the cursor on it.
    Pollutants->ReQueryAndRelocate(QStringLiteral("ID"));
}

// Serves the two columns filled from classifiers. In the others, typed directly in the grid, it
// does nothing.
void TCharWnd::Change()
{
    if (Pollutants->IsEmpty())
        return;
    const int column = PollutantGrid->SelectedIndex();
    if (column == 0) {
        PickPollutant(false);
    } else if (column == 2) {
        const QString unit = PickClassifierCode(QStringLiteral("KLEIK"), 0, 1, QString(), FieldText(Pollutants, "KEI"));
        if (unit.isEmpty())
            return;
        Pollutants->Edit();
        Pollutants->FieldByName(QStringLiteral("KEI"))->SetAsString(unit);
        Pollutants->Post();
        Pollutants->ReQueryAndRelocate(QStringLiteral("ID"));
    }
}

// Takes the device of the current source from the classifier, posting first for the same reason as
// PickPollutant.
void TCharWnd::PickDevice()
{
    PostPendingEdit(Sources);
    if (FieldText(Sources, "ID").isEmpty())
        return;
    const QString code = PickClassifierCode(QStringLiteral("KLGOUOB"), 0, 1, QString(), FieldText(Sources, "KGU"));
    if (code.isEmpty())
        return;
    Sources->Edit();
    Sources->FieldByName(QStringLiteral("KGU"))->SetAsString(code);
    // Zero means the device does not settle the method, and the one already stored is kept.
    if (const int method = DeviceMethod(code); method != 0)
        Sources->FieldByName(QStringLiteral("ZADEZ"))->SetAsInteger(method);
    Sources->Post();
    Sources->ReQueryAndRelocate(QStringLiteral("ID"));
    // The new device may change both the method and whether the user may choose it.
    ShowMethod();
}

// Stored methods count from 1 and the box from 0: 1 selects the first entry, 2 the second, and 0
// gives -1, which clears the choice. The box is open where DeviceMethodOpen allows a choice for
// the device code.
void TCharWnd::ShowMethod()
{
    if (!Sources->Active() || Sources->IsEmpty())
        return;
    MethodBox->setCurrentIndex(Sources->FieldByName(QStringLiteral("ZADEZ"))->AsInteger() - 1);
    MethodBox->setEnabled(!WS.ReadOnly && DeviceMethodOpen(FieldText(Sources, "KGU")));
}

// Deletes a pollutant if its grid has the focus and holds rows; in all other cases the target is
// the current source, even with the focus in an empty pollutant grid. The question names the row,
// so the user sees which one is meant.
void TCharWnd::DeleteCurrent()
{
    const bool pollutant = PollutantGrid->hasFocus() && !Pollutants->IsEmpty();
    TDataSet* set = pollutant ? static_cast<TDataSet*>(Pollutants) : static_cast<TDataSet*>(Sources);
    if (set->IsEmpty())
        return;
    const QString name = pollutant ? FieldText(Pollutants, TextsOf(Mode) ? TextsOf(Mode)->NameField : "NKZW")
                                   : FieldText(Sources, "NAME");
    // No, Cancel and Escape all keep the row. After Yes the AfterDelete handler commits, so the
    // deletion cannot be rolled back.
    if (QMessageBox::question(this, QStringLiteral("Вопрос..."), QStringLiteral("Удалить ") + name + QStringLiteral("?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
        set->Delete();
}

// Saves what is still being typed, in the caller's set too, because the daily quantity in the
// header is edited there.
void TCharWnd::FinishEditing()
{
    PostPendingEdit(Pollutants);
    PostPendingEdit(Sources);
    if (CallerSource && CallerSource->DataSet())
        PostPendingEdit(CallerSource->DataSet());
}

void TCharWnd::closeEvent(QCloseEvent* event)
{
    // Runs before the base class handles the closing, while the data sets and their links are
    // still in place.
    FinishEditing();
    TProjectSectionWnd::closeEvent(event);
}

// The window lives on the stack and ShowModal blocks until it closes, so callerSource must stay
// valid for the whole call. The wait message covers the constructor, where the queries are opened,
// and is gone before the modal loop.
void ShowSourceCharacteristics(int mode, const QString& attributeId, TDataSource* callerSource)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет подготовка данных..."));
    TCharWnd window(mode, attributeId, callerSource);
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.ShowModal();
}

void RegisterSourceCharacteristicWindows()
{
    // The pointer must have been put into the variant as a void* made from a TDataSource*, or the
    // cast back is not valid. A missing argument gives mode 0, an empty attribute or a null
    // source.
    RegisterOpener(QStringLiteral("ShowCharacteristicWnd"), [](const QVariantList& args) {
        // the caller's data source travels as a plain pointer
        ShowSourceCharacteristics(args.value(0).toInt(), args.value(1).toString(),
                                  static_cast<TDataSource*>(args.value(2).value<void*>()));
        return QString();
    });
}

}   // namespace waste
