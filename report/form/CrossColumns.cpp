/*
 * Turns one template column that shows a cross query's value into as many columns as the query
 * returns, and prepares such a query from its scheme item. The expansion finds the header and
 * detail rows, redirects row totals, then copies each value column with its headers and totals and
 * widens the titles above it. The column count and field names come from the query itself, so it
 * must know its columns before ExpandCrossColumns is called. The grid is changed in place, and the
 * layout found at the start is used throughout, since columns are inserted but rows are not.
 */
#include "report/form/CrossColumns.h"

#include "report/expr/DataSetItem.h"
#include "report/expr/RepDataIntf.h"
#include "report/form/CellObject.h"
#include "report/form/DesGridReport.h"
#include "report/form/ReportFormIntf.h"
#include "report/template/CellFunctions.h"

#include <vector>

namespace {

constexpr int SumFunction = 5;   // "Сумма"

// Items may name their field in the text alone, so the trimmed text stands in for an empty
// FieldName.
QString ItemFieldName(const TCustomItem& item)
{
    return item.FieldName.isEmpty() ? item.Text.trimmed() : item.FieldName;
}

bool IsCrossFieldKind(int kind)
{
    return kind == ikQueryField || kind == ikField || kind == ikCrossField;
}

// Row ranges include both ends. Grid rows are counted from 1 here, so 0 in a First field means
// that there is no such row.
struct TCrossLayout
{
    int HeaderFirst = 0;
    int HeaderLast = 0;
    int DetailFirst = 0;
    int DetailLast = 0;
    int CaptionRow = 0;
};

class TCrossExpansion
{
public:
    TCrossExpansion(TDesGridReport& grid, IReportForm& form) : grid_(grid), form_(form) {}

    void Run()
    {
        // ObjectAt skips covered cells, so the spans have to be current before the first search.
        grid_.RebuildSpans();
        FindLayout();
        if (layout_.DetailFirst == 0)
            return;
        // Has to come before the search: a renamed total no longer carries the name of a listed
        // value, so its column is not expanded as a cross column.
        MarkRowTotals();
        // Goes from right to left, because inserted columns shift just what lies to their right,
        // which has been handled already. Expanding column 5 leaves columns 1 to 4 where they
        // were.
        for (int col = grid_.ColCount() - 1; col >= 1; --col)
            for (int row = layout_.DetailFirst; row <= layout_.DetailLast; ++row)
                if (TCellObject* value = ObjectAt(col, row); value && IsCrossValue(*value)) {
                    if (ICrossQuery* query = QueryByID(value->TableID))
                        Expand(col, row, *value, *query);
                    // The topmost cross value decides for the whole column; Expand copies the
                    // detail rows below it.
                    break;
                }
        grid_.RebuildSpans();
    }

private:
    TCellObject* ObjectAt(int col, int row) const
    {
        const TCellProp* prop = grid_.FindCellProp(col, row);
        // Covered cells count as empty, so a merged area is handled once, through its master cell.
        return prop && !prop->IsCovered() ? dynamic_cast<TCellObject*>(prop->CellObject()) : nullptr;
    }

    int RowKind(int row) const
    {
        const TRowType* type = grid_.Rows().FindRowType(row);
        // A row without a type counts as a title, which lets WidenTitles pass through it.
        return type ? static_cast<int>(type->Kind) : static_cast<int>(rkTitle);
    }

    void FindLayout()
    {
        // With a title in row 1, a page header in 2, a group header in 3 and details in 4 and 5,
        // the header range is 2 to 3, the detail range 4 to 5, and the caption row 3.
        for (int row = 1; row < grid_.RowCount(); ++row) {
            const int kind = RowKind(row);
            if (kind == rkPageHeader || kind == rkGroupHeader) {
                layout_.HeaderFirst = layout_.HeaderFirst ? layout_.HeaderFirst : row;
                layout_.HeaderLast = row;
            } else if (kind == rkDetail) {
                layout_.DetailFirst = layout_.DetailFirst ? layout_.DetailFirst : row;
                layout_.DetailLast = row;
            }
        }
        layout_.CaptionRow = layout_.DetailFirst - 1;
        // If the cell in column 2 above the details is covered by a merged cell, the caption row
        // moves up to the row of its master.
        if (const TCellProp* prop = grid_.FindCellProp(2, layout_.CaptionRow); prop && prop->IsCovered())
            layout_.CaptionRow = prop->Master->Row;
    }

    const TDataSetItem* CrossItem(int id) const
    {
        TDocFormCollection* items = form_.GetDataSetItems();
        // The ID alone is not enough: the item must also have cross status. A form without an item
        // collection gives null.
        for (int i = 0; items && i < items->Count(); ++i)
            if (const auto* item = items->ItemAs<TDataSetItem>(i); item && item->ID == id && item->Status() == bsCross)
                return item;
        return nullptr;
    }

