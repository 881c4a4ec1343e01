/*
 * Sorting is done by the query: the ordering of the select is rewritten and the data set reopened.
 * The grid's SortColumn carries the state from one click to the next, passing through
 * OrderSelectByColumn as the marker and back.
 */
#include "shared/grids/GridSort.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/DBLocateGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <cstdlib>

QString OrderSelectByColumn(const QString& select, const QString& fieldName, int column, int& marker)
{
    QString clause = QStringLiteral(" order by ") + fieldName;
    // For column 3 a marker of 0 becomes 3, ascending; the next click adds desc and gives -3; the
    // one after orders ascending again and returns to 3.
    if (std::abs(marker) != column) {
        marker = column;
    } else {
        if (marker > 0)
            clause += QStringLiteral(" desc");
        marker = -marker;
    }
    const qsizetype order = select.indexOf(QLatin1String(" order by"), 0, Qt::CaseInsensitive);
    return (order < 0 ? select : select.left(order)) + clause;
}

void SortGridByColumn(TDBLocateGrid& grid, int columnIndex, const std::function<void(TkvIBDataSet&)>& save)
{
    if (columnIndex < 0)
        columnIndex = grid.SelectedIndex();
    auto* dataSet = grid.DataSource() ? dynamic_cast<TkvIBDataSet*>(grid.DataSource()->DataSet()) : nullptr;
    if (!dataSet || columnIndex < 0 || columnIndex >= grid.Columns().Count() ||
        grid.Columns()[columnIndex]->FieldName().trimmed().isEmpty())
        return;
    // Columns made from the fields go when the data set closes: the field name is taken first.
    const QString fieldName = grid.Columns()[columnIndex]->FieldName();
    if (save)
        save(*dataSet);
    dataSet->Close();
    int marker = grid.SortColumn;
    // Columns count from 1 in the marker because 0 means unsorted and has no sign. The call also
    // updates marker, which is stored next.
    dataSet->SelectSQL().SetText(OrderSelectByColumn(dataSet->SelectSQL().Text(), fieldName, columnIndex + 1, marker));
    grid.SortColumn = static_cast<qint16>(marker);
    dataSet->Open();
}
