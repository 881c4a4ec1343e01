/*
 * Shows and edits the rows of one table that belong to one parent record, found by ID1. Open sets
 * the parent and runs the query; inserting and deleting go by direct SQL and then reopen it, while
 * edits in the grid are posted through the data set. Changed tells the window that stored data
 * changed, and Scrolled that the current row may be another. Fields can be bound to code lists, so
 * the grid shows names where the table holds codes. Column widths and the optional header are
 * refitted together on each resize and show.
 */
#include "modules/brigades/ui/StaffingRowsGrid.h"

#include "modules/brigades/ui/AskDeletion.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/VestraForm.h"
#include "shared/formula/ui/MLabel.h"
#include "shared/grids/EnterPostsRow.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/ControlTag.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace brigadeplan {

// Both buttons are made or neither, and updateButtons takes a missing insert button as the sign of
// a list with fixed rows.
TStaffingRowsGrid::TStaffingRowsGrid(TVestraForm* form, QWidget* parent, const QString& caption, const QString& table,
                                     const QList<TRowsColumn>& columns, const QString& filter, bool insertAndDelete)
    : QWidget(parent), table_(table), columns_(columns)
{
    setObjectName(table + QStringLiteral("Rows"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(caption, this), 1);
    if (insertAndDelete) {
        InsButton = new QPushButton(QStringLiteral("Ввод"), this);
        DelButton = new QPushButton(QStringLiteral("Удаление"), this);
        connect(InsButton, &QPushButton::clicked, this, [this] { InsertRow(); });
        connect(DelButton, &QPushButton::clicked, this, [this] { DeleteRow(); });
        head->addWidget(InsButton);
        head->addWidget(DelButton);
    }
    layout->addLayout(head);
    Grid = new TKVGrid(this);
    Grid->setObjectName(table + QStringLiteral("Grid"));
    Grid->setMinimumHeight(90);
    PostRowOnEnter(Grid);
    layout->addWidget(Grid, 1);

    Rows = form->CreateDataSet();
    Rows->Name = table;
    Rows->SetTablename(table);
    Rows->AutoGen = true;
    // New rows come only from InsertRow, which supplies the ID and the parent that a row added in
    // the grid would lack.
    Rows->CanInsert = false;
    // The table is one of the window's fixed names.
    Rows->SelectSQL().SetText(QStringLiteral("select * from %1 where ID1 = :PID%2 order by %3")
                                  .arg(table, filter.isEmpty() ? QString() : QStringLiteral(" and ") + filter,
                                       table == QLatin1String("FDEPO_ROOM_TYPE") ? QStringLiteral("TYP") : QStringLiteral("ID")));
    // Fields can be looked up only once the set is open, so the code lists are bound again after
    // each opening.
    Rows->AfterOpen = [this](TDataSet*) { bindCodes(); };
    // The commit comes first, so that whatever Changed runs works from the committed row.
    Rows->AfterPost = [this](TDataSet*) {
        mdm::DM->MainTR.CommitRetaining();
        if (Changed)
            Changed();
    };
    Rows->AfterScroll = [this](TDataSet*) {
        if (Scrolled)
            Scrolled();
    };
    source_ = new TDataSource(Rows);
    Grid->SetDataSource(source_);
    for (const TRowsColumn& column : columns) {
        TkvColumn* shown = AddGridColumn(Grid, QLatin1String(column.Field), column.Title, QString(), column.ReadOnly);
        shown->SetWidth(80);   // what a column of weight 0 keeps
        for (const auto& code : column.Codes)
            shown->PickList << code.second;
    }
    updateButtons();
}

TStaffingRowsGrid::~TStaffingRowsGrid()
{
    delete Grid;   // before its data source
    delete source_;
}

void TStaffingRowsGrid::SetColumnWeights(std::vector<int> weights)
{
    weights_ = std::move(weights);
    FitColumns();
}

// The grid's own titles are switched off because the header widget replaces them. Position 1 in
// the layout lies between the caption row and the grid.
void TStaffingRowsGrid::SetHeaderGroups(const std::vector<THeaderGroup>& groups)
{
    QStringList titles;
    for (const TRowsColumn& column : columns_)
        titles << column.Title;
    Grid->SetOptions(Grid->Options() & ~TGridOptions(dgTitles));
    header_ = NewGroupedHeader(this, titles, groups);
    header_->setObjectName(objectName() + QStringLiteral("Header"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, header_);
    FitColumns();
}

// The formulas are for the columns after the first, which keeps its plain title: formulas[0] is
// tagged 1 and belongs to columns_[1]. The width of 10 is provisional until FitColumns aligns the
// panels with the grid.
void TStaffingRowsGrid::SetFormulaHeader(const QStringList& formulas)
{
    constexpr int height = 30;
    Grid->SetOptions(Grid->Options() & ~TGridOptions(dgTitles));
    header_ = new QWidget(this);
    header_->setObjectName(objectName() + QStringLiteral("Header"));
    header_->setFixedHeight(height);
    NewHeaderLabel(header_, QString(), -1)->setGeometry(0, 0, 10, height);   // over the indicator
    NewHeaderLabel(header_, columns_.value(0).Title, 0)->setGeometry(0, 0, 10, height);
    for (int i = 0; i < formulas.size(); ++i) {
        QLabel* panel = NewHeaderLabel(header_, QString(), i + 1);
        panel->setGeometry(0, 0, 10, height);
        auto* formula = new TMLabel(panel);
        SetControlTag(formula, -1);   // not a column of the header
        formula->setText(formulas[i]);
        formula->resize(formula->sizeHint());
        formulas_ << formula;
    }
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, header_);
    FitColumns();
}

// The column widths are set first because the header takes its positions from them. Formula labels
// are centred last, once their panels have their final size.
void TStaffingRowsGrid::FitColumns()
{
    if (!weights_.empty())
        FitGridColumns(Grid, weights_);
    if (header_ && !formulas_.isEmpty()) {
        AlignHeaderPanels(header_, Grid);
        for (QWidget* formula : formulas_)
            CenterFormulaLabel(formula);
    } else if (header_)
        LayOutGroupedHeader(header_, Grid);
}

void TStaffingRowsGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitColumns();
}

