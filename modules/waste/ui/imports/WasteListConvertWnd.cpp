/*
 * Pairs the wastes of an extracted package with the wastes the database holds for the same
 * enterprise, then has the package's table files converted by those pairs. LoadLists fills the two
 * in-memory lists and the incoming composition; moving through a list refills the names and the
 * composition shown under it. The pairs live in Pairs alone: the mark column is calculated from
 * it, so a change of pairs shows up after the lists are refreshed. Convert passes Pairs on to the
 * table conversion, while Cancel deletes the package files. The constructor leaves the lists
 * empty, so LoadLists has to run before the window is executed.
 */
#include "modules/waste/ui/imports/WasteListConvertWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/imports/ActionButton.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/DSToXML.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/db/IBSQL.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace waste {

namespace {

// Gives both waste lists the same fields, so one grid builder and one OnCalcFields handler serve
// both. NAME786 and MARK are calculated, not loaded. NUMPAS and IDN are not in the database query
// of LoadLists, so they stay unset in the existing list.
void AddWasteFields(TkvMemoryData* list)
{
    const auto text = [list](const char* name, int size, TFieldKind kind = fkData) {
        list->AddField<TStringField>(QString::fromLatin1(name), kind)->Size = size;
    };
    text("ID", 18);
    text("KODP", 20);
    text("KTV", 13);
    text("NAME", 250);
    text("KTV786", 13);
    list->AddField<TSmallintField>(QStringLiteral("KL_OP"));
    list->AddField<TSmallintField>(QStringLiteral("NUMPAS"));
    text("IDN", 18);
    text("NAME786", 250, fkCalculated);
    text("MARK", 10, fkCalculated);
}

// PROC is a number for both sides: the package delivers it as text and the database as a double,
// and the common format shows either with two decimals.
void AddPartFields(TkvMemoryData* list)
{
    list->AddField<TStringField>(QStringLiteral("NAME"))->Size = 250;
    auto* proc = list->AddField<TFloatField>(QStringLiteral("PROC"));
    proc->DisplayFormat = QStringLiteral("#0.00");
}

// Returns the button pressed. Escape counts as Cancel where that button is offered, which matters
// in Convert, where Cancel deletes the package files.
QMessageBox::StandardButton AskUser(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}   // namespace

// Builds bottom up: tables, data sources, then the window whose grids use those sources. The
// tables are created without a parent, so the destructor has to delete them.
TWasteListConvertWnd::TWasteListConvertWnd(const QString& folder) : TVestraForm(nullptr), Folder(folder)
{
    setObjectName(QStringLiteral("WasteListConvertWnd"));
    setWindowTitle(QStringLiteral("Конвертация справочника отходов"));
    Loaded = new TkvMemoryData;
    Existing = new TkvMemoryData;
    for (TkvMemoryData* list : {Loaded, Existing}) {
        AddWasteFields(list);
        // Runs for either list and fills the two calculated fields of the record at hand. Without
        // DM both stay unfilled.
        list->OnCalcFields = [this, list](TDataSet*) {
            if (!DM)
                return;
            const QString id = list->FieldByName(QStringLiteral("ID"))->AsString();
            // Both sides of a pair yield the same number, so pair 3 reads "3" in either grid. Zero
            // means unpaired and becomes an empty text, which the blue colouring in wasteGrid
            // tests for.
            const int number = list == Loaded ? Pairs.OfIncoming(id) : Pairs.OfExisting(id);
            list->FieldByName(QStringLiteral("MARK"))->SetAsString(number ? QString::number(number) : QString());
            const QString ktv786 = list->FieldByName(QStringLiteral("KTV786"))->AsString();
            // One query per calculated record that has a KTV786 code; an empty code skips the
            // database.
            list->FieldByName(QStringLiteral("NAME786"))
                ->SetAsString(ktv786.isEmpty() ? QString() : DM->GetSqlValue(QStringLiteral("select NAME from KLO786 where KTV = ?"), {ktv786}));
        };
        list->Open();
    }
    LoadedParts = new TkvMemoryData;
    ExistingParts = new TkvMemoryData;
    for (TkvMemoryData* list : {LoadedParts, ExistingParts}) {
        AddPartFields(list);
        list->Open();
    }
    // The order fixes the indexes used later: 0 incoming, 1 existing, 2 incoming parts, 3 existing
    // parts. wasteGrid and buildWindow pick their source by these numbers.
    int i = 0;
    for (TkvMemoryData* list : {Loaded, Existing, LoadedParts, ExistingParts})
        sources_[i++] = new TDataSource(list);
    buildWindow();
    // Attached after buildWindow, because the handlers write to labels created there; opening the
    // tables earlier must not reach them.
    Loaded->AfterScroll = [this](TDataSet*) { loadIncomingParts(); };
    Existing->AfterScroll = [this](TDataSet*) { loadExistingParts(); };
}

// Takes the links apart from the user's end to the data. The scroll handlers go first so that
// nothing refills labels during teardown; the grids are child widgets that outlive this body, so
// they must let go of the sources before these are deleted, and the sources go before the tables
// they point to.
TWasteListConvertWnd::~TWasteListConvertWnd()
{
    Loaded->AfterScroll = nullptr;
    Existing->AfterScroll = nullptr;
    for (TKVGrid* grid : findChildren<TKVGrid*>())
        grid->SetDataSource(nullptr);
    for (TDataSource* source : sources_)
        delete source;
    for (TkvMemoryData* list : {Loaded, Existing, LoadedParts, ExistingParts})
        delete list;
}

// Makes the grid of one waste list. The column order is relied on elsewhere: NAME stands at index
// 4, the column eventFilter stretches.
TKVGrid* TWasteListConvertWnd::wasteGrid(QWidget* parent, TkvMemoryData* list)
{
    auto* grid = new TKVGrid(parent);
    grid->ReadOnly = true;
    AddGridColumns(grid, {{"NUMPAS", "№", "№ паспорта", 40},
                          {"KTV", "Код РККО", "Код отхода по РККО", 100},
                          {"KTV786", "Код ФККО", "Код отхода по ФККО", 100},
                          {"KL_OP", "КО", "Класс опасности", 30},
                          {"NAME", "Наименование по РККО", "Наименование по РККО", 300},
                          {"MARK", "№ пары", "MARK", 50}});
    grid->SetDataSource(sources_[list == Loaded ? 0 : 1]);
    // The filter watches the viewport, not the grid, since the columns share the viewport's width.
    grid->viewport()->installEventFilter(this);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateStatus(); });
    // Paired rows are drawn in blue. A highlighted cell keeps its own colour, and an empty list is
    // tested first so that no field is read without a record.
    grid->OnGetCellParams = [list](QObject*, TField*, QFont&, QColor& font, QColor&, bool highlight) {
        if (!list->IsEmpty() && !highlight && !list->FieldByName(QStringLiteral("MARK"))->AsString().isEmpty())
            font = Qt::blue;
    };
    return grid;
}

