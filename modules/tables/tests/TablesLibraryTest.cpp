// sludge.so and econsheet.so as the host loads them, driven through their exports.

#include "TablesTestSupport.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QDate>

namespace {

class TablesLibrary : public TablesFixture
{
};

// The same call answers by the form of its last argument: without a semicolon the expected text is
// <null>, and with one it is the task list, joined by CRLF with none at the end.
TEST_F(TablesLibrary, SludgeTaskListsAndYears)
{
    load("sludge");
    const auto numbers = bound<GetTaskNumbersFunc>("GetTaskNumbers");
    EXPECT_EQ(text(numbers("SYSDBA", "", "", "0000001", "2024", "50", "1")), "<null>");
    EXPECT_EQ(text(numbers("SYSDBA", "", "", "0000001", "2024", "50", "0;2")), "1\r\n2\r\n100\r\n200\r\n3");
    // An empty enterprise code changes two entries: 2 becomes 21 and 3 becomes 31, while 1, 100
    // and 200 stay as they are.
    EXPECT_EQ(text(numbers("SYSDBA", "", "", "", "2024", "50", "0;2")), "1\r\n21\r\n100\r\n200\r\n31");
    // Two four-digit years, each followed by CRLF, take 12 bytes and the terminating zero one
    // more, so 32 is enough.
    char years[32] = {};
    EXPECT_EQ(bound<GetTaskYearFunc>("GetTaskYear")(nullptr, nullptr, 0, 0, years), 1);
    // The expected years come from the clock, because the export is given no date.
    const int year = QDate::currentDate().year();
    EXPECT_EQ(QString::fromLatin1(years), QStringLiteral("%1\r\n%2\r\n").arg(year - 1).arg(year));
    // No ';': nothing opens and nothing connects.
    EXPECT_EQ(show(QStringLiteral("1"), "0000001", "50", folder.filePath(QStringLiteral("нет.fdb"))), 0);
    EXPECT_TRUE(Boxes.isEmpty());
}

TEST_F(TablesLibrary, SludgeOpensB2ReadOnly)
{
    load("sludge");
    bool readOnly = false;
    QString caption;
    // The first lambda runs while Show is still inside its modal window, so it only copies values
    // out; they are checked after the window has closed.
    const auto result = inNavigator(
        [&](TRF* navigator) {
            // A failed assertion leaves only this lambda. The navigator is still closed, and
            // readOnly keeps its false, so the check below fails as well.
            auto* grid = child<TKVGrid>(navigator, "KVGrid1");
            ASSERT_NE(grid, nullptr);
            readOnly = !static_cast<TkvIBDataSet*>(grid->DataSource()->DataSet())->CanEdit;
            caption = grid->window()->windowTitle();
        },
        [&] { return show(QStringLiteral("100;1;1")); });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(WaitWindowShown());
}

// The pits' navigator takes the sludge help, the waste help as instruction, and the villages for a
// given region.
TEST_F(TablesLibrary, SludgePitsNavigatorTakesItsHelpAndVillages)
{
    load("sludge");
    QString form, instruction;
    // Starts at a value that differs from the expected 1, so the test cannot pass unless the
    // navigator was really looked at.
    int village = -1;
    const auto result = inNavigator(
        [&](TRF* navigator) {
            form = navigator->HelpForm;
            instruction = navigator->HelpInstruction;
            village = navigator->Village;
        },
        [&] { return show(QStringLiteral("11;1")); });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(form.endsWith(QStringLiteral("help/sludge.chm`sludge2.htm"))) << qPrintable(form);
    EXPECT_TRUE(instruction.endsWith(QStringLiteral("help/waste.chm"))) << qPrintable(instruction);
    EXPECT_EQ(village, 1);
}

TEST_F(TablesLibrary, SludgeConnectionFailureStopsTheTask)
{
    load("sludge");
    // The semicolon makes this a task that connects. The same missing database gave 0 for the
    // plain "1" in the first test, and gives 1 here.
    EXPECT_EQ(show(QStringLiteral("100;1"), "0000001", "50", folder.filePath(QStringLiteral("нет.fdb"))), 1);
    // ASSERT rather than EXPECT, because first() on an empty list is undefined.
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes.first().startsWith(QStringLiteral("Ошибка|Ошибка баз данных:\n"))) << qPrintable(Boxes.first());
    EXPECT_FALSE(WaitWindowShown());
}

TEST_F(TablesLibrary, SludgePrintsB9ForTheRegionOfAnOkatoCode)
{
    auto connection = db->Connect();
    connection->Database.Open();
    connection->Transaction.StartTransaction();
    TIBSQL sql(&connection->Database);
    // The sheet row is stored under region 77, while the call below passes 45000000000. The row
    // can be found only if the code is translated through klreg. The stored 2375 is expected in
    // print as 2,375.
    for (const char* statement :
         {"insert into klreg (kod, name, okato) values ('77', 'Москва', '45000000000')",
          "insert into b0002 (kod, pnaz, snaz) values ('0000077', 'Общество \"Столичный завод\"', 'Завод')",
          "insert into econsheetzn (nt, np, nr, kodp, reg, year_, per, pzn, psum) "
          "values ('Б9', 1, 1, '0000077', '77', 2024, 0, '12', '2375')"}) {
        sql.SetSQL(QString::fromUtf8(statement));
        sql.ExecQuery();
    }
    // The library receives just the path of the database, and another connection sees these rows
    // only once they are committed.
    connection->Transaction.Commit();
    load("sludge");
    const QStringList lines = printed([&] {
        // A named variable keeps the bytes alive for the whole call, as constData() hands out a
        // bare pointer into them.
        const QByteArray path = ToWin1251(db->Path());
        answering([&] {
            return bound<ShowFunc>("Show")("SYSDBA", "", path.constData(), "0000077", "2024", "45000000000", "201;1");
        });
    });
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Общество \"Столичный завод\""))) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("2,375"))) << qPrintable(lines.join('\n'));
    EXPECT_FALSE(WaitWindowShown());
}

TEST_F(TablesLibrary, EconsheetListsItsPassportTasks)
{
    auto connection = db->Connect();
    connection->Database.Open();
    connection->Transaction.StartTransaction();
    TIBSQL sql(&connection->Database);
    // The extra row, code 8, is what the list must end with; the insert is committed so that the
    // library can read it.
    sql.SetSQL(QStringLiteral("insert into ekotab (kod, name, typetask, showtree, canoper) values (8, 'Другой', '1', '3', '0')"));
    sql.ExecQuery();
    connection->Transaction.Commit();
    load("econsheet");
    const QByteArray path = ToWin1251(db->Path());
    const auto numbers = bound<GetTaskNumbersFunc>("GetTaskNumbers");
    EXPECT_EQ(text(numbers("SYSDBA", "", path.constData(), "0000001", "2024", "50", "0;1")),
              "2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n10\r\n1\r\n80\r\n8");
    EXPECT_EQ(text(numbers("SYSDBA", "", path.constData(), "0000001", "2024", "50", "0")), "<null>");
    // A committed row cannot be rolled back, so the test deletes it and commits again.
    connection->Transaction.StartTransaction();
    sql.SetSQL(QStringLiteral("delete from ekotab where kod = 8"));
    sql.ExecQuery();
    connection->Transaction.Commit();
}

}   // namespace
