/*
 * Keeps one table row, found by the id of the calculation, open for editing while the controls of
 * the window write into it. A derived class opens the row with OpenRow and adds controls for its
 * columns; edits follow the row through RowSource, while lists and check boxes show a change made
 * by code only after RefreshControls. The toolbar runs Calculate inside Guarded, and printing or
 * sending goes on only when it succeeded. Posting the row also commits it, and closing the window
 * posts what is still pending.
 */
#include "modules/methods/ui/MethodRowForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodHelp.h"
#include "modules/methods/ui/ReferenceMenus.h"
#include "modules/methods/ui/ZadezText.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace methodbook {

// The data set is made here but stays closed until OpenRow, which is why the methods that may run
// earlier test Row->Active() first.
TMethodRowForm::TMethodRowForm(int method, TListRastForm* list, std::int64_t calculationId, const QString& caption,
                               const QString& table, const QString& helpFile)
    : TZadezDDEForm(method, list, calculationId), Row(std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR)),
      table_(table), helpFile_(helpFile)
{
    setWindowTitle(caption);
    RowSource = new TDataSource(Row.get());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ToolBar = new QToolBar(this);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(ToolBar);
    const auto action = [this](const char* name, const QString& text) {
        QAction* act = ToolBar->addAction(text);
        act->setObjectName(QLatin1String(name));
        return act;
    };
    CalcAct = action("CalcAct", QStringLiteral("Расчет"));
    ZvAct = action("ZvAct", QStringLiteral("Выбросы ЗВ"));
    OpAct = action("OpAct", QStringLiteral("Результаты расчета"));
    RecAct = action("RecAct", QStringLiteral("Перенос"));
    MetAct = action("MetAct", QStringLiteral("Методика"));
    HelpAct = action("HelpAct", QStringLiteral("Помощь"));
    HelpAct->setShortcut(QKeySequence(Qt::Key_F1));
    SprAct = action("SprAct", QStringLiteral("Справочники"));
    KlsAct = action("KlsAct", QStringLiteral("Классификаторы"));
    CloseAct = action("CloseAct", QStringLiteral("Назад"));
    // An action without a menu is hidden. One with a menu opens it on a plain click, since no
    // handler is connected to the action itself.
    const auto offerMenu = [this](QAction* act, QMenu* menu) {
        act->setVisible(menu != nullptr);
        if (!menu)
            return;
        act->setMenu(menu);
        if (auto* button = qobject_cast<QToolButton*>(ToolBar->widgetForAction(act)))
            button->setPopupMode(QToolButton::InstantPopup);
    };
    offerMenu(SprAct, KlSprDM() ? KlSprDM()->GetReferenceMenu(method) : nullptr);
    offerMenu(KlsAct, KlSprDM() ? KlSprDM()->GetClassifierMenu() : nullptr);
    connect(CalcAct, &QAction::triggered, this, [this] { RunCalculation(); });
    connect(ZvAct, &QAction::triggered, this, [this] { showZvView(); });
    connect(OpAct, &QAction::triggered, this, [this] { PrintAfterCalculation(); });
    connect(RecAct, &QAction::triggered, this, [this] { SendAfterCalculation(); });
    connect(MetAct, &QAction::triggered, this, [this] {
        TZadezTextForm text(this, MethodCode());
        text.exec();
    });
    connect(HelpAct, &QAction::triggered, this, [this] { methodbook::ShowHelp(helpFile_); });
    // Closing a visible dialog goes through reject() to done(), so this action posts the pending
    // edit too.
    connect(CloseAct, &QAction::triggered, this, &QDialog::close);

    auto* top = new QGridLayout;
    top->setContentsMargins(6, 4, 6, 4);
    CaptionLabel = new QLabel(GetModuleCaption(), this);
    top->addWidget(CaptionLabel, 0, 0, 1, 4);
    // Two of these edits show a column called NAME, so the object names tell them apart.
    // TMethodReport::SourceVars finds the edits by the same names, and renaming one here would
    // leave its report variable empty.
    const auto sourceEdit = [this, top](const char* name, const QString& field, int column, const QString& label) {
        top->addWidget(new QLabel(label, this), 1, column);
        auto* edit = new TDBEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->SetDataField(field);
        edit->setReadOnly(true);
        top->addWidget(edit, 1, column + 1);
        return edit;
    };
    sourceEdit("NizEdit", QStringLiteral("NIZ"), 0, QStringLiteral("Источник выделения №"));
    sourceEdit("NizEdit1", QStringLiteral("NAME"), 2, QStringLiteral("Наименование"));
    sourceEdit("IstEdit", QStringLiteral("NAME"), 4, QStringLiteral("Расчет"));
    layout->addLayout(top);
    BindListEdits();
    Body = new QVBoxLayout;
    Body->setContentsMargins(6, 0, 6, 6);
    layout->addLayout(Body, 1);

    // The actions are polled every 300 ms, so no edit has to report its changes. The timer belongs
    // to the window and first fires from the event loop, not inside this constructor, where the
    // pure virtual CanCalculate could not be called yet.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TMethodRowForm::UpdateActions);
    idle->start(300);
}