// Creates the actions before the layout, because the buttons are made from them. It needs sources_
// filled, as the grids are bound here.
void TWasteListConvertWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    CheckAct = action(QStringLiteral("Отметить"), "CheckAct", QKeySequence(), [this] { CheckPair(); });
    UnCheckAct = action(QStringLiteral("Снять отм."), "UnCheckAct", QKeySequence(), [this] { UnCheckPair(); });
    UncheckAllAct = action(QStringLiteral("Снять все отм."), "UncheckAllAct", QKeySequence(), [this] { UncheckAll(); });
    ConvertAct = action(QStringLiteral("Ok"), "ConvertAct", QKeySequence(), [this] { Convert(); });
    CancelAct = action(QStringLiteral("Отмена"), "CancelAct", QKeySequence(), [this] { Cancel(); });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1),
                     [] { ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("um44.htm")); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    FactoryLabel = new QLabel(this);
    FactoryLabel->setObjectName(QStringLiteral("FactoryLabel"));
    column->addWidget(FactoryLabel);

    // each list takes half of the client width less the 100 pixels of the pair buttons between them
    auto* halves = new QHBoxLayout;
    halves->setSpacing(0);
    // Builds one side of the window. The grid comes back through the reference parameter, so
    // LoadedGrid or ExistingGrid is set here; comparing the list and parts pointers with the
    // members chooses the labels and the data source of that side.
    const auto half = [this](const QString& title, TkvMemoryData* list, TkvMemoryData* parts, TKVGrid*& grid) {
        auto* box = new QGroupBox(title, this);
        auto* layout = new QVBoxLayout(box);
        auto* splitter = new QSplitter(Qt::Vertical, box);
        grid = wasteGrid(splitter, list);
        auto* names = new QWidget(splitter);
        auto* namesLayout = new QVBoxLayout(names);
        // Slot 0 takes the RKKO name and slot 1 the FKKO name, the order in which the load methods
        // write them.
        QLabel** shown = list == Loaded ? loadedNames_ : existingNames_;
        int at = 0;
        for (const char* caption : {"Наименование по РККО:", "Наименование по ФККО:"}) {
            namesLayout->addWidget(new QLabel(QString::fromUtf8(caption), names));
            shown[at] = new QLabel(names);
            shown[at]->setWordWrap(true);
            namesLayout->addWidget(shown[at++]);
        }
        namesLayout->addWidget(new QLabel(QStringLiteral("Состав отхода"), names));
        auto* partsGrid = new TKVGrid(names);
        partsGrid->ReadOnly = true;
        AddGridColumns(partsGrid, {{"NAME", "Наименование", "Наименование компонента отхода", 250},
                                   {"PROC", "%", "Процент содержания компонента в отходе", 60}});
        partsGrid->SetDataSource(sources_[parts == LoadedParts ? 2 : 3]);
        connect(partsGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateStatus(); });
        namesLayout->addWidget(partsGrid);
        layout->addWidget(splitter);
        return box;
    };
    Halves[0] = half(QStringLiteral("Загружаемый справочник отходов"), Loaded, LoadedParts, LoadedGrid);
    halves->addWidget(Halves[0], 1);
    auto* pairPanel = new QWidget(this);
    pairPanel->setObjectName(QStringLiteral("PairPanel"));
    pairPanel->setFixedWidth(100);
    auto* middle = new QVBoxLayout(pairPanel);
    middle->addWidget(new QLabel(QStringLiteral("№ пары:"), this));
    PairEdit = new QLineEdit(this);
    PairEdit->setObjectName(QStringLiteral("PairEdit"));
    PairEdit->setReadOnly(true);
    middle->addWidget(PairEdit);
    for (QAction* item : {CheckAct, UnCheckAct, UncheckAllAct})
        middle->addWidget(ActionButton(this, item));
    middle->addStretch();
    halves->addWidget(pairPanel);
    Halves[1] = half(QStringLiteral("Существующий справочник отходов"), Existing, ExistingParts, ExistingGrid);
    halves->addWidget(Halves[1], 1);
    // With the horizontal size hint ignored, long names or wide columns cannot push one half wider
    // than the other. A window 1300 pixels wide gives each half (1300 - 100) / 2 = 600.
    for (QWidget* list : Halves)
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addLayout(halves, 1);

    TableLabel = new QLabel(this);
    TableLabel->setObjectName(QStringLiteral("TableLabel"));
    column->addWidget(TableLabel);
    auto* bottom = new QHBoxLayout;
    auto* rules = new QGroupBox(QStringLiteral("Правила загрузки справочника отходов: для анализа"), this);
    auto* rulesLayout = new QVBoxLayout(rules);
    Rules[0] = new QRadioButton(QStringLiteral("показать для анализа только отсутствующие в основной базе отходы"), rules);
    Rules[1] = new QRadioButton(QStringLiteral("показать для анализа все отходы загружаемого справочника, автоматически "
                                               "отметив имеющиеся в основной базе"),
                                rules);
    // Matches the rule 0 that ShowWasteListConvertWnd loads first. The clicked signal comes from
    // the user's click and not from setChecked, so neither this line nor the restoring in
    // RuleChanged starts a reload.
    Rules[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        rulesLayout->addWidget(Rules[i]);
        connect(Rules[i], &QRadioButton::clicked, this, [this, i] { RuleChanged(i); });
    }
    bottom->addWidget(rules, 1);
    for (QAction* item : {ConvertAct, CancelAct, HelpAct})
        bottom->addWidget(ActionButton(this, item));
    column->addLayout(bottom);
    Progress = new QProgressBar(this);
    Progress->setValue(0);
    column->addWidget(Progress);
    // StatusPanels is filled by this call, so hiding the two unused panels has to follow it.
    StatusBar = CreateListStatusBar(this, StatusPanels, QString());
    StatusPanels[2]->hide();
    StatusPanels[3]->hide();
    column->addWidget(StatusBar);
    // The status text depends on which grid is in use, so it is renewed when the focus moves as
    // well as when a grid's current cell changes. Naming this window as the context ends the
    // connection with it.
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });
}