    bool IsCrossValue(const TCellObject& object) const
    {
        if (!IsCrossFieldKind(object.Kind))
            return false;
        const TDataSetItem* item = CrossItem(object.TableID);
        const TCustomItemCollection* values = item ? item->ValueList() : nullptr;
        // Names are compared in upper case on both sides, so the template and the query item may
        // differ in case.
        const QString name = ItemFieldName(object).toUpper();
        for (int i = 0; values && i < values->Count(); ++i)
            if (const auto* value = values->ItemAs<TCustomItem>(i); value && ItemFieldName(*value).toUpper() == name)
                return true;
        return false;
    }

    ICrossQuery* QueryByID(int id) const
    {
        for (const auto& dataSet : *form_.GetDataSetList())
            if (dataSet && dataSet->GetID() == id)
                if (auto* query = dynamic_cast<ICrossQuery*>(dataSet.get()))
                    return query;
        return nullptr;
    }

    // A "Сумма" value cell reads the row total the pivot gives.
    void MarkRowTotals()
    {
        // Runs from the first detail row to the end of the grid, so totals in the rows below the
        // details are redirected too.
        for (int row = layout_.DetailFirst; row < grid_.RowCount(); ++row)
            for (int col = 1; col < grid_.ColCount(); ++col)
                if (TCellObject* object = ObjectAt(col, row); object && object->Func == SumFunction && IsCrossValue(*object)) {
                    Rename(col, row, QStringLiteral("VFI_") + ItemFieldName(*object));
                    // The pivot has already added the row up, so the function is cleared and the
                    // cell becomes a plain field.
                    object->Func = 0;
                }
    }

    // Field name and visible text change together, because ItemFieldName falls back on the text.
    // The cell must already hold a TCellObject, as the cast is unchecked.
    void Rename(int col, int row, const QString& fieldName)
    {
        TCellProp* prop = grid_.GetCellProp(col, row);
        auto* object = static_cast<TCellObject*>(prop->GetCellObject());
        object->FieldName = fieldName;
        prop->Text = fieldName;
    }

    void CopyCell(int from, int to, int row, bool properties)
    {
        const TCellProp* source = grid_.FindCellProp(from, row);
        // Copying a column onto itself does nothing, so callers can start their loops at k = 0.
        if (!source || from == to)
            return;
        TCellProp* target = grid_.GetCellProp(to, row);
        if (properties) {
            target->Assign(*source);
            // Assign takes over the source cell as a whole, so the target's own position is put
            // back afterwards.
            target->Col = to;
            target->Row = row;
        }
        target->Text = source->Text;
        if (const TCustomItem* object = source->CellObject())
            target->GetCellObject()->Assign(*object);
    }

    void Expand(int col, int valueRow, TCellObject& value, ICrossQuery& query)
    {
        const int columns = query.GetColumnCount();
        // Looked up before the loop, because its first pass renames this very cell.
        const int valueIndex = query.IndexOfValueField(ItemFieldName(value));
        // The existing column serves as the first one, so one fewer is inserted: with four query
        // columns at column 3, new ones appear at 4, 5 and 6. They take the width of the original.
        for (int k = 1; k < columns; ++k) {
            grid_.InsertColumnAt(col + k);
            grid_.SetColWidth(col + k, grid_.GetColWidth(col));
        }
        std::vector<QString> labels;
        for (int k = 0; k < columns; ++k) {
            const int target = col + k;
            IRepField* field = query.CellField(k, valueIndex);
            labels.push_back(field ? field->GetFieldLabel() : QString());
            // The copy comes before the renaming, as it would otherwise overwrite the new field
            // name. A column without a field gets an empty label and keeps the copied name.
            CopyCell(col, target, valueRow, true);
            if (field)
                Rename(target, valueRow, field->GetFieldName());
            for (int row = valueRow + 1; row <= layout_.DetailLast; ++row)
                CopyCell(col, target, row, true);
        }
        // A query without columns leaves the template column, its headers and its totals as they
        // are.
        if (columns == 0)
            return;
        // Headers need the labels collected above, and totals read the field names just given to
        // the detail cells, so both follow the loop.
        CopyHeaders(col, columns, query.GetOrderText(), labels);
        CopyTotals(col, columns, valueRow, value.TableID);
        if (layout_.HeaderFirst)
            WidenTitles(col, columns - 1);
    }