TMethodRowForm::~TMethodRowForm()
{
    Row->Close();
}

// The defaults run for a stored row as well as for a new one, so they must touch only what is
// empty, as DefaultWhereEmpty does, or each opening would overwrite the user's input. For a stored
// row PostRow writes only if the defaults changed something.
void TMethodRowForm::OpenRow(const std::function<void()>& defaults)
{
    Row->SetTablename(table_);
    Row->AutoGen = true;
    Row->SelectSQL().SetText(QStringLiteral("select * from %1 where ID = :ID").arg(table_));
    Row->Params()[0].SetValue(QVariant::fromValue<qlonglong>(CalculationId()));
    // A new row takes the id of the calculation here, before it is stored; without it the select
    // above would not find the row at the next opening.
    Row->BeforePost = [this](TDataSet* data) {
        if (TField* id = data->FindField(QStringLiteral("ID")); id && id->IsNull())
            id->SetAsVariant(QVariant::fromValue<qlonglong>(CalculationId()));
    };
    // Every post is committed at once. The retaining commit keeps the transaction context, so the
    // row stays open for further editing.
    Row->AfterPost = [](TDataSet* data) { static_cast<TkvIBDataSet*>(data)->Transaction()->CommitRetaining(); };
    if (!Row->Transaction()->InTransaction())
        Row->Transaction()->StartTransaction();
    Row->Open();
    Row->Cancel();
    if (Row->IsEmpty()) {
        Row->Append();
        defaults();
        Row->Post();
    } else {
        defaults();
        PostRow();
    }
}

// A stored 0 is not empty and stays. When no column is empty the row does not enter the edit
// state.
void TMethodRowForm::DefaultWhereEmpty(std::initializer_list<std::pair<const char*, double>> values)
{
    for (const auto& [column, value] : values)
        if (IsNull(QLatin1String(column)))
            SetValue(QLatin1String(column), value);
}

// A closed row or an unknown column gives 0 as well, so a caller that must tell 0 from empty asks
// IsNull.
double TMethodRowForm::Value(const QString& column) const
{
    TField* field = Row->Active() ? Row->FindField(column) : nullptr;
    return field && !field->IsNull() ? field->AsFloat() : 0;
}

bool TMethodRowForm::IsNull(const QString& column) const
{
    TField* field = Row->Active() ? Row->FindField(column) : nullptr;
    return !field || field->IsNull();
}

void TMethodRowForm::EditRow()
{
    // A row being inserted is left in that state, which lets the defaults of OpenRow call SetValue
    // right after Append.
    if (Row->State() != dsEdit && Row->State() != dsInsert)
        Row->Edit();
}

void TMethodRowForm::SetValue(const QString& column, double value)
{
    // A field can be assigned only in the edit or insert state, so this comes first. The row stays
    // unposted until PostRow.
    EditRow();
    Row->FieldByName(column)->SetAsFloat(value);
}

void TMethodRowForm::PostRow()
{
    if (Row->State() == dsEdit || Row->State() == dsInsert)
        Row->Post();
}

TInputRow TMethodRowForm::InputRow() const
{
    TInputRow input;
    for (int i = 0; i < Row->FieldCount(); ++i) {
        TField* field = Row->Fields()[i];
        const TFieldType type = field->DataType();
        // Text and blob columns are passed over before AsFloat is asked of them.
        if (type == ftString || type == ftFixedChar || type == ftWideString || type == ftMemo || type == ftBlob)
            continue;
        // An empty column is left out of the input instead of being entered as 0.
        if (!field->IsNull())
            input.Set(field->FieldName, field->AsFloat());
    }
    return input;
}

// The changes stay pending in the row, and lists and check boxes do not show them until
// RefreshControls.
void TMethodRowForm::ApplyRowChanges(const QHash<QString, double>& changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        SetValue(it.key(), it.value());
}

