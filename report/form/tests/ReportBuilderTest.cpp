// Building a report from a template and the data sets of a database: bands, two group levels with
// their totals, a master and its detail, variables, and the page bands.

#include "EmissionsFixture.h"

#include "report/form/DesGridReport.h"
#include "report/form/DocRepForm.h"
#include "report/form/RepcoreGrid.h"

#include "shared/data/CoverDataSet.h"
#include "shared/data/kvIBDataSet.h"

#include <gtest/gtest.h>

namespace {

class ReportBuilderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        LoadEmissions(*db);
    }
    static void TearDownTestSuite() { delete db; }

    // A viewer whose query callback runs every query of the template on the test database.
    void SetUp() override
    {
        form.QueryCallback = [this](const QString& query, int id, int) {
            auto* dataSet = new TkvIBDataSet(&db->Database());
            dataSet->SelectSQL().SetText(query);
            form.AddDataSet(std::make_unique<TCoverDataSet>(dataSet, id, true));
        };
    }

    // The texts of columns 1 to 4 of every result row.
    QStringList ResultRows()
    {
        TRepcoreGrid& grid = *form.GetFirstGrid();
        QStringList rows;
        for (int row = 1; row < grid.RowCount(); ++row) {
            QStringList cells;
            for (int col = 1; col <= 4; ++col)
                cells << grid.GetCellText(col, row);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    static TempDatabase* db;
    TDocRepForm form;
};

TempDatabase* ReportBuilderTest::db = nullptr;

TEST_F(ReportBuilderTest, GroupsTotalsMasterDetailAndVariables)
{
    form.AddVar(QStringLiteral("ПЕРИОД"), QStringLiteral("2025"));
    ASSERT_TRUE(form.LoadFile(EmissionsTemplate(), -1));
    EXPECT_EQ(ResultRows(), EmissionsReport());
    TRepcoreGrid& grid = *form.GetFirstGrid();
    EXPECT_EQ(grid.Rows().FindRowType(5)->Kind, rkDetail);
    EXPECT_EQ(grid.Rows().FindRowType(9)->Kind, rkGroupFooter);
}

}   // namespace
