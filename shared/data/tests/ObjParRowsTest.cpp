/*
 * Checks how an object's parameter rows are chosen for display and how their empty values get
 * filled. One database holds a parent object 800 and a child 801, the parameter reference and one
 * block header, and the tests run against the child. The functions under test find the database
 * through SetSqlDatabase, so it must be set before the first statement and cleared before the
 * database is deleted. Values written by one test stay for the next, so the tests keep to
 * parameters of their own or set the check value first.
 */
#include "shared/data/ObjParRows.h"

#include "platform/db/testing/TempDatabase.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/TabUtil.h"

#include <gtest/gtest.h>

namespace {

// These values match the fixture rows: task 5 of the block link, object 801 and its type 70.
const TObjParContext Tank{QStringLiteral("5"), QStringLiteral("801"), 70, 0};

class ObjParRowsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        SetSqlDatabase(&db->Database());
        // OBJSTR makes 800 the parent of 801 through ID1. LINKID 1 ties the child's parameter 3 to
        // the parent's parameter 1, whose value is the street.
        const char* fixture[] = {
            "insert into OBJSTR (ID, ID1, TYP) values (800, null, 69)",
            "insert into OBJSTR (ID, ID1, TYP) values (801, 800, 70)",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, KEI, DEFVAL) values (70, 1, 'Объём', 2, 113, '12,5')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, DEFVAL) values (70, 2, 'Марка', 3, 'нет')",
            "insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, LINKID) values (70, 3, 'Адрес', 3, 1)",
            // the block header row 10 is shown when parameter 4 is 1 or 2
            "insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, PARTYPE, CHECKID, CHECKVAL) values (5, 70, 10, 5, 11, 4, '1\n2')",
            "insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL, EI) values (800, 1, 69, 0, 0, 'ул. Речная', '')",
        };
        for (const char* sql : fixture)
            ASSERT_TRUE(ExecSQL(QString::fromUtf8(sql))) << sql;
    }
    static void TearDownTestSuite()
    {
        // The shared pointer is cleared first so that it never refers to a deleted database.
        SetSqlDatabase(nullptr);
        delete db;
    }
    // Writes parameter 4, which both the block header and the conditioned row look at. A null
    // pointer gives a null text, unlike "".
    static void setCheckValue(const char* value)
    {
        SetObjParValue(Tank.ObjId, Tank.ObjType, 4, 0, 0, 1, value ? QString::fromUtf8(value) : QString());
    }

    static TempDatabase* db;
};

TempDatabase* ObjParRowsTest::db = nullptr;

TEST_F(ObjParRowsTest, ConditionsShowRowsForTheListedValuesOfTheCheckParameter)
{
    // The last two values are the check parameter, 4, and its accepted values, one on a line.
    // Blanks around the stored value and letter case do not matter, so " 1 " and "да" both match,
    // while "2" and an empty value hide the row.
    const TObjParRowKey conditioned{20, 6, 70, -1, 3, 4, QStringLiteral("1\r\nДа")};
    struct Case { const char* value; bool shown; };
    const Case cases[] = {{" 1 ", true}, {"да", true}, {"2", false}, {"", false}};
    for (const Case& c : cases) {
        setCheckValue(c.value);
        // A filter remembers what it has read, so each value needs a new one.
        TObjParRowFilter filter(Tank);
        EXPECT_EQ(filter.Accept(conditioned), c.shown) << c.value;
    }
    TObjParRowFilter filter(Tank);
    EXPECT_TRUE(filter.Accept({21, 7, 70, -1, 3, -1, {}}));   // no condition
}

TEST_F(ObjParRowsTest, AHiddenBlockHidesItsMembersUntilTheRowsAreOpenedAgain)
{
    // The 10 makes this row a member of the block whose header is row 10. The row has no condition
    // of its own (-1), so only the block can hide it.
    const TObjParRowKey member{11, 6, 70, 10, 3, -1, {}};
    setCheckValue("");
    TObjParRowFilter filter(Tank);
    EXPECT_FALSE(filter.Accept(member));
    setCheckValue("2");
    EXPECT_FALSE(filter.Accept(member));   // remembered
    // "2" is among the block's accepted values, but the filter notices the change only after
    // Reset.
    filter.Reset();
    EXPECT_TRUE(filter.Accept(member));
}

TEST_F(ObjParRowsTest, ARowWithoutValuesGetsTheReferenceDefault)
{
    // The reference default '12,5' is stored with a point in all three value columns, and the unit
    // 113 is copied along with it.
    CreateDefaultValues(Tank, 70, 1, 0);
    EXPECT_EQ(GetFSQL(QStringLiteral("select VAL, VAL1, VAL2, EI from OBJ_PAR where ID = 801 and PARID = 1")),
              (QStringList{"VAL=12.5", "VAL1=12.5", "VAL2=12.5", "EI=113"}));
    SetObjParValue(Tank.ObjId, 70, 1, 0, 0, 1, QStringLiteral("40"));
    CreateDefaultValues(Tank, 70, 1, 0);   // a row that is there stays
    EXPECT_EQ(GetObjParValue(Tank.ObjId, 70, 1, 0, 0, 1), "40");

    CreateDefaultValues(Tank, 70, 2, 0);   // letters only: the values stay null
    // The count of 1 shows that the row itself is still created.
    EXPECT_EQ(GetIntSQL(QStringLiteral("select count(*) from OBJ_PAR where ID = 801 and PARID = 2 and VAL is null"), -1), 1);
}

TEST_F(ObjParRowsTest, EmptyValuesAreTakenOverFromTheParentsLinkedParameter)
{
    TakeParentValues(Tank, 70, 3);   // no value row: nothing to fill
    EXPECT_EQ(GetIntSQL(QStringLiteral("select count(*) from OBJ_PAR where ID = 801 and PARID = 3"), -1), 0);

    // Creates the row with only its second value, leaving the first one empty for the parent to
    // fill.
    SetObjParValue(Tank.ObjId, 70, 3, 0, 0, 2, QStringLiteral("свой"));
    // Parameter 3 links to parameter 1, so the first value comes from object 800. The second is
    // already set and is not overwritten.
    TakeParentValues(Tank, 70, 3);
    EXPECT_EQ(GetObjParValue(Tank.ObjId, 70, 3, 0, 0, 1), "ул. Речная");
    EXPECT_EQ(GetObjParValue(Tank.ObjId, 70, 3, 0, 0, 2), "свой");
}

}   // namespace
