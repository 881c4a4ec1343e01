// Building a report from a template and the data sets of a database: bands, two group levels with
// their totals, a master and its detail, variables, and the page bands.

#include "report/form/CellObject.h"
#include "report/form/DesGridReport.h"
#include "report/form/DocRepForm.h"
#include "report/form/RepcoreGrid.h"

#include "shared/data/CoverDataSet.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <gtest/gtest.h>

namespace {

class ReportBuilderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        db->Exec("create table REP_SRC (ID integer not null primary key, REGION varchar(20), FIRM varchar(20), "
                 "NAME varchar(30), AMOUNT integer)");
        db->Exec("create table REP_SUBST (ID integer not null primary key, SRC_ID integer, SUBST varchar(30), "
                 "VAL integer)");
        db->Transaction().Commit();
        for (const char* row : {"insert into REP_SRC values (1, 'Север', 'Завод А', 'Котельная', 10)",
                                "insert into REP_SRC values (2, 'Север', 'Завод А', 'Цех 1', 5)",
                                "insert into REP_SRC values (3, 'Север', 'Завод Б', 'Печь', 7)",
                                "insert into REP_SRC values (4, 'Юг', 'Завод В', 'Труба', 3)",
                                "insert into REP_SUBST values (1, 1, 'Оксид азота', 2)",
                                "insert into REP_SUBST values (2, 1, 'Сажа', 1)",
                                "insert into REP_SUBST values (3, 3, 'Оксид азота', 4)",
                                "insert into REP_SUBST values (4, 4, 'Диоксид серы', 1)"})
            db->Exec(row);
        db->Transaction().Commit();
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
    ASSERT_TRUE(form.LoadFile(SourcePath(QStringLiteral("report/form/tests/data/emissions.xml")), -1));
    const QStringList expected{
        "Выбросы за|2025||",
        "Район|Источник|Выброс|Вещество",
        "Север|||",
        "  Завод А |||",
        "|Котельная|10|",
        "|Оксид азота||2",
        "|Сажа||1",
        "|Цех 1|5|",
        "Итого по предприятию||15|3",
        "  Завод Б |||",
        "|Печь|7|",
        "|Оксид азота||4",
        "Итого по предприятию||7|4",
        "Итого по району||22|4",
        "Юг|||",
        "  Завод В |||",
        "|Труба|3|",
        "|Диоксид серы||1",
        "Итого по предприятию||3|1",
        "Итого по району||3|1",
        "Страница|1||",
        "Всего|8|25|8",
    };
    EXPECT_EQ(ResultRows(), expected);
    TRepcoreGrid& grid = *form.GetFirstGrid();
    EXPECT_EQ(grid.Rows().FindRowType(5)->Kind, rkDetail);
    EXPECT_EQ(grid.Rows().FindRowType(9)->Kind, rkGroupFooter);
}

}   // namespace
