/*
 * Runs the damage assessment of a pipeline accident as twelve pages over one card in B3002 and the
 * rows tied to it: a damage row in B3001, a water and a soil protocol in B3004, timber rows in
 * B3020. An opener configures the window for a task or for viewing, then calls OpenTable, then
 * ChangePage; OpenTable needs the ids set by the configuration. Edits write through data sources,
 * step buttons lead to numbered formulas, pickers store codes. UpdateRules works out again what is
 * enabled when the card, the page or the method changes.
 */
#include "modules/pipes/ui/Window10.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/DamageSteps.h"
#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/core/ReferencePicks.h"
#include "modules/pipes/ui/ColumnTitlePanels.h"
#include "modules/pipes/ui/MainWnd.h"
#include "modules/pipes/ui/NatRecWnd.h"
#include "modules/pipes/ui/NewFloodPanel.h"
#include "modules/pipes/ui/PickerCalls.h"
#include "modules/pipes/ui/RefTables.h"
#include "modules/pipes/ui/SiblingLibraries.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/SiblingCalls.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace pipes {

namespace {

const QString WaitText = QStringLiteral("Подождите, идет поиск данных...");
const QString NoFreezing = QStringLiteral("При температуре поверхности испарения ниже 4°С испарение не происходит");

// True when the set holds work that closing would lose. OpenTable uses it to post the card before
// it replaces the query.
bool Pending(TDataSet* data)
{
    return data->Active() && (data->State() == dsEdit || data->State() == dsInsert || data->Modified());
}

// Reads a column without demanding that the set is ready: a closed set, an empty one and an
// unknown column all give an empty string. UpdateRules depends on this, since it already runs
// while the pages are being built and nothing is open.
QString Text(TDataSet* data, const QString& column)
{
    if (!data->Active() || data->IsEmpty())
        return QString();
    TField* field = data->FindField(column);
    return field ? field->AsString() : QString();
}

// The numeric counterpart of Text. A null, a missing row and a missing column all come back as 0,
// so a caller cannot tell an unset value from a real zero; an unset surface temperature, for
// instance, counts as below 4 degrees in UpdateRules.
double Number(TDataSet* data, const QString& column)
{
    if (!data->Active() || data->IsEmpty())
        return 0;
    TField* field = data->FindField(column);
    return field && !field->IsNull() ? field->AsFloat() : 0;
}

// The page actions: caption, hint.
const std::pair<const char*, const char*> PageCaptions[] = {
    {"Объем разлива", "Объем разлива"},
    {"Степень загр. земли", "Стпень загрязнения земли"},
    {"Исп. с пов. земли", "Масса испарившихся с поверхности земли углеводородов"},
    {"Нефть на водн. пов.", "Определение массы нефти разлитой на водной поверхности"},
    {"Нефть в толще вод.", "Определение массы нефти в толще воды"},
    {"Пленочная нефть", "Определение массы пленочной нефти"},
    {"Загрязннение вод.", "Определение массы нефти, для расчета платы за загрязнение водного объекта"},
    {"Степень загр. атм.", "Степень загрязнения атмосферы"},
    {"Оценка ущерба зем.", "Оценка ущерба, подлежащего компенсации,\r\nокружающей природной среде от загрязнения земель"},
    {"Оценка ущерба вод.", "Оценка ущерба, подлежащего компенсации,\r\nокружающей природной среде от загрязнения\r\nнефтью водных объектов"},
    {"Оценка ущерба атм.", "Оценка ущерба, подлежащего компенсации,\r\nокружающей природной среде от загрязнения\r\nатмосферы"},
    {"Плата за загрязн.", "Плата за загрязнение окружающей природной\r\nсреды при авариях на нефтепроводах"}};
// Runs parallel to PageCaptions: buildFrame takes both by the same index, and that index is also
// the page number. Adding or moving a page means changing both tables, the order of the calls in
// buildPages and the constants below.
const char* const PageActionNames[] = {"VolAct", "StepAct", "EvAct", "W1Act", "W2Act", "W3Act", "W4Act",
                                       "AtmAct", "CostAct", "CostWAct", "CostAAct", "TotalCostAct"};
// Page numbers as ChangePage and the stacked widget count them, from 0. They depend on the order
// in which buildPages adds the pages.
constexpr int AtmPage = 7, AirPage = 10, TotalPage = 11;

// The catlib classifiers of the pickers that take their codes from it: picker, classifier, column
// written, data set ('C' the card, 'D' the damage row), the current value's column.
struct TCatlibPicker
{
    const char *Name, *Classifier, *Column;
    char Row;
    // A null here means that the classifier is opened with an empty current value.
    const char* Current;
};
// Pickers that need no more than one classifier and one column; pick() searches this table first
// and handles the others in code. The column written need not be the one shown beside the button:
// Sel13 stands by SCONTDEG and writes FCONTDEG. Sel12 and Sel16 sit on different pages but write
// the same KER.
const TCatlibPicker CatlibPickers[] = {
    {"Sel2", "klmnwp", "FWMASS_C1", 'D', "FWMASS_C1"}, {"Sel3", "klmnwp", "FWMASS_C2", 'D', "FWMASS_C2"},
    {"Sel5", "klmnwp", "FWMASS_C3", 'D', "FWMASS_C3"}, {"Sel10", "klper_szg", "NKPER_2", 'D', nullptr},
    {"Sel11", "klper_glb", "FKPER_3", 'D', nullptr},   {"Sel12", "kler", "KER", 'D', nullptr},
    {"Sel13", "klszg", "FCONTDEG", 'C', nullptr},      {"Sel16", "kler", "KER", 'D', nullptr}};

}   // namespace

// Creates the data sets with their hooks, then the data sources, then the widgets. The order is
// needed: the edits take the raw pointers of the data sources as they are built. No query is
// opened here; that waits for OpenTable, once the ids are known.
TWindow10::TWindow10(bool docked, QWidget* parent) : QDialog(parent), Docked(docked)
{
    setObjectName(QStringLiteral("Window10"));
    setWindowTitle(QStringLiteral("Методика опр. ущерба окр. прир. среде при авариях на магистр. нефтепроводах 1996 г."));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    // Has to be settled before buildPages, which hands it to the edits at creation, and before
    // OpenTable, which turns it into the rights of the data sets.
    ReadOnly = Pipes.TaskVariant == 2;
    // Common setup of the seven data sets. They share one database and one transaction, so a
    // commit made after a post in one of them also commits what the others have already posted.
    const auto data = [](const char* table) {
        auto set = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        set->SetTablename(QString::fromLatin1(table));
        set->AutoGen = true;
        set->ForcedRefresh = true;
        // A posted row is committed at once and the transaction stays open for the next edit.
        // Posted work therefore cannot be undone by a rollback later, which is why refusing to
        // save at closing deletes the card instead.
        set->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        set->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        return set;
    };
    kvIBDataB3002 = data("B3002");
    kvIBDataSet3001 = data("B3001");
    kvIBDataSet3004 = data("B3004");
    // Two sets over one table: kvIBDataSet3004 holds the water protocol (PT 99) and
    // kvIBDataSet3004Gr the soil protocol (PT 98), so that both can be edited at the same time.
    kvIBDataSet3004Gr = data("B3004");
    kvIBDataSet3020 = data("B3020");
    HELDRA_FAILURE = data("HELDRA_FAILURE");
    HELDRA_INFO = data("HELDRA_INFO");
    // the card's water volume under the polluted surface and the damage row's balance
    kvIBDataB3002->AddField<TFloatField>(QStringLiteral("FWOILVOL"), fkCalculated);
    // The volume is the polluted area times 0.3, so 1000 m2 give 300 m3. A null area leaves the
    // volume null instead of 0, which keeps "not entered" distinct from "no water". The field is
    // calculated and is not stored in B3002.
    kvIBDataB3002->OnCalcFields = [](TDataSet* d) {
        TField* surface = d->FieldByName(QStringLiteral("FSQSPOT"));
        TField* volume = d->FieldByName(QStringLiteral("FWOILVOL"));
        if (surface->IsNull())
            volume->Clear();
        else
            volume->SetAsFloat(surface->AsFloat() * 0.3);
    };
    kvIBDataSet3001->AddField<TStringField>(QStringLiteral("BALANS"), fkCalculated)->Size = 3;
    kvIBDataSet3001->AddField<TStringField>(QStringLiteral("CLCFSUBSTANCE"), fkCalculated)->Size = 200;
    // These fields look into the card as well as into their own row, so the card has to be opened
    // before the damage row, as OpenTable does. Editing the card later does not by itself
    // recalculate them.
    kvIBDataSet3001->OnCalcFields = [this](TDataSet* d) {
        // the water pollutant's name in the norms of the accident's year
        const QString pollutant = d->FieldByName(QStringLiteral("KZW"))->AsString();
        // With no open card, or with a card that has no valid date, the query below receives year
        // 0.
        const QDate accident = kvIBDataB3002->Active() && !kvIBDataB3002->IsEmpty()
                                   ? kvIBDataB3002->FieldByName(QStringLiteral("FDATE"))->AsVariant().toDate()
                                   : QDate();
        // A row without a pollutant code gets an empty name and spares the query, which otherwise
        // runs at every calculation of the row's fields.
        d->FieldByName(QStringLiteral("CLCFSUBSTANCE"))
            ->SetAsString(pollutant.isEmpty() ? QString()
                                              : DM->GetSQL(QStringLiteral("select ZW_NAME from WATER_PLATA_NORMNAME(?, ?)"),
                                                           {pollutant, accident.isValid() ? accident.year() : 0}));
        // Compares the spilled mass from the card with the irrecoverably lost mass and the
        // collected mass from the damage row. Nulls count as 0 here, so the balance has an answer
        // even before the masses are entered.
        const double spilled = Number(kvIBDataB3002.get(), QStringLiteral("FAFW"));
        const auto value = [d](const char* column) {
            TField* field = d->FieldByName(QString::fromLatin1(column));
            return field->IsNull() ? 0.0 : field->AsFloat();
        };
        d->FieldByName(QStringLiteral("BALANS"))
            ->SetAsString(OilBalanceHolds(spilled, value("FMASS_BP"), value("FACW_FACT")) ? QStringLiteral("Да") : QStringLiteral("Нет"));
    };
    const auto cardId = [this] { return Text(kvIBDataB3002.get(), QStringLiteral("ID")); };
    // Gives a new damage row the card's own ID, which makes it the card's single damage row:
    // OpenTable finds it by that ID. RecordId stands in when the card cannot be read. A row that
    // already has an ID is left alone, so an ordinary edit does not change its key.
    const auto damageDefaults = [this](TDataSet* d) {
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (!id->AsString().isEmpty())
            return;
        const QString card = Text(kvIBDataB3002.get(), QStringLiteral("ID"));
        id->SetAsString(card.isEmpty() ? RecordId : card);
    };
    // Fills the key of a new card; the test on ID keeps later edits of the card out of this
    // branch.
    kvIBDataB3002->BeforePost = [this](TDataSet* d) {
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (!id->AsString().isEmpty())
            return;
        id->SetAsString(RecordId);
        // In task mode the date is copied from the accident, so HELDRA_FAILURE has to be open
        // before a card is inserted. OpenTable opens it in mode 1, ahead of the card.
        if (MethodCode == DamageMethodCode) {
            d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
            d->FieldByName(QStringLiteral("FDATE"))->SetAsVariant(HELDRA_FAILURE->FieldByName(QStringLiteral("FDATE"))->AsVariant());
        }
    };
    // Moving to another card row changes the pipeline type and the pipe reference, on which pages
    // and actions depend.
    kvIBDataB3002->AfterScroll = [this](TDataSet*) { UpdateRules(); };
    kvIBDataSet3001->BeforePost = damageDefaults;
    // Both protocols get the same hook and differ in the kind alone. PT must be written here
    // because the selects in OpenTable filter by it: a protocol row without 99 or 98 would not be
    // found at the next opening. The kind is captured by an initialiser since a structured binding
    // could not be captured directly in C++17.
    for (const auto& [protocol, kind] : {std::pair{kvIBDataSet3004.get(), 99}, std::pair{kvIBDataSet3004Gr.get(), 98}})
        protocol->BeforePost = [cardId, kind = kind](TDataSet* d) {
            TField* id = d->FieldByName(QStringLiteral("ID"));
            if (!id->AsString().isEmpty())
                return;
            id->SetAsString(DM->NewId());
            d->FieldByName(QStringLiteral("ID3001"))->SetAsString(cardId());
            d->FieldByName(QStringLiteral("PT"))->SetAsInteger(kind);
        };
    // A timber row has an ID of its own and points to the card through ID3001, as a card can have
    // several of them.
    kvIBDataSet3020->BeforePost = [cardId](TDataSet* d) {
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (!id->AsString().isEmpty())
            return;
        id->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("ID3001"))->SetAsString(cardId());
    };
    // A new parameter row is tied to the accident through IDM, the column by which OpenTable looks
    // it up when no particular row was asked for.
    HELDRA_INFO->BeforePost = [this](TDataSet* d) {
        TField* id = d->FieldByName(QStringLiteral("ID"));
        if (!id->AsString().isEmpty())
            return;
        id->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("IDM"))->SetAsString(RecordId);
    };
    // The data sources must exist before buildPages, which passes their raw pointers to the edits.
    DataSource = std::make_unique<TDataSource>(kvIBDataB3002.get());
    DataSource3001 = std::make_unique<TDataSource>(kvIBDataSet3001.get());
    DataSource3004 = std::make_unique<TDataSource>(kvIBDataSet3004.get());
    DataSource3004Gr = std::make_unique<TDataSource>(kvIBDataSet3004Gr.get());
    DataSource3020 = std::make_unique<TDataSource>(kvIBDataSet3020.get());
    DataSourceTF = std::make_unique<TDataSource>(HELDRA_FAILURE.get());
    DataSourceTI = std::make_unique<TDataSource>(HELDRA_INFO.get());
    // The frame comes first: the pages are added to the stacked widget it creates, the timber
    // toolbar takes its actions, and choosing a method while the pages are built already calls
    // UpdateRules, which touches the page actions.
    buildFrame();
    buildPages();
    installSteps();
}

