/*
 * Carries out the designer's commands on a template sheet, working on the grid's selection or its
 * current cell. Row 0 and column 0 are left out throughout, so a selection that touches them is
 * cut back to start at 1. Toggle commands first take one new value from the current cell and then
 * write it to the whole selection, so a mixed selection ends up uniform. Lookups go through the
 * Find calls, while commands that write use the Get calls, which supply a cell's item when it has
 * none. Changes end by setting the grid's Modify flag and repainting it.
 */
#include "report/designer/DesignCommands.h"

#include "report/form/CellObject.h"
#include "report/form/DesGridReport.h"
#include "report/form/ReportFormIntf.h"
#include "report/template/CustomDestExpr.h"

#include <array>

namespace {

// Runs the action on each selected cell, clamped to the data area: a selection of rows 0 to 2
// visits rows 1 and 2. Modify is set even if the action skipped every cell, so commands that may
// not apply have to return before calling this.
template <typename Action>
void ForSelectedCells(TDesGridReport& grid, Action action)
{
    const TGridRect selection = grid.GetSelectionRect();
    for (int row = qMax(selection.Top, 1); row <= selection.Bottom && row < grid.RowCount(); ++row)
        for (int col = qMax(selection.Left, 1); col <= selection.Right && col < grid.ColCount(); ++col)
            action(col, row);
    grid.Modify = true;
    grid.Repaint();
}

// A row without a stored type counts as a report title, hence neither a total row nor a detail
// row.
int RowKind(TDesGridReport& grid, int row)
{
    const TRowType* type = grid.Rows().FindRowType(row);
    return type ? type->Kind : static_cast<int>(rkTitle);
}

// Null covers three cases alike: no cell properties, no item, or an item that is not a
// TCellObject.
TCellObject* CellObjectAt(TDesGridReport& grid, int col, int row)
{
    TCellProp* prop = grid.FindCellProp(col, row);
    return prop ? dynamic_cast<TCellObject*>(prop->CellObject()) : nullptr;
}

}   // namespace

bool IsGrouplessKind(int kind)
{
    return kind == rkTitle || kind == rkPageHeader || kind == rkPageFooter || kind == rkFooter;
}

bool IsTotalKind(int kind)
{
    return kind == rkPageFooter || kind == rkGroupFooter || kind == rkFooter;
}

QString RowKindCaption(int kind)
{
    switch (kind) {
    case rkTitle:
        return QStringLiteral("Заголовок отчета");
    case rkPageHeader:
        return QStringLiteral("Заголовок страницы");
    case rkDetail:
        return QStringLiteral("Детализация");
    case rkPageFooter:
        return QStringLiteral("Итог страницы");
    case rkGroupHeader:
        return QStringLiteral("Заголовок группы");
    case rkGroupFooter:
        return QStringLiteral("Итог группы");
    case rkFooter:
        return QStringLiteral("Заключение");
    default:
        return {};
    }
}

void SetSelectedRowKind(TDesGridReport& grid, int kind, int group)
{
    const TGridRect selection = grid.GetSelectionRect();
    for (int row = qMax(selection.Top, 1); row <= selection.Bottom && row < grid.RowCount(); ++row) {
        TRowType* type = grid.GetRowType(row);
        type->Kind = static_cast<quint8>(kind);
        // The groupless test comes first, so a group passed along with such a kind is ignored. A
        // negative group leaves the row's own group as it was.
        if (IsGrouplessKind(kind))
            type->Group = 0;
        else if (group >= 0)
            type->Group = static_cast<qint16>(group);
    }
    grid.Modify = true;
    grid.Repaint();
}

int InsertBandRows(TDesGridReport& grid, int kind, int count)
{
    if (count < 1)
        return -1;
    const int current = qMax(grid.CurrentRow, 1);
    // Copied before any insertion, so that every new row gets the same group.
    const qint16 group = IsGrouplessKind(kind) ? 0 : grid.GetRowType(current)->Group;
    // With 10 rows and row 3 current the new rows start at 4; with the last row, 9, current they
    // start at 10, which appends them.
    const int first = qMin(current + 1, grid.RowCount());
    for (int i = 0; i < count; ++i) {
        // Each insertion uses the same index and pushes the earlier new rows down. Their order
        // does not matter because all get the same kind and group.
        grid.InsertRowAt(first);
        TRowType* type = grid.GetRowType(first);
        type->Kind = static_cast<quint8>(kind);
        type->Group = group;
    }
    grid.Modify = true;
    grid.Repaint();
    return first;
}

int AddGroup(TDesGridReport& grid)
{
    // Starting at -1 gives group 0 on a sheet without row types. Groups 0 and 2 give 3: gaps are
    // not reused.
    int highest = -1;
    for (int row = 1; row < grid.RowCount(); ++row)
        if (const TRowType* type = grid.Rows().FindRowType(row))
            highest = qMax<int>(highest, type->Group);
    // The row first takes the current row's group, which the next line replaces. A count of 1
    // rules out the -1 answer.
    const int row = InsertBandRows(grid, rkDetail, 1);
    grid.GetRowType(row)->Group = static_cast<qint16>(highest + 1);
    return row;
}

TCustomItem* CellItem(TDesGridReport& grid, int col, int row)
{
    TCellProp* prop = grid.GetCellProp(col, row);
    return prop ? prop->GetCellObject() : nullptr;
}

int CurrentAggregate(TDesGridReport& grid)
{
    const TCellObject* object = CellObjectAt(grid, grid.CurrentCol, grid.CurrentRow);
    return object ? object->Aggregate : static_cast<int>(TCellObject::agNone);
}

