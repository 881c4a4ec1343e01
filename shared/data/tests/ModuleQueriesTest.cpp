// The data modules' small queries and the region trees over the embedded database.

#include "shared/data/BookmarkQuery.h"
#include "shared/data/DataModuleDocs.h"
#include "shared/data/ModuleQueries.h"
#include "shared/data/RegionTrees.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

// Each test gets a fresh database, so fixed keys never collide between tests. Query shares the
// transaction that Db.Exec uses and therefore sees its rows without a commit. It points into Db,
// so it must be declared after it and destroyed before it.
class ModuleQueriesTest : public ::testing::Test
{
protected:
    TempDatabase Db;
    TIBSQL Query{&Db.Database(), &Db.Transaction()};
};

TEST_F(ModuleQueriesTest, StatementsAndValues)
{
    const QString first = NewId(Query);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_NE(NewId(Query), first);
    // An empty statement is not run and counts as failure.
    EXPECT_FALSE(ExecSql(Query, QString()));
    Db.Exec(QStringLiteral("insert into B0002 (KOD, SNAZ) values ('0000001', 'Завод')"));
    // The result tells whether a row was touched, not whether the statement was valid: no row has
    // the code 'нет', so it is false. Setting SNAZ to itself below still touches one row and gives
    // true.
    EXPECT_FALSE(ExecSql(Query, QStringLiteral("update B0002 set SNAZ = ? where KOD = ?"),
                         {QStringLiteral("x"), QStringLiteral("нет")}));
    EXPECT_TRUE(ExecSql(Query, QStringLiteral("update B0002 set SNAZ = SNAZ where KOD = ?"), {QStringLiteral("0000001")}));
    EXPECT_EQ(GetSqlValue(Query, QString()), QString());
    EXPECT_EQ(GetEnterpriseShortName(Query, QStringLiteral("0000001")), QStringLiteral("Завод"));
    // For an unknown code one function returns a text fit for showing, the other an empty text, so
    // a caller that must detect a missing enterprise needs LoadEnterpriseShortName.
    EXPECT_EQ(GetEnterpriseShortName(Query, QStringLiteral("нет")), QStringLiteral("неизвестное предприятие"));
    EXPECT_EQ(LoadEnterpriseShortName(Query, QStringLiteral("нет")), QString());
}

TEST_F(ModuleQueriesTest, JournalRowFillsEveryColumnAndShowsItsNames)
{
    // These two rows supply the names the journal shows next to its codes: task '9200' and action
    // 1.
    Db.Exec(QStringLiteral("insert into ZARODAD_TASKS (ID, NAME) values ('9200', 'Реестр экспертиз')"));
    Db.Exec(QStringLiteral("insert into ZARODAD_ACTIONS (ID, NAME) values (1, 'Удаление')"));
    // written while all enterprises are shown: no enterprise code
    WriteJournalRecord(Query, {QStringLiteral("no name"), QStringLiteral("no name"), 2, QString(), QString(),
                               QStringLiteral("Удалена экспертиза"), QStringLiteral("9200"), QStringLiteral("EXPERT"),
                               QStringLiteral("17"), 1});
    // Joining with || gives null as soon as one part is null, so the full text also proves that no
    // column was left null. KODP and SNAZ must be empty texts, seen as the three bars after the
    // action type. The record's 2 arrives in APPTYPE and its final 1 in ACTION_TYPE.
    EXPECT_EQ(GetSqlValue(Query, QStringLiteral(
                                     "select iif(PDATE = CURRENT_DATE, 'today', '') || '|' || iif(PTIME is null, '', 'time') || '|' || PUSER || '|' || "
                                     "PCOMPUTER || '|' || NOTE || '|' || TASK || '|' || TABLE_NAME || '|' || WID || '|' || "
                                     "APPTYPE || '|' || ACTION_TYPE || '|' || KODP || '|' || SNAZ || '|' || TASK_NAME || "
                                     "'|' || ACTION_NAME from RIZOZUR_UVURE")),
              QStringLiteral("today|time|no name|no name|Удалена экспертиза|9200|EXPERT|17|2|1|||Реестр экспертиз|Удаление"));
}

