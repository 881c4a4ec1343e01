/*
 * Builds the window that lists, edits and picks the equipment kinds of one enterprise, kept in
 * klobob. The query, the next position number and the new rows all go by MS.Factory, so that
 * shared setting has to be right before the set is opened or a row is added. postKinds saves the
 * current row before the window changes enterprise, adds, chooses or copies. Marked rows are held
 * in Choices as KOB values; the choosing command leaves them for the caller and the back command
 * clears them. Inserting stays switched off except while appendKind or CopyChosenKinds adds rows.
 */
#include "modules/production/ui/ProdrefOb.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace prodref {

namespace {

// These are positions in the constructor's column table, so NAME has to stay second there:
// fitNameColumn finds its column by ColName.
enum TKindColumn { ColKob = 0, ColName };

// The kinds of electrical equipment in the order of the list, with their stored codes; the last
// one stores no value.
struct TOblWord
{
    const char* Word;
    int Code;
};
// A code is not the position in the list: the eighth entry has code 11 and the tenth has code 7.
// Lookups therefore compare Code and do not index the array. Reordering the entries changes only
// the pick list, while changing a code changes the meaning of rows already stored.
const TOblWord OblWords[] = {
    {"э/приводы", 0},           {"э/термическое", 1},        {"сушилки", 2},
    {"насосы", 3},              {"вентиляторы", 4},          {"подъемно-транспортное", 5},
    {"сварочные агрегаты", 6},  {"компрессорное оборудование", 11}, {"холодильное оборудование", 12},
    {"прочее оборудование", 7}, {"отсутсвует", -1},
};

// Takes the words from the same table that bindObl matches against, so a word picked in the grid
// is found again when it is turned into a code.
QStringList OblPickList()
{
    QStringList words;
    for (const TOblWord& word : OblWords)
        words << QString::fromUtf8(word.Word);
    return words;
}

}   // namespace

