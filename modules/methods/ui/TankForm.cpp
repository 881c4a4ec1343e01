/*
 * Shows, calculates and prints a calculation whose fields, pages, defaults, list and formulas all
 * come from a TTankMethod object; the form itself holds no formulas. An edit goes into the row or
 * the list table, the method is asked what else changes with it, and RefreshView then redraws the
 * controls from the stored data. The filling_ flag marks the form's own writes, so that the
 * handlers for user edits ignore them. Calculate stores the method's output and keeps its print
 * values in values_ for PrintResults.
 */
#include "modules/methods/ui/TankForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"

#include "shared/data/ObFunc.h"
#include "shared/data/kvMemoryData.h"

#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace methodbook {

namespace {

// A typed number with either decimal separator; none for an empty text.
QVariant TypedNumber(QString text)
{
    // Just the comma is replaced, so "12,5" gives 12.5, while "1,234.5" becomes "1.234.5" and is
    // refused with an error.
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.isEmpty())
        return {};
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw ECalcInput(QStringLiteral("\"%1\" не является числом").arg(text));
    return value;
}

// NULL is shown as empty text, which TypedNumber turns back into no value, so an empty cell and a
// NULL column stand for each other.
QString ShownValue(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return FormatFloatTrimmed(value.toDouble(), 10);
    return value.toString();
}

}   // namespace