TEST_F(ModuleQueriesTest, BookmarkWithoutTextRunsNothing)
{
    // A stored text of '0' is a bookmark with nothing to run; the values passed along are then
    // unused and the result is empty.
    Db.Exec(QStringLiteral("insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('zero', '0')"));
    const TBookmarkValues values{QStringLiteral("EXPERT_MAINID"), QStringLiteral("1")};
    EXPECT_EQ(RunBookmarkQuery(Db.Database(), Db.Transaction(), QStringLiteral("zero"), values), QString());
}

TEST_F(ModuleQueriesTest, RegionTreesRootAndLevels)
{
    for (const char* row : {"('77', 'Москва', 1)", "('77001', 'Район', 5)", "('77001001', 'Поселок', 8)"})
        Db.Exec(QStringLiteral("insert into KLREG (KOD, NAME, TIP) values ") + QString::fromUtf8(row));
    TRegionTreeScope scope;
    // An empty scope puts the country at the root with an empty key. The type 8 row is missing
    // because villages are off by default.
    TTreeText country = BuildRegionTreeText(Query, scope);
    EXPECT_EQ(country.Lines, (QStringList{QStringLiteral("Российская Федерация||"), QStringLiteral("\tМосква"),
                                          QStringLiteral("\t\tРайон")}));
    // Keys run parallel to Lines: the key at an index belongs to the line at the same index, so
    // both lists must have equal length.
    EXPECT_EQ(country.Keys, (QStringList{QString(), QStringLiteral("77"), QStringLiteral("77001")}));
    scope.VillageMode = 1;
    EXPECT_EQ(BuildRegionTreeText(Query, scope).Lines.last(), QStringLiteral("\t\t\tПоселок"));
    // With a region set the tree starts at that region, the country line goes, and each level
    // moves one tab to the left.
    scope.Region = QStringLiteral("77");
    EXPECT_EQ(BuildRegionTreeText(Query, scope).Lines,
              (QStringList{QStringLiteral("Москва"), QStringLiteral("\tРайон"), QStringLiteral("\t\tПоселок")}));

    Db.Exec(QStringLiteral("insert into KLOKATO (KOD, NAME, RAZDEL) values ('45000000000', 'Москва', 1)"));
    const TTreeText okato = BuildOkatoTreeText(Query, TRegionTreeScope{});
    EXPECT_EQ(okato.Lines.first(), QStringLiteral("Российская Федерация||"));
    // The stored code 45000000000 becomes the key "45".
    EXPECT_EQ(okato.Keys, (QStringList{QString(), QStringLiteral("45")}));
}

TEST_F(ModuleQueriesTest, DocumentsConnectionOnlyWithAPath)
{
    // Without a path Open neither connects nor raises, and the module stays usable as an
    // unconnected object.
    TDataModuleDocs none;
    none.Open(QString(), QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
    EXPECT_FALSE(none.MainDB.Connected());
    const auto account = Db.Connect();   // the account the test database takes
    TDataModuleDocs docs;
    docs.Open(Db.Path(), account->Database.UserName, account->Database.Password);
    // The values fill the question marks in order. The result is true because one row was
    // inserted, which the next query reads back.
    EXPECT_TRUE(docs.ExecSql(QStringLiteral("insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values (?, ?)"),
                             {QStringLiteral("d"), QStringLiteral("0")}));
    EXPECT_EQ(docs.GetSqlValue(QStringLiteral("select SELECT_TEXT from EXPERT_BOOKNARKS where ID = ?"), {QStringLiteral("d")}),
              QStringLiteral("0"));
    // A failing query gives an empty text instead of an exception.
    EXPECT_EQ(docs.GetSQL(QStringLiteral("select nothing from nowhere")), QString());
}