void TStaffingRowsGrid::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitColumns();
}

// Works whether the set is open or closed: an open one is rebound here, a closed one when it
// opens. The names are compared by content, since equal literals may have different addresses.
void TStaffingRowsGrid::SetCodes(const char* field, const QList<QPair<QVariant, QString>>& codes)
{
    for (int i = 0; i < columns_.size(); ++i)
        if (qstrcmp(columns_[i].Field, field) == 0) {
            columns_[i].Codes = codes;
            if (TkvColumn* shown = Grid->FindColumnByField(QLatin1String(field))) {
                shown->PickList.clear();
                for (const auto& code : codes)
                    shown->PickList << code.second;
            }
        }
    bindCodes();
}

void TStaffingRowsGrid::bindCodes()
{
    if (!Rows->Active())
        return;
    for (const TRowsColumn& column : columns_) {
        TField* field = column.Codes.isEmpty() ? nullptr : Rows->FindField(QLatin1String(column.Field));
        if (!field)
            continue;
        // Each handler keeps its own copy of the list, so a later SetCodes cannot pull it away
        // from under a field.
        const auto codes = column.Codes;
        // Codes are compared as text, so a number 2 in the list matches a field that reads "2". A
        // null or a value outside the list is shown as blank.
        field->OnGetText = [codes](TField* sender, QString& text, bool) {
            text.clear();
            for (const auto& code : codes)
                if (!sender->IsNull() && code.first.toString() == sender->AsString())
                    text = code.second;
        };
        // A name typed in any letter case, or chosen; another text leaves the value as it was.
        field->OnSetText = [codes](TField* sender, const QString& text) {
            for (const auto& code : codes)
                if (code.second.toUpper() == text.trimmed().toUpper()) {
                    sender->SetAsString(code.first.toString());
                    return;
                }
        };
    }
}

// An empty parent leaves the set closed and the list empty. Scrolled is called even then, so that
// a dependent view can react to having no row.
void TStaffingRowsGrid::Open(const QString& parent)
{
    parent_ = parent;
    Rows->Close();
    if (!parent.isEmpty()) {
        Rows->Params().ParamByName(QStringLiteral("PID")).SetAsString(parent);
        Rows->Open();
    }
    updateButtons();
    if (Scrolled)
        Scrolled();
}

void TStaffingRowsGrid::Refresh()
{
    const QString id = CurrentID();
    // Taken away while the set is reopened and repositioned, so that listeners do not see the
    // passing first row. It is put back without being called: Refresh does not announce a new
    // position.
    const auto scrolled = std::exchange(Scrolled, nullptr);
    Open(parent_);
    if (!id.isEmpty())
        Rows->Locate(QStringLiteral("ID"), id, {});
    Scrolled = scrolled;
}

QString TStaffingRowsGrid::CurrentID() const
{
    if (!Rows->Active() || Rows->IsEmpty() || !Rows->FindField(QStringLiteral("ID")))
        return {};
    return Rows->FieldByName(QStringLiteral("ID"))->AsString();
}

int TStaffingRowsGrid::RowCount() const
{
    if (!Rows->Active() || Rows->IsEmpty())
        return 0;
    // A set that is not empty counts as at least one row, whatever RecordCount reports.
    return std::max(Rows->RecordCount(), 1);
}

void TStaffingRowsGrid::InsertRow()
{
    if (parent_.isEmpty())
        return;
    QStringList fields{QStringLiteral("ID"), QStringLiteral("ID1")};
    const QString id = mdm::DM->GetNewId();
    QVariantList values{id, parent_};
    // Fields and values must grow in step, since the statement gets one question mark per field:
    // one extra default makes "?, ?, ?". When the grid has a filter, NewRow must supply values
    // that satisfy it, or the new row will not appear after reopening.
    if (NewRow)
        for (const auto& [field, value] : NewRow()) {
            fields << field;
            values << value;
        }
    // The table and the default fields are the window's fixed names.
    mdm::DM->ExecSQL(QStringLiteral("insert into %1 (%2) values (%3)")
                         .arg(table_, fields.join(QStringLiteral(", ")), QStringList(fields.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                     values);
    Open(parent_);
    Rows->Locate(QStringLiteral("ID"), id, {});
    if (Changed)
        Changed();
}

// Without a current row nothing is asked. After the deletion the list is reopened with no attempt
// to restore the position.
void TStaffingRowsGrid::DeleteRow()
{
    const QString id = CurrentID();
    if (id.isEmpty())
        return;
    if (!AskRecordDeletion(this))
        return;
    mdm::DM->ExecSQL(QStringLiteral("delete from %1 where ID = ?").arg(table_), {id});
    Open(parent_);
    if (Changed)
        Changed();
    window()->activateWindow();
}

void TStaffingRowsGrid::updateButtons()
{
    if (InsButton)
        InsButton->setEnabled(!parent_.isEmpty());
    if (DelButton)
        DelButton->setEnabled(RowCount() > 0);
    // An empty list that has an insert button is disabled until it has a row; one without the
    // button stays enabled even when empty.
    Grid->setEnabled(RowCount() > 0 || !InsButton);
}

}   // namespace brigadeplan