TWindow10::~TWindow10()
{
    // The flood panel is reached through a module-wide accessor, so it may sit in another window.
    // It is deleted and released here only when it lies inside this window's own page.
    if (TNewFloodPanel* panel = FloodPanel(); panel && DockP && DockP->isAncestorOf(panel)) {
        delete panel;
        ReleaseFloodPanel();
    }
    // The data sources are members and are destroyed before the base class deletes the child
    // widgets. Without detaching, the grid and the edits would for a moment hold pointers to
    // destroyed sources.
    if (TimberGrid)
        TimberGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TDBDateEdit* edit : findChildren<TDBDateEdit*>())
        edit->SetDataSource(nullptr);
    // The hooks capture this and reach widgets. They are dropped so that nothing fired while the
    // data sets are being destroyed can call into a window that is half gone.
    kvIBDataB3002->AfterScroll = nullptr;
    kvIBDataSet3001->AfterScroll = nullptr;
    kvIBDataSet3001->AfterOpen = nullptr;
}

// Builds what surrounds the pages: actions, two toolbars, the header, the page bar and the popup
// shared by the step buttons. The header edits stay unbound here, because which table feeds them
// depends on the mode given to OpenTable.
void TWindow10::buildFrame()
{
    // An empty hint falls back to the caption. The slot is wrapped by ShowingErrors, and the
    // action is added to the window as well as to whatever bar or menu takes it later.
    const auto action = [this](const char* name, const QString& text, const QString& hint, std::function<void()> slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint.isEmpty() ? text : hint);
        connect(a, &QAction::triggered, this, ShowingErrors(this, std::move(slot)));
        addAction(a);
        return a;
    };
    CloseAct = action("CloseAct", QStringLiteral("Назад"), QStringLiteral("Закрыть"), [this] { CloseActExecute(); });
    ShowMetAct = action("ShowMetAct", QStringLiteral("Методика"), QString(),
                        [] { ShowHelp(QStringLiteral("met1996.chm"), QString()); });
    // Follows the card to the accident (ID_FOISPIPE) and from there to the pipeline section
    // (ADD_ID), then opens the register at that section. A missing link at either point ends
    // quietly, without a message. The window is brought back to the front afterwards.
    AddInfoAct = action("AddInfoAct", QStringLiteral("Участок ТП"), QString(), [this] {
        const QString accident = Text(kvIBDataB3002.get(), QStringLiteral("ID_FOISPIPE"));
        if (accident.isEmpty())
            return;
        const QString section = DM->GetSqlValue(QStringLiteral("select ADD_ID from HELDRA_FAILURE where ID=?"), {accident});
        if (section.isEmpty())
            return;
        QPointer<QWidget> wait = BuildWaitWindow(WaitText);
        ShowPipelineRegister(wait, 0, QString(), section);
        raise();
        activateWindow();
    });
    ProtAct = action("ProtAct", QStringLiteral("Протоколы"), QStringLiteral("Протоколы химических анализов"),
                     [this] { ShowProtocols(); });
    // the method the window follows is its help
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), QString(), [] { ShowHelp(QStringLiteral("met1996.chm"), QString()); });
    // An empty choice leaves the card untouched. Otherwise the region is posted and thereby
    // committed at once, without waiting for the question at closing.
    Sel01Act = action("Sel01Act", QStringLiteral("..."), QStringLiteral("Выбор субъекта РФ"), [this] {
        const QString region = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("KLCITY"), 0, 1, Pipes.RegionCondition, QString());
        if (region.isEmpty())
            return;
        kvIBDataB3002->Edit();
        kvIBDataB3002->FieldByName(QStringLiteral("REG"))->SetAsString(region);
        kvIBDataB3002->Post();
    });
    Sel02Act = action("Sel02Act", QStringLiteral("..."), QStringLiteral("Выбор трубопровода"), [this] {
        QPointer<QWidget> wait = BuildWaitWindow(WaitText);
        const QString chosen = ShowPipelineRegister(wait, 1, QString(), QString());
        // Both an empty string and "0" mean that nothing was chosen.
        if (chosen.isEmpty() || chosen == QLatin1String("0"))
            return;
        kvIBDataB3002->Edit();
        kvIBDataB3002->FieldByName(QStringLiteral("FPIPEUNIQ"))->SetAsString(chosen);
        kvIBDataB3002->Post();
        // ConfigureTask paints this caption red as a reminder that a pipeline is still to be
        // picked; a successful choice clears it.
        PipeTypeLabel->setStyleSheet(QString());
    });
    AddAct = action("AddAct", QStringLiteral("Ввод"), QStringLiteral("Добавить запись"), [this] {
        QPointer<QWidget> wait = BuildWaitWindow(WaitText);
        const QString timber = SelectStandingTimber(wait);
        if (timber.isEmpty() || timber == QLatin1String("0"))
            return;
        // The timber code alone is set here; the BeforePost hook adds the row's ID and its link to
        // the card.
        kvIBDataSet3020->Append();
        kvIBDataSet3020->FieldByName(QStringLiteral("ID3021"))->SetAsString(timber);
        kvIBDataSet3020->Post();
        // The select orders the list by NAME, so a new row takes its proper place only after a
        // requery; locating by ID keeps the same row current.
        kvIBDataSet3020->ReQueryAndRelocate(QStringLiteral("ID"));
        // the database sums the timber into the damage row's FCOST_3
        kvIBDataSet3001->ReQueryAndRelocate(QStringLiteral("ID"));
    });
    DelAct = action("DelAct", QStringLiteral("Удалить"), QStringLiteral("Удалить запись"), [this] {
        if (kvIBDataSet3020->IsEmpty())
            return;
        QMessageBox ask(QMessageBox::Question, QStringLiteral("Внимание"), QStringLiteral("Удалить запись о древесине?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        // No and Cancel have the same effect here. The deletion is committed by the set's
        // AfterDelete hook.
        if (ask.exec() == QMessageBox::Yes)
            kvIBDataSet3020->Delete();
    });
    // Runs formula 5, the mass of oil spilled on the water, without passing through the popup, so
    // CurrentStep keeps its value.
    CalcMassAct = action("CalcMassAct", QStringLiteral("Расчет"), QString(), [this] {
        if (const auto found = StepFormulas.find(5); found != StepFormulas.end())
            found->second();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* bars = new QHBoxLayout;
    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    auto* fileButton = new QToolButton(ToolBar2);
    fileButton->setText(QStringLiteral("Файл"));
    fileButton->setPopupMode(QToolButton::InstantPopup);
    auto* fileMenu = new QMenu(fileButton);
    fileMenu->addActions({ProtAct, CloseAct});
    fileButton->setMenu(fileMenu);
    ToolBar2->addWidget(fileButton);
    ToolBar2->addAction(HelpAct);
    auto* close2 = new QToolButton(ToolBar2);
    close2->setObjectName(QStringLiteral("CloseButton2"));
    close2->setDefaultAction(CloseAct);
    // The action returned by addWidget is kept, not the button, because Qt shows or hides a widget
    // in a toolbar through that action. ConfigureTask and ConfigureViewer each leave one of the
    // two close buttons visible.
    ToolBar2Close = ToolBar2->addWidget(close2);
    bars->addWidget(ToolBar2);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->addActions({ProtAct, AddInfoAct});
    auto* printButton = new QToolButton(ToolBar1);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    printButton->setText(QStringLiteral("Печать"));
    printButton->setPopupMode(QToolButton::InstantPopup);
    auto* printMenu = new QMenu(printButton);
    printMenu->setObjectName(QStringLiteral("PrintMenu"));
    buildPrintMenu(printMenu);
    printButton->setMenu(printMenu);
    ToolBar1->addWidget(printButton);
    ToolBar1->addAction(ShowMetAct);
    auto* close1 = new QToolButton(ToolBar1);
    close1->setObjectName(QStringLiteral("CloseButton1"));
    close1->setDefaultAction(CloseAct);
    ToolBar1Close = ToolBar1->addWidget(close1);
    bars->addWidget(ToolBar1, 1);
    column->addLayout(bars);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("UpPanel"));
    auto* headerGrid = new QGridLayout(header);
    headerGrid->setContentsMargins(6, 2, 6, 2);
    // Makes a read-only header edit without a field. The object names matter: OpenTable finds the
    // edits by name to bind them, and their captions by the same name with "Label" appended.
    const auto headerEdit = [header, headerGrid](int row, int col, const char* name, const QString& label) {
        auto* caption = new QLabel(label, header);
        caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
        auto* edit = new TKVDBEdit(header);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        edit->setBackgroundRole(QPalette::Button);
        caption->setBuddy(edit);
        headerGrid->addWidget(caption, row, col);
        headerGrid->addWidget(edit, row, col + 1);
        return caption;
    };
    headerEdit(0, 0, "DepositEdit", QStringLiteral("Месторождение:"));
    headerEdit(1, 0, "RegionEdit", QStringLiteral("Субъект РФ:"));
    headerEdit(0, 3, "DateEdit", QStringLiteral("Дата\r\nаварии:"));
    headerEdit(1, 3, "NameEdit", QStringLiteral("Наимен.\r\nаварии:"));
    PipeTypeLabel = headerEdit(2, 0, "PipeTypeEdit", QStringLiteral("Тип\r\nтрубопровода:"));
    for (const auto& [act, row] : {std::pair{Sel01Act, 1}, std::pair{Sel02Act, 2}}) {
        auto* button = new QToolButton(header);
        button->setObjectName(act->objectName() + QStringLiteral("Button"));
        act->setIconText(QStringLiteral("..."));
        button->setDefaultAction(act);
        button->setMinimumWidth(28);
        QAction* shown = act;
        // The button follows the visibility of its action, so hiding Sel01Act in the openers also
        // removes the "..." beside the region. The copy of the pointer above exists because the
        // structured binding could not be captured in C++17.
        connect(shown, &QAction::changed, button, [shown, button] { button->setVisible(shown->isVisible()); });
        headerGrid->addWidget(button, row, 2);
    }
    headerGrid->setColumnStretch(1, 1);
    headerGrid->setColumnStretch(4, 1);
    column->addWidget(header);

    PageBar = new QToolBar(this);
    PageBar->setObjectName(QStringLiteral("PageBar"));
    for (int i = 0; i < int(std::size(PageCaptions)); ++i) {
        // The loop index is captured by value and serves as the page number, so the action at
        // position i opens page i.
        QAction* act = action(PageActionNames[i], QString::fromUtf8(PageCaptions[i].first), QString::fromUtf8(PageCaptions[i].second),
                              [this, i] { ChangePage(i); });
        // The actions are not joined in an exclusive group; ChangePage sets the check marks
        // itself.
        act->setCheckable(true);
        PageBar->addAction(act);
        PageActions.push_back(act);
    }
    column->addWidget(PageBar);
    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    column->addWidget(Pages, 1);

    // One menu serves the buttons of all steps. It does not know which button opened it;
    // MethodActExecute records that in CurrentStep before showing it.
    MethodPopup = new QMenu(this);
    MethodPopup->setObjectName(QStringLiteral("MethodPopup"));
    PerformItem = MethodPopup->addAction(QStringLiteral("Выполнить"), this, ShowingErrors(this, [this] { PerformStep(); }));
    PerformItem->setToolTip(QStringLiteral("Выполнить расчет"));
    ViewItem = MethodPopup->addAction(QStringLiteral("Просмотр"), this, ShowingErrors(this, [this] { ViewStep(); }));
    MethodItem = MethodPopup->addAction(QStringLiteral("Методика"), this, ShowingErrors(this, [this] { ShowStepMethod(); }));
}

// Creates an edit bound to one column and named after it, such as FAREAEdit. A column shown a
// second time would get the same object name, so such callers rename the edit. The event filter
// adds movement between fields by Enter and the arrow keys.
TKVDBEdit* TWindow10::dataEdit(QWidget* parent, TDataSource* source, const char* column, bool readOnly)
{
    auto* edit = new TKVDBEdit(parent);
    edit->setObjectName(QString::fromLatin1(column) + QStringLiteral("Edit"));
    edit->SetDataField(QString::fromLatin1(column));
    edit->SetDataSource(source);
    edit->setReadOnly(readOnly);
    edit->installEventFilter(this);
    if (readOnly)
        edit->setBackgroundRole(QPalette::Button);
    return edit;
}

// Lays out a moment as a date, an hour and a minute in one row. The three are separate columns of
// the card; no other source can be chosen here.
void TWindow10::moment(QWidget* parent, QGridLayout* grid, const QString& caption, const char* date, const char* hour, const char* minute)
{
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption, parent), row, 0);
    auto* line = new QHBoxLayout;
    auto* dateEdit = new TDBDateEdit(parent);
    dateEdit->setObjectName(QString::fromLatin1(date) + QStringLiteral("Edit"));
    dateEdit->SetDataField(QString::fromLatin1(date));
    dateEdit->SetDataSource(DataSource.get());
    dateEdit->setReadOnly(ReadOnly);
    dateEdit->ButtonHint = QStringLiteral("Календарь");
    dateEdit->installEventFilter(this);
    line->addWidget(dateEdit, 2);
    line->addWidget(dataEdit(parent, DataSource.get(), hour, ReadOnly), 1);
    line->addWidget(new QLabel(QStringLiteral("час."), parent));
    line->addWidget(dataEdit(parent, DataSource.get(), minute, ReadOnly), 1);
    line->addWidget(new QLabel(QStringLiteral("мин."), parent));
    grid->addLayout(line, row, 1, 1, 3);
}