void TWasteListConvertWnd::updateStatus()
{
    ShowListStatus(this, StatusPanels);
}

// The name column of a waste list takes the width the other columns leave.
bool TWasteListConvertWnd::eventFilter(QObject* watched, QEvent* event)
{
    // The grid members are null until the halves are built, while the filter is already installed
    // inside wasteGrid, hence the null test. The event itself is passed on to the base class.
    if (event->type() == QEvent::Resize)
        for (TKVGrid* grid : {LoadedGrid, ExistingGrid})
            if (grid && watched == grid->viewport())
                FitColumnToGrid(grid, 4, 100);
    return TVestraForm::eventFilter(watched, event);
}

// Shows the names and composition of the current incoming waste. The parts come from
// incomingParts_, read once by LoadLists, so moving through the list does not open the file again;
// a row belongs to the waste when its ID1 equals the waste's ID.
void TWasteListConvertWnd::loadIncomingParts()
{
    loadedNames_[0]->setText(CurrentText(Loaded, "NAME"));
    loadedNames_[1]->setText(CurrentText(Loaded, "NAME786"));
    LoadedParts->EmptyTable();
    const QString id = CurrentText(Loaded, "ID");
    for (const auto& [owner, part] : incomingParts_) {
        if (owner != id)
            continue;
        LoadedParts->Append();
        LoadedParts->FieldByName(QStringLiteral("NAME"))->SetAsString(part.first);
        // The percentage is still the text of the XML file here, and SetText leaves the conversion
        // to the field.
        LoadedParts->FieldByName(QStringLiteral("PROC"))->SetText(part.second);
        LoadedParts->Post();
    }
    LoadedParts->First();
}

