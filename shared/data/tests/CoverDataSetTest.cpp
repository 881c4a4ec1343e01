// The report engine's view of module data sets: fields, row steps and master-detail parameters,
// against a fresh database.

#include "shared/data/CoverDataSet.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/db/IBQuery.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// Counts the selects that run again without closing.
class TCountingDataSet : public TkvIBDataSet
{
public:
    using TkvIBDataSet::TkvIBDataSet;
    // Calls are counted from construction; opening the select does not count, so a freshly opened
    // detail still shows 0.
    int ReQueries = 0;
    // Points to a flag of the test, which must outlive the data set because the destructor writes
    // to it. Null means that nobody watches.
    bool* Freed = nullptr;
    ~TCountingDataSet() override
    {
        if (Freed)
            *Freed = true;
    }
    // The base call has to stay: it is what runs the select again, and without it a detail would
    // keep the rows of the previous master value.
    void ReQuery() override
    {
        ++ReQueries;
        TkvIBDataSet::ReQuery();
    }
};

// One database serves the whole suite. Its tables and rows are committed once before the first
// test, and a rollback after each test ends whatever transaction that test left behind.
class CoverDataSetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        db->Exec("create table COVER_M (ID integer not null, KOD varchar(10), NAME varchar(40), "
                 "NOTE blob sub_type text, constraint PK_COVER_M primary key (ID))");
        db->Exec("create table COVER_D (ID integer not null, KOD varchar(10), VAL integer, "
                 "constraint PK_COVER_D primary key (ID))");
        // The tables are committed before the inserts because Firebird does not let statements use
        // a new table while its creation is still uncommitted.
        db->Transaction().Commit();
        // The KOD column runs A, A, B, B, null in ID order, which gives a step to an equal value,
        // to another value and to null. COVER_D has two rows for A, one for B and none for null.
        for (const char* row : {"insert into COVER_M values (1, 'A', 'первый', 'строка 1\nстрока 2')",
                                "insert into COVER_M values (2, 'A', 'второй', null)",
                                "insert into COVER_M values (3, 'B', 'третий', null)",
                                "insert into COVER_M values (4, 'B', 'четвёртый', null)",
                                "insert into COVER_M values (5, null, 'пятый', null)",
                                "insert into COVER_D values (1, 'A', 10)",
                                "insert into COVER_D values (2, 'A', 11)",
                                "insert into COVER_D values (3, 'B', 20)"})
            db->Exec(row);
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }
    void TearDown() override { db->Transaction().EndTransaction(TTransactionAction::TARollback); }

    // Returns a closed data set as a bare pointer. The third constructor argument of TCoverDataSet
    // decides whether the cover frees it or the caller has to.
    static TCountingDataSet* select(const char* text)
    {
        auto* ds = new TCountingDataSet(&db->Database());
        ds->SelectSQL().SetText(QString::fromUtf8(text));
        return ds;
    }

    // The detail's VAL values of its current select.
    static QStringList detailValues(TCoverDataSet& detail)
    {
        QStringList values;
        // Starts at First(), so it can be called again on the same result, and leaves the detail
        // at its end.
        for (detail.First(); !detail.Eof(); detail.DataSet()->Next())
            values << detail.GetValue(QStringLiteral("VAL"));
        return values;
    }

    static TempDatabase* db;
};

TempDatabase* CoverDataSetTest::db = nullptr;