bool TMethodRowForm::Guarded(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const ECalcInput& error) {
        // The column may belong to a list or a check box, or to no control; EditOf then gives null
        // and only the message is shown. In a window not yet visible the focus is left alone too.
        if (TDBEdit* edit = EditOf(error.Field); edit && isVisible()) {
            // The page must come to the front first, because an edit on a hidden page cannot take
            // the focus.
            ShowPageOf(edit);
            edit->setFocus();
        }
        if (error.Caption.isEmpty())
            ShowErrorBox(error.Message);
        else
            ShowErrorMessage(error.Message, error.Caption);
    } catch (const Exception& error) {
        ShowErrorBox(error.Message);
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
    return false;
}

bool TMethodRowForm::RunCalculation()
{
    return Guarded([this] { Calculate(); });
}

// PrintResults runs outside Guarded, so it has to show its own failures, as PrintMethodReport
// does.
void TMethodRowForm::PrintAfterCalculation()
{
    if (RunCalculation())
        PrintResults();
}

void TMethodRowForm::SendAfterCalculation()
{
    if (RunCalculation())
        Guarded([this] { SendData(); });
}

// The open row is tested before CanCalculate is called, as the timer may fire before OpenRow.
// CalcAct is not switched here, so a calculation can be tried at any time and Guarded shows what
// stops it.
void TMethodRowForm::UpdateActions()
{
    const bool ready = Row->Active() && CanCalculate();
    OpAct->setEnabled(ready);
    RecAct->setEnabled(ready && CanSendData());
}

// Columns are kept in upper case, which makes the later lookups ignore case: a column "dn" gives
// the object name "DNEdit" and the key "DN". A second control for the same column would take the
// place of the first in these lookups. An edit needs no refresher, since it is bound to RowSource.
TDBEdit* TMethodRowForm::AddEdit(QGridLayout* layout, int line, const QString& label, const QString& column)
{
    auto* caption = new QLabel(label, this);
    auto* edit = new TDBEdit(this);
    edit->setObjectName(column.toUpper() + QStringLiteral("Edit"));
    edit->SetDataSource(RowSource);
    edit->SetDataField(column);
    layout->addWidget(caption, line, 0);
    layout->addWidget(edit, line, 1);
    labels_.insert(column.toUpper(), caption);
    controls_.insert(column.toUpper(), edit);
    return edit;
}

QComboBox* TMethodRowForm::AddChoice(QGridLayout* layout, int line, const QString& label, const QString& column,
                                     const QStringList& items)
{
    auto* caption = new QLabel(label, this);
    auto* box = new QComboBox(this);
    box->setObjectName(column.toUpper() + QStringLiteral("Box"));
    box->addItems(items);
    layout->addWidget(caption, line, 0);
    layout->addWidget(box, line, 1);
    labels_.insert(column.toUpper(), caption);
    controls_.insert(column.toUpper(), box);
    refreshers_.push_back([this, box, column] { box->setCurrentIndex(Int(column)); });
    connect(box, &QComboBox::currentIndexChanged, this, [this, column](int index) {
        // An empty column reads as 0, so index 0 on an empty column passes this test and is
        // stored, while index 0 on a stored 0 returns. Index -1, a list without a choice, is not
        // written.
        if (refreshing_ || index < 0 || !Row->Active() || (Int(column) == index && !IsNull(column)))
            return;
        Guarded([&] {
            SetValue(column, index);
            ChoiceChanged(column);
        });
    });
    return box;
}

QCheckBox* TMethodRowForm::AddFlag(const QString& caption, const QString& column)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(column.toUpper() + QStringLiteral("Check"));
    controls_.insert(column.toUpper(), box);
    // Only the value 1 checks the box; an empty column, 0 or 2 leaves it clear.
    refreshers_.push_back([this, box, column] { box->setChecked(Int(column) == 1); });
    connect(box, &QCheckBox::toggled, this, [this, column](bool checked) {
        if (refreshing_ || !Row->Active())
            return;
        Guarded([&] {
            SetValue(column, checked ? 1 : 0);
            ChoiceChanged(column);
        });
    });
    return box;
}

void TMethodRowForm::RefreshControls()
{
    // Setting an index or a check emits the same signals as a click by the user. The flag keeps
    // their handlers from writing the values back into the row and calling ChoiceChanged.
    refreshing_ = true;
    for (const auto& refresh : refreshers_)
        refresh();
    refreshing_ = false;
}