TFProdrefOb::TFProdrefOb(QWidget* owner) : TReferenceForm(owner)
{
    setObjectName(QStringLiteral("FProdrefOb"));
    setWindowTitle(QStringLiteral("Оборудование, источники выделения"));
    resize(1000, 600);
    QVBoxLayout* content = CreateDocPanel();
    BuildBars(content);
    MarkAllAct = AddOwnAction("MarkAllAct", QStringLiteral("Отметить все"));
    EnterAct = AddOwnAction("EnterAct", QStringLiteral("Ввод"));
    RepeatAct = AddOwnAction("RepeatAct", QStringLiteral("Повтор"));
    DeleteAct = AddOwnAction("DeleteAct", QStringLiteral("Удалить"));
    FindAct = AddOwnAction("FindAct", QStringLiteral("Поиск"));
    PrintAct->setVisible(false);
    TopPrintAct->setVisible(false);
    FileMenu = new QMenu(QStringLiteral("Файл"), this);
    N1 = FileMenu->addAction(QStringLiteral("Копировать данные"));
    N1->setObjectName(QStringLiteral("N1"));
    FileAct->setMenu(FileMenu);
    FileAct->setEnabled(true);
    RF->DropDownMenu = FileMenu;
    RF->MenuCaption = QStringLiteral("Файл");

    obo = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    obo->Name = QStringLiteral("obo");
    obo->SetTablename(QStringLiteral("klobob"));
    obo->OnlyDataField = true;   // the names beside the codes are the database's
    obo->AutoGen = true;
    obo->CanInsert = false;      // only the window's own commands insert
    obo->CanEdit = obo->CanDelete = !MS.ReadOnly;
    // MS.Factory is read when a row is added, not when the window is built, so the row gets the
    // enterprise that is current at that moment.
    obo->OnNewRecord = [](TDataSet* data) { data->FieldByName(QStringLiteral("KODP"))->SetAsString(MS.Factory); };
    // The field handlers are set after each opening, when the OBL field of the opened set can be
    // looked up.
    obo->AfterOpen = [this](TDataSet*) { bindObl(); };
    DS = new TDataSource(obo);

    DataPanel = new QWidget(DocPanel);
    DataPanel->setObjectName(QStringLiteral("DataPanel"));
    auto* data = new QVBoxLayout(DataPanel);
    data->setContentsMargins(0, 0, 0, 0);
    KVGrid1 = new TKVGrid(DataPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    // The order matters: the lines below address NKEI as column 4 and OBL as column 7, and ColName
    // stands for column 1. A column put in before them shifts all these numbers.
    const std::tuple<const char*, const char*, const char*, int> columns[] = {
        {"KOB", "№ пп.", "№ позиции по схеме оборудования", 50},
        {"NAME", "Наименование оборудования", "", 250},
        {"MAR", "Тип, марка", "Тип, марка оборудования", 150},
        {"PROIZV", "Мощность оборудования", "", 90},
        {"NKEI", "Ед.изм.", "", 70},
        {"NAMEORG", "Изготовитель", "", 150},
        {"NAZN", "Назначение оборудования", "", 180},
        {"OBL", "Вид электро- оборудования", "", 140}};
    for (const auto& [field, title, full, width] : columns)
        AddGridColumn(KVGrid1, QString::fromLatin1(field), QString::fromUtf8(title), QString::fromUtf8(full))
            ->SetWidth(width);
    // NKEI shows the name of the unit, while the stored code is KEI. The cell is closed to typing
    // and has a button instead, which leads to SpeedButton2Click and writes the code.
    KVGrid1->Columns()[4]->SetReadOnly(true);
    KVGrid1->Columns()[4]->ButtonStyle = cbsEllipsis;
    KVGrid1->Columns()[7]->PickList = OblPickList();
    KVGrid1->SetDataSource(DS);
    KVGrid1->ReadOnly = MS.ReadOnly;
    // Marked rows are drawn in red by looking up the KOB in Choices. The set is tested first
    // because CurrentKob reads a field of the current record.
    KVGrid1->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (obo->Active() && !obo->IsEmpty() && IndexOfMarked(CurrentKob()) >= 0)
            fontColor = Qt::red;
    };
    KVGrid1->OnEditButtonClick = [this](QObject*) { SpeedButton2Click(); };
    data->addWidget(KVGrid1, 1);

    auto* detail = new QGridLayout;
    CodeKind = new QComboBox(DataPanel);
    CodeKind->setObjectName(QStringLiteral("CodeKind"));
    CodeKind->addItems({QStringLiteral("ОКП"), QStringLiteral("ОКПД2")});
    CodeEdit = BoundEdit(DataPanel, DS, QStringLiteral("OKP"));
    SpeedButton1 = new QToolButton(DataPanel);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    CodeNameMemo = new TDBMemo(DataPanel);
    CodeNameMemo->setObjectName(QStringLiteral("CodeNameMemo"));
    CodeNameMemo->SetDataSource(DS);
    CodeNameMemo->SetDataField(QStringLiteral("NOKP"));
    CodeNameMemo->setReadOnly(true);
    CodeNameMemo->setMaximumHeight(52);
    UnitEdit = BoundEdit(DataPanel, DS, QStringLiteral("NKEI"));
    SpeedButton2 = new QToolButton(DataPanel);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    detail->addWidget(CodeKind, 0, 0);
    detail->addWidget(CodeEdit, 0, 1);
    detail->addWidget(SpeedButton1, 0, 2);
    detail->addWidget(CodeNameMemo, 1, 0, 1, 3);
    detail->addWidget(new QLabel(QStringLiteral("Ед.изм."), DataPanel), 2, 0);
    detail->addWidget(UnitEdit, 2, 1);
    detail->addWidget(SpeedButton2, 2, 2);
    data->addLayout(detail);
    content->addWidget(DataPanel, 1);

    const int year = MS.CalendarYear();
    // The year settles which classifier is shown: 2013 and earlier gives ОКП and 2016 and later
    // gives ОКПД2, both with the list locked. For 2014 and 2015 the window starts with ОКП and the
    // user may switch.
    CodeKind->setCurrentIndex(year >= 2016 ? 1 : 0);
    CodeKind->setEnabled(year > 2013 && year < 2016);
    // Called by hand because the combo box is connected to it only at the end of the constructor,
    // so the index set above triggers nothing. Without this call CodeEdit would stay on OKP even
    // in 2016.
    showCodeKind();

    for (QAction* action : {EnterAct, RepeatAct, DeleteAct})
        action->setVisible(!MS.ReadOnly);
    MarkAllAct->setVisible(MS.MultiSelect);
    ShowPickerBars();
    HelpAct->setEnabled(true);
    setWindowState(Qt::WindowMaximized);

    connect(SelectAct, &QAction::triggered, this, &TFProdrefOb::ToolButton2Click);
    connect(MarkAct, &QAction::triggered, this, &TFProdrefOb::ToolButton3Click);
    connect(MarkAllAct, &QAction::triggered, this, &TFProdrefOb::ToolButton15Click);
    connect(EnterAct, &QAction::triggered, this, &TFProdrefOb::ToolButton6Click);
    connect(RepeatAct, &QAction::triggered, this, &TFProdrefOb::ToolButton11Click);
    connect(DeleteAct, &QAction::triggered, this, &TFProdrefOb::ToolButton7Click);
    connect(FindAct, &QAction::triggered, this, [this] { KVGrid1->ShowFindDialog(); });
    connect(BackAct, &QAction::triggered, this, &TFProdrefOb::ToolButton10Click);
    connect(TopBackAct, &QAction::triggered, this, &TFProdrefOb::ToolButton10Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFProdrefOb::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFProdrefOb::SpeedButton2Click);
    connect(N1, &QAction::triggered, this, &TFProdrefOb::N1Click);
    connect(CodeKind, &QComboBox::currentIndexChanged, this, [this] { showCodeKind(); });
}

