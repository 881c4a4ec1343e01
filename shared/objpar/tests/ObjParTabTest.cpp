/*
 * Checks the parameter table through its dataset: texts are set on fields without the cell editor
 * and the results are read back with GetObjParValue. The fixture's tests share one database with
 * object 900 of type 80, and each creates its own table and binds it through open. Stored values
 * stay between tests, so the first one, which expects no fuel chosen yet, has to run before the
 * one that stores it. The demo test stands apart: it builds a database from the demo scripts and
 * can also save a picture of the table.
 */
#include "shared/objpar/ObjParTab.h"

#include "platform/data/Field.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/objpar/ObjParGrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QTabBar>
#include "shared/objpar/tests/ObjParFixture.h"

#include <gtest/gtest.h>

namespace {

// The table is not a member here, so a test can attach a callback before the rows are first opened
// or place the table in a host widget.
class ObjParTabTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The ID 0 link defines two value columns, VAL and VAL2. Parameter 3 depends on parameter
        // 2 through CHECKID and CHECKVAL: it shows when the stored fuel is '1', the zero-based
        // number of the second line in 'Газ\nМазут'.
        db = OpenObjParDatabase({
            "insert into SPROBJTASK (TASK, NAME, MAINTASK, ORD) values (20, 'Паспорт', null, 1)",
            "insert into SPROBJTASK (TASK, NAME, MAINTASK, ORD) values (21, 'Оборудование', 20, 1)",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (900, null, 80, 'Котёл')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, PREC, NKEI, DEFVAL) values (80, 1, 'Мощность', 2, 1, 'МВт', '2,5')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, LISTSTR) values (80, 2, 'Топливо', 6, 'Газ\nМазут')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (80, 3, 'Резерв', 1)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE) values (80, 4, 'Дата проверки', 4)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, NAME, GR, IND) values (20, 80, 0, 'Факт=VAL;Норма=VAL2', 0, 0)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (20, 80, 1, 1, 0, 1)",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (20, 80, 2, 2, 0, 2)",
            // shown only for fuel oil
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND, CHECKID, CHECKVAL) values (20, 80, 3, 3, 0, 3, 2, '1')",
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (20, 80, 4, 4, 0, 4)",
        });
    }
    static void TearDownTestSuite() { CloseObjParDatabase(db); }
    // The setters alone fill the rows; the tests read Obj_par straight afterwards without calling
    // OpenParamTab.
    void open(TObjParTab& table)
    {
        table.SetMainTask(QStringLiteral("20"));
        table.SetObjectID(QStringLiteral("900"));
        table.SetVariant(QStringLiteral("0"));
        table.SetObjType(80);
        table.resize(700, 300);
    }
    // Walks the whole dataset and leaves it at the end, so callers must locate a row before
    // reading fields again.
    static QStringList names(TkvIBDataSet& rows)
    {
        QStringList shown;
        for (rows.First(); !rows.Eof(); rows.Next())
            shown << rows.FieldByName(QStringLiteral("NAME"))->AsString();
        return shown;
    }
    static bool locate(TkvIBDataSet& rows, int parameter)
    {
        return rows.Locate(QStringLiteral("LLID"), parameter, {});
    }

    static TempDatabase* db;
};

TempDatabase* ObjParTabTest::db = nullptr;

TEST_F(ObjParTabTest, RowsOfTheTypeShowWithTheirValueColumnsAndConditions)
{
    TObjParTab table;
    open(table);
    TkvIBDataSet& rows = *table.Obj_par();
    EXPECT_EQ(table.TaskTab->count(), 0);   // a single subtask gives no tabs
    EXPECT_EQ(table.GetCurrentTask(), "20");
    // Parameter 3 is missing because no fuel is stored yet, so its condition is not met.
    EXPECT_EQ(names(rows), (QStringList{"Мощность", "Топливо", "Дата проверки"}));
    EXPECT_TRUE(table.ParGrid->Column(3)->Visible());
    EXPECT_EQ(table.ParGrid->Column(4)->Title(), "Норма");
    // Only two value columns are defined, in grid columns 3 and 4, so the next one stays hidden.
    EXPECT_FALSE(table.ParGrid->Column(5)->Visible());
    // Value columns count from 0, so 1 is the second, bound to VAL2. Its value index is 3, which
    // matches the SVAL3 field and index 3 in the next test.
    EXPECT_EQ(table.ColumnValueIndex(1), 3);

    // Becoming current created the default values of the first row.
    ASSERT_TRUE(locate(rows, 1));
    // The default is created by queued work, so it can be read only after the events have run.
    // DEFVAL '2,5' is stored with a point, while the memo shows it as it was written.
    QCoreApplication::processEvents();
    EXPECT_EQ(GetObjParValue(QStringLiteral("900"), 80, 1, 0, 0, 1), "2.5");
    EXPECT_EQ(rows.FieldByName(QStringLiteral("SVAL1"))->AsString(), "2.5");
    EXPECT_TRUE(table.Memo1->toPlainText().contains("Значение по умолчанию: 2,5"));
}

