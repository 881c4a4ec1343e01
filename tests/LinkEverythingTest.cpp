// A module window shows a data grid beside a report sheet: both grids' headers in one unit and
// both libraries in one program.

#include "platform/data/DataSource.h"
#include "platform/ui/DBGrid.h"
#include "report/grid/ui/CustomRepGrid.h"
#include "shared/data/kvMemoryData.h"

#include <QHBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

TEST(LinkEverything, DataGridBesideAReportSheet)
{
    TkvMemoryData table;
    table.FieldDefs().Add("N", ftInteger);
    table.Open();
    TDataSource source(&table);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* grid = new TDBGrid(&window);
    grid->SetDataSource(&source);
    auto* sheet = new TCustomRepGrid(&window);
    layout->addWidget(grid);
    layout->addWidget(sheet);
    window.show();
    EXPECT_TRUE(grid->isVisible());
    EXPECT_TRUE(sheet->isVisible());
}
