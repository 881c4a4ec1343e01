/*
 * Supplies the common parts from which the docked read-only views are built. A derived view
 * creates its data sets, grids and memos through the helpers here, then opens the sets with
 * OpenWith, which puts the current year, users and enterprise into the parameters a statement has.
 * Grids follow their data set through a source; memos are not bound and have to be refreshed by
 * RefreshMemos. The sources belong to the form and are deleted with it, after the grids have let
 * go of them.
 */
#include "modules/waste/ui/form2tp/OutputForm.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/OutputFormSql.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace waste {

TOutputForm::TOutputForm(const QString& caption) : TVestraForm(nullptr)
{
    setWindowTitle(caption);
    // the content lives in the window's own panel, which the list window takes into its right half
    Body = CreateDocPanel();
    Body->setContentsMargins(2, 2, 2, 2);
}

TOutputForm::~TOutputForm()
{
    // docked, the grids live in the panel the host holds
    QWidget* content = DocPanel ? DocPanel.data() : static_cast<QWidget*>(this);
    // The grids outlive this body, so they are detached before the sources they point to are
    // deleted.
    for (TKVGrid* grid : content->findChildren<TKVGrid*>())
        grid->SetDataSource(nullptr);
    for (TDataSource* source : sources_)
        delete source;
}

// Copes with a null, closed or empty set and with an unknown field, so the views can ask for a
// row's values at any time.
QString TOutputForm::FieldText(const TDataSet* set, const QString& field)
{
    if (!set || !set->Active() || set->IsEmpty())
        return QString();
    const TField* value = set->FindField(field);
    return value ? value->AsString().trimmed() : QString();
}

// The name matters beyond the set itself: AddGrid derives the grid's object name from it.
TkvIBDataSet* TOutputForm::AddDataSet(const char* name)
{
    TkvIBDataSet* set = CreateWasteDataSet(this);
    set->Name = QString::fromLatin1(name);
    return set;
}

// Gives the grid a source of its own, kept in sources_ until the form is destroyed.
TKVGrid* TOutputForm::AddGrid(QWidget* parent, TkvIBDataSet* set, const QString& caption,
                              std::initializer_list<TGridColumnSpec> columns)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty())
        column->addWidget(new QLabel(caption, parent));
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(set->Name + QStringLiteral("Grid"));
    grid->ReadOnly = true;
    AddGridColumns(grid, columns);
    auto* source = new TDataSource(set);
    sources_.push_back(source);
    grid->SetDataSource(source);
    column->addWidget(grid, 1);
    // The column goes into the parent's own box layout if it has one. For the form itself, or a
    // parent with another layout or none, it goes into Body.
    if (auto* box = parent == this ? nullptr : qobject_cast<QBoxLayout*>(parent->layout()))
        box->addLayout(column, 1);
    else
        Body->addLayout(column, 1);
    return grid;
}

// The memo is entered in memos_ with its set and field, but its text stays empty until
// RefreshMemos runs.
QPlainTextEdit* TOutputForm::AddMemo(QBoxLayout* layout, const QString& label, TkvIBDataSet* set, const QString& field)
{
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(label, this);
    caption->setMinimumWidth(130);
    row->addWidget(caption);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(field + QStringLiteral("Memo"));
    memo->setReadOnly(true);
    memo->setMaximumHeight(44);
    row->addWidget(memo, 1);
    layout->addLayout(row);
    memos_.push_back({memo, set, field});
    return memo;
}

void TOutputForm::RefreshMemos()
{
    for (const TMemo& memo : memos_)
        memo.Edit->setPlainText(FieldText(memo.Set, memo.Field));
}

void TOutputForm::BindContext(TkvIBDataSet* set)
{
    const std::pair<const char*, QVariant> values[] = {
        {"pYEAR", WS.Year},
        {"pUSER", WS.HostUser},
        {"pWINUSER", WS.WinUser},
        {"pKODP", WS.Kodp},
    };
    for (const auto& [name, value] : values)
        if (TParam* param = set->Params().FindParam(QString::fromLatin1(name)))
            param->SetValue(value);
}

// Binding has to come after the new text, as the parameters are searched in that statement, and
// before Open, which runs with their values.
void TOutputForm::OpenWith(TkvIBDataSet* set, const QString& sql)
{
    set->CloseAndClearSql();
    set->SelectSQL().SetText(sql);
    BindContext(set);
    set->Open();
}

// Both totals are fetched as one value joined by "|" and split again: "12|3.5" gives 12
// enterprises and 3.5 tonnes, shown with six decimals. The coalesce calls are needed because one
// null would make the whole joined string null. Missing parts read as 0.
QString TOutputForm::TotalsText(int mode)
{
    const QString sql = QStringLiteral("select first 1 coalesce(VOL1, 0) || '|' || coalesce(VOL2, 0) from WASTE_SELECTOR "
                                       "where MODE = ? and PUSER = ?");
    const QStringList values = DM->GetSqlValue(sql, {mode, WS.WinUser}).split(QLatin1Char('|'));
    return QStringLiteral("Итого: ") + FormatFloat(QStringLiteral("#0"), values.value(0).toDouble()) +
           QStringLiteral(" предприятий, ") +
           FormatFloat(QStringLiteral("#0.000000"), values.value(1).toDouble()) + QStringLiteral(" т/год");
}

// Goes by the fields present, so it has an effect once the set has its fields. Integer fields keep
// their own format.
void TOutputForm::FormatVolumes(TkvIBDataSet* set)
{
    for (int i = 3; i < set->FieldCount(); ++i) {
        TField* field = set->Fields()[i];
        if (field->DataType() == ftFloat || field->DataType() == ftBCD)
            field->DisplayFormat = QStringLiteral("#0.000000");
    }
}

void TOutputForm::Waiting(bool showWait, const std::function<void()>& work)
{
    WithWaitWindow(showWait ? SearchingDataText : QString(), work);
}

}   // namespace waste
