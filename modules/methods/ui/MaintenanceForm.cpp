/*
 * Common ground for the maintenance calculation windows on top of TMethodRowForm: range checks,
 * three optional kinds of work with their panels, detail lists, and the steps around a calculation
 * and its report. NewDetailList registers each list in PendingLists, through which
 * StartCalculation and done post rows still being edited. A calculation begins with
 * StartCalculation, which stores the input and empties the old results and report tables; Book
 * then adds the new pollutants to ZVDS. Print passes ZVDS and the source variables to the report
 * before the caller's own part.
 */
#include "modules/methods/ui/MaintenanceForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/OlderGrid.h"
#include "modules/methods/ui/SprKl.h"

#include "shared/data/ObFunc.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>

namespace methodbook {

namespace {

const QString RepeatedKind = QStringLiteral("\"Вид автомобиля\"");

void CommitDetail(TDataSet* data)
{
    static_cast<TkvIBDataSet*>(data)->Transaction()->CommitRetaining();
}

}   // namespace

TMaintenanceForm::TMaintenanceForm(int method, TListRastForm* list, std::int64_t calculationId, const QString& caption,
                                   const QString& table, const QString& helpFile)
    : TMethodRowForm(method, list, calculationId, caption, table, helpFile)
{
    // The base's start-up books a row even when both of its values are zero.
    SetWriteZero(true);
    if (method == 25 || method == 27 || method == 29)
        ZvAct->setText(QStringLiteral("Выброс ЗВ"));
    CloseAct->setText(method == 26 ? QStringLiteral("Назад") : QStringLiteral("Выход"));
    OpAct->setToolTip(QStringLiteral("Просмотр результатов"));
    RecAct->setToolTip(QStringLiteral("Перенос данных"));
}

TMaintenanceForm::~TMaintenanceForm() = default;

// Installs an OnValidate handler on each named column of Row, replacing one set earlier. Both
// limits are inclusive: 0 and 365 days pass, while -1 and 366 throw and so reject the value. The
// limit and the message are captured by value because the handlers outlive this call.
void TMaintenanceForm::CheckDaysAndHours(std::initializer_list<const char*> days, std::initializer_list<const char*> hours)
{
    const auto check = [this](const char* column, double largest, const QString& message) {
        Row->FieldByName(QLatin1String(column))->OnValidate = [largest, message](TField* field) {
            const double value = field->AsFloat();
            if (value < 0 || value > largest)
                throw Exception(message);
        };
    };
    for (const char* column : days)
        check(column, 365, QStringLiteral("Количесто дней в году должно быть в пределах от 0 до 365"));
    for (const char* column : hours)
        check(column, 24, QStringLiteral("Количесто часов в день должно быть в пределах от 0 до 24"));
}

// Builds a check box and a panel for each of the three kinds and ties them to a flag column. It
// has to run before ShowKinds and the Kind helpers, which use the boxes, panels and flags set
// here.
void TMaintenanceForm::AddKinds(const std::array<const char*, 3>& flags, const std::array<QString, 3>& captions)
{
    for (int kind = 0; kind < 3; ++kind) {
        const QString flag = QLatin1String(flags[kind]);
        auto* box = new QCheckBox(captions[kind], this);
        box->setObjectName(flag + QStringLiteral("Check"));
        auto* panel = new QGroupBox(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(kind + 1));
        // The layout installs itself on the panel; KindLayout relies on its being a QGridLayout
        // when it casts.
        new QGridLayout(panel);
        Body->addWidget(box);
        Body->addWidget(panel);
        KindBoxes[kind] = box;
        KindPanels[kind] = panel;
        connect(box, &QCheckBox::toggled, this, [this, flag, panel](bool checked) {
            Guarded([&] {
                // Writes only on a real difference, so ShowKinds can set the boxes from the row
                // without posting it again: flag 1 with a checked box writes nothing. A null flag
                // counts as different and becomes 0 or 1.
                if (Row->Active() && (IsNull(flag) || (Int(flag) > 0) != checked)) {
                    SetValue(flag, checked ? 1 : 0);
                    PostRow();
                }
            });
            panel->setEnabled(checked);
            ChoiceChanged(flag);
        });
    }
    // Only the pointers are copied, so the column names must outlive the window, as string
    // literals do.
    flags_ = flags;
}

QGridLayout* TMaintenanceForm::KindLayout(int kind) const
{
    return static_cast<QGridLayout*>(KindPanels[kind]->layout());
}

TDBEdit* TMaintenanceForm::KindEdit(int kind, const QString& label, const QString& column)
{
    QGridLayout* layout = KindLayout(kind);
    // An empty QGridLayout already reports one row, so the first line added lands on row 1, the
    // next on row 2, and row 0 stays empty.
    return AddEdit(layout, layout->rowCount(), label, column);
}

void TMaintenanceForm::KindText(int kind, const QString& label, const QString& value)
{
    QGridLayout* layout = KindLayout(kind);
    // Uses the same row count as KindEdit, so texts and edits appear in the order they were added.
    const int line = layout->rowCount();
    layout->addWidget(new QLabel(label, KindPanels[kind]), line, 0);
    layout->addWidget(new QLabel(value, KindPanels[kind]), line, 1);
}

bool TMaintenanceForm::KindChecked(int kind) const
{
    // The null test lets a window that never called AddKinds ask as well; the answer is then
    // false.
    return KindBoxes[kind] && KindBoxes[kind]->isChecked();
}

bool TMaintenanceForm::AnyKindChecked() const
{
    return KindChecked(0) || KindChecked(1) || KindChecked(2);
}

void TMaintenanceForm::ShowKinds()
{
    for (int kind = 0; kind < 3; ++kind) {
        const bool checked = Value(QLatin1String(flags_[kind])) > 0;
        KindBoxes[kind]->setChecked(checked);
        // Needed besides the toggled handler, since setChecked emits nothing when the state stays
        // the same: with flag 0 and a box already unchecked, the panel would otherwise remain
        // enabled.
        KindPanels[kind]->setEnabled(checked);
    }
}

// Creates a list of rows belonging to this calculation and returns it to the caller, who owns it.
// The dataset hooks bind the calculation's ID on opening, fill it in before a post, and commit
// after a post or delete.
std::unique_ptr<TDetailList> TMaintenanceForm::NewDetailList(QWidget* parent, const QString& table, const QString& select,
                                                             const std::vector<std::pair<QString, QString>>& columns)
{
    auto list = std::make_unique<TDetailList>();
    list->Table = table;
    list->Data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    TkvIBDataSet* data = list->Data.get();
    data->SetTablename(table);
    data->AutoGen = true;
    data->ForcedRefresh = true;
    data->SelectSQL().SetText(select);
    data->BeforeOpen = [this](TDataSet* dataSet) {
        // FindParam is used so that a select without an :ID parameter can be opened too.
        if (TParam* id = static_cast<TkvIBDataSet*>(dataSet)->Params().FindParam(QStringLiteral("ID")))
            id->SetValue(IdParam(CalculationId()));
    };
    data->BeforePost = [this](TDataSet* dataSet) {
        if (TField* id = dataSet->FindField(QStringLiteral("ID")); id && id->IsNull())
            id->SetAsString(QString::number(CalculationId()));
    };
    data->AfterPost = CommitDetail;
    data->AfterDelete = CommitDetail;
    list->Source = std::make_unique<TDataSource>(data);
    list->Grid = NewOlderGrid(parent, qPrintable(table + QStringLiteral("Grid")), list->Source.get(), columns);
    // Enter opens the picker of a column that has one
    TKVGrid* grid = list->Grid;
    // The grid's hook is read when the key is pressed, so one assigned later, as in
    // MakeVehicleList, also counts. It is called here merely to see whether a picker exists, so a
    // hook must not change data.
    PickOnEnterKey(grid, [grid] {
        TLookupList* picker = nullptr;
        if (grid->OnSelectedList)
            grid->OnSelectedList(grid, picker);
        return picker != nullptr;
    });
    // A plain pointer without ownership: the list has to stay alive as long as StartCalculation or
    // done may run.
    PendingLists.push_back(list.get());
    return list;
}

// Turns a list from NewDetailList into a vehicle list: missing counts and engine types are filled
// in before a post, and the first two columns get pickers. The picker hook keeps a reference to
// the list, so the object must stay at its address.
void TMaintenanceForm::MakeVehicleList(TDetailList& list, std::initializer_list<const char*> counts, bool zeroOnly,
                                       bool replaceDuplicateError)
{
    const std::vector<const char*> countColumns(counts);
    const QString table = list.Table;
    // Assigning BeforePost replaces the earlier handler, so that one is kept and called first;
    // without it the row would lose its calculation ID.
    const auto chainedBeforePost = list.Data->BeforePost;
    list.Data->BeforePost = [this, chainedBeforePost, countColumns, zeroOnly, table](TDataSet* row) {
        chainedBeforePost(row);
        for (const char* column : countColumns) {
            TField* field = row->FieldByName(QLatin1String(column));
            const double count = field->IsNull() ? 0 : field->AsFloat();
            // A null count is taken as 0 and becomes 1 in both modes. A count of 0.5 stays when
            // zeroOnly is set and becomes 1 otherwise.
            if (zeroOnly ? count == 0 : count < 1)
                field->SetAsInteger(1);
        }
        TField* engine = row->FieldByName(QStringLiteral("TIPDV"));
        if (!engine->IsNull())
            return;
        // the kind's first engine type not listed yet
        const auto free = QueryRows(QStringLiteral("select tipdv from totrzvspr where cat=:CAT and not exists(select tipdv from "
                                                   "%1 where id=:ID and cat=totrzvspr.cat and tipdv=totrzvspr.tipdv)")
                                        .arg(table),
                                    {row->FieldByName(QStringLiteral("CAT"))->AsInteger(), IdParam(CalculationId())});
        // If the category has engine types 1 and 2 and the calculation already lists 1, the row
        // gets 2. With both listed nothing is left, and the exception stops the post.
        if (free.empty())
            throw EDatabaseError(QStringLiteral("Повторяющееся значение ") + RepeatedKind);
        engine->SetAsInteger(free.front().value(QStringLiteral("TIPDV")).toInt());
    };
    if (replaceDuplicateError)
        list.Data->OnPostError = [](TDataSet*, EDatabaseError& error, TDataAction& action) {
            // A message that already has the wording of the check above is kept; others are
            // replaced by the non-unique text. daFail then lets the error reach the caller of
            // Post.
            if (!error.Message.startsWith(QStringLiteral("Повторяющееся значение")))
                error.Message = QStringLiteral("Не уникальное значение ") + RepeatedKind;
            action = daFail;
        };
    list.Grid->OnSelectedList = [this, &list](QObject*, TLookupList*& picker) { picker = VehiclePicker(list); };
}

TLookupList* TMaintenanceForm::VehiclePicker(TDetailList& list)
{
    // The table name comes from the window's fixed list; the values are bound.
    const int column = list.Grid->SelectedIndex();
    // A category is offered while at least one of its engine types is still unlisted in this
    // calculation: with one of two types used it still appears, with both used it drops out.
    if (column == 0)
        return PickerList(list.Source.get(), QStringLiteral("CAT,CAT"), QStringLiteral("POWER"),
                          QStringLiteral("select distinct a.cat, b.power from totrzvspr a left join totrspr b on a.cat=b.cat "
                                         "where a.cat>10 and not exists(select * from %1 where id=:ID and cat=a.cat and "
                                         "tipdv=a.tipdv) order by a.cat")
                              .arg(list.Table),
                          QStringLiteral("\"Вид атомобиля\""), {{QStringLiteral("ID"), IdParam(CalculationId())}});
    // Offers the engine types of the row's own category that the calculation does not list yet.
    // The same category is bound under two names, once for each subquery.
    if (column == 1) {
        const QVariant category = list.Data->FieldByName(QStringLiteral("CAT"))->AsVariant();
        return PickerList(list.Source.get(), QStringLiteral("TIPDV,TIPDV"), QStringLiteral("NAME"),
                          QStringLiteral("select * from totrdvspr where exists(select * from totrzvspr where cat=:CAT1 and "
                                         "tipdv=totrdvspr.tipdv) and not exists(select * from %1 where id=:ID and cat=:CAT2 "
                                         "and tipdv=totrdvspr.tipdv) order by tipdv")
                              .arg(list.Table),
                          QStringLiteral("\"Тип ДВС\""),
                          {{QStringLiteral("CAT1"), category}, {QStringLiteral("ID"), IdParam(CalculationId())},
                           {QStringLiteral("CAT2"), category}});
    }
    // Other columns have no picker, which also makes the Enter test in NewDetailList answer false.
    return nullptr;
}

void TMaintenanceForm::AppendDetail(TDetailList& list, int pickerColumn)
{
    Guarded([&] {
        // The row being edited has to be stored first; if that fails, nothing is appended and the
        // user stays on it.
        if (!PostDetail(list))
            return;
        list.Data->Append();
        // A negative column means that the new row starts without a picker.
        if (pickerColumn < 0)
            return;
        list.Grid->SetSelectedIndex(pickerColumn);
        if (isVisible())
            list.Grid->ShowLookupList();
    });
}

// Does nothing on a closed or empty list. No and Cancel both leave the row; after Yes the commit
// comes from the list's AfterDelete hook.
void TMaintenanceForm::DeleteDetail(TDetailList& list, bool withCancel)
{
    if (!list.Data->Active() || list.Data->IsEmpty())
        return;
    const QMessageBox::StandardButtons buttons =
        withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No;
    const QString question = withCancel ? QStringLiteral("Удалить запись?") : QStringLiteral("Удалить запись ?");
    if (QMessageBox::question(this, QStringLiteral("Внимание"), question, buttons) == QMessageBox::Yes)
        Guarded([&list] { list.Data->Delete(); });
}

// Returns true when the row is stored or there was nothing to store. On failure the message is
// shown and false tells the caller not to move on.
bool TMaintenanceForm::PostDetail(TDetailList& list)
{
    if (list.Data->State() != dsEdit && list.Data->State() != dsInsert)
        return true;
    try {
        list.Data->Post();
        return true;
    } catch (const Exception& error) {
        ShowErrorBox(error.Message);
    }
    return false;
}

// The returned function captures nothing from the window and queries the database on each call. A
// combination without a row yields a default TSpecificEmission instead of an error.
TSpecificLookup TMaintenanceForm::SpecificLookup() const
{
    return [](int tableNum, int category, int engineType) {
        const auto rows = QueryRows(SpecificEmissionSelect(), {tableNum, category, engineType});
        return rows.empty() ? TSpecificEmission{} : SpecificEmissionOf(rows.front());
    };
}

// Stores the typed values, the main row and the pending detail rows before touching the results.
// Nothing is caught here, so a failed detail post leaves the method before the old pollutants are
// deleted.
void TMaintenanceForm::StartCalculation()
{
    TakeTypedValues();
    PostRow();
    for (TDetailList* list : PendingLists)
        if (list->Data->State() == dsEdit || list->Data->State() == dsInsert)
            list->Data->Post();
    ZVDSOpen();
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    // Frees the tables of the previous run, so pointers obtained from Table before this point are
    // no longer valid.
    ClearTables();
}

void TMaintenanceForm::Book(const TCalcOutput& out)
{
    for (const TPollutantRow& row : out.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
}

// The window keeps ownership, and the returned pointer holds until ClearTables. Adding further
// tables does not invalidate it, since only the owning pointers in the vector move.
TkvMemoryData* TMaintenanceForm::Table(const TReportRows& rows)
{
    tables_.push_back(MemoryTable(rows));
    return tables_.back().get();
}

void TMaintenanceForm::ClearTables()
{
    tables_.clear();
}

// Splits the stored nitrogen dioxide result into separate report variables for codes 301 and 304,
// using the two shares. Without such a row no variable is set. Locate moves the ZVDS cursor.
void TMaintenanceForm::NitrogenVars(TMethodReport& report)
{
    ZVDSOpen();
    if (!ZVDS.Locate(QStringLiteral("KDZV"), NitrogenDioxideCode, {}))
        return;
    const double mos = ZVDS.FieldByName(QStringLiteral("MOS"))->AsFloat();
    const double mog = ZVDS.FieldByName(QStringLiteral("MOG"))->AsFloat();
    report.Var(QStringLiteral("MOS301"), RoundDigits(mos * DioxideShare, 8));
    report.Var(QStringLiteral("MOG301"), RoundDigits(mog * DioxideShare, 8));
    report.Var(QStringLiteral("MOS304"), RoundDigits(mos * OxideShare, 8));
    report.Var(QStringLiteral("MOG304"), RoundDigits(mog * OxideShare, 8));
}

void TMaintenanceForm::Print(const std::function<void(TMethodReport& report)>& build, int resultsLink)
{
    ZVDSOpen();
    PrintMethodReport([&](TMethodReport& report) {
        ZVDS.First();
        // The calculation row goes into the report only when the link is 0; with another value the
        // caller's build has to add what the results link to.
        if (resultsLink == 0)
            report.AddDataSet(Row.get(), 0);
        report.AddDataSet(&ZVDS, resultsLink);
        report.SourceVars(*this);
        build(report);
    });
}

void TMaintenanceForm::UpdateActions()
{
    TMethodRowForm::UpdateActions();
    // Runs after the base so that this state of RecAct prevails, and only in windows where
    // AddKinds has made the boxes.
    if (KindBoxes[0])
        RecAct->setEnabled(Row->Active() && !Row->IsEmpty() && CanSendData());
}

void TMaintenanceForm::done(int result)
{
    for (TDetailList* list : PendingLists)
        try {
            if (list->Data->State() == dsEdit || list->Data->State() == dsInsert)
                list->Data->Post();
        } catch (...) {
        }
    TMethodRowForm::done(result);
}

}   // namespace methodbook