TFProdrefOb::~TFProdrefOb()
{
    try {
        // An exception that left a destructor would end the program, so a failed save is caught
        // here.
        DM->PostAndCommit(*obo, true);
    } catch (...) {
        // the window goes in any case
    }
    // The handler and the controls are detached before the set is closed and deleted. The grid and
    // the edits are child widgets that Qt destroys only after this body has run, so they would
    // otherwise still point to the deleted data source.
    obo->AfterOpen = nullptr;
    KVGrid1->SetDataSource(nullptr);
    CodeEdit->SetDataSource(nullptr);
    UnitEdit->SetDataSource(nullptr);
    CodeNameMemo->SetDataSource(nullptr);
    obo->Close();
    delete DS;
    delete obo;
}

// Makes OBL show and accept words while the table stores numbers. It does nothing if the opened
// set has no such field.
void TFProdrefOb::bindObl()
{
    TField* obl = obo->FindField(QStringLiteral("OBL"));
    if (!obl)
        return;
    // The text is emptied first, so a null and a code missing from the table both show as blank.
    // Code 11, for instance, gives "компрессорное оборудование", and code 9 gives an empty cell.
    obl->OnGetText = [](TField* sender, QString& text, bool) {
        text.clear();
        if (sender->IsNull())
            return;
        for (const TOblWord& word : OblWords)
            if (word.Code == sender->AsInteger())
                text = QString::fromUtf8(word.Word);
    };
    // Turns the picked word back into its code: "насосы" stores 3, and the word with the negative
    // code clears the field to null. A text that matches no word leaves the field as it was.
    obl->OnSetText = [](TField* sender, const QString& text) {
        for (const TOblWord& word : OblWords) {
            if (text != QString::fromUtf8(word.Word))
                continue;
            if (word.Code < 0)
                sender->Clear();
            else
                sender->SetAsInteger(word.Code);
        }
    };
}

// Points the same two controls at another pair of fields, so code and name always change together:
// OKP with NOKP, or KOD34 with NAME34. SpeedButton1Click tests the same index, which keeps the
// chooser on the code being shown.
void TFProdrefOb::showCodeKind()
{
    const bool okp = CodeKind->currentIndex() == 0;
    CodeEdit->SetDataField(okp ? QStringLiteral("OKP") : QStringLiteral("KOD34"));
    CodeNameMemo->SetDataField(okp ? QStringLiteral("NOKP") : QStringLiteral("NAME34"));
}

void TFProdrefOb::fitNameColumn()
{
    FitGridColumnToWidth(*KVGrid1, ColName, 150);
}

// The exception ends here, so callers carry on with their next step once the message is closed.
// The same text is shown whatever the cause of the failure.
void TFProdrefOb::postKinds()
{
    try {
        DM->PostAndCommit(*obo, true);
    } catch (...) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QStringLiteral("Не введен или неверный № позиции. Исправьте или нажмите ESC для отмены ввода!"),
                        QMessageBox::Ok);
        box.exec();
    }
}

// Numbers run separately in each enterprise: with 17 as the highest the result is 18, and with no
// rows coalesce turns the null into 0 and the result is 1. The number is only read, not reserved.
int TFProdrefOb::nextKob()
{
    return DM->GetSQL(QStringLiteral("select coalesce(max(kob),0)+1 from klobob where kodp=:kodp"), {MS.Factory}).toInt();
}

QString TFProdrefOb::CurrentKob() const
{
    return obo->FieldByName(QStringLiteral("KOB"))->AsString();
}

