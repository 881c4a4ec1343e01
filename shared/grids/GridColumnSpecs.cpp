/*
 * Turns a table of column descriptions into grid columns, and sizes one column from the space the
 * rest leave.
 */
#include "shared/grids/GridColumnSpecs.h"

#include "shared/grids/KVGrid.h"

void AddGridColumns(TKVGrid* grid, std::initializer_list<TGridColumnSpec> columns)
{
    for (const TGridColumnSpec& spec : columns) {
        // The unchecked cast relies on a TKVGrid's collection creating TkvColumn objects, the type
        // that has FullName.
        auto* column = static_cast<TkvColumn*>(grid->Columns().Add(QString::fromUtf8(spec.Field)));
        column->SetTitle(QString::fromUtf8(spec.Title));
        column->FullName = QString::fromUtf8(spec.FullName);
        column->SetWidth(spec.Width);
    }
}

void SetGridColumns(TKVGrid* grid, std::initializer_list<TGridColumnSpec> columns)
{
    grid->Columns().Clear();
    AddGridColumns(grid, columns);
}

void StretchColumn(TKVGrid* grid, int stretched, int margin)
{
    // Hidden columns count here too, and stretched must be an existing index.
    int others = 0;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (i != stretched)
            others += grid->Columns()[i]->Width();
    grid->Columns()[stretched]->SetWidth(qMax(60, grid->viewport()->width() - others - margin));
}