// The counterpart for the existing list asks the database at each move instead of keeping the
// parts in memory. The table is emptied before the early return, so without a current waste no
// parts of the previous one remain.
void TWasteListConvertWnd::loadExistingParts()
{
    existingNames_[0]->setText(CurrentText(Existing, "NAME"));
    existingNames_[1]->setText(CurrentText(Existing, "NAME786"));
    ExistingParts->EmptyTable();
    const QString id = CurrentText(Existing, "ID");
    if (id.isEmpty() || !DM)
        return;
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(QStringLiteral("select NAME, PROC from B1001KOM where ID1 = ?"));
    query.Params(0).SetAsVariant(id);
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        ExistingParts->Append();
        ExistingParts->FieldByName(QStringLiteral("NAME"))->SetAsString(query.Fields(0).AsString());
        ExistingParts->FieldByName(QStringLiteral("PROC"))->SetAsFloat(query.Fields(1).AsDouble());
        ExistingParts->Post();
    }
    query.Close();
    ExistingParts->First();
}

// With incoming wastes A and B and the enterprise's own B and C in the database, rule 0 leaves A
// against C, since B needs no decision. Rule 1 keeps A and B against B and C and pairs B with
// itself. Pairs is not cleared here.
void TWasteListConvertWnd::LoadLists(int rule)
{
    // Stored before the early return below, so RuleChanged compares with the rule last asked for
    // even when the file was missing.
    rule_ = rule;
    PairEdit->clear();
    Loaded->EmptyTable();
    Existing->EmptyTable();
    incomingParts_.clear();
    const QString klotx = QDir(Folder).filePath(QStringLiteral("klotx.xml"));
    // Without the waste list there is nothing to compare: the lists, emptied above, stay empty and
    // the window stays open.
    if (!QFile::exists(klotx)) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Сообщение..."),
                        QStringLiteral("Отсутствует файл ") + Folder +
                            QStringLiteral(" klotx.xml. Анализ справочна отходов не возможен"),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    TDataPacket packet(klotx);
    packet.Open();
    packet.LoadIntoDataSet(Loaded);
    const QString parts = QDir(Folder).filePath(QStringLiteral("B1001KOM.xml"));
    // The composition file is optional; without it the incoming parts are simply empty.
    if (QFile::exists(parts)) {
        TDataPacket composition(parts);
        composition.Open();
        while (composition.NextRow())
            incomingParts_.append({composition.GetFieldValue(QStringLiteral("ID1")),
                                   {composition.GetFieldValue(QStringLiteral("NAME")), composition.GetFieldValue(QStringLiteral("PROC"))}});
    }
    // The first row decides the enterprise for the whole load. It must be read before the loop
    // below, which under rule 0 may delete that very row. The code goes into the shared WS state,
    // not just into this window.
    Loaded->First();
    WS.Kodp = CurrentText(Loaded, "KODP");
    FactoryLabel->setText(WS.Kodp.isEmpty() ? QString() : DM->GetEnterpriseShortName(WS.Kodp));

    // the incoming wastes the database knows already
    QSet<QString> known;
    QStringList incoming;
    // The loop header has no step on purpose. Delete leaves the cursor on the row that followed,
    // so a Next after it would skip one: with A, B, C and A known, deleting A makes B current.
    // Next is called for kept rows alone.
    for (Loaded->First(); !Loaded->Eof();) {
        const QString id = CurrentText(Loaded, "ID");
        // The search covers KLOTX as a whole, not just the enterprise of the package.
        const QString found = id.isEmpty() ? QString() : DM->GetSqlValue(QStringLiteral("select ID from KLOTX where ID = ?"), {id});
        // An empty text, "0" and a single blank all count as not found.
        const bool isKnown = !found.isEmpty() && found != QLatin1String("0") && found != QLatin1String(" ");
        if (isKnown)
            known.insert(id);
        if (rule == 0 && isKnown) {
            Loaded->Delete();
            continue;
        }
        incoming << id;
        Loaded->Next();
    }
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(QStringLiteral("select ID, KODP, KTV, NAME, KTV786, KL_OP from KLOTX where KODP = ? order by KTV"));
    query.Params(0).SetAsVariant(WS.Kodp);
    QSet<QString> existing;
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        const QString id = query.Fields(0).AsString();
        // Under rule 0 a waste present on both sides is left out here too, so both lists show just
        // the unmatched ones.
        if (rule == 0 && known.contains(id))
            continue;
        existing.insert(id);
        Existing->Append();
        // The names below must stand in the order of the select list, since the values are taken
        // by position.
        int field = 0;
        for (const char* name : {"ID", "KODP", "KTV", "NAME", "KTV786", "KL_OP"})
            Existing->FieldByName(QString::fromLatin1(name))->SetAsString(query.Fields(field++).AsString());
        Existing->Post();
    }
    query.Close();
    // Rule 0 has removed the equal identifiers from both lists, so automatic pairing has work
    // under rule 1 only.
    if (rule == 1)
        PairEqualIdentifiers(Pairs, incoming, existing);
    Loaded->First();
    Existing->First();
    PairEdit->setText(QString::number(Pairs.Next()));
    // Called directly as well, so that names and parts are brought up to date even if a list came
    // out empty and nothing scrolled.
    loadIncomingParts();
    loadExistingParts();
}

