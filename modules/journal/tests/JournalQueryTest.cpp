// The journal's select under a filter and under a calling module's condition, the filter dialog's
// lists and the clearing of a period, on the test database.

#include "TattlerFixture.h"

#include "modules/journal/core/JournalQuery.h"

#include "platform/db/FilterCondition.h"
#include "platform/db/IBSQL.h"

namespace tattler {

namespace {

// The period of most selects here; row 904 lies before it and is found only when the period starts
// in May.
const QDate June1(2024, 6, 1);
const QDate June30(2024, 6, 30);

// The IDs the select answers, in its order.
QStringList Ids(const TJournalQuery& query)
{
    // The statement text is set before the values, because parameters are looked up by their names
    // in it. A transaction must be running when the query is executed.
    TIBSQL sql(&DM->MainDB);
    DM->MainTR.EnsureStarted();
    sql.SetSQL(query.Sql);
    for (const auto& [name, value] : query.Values)
        sql.ParamByName(name).SetAsVariant(value);
    QStringList ids;
    for (sql.ExecQuery(); !sql.Eof(); sql.Next())
        ids.append(sql.FieldByName(QStringLiteral("ID")).AsString());
    return ids;
}

}   // namespace

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class JournalQueryTest : public TattlerFixture
{
};

TEST_F(JournalQueryTest, FilterNarrowsThePeriod)
{
    TJournalFilter filter;
    EXPECT_EQ(Ids(JournalSelect(June1, June30, filter, std::nullopt, QStringLiteral("PDATE"), false)),
              (QStringList{"901", "902", "903"}));
    filter.AppType = 2;
    // The last argument turns the order round, so 903 comes before 902.
    EXPECT_EQ(Ids(JournalSelect(June1, June30, filter, std::nullopt, QStringLiteral("PDATE"), true)),
              (QStringList{"903", "902"}));
    filter = {};
    filter.Task = QStringLiteral("5002");
    // The blanks around the code must not keep row 902 from being found.
    filter.Kodp = QStringLiteral(" 00000 ");
    filter.Action = 1;
    // An empty sort field is accepted as well.
    EXPECT_EQ(Ids(JournalSelect(June1, June30, filter, std::nullopt, QString(), false)), (QStringList{"902"}));
    filter = {};
    filter.Table = QStringLiteral("FEE");
    filter.User = QStringLiteral("ivanov");
    // Starting on 1 May brings in row 904, which the June period leaves out.
    EXPECT_EQ(Ids(JournalSelect(QDate(2024, 5, 1), June30, filter, std::nullopt, QStringLiteral("PTIME"), false)),
              (QStringList{"901", "904"}));
    // A sort field that is no column of the grid orders nothing and reaches no statement.
    EXPECT_FALSE(JournalSelect(June1, June30, {}, std::nullopt, QStringLiteral("1; drop"), false).Sql.contains("drop"));
}

TEST_F(JournalQueryTest, CallerConditionReplacesTheFilter)
{
    TJournalFilter filter;
    filter.AppType = 2;
    const TFilterCondition condition =
        ReadCallerCondition(DM->MainDB, QStringLiteral(" and TASK=5002 and KODP starting '0000001'"));
    // AppType 2 alone would find 902 and 903. The answer is 901, so the filter is dropped and not
    // combined with the condition, while the period still applies.
    EXPECT_EQ(Ids(JournalSelect(June1, June30, filter, condition, QStringLiteral("PDATE"), false)), (QStringList{"901"}));
    // A second statement is refused while the condition is being read, before any select is built;
    // so is a column that does not exist.
    EXPECT_THROW(ReadCallerCondition(DM->MainDB, QStringLiteral("and TASK=5002; delete from KLREG")),
                 EFilterConditionError);
    EXPECT_THROW(ReadCallerCondition(DM->MainDB, QStringLiteral("and NOSUCH = 1")), EFilterConditionError);
}

TEST_F(JournalQueryTest, ListsOfThePeriod)
{
    EXPECT_EQ(JournalListValues(*DM, TJournalList::Users, June1, June30), (QStringList{"ivanov", "petrov"}));
    // Each entry is the task number, a blank and the name, so a task without a name ends in the
    // blank.
    EXPECT_EQ(JournalListValues(*DM, TJournalList::Tasks, June1, June30), (QStringList{"2001 ", "5002 Плата"}));
    EXPECT_EQ(JournalListValues(*DM, TJournalList::Actions, June1, June30).size(), 3);
}

TEST_F(JournalQueryTest, ClearingDeletesThePeriodThenWritesItsRow)
{
    // Row 91 falls on the last day of the period and row 92 on the day after, which shows that the
    // end date is included.
    Exec({"insert into RIZOZUR_UVURE (ID, PDATE, TASK) values (90, '2024-07-02', '1')",
          "insert into RIZOZUR_UVURE (ID, PDATE, TASK) values (91, '2024-07-31', '1')",
          "insert into RIZOZUR_UVURE (ID, PDATE, TASK) values (92, '2024-08-01', '1')"});
    ClearJournalPeriod(*DM, QDate(2024, 7, 1), QDate(2024, 7, 31));
    EXPECT_EQ(Count("select count(*) from RIZOZUR_UVURE where PDATE between '2024-07-01' and '2024-07-31'"), 0);
    EXPECT_EQ(Count("select count(*) from RIZOZUR_UVURE where ID = 92"), 1);
    // The row about the clearing is dated today, outside the cleared July 2024. A period of one
    // whole month is named in the note by its month and year.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NOTE from RIZOZUR_UVURE where PDATE = current_date and TASK = "
                                             "'6001' and TABLE_NAME = 'RIZOZUR_UVURE' and ACTION_TYPE = 1")),
              QStringLiteral("Очищен журнал регистрации заИюль 2024 года"));
}

}   // namespace tattler