// The order matters: the controls are built first, then the row is opened and given its defaults,
// then the post handler is attached, and the list is filled last, because that reads the open row
// and writes into the table widget.
TTankForm::TTankForm(const TTankMethod& method, TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(method.Number(), list, calculationId, method.Caption(), method.Table(), method.HelpFile()),
      Method(method), fields_(method.Fields())
{
    auto* top = new QGridLayout;
    Body->addLayout(top);
    const QStringList pages = method.Pages();
    std::vector<QGridLayout*> pageGrids;
    if (!pages.isEmpty()) {
        Pages = new QTabWidget(this);
        Pages->tabBar()->hide();   // the page follows the row, never the user
        for (const QString& page : pages) {
            auto* box = new QGroupBox(page, Pages);
            auto* grid = new QGridLayout(box);
            auto* holder = new QWidget(Pages);
            auto* holderLayout = new QVBoxLayout(holder);
            holderLayout->addWidget(box);
            holderLayout->addStretch();
            Pages->addTab(holder, page);
            pageGrids.push_back(grid);
        }
        Body->addWidget(Pages, 1);
    }
    // Holds the next free line of each grid: element 0 belongs to the top grid and element p + 1
    // to page p. A field with Page 1 takes its line from lines[2], one with Page -1 from lines[0].
    std::vector<int> lines(pages.size() + 1, 0);
    for (const TTankField& field : fields_) {
        // A page number outside the existing pages is not an error; the field goes to the top
        // grid.
        const bool onPage = field.Page >= 0 && field.Page < static_cast<int>(pageGrids.size());
        addField(field, onPage ? pageGrids[field.Page] : top, lines[onPage ? field.Page + 1 : 0]++);
    }

    // The table, its pick box and its buttons exist only for a method with a list, so code that
    // can run for the others checks ListTable or Method.List() first.
    if (const TTankList* spec = method.List()) {
        auto* box = new QGroupBox(spec->Caption, this);
        auto* layout = new QVBoxLayout(box);
        ListTable = new QTableWidget(0, static_cast<int>(spec->Columns.size()), box);
        ListTable->setObjectName(QStringLiteral("ListTable"));
        ListTable->setHorizontalHeaderLabels(spec->Headers);
        ListTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        ListTable->verticalHeader()->hide();
        layout->addWidget(ListTable);
        auto* buttons = new QHBoxLayout;
        PickBox = new QComboBox(box);
        PickBox->setObjectName(QStringLiteral("PickBox"));
        AddButton = new QPushButton(QStringLiteral("Вставить запись"), box);
        DeleteButton = new QPushButton(QStringLiteral("Удалить запись"), box);
        buttons->addWidget(PickBox, 1);
        buttons->addWidget(AddButton);
        buttons->addWidget(DeleteButton);
        layout->addLayout(buttons);
        const bool onPage = spec->Page >= 0 && spec->Page < static_cast<int>(pageGrids.size());
        if (onPage)
            pageGrids[spec->Page]->addWidget(box, lines[spec->Page + 1]++, 0, 1, 2);
        else
            Body->addWidget(box, 1);
        // Qt sends itemChanged for changes made by code as well. Without the filling_ test each
        // refill would write the shown text back to the database.
        connect(ListTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
            if (filling_)
                return;
            Guarded([&] {
                EnterListValue(item->data(Qt::UserRole).toInt(), Method.List()->Columns[item->column()], item->text());
            });
        });
        connect(AddButton, &QPushButton::clicked, this, [this] {
            Guarded([this] {
                if (PickBox->currentIndex() >= 0)
                    AddListRow(PickBox->currentData().toInt());
            });
        });
        connect(DeleteButton, &QPushButton::clicked, this, [this] {
            const int line = ListTable->currentRow();
            if (line < 0 || QMessageBox::question(this, QStringLiteral("Удаление"), QStringLiteral("Удалить запись?"),
                                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                return;
            // Each cell carries its row's KDZV, so the first one is enough to tell which record to
            // delete.
            Guarded([&] { DeleteListRow(ListTable->item(line, 0)->data(Qt::UserRole).toInt()); });
        });
    }
    if (pages.isEmpty() && !method.List())
        Body->addStretch();

    OpenRow([this] {
        const QStringList zeroAsEmpty = Method.ZeroAsEmpty();
        // A default goes into an empty column, or into one holding 0 if the method counts 0 as
        // empty there; any other stored value stays.
        for (const auto& [column, value] : Method.Defaults())
            if (IsNull(column) || (zeroAsEmpty.contains(column) && Value(column) == 0))
                SetValue(column, value);
    });
    Row->PostAfterEdit = true;
    // The earlier handler is copied and runs first, so its work is done before the list is
    // recalculated and the view redrawn. Posts made while filling_ is set stop after it.
    const auto committed = Row->AfterPost;
    Row->AfterPost = [this, committed](TDataSet* data) {
        committed(data);
        if (!filling_)
            Guarded([this] {
                listEdited(0);
                RefreshView();
            });
    };
    if (method.List())
        takeStoredList();
    RefreshView();
    UpdateActions();
}

// Edits, choices and flags use the base form's helpers and are finished in the switch. References
// and values get a combo box kept in boxes_, and RefreshView uses that map to tell the two kinds
// apart.
void TTankForm::addField(const TTankField& field, QGridLayout* grid, int line)
{
    switch (field.Control) {
    case ETankControl::Edit: AddEdit(grid, line, field.Label, field.Column); return;
    case ETankControl::Choice: AddChoice(grid, line, field.Label, field.Column, field.Items); return;
    case ETankControl::Flag: grid->addWidget(AddFlag(field.Label, field.Column), line, 0, 1, 2); return;
    case ETankControl::Reference:
    case ETankControl::Value: break;
    }
    auto* label = new QLabel(field.Label, this);
    auto* box = new QComboBox(this);
    box->setObjectName(field.Column + QStringLiteral("Box"));
    grid->addWidget(label, line, 0);
    grid->addWidget(box, line, 1);
    boxes_.insert(field.Column, box);
    boxLabels_.insert(field.Column, label);
    const QString column = field.Column;
    if (field.Control == ETankControl::Value) {
        box->setEditable(true);
        // Serves both picking from the list and leaving the edit, which can follow each other for
        // one entry. The comparison with the stored value prevents a needless post: with 2.5 in
        // the column, typing "2,5" changes nothing. An empty text clears a column that has a
        // value.
        const auto typed = [this, box, column] {
            Guarded([&] {
                const QVariant number = TypedNumber(box->currentText());
                if (number.isNull() ? !IsNull(column) : IsNull(column) || Value(column) != number.toDouble()) {
                    EditRow();
                    if (number.isNull())
                        Row->FieldByName(column)->Clear();
                    else
                        Row->FieldByName(column)->SetAsFloat(number.toDouble());
                    PostRow();
                }
            });
        };
        connect(box, &QComboBox::activated, this, typed);
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, typed);
        return;
    }
    const QString nameColumn = field.NameColumn;
    connect(box, &QComboBox::activated, this, [this, box, column, nameColumn] {
        Guarded([&] {
            // The name is written before Choose, because Choose ends in a post; this way the name
            // and the code are stored together.
            if (!nameColumn.isEmpty()) {
                EditRow();
                Row->FieldByName(nameColumn)->SetAsString(box->currentText());
            }
            Choose(column, box->currentData().toDouble());
        });
    });
}

// Gives the method a way to query reference tables without knowing the form.
TReferenceReader TTankForm::Reader() const
{
    return [](const QString& sql, const QVariantList& params) { return QueryRows(sql, params); };
}

// Rebuilds the box from its query, whose parameters are other columns of the row, so the choices
// can depend on earlier ones. An empty column is passed as NULL rather than as 0.
void TTankForm::fillBox(const TTankField& field)
{
    QComboBox* box = boxes_.value(field.Column);
    QVariantList params;
    for (const QString& column : field.ListParams)
        params << (IsNull(column) ? QVariant() : QVariant(Value(column)));
    const QSignalBlocker blocker(box);
    box->clear();
    for (const QVariantMap& row : QueryRows(field.ListSql, params)) {
        const QVariant id = row.value(QStringLiteral("ID"));
        // The ID is kept as a double because the search below compares it with Value, which is
        // also a double.
        box->addItem(field.Control == ETankControl::Value ? ShownValue(id) : row.value(QStringLiteral("NAME")).toString(),
                     id.toDouble());
    }
    // A reference whose stored code is not in the list shows no choice. An editable value box
    // shows the stored number even when the list lacks it.
    const int chosen = IsNull(field.Column) ? -1 : box->findData(Value(field.Column));
    if (field.Control == ETankControl::Value)
        box->setEditText(IsNull(field.Column) ? QString() : ShownValue(Value(field.Column)));
    else
        box->setCurrentIndex(chosen);
}

// Redraws everything from the row: first the box contents, then what the method's view says about
// hidden, disabled and renamed fields and the page. It does nothing while the row is closed.
void TTankForm::RefreshView()
{
    if (!Row->Active())
        return;
    filling_ = true;
    RefreshControls();
    for (const TTankField& field : fields_)
        if (boxes_.contains(field.Column))
            fillBox(field);
    const TTankView view = Method.View(InputRow(), Reader());
    for (const TTankField& field : fields_) {
        // A field that the view does not name is shown and enabled, so a control hidden by an
        // earlier choice comes back without being mentioned.
        const bool shown = !view.Hidden.count(field.Column);
        const bool enabled = !view.Disabled.count(field.Column);
        if (QComboBox* box = boxes_.value(field.Column)) {
            box->setVisible(shown);
            boxLabels_.value(field.Column)->setVisible(shown);
            box->setEnabled(enabled);
        } else {
            ShowColumn(field.Column, shown);
            EnableColumn(field.Column, enabled);
        }
        if (view.Labels.contains(field.Column))
            if (QLabel* label = LabelOf(field.Column))
                label->setText(view.Labels.value(field.Column));
    }
    if (Pages && view.Page >= 0 && view.Page < Pages->count())
        Pages->setCurrentIndex(view.Page);
    filling_ = false;
    // The list is refilled after the flag is cleared, because RefillList raises and clears it
    // itself.
    if (ListTable)
        RefillList();
}

// Sets a value as if the user had chosen it, so the columns that depend on it are updated too.
void TTankForm::Choose(const QString& column, double value)
{
    SetValue(column, value);
    ChoiceChanged(column);
}

// The method sees the row with the new choice already in it and returns the other columns to
// change. They are applied before the post, so the choice and its consequences are stored
// together. The column name is passed in upper case, so the method has one spelling to compare.
void TTankForm::ChoiceChanged(const QString& column)
{
    const QHash<QString, double> changes = Method.Changed(column.toUpper(), InputRow());
    ApplyRowChanges(changes);
    PostRow();
    RefreshView();
}

// Adds a button before the closing one. A condition is polled by a timer about three times a
// second, so it may depend on anything in the form; without a condition the button stays enabled.
// The timer belongs to the action and goes with it.
QAction* TTankForm::AddTool(const QString& caption, const std::function<void(TTankForm&)>& work,
                            const std::function<bool(const TTankForm&)>& enabled)
{
    QAction* act = new QAction(caption, this);
    ToolBar->insertAction(CloseAct, act);
    connect(act, &QAction::triggered, this, [this, work] { Guarded([&] { work(*this); }); });
    if (enabled) {
        auto* idle = new QTimer(act);
        // The row is tested first, so the condition is not asked about a closed row.
        connect(idle, &QTimer::timeout, act, [this, act, enabled] { act->setEnabled(Row->Active() && enabled(*this)); });
        idle->start(300);
    }
    return act;
}

// ---- the list ----

int TTankForm::CurrentListCode() const
{
    // The result is 0 both for a method without a list and for a list with no current line.
    const int line = ListTable ? ListTable->currentRow() : -1;
    return line >= 0 ? ListTable->item(line, 0)->data(Qt::UserRole).toInt() : 0;
}

std::vector<QVariantMap> TTankForm::ListRows() const
{
    return Method.List() ? QueryRows(Method.List()->Sql, {IdParam(CalculationId())}) : std::vector<QVariantMap>{};
}

// Reads the table anew and rebuilds the cells and the pick box, so values changed by the method
// appear as well.
void TTankForm::RefillList()
{
    const TTankList& spec = *Method.List();
    const std::vector<QVariantMap> rows = ListRows();
    filling_ = true;
    ListTable->setRowCount(static_cast<int>(rows.size()));
    for (int line = 0; line < static_cast<int>(rows.size()); ++line)
        for (int column = 0; column < spec.Columns.size(); ++column) {
            auto* item = new QTableWidgetItem(ShownValue(rows[line].value(spec.Columns[column])));
            // The code is put into each cell, not just the first, because the change handler gets
            // only the edited cell.
            item->setData(Qt::UserRole, rows[line].value(QStringLiteral("KDZV")));
            if (!spec.Editable.count(spec.Columns[column]))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            ListTable->setItem(line, column, item);
        }
    PickBox->clear();
    // The identifier is passed only if the query mentions it, as the pick list may be the same for
    // all calculations.
    for (const QVariantMap& row : QueryRows(spec.PickSql, spec.PickSql.contains(QLatin1String(":ID")) ? QVariantList{IdParam(CalculationId())}
                                                                                                      : QVariantList{}))
        PickBox->addItem(row.value(QStringLiteral("NAME")).toString(), row.value(QStringLiteral("KDZV")));
    DeleteButton->setEnabled(!rows.empty());
    filling_ = false;
}

// The table and column names go into the SQL text, since names cannot be parameters; they come
// from the method's list description, while the typed value is bound. An empty text stores NULL,
// and a text that is not a number throws before anything is written.
void TTankForm::EnterListValue(int kdzv, const QString& column, const QString& text)
{
    DM->ExecSQL(QStringLiteral("update %1 set %2 = :V where ID = :ID and KDZV = :KDZV").arg(Method.List()->Table, column),
                {TypedNumber(text), IdParam(CalculationId()), kdzv});
    listEdited(kdzv);
    RefillList();
}

// With a name column the row is copied from the pick query together with its name. If that query
// does not return the code, the insert adds nothing, the count is 0, and the row is added with the
// code alone.
void TTankForm::AddListRow(int kdzv)
{
    const TTankList& spec = *Method.List();
    if (spec.PickedName.isEmpty()) {
        DM->ExecSQL(QStringLiteral("insert into %1 (ID, KDZV) values (:ID, :KDZV)").arg(spec.Table), {IdParam(CalculationId()), kdzv});
    } else {
        DM->ExecSQL(QStringLiteral("insert into %1 (ID, KDZV, %2) select :ID, KDZV, NAME from (%3) where KDZV = :KDZV")
                        .arg(spec.Table, spec.PickedName, spec.PickSql),
                    {IdParam(CalculationId()), kdzv});
        if (DM->GetIntSQL(QStringLiteral("select count(*) from %1 where ID = :ID and KDZV = :KDZV").arg(spec.Table), 0,
                          {IdParam(CalculationId()), kdzv}) == 0)
            DM->ExecSQL(QStringLiteral("insert into %1 (ID, KDZV) values (:ID, :KDZV)").arg(spec.Table), {IdParam(CalculationId()), kdzv});
    }
    listEdited(kdzv);
    RefillList();
}

void TTankForm::DeleteListRow(int kdzv)
{
    DM->ExecSQL(QStringLiteral("delete from %1 where ID = :ID and KDZV = :KDZV").arg(Method.List()->Table), {IdParam(CalculationId()), kdzv});
    // The deleted row has no code to report any more, so -1 is passed in its place.
    listEdited(-1);
    RefillList();
}

// Lets the method recalculate the list after an edit. The code tells what happened: that of the
// row entered or added, 0 after the calculation's own row was posted, -1 after a deletion. The
// rows are read again here, so the method sees the table as it is after the edit.
void TTankForm::listEdited(int kdzv)
{
    if (Method.List())
        applyListChanges(Method.ListEdited(InputRow(), ListRows(), kdzv));
}

// The outer key is the KDZV of a row, the inner one a column; two rows with three columns each
// make six updates. The statements go straight to the table and do not call listEdited, so a
// change made by the method does not start another round.
void TTankForm::applyListChanges(const QHash<int, QHash<QString, QVariant>>& changes)
{
    for (auto row = changes.begin(); row != changes.end(); ++row)
        for (auto value = row.value().begin(); value != row.value().end(); ++value)
            DM->ExecSQL(QStringLiteral("update %1 set %2 = :V where ID = :ID and KDZV = :KDZV").arg(Method.List()->Table, value.key()),
                        {value.value(), IdParam(CalculationId()), row.key()});
}

// A list an older version kept as a data packet moves into the table once; a new calculation
// starts with the method's rows.
void TTankForm::takeStoredList()
{
    const TTankList& spec = *Method.List();
    // A StoredNumber of 0 means that the method has no packet to look for.
    const QString stored = spec.StoredNumber > 0 ? GetMethodStoredData(spec.StoredNumber, CalculationId()) : QString();
    if (!stored.isEmpty()) {
        TkvMemoryData packet;
        packet.LoadFromText(ToWin1251(stored));
        for (packet.First(); !packet.Eof(); packet.Next()) {
            QStringList columns{QStringLiteral("ID")}, params{QStringLiteral(":ID")};
            QVariantList values{IdParam(CalculationId())};
            for (int i = 0; i < packet.FieldCount(); ++i) {
                TField* field = packet.Fields()[i];
                const QString name = field->FieldName.toUpper();
                // The packet's own ID is skipped because the current calculation's is already
                // bound, and a second ID column would make the insert fail. Fields that the list
                // does not know are dropped, apart from the code.
                if (name == QLatin1String("ID") || (!spec.Columns.contains(name) && name != QLatin1String("KDZV")))
                    continue;
                columns << name;
                params << QLatin1Char(':') + name;
                values << (field->IsNull() ? QVariant() : field->AsVariant());
            }
            DM->ExecSQL(QStringLiteral("insert into %1 (%2) values (%3)").arg(spec.Table, columns.join(','), params.join(',')), values);
        }
        // Removing the packet is what makes the move happen once. It comes after the inserts, so
        // an insert that throws leaves the packet in place.
        DM->ExecSQL(QStringLiteral("delete from METODICS where ID = :ID and NUM = :NUM"), {IdParam(CalculationId()), spec.StoredNumber});
    } else if (ListRows().empty()) {
        for (int kdzv : spec.NewRows)
            AddListRow(kdzv);
    }
}

// ---- the calculation and the print ----

bool TTankForm::CanCalculate() const
{
    // The method also gets the number of list rows on show, or 0 when it has no list.
    return Method.CanCalculate(InputRow(), ListTable ? ListTable->rowCount() : 0);
}

// Typed values are posted first so that InputRow contains them. Check runs before the old results
// are deleted, so input it rejects with an error leaves them in place; an error in the calculation
// itself comes after the deletion.
void TTankForm::Calculate()
{
    TakeTypedValues();
    PostRow();
    const TReferenceReader read = Reader();
    Method.Check(InputRow(), read, CalculationId());
    ZVDSOpen();
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    ZVDS.Transaction()->CommitRetaining();   // a calculation that stops leaves no results
    const TTankOutput out = Method.Calculate(InputRow(), read, CalculationId());
    // The flag keeps the post handler from recalculating the list and redrawing the view halfway
    // through; the method's own list changes follow below.
    filling_ = true;
    ApplyRowChanges(out.RowChanges);
    PostRow();
    filling_ = false;
    if (Method.List())
        applyListChanges(out.ListChanges);
    for (const TPollutantRow& row : out.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
    for (auto it = out.Print.begin(); it != out.Print.end(); ++it)
        values_[it.key()] = it.value();
    // The view is redrawn once all results are written, and the notices come last, so they do not
    // hold up the storing.
    RefreshView();
    for (const QString& notice : out.Notices)
        ShowErrorBox(notice);
}

// The method chooses the template and describes the extra queries and tables; the form opens them
// and adds them under the numbers the method gave, next to 1 for the row and 2 for the pollutants.
void TTankForm::PrintResults()
{
    ZVDSOpen();
    const TInputRow input = InputRow();
    const TTankPrint print = Method.Print(input, Reader(), CalculationId(), values_);
    // Both lists own data sets that the report is given as plain pointers, so they are declared
    // outside the callback and outlive it. Moving a unique_ptr into the list does not move the
    // data set itself.
    std::vector<std::unique_ptr<TkvIBDataSet>> queries;
    std::vector<std::unique_ptr<TkvMemoryData>> tables;
    PrintMethodReport([&](TMethodReport& report) {
        report.AddDataSet(Row.get(), 1);
        ZVDS.First();
        report.AddDataSet(&ZVDS, 2);
        for (const TReportQuery& query : print.Queries) {
            auto data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
            data->SelectSQL().SetText(query.Sql);
            // Both parameters are optional, and a query without them is opened as it is. P takes
            // the first column named in Params as a whole number, so 12.0 is passed as 12, or NULL
            // if the row has no such value.
            if (TParam* id = data->Params().FindParam(QStringLiteral("ID")))
                id->SetValue(IdParam(CalculationId()));
            if (TParam* product = data->Params().FindParam(QStringLiteral("P")); product && !query.Params.isEmpty())
                product->SetValue(input.Has(query.Params[0]) ? QVariant::fromValue<qlonglong>(static_cast<qlonglong>(input(query.Params[0])))
                                                              : QVariant());
            data->Open();
            report.AddDataSet(data.get(), query.Id);
            queries.push_back(std::move(data));
        }
        for (const TReportRows& rows : print.Tables) {
            tables.push_back(MemoryTable(rows));
            report.AddDataSet(tables.back().get(), rows.Id);
        }
        report.SourceVars(*this);
        report.Vars(print.Numbers);
        for (auto it = print.Texts.begin(); it != print.Texts.end(); ++it)
            report.Var(it.key(), it.value());
        report.Template(print.Template);
    });
}

}   // namespace methodbook