    void CopyHeaders(int col, int columns, const QString& orderText, const std::vector<QString>& labels)
    {
        const auto copyHeader = [&](int row, bool byOrderField) {
            const TCellObject* source = ObjectAt(col, row);
            // Such a header keeps its single cell and is not repeated over the new columns. A cell
            // without an object still goes on, since it may become a caption.
            if (source && source->CrossExt)
                return;
            // From the last column: the cross column's own cell becomes a caption last.
            for (int k = columns - 1; k >= 0; --k) {
                CopyCell(col, col + k, row, true);
                TCellProp* prop = grid_.GetCellProp(col + k, row);
                auto* object = dynamic_cast<TCellObject*>(prop->CellObject());
                const int kind = object ? int(object->Kind) : int(ikNone);
                // In header rows, a cell becomes a caption if it names the order field. In a plain
                // caption row, an empty cell or a query field is enough. A missing object counts
                // as ikNone, which the first case rejects before it looks at the item.
                const bool caption = byOrderField
                    ? (kind == ikConstant || kind == ikQueryField || kind == ikCrossField) &&
                          ItemFieldName(*object).compare(orderText.trimmed(), Qt::CaseInsensitive) == 0
                    : kind == ikNone || kind == ikQueryField || (kind == ikConstant && prop->Text.isEmpty());
                if (!caption)
                    continue;
                prop->Text = labels[k];
                if (object) {
                    // The label is now fixed text, so the links to the field and its data set are
                    // removed.
                    object->Kind = ikConstant;
                    object->FieldName.clear();
                    object->TableID = 0;
                }
            }
        };
        if (layout_.HeaderFirst) {
            for (int row = layout_.HeaderFirst; row <= layout_.HeaderLast; ++row)
                copyHeader(row, true);
        } else if (layout_.CaptionRow >= 1) {
            // Without header rows, the row above the details serves instead; details starting in
            // row 1 leave no caption row.
            copyHeader(layout_.CaptionRow, false);
        }
    }

    void CopyTotals(int col, int columns, int valueRow, int crossID)
    {
        for (int row = layout_.DetailLast + 1; row < grid_.RowCount(); ++row) {
            const TCellObject* total = ObjectAt(col, row);
            // Totals of other data sets in the same column are left alone.
            if (!total || total->Aggregate == TCellObject::agNone || total->TableID != crossID)
                continue;
            for (int k = 0; k < columns; ++k) {
                CopyCell(col, col + k, row, k > 0);
                // Each total takes the field of the detail cell above it, so it adds up its own
                // cross column. This includes the first one, whose field was renamed as well.
                if (const TCellObject* detail = ObjectAt(col + k, valueRow))
                    Rename(col + k, row, ItemFieldName(*detail));
            }
        }
    }

    // Title cells over the cross column grow with it.
    void WidenTitles(int col, int added)
    {
        // Climbs from the row above the headers and stops at the first row that is not a title.
        for (int row = layout_.HeaderFirst - 1; row >= 1 && RowKind(row) == rkTitle; --row) {
            TCellProp* prop = grid_.FindCellProp(col, row);
            if (prop && prop->IsCovered())
                prop = prop->Master;
            if (!prop || (prop->Row != row && prop->GetRowSpan() > 0))
                continue;
            // A title merged over several rows is met once per row but widened in its master row
            // alone. With four query columns, three are added, so a span of 2 becomes 5.
            if (prop->Row == row)
                prop->SetColSpan(prop->GetColSpan() + added);
        }
    }

    TDesGridReport& grid_;
    IReportForm& form_;
    TCrossLayout layout_;
};

}   // namespace

void SetupCrossQuery(TDataSetItem& item, ICrossQuery& query)
{
    // Without selected values there is nothing to pivot, and the query is left untouched.
    const QString select = item.BuildSelectText(item.ValueList());
    if (select.isEmpty())
        return;
    const TCustomItemCollection* groups = item.GroupList();
    const auto* firstGroup = groups && groups->Count() > 0 ? groups->ItemAs<TCustomItem>(0) : nullptr;
    TQueryParams params;
    // Building the condition also fills params, so it must come before they are turned into
    // "name=value" strings. A parameter P with value 5 becomes "P=5".
    const QString where = item.WhereList() ? item.BuildWhereText(item.WhereList(), &params) : QString();
    QStringList values;
    for (const TQueryParam& param : params)
        values << param.Name + QLatin1Char('=') + param.Value;
    // Missing order, group or where lists are passed as empty strings. The first group's field
    // goes in separately, in addition to the text for all the groups.
    query.Setup(item.OrderList() ? item.BuildOrderText(item.OrderList()) : QString(), select,
                firstGroup ? firstGroup->FieldName : QString(), where, item.TableName,
                groups ? item.BuildOrderText(groups) : QString(), values);
}

void ExpandCrossColumns(TDesGridReport& grid, IReportForm& form)
{
    TCrossExpansion(grid, form).Run();
}