TEST_F(CoverDataSetTest, DetailFollowsItsMasterAndRunsAgainOnlyWhenTheValueChanges)
{
    TCoverDataSet master(select("select KOD, NAME from COVER_M order by ID"), 1, true);
    auto* detailSet = select("select VAL from COVER_D where KOD = :KOD order by ID");
    TCoverDataSet detail(detailSet, 2, true);
    master.AddDetail(&detail);
    EXPECT_EQ(detail.GetMaster(), &master);
    EXPECT_EQ(master.DetailCount(), 1);
    EXPECT_EQ(master.GetDetail(0), &detail);
    EXPECT_FALSE(master.UpdateParams());   // no master of its own

    // The master opens first, so the detail takes its KOD parameter from row 1: 'A' selects 10 and
    // 11.
    master.Open();
    detail.Open();
    EXPECT_FALSE(master.AllDetailsEof());
    EXPECT_EQ(detailValues(detail), QStringList({"10", "11"}));

    // Rows A, A, B, B, NULL: the detail runs again at the first B and at the NULL only.
    const std::vector<std::pair<QStringList, int>> expected = {
        {{"10", "11"}, 0}, {{"20"}, 1}, {{"20"}, 1}, {{}, 2}};
    // Row 1 was checked above, so the four entries stand for rows 2 to 5. Next() answers false
    // while it lands on a row and true once it runs past the last one. The count is compared
    // before the values are read, so it shows what the master's step alone did.
    for (const auto& [values, reQueries] : expected) {
        ASSERT_FALSE(master.Next());
        EXPECT_EQ(detailSet->ReQueries, reQueries) << master.GetValue(QStringLiteral("NAME")).toStdString();
        EXPECT_EQ(detailValues(detail), values);
    }
    EXPECT_TRUE(master.AllDetailsEof());
    EXPECT_TRUE(master.Next());
    EXPECT_EQ(detailSet->ReQueries, 2);   // reaching the end leaves the details alone
}

TEST_F(CoverDataSetTest, ADetailOpenedAfterItsMasterMovedTakesTheMastersValue)
{
    TCoverDataSet master(select("select KOD from COVER_M order by ID"), 1, true);
    TCoverDataSet detail(select("select VAL from COVER_D where KOD = :KOD order by ID"), 2, true);
    master.AddDetail(&detail);
    // The master passes A, A and B while the detail is still closed. The detail must therefore
    // fetch the value when it opens; a parameter kept from row 1 would give 10 and 11 instead of
    // 20.
    master.Open();
    master.Next();
    master.Next();   // B
    detail.Open();
    EXPECT_EQ(detailValues(detail), QStringList({"20"}));
}

TEST_F(CoverDataSetTest, DataSetWithoutParameterInterfaceIsClosedAndOpenedAndItsFieldsStayUsable)
{
    auto* query = new TIBQuery(&db->Database());
    query->SQL().SetText(QStringLiteral("select KOD, NAME from COVER_M order by ID"));
    // The handlers capture these counters by reference. They are declared before the cover that
    // owns the query, so they still exist if freeing the query fires a handler.
    int opens = 0, closes = 0;
    query->AfterOpen = [&](TDataSet*) { ++opens; };
    query->AfterClose = [&](TDataSet*) { ++closes; };
    TCoverDataSet master(select("select KOD from COVER_M order by ID"), 1, true);
    TCoverDataSet cover(query, 2, true);
    master.AddDetail(&cover);

    cover.Open();
    IRepField* name = cover.FieldByName(QStringLiteral("NAME"));
    ASSERT_NE(name, nullptr);
    // The cover has a master here, yet the answer is false, because a plain TIBQuery offers no way
    // to set parameters through the cover.
    EXPECT_FALSE(cover.UpdateParams());
    cover.Next();
    EXPECT_EQ(name->GetFieldText(), QStringLiteral("второй"));

    // Closing and opening makes new default fields; the field object finds the new one.
    cover.Reopen();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(name->GetFieldText(), QStringLiteral("первый"));
    // Asking again after the reopen, and in another case, returns the same object, so a pointer
    // held by a report stays good across Reopen().
    EXPECT_EQ(cover.FieldByName(QStringLiteral("name")), name);

    // This close brings the count to 2. Reopen() then adds an open but no further close.
    query->Close();
    cover.Reopen();   // a closed data set is opened
    EXPECT_EQ(opens, 3);
    EXPECT_EQ(closes, 2);
}