TEST_F(ObjParTabTest, TypedValuesAreStoredInTheFormOfTheirKind)
{
    TObjParTab table;
    QStringList changed;
    table.SetOnParamChanged([&](const QString& uid) { changed << uid; });
    open(table);
    TkvIBDataSet& rows = *table.Obj_par();

    // The index is the value index passed to GetObjParValue and belongs to the same column as the
    // field: 1 for SVAL1, 3 for SVAL3.
    struct Case { int parameter; const char* field; const char* typed; int index; const char* stored; const char* shown; };
    // 3,14 keeps its full precision in storage and is rounded only for display, to 3.1 under PREC
    // 1. An unfinished "7," is completed to 7.0 before it is stored.
    const Case cases[] = {
        {1, "SVAL1", "3,14", 1, "3.14", "3.1"},
        {1, "SVAL3", "7,", 3, "7.0", "7.0"},
        {2, "SVAL1", "мазут", 1, "1", "Мазут"},
        {4, "SVAL1", "01.06.2026", 1, "01.06.2026", "01.06.2026"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(locate(rows, c.parameter)) << c.parameter;
        rows.FieldByName(QString::fromLatin1(c.field))->SetText(QString::fromUtf8(c.typed));
        QCoreApplication::processEvents();
        EXPECT_EQ(GetObjParValue(QStringLiteral("900"), 80, c.parameter, 0, 0, c.index), QString::fromUtf8(c.stored)) << c.typed;
        // The row is located again so that the shown text is read from this parameter whatever
        // storing did to the current position.
        ASSERT_TRUE(locate(rows, c.parameter));
        EXPECT_EQ(rows.FieldByName(QString::fromLatin1(c.field))->AsString(), QString::fromUtf8(c.shown)) << c.typed;
    }
    // One notification for each of the four values stored.
    EXPECT_EQ(changed.size(), 4);

    // Fuel oil chosen: the conditioned row shows once the rows are opened again.
    table.OpenParamTab();
    EXPECT_EQ(names(rows), (QStringList{"Мощность", "Топливо", "Резерв", "Дата проверки"}));
}

// The picture docs/parameter-table.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/shared_objpar_tests --gtest_filter='*Demo*'
TEST(ObjParTabDemoTest, TheBoilerStackOfTheDemoSitePlanShowsItsParameters)
{
    TempDatabase demo;
    RunScriptFolder(demo.Database(), SourcePath(QStringLiteral("db/demo")));
    // Points the SQL helpers at the demo database. The inner block destroys the table before the
    // connection is reset to null and before the demo database itself goes.
    SetSqlDatabase(&demo.Database());
    {
        TObjParTab table;
        table.SetMainTask(QStringLiteral("1"));
        table.SetObjectID(QStringLiteral("1001"));
        table.SetVariant(QStringLiteral("0"));
        table.SetObjType(10);
        table.SetCaptionText(QStringLiteral("Параметрические показатели объекта Труба котельной"));
        table.resize(760, 330);
        table.show();
        table.ResizeColumns();
        TkvIBDataSet& rows = *table.Obj_par();
        int shown = 0;
        for (rows.First(); !rows.Eof(); rows.Next())
            ++shown;
        EXPECT_EQ(shown, 8);
        EXPECT_EQ(table.TabControl1->tabText(0), "Характеристики");
        // The counting loop ended past the last row, so the dataset is taken back before a field
        // is read.
        rows.First();
        EXPECT_EQ(rows.FieldByName(QStringLiteral("SVAL1"))->AsString(), "Организованный");

        const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS");
        if (!folder.isEmpty()) {
            // Pending layout and paint work is done first, so the picture shows the finished
            // table.
            QApplication::processEvents();
            table.grab().save(folder + QStringLiteral("/parameter-table.png"));
        }
    }
    SetSqlDatabase(nullptr);
}

}   // namespace

namespace {

TEST_F(ObjParTabTest, RowHelpCalculationDescriptionAndTheDockedViewToggle)
{
    // Set before the table opens, so that its rows are read with the help file and description in
    // place.
    ExecSQL(QStringLiteral("update SPROBJPAR set HELPFILE = 'kotel', HELPPATH = 'power', CALCDESC = 'Q=B*k' "
                           "where TYP = 80 and ID = 1"));
    // Declared before the table, so it is destroyed after it. A Qt parent deletes its remaining
    // children, and the table lives on the stack.
    QWidget host;
    host.resize(700, 600);
    host.setLayout(new QVBoxLayout);
    TObjParTab table;
    open(table);
    table.ManualDock(&host);
    host.show();
    TkvIBDataSet& rows = *table.Obj_par();
    // Row 2 has neither help nor description and gives the empty state to compare with row 1.
    ASSERT_TRUE(locate(rows, 2));
    EXPECT_FALSE(table.actSprav->isEnabled());
    EXPECT_EQ(table.Image1->maximumWidth(), 0);
    ASSERT_TRUE(locate(rows, 1));
    EXPECT_TRUE(table.actSprav->isEnabled());
    EXPECT_GT(table.Image1->maximumWidth(), 2);   // the description drawn as a formula

    // Docked by hand, the toggle switches the table to two thirds of the host and back.
    table.SetAutoDocing(false);
    // isHidden tells whether the button itself was hidden, whatever the state of its parents.
    EXPECT_FALSE(table.SpeedButton4->isHidden());
    table.ChangeView();
    QApplication::processEvents();
    // The host is 600 high, so two thirds are 600 / 3 * 2 = 400. The events before this let the
    // layout apply the new height.
    EXPECT_EQ(table.DocPanel->height(), 600 / 3 * 2);
    EXPECT_EQ(table.ViewState(), 1);
    table.ChangeView();
    EXPECT_EQ(table.ViewState(), 0);
    table.SetAutoDocing(true);
    EXPECT_TRUE(table.SpeedButton4->isHidden());
    // Returns the shared parameter rows to their seeded state, in which these three columns are
    // empty.
    ExecSQL(QStringLiteral("update SPROBJPAR set HELPFILE = null, HELPPATH = null, CALCDESC = null"));
}

}   // namespace
