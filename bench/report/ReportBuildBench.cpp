// Builds a report from an in-memory data set: a template of a page header, one detail row of C field
// cells and a footer of C totals, over R records; then saves the result as a report file. Prints the
// time of each step for 1,000 x 50 and 100,000 x 10, to show how the build grows with rows x cells.

#include "bench/OffscreenPlatform.h"

#include "report/form/CellObject.h"
#include "report/form/DesGridReport.h"
#include "report/form/DocRepForm.h"
#include "report/form/RepcoreGrid.h"

#include "shared/data/CoverDataSet.h"
#include "shared/data/kvMemoryData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Numbered from 1 like the grid's columns, so field index 0 of the data set is F1.
QString FieldName(int col)
{
    return QStringLiteral("F%1").arg(col);
}

TkvMemoryData* MakeData(int rows, int cols)
{
    auto* data = new TkvMemoryData;
    // The first column is a string of 20 characters, the others are floats without a size.
    for (int c = 1; c <= cols; ++c)
        data->FieldDefs().Add(FieldName(c), c == 1 ? ftString : ftFloat, c == 1 ? 20 : 0, false);
    data->Open();
    for (int r = 0; r < rows; ++r) {
        data->Append();
        data->Fields()[0]->SetAsVariant(QStringLiteral("Источник %1").arg(r));
        // Index c is field F(c+1). The values repeat every 97 rows: row 98 has 1 * 0.5 + 2 = 2.5
        // in F3.
        for (int c = 1; c < cols; ++c)
            data->Fields()[c]->SetAsVariant((r % 97) * 0.5 + c);
        data->Post();
    }
    // Appending leaves the cursor on the last record; this takes it back to the start.
    data->First();
    return data;
}

void MakeTemplate(TDesGridReport& grid, int cols)
{
    // Cells are filled from index 1, so both counts are one higher than the cells used: 51 columns
    // for 50 fields.
    grid.SetColCount(cols + 1);
    grid.SetRowCount(4);
    const quint8 kinds[] = {rkPageHeader, rkDetail, rkFooter};
    for (int row = 1; row <= 3; ++row)
        grid.GetRowType(row)->Kind = kinds[row - 1];
    for (int c = 1; c <= cols; ++c) {
        grid.SetCellText(c, 1, QStringLiteral("Графа %1").arg(c));
        // The detail and the footer row name the same fields; the footer sums them, except the
        // first column, which holds text.
        for (int row : {2, 3}) {
            grid.SetCellText(c, row, FieldName(c));
            auto* object = static_cast<TCellObject*>(grid.GetCellProp(c, row)->GetCellObject());
            object->Kind = ikQueryField;
            object->FieldName = FieldName(c);
            object->TableID = 1;
            if (row == 3 && c > 1)
                object->Aggregate = TCellObject::agSum;
        }
    }
}

void Run(int rows, int cols, const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    TkvMemoryData* data = MakeData(rows, cols);
    const double fill = milliseconds(timer);

    TDocRepForm form;
    MakeTemplate(*form.RepGrid, cols);
    // The template's cells carry the same 1 as their TableID.
    form.AddDataSet(std::make_unique<TCoverDataSet>(data, 1, true));
    TRepcoreGrid& result = *form.GetFirstGrid();
    result.Template = form.RepGrid;
    timer.restart();
    result.BuildReport(1);
    const double build = milliseconds(timer);

    timer.restart();
    const QString path = folder + QStringLiteral("/report-%1x%2.xml").arg(rows).arg(cols);
    form.SaveDocument(path, false);
    const double save = milliseconds(timer);

    // The cells counted are records times columns: 100,000 x 10 built in 2,000 ms is 2 us per
    // cell. Row 0 of the result is left out of the row count.
    std::printf("%6d rows x %2d columns: data %8.1f ms  build %8.1f ms (%5.2f us/cell, %d result rows)  save XML %8.1f ms\n",
                rows, cols, fill, build, build * 1000.0 / (double(rows) * cols), result.RowCount() - 1, save);
}

}   // namespace

int main(int argc, char** argv)
{
    ChooseOffscreenPlatformUnlessSet();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    // 50,000, 100,000 and 1,000,000 cells: if the build grows in proportion to the cells, the time
    // per cell stays level.
    Run(1000, 50, folder.path());
    Run(10000, 10, folder.path());
    Run(100000, 10, folder.path());
    return 0;
}