// Pairs the two current rows. A refused pair leaves both cursors where they are; after a success
// both move down, so lists in the same order can be matched by pressing the button repeatedly.
void TWasteListConvertWnd::CheckPair()
{
    const QString incoming = CurrentText(Loaded, "ID");
    const QString existing = CurrentText(Existing, "ID");
    // Taken before pairing, because afterwards Next would speak of the following pair.
    const int number = Pairs.Next();
    if (!Pairs.Pair(incoming, existing)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание!"),
                        QStringLiteral("Уже сгруппированные отходы повторно отмечать нельзя"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    PairEdit->setText(QString::number(number));
    Loaded->Next();
    Existing->Next();
    // Refreshing recalculates MARK, and with it the number and the blue colour of the rows.
    Loaded->Refresh();
    Existing->Refresh();
}

// The incoming row alone decides which pair is dissolved; the current existing row need not be its
// partner. If the incoming waste has no pair, nothing moves.
void TWasteListConvertWnd::UnCheckPair()
{
    if (!Pairs.Unpair(CurrentText(Loaded, "ID")))
        return;
    Loaded->Next();
    Existing->Next();
    Loaded->Refresh();
    Existing->Refresh();
}

// Drops the automatic pairs of rule 1 too. They come back when that rule is loaded again.
void TWasteListConvertWnd::UncheckAll()
{
    if (AskUser(this, QStringLiteral("Вы действительно хотите снять все отметки?"), QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    Pairs.Clear();
    Loaded->Refresh();
    Existing->Refresh();
}

void TWasteListConvertWnd::RuleChanged(int rule)
{
    // A click on the rule already in force also arrives here and must not ask for a reload.
    if (rule == rule_)
        return;
    if (AskUser(this, QStringLiteral("Вы действительно хотите перезагрузить справочник отходов для анализа?"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        // rule_ changes in LoadLists, so at this point it still names the previous rule.
        Rules[rule_]->setChecked(true);
        return;
    }
    LoadLists(rule);
}

// Three answers lead three ways: Yes converts and closes, No returns to the pairing, and Cancel
// does the same as the cancel button, deleting the package files.
void TWasteListConvertWnd::Convert()
{
    if (Pairs.IsEmpty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Сообщение..."),
                        QStringLiteral("Необходимо отметить пары отходов"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    const auto answer = AskUser(this, QStringLiteral("Начать процесс обработки загружаемого справочника?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) {
        Cancel();
        return;
    }
    if (answer != QMessageBox::Yes)
        return;
    const QStringList files = PackageTableFiles(Folder);
    // The list of files serves to size the progress bar. The maximum is at least 1, as a range of
    // 0 to 0 would turn the bar into a busy indicator.
    Progress->setMaximum(qMax(1, static_cast<int>(files.size())));
    ConvertPackageTables(Folder, Pairs, WasteIdentifierColumns(), [this](int number, const QString& fileName) {
        TableLabel->setText(fileName);
        Progress->setValue(number);
    });
    TableLabel->setText(QStringLiteral("Обработка завершена..."));
    // Set before accept, since ShowWasteListConvertWnd reads it once the modal loop has ended.
    Converted = true;
    accept();
}

void TWasteListConvertWnd::Cancel()
{
    DeletePackageFiles(Folder);
    Converted = false;
    reject();
}

// Runs the whole dialog on the stack. The lists are loaded with rule 0 first, and the message
// window is released before the modal loop starts, so it does not stand over the dialog.
bool ShowWasteListConvertWnd(const QString& folder)
{
    TWasteListConvertWnd window(folder);
    window.LoadLists(0);
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.exec();
    return window.Converted;
}

void RegisterWasteListConvertWindows()
{
    // Openers answer in text: "1" for converted, empty otherwise. A missing argument becomes an
    // empty folder.
    RegisterOpener(QStringLiteral("ShowWasteListConvertWnd"), [](const QVariantList& args) {
        return ShowWasteListConvertWnd(args.value(0).toString()) ? QStringLiteral("1") : QString();
    });
}

}   // namespace waste