TEST_F(CoverDataSetTest, NextDiffersLooksAheadAndComesBack)
{
    TCoverDataSet cover(select("select KOD, NAME from COVER_M where ID <= 4 order by ID"), 1, true);
    cover.Open();
    const QString kod = QStringLiteral("KOD");
    // NextDiffers compares the given value with the row after the current one. From row 1 it sees
    // the A of row 2, so A gives false and B gives true; a field that does not exist gives false.
    EXPECT_FALSE(cover.NextDiffers(kod, QStringLiteral("A")));   // row 2 is A too
    EXPECT_EQ(cover.GetValue(QStringLiteral("NAME")), QStringLiteral("первый"));
    EXPECT_TRUE(cover.NextDiffers(kod, QStringLiteral("B")));
    EXPECT_FALSE(cover.NextDiffers(QStringLiteral("MISSING"), QStringLiteral("x")));
    EXPECT_EQ(cover.GetValue(QStringLiteral("NAME")), QStringLiteral("первый"));

    cover.Next();
    cover.Next();
    cover.Next();   // the last row
    // The current row holds B, but there is no row after it, and that counts as no difference.
    // Asking twice shows that looking past the end leaves the cover usable.
    EXPECT_FALSE(cover.NextDiffers(kod, QStringLiteral("A")));
    EXPECT_EQ(cover.GetValue(QStringLiteral("NAME")), QStringLiteral("четвёртый"));
    EXPECT_FALSE(cover.NextDiffers(kod, QStringLiteral("A")));   // at the end
}

TEST_F(CoverDataSetTest, FieldsAnswerByNameInAnyCaseAndMissingOnesGiveEmptyAnswers)
{
    bool freed = false;
    auto* ds = select("select ID, NAME, NOTE from COVER_M order by ID");
    ds->Freed = &freed;
    {
        // True hands the data set to the cover, which frees it when this block ends; the flag is
        // checked right after.
        TCoverDataSet cover(ds, 7, true);
        cover.Open();
        // The label is set after opening, since the default fields exist only while the data set
        // is open.
        ds->FieldByName("NAME")->SetDisplayLabel(QStringLiteral("Наименование"));

        IRepField* name = cover.FieldByName(QStringLiteral("name"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(cover.FieldByName(QStringLiteral("NaMe")), name);
        // The field reports its own spelling, not the one it was asked for with.
        EXPECT_EQ(name->GetFieldName(), QStringLiteral("NAME"));
        EXPECT_EQ(name->GetDataSetNumber(), 7);
        EXPECT_EQ(cover.GetLabel(QStringLiteral("NAME")), QStringLiteral("Наименование"));
        EXPECT_EQ(cover.GetValue(QStringLiteral("NOTE")), QStringLiteral("строка 1\nстрока 2"));
        // Lengths count characters, not bytes: the six Cyrillic letters would be twelve bytes in
        // UTF-8.
        EXPECT_EQ(cover.ValueLength(QStringLiteral("NAME")), 6);
        QString copy;
        EXPECT_EQ(name->CopyFieldText(copy), 6);
        EXPECT_EQ(copy, QStringLiteral("первый"));

        EXPECT_EQ(cover.FieldByName(QStringLiteral("MISSING")), nullptr);
        EXPECT_EQ(cover.GetValue(QStringLiteral("MISSING")), QString());
        // A missing field answers with the requested name as its label, while its value is empty
        // and its length 0.
        EXPECT_EQ(cover.GetLabel(QStringLiteral("MISSING")), QStringLiteral("MISSING"));
        EXPECT_EQ(cover.ValueLength(QStringLiteral("MISSING")), 0);
        EXPECT_EQ(cover.GetHandle(), 0);
        cover.SetID(8);
        EXPECT_EQ(cover.GetID(), 8);
        EXPECT_TRUE(cover.AllDetailsEof());
    }
    EXPECT_TRUE(freed);

    freed = false;
    // With false the caller keeps ownership, so the flag stays down after the cover is gone and
    // the test deletes the data set itself.
    auto* kept = select("select ID from COVER_M");
    kept->Freed = &freed;
    { TCoverDataSet cover(kept, 1, false); }
    EXPECT_FALSE(freed);
    delete kept;
}

}   // namespace