// The workhorse of the pages: one row with the caption, the edit, an optional calculation button
// and an optional picker in columns 0 to 3. A step of 0 and a null picker mean no button. The step
// number leads to its formula in StepFormulas and the picker name to its branch in pick(), so both
// must match those places.
TKVDBEdit* TWindow10::field(QWidget* parent, QGridLayout* grid, TDataSource* source, const char* column, const QString& caption,
                            bool readOnly, int step, const char* picker)
{
    const int row = grid->rowCount();
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(true);
    TKVDBEdit* edit = dataEdit(parent, source, column, readOnly);
    // The buddy link is more than keyboard access: the pages later use it to find and hide the
    // caption of a hidden edit.
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    if (step > 0) {
        auto* button = new QToolButton(parent);
        button->setObjectName(QStringLiteral("Step%1Button").arg(step));
        button->setText(QStringLiteral("Расчет"));
        // Opens the shared menu under this button. Step buttons are not collected in Pickers, so
        // they stay usable in a read-only window, where the menu's perform item is disabled but
        // viewing remains.
        connect(button, &QToolButton::clicked, this, [this, step, button] { MethodActExecute(step, button); });
        grid->addWidget(button, row, 2);
    }
    if (picker) {
        auto* button = new QToolButton(parent);
        button->setObjectName(QString::fromLatin1(picker));
        button->setText(QStringLiteral("..."));
        button->setToolTip(QStringLiteral("Выбор кода"));
        const QString name = QString::fromLatin1(picker);
        connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, name] { pick(name); }));
        grid->addWidget(button, row, 3);
        // Collected so that OpenTable can switch the pickers off together in a read-only window.
        Pickers.push_back(button);
    }
    return edit;
}

std::pair<QWidget*, QGridLayout*> TWindow10::addTab(QTabWidget* tabs, const QString& caption)
{
    auto* tab = new QWidget(tabs);
    auto* grid = new QGridLayout(tab);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(99, 1);
    tabs->addTab(tab, caption);
    return {tab, grid};
}

// Wraps a page in a scroll area and appends it to the stack, so the order of the calls gives the
// page numbers. The fill function runs before this method returns, which lets callers capture
// their locals by reference.
QWidget* TWindow10::page(const QString& title, const std::function<void(QWidget*, QGridLayout*)>& fill)
{
    auto* scroll = new QScrollArea(Pages);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    if (!title.isEmpty()) {
        auto* caption = new QLabel(title, body);
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
        column->addWidget(caption);
    }
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    column->addLayout(grid);
    fill(body, grid);
    column->addStretch(1);
    scroll->setWidget(body);
    Pages->addWidget(scroll);
    return body;
}