void TFProdrefOb::OpenForFactory()
{
    // For an enterprise that is not a leaf the set stays closed and the panel is hidden. This is
    // why the commands test Active() before they touch a row.
    obo->Close();
    const bool leaf = DM->CurrentEnterpriseIsLeaf();
    DataPanel->setVisible(leaf);
    if (!leaf)
        return;
    DM->MainTR.EnsureStarted();
    obo->SelectSQL().SetText(QStringLiteral("select * from klobob where kodp=:kodp order by kob"));
    obo->Params().ParamByName(QStringLiteral("kodp")).SetAsString(MS.Factory);
    obo->Open();
    // Possible only after Open, as the row is looked for among the loaded records.
    if (!InitialCode.isEmpty())
        obo->Locate(QStringLiteral("KOB"), InitialCode, {});
    fitNameColumn();
}

void TFProdrefOb::RFOpenBase()
{
    // The row is saved while MS.Factory still names the old enterprise. The marks are dropped with
    // it, because a KOB identifies a kind only within its own enterprise.
    postKinds();
    obo->Close();
    Choices.clear();
    MS.Factory = RF->Factory;
    MS.Region = RF->Region;
    OpenForFactory();
}

bool TFProdrefOb::HasData(const QString& factory)
{
    return DM && !DM->GetSQL(QStringLiteral("select first 1 kob from klobob where kodp=:kodp"), {factory}).isEmpty();
}

// Adds one row, blank or as a copy of the current one, and saves it at once. An empty set has
// nothing to copy, so the copy command then adds a blank row.
void TFProdrefOb::appendKind(bool copy)
{
    if (!obo->Active())
        return;
    postKinds();
    obo->CanInsert = true;
    try {
        if (copy && !obo->IsEmpty())
            DM->AppendCopyOfRecord(*obo);
        else
            obo->Append();
        // Set after the copying, so that the new row does not keep the position number of the row
        // it was made from.
        obo->FieldByName(QStringLiteral("KOB"))->SetAsInteger(nextKob());
        DM->PostAndCommit(*obo, true);
    } catch (...) {
        // Inserting has to be closed again on failure too, before the exception goes on to the
        // caller.
        obo->CanInsert = false;
        throw;
    }
    obo->CanInsert = false;
    if (obo->RecordCount() == 2)
        fitNameColumn();
    RF->SetHasData(MS.Factory, true);
}

void TFProdrefOb::CopyChosenKinds(TFProdrefOb& source)
{
    if (source.Choices.isEmpty() || !obo->Active() || !source.obo->Active())
        return;
    // The number is read once and then counted on: with 12 as the highest, three copied kinds get
    // 13, 14 and 15. A chosen kind that is no longer found is skipped and uses up no number.
    int kob = nextKob();
    obo->CanInsert = true;
    try {
        for (const QString& chosen : source.Choices) {
            if (!source.obo->Locate(QStringLiteral("KOB"), chosen, {}))
                continue;
            obo->Append();
            TDM::FillEmptyFields(*obo, TDM::DataFieldTexts(*source.obo));
            // KOB and KODP are written after the other fields are filled, so that the values of
            // the source enterprise cannot remain in them.
            obo->FieldByName(QStringLiteral("KOB"))->SetAsInteger(kob++);
            obo->FieldByName(QStringLiteral("KODP"))->SetAsString(MS.Factory);
            obo->Post();
        }
        // One commit follows the whole loop. If a row fails, the exception passes over this line.
        DM->MainTR.CommitRetaining();
    } catch (...) {
        obo->CanInsert = false;
        throw;
    }
    obo->CanInsert = false;
    fitNameColumn();
    RF->SetHasData(MS.Factory, true);
}

void TFProdrefOb::ToolButton2Click()
{
    // The row is saved before its key is handed to the caller. With nothing marked, the current
    // row counts as the choice.
    postKinds();
    if (Choices.isEmpty() && obo->Active() && !obo->IsEmpty())
        Choices << CurrentKob();
    // With KOB 12 and enterprise 100 the key becomes "12;100". PickEquipmentKind takes the part
    // before the semicolon, so it reads both forms.
    if (KeyWithEnterprise)
        for (QString& key : Choices)
            key += QLatin1Char(';') + MS.Factory;
    CloseWindowOrNavigator(BackClosesNavigator);
}

void TFProdrefOb::ToolButton3Click()
{
    if (obo->Active() && !obo->IsEmpty())
        ToggleMark(CurrentKob());
}