TDBEdit* TMethodRowForm::EditOf(const QString& column) const
{
    // The cast gives null for a list or a check box as well as for a column without a control.
    return dynamic_cast<TDBEdit*>(controls_.value(column.toUpper()));
}

void TMethodRowForm::EnableColumn(const QString& column, bool enabled)
{
    if (QWidget* control = controls_.value(column.toUpper()))
        control->setEnabled(enabled);
    if (QLabel* label = LabelOf(column))
        label->setEnabled(enabled);
}

void TMethodRowForm::ShowColumn(const QString& column, bool shown)
{
    if (QWidget* control = controls_.value(column.toUpper()))
        control->setVisible(shown);
    if (QLabel* label = LabelOf(column))
        label->setVisible(shown);
}

void TMethodRowForm::ShowPageOf(QWidget* widget)
{
    if (!Pages)
        return;
    for (int i = 0; i < Pages->count(); ++i)
        if (Pages->widget(i)->isAncestorOf(widget))
            Pages->setCurrentIndex(i);
}

// Parameters are bound by position, so params must follow their order in the SQL text. Column
// names become upper-case keys, and of two columns with one name the later wins, so a query should
// give such columns aliases. A null field keeps its key with an invalid QVariant.
std::vector<QVariantMap> TMethodRowForm::QueryRows(const QString& sql, const QVariantList& params)
{
    TkvIBDataSet query(&DM->MainDB, &DM->MainTR);
    query.SelectSQL().SetText(sql);
    for (int i = 0; i < params.size(); ++i)
        query.Params()[i].SetValue(params[i]);
    query.Open();
    std::vector<QVariantMap> rows;
    for (; !query.Eof(); query.Next()) {
        QVariantMap row;
        for (int i = 0; i < query.FieldCount(); ++i) {
            TField* field = query.Fields()[i];
            row.insert(field->FieldName.toUpper(), field->IsNull() ? QVariant() : field->AsVariant());
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<QVariantMap> TMethodRowForm::FuelBrands(int fuelType)
{
    // Each part of the name is coalesced because joining text with a null gives null. The left
    // join keeps brands without a fuel kind, "first 1" holds the inner select to a single row, and
    // "order by 2" sorts by the composed NAME.
    return QueryRows(QStringLiteral("select m.ID, trim(coalesce(m.NAME, '') || ' ' || coalesce(m.MAR, '') || ' ' || "
                                    "coalesce(m.KLASS, '')) as NAME, m.MAR, m.QR, m.AR, m.SR, m.PL, m.G3, m.KDZV, "
                                    "(select first 1 K.NAMEK from KLZAV K where K.KDZV = cast(m.KDZV as varchar(10))) "
                                    "as NZV, t.KTOPL, m.ID_TYPE, t.TYPETOPL from MARTOPL m left join TYPETOPL t on "
                                    "t.ID = m.ID_TYPE where m.TYPETOPL = :TYPETOPL order by 2"),
                     {fuelType});
}

// The items stand in the order of the rows, which ChosenRow relies on. Keys are compared as
// numbers, and if several rows match the column, the last one is chosen.
void TMethodRowForm::FillBox(QComboBox* box, const std::vector<QVariantMap>& rows, const QString& key,
                             const QString& column) const
{
    box->clear();
    for (const QVariantMap& row : rows)
        box->addItem(row.value(QStringLiteral("NAME")).toString());
    box->setCurrentIndex(-1);
    if (IsNull(column))
        return;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i].value(key).toDouble() == Value(column))
            box->setCurrentIndex(i);
}

// The pointer leads into the caller's vector and holds only while that vector lives unchanged. The
// box must have been filled from the same rows, as only its index is used.
const QVariantMap* TMethodRowForm::ChosenRow(const QComboBox* box, const std::vector<QVariantMap>& rows)
{
    const int index = box->currentIndex();
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[index] : nullptr;
}

void TMethodRowForm::TakeTypedValues()
{
    // The edits of the top panel and of other data sets are children too; the test of the source
    // leaves them out.
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        if (edit->DataSource() == RowSource)
            edit->UpdateRecord();
}

void TMethodRowForm::done(int result)
{
    // Typed text has to reach the row before the row is posted. A value that cannot be stored does
    // not keep the window open: the exception ends here and closing goes on.
    try {
        TakeTypedValues();
        PostRow();
    } catch (...) {
    }
    TZadezDDEForm::done(result);
}

}   // namespace methodbook