void ToggleAggregate(TDesGridReport& grid, int code)
{
    if (!IsTotalKind(RowKind(grid, grid.CurrentRow)))
        return;
    // Fixed before the loop, because the loop overwrites the current cell too. If that cell holds
    // code 2, choosing 2 clears the selection and choosing 3 sets 3 everywhere.
    const int value = CurrentAggregate(grid) == code ? TCellObject::agNone : code;
    ForSelectedCells(grid, [&](int col, int row) {
        // The selection may reach beyond the current row's band, so every row is tested again.
        if (!IsTotalKind(RowKind(grid, row)))
            return;
        if (auto* object = dynamic_cast<TCellObject*>(CellItem(grid, col, row)))
            object->Aggregate = static_cast<quint8>(value);
    });
}

// The two action flags belong to the cell properties, the other three to the item. A cell lacking
// the part that holds the flag reads as false.
bool CellFlag(TDesGridReport& grid, int col, int row, TCellFlag flag)
{
    const TCellProp* prop = grid.FindCellProp(col, row);
    if (!prop)
        return false;
    if (flag == TCellFlag::Action1)
        return prop->GetAction1();
    if (flag == TCellFlag::Action2)
        return prop->GetAction2();
    const auto* object = dynamic_cast<const TCellObject*>(prop->CellObject());
    if (!object)
        return false;
    return flag == TCellFlag::NoRepeat ? object->NoRepeat : flag == TCellFlag::Dash ? object->Dash : object->CrossExt;
}

void ToggleCellFlag(TDesGridReport& grid, TCellFlag flag)
{
    if (flag == TCellFlag::NoRepeat && RowKind(grid, grid.CurrentRow) != rkDetail)
        return;
    // Read once up front; reading it per cell would flip the answer as soon as the current cell
    // had been written.
    const bool value = !CellFlag(grid, grid.CurrentCol, grid.CurrentRow, flag);
    ForSelectedCells(grid, [&](int col, int row) {
        if (flag == TCellFlag::NoRepeat && RowKind(grid, row) != rkDetail)
            return;
        TCellProp* prop = grid.GetCellProp(col, row);
        if (!prop)
            return;
        if (flag == TCellFlag::Action1 || flag == TCellFlag::Action2) {
            const quint16 bit = flag == TCellFlag::Action1 ? efAction1 : efAction2;
            // Sets or clears just this bit, leaving the other extended flags alone.
            prop->ExtFlags = value ? (prop->ExtFlags | bit) : (prop->ExtFlags & ~bit);
            return;
        }
        auto* object = dynamic_cast<TCellObject*>(prop->GetCellObject());
        if (!object)
            return;
        (flag == TCellFlag::NoRepeat ? object->NoRepeat : flag == TCellFlag::Dash ? object->Dash : object->CrossExt) =
            value;
    });
}

bool IsQueryFieldCell(TDesGridReport& grid, int col, int row)
{
    const TCellObject* object = CellObjectAt(grid, col, row);
    return object && object->Kind == ikQueryField;
}

void ToggleQueryField(TDesGridReport& grid)
{
    // The current cell alone sets the direction, so cells already of the target kind are written
    // again rather than flipped.
    const bool toConstants = IsQueryFieldCell(grid, grid.CurrentCol, grid.CurrentRow);
    ForSelectedCells(grid, [&](int col, int row) {
        TCellProp* prop = grid.GetCellProp(col, row);
        TCustomItem* item = prop ? prop->GetCellObject() : nullptr;
        if (!item)
            return;
        if (toConstants) {
            item->Kind = ikConstant;
            // The table number is dropped here: a field of table 3 turned into a constant and back
            // comes out with table 1.
            item->TableID = 0;
        } else {
            item->Kind = ikQueryField;
            item->FieldName = prop->Text.trimmed();
            // Keeps a number that is already positive: 0 becomes 1, 3 stays 3.
            item->TableID = qMax(item->TableID, 1);
        }
    });
}

void SetSelectedTableNumber(TDesGridReport& grid, int table)
{
    if (table < 1)
        return;
    ForSelectedCells(grid, [&](int col, int row) {
        if (TCustomItem* item = CellItem(grid, col, row))
            item->TableID = table;
    });
}

// Only the cell text is upper-cased for the comparison, so the caller must pass the name in upper
// case already. Cells are searched first, then group keys, then data sets, stopping at the first
// use.
bool GridUsesName(TDesGridReport& grid, const QString& upperName)
{
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int col = 1; col < grid.ColCount(); ++col) {
            const TCellProp* prop = grid.FindCellProp(col, row);
            const TCustomItem* item = prop ? prop->CellObject() : nullptr;
            // A variable cell names its variable in its text, so the text is compared as a whole,
            // apart from outer spaces.
            if (item && item->Kind == ikVariable && prop->Text.trimmed().toUpper() == upperName)
                return true;
            if (item && item->UsesName(upperName))
                return true;
        }
    if (grid.GroupKeys()->UsesName(upperName))
        return true;
    // The data sets belong to the owning form. When the owner does not implement IReportForm, only
    // the sheet itself is searched.
    auto* form = dynamic_cast<IReportForm*>(grid.Owner());
    TDocFormCollection* dataSets = form ? form->GetDataSetItems() : nullptr;
    for (int i = 0; dataSets && i < dataSets->Count(); ++i)
        if (const auto* block = dataSets->ItemAs<TCustomDestExpr>(i); block && block->UsesName(upperName))
            return true;
    return false;
}