void TFProdrefOb::ToolButton15Click()
{
    // Rows are marked under the same key that ToolButton3Click toggles, so marks made either way
    // match.
    MarkAllRows(*obo, [this] { return CurrentKob(); });
}

void TFProdrefOb::ToolButton6Click()
{
    appendKind(false);
}

void TFProdrefOb::ToolButton11Click()
{
    appendKind(true);
}

void TFProdrefOb::ToolButton7Click()
{
    DeleteRowMarkingData(*obo, [this] { fitNameColumn(); });
}

void TFProdrefOb::ToolButton10Click()
{
    // An empty list is how the caller learns that nothing was chosen.
    Choices.clear();
    CloseWindowOrNavigator(BackClosesNavigator);
}

void TFProdrefOb::SpeedButton1Click()
{
    if (!obo->Active() || obo->IsEmpty())
        return;
    if (CodeKind->currentIndex() == 0)
        WriteClassifierCode(*obo, QStringLiteral("okp_pol"), QStringLiteral("OKP"));
    else
        WriteClassifierCode(*obo, QStringLiteral("KLOK034"), QStringLiteral("KOD34"));
}

void TFProdrefOb::SpeedButton2Click()
{
    if (obo->Active() && !obo->IsEmpty())
        WriteClassifierCode(*obo, QStringLiteral("kleik"), QStringLiteral("KEI"));
}

// Opens a second window of this same class as a picker, then copies the chosen kinds here. Both
// windows share MS, so the selection flags and the enterprise are saved first and put back on
// success and on failure alike.
void TFProdrefOb::N1Click()
{
    postKinds();
    const bool multiSelect = MS.MultiSelect, canSelect = MS.CanSelect;
    const QString factory = MS.Factory, region = MS.Region;
    // Must come before the second window is built, because its constructor reads MultiSelect to
    // decide whether to show the command that marks all rows.
    MS.CanSelect = MS.MultiSelect = true;
    const auto restore = [&] {
        MS.CanSelect = canSelect;
        MS.MultiSelect = multiSelect;
        MS.Factory = factory;
        MS.Region = region;
    };
    try {
        auto source = std::make_unique<TFProdrefOb>();
        // KeyWithEnterprise is left off, so the choices are plain KOB values, as CopyChosenKinds
        // needs for Locate.
        source->BackClosesNavigator = true;
        source->SetPickerButtons(true, true);
        TReferenceWindow window;
        window.HelpFile = QStringLiteral("catlib.chm");
        SetUpNavigator(*source, window);
        const bool presetMain = DM->GetSQL(QStringLiteral("select first 1 id from const where id=50339")).isEmpty();
        source->RF->Factory =
            presetMain ? DM->GetSQL(QStringLiteral("select kodp from getmainpr(:kodp)"), {factory}) : QString();
        source->RF->Help_Form.clear();
        source->RF->DropDownMenu = nullptr;   // no copying from within the copy
        source->RF->Execute();
        MS.Factory = factory;   // the second window's navigator moved the module's enterprise
        MS.Region = region;
        // The source window is closed by now but still exists, and its open set supplies the rows.
        // It is destroyed at the end of the try block, before restore runs.
        CopyChosenKinds(*source);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TFProdrefOb::RepaintMarks()
{
    KVGrid1->viewport()->update();
}

std::optional<int> PickEquipmentKind(const QString& kob)
{
    // A kob of "0" means that no kind is set yet, so the picker gets no starting position. An
    // empty result list gives an empty string through value(0), which becomes nullopt below.
    const QString chosen = PickInReferenceWindow(
                               [] {
                                   auto* kinds = new TFProdrefOb;
                                   kinds->FileAct->setEnabled(!MS.ReadOnly);
                                   return kinds;
                               },
                               false, kob == QLatin1String("0") ? QString() : kob)
                               .value(0);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.section(QLatin1Char(';'), 0, 0).toInt();
}

void RegisterKindsWindow()
{
    TReferenceWindow window;
    window.Caption = QStringLiteral("Оборудование, источники выделения");
    window.HelpFile = QStringLiteral("catlib.chm");
    window.PickerModal = false;
    window.Make = [](const QString& tableName) {
        auto* form = new TFProdrefOb;
        form->BackClosesNavigator = true;
        // "KLOBOB" has six characters, so a table name one character longer asks for keys that
        // carry the enterprise as well.
        form->KeyWithEnterprise = tableName.size() == 7;
        return form;
    };
    RegisterReferenceWindow(QStringLiteral("KLOBOB"), window);
}

}   // namespace prodref