// Adds the twelve pages in the order of PageCaptions. Several columns appear on more than one
// page; they are bound to the same data set, so a value entered or computed on one page shows up
// on the others without being copied.
void TWindow10::buildPages()
{
    TDataSource* card = DataSource.get();
    TDataSource* damage = DataSource3001.get();
    // Page 0 is an empty holder at first. ChangePage puts the flood panel into it when the page is
    // first shown.
    DockP = new QWidget(Pages);
    DockP->setObjectName(QStringLiteral("DockP"));
    Pages->addWidget(DockP);
    // a titled group of fields on a page
    const auto group = [](QWidget* p, QGridLayout* g, const QString& title) {
        auto* box = new QGroupBox(title, p);
        auto* boxGrid = new QGridLayout(box);
        boxGrid->setColumnStretch(0, 1);
        g->addWidget(box, g->rowCount(), 0, 1, 4);
        return std::pair<QWidget*, QGridLayout*>{box, boxGrid};
    };
    // the temperatures of the protocol (the soil's or the water's), the mean temperature of the
    // evaporating surface, and the duration of evaporation between the card's two moments
    const auto evaporation = [&](QWidget* p, QGridLayout* g, bool water) {
        // The flag selects a whole family of columns: the protocol row, the surface temperature,
        // the duration, the start and end moments, and the steps, 14 and 15 for water, 11 and 12
        // for soil. The card and the damage row hold both families side by side.
        TDataSource* protocol = water ? DataSource3004.get() : DataSource3004Gr.get();
        const QString suffix = water ? QStringLiteral("Water") : QStringLiteral("Soil");
        // The two protocols have the same column names, so the edits receive a Water or Soil
        // suffix to keep their object names apart.
        field(p, g, protocol, "FAVTEMPG",
              water ? QStringLiteral("Средняя температура\r\nповерхности воды, °С:") : QStringLiteral("Средняя температура\r\nповерхности земли, °С:"),
              ReadOnly)
            ->setObjectName(QStringLiteral("FAVTEMPGEdit") + suffix);
        field(p, g, protocol, "FAVTEMPA", QStringLiteral("Средняя температура\r\nокружающего воздуха, °С:"), ReadOnly)
            ->setObjectName(QStringLiteral("FAVTEMPAEdit") + suffix);
        field(p, g, damage, water ? "FAVTEMPSW" : "FAVTEMPS", QStringLiteral("Средняя температура\r\nповерхности\r\nиспарения, °С:"), true,
              water ? 14 : 11);
        auto [time, timeGrid] = group(p, g, QStringLiteral("Продолжительность испарения"));
        field(time, timeGrid, damage, water ? "FTIMRIW" : "FTIMRIG", QStringLiteral("Продолжительность\r\nиспарения \r\nуглеводородов, ч:"),
              true, water ? 15 : 12);
        if (water)
            moment(time, timeGrid, QStringLiteral("Время начала поступления нефти на\r\nповерхность воды:"), "FBEGINFLW", "FBEGFLHW", "FBEGFLMW");
        else
            moment(time, timeGrid, QStringLiteral("Время начала поступления нефти на грунт:"), "FDETDATE", "FDETH", "FDETM");
        moment(time, timeGrid, QStringLiteral("Время завершения сбора свободной нефти:"), water ? "FENDFLW" : "FENDFL",
               water ? "FENDFLHW" : "FENDFLH", water ? "FENDFLMW" : "FENDFLM");
    };
    const QString emissionGroup = QStringLiteral("Удельная величина выбросов углеводородов");
    const QString landEvaporated = QStringLiteral("Масса испарившихся с поверхности земли углеводородов, т:");
    page(QString::fromUtf8(PageCaptions[1].second), [&](QWidget* p, QGridLayout* g) {
        // Fields passed as not read-only here accept the cursor in a read-only window too; there
        // the data set refuses the change, as openData clears its edit right.
        field(p, g, card, "FAREA", QStringLiteral("Fгр, площадь загрязнен-\r\nных земель, м2:"), false);
        field(p, g, damage, "FTHICKNESS", QStringLiteral("dп, толщина слоя нефти на\r\nповерхности земли, м:"), false);
        auto [soil, soilGrid] = group(p, g, QString());
        field(soil, soilGrid, damage, "FAVDEPTH", QStringLiteral("hср, средняя глубина\r\nпропитки, м:"), false);
        field(soil, soilGrid, damage, "FVGR", QStringLiteral("Vгр, объем нефтенасыщен-\r\nного грунта, м3:"), true, 1);
        field(p, g, damage, "FMOISTURE", QStringLiteral("Ки, влажности грунта, %:"), false);
        // The field shows FKUSTR while the Sel1 picker stores its choice in FKU, so the shown text
        // is not what the picker writes.
        field(p, g, damage, "FKUSTR", QStringLiteral("Нефтеемкость грунта:"), true, 0, "Sel1");
        auto [absorbed, absorbedGrid] = group(p, g, QStringLiteral("Количество нефти впитавшейся в грунт"));
        field(absorbed, absorbedGrid, damage, "FMASS", QStringLiteral("Мвп, масса, т:"), true, 2);
        field(absorbed, absorbedGrid, damage, "FVOL", QStringLiteral("Vвп, объем, м3:"), true);
        field(p, g, damage, "FMASSPOV", QStringLiteral("Мгр, масса нефти нахо-\r\nдящейся на поверх-\r\nности земли, т:"), true, 3);
        field(p, g, damage, "FTMASS", QStringLiteral("Мп, масса нефти загрязнившей землю,  в т. ч. находящаяся на ее\r\nповерхности,т"), true, 4);
    });
    page(QString::fromUtf8(PageCaptions[2].second), [&](QWidget* p, QGridLayout* g) {
        evaporation(p, g, false);
        auto [emission, emissionGrid] = group(p, g, emissionGroup);
        // The BitBtn14 picker fills this field and also the evaporated mass below it; step 13 is
        // the separate way to that mass.
        field(emission, emissionGrid, damage, "FHYDVAL", QStringLiteral("Удельная величина выбросов углеводородов, г/м3"), true, 0, "BitBtn14");
        field(emission, emissionGrid, damage, "FEVLANDMASS", landEvaporated, true, 13);
        // Left without text here: UpdateRules fills it when the surface temperature is below 4
        // degrees and empties it otherwise.
        EvaporationNote = new QLabel(p);
        EvaporationNote->setObjectName(QStringLiteral("EvaporationNote"));
        EvaporationNote->setStyleSheet(QStringLiteral("color: red"));
        g->addWidget(EvaporationNote, g->rowCount(), 0, 1, 4);
    });
    page(QString::fromUtf8(PageCaptions[3].second), [&](QWidget* p, QGridLayout* g) {
        MethodBox = new QComboBox(p);
        MethodBox->setObjectName(QStringLiteral("MethodBox"));
        // The position of an item is its meaning: it selects the panel with the same number, and
        // UpdateRules compares it with Instrumental. Reordering the texts alone would show the
        // wrong fields.
        MethodBox->addItems({QStringLiteral("Экспертная оценка"), QStringLiteral("Инструментальный"), QStringLiteral("Балансовый"),
                             QStringLiteral("По количеству сбора")});
        g->addWidget(MethodBox, g->rowCount(), 0, 1, 2);
        field(p, g, damage, "FMASSPWO", QStringLiteral("Масса нефти разлитой на поверхность водного объекта, т:"), true, 5);
        auto* hint = new QLabel(QStringLiteral("Выберите один из методов, \r\nвведите необходимые данные\r\nи нажмите кнопку \"Расчитать\""), p);
        g->addWidget(hint, g->rowCount(), 0, 1, 4);
        // the method box shows the panel of its item and hides the others
        std::array<std::vector<QWidget*>, 4> panels;
        // Notes the row count before and after the fill and takes the widgets in between as the
        // panel of that method. If the count goes from 5 to 8, rows 5, 6 and 7 belong to it. The
        // four columns cover captions, edits, calculation buttons and pickers.
        const auto panel = [&](int method, const std::function<void()>& fill) {
            const int first = g->rowCount();
            fill();
            for (int row = first; row < g->rowCount(); ++row)
                for (int col = 0; col < 4; ++col)
                    if (QLayoutItem* item = g->itemAtPosition(row, col); item && item->widget())
                        panels[size_t(method)].push_back(item->widget());
        };
        panel(0, [&] {
            field(p, g, card, "FSQSPOT", QStringLiteral("Площадь загрязнения водного объекта, м2:"), false);
            field(p, g, damage, "FWMASS", QStringLiteral("mр - удельная масса нефти на 1 м2  поверхности воды, г/м2:"), true, 0, "Sel2");
            field(p, g, damage, "FWMASSFON",
                  QStringLiteral("mф - удельная масса фоновой нефти на 1 м2  свободной от разлива поверхности воды, г/м2:"), true, 0, "Sel3");
        });
        TDataSource* water = DataSource3004.get();
        panel(1, [&] {
            // The area already appears in the first panel under the default name, so this second
            // edit for the same column is renamed.
            field(p, g, card, "FSQSPOT", QStringLiteral("Площадь загрязнения водного объекта, м2:"), false)
                ->setObjectName(QStringLiteral("FSQSPOTEdit1"));
            field(p, g, water, "FOILUD", QStringLiteral("Удельная масса нефти\r\nна 1 м3 воды, г/м3:"), true);
            field(p, g, water, "FOILFON", QStringLiteral("Удельная масса фоновой\r\nнефти на 1 м3 воды, г/м3:"), true);
            field(p, g, water, "FOILKON1",
                  QStringLiteral("Концентрация растворен-\r\nной и (или) эмульгирован-\r\nной нефти на глубине 0,3 м в\r\nзоне разлива, г/м3:"), true);
            field(p, g, water, "FOILKON2",
                  QStringLiteral("Фоновая концентрация \r\nрастворенной и (или) \r\nэмульгированной нефти на глубине \r\n0,3 м вне зонеы разлива, г/м3:"),
                  true);
            field(p, g, card, "FWOILVOL", QStringLiteral("Объем воды, в котором растворилась разлитая нефть, м3"), true, 6);
        });
        panel(2, [&] {
            // Repeats the ingredients of the balance method for reading. The spilled mass FAFW is
            // taken from the card and the others from the damage row, which is what the choice of
            // source in the loop is for.
            const std::pair<const char*, const char*> shown[] = {
                {"FTMASS", "Мп, масса нефти загрязнившей землю, т:"}, {"FAFW", "Масса нефти вылившейся при аварии, т:"},
                {"FHYDVAL", "Удельная величина выбросов углеводородов, г/м3"},
                {"FEVLANDMASS", "Масса испарившихся с поверхности земли углеводородов, т:"},
                {"FTIMRIG", "Продолжительность испарения углеводородов, ч:"}, {"FAVTEMPS", "Средняя температура поверхности испарения, °С:"}};
            for (const auto& [column, caption] : shown)
                field(p, g, QLatin1String(column) == QLatin1String("FAFW") ? card : damage, column, QString::fromUtf8(caption), true)
                    ->setObjectName(QString::fromLatin1(column) + QStringLiteral("Edit3"));
        });
        panel(3, [&] {
            field(p, g, card, "FFLCOLW", QStringLiteral("Масса нефти собранная с поверхности воды \r\nнефтесборными устройствами, т:"), false);
        });
        // The panel lists are captured by value, since the local array is gone by the time the
        // user changes the method.
        connect(MethodBox, &QComboBox::currentIndexChanged, this, [this, panels](int item) {
            for (size_t method = 0; method < panels.size(); ++method)
                for (QWidget* widget : panels[method])
                    widget->setVisible(int(method) == item);
            UpdateRules();
        });
        // Filling the box has already made item 0 current, so choosing 0 directly would emit no
        // signal and the four panels would stay visible together. Going through -1 forces the
        // change that hides three of them.
        MethodBox->setCurrentIndex(-1);
        MethodBox->setCurrentIndex(0);
    });
    page(QString::fromUtf8(PageCaptions[4].second), [&](QWidget* p, QGridLayout* g) {
        auto [dissolved, dissolvedGrid] = group(p, g, QStringLiteral("См. определение массы нефти разлитой на водной поверхности"));
        field(dissolved, dissolvedGrid, card, "FWOILVOL", QStringLiteral("Объем воды, в котором растворилась разлитая нефть, м3"), true)
            ->setObjectName(QStringLiteral("FWOILVOLEdit4"));
        field(dissolved, dissolvedGrid, DataSource3004.get(), "FOILKON2",
              QStringLiteral("Фоновая концентрация \r\nрастворенной и (или) \r\nэмульгированной нефти на глубине \r\n0,3 м вне зонеы разлива, г/м3:"), true)
            ->setObjectName(QStringLiteral("FOILKON2Edit4"));
        // the watercourse, then the reservoir: saturation, mass and the box that includes it
        for (const bool reservoir : {false, true}) {
            // The same block is built for the watercourse and the reservoir. The step button is
            // attached to the reservoir's mass alone; the watercourse's mass is shown without one.
            auto [body, bodyGrid] = group(p, g, reservoir ? QStringLiteral("Водоем") : QStringLiteral("Водоток"));
            const int row = bodyGrid->rowCount();
            bodyGrid->addWidget(new QLabel(QStringLiteral("Концентрация насыщения воды нефтью, г/м3:"), body), row, 0);
            // The saturation concentrations are fixed texts, 26 for a reservoir and 122 for a
            // watercourse in g/m3. They are not bound to a column, so they are not saved with the
            // card.
            auto* saturation = new QLineEdit(reservoir ? QStringLiteral("26") : QStringLiteral("122"), body);
            saturation->setReadOnly(true);
            bodyGrid->addWidget(saturation, row, 1);
            if (reservoir)
                field(body, bodyGrid, damage, "FMASSTWO", QStringLiteral("Масса нефти загрязняющая толщу воды водоема, т:"), true, 8);
            else
                field(body, bodyGrid, damage, "FMASSTWTO", QStringLiteral("Масса нефти загрязняющая толщу воды водотока, т:"), true);
            auto* box = new QCheckBox(QStringLiteral("Включать в расчет"), body);
            box->setObjectName(reservoir ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"));
            bodyGrid->addWidget(box, bodyGrid->rowCount(), 1);
            // Qt sends clicked for the user's action but not when code sets the mark, so showing a
            // stored state does not run CheckBoxClick.
            connect(box, &QCheckBox::clicked, this, ShowingErrors(this, [this, reservoir] { CheckBoxClick(reservoir); }));
            (reservoir ? ReservoirBox : WatercourseBox) = box;
            // The boxes are not pickers, but joining the list gets them disabled with the pickers
            // in a read-only window.
            Pickers.push_back(box);
        }
    });
    page(QString::fromUtf8(PageCaptions[5].second), [&](QWidget* p, QGridLayout* g) {
        field(p, g, damage, "FPLAREA",
              QStringLiteral("Площадь поверхности воды, покрытая пленочной нефтью\r\nпосле завершения работ по ликвидации разлива нефти, м2:"), false);
        field(p, g, damage, "FWMASSOST",
              QStringLiteral("Удельная масса пленочной нефти на 1 м2 поверхности воды,\r\nпосле завершения сбора разлитой нефти, г/м2:"), true, 0,
              "Sel5");
        // The result of step 9 comes back on the next page as one of the masses that count towards
        // the payment.
        field(p, g, damage, "FWMASSPL",
              QStringLiteral("Масса пленочной нефти, оставшаяся на водной поверхности\r\nпосле проведения мероприятий по ликвидации разлива, т:"),
              true, 9);
    });
    page(QString::fromUtf8(PageCaptions[6].second), [&](QWidget* p, QGridLayout* g) {
        const std::pair<const char*, const char*> shown[] = {
            {"FWMASSPL", "Масса пленочной нефти, оставшаяся на водной поверхности после проведения мероприятий по ликвидации разлива, т:"},
            {"FMASSTWO", "Масса нефти загрязняющая толщу воды водоема, т:"},
            {"FMASSTWTO", "Масса нефти загрязняющая толщу воды водотока, т:"}};
        // The three masses are repeated from the earlier pages for reading, so a suffix with the
        // page number keeps their object names unique.
        for (const auto& [column, caption] : shown)
            field(p, g, damage, column, QString::fromUtf8(caption), true)->setObjectName(QString::fromLatin1(column) + QStringLiteral("Edit6"));
        field(p, g, damage, "FMASSWP", QStringLiteral("Масса нефти, принимаемая для расчета платы за загрязнение\r\nводного объекта, т"), true, 10);
    });
    page(QStringLiteral("Оценка ущерба от загрязнения атмосферы"), [&](QWidget* body, QGridLayout* pageGrid) {
        AtmTabs = new QTabWidget(body);
        AtmTabs->setObjectName(QStringLiteral("AtmTabs"));
        pageGrid->addWidget(AtmTabs, 0, 0);
        const auto tab = [this](const QString& caption) { return addTab(AtmTabs, caption); };
        auto [p, g] = tab(QStringLiteral("Вода"));
        // The tab is remembered before p is reused for the second tab below; WaterTabShown
        // compares with it to decide whether the protocols are available.
        WaterTab = p;
        evaporation(p, g, true);
        field(p, g, card, "FSQSPOT", QStringLiteral("Площадь загрязне-\r\nния, м2:"), true)->setObjectName(QStringLiteral("FSQSPOTEditAtm"));
        field(p, g, card, "FTHFILM", QStringLiteral("Толщина слоя плавающей\r\nнефти,  м:"), true, 16);
        field(p, g, card, "FP", QStringLiteral("Плотность нефти,\r\nт/м3:"), true)->setObjectName(QStringLiteral("FPEditAtm"));
        field(p, g, damage, "FMASSPWO", QStringLiteral("Масса нефти, поступившей\r\nв водный объект, т:"), true)
            ->setObjectName(QStringLiteral("FMASSPWOEditAtm"));
        auto [emission, emissionGrid] = group(p, g, emissionGroup);
        // As with the land page, the Sel7 picker writes both this value and the evaporated mass
        // below it.
        field(emission, emissionGrid, damage, "FHYDVALW", QStringLiteral("Удельная величина выбросов углеводородов, г/м3"), true, 0, "Sel7");
        field(emission, emissionGrid, damage, "FEVLANDMASSW",
              QStringLiteral("Масса испарившихся с поверхности водного объекта\r\nуглеводородов, т:"), true, 17);
        std::tie(p, g) = tab(QStringLiteral("Нефти"));
        // Connected once both tabs exist, so that the first tab becoming current on insertion does
        // not run the rules.
        connect(AtmTabs, &QTabWidget::currentChanged, this, [this] { UpdateRules(); });
        field(p, g, damage, "FEVLANDMASS", landEvaporated, true)->setObjectName(QStringLiteral("FEVLANDMASSEditAtm"));
        field(p, g, damage, "FEVLANDMASSW", QStringLiteral("Масса испарившихся с поверхности водного объекта углеводородов, т:"), true)
            ->setObjectName(QStringLiteral("FEVLANDMASSWEditAtm"));
        field(p, g, damage, "FEVLANDMASST", QStringLiteral("Суммарная масса нефти, для расчета платы\r\nза выбросы углеводородов, т:"), true, 18);
        auto [balanceBox, balanceGrid] = group(p, g, QStringLiteral("Баланс количества вылившейся нефти"));
        field(balanceBox, balanceGrid, damage, "FMASS_BP", QStringLiteral("Масса безвозвратно потерянной нефти, т:"), true, 19);
        TKVDBEdit* collectedMass = field(balanceBox, balanceGrid, damage, "FACW_FACT", QStringLiteral("Масса собранной нефти, т:"), false);
        collectedMass->setMaxLength(12);
        // BALANS is a calculated field, recomputed from the masses, so the edit is for showing
        // only; its colour follows the text, with the default colour while the text is empty.
        TKVDBEdit* balance =
            field(balanceBox, balanceGrid, damage, "BALANS", QStringLiteral("Соблюдение баланса количества вылившейся нефти:"), true, 20);
        // green when the balance holds, red when it does not
        connect(balance, &QLineEdit::textChanged, balance, [balance](const QString& text) {
            balance->setStyleSheet(text.isEmpty()            ? QString()
                                   : text == QStringLiteral("Да") ? QStringLiteral("color: green")
                                                                  : QStringLiteral("color: red"));
        });
    });
    page(QStringLiteral("Оценка ущерба от загрязнения земель"), [&](QWidget* body, QGridLayout* pageGrid) {
        auto* tabs = new QTabWidget(body);
        tabs->setObjectName(QStringLiteral("CostTabs"));
        pageGrid->addWidget(tabs, 0, 0);
        auto [p, g] = addTab(tabs, QStringLiteral("Ущерб от загрязнения хим. веществами"));
        field(p, g, card, "SCONTDEG", QStringLiteral("Степень загрязнения грунта:"), true, 0, "Sel13");
        // Sel8 stores the key of the chosen norm in KSONZ, whereas this edit shows FNORMSSZ.
        field(p, g, damage, "FNORMSSZ", QStringLiteral("Норматив стоимости сельскохозяйственных земель, руб\\га:"), true, 0, "Sel8");
        field(p, g, card, "FAREA", QStringLiteral("Площадь загрязненных земель, м2:"), false)->setObjectName(QStringLiteral("FAREAEdit8"));
        field(p, g, damage, "FKPER_1", QStringLiteral("Коэффициент пересчета в зависимости от периода времени\r\nпо восстановлению загрязненных с/х земель:"),
              true, 0, "Sel9");
        field(p, g, damage, "FKPER_2", QStringLiteral("Коэффициент пересчета в зависимости от степени\r\nзагрязнения земель нефтью:"), true, 0,
              "Sel10");
        field(p, g, damage, "FKPER_3", QStringLiteral("Коэффициент пересчета в зависимости от глубины\r\nзагрязнения земель:"), true, 0, "Sel11");
        field(p, g, damage, "FECO_3", QStringLiteral("Коэффициент экологической ситуации и экологической\r\nзначимости экономического района:"), true,
              0, "Sel12");
        field(p, g, damage, "FPAY_1", QStringLiteral("Размер платы за ущерб от загрязнения земель нефтью или\r\nнефтепродуктами, руб.:"), true, 21);

        // p and g now mean the second tab. The widgets of the first tab are complete by this
        // point, so reusing the variables does not affect them.
        std::tie(p, g) = addTab(tabs, QStringLiteral("Уточненный ущерб"));
        field(p, g, damage, "FPAY_UT", QStringLiteral("Уточненный ущерб, руб.:"), true, 22);
        auto* costs = new QTabWidget(p);
        costs->setObjectName(QStringLiteral("CostSubTabs"));
        g->addWidget(costs, g->rowCount(), 0, 1, 4);
        // The stretch that addTab gave to row 99 is moved to the last row, which holds the nested
        // tabs, so they take the spare height.
        g->setRowStretch(99, 0);
        g->setRowStretch(g->rowCount() - 1, 1);
        auto [q, h] = addTab(costs, QStringLiteral("Затраты на восст. объектов"));
        field(q, h, damage, "FCOST_1",
              QStringLiteral("Затраты на восстановление объектов и сооружений,\r\nпострадавших в результате загрязнения прилегающей территории, руб:"),
              false);
        std::tie(q, h) = addTab(costs, QStringLiteral("Компенсация с/х рес."));
        field(q, h, damage, "FCOST_21", QStringLiteral("Ущерб от временного выведения из оборота многолетних\r\nнасаждений, руб:"), false);
        field(q, h, damage, "FCOST_22",
              QStringLiteral("Стоимость незавершенного с/х производства (вспашка, посев,\r\nвнесение удобрений и др. работ), руб:"), false);
        field(q, h, damage, "FCOST_23", QStringLiteral("Стоимость урожая сельскохозяйственных культур, руб: "), false);
        field(q, h, damage, "FCOST_2", QStringLiteral("Затраты на компенсацию потерь сельскохозяйственных ресурсов, руб:"), true, 23);
        std::tie(q, h) = addTab(costs, QStringLiteral("Компенсация лесн. хоз."));
        auto* timberBar = new QToolBar(q);
        timberBar->addActions({AddAct, DelAct});
        h->addWidget(timberBar, h->rowCount(), 0, 1, 4);
        TimberGrid = new TKVGrid(q);
        TimberGrid->setObjectName(QStringLiteral("TimberGrid"));
        TimberGrid->SetDataSource(DataSource3020.get());
        SetGridColumns(TimberGrid, {{"NAME", "Вид древесины на корню", "Вид древесины на корню", 170},
                                    {"COST_1", "Древесина, руб", "Стоимость потерянной древесины, руб", 70},
                                    {"COST_2", "", "Стоимость посадки, руб", 70},
                                    {"COST_3", "", "Стоимость выращивания саженцев до смыкания кроны, руб", 70},
                                    {"AREA", "", "Площадь загрязнения нефтью, га", 70}});
        for (int column = 0; column < 4; ++column)   // the area alone is typed
            TimberGrid->Columns()[column]->SetReadOnly(true);
        TimberGrid->setMinimumHeight(120);
        // The titles stand in panels above the grid, as they run over several lines; they are laid
        // out from the grid's columns and have to stay in the same order.
        TimberTitles = new TColumnTitlePanels(TimberGrid,
                                              {QStringLiteral("Вид древесины на корню"), QStringLiteral("Стоимость\r\nпотерянной\r\nдревесины,\r\nруб."),
                                               QStringLiteral("Стоимость\r\nпосадки,\r\nруб."), QStringLiteral("Стоимость\r\nсаженцев,\r\nруб."),
                                               QStringLiteral("Площадь\r\nзагрязнения,\r\nга")},
                                              4, q);
        h->addWidget(TimberTitles, h->rowCount(), 0, 1, 4);
        h->addWidget(TimberGrid, h->rowCount(), 0, 1, 4);
        auto* forestry = new QGroupBox(QStringLiteral("Ущерб нанесенный лесному хозяйству"), q);
        auto* forestryGrid = new QGridLayout(forestry);
        forestryGrid->setColumnStretch(0, 1);
        field(forestry, forestryGrid, damage, "FCOST_3", QStringLiteral("Ущерб нанесенный лесному хозяйству, руб:"), true, 24);
        h->addWidget(forestry, h->rowCount(), 0, 1, 4);
        // the list is laid out again when its sub-tab shows
        connect(costs, &QTabWidget::currentChanged, this, [this](int shown) {
            // Index 2 is the forestry tab, the third one added to costs. A tab inserted before it
            // would need a new number here.
            if (shown == 2)
                TimberTitles->LayOut();
        });
    });
    // a field kept in the page for its data, not shown
    const auto hidden = [](TKVDBEdit* edit) {
        edit->hide();
        // The caption is found through its buddy link, which field() sets; looking among the
        // labels of the same parent is enough because both are created there.
        for (QLabel* label : edit->parentWidget()->findChildren<QLabel*>())
            if (label->buddy() == edit)
                label->hide();
    };
    // the second showing of a field another page also shows
    const auto again = [](TKVDBEdit* edit, int page) { edit->setObjectName(edit->objectName() + QString::number(page)); };
    // the base payment norm of a pollutant: its picker, the permissible norm (kept, not shown) and
    // the norm within the limits; Kind names the discharges or the emissions
    const auto normGroup = [&](QWidget* p, QGridLayout* g, const char* substance, const char* picker, const char* permissible,
                               const char* limit, const QString& kind) {
        // The picker fills the code, the permissible norm and the limit norm together. The hidden
        // edit keeps the permissible norm on the page although the user sees the limit norm alone.
        auto [norm, normGrid] = group(p, g, QStringLiteral("Базовый норматив платы"));
        field(norm, normGrid, damage, substance, QStringLiteral("Характер загрязнения:"), true, 0, picker);
        hidden(field(norm, normGrid, damage, permissible, QStringLiteral("В пределах допустимых нормативов %1, руб/т:").arg(kind), true));
        field(norm, normGrid, damage, limit,
              QStringLiteral("В пределах установленных лимитов\r\n(временно согласованных нормативов %1), руб/т:").arg(kind), true);
    };
    const QString waterDamage = QStringLiteral("Ущерб от загрязнения водных объектов нефтью при аварийных\r\nразливах, руб:");
    const QString airDamage = QStringLiteral("Ущерб от выбросов углеводородов нефти в атмосферу при\r\nаварийных разливах, руб.:");
    const QString ecoObject = QStringLiteral("Коэффициент экологической ситуации и экологической\r\nзначимости объекта:");
    // The damage to water uses the mass from step 10 and the norm taken by Sel14. The columns
    // ending in 2 describe the watercourse and those ending in 1 the reservoir, the reverse of
    // their order on the page.
    page(QString::fromUtf8(PageCaptions[9].second), [&](QWidget* p, QGridLayout* g) {
        again(field(p, g, damage, "FMASSWP", QStringLiteral("Масса нефти, принимаемая для расчета платы за загрязнение\r\nводного объекта, т"), true), 9);
        field(p, g, damage, "FINFL", QStringLiteral("Коэффициент инфляции:"), false);
        field(p, g, damage, "FPAY_2", waterDamage, true, 25);
        normGroup(p, g, "CLCFSUBSTANCE", "Sel14", "PDC", "PLIM", QStringLiteral("сбросов"));
        auto [stream, streamGrid] = group(p, g, QStringLiteral("Водоток"));
        field(stream, streamGrid, damage, "FNAME_W2", QStringLiteral("Наименование водотока:"), false);
        field(stream, streamGrid, damage, "FECO_2", ecoObject, false);
        auto [pond, pondGrid] = group(p, g, QStringLiteral("Водоем"));
        field(pond, pondGrid, damage, "FNAME_W1", QStringLiteral("Наименование водоема:"), false);
        field(pond, pondGrid, damage, "FECO_1", ecoObject, false);
    });
    page(QString::fromUtf8(PageCaptions[10].second), [&](QWidget* p, QGridLayout* g) {
        again(field(p, g, damage, "FINFL", QStringLiteral("Коэффициент инфляции:"), false), 10);
        field(p, g, damage, "FPAY_3", airDamage, true, 26);
        again(field(p, g, damage, "FEVLANDMASST", QStringLiteral("Суммарная масса нефти, для расчета платы за выбросы\r\nуглеводородов, т:"), true), 10);
        normGroup(p, g, "FASUBSTANCE", "Sel15", "PDV", "VSV", QStringLiteral("выбросов"));
        auto [eco, ecoGrid] = group(p, g, QStringLiteral("Коэффициент экологической ситуации"));
        // Sel16 writes KER, as Sel12 does on the land page, so a region chosen here replaces the
        // one chosen there.
        field(eco, ecoGrid, damage, "NKLER", QStringLiteral("Район:"), true, 0, "Sel16");
        again(field(eco, ecoGrid, damage, "FECO_3",
                    QStringLiteral("Коэффициент экологической ситуации и экологической\r\nзначимости состояния атмосферы территорий "
                                   "экономического\r\nрайона Российской Федерации:"),
                    true),
              10);
    });
    // Brings the three damages together: land from step 21, water from step 25 and air from step
    // 26 are shown for reading, and step 27 yields the total. That total, FPAY_4, is what
    // ViewDamageAssessment hands to its caller.
    page(QString::fromUtf8(PageCaptions[11].second), [&](QWidget* p, QGridLayout* g) {
        again(field(p, g, damage, "FPAY_1", QStringLiteral("Размер платы за ущерб от загрязнения земель нефтью или\r\nнефтепродуктами, руб.:"), true), 11);
        again(field(p, g, damage, "FPAY_2", waterDamage, true), 11);
        again(field(p, g, damage, "FPAY_3", airDamage, true), 11);
        field(p, g, damage, "FPAY_4",
              QStringLiteral("Плата за загрязнение окружающей природной среды\r\nпри авариях на нефтепроводах, руб.:"), true, 27);
    });
}

// ---- opening ----

void TWindow10::openData(TkvIBDataSet* data, const QString& select, const QString& refresh)
{
    // Closes the set and installs new texts, but leaves binding the parameters and opening to the
    // caller. The refresh query selects a single row by ID, whatever the main select filters by.
    data->CloseAndClearSql();
    data->SelectSQL().SetText(select);
    data->RefreshSQL().SetText(refresh);
    // This is where a read-only window is enforced for the data, beyond the look of its edits.
    data->CanEdit = !ReadOnly;
    data->CanInsert = !ReadOnly;
    data->CanDelete = !ReadOnly;
}

// Opens the data for the ids set by a Configure method. Mode 1 also opens the accident and its
// parameter row and shows the accident in the header; other modes take the header from the card.
// The card is opened before its dependent rows, because their hooks and calculated fields read it.
void TWindow10::OpenTable(int mode)
{
    if (mode == 1) {
        openData(HELDRA_FAILURE.get(), QStringLiteral("select * from HELDRA_FAILURE where ID=:ID"),
                 QStringLiteral("select * from HELDRA_FAILURE where ID=:ID"));
        HELDRA_FAILURE->Params().ParamByName(QStringLiteral("ID")).SetAsString(RecordId);
        HELDRA_FAILURE->Open();
        // the note is a memo: its edit shows the text
        HELDRA_FAILURE->FieldByName(QStringLiteral("NOTE"))->OnGetText = [](TField* field, QString& text, bool) {
            QVariant value;
            text = field->GetData(value) ? value.toString() : QString();
        };
        // A parameter row named by the caller is opened by its own ID; otherwise the row of this
        // method is looked up under the accident.
        const bool given = !ParamRowId.isEmpty();
        openData(HELDRA_INFO.get(),
                 given ? QStringLiteral("select * from HELDRA_INFO where ID=:PID")
                       : QStringLiteral("select * from HELDRA_INFO where IDM=:ID and PKIND=:PKIND"),
                 QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
        if (given) {
            HELDRA_INFO->Params().ParamByName(QStringLiteral("PID")).SetAsString(ParamRowId);
        } else {
            HELDRA_INFO->Params().ParamByName(QStringLiteral("ID")).SetAsString(RecordId);
            HELDRA_INFO->Params().ParamByName(QStringLiteral("PKIND")).SetAsInteger(DamageMethodCode);
        }
        // Inserting is allowed for a moment even in a read-only window, since the parameter row
        // has to exist before anything can be tied to it. The regular right is restored right
        // after.
        HELDRA_INFO->CanInsert = true;
        HELDRA_INFO->Open();
        if (HELDRA_INFO->IsEmpty()) {
            HELDRA_INFO->Insert();
            // The new row takes the pipeline section from the accident; its own ID and its link to
            // the accident come from the BeforePost hook.
            HELDRA_INFO->FieldByName(QStringLiteral("IDT"))->SetAsString(Text(HELDRA_FAILURE.get(), QStringLiteral("ADD_ID")));
            HELDRA_INFO->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(DamageMethodCode);
            HELDRA_INFO->Post();
        }
        HELDRA_INFO->CanInsert = !ReadOnly;
        const std::pair<const char*, const char*> header[] = {
            {"DepositEdit", "PLACE"}, {"RegionEdit", "NOTE"}, {"DateEdit", "FDATE"}, {"NameEdit", "COUNT_NMB"}};
        for (const auto& [edit, column] : header) {
            auto* control = findChild<TKVDBEdit*>(QString::fromLatin1(edit));
            control->SetDataField(QString::fromLatin1(column));
            control->SetDataSource(DataSourceTF.get());
        }
        // The same edits now show other columns, so their captions are replaced: the region's
        // place, for example, carries the accident's description.
        findChild<QLabel*>(QStringLiteral("DepositEditLabel"))->setText(QStringLiteral("Место аварии"));
        findChild<QLabel*>(QStringLiteral("RegionEditLabel"))->setText(QStringLiteral("Описание:"));
        findChild<QLabel*>(QStringLiteral("DateEditLabel"))->setText(QStringLiteral("Дата:"));
        findChild<QLabel*>(QStringLiteral("NameEditLabel"))->setText(QStringLiteral("№ расч."));
    } else {
        const std::pair<const char*, const char*> header[] = {
            {"DepositEdit", "SDEPOSIT"}, {"RegionEdit", "NREG"}, {"DateEdit", "FDATE"}, {"NameEdit", "SNAME"}};
        for (const auto& [edit, column] : header) {
            auto* control = findChild<TKVDBEdit*>(QString::fromLatin1(edit));
            control->SetDataField(QString::fromLatin1(column));
            control->SetDataSource(DataSource.get());
        }
    }
    auto* pipeType = findChild<TKVDBEdit*>(QStringLiteral("PipeTypeEdit"));
    pipeType->SetDataField(QStringLiteral("SPIPETYPE"));
    pipeType->SetDataSource(DataSource.get());

    // Opening again closes the card's set, so an unfinished edit is posted first. On the first
    // opening the set is inactive and nothing happens.
    if (Pending(kvIBDataB3002.get()))
        kvIBDataB3002->Post();
    openData(kvIBDataB3002.get(), QStringLiteral("select * from B3002 where ID=:SelID"), QStringLiteral("select * from B3002 where ID=:ID"));
    kvIBDataB3002->Params().ParamByName(QStringLiteral("SelID")).SetAsString(RecordId);
    kvIBDataB3002->Open();
    const QString card = RecordId;
    openData(kvIBDataSet3001.get(), QStringLiteral("select * from B3001 where ID=:ID"), QStringLiteral("select * from B3001 where ID=:ID"));
    openData(kvIBDataSet3004.get(), QStringLiteral("select * from B3004 where ID3001=:ID and PT=99"),
             QStringLiteral("select * from B3004 where ID=:ID"));
    openData(kvIBDataSet3004Gr.get(), QStringLiteral("select * from B3004 where ID3001=:ID and PT=98"),
             QStringLiteral("select * from B3004 where ID=:ID"));
    openData(kvIBDataSet3020.get(), QStringLiteral("select * from B3020 where ID3001=:ID order by NAME"),
             QStringLiteral("select * from B3020 where ID=:ID"));
    // The four sets share the card's ID as their parameter, although it is the row's own key in
    // B3001 and the link column ID3001 in the others.
    for (TkvIBDataSet* data : {kvIBDataSet3001.get(), kvIBDataSet3004.get(), kvIBDataSet3004Gr.get(), kvIBDataSet3020.get()}) {
        data->Params().ParamByName(QStringLiteral("ID")).SetAsString(card);
        data->Open();
    }
    kvIBDataSet3020->FetchAll();
    // a new card of the task and its damage row exist from the first opening
    if (MethodCode == DamageMethodCode && !ReadOnly) {
        // The card is posted empty on purpose: its BeforePost hook fills the ID and the data of
        // the accident. It must exist before the damage row, which copies its ID. Both are
        // committed at once, so a task leaves a card behind even if nothing is typed, unless the
        // user declines to save at closing.
        if (kvIBDataB3002->IsEmpty()) {
            kvIBDataB3002->Insert();
            kvIBDataB3002->Post();
        }
        if (kvIBDataSet3001->IsEmpty()) {
            kvIBDataSet3001->Insert();
            kvIBDataSet3001->Post();
        }
    }
    for (QAction* act : {CalcMassAct, AddAct, DelAct, PerformItem})
        act->setEnabled(!ReadOnly);
    // Runs before UpdateRules, which may switch BitBtn14 off again because of the temperature; in
    // the reverse order this loop would undo that.
    for (QWidget* picker : Pickers)
        picker->setEnabled(!ReadOnly);
    // A docked window is closed by its host, so it offers no closing of its own.
    CloseAct->setEnabled(!Docked);
    CloseAct->setVisible(!Docked);
    UpdateRules();
}

void TWindow10::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ToolBar2->setVisible(!Docked);
}

void TWindow10::ChangePage(int page)
{
    // Marks exactly the chosen page, which also restores the mark when the user clicks the current
    // page's action and Qt unchecks it.
    for (int i = 0; i < int(PageActions.size()); ++i)
        PageActions[size_t(i)]->setChecked(i == page);
    Pages->setCurrentIndex(page);
    // The panel is built when page 0 is first shown and is found again on later visits, so
    // returning does not create a second one.
    if (page == 0 && !DockP->findChild<TNewFloodPanel*>())
        CreateFloodPanel(DockP, DataSource.get(), 1);
    UpdateRules();
}

// Derives the enabled state of pages, pickers and actions from the current data and page. It is
// safe to repeat, since it sets states from scratch and writes no data. It runs after opening,
// when the card scrolls, and when the page, the method or the atmosphere tab changes.
void TWindow10::UpdateRules()
{
    // Calls can arrive before the evaporation page has been built; the note serves as the sign
    // that it exists.
    if (!EvaporationNote)
        return;
    // An empty temperature reads as 0, so the note is shown and the picker is off until step 11
    // has given a value. Exactly 4 degrees counts as warm enough: the text tests below 4, the
    // picker 4 and above.
    const double surface = Number(kvIBDataSet3001.get(), QStringLiteral("FAVTEMPS"));
    EvaporationNote->setText(surface < 4 ? NoFreezing : QString());
    if (auto* picker = findChild<QWidget*>(QStringLiteral("BitBtn14")))
        picker->setEnabled(surface >= 4 && !ReadOnly);
    const bool oil = Text(kvIBDataB3002.get(), QStringLiteral("FPIPETYPE")) == QLatin1String("1");
    // The air damage page and the total page are open only for pipeline type "1"; a card without a
    // type keeps them closed too.
    PageActions[AirPage]->setEnabled(oil);
    PageActions[TotalPage]->setEnabled(oil);
    AddInfoAct->setEnabled(!Text(kvIBDataB3002.get(), QStringLiteral("FPIPEUNIQ")).isEmpty());
    const int page = Pages->currentIndex();
    // Protocols are offered where their values are used: the land pages 1 and 2, page 3 with the
    // instrumental method, page 4, and the atmosphere page while its water tab is in front.
    ProtAct->setEnabled(page == 1 || page == 4 || (page == 3 && MethodBox->currentIndex() == Instrumental) ||
                        (page == AtmPage && WaterTabShown()) || page == 2);
}

// ---- steps ----

void TWindow10::MethodActExecute(int step, QWidget* button)
{
    // The step is stored before the menu opens, because the menu's items read it from here. It is
    // not cleared afterwards, so it names the last step whose button was pressed.
    CurrentStep = step;
    MethodPopup->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TWindow10::PerformStep()
{
    // The read-only test repeats what the disabled menu item already ensures, so a formula cannot
    // write through another path to this method.
    if (CurrentStep == 0 || ReadOnly)
        return;
    // A step without an entry in StepFormulas does nothing and shows no message.
    if (const auto found = StepFormulas.find(CurrentStep); found != StepFormulas.end())
        found->second();
}

void TWindow10::ViewStep()
{
    BitBtnClick(CurrentStep);
}

bool TWindow10::WaterTabShown() const
{
    return AtmTabs->currentWidget() == WaterTab;
}

void TWindow10::ShowStepMethod()
{
    // Steps from 22 on open no help. Below that, steps 1 and 2 lead to their own places in the
    // method, and the others open the file without a topic.
    if (CurrentStep >= 22)
        return;
    const QString topic = CurrentStep == 1   ? QStringLiteral("p2_3.htm#2.17")
                          : CurrentStep == 2 ? QStringLiteral("p2_3.htm#2.16")
                                             : QString();
    ShowHelp(QStringLiteral("met1996.chm"), topic);
}

// Shows both protocols in a modal dialog over the same data sets as the pages, so a value entered
// here is at once the value the pages show. The dialog and its edits live on the stack and are
// gone on return; the data sets go on.
void TWindow10::ShowProtocols()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ProtocolsDialog"));
    dialog.setWindowTitle(QStringLiteral("Протоколы химических анализов"));
    auto* column = new QVBoxLayout(&dialog);
    auto* tabs = new QTabWidget(&dialog);
    tabs->setObjectName(QStringLiteral("ProtocolTabs"));
    column->addWidget(tabs);
    // The tab's caption is put in front of the column name, so that the edits of the two tabs, and
    // those of the pages, can be told apart by object name.
    const auto protocol = [&](const QString& caption, TDataSource* source, const QString& surface,
                              std::initializer_list<std::pair<const char*, const char*>> more) {
        auto [tab, grid] = addTab(tabs, caption);
        field(tab, grid, source, "FAVTEMPG", surface, ReadOnly)->setObjectName(caption + QStringLiteral("FAVTEMPG"));
        field(tab, grid, source, "FAVTEMPA", QStringLiteral("Средняя температура\r\nокружающего воздуха, °С:"), ReadOnly)
            ->setObjectName(caption + QStringLiteral("FAVTEMPA"));
        for (const auto& [name, text] : more)
            field(tab, grid, source, name, QString::fromUtf8(text), ReadOnly)->setObjectName(caption + QString::fromLatin1(name));
    };
    protocol(QStringLiteral("Вода"), DataSource3004.get(), QStringLiteral("Средняя температура\r\nповерхности воды, °С:"),
             {{"FOILUD", "Удельная масса нефти\r\nна 1 м3 воды, г/м3:"},
              {"FOILFON", "Удельная масса фоновой\r\nнефти на 1 м3 воды, г/м3:"},
              {"FOILKON1", "Концентрация растворен-\r\nной и (или) эмульгирован-\r\nной нефти на глубине 0,3 м в\r\nзоне разлива, г/м3:"},
              {"FOILKON2", "Фоновая концентрация \r\nрастворенной и (или) \r\nэмульгированной нефти на глубине \r\n0,3 м вне зонеы разлива, г/м3:"}});
    protocol(QStringLiteral("Почва"), DataSource3004Gr.get(), QStringLiteral("Средняя температура\r\nповерхности земли, °С:"), {});
    // the land pages read the soil protocol, the water pages the water protocol
    const int page = Pages->currentIndex();
    // Opens on the soil tab from pages 1 and 2, and on the water tab from anywhere else.
    tabs->setCurrentIndex(page == 1 || page == 2 ? 1 : 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    dialog.exec();
    // The dialog has no way to discard: whatever is still being edited is posted when it closes,
    // however it was closed.
    for (TkvIBDataSet* data : {kvIBDataSet3004.get(), kvIBDataSet3004Gr.get()})
        if (data->Active() && (data->State() == dsEdit || data->State() == dsInsert))
            data->Post();
}

// Carries out the picker with the given name. The catlib table is tried first, then the two
// payment norms, then the reference windows. In each branch an empty choice leaves the row as it
// was, and a made choice is posted and so committed immediately.
void TWindow10::pick(const QString& picker)
{
    for (const TCatlibPicker& p : CatlibPickers) {
        if (picker != QLatin1String(p.Name))
            continue;
        TkvIBDataSet* row = p.Row == 'C' ? kvIBDataB3002.get() : kvIBDataSet3001.get();
        const QString current = p.Current ? Text(row, QString::fromLatin1(p.Current)) : QString();
        const QString chosen = PickWithShowKl(Libraries.CatShowKl, QString::fromLatin1(p.Classifier), 0, 1, QString(), current);
        if (chosen.isEmpty())
            return;
        row->Edit();
        row->FieldByName(QString::fromLatin1(p.Column))->SetAsString(chosen);
        row->Post();
        return;
    }
    // the base payment norms of the water and the air pollutant: the norms, then the code
    if (picker == QLatin1String("Sel14") || picker == QLatin1String("Sel15")) {
        // Water and air follow one path with different tables and columns. Water goes to PLIM, PDC
        // and KZW, air to VSV, PDV and KDZV.
        const bool water = picker == QLatin1String("Sel14");
        const QString chosen = water ? PickWithShowKl(Libraries.CatShowKl, QStringLiteral("PLATA_WATER_NORM"), 0, 1, QString(), QStringLiteral("48"))
                                     : PickClassifier(QStringLiteral("b0306"), 0, 1, QString(), QStringLiteral("2704"));
        if (chosen.isEmpty())
            return;
        // The columns are selected in the order limit norm, permissible norm, code, and the writes
        // below address them by that position.
        const auto rows = DM->QueryRows(water ? QStringLiteral("select PLIM, PDC, KOD from PLATA_WATER_NORM where KOD=?")
                                              : QStringLiteral("select VSV, PDV, KDZV from b0306 where KDZV=?"),
                                        {water ? WaterNormKey(chosen) : chosen});
        // If the code has no norm row, zeros and an empty code are stored, so values of an earlier
        // pollutant do not remain beside the new choice.
        const QVariantList norm = rows.empty() ? QVariantList{0, 0, QVariant()} : rows.front();
        TkvIBDataSet* damage = kvIBDataSet3001.get();
        damage->Edit();
        damage->FieldByName(water ? QStringLiteral("PLIM") : QStringLiteral("VSV"))->SetAsFloat(norm[0].toDouble());
        damage->FieldByName(water ? QStringLiteral("PDC") : QStringLiteral("PDV"))->SetAsFloat(norm[1].toDouble());
        damage->FieldByName(water ? QStringLiteral("KZW") : QStringLiteral("KDZV"))->SetAsString(norm[2].toString());
        damage->Post();
        return;
    }
    // the reference windows' pickers
    const auto store = [](TkvIBDataSet* row, const char* column, const QString& value) {
        row->Edit();
        row->FieldByName(QString::fromLatin1(column))->SetAsString(value);
        row->Post();
    };
    // Built only now, since the pickers handled above do not use a wait window. It is handed to
    // the reference windows; the branches that do not pass it on release it themselves.
    QPointer<QWidget> wait = BuildWaitWindow(WaitText);
    if (picker == QLatin1String("Sel1")) {
        // The soil moisture is passed along, so it should be entered before the oil capacity is
        // picked; an empty one goes in as 0.
        const QString chosen = SelectSoilOilCapacity(wait, Number(kvIBDataSet3001.get(), QStringLiteral("FMOISTURE")));
        if (!chosen.isEmpty() && chosen != QLatin1String("0"))
            store(kvIBDataSet3001.get(), "FKU", chosen);
    } else if (picker == QLatin1String("BitBtn14") || picker == QLatin1String("Sel7")) {
        const bool land = picker == QLatin1String("BitBtn14");
        const double density = Number(kvIBDataB3002.get(), QStringLiteral("FP"));
        TkvIBDataSet* damage = kvIBDataSet3001.get();
        // The choice depends on the oil density, the surface temperature and the duration of
        // evaporation. The last two are results of steps 11 and 12 for land, 14 and 15 for water,
        // so these steps come before the picker.
        const int emission = SelectHydrocarbonEmission(
            wait, density, Number(damage, land ? QStringLiteral("FAVTEMPS") : QStringLiteral("FAVTEMPSW")),
            Number(damage, land ? QStringLiteral("FTIMRIG") : QStringLiteral("FTIMRIW")));
        // Zero means that nothing was chosen; the stored mass then stays as well.
        if (emission == 0)
            return;
        const double area = Number(kvIBDataB3002.get(), land ? QStringLiteral("FAREA") : QStringLiteral("FSQSPOT"));
        damage->Edit();
        damage->FieldByName(land ? QStringLiteral("FHYDVAL") : QStringLiteral("FHYDVALW"))->SetAsInteger(emission);
        // The picked value and the mass derived from it are posted together, so they do not drift
        // apart here. Dividing by 1000000 turns grams into tonnes: an area of 5000 with a value of
        // 800 gives 5000 * 800 / 1000000 = 4 t. The area is a double, so nothing is cut off by
        // integer division.
        damage->FieldByName(land ? QStringLiteral("FEVLANDMASS") : QStringLiteral("FEVLANDMASSW"))->SetAsFloat(area * emission / 1000000);
        damage->Post();
    } else if (picker == QLatin1String("Sel9")) {
        // Neither choice below takes the wait window, so it is released before the classifier
        // opens.
        FreeWaitForm(wait);
        const QString period = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("klper_time"), 0, 1, QString(), QString());
        if (!period.isEmpty())
            store(kvIBDataSet3001.get(), "FKPER_1", period);
        // The second choice starts from what FKPER_1 holds now, which is the period just stored if
        // one was picked. A coefficient other than 0 then replaces it in the same column; 0 leaves
        // the column alone.
        const double coefficient = SelectRecoveryCoefficient(0, Number(kvIBDataSet3001.get(), QStringLiteral("FKPER_1")));
        if (coefficient != 0) {
            kvIBDataSet3001->Edit();
            kvIBDataSet3001->FieldByName(QStringLiteral("FKPER_1"))->SetAsFloat(coefficient);
            kvIBDataSet3001->Post();
        }
    } else if (picker == QLatin1String("Sel8")) {
        const QString chosen = SelectNewLandCostNorm(wait);
        if (!chosen.isEmpty())
            store(kvIBDataSet3001.get(), "KSONZ", chosen);
    } else {
        // A name that no branch knows ends here, with the wait window released.
        FreeWaitForm(wait);
    }
}

// ---- closing ----

void TWindow10::postPending()
{
    // Posts rows left in edit or insert state, the card first, since the other rows refer to it.
    // Sets that are closed or merely being browsed are passed over.
    for (TkvIBDataSet* data : {kvIBDataB3002.get(), kvIBDataSet3004.get(), kvIBDataSet3004Gr.get(), kvIBDataSet3001.get(),
                               HELDRA_FAILURE.get(), HELDRA_INFO.get()})
        if (data->Active() && (data->State() == dsEdit || data->State() == dsInsert))
            data->Post();
}

// The single way out of the window: it settles the card, posts what is pending, updates the
// accident and its descriptor, keeps the payment for the caller and then closes. It returns false
// when the user decides to stay.
bool TWindow10::CloseActExecute()
{
    if (MethodCode == DamageMethodCode && !RecordId.isEmpty()) {
        QMessageBox ask(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Сохранить результаты расчета?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        const int answer = ask.exec();
        // Cancel, or closing the question itself, keeps the window open with nothing changed.
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return false;
        if (answer == QMessageBox::No) {
            // An unfinished edit is cancelled first, so that postPending does not write the card
            // back after its row has been deleted.
            if (kvIBDataB3002->State() == dsEdit || kvIBDataB3002->State() == dsInsert)
                kvIBDataB3002->Cancel();
            // Earlier posts are committed already, so declining removes the card by its ID. This
            // takes away the whole card, including one that existed before this session.
            DM->ExecSql(QStringLiteral("delete from B3002 where ID=?"), {RecordId});
            DM->MainTR.CommitRetaining();
        }
    }
    postPending();
    // The accident is marked with this method only when the window was opened without a particular
    // parameter row. The viewer leaves HELDRA_INFO closed and so skips this.
    if (HELDRA_INFO->Active() && !HELDRA_INFO->IsEmpty() && ParamRowId.isEmpty()) {
        const QString kind = Text(HELDRA_INFO.get(), QStringLiteral("PKIND"));
        const QString owner = Text(HELDRA_INFO.get(), QStringLiteral("IDM"));
        if (!kind.isEmpty() && !owner.isEmpty()) {
            DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=? where ID=?"), {MethodCode, owner});
            DM->MainTR.CommitRetaining();
        }
    }
    if (MethodCode == DamageMethodCode)
        AddDescriptor();
    // Kept in a static member because the window is destroyed before its opener returns the
    // figure. It is read while the damage row is still open; without a row it becomes 0.
    LastDamagePayment = Number(kvIBDataSet3001.get(), QStringLiteral("FPAY_4"));
    // Tells closeEvent that the questions are settled; without it close() would lead straight back
    // into this method.
    closing_ = true;
    close();
    return true;
}

// Replaces the accident's descriptor with a single line holding the text of FLAGS, or "-" when
// that is empty. The old lines are deleted first, so repeated closings do not pile up rows.
// Without an owner nothing is touched.
void TWindow10::AddDescriptor()
{
    const QString owner = Text(HELDRA_INFO.get(), QStringLiteral("IDM"));
    if (owner.isEmpty())
        return;
    const QString flags = Text(HELDRA_INFO.get(), QStringLiteral("FLAGS"));
    DM->ExecSql(QStringLiteral("delete from HELDRA_DESCR where IDM=?"), {owner});
    DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (ID, IDM, NAME, COLOR, VAL) values (1, ?, ?, 255, ?)"),
                {owner, QStringLiteral("Наименование аварии:"), flags.isEmpty() ? QStringLiteral("-") : flags});
    DM->MainTR.CommitRetaining();
}

bool TWindow10::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // Enter and Down move to the next field and Up to the previous one. Returning true consumes
    // the key, so Enter does not go on to the dialog and press its default button, and the edit
    // itself does not see the arrows.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        focusNextChild();
        return true;
    }
    if (key == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TWindow10::closeEvent(QCloseEvent* event)
{
    // the window's own close asks first; a close from outside runs it
    if (!closing_ && !Docked) {
        // The event is refused and CloseActExecute takes over; it closes the window again itself
        // once the user has answered. A docked window is let through without the question.
        event->ignore();
        ShowingErrors(this, [this] { CloseActExecute(); })();
        return;
    }
    QDialog::closeEvent(event);
}

// ---- openers ----

void TWindow10::ConfigureTask(const QString& recordId, const QString& paramRowId)
{
    // Must run before OpenTable, which selects by these ids and, on seeing this method code,
    // creates a missing card. The code also turns on the question at closing and the descriptor.
    MethodCode = DamageMethodCode;
    RecordId = recordId;
    ParamRowId = paramRowId;
    // The region is not picked in this mode: its place in the header shows the accident's
    // description.
    Sel01Act->setEnabled(false);
    Sel01Act->setVisible(false);
    CloseAct->setText(QStringLiteral("Выход"));
    ToolBar2Close->setVisible(true);
    ToolBar1Close->setVisible(false);
    PipeTypeLabel->setStyleSheet(QStringLiteral("color: red"));
    letDateBeTyped();
    resize(width(), 550);
}

// The openers let the header's date be typed, in the window colour; a docked window keeps it shown only.
void TWindow10::letDateBeTyped()
{
    if (Docked)
        return;
    auto* date = findChild<TKVDBEdit*>(QStringLiteral("DateEdit"));
    date->setReadOnly(false);
    date->setBackgroundRole(QPalette::Base);
}

// Prepares the window for looking at an existing card. It does not make the window read-only,
// which depends on the task variant alone. Like ConfigureTask it has to precede OpenTable.
void TWindow10::ConfigureViewer(const QString& cardId, const QString& paramRowId)
{
    // A code of 0 switches off the task's behaviour: no card is created, no question is asked at
    // closing and no descriptor is written.
    MethodCode = 0;
    RecordId = cardId;
    ParamRowId = paramRowId;
    AddInfoAct->setEnabled(false);
    AddInfoAct->setVisible(false);
    Sel01Act->setEnabled(false);
    Sel01Act->setVisible(false);
    CloseAct->setText(QStringLiteral("Назад"));
    ToolBar2Close->setVisible(false);
    ToolBar1Close->setVisible(true);
    letDateBeTyped();
    resize(width(), 550);
}

// Runs the assessment of an accident as a modal window and returns the id it was given, whatever
// the user answered at closing. An empty id opens nothing, but still releases the caller's wait
// window.
QString ShowDamageAssessment(QPointer<QWidget>& waitForm, const QString& recordId, const QString& paramRowId)
{
    if (recordId.isEmpty()) {
        FreeWaitForm(waitForm);
        return QString();
    }
    TWindow10::LastDamagePayment = 0;
    TWindow10 window(false, ApplicationWindow());
    // These three calls depend on their order: the ids, then the data found by them, then the
    // first page, whose panel is bound to the opened card.
    window.ConfigureTask(recordId, paramRowId);
    window.OpenTable(1);
    window.ChangePage(0);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    // The wait window stays up while the data loads and goes before exec(), which would otherwise
    // block with it still on the screen.
    FreeWaitForm(waitForm);
    window.exec();
    return recordId;
}

// Shows a card and returns its total payment, which CloseActExecute leaves in LastDamagePayment.
double ViewDamageAssessment(const QString& cardId, const QString& paramRowId)
{
    if (cardId.isEmpty())
        return 0;
    QPointer<QWidget> wait = BuildWaitWindow(WaitText);
    // Cleared first, so that a window which ends without setting it yields 0 and not the payment
    // of an earlier one.
    TWindow10::LastDamagePayment = 0;
    TWindow10 window(false, ApplicationWindow());
    window.ConfigureViewer(cardId, paramRowId);
    window.OpenTable(0);
    window.ChangePage(0);
    FreeWaitForm(wait);
    window.exec();
    return TWindow10::LastDamagePayment;
}

void RegisterWindow10Entry()
{
    // The call's wait window is passed on to the opener, which takes over releasing it.
    RegisterWindowEntry(QStringLiteral("ShowWindow10"), [](TWindowCall& call) {
        return ShowDamageAssessment(call.WaitForm, call.RecordId, call.ParamRowId);
    });
}

}   // namespace pipes
