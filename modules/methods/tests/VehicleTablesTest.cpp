// The read-only windows of the specific emissions of road machines and vehicles: each shows only
// the rows of its table number and category range, the road machines' warm-up window switches to
// the cold values and back, and the reference menus and Show tasks open them.

#include "BooksFixture.h"

#include "modules/methods/ui/KlSprDM.h"
#include "modules/methods/ui/VehicleTableForms.h"

#include "shared/grids/KVGrid.h"

#include <QComboBox>
#include <QMenu>

namespace vehicle_tables {

// The fixture fills TOTRZVSPR with 104 rows, 4 table numbers by 13 categories by 2 engine types,
// so a window that filters too loosely shows too many rows.
class VehicleTablesTest : public BooksDatabase
{
public:
    void SetUp() override
    {
        BooksDatabase::SetUp();
        // every table number for a road machine and a category at each end of every vehicle group
        QStringList rows;
        // Category 5 stands for the road machines; the others are pairs, 10 and 15, 16 and 20 and
        // so on, each the two ends of a vehicle group. CO encodes its row, 205 for table 2 and
        // category 5, and CO_X is its negative, so a value read from a grid tells both the row and
        // the column it came from.
        for (int table = 1; table <= 4; ++table)
            for (int cat : {5, 10, 15, 16, 20, 21, 25, 26, 30, 31, 35, 36, 40})
                for (int engine : {0, 1})
                    db->Exec(QStringLiteral("insert into TOTRZVSPR (TABLENUM, CAT, TIPDV, CO, CO_X) values (%1, %2, %3, %4, %5)")
                                 .arg(table)
                                 .arg(cat)
                                 .arg(engine)
                                 .arg(table * 100 + cat)
                                 .arg(-(table * 100 + cat)));
        db->Transaction().Commit();
    }
    void TearDown() override
    {
        // Rows left over would double the counts of the next test.
        db->Exec(QStringLiteral("delete from TOTRZVSPR"));
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }
};

TEST_F(VehicleTablesTest, EachWindowShowsOnlyItsTableNumberAndCategories)
{
    ASSERT_EQ(VehicleTables().size(), 22u);
    for (const TVehicleTable& table : VehicleTables()) {
        TToTrSprForm window(nullptr, table);
        TkvIBDataSet* rows = window.kvDataSet;
        // Vehicle categories start at 10 in the seeded rows, so a range that ends below 10 belongs
        // to the road machines.
        const bool machines = table.LastCategory < 10;
        // machines: category 5 with engine type 0; vehicles: two categories, two engine types
        int count = 0;
        for (rows->First(); !rows->Eof(); rows->Next(), ++count) {
            const int cat = rows->FieldByName(QStringLiteral("CAT"))->AsInteger();
            EXPECT_EQ(rows->FieldByName(QStringLiteral("TABLENUM"))->AsInteger(), table.TableNum) << table.Item;
            EXPECT_TRUE(cat >= table.FirstCategory && cat <= table.LastCategory) << table.Item << " " << cat;
        }
        // The checks in the loop pass on an empty window too; the count makes sure rows were
        // found. A vehicle range holds two seeded categories with two engine types each, 4 rows,
        // while a machine window keeps only one of the two engine types.
        EXPECT_EQ(count, machines ? 1 : 4) << table.Item;
        EXPECT_FALSE(rows->CanEdit || rows->CanInsert || rows->CanDelete) << table.Item;
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(table.Caption));
    }
}

TEST_F(VehicleTablesTest, ColumnsFollowTheKindOfOperation)
{
    // The item name picks the table description, and the result is dereferenced unchecked, so the
    // names used here must exist. The operation decides the unit: grams per minute when idling,
    // grams per kilometre on the run.
    TToTrSprForm idling(nullptr, *FindVehicleTable(QStringLiteral("DorMItem4")));
    EXPECT_EQ(idling.KVGrid->Column(2)->Title(), QStringLiteral("CO"));
    EXPECT_EQ(idling.KVGrid->Column(5)->FullName, QStringLiteral("Удельный выброс C, г/мин"));
    TToTrSprForm run(nullptr, *FindVehicleTable(QStringLiteral("ToTrSpr25Item")));
    EXPECT_EQ(run.KVGrid->Column(0)->Title(), QStringLiteral("Рабочий объем ДВС, л"));
    EXPECT_EQ(run.KVGrid->Column(2)->FullName, QStringLiteral("Пробеговый выброс CO, г/км"));
    // The seventh column is soot, which the window for the older cars below leaves out.
    EXPECT_EQ(run.KVGrid->Columns().Count(), 7);
    TToTrSprForm oldCars(nullptr, *FindVehicleTable(QStringLiteral("ToTrSpr21Item")));
    EXPECT_EQ(oldCars.KVGrid->Columns().Count(), 6);   // no soot before 1994
}

TEST_F(VehicleTablesTest, TheWarmUpWindowOfRoadMachinesSwitchesToTheColdValuesAndBack)
{
    TToTrSprForm window(nullptr, *FindVehicleTable(QStringLiteral("ToTrSpr2Item")));
    ASSERT_NE(window.PeriodBox, nullptr);
    EXPECT_EQ(window.PeriodBox->currentText(), QStringLiteral("Теплый"));
    // The switch binds the columns to other fields of the same row: the window has a single row,
    // category 5 of table 2, so CO goes from 205 to -205 and back.
    window.PeriodBoxClick(1);
    EXPECT_EQ(window.KVGrid->Column(2)->Field()->AsInteger(), -205);
    EXPECT_EQ(window.KVGrid->Column(6)->FieldName(), QStringLiteral("SO2_X"));
    window.PeriodBoxClick(0);
    EXPECT_EQ(window.KVGrid->Column(2)->Field()->AsInteger(), 205);
    TToTrSprForm start(nullptr, *FindVehicleTable(QStringLiteral("ToTrSpr1Item")));
    // A window without cold values has no period box at all, so code that uses PeriodBox must
    // expect null.
    EXPECT_EQ(start.PeriodBox, nullptr);
}

TEST_F(VehicleTablesTest, TheMethodsMenusOfferTheirTables)
{
    auto* menus = dynamic_cast<TKlSprDM*>(KlSprDM());
    // The cast gives null if the module is of another class; the assertion stops the test before
    // the pointer is used.
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->GetReferenceMenu(28)->actions().size(), 15);
    EXPECT_EQ(menus->GetReferenceMenu(30)->actions().size(), 12);
    // The counts above don't show which entries exist, so a few items are also looked up by name.
    for (const char* item : {"DorMItem1", "DorMItem4", "ToksItem1", "ToksItem12", "ToTrSpr217Item"})
        EXPECT_NE(menus->Item(QLatin1String(item)), nullptr) << item;
}

}   // namespace vehicle_tables
