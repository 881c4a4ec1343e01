#include "platform/db/FilterCondition.h"
#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/text/TextRoutines.h"

#include <gtest/gtest.h>

namespace {

TFilterNames KnownNames()
{
    TFilterNames names;
    names.IsColumn = [](const QString& column) {
        return QStringList{"KODP", "MODE", "ID", "NAME", "PQ", "KOD", "NUM"}.contains(column);
    };
    names.IsProcedureColumn = [](const QString& column) { return column == QLatin1String("SPISOKALLPRNAME.KODP"); };
    names.SourceColumns = [](const QString& source) {
        if (source == QLatin1String("SPISOKKR"))
            return QSet<QString>{"KODP", "NGDU"};
        if (source == QLatin1String("SPISOKLEVREG"))
            return QSet<QString>{"KODP"};
        return QSet<QString>();
    };
    names.Table = QStringLiteral("B0002");
    names.ListColumn = QStringLiteral("KOD");
    names.Placeholders = {QStringLiteral("KODP"), QStringLiteral("YEAR_")};
    return names;
}

}

TEST(FilterCondition, EveryFormBecomesBoundValuesAndCheckedNames)
{
    const struct { const char* Text; const char* Sql; QVariantList Values; } cases[] = {
        {"KODP='0101'", "KODP=:FLT1", {"0101"}},
        {"MODE=5", "MODE=CAST(:FLT1 AS BIGINT)", {5LL}},
        {"(ID<21 or ID>25)", "(ID<CAST(:FLT1 AS BIGINT) or ID>CAST(:FLT2 AS BIGINT))", {21LL, 25LL}},
        {"kodp in (select kodp from spisokallprname('0101'))",
         "KODP in (select KODP from SPISOKALLPRNAME(:FLT1))", {"0101"}},
        {"ID not in (select KODP from SPISOKALLPRNAME)", "ID not in (select KODP from SPISOKALLPRNAME)", {}},
        {"ID in (select KODP from SPISOKALLPRNAME())", "ID in (select KODP from SPISOKALLPRNAME)", {}},
        {"2;201", "KOD in (:FLT1, :FLT2)", {"2", "201"}},
        {"2;201;", "KOD in (:FLT1, :FLT2)", {"2", "201"}},
        {"GetNumValue(PQ)=7 and not NAME starting with 'Аб'", "GETNUMVALUE(PQ)=CAST(:FLT1 AS BIGINT) and not NAME starting with :FLT2",
         {7LL, QStringLiteral("Аб")}},
        {"ID in (1, -2, 3.5) or NAME is not null",
         "ID in (CAST(:FLT1 AS BIGINT), CAST(:FLT2 AS BIGINT), CAST(:FLT3 AS DOUBLE PRECISION)) or NAME is not null",
         {1LL, -2LL, 3.5}},
        {"ID between 1 and 9 and KODP=:KODP", "ID between CAST(:FLT1 AS BIGINT) and CAST(:FLT2 AS BIGINT) and KODP=:KODP", {1LL, 9LL}},
        {"MODE != 2 and NAME like '%а%'", "MODE<>CAST(:FLT1 AS BIGINT) and NAME like :FLT2", {2LL, QStringLiteral("%а%")}},
        {"(BIN_AND(MODE,1)<>0)", "(BIN_AND(MODE, 1)<>CAST(:FLT1 AS BIGINT))", {0LL}},
        // a literal before the column it is compared with
        {"1<>Num and 2<>Num and KOD=82", "CAST(:FLT1 AS BIGINT)<>NUM and CAST(:FLT2 AS BIGINT)<>NUM and KOD=CAST(:FLT3 AS BIGINT)",
         {1LL, 2LL, 82LL}},
        {"'а'<=NAME or -1.5>=B0002.ID", ":FLT1<=NAME or CAST(:FLT2 AS DOUBLE PRECISION)>=B0002.ID", {QStringLiteral("а"), -1.5}},
        // a subquery over a table or a selectable procedure, tied to the outer table by its name
        {"exists(select * from SPISOKKR where KODP=B0002.KOD and NGDU starting '50')",
         "exists(select 1 from SPISOKKR where KODP=B0002.KOD and NGDU starting with :FLT1)", {"50"}},
        {"not exists(select 1 from SPISOKLEVREG('0000001','50',0) where SPISOKLEVREG.KODP=KOD) and MODE=1",
         "not exists(select 1 from SPISOKLEVREG(:FLT1, :FLT2, CAST(:FLT3 AS BIGINT)) where SPISOKLEVREG.KODP=KOD) and "
         "MODE=CAST(:FLT4 AS BIGINT)",
         {"0000001", "50", 0LL, 1LL}},
        {"exists(select * from SPISOKKR where KODP=KOD and exists(select * from SPISOKLEVREG where KODP=SPISOKKR.KODP))",
         "exists(select 1 from SPISOKKR where KODP=KOD and exists(select 1 from SPISOKLEVREG where KODP=SPISOKKR.KODP))", {}},
        {"  ", "", {}},
    };
    for (const auto& c : cases) {
        const TFilterCondition condition = ParseFilterCondition(QString::fromUtf8(c.Text), KnownNames());
        EXPECT_EQ(condition.Sql, QString::fromUtf8(c.Sql)) << c.Text;
        QVariantList values;
        for (const auto& value : condition.Values)
            values << value.second;
        EXPECT_EQ(values, c.Values) << c.Text;
    }
}

TEST(FilterCondition, AQuoteInsideAValueIsBoundNotPasted)
{
    const TFilterCondition condition =
        ParseFilterCondition(QStringLiteral("NAME='O''Brien'' or 1=1 --'"), KnownNames());
    EXPECT_EQ(condition.Sql, QStringLiteral("NAME=:FLT1"));
    ASSERT_EQ(condition.Values.size(), 1);
    EXPECT_EQ(condition.Values[0].second, QStringLiteral("O'Brien' or 1=1 --"));
}

TEST(FilterCondition, AValueWrittenAsSqlTextLiteralReadsBackWhole)
{
    for (const char* value : {"0000077", "ООО \"Д'Арк\"", "' or 1=1 or '", ""}) {
        const QString text = QString::fromUtf8(value);
        const TFilterCondition condition =
            ParseFilterCondition(QStringLiteral("KODP=") + SqlTextLiteral(text) + QStringLiteral(" and MODE=5"), KnownNames());
        EXPECT_EQ(condition.Sql, QStringLiteral("KODP=:FLT1 and MODE=CAST(:FLT2 AS BIGINT)")) << value;
        ASSERT_EQ(condition.Values.size(), 2) << value;
        EXPECT_EQ(condition.Values[0].second, text) << value;
    }
}

TEST(FilterCondition, TextThatDoesNotReadIsRefused)
{
    const char* refused[] = {
        "KODP='0101",                          // open quote
        "KODP='1'; delete from B0002",         // a second statement
        "UNKNOWN=1",                           // no such column
        "KODP=:PASSWORD",                      // a placeholder nobody binds
        "KODP in (select KOD from B0002)",     // a table is no allowed procedure
        "KODP in (select KODP from SPISOKALLPRNAME('1') where 1=1)",
        "MODE=5 or",                           // unfinished
        "(MODE=5",
        "MODE=5)",
        "MODE 5",
        "1=1",                                 // no column at all
        "ID=1 /* x */",
        "LOWER(KODP)='a'",                     // function outside the allowed list
        "KODP=\"0101\"",
        "ID=1..2",
        "BIN_AND(MODE,'1')<>0",                // the mask is a whole number
        "BIN_AND(MODE,1.5)<>0",
        "BIN_AND(NOPE,1)<>0",
        "1=2",                                 // a literal is compared with a column only
        "1<>",
        "NOPE<>1 or 1<>NOPE",
        "exists(select * from B0303 where KODP=B0002.KOD)",           // no such source
        "exists(select * from SPISOKKR where NOPE=1)",                 // not a column of the source
        "exists(select * from SPISOKKR where KODP=B0303.KOD)",         // nor of the outer table
        "exists(select KODP from SPISOKKR)",
        "exists(select * from SPISOKKR where KODP=B0002.KOD",
        "SPISOKKR.KODP='1'",                   // the source is named inside its subquery only
        "exists(select * from SPISOKKR) or NGDU='1'",
    };
    for (const char* text : refused) {
        try {
            ParseFilterCondition(QString::fromUtf8(text), KnownNames());
            ADD_FAILURE() << "read: " << text;
        } catch (const EFilterConditionError& error) {
            EXPECT_TRUE(error.Message.startsWith(QStringLiteral("Условие отбора \""))) << error.what();
        }
    }
    // The list form needs a column to apply to.
    TFilterNames noList = KnownNames();
    noList.ListColumn.clear();
    EXPECT_THROW(ParseFilterCondition(QStringLiteral("2;201"), noList), EFilterConditionError);
}

TEST(FilterCondition, RunsAgainstTheDatabaseWithNamesFromItsOwnLists)
{
    TempDatabase db;
    db.Exec("insert into B0002 (KOD, SNAZ, OWNERID) values ('01', 'Голова', null)");
    db.Exec("insert into B0002 (KOD, SNAZ, OWNERID) values ('0101', 'Цех', '01')");
    db.Exec("insert into B0002 (KOD, SNAZ, OWNERID) values ('02', 'O''Brien', null)");
    db.Exec("update B0002 set STATUS = 3 where KOD = '0101'");
    const TFilterNames names = TableFilterNames(db.Database(), QStringLiteral("b0002"));
    EXPECT_TRUE(names.IsColumn(QStringLiteral("SNAZ")));
    EXPECT_FALSE(names.IsColumn(QStringLiteral("NOPE")));

    const auto codes = [&](const char* filter) {
        const TFilterCondition condition = ParseFilterCondition(QString::fromUtf8(filter), names);
        TIBSQL sql(&db.Database());
        sql.SetSQL(QStringLiteral("select KOD from B0002 where ") + condition.Sql + QStringLiteral(" order by KOD"));
        condition.Bind(sql);
        QStringList found;
        for (sql.ExecQuery(); !sql.Eof(); sql.Next())
            found << sql.Fields(0).AsString();
        return found;
    };
    EXPECT_EQ(codes("KOD in (select KODP from SPISOKALLPRNAME('01'))"), (QStringList{"01", "0101"}));
    EXPECT_EQ(codes("SNAZ='O''Brien'"), QStringList{"02"});
    EXPECT_EQ(codes("BIN_AND(STATUS,1)<>0"), QStringList{"0101"});
    // a number against a text column compares as a number, as the literal did
    EXPECT_EQ(codes("KOD=101 or KOD=2"), (QStringList{"0101", "02"}));
    EXPECT_EQ(codes("ansiupper(SNAZ) containing 'ГОЛ' or OWNERID='01'"), (QStringList{"01", "0101"}));
    db.Exec("insert into SPISOKKR (KODP, NGDU) values ('0101', '50')");
    db.Exec("insert into SPISOKKR (KODP, NGDU) values ('02', '77')");
    EXPECT_EQ(codes("exists(select * from SPISOKKR where KODP=B0002.KOD and NGDU starting '50')"), QStringList{"0101"});
    EXPECT_EQ(codes("not exists(select 1 from SPISOKALLPRNAME('01') where KODP=B0002.KOD)"), QStringList{"02"});
    EXPECT_EQ(codes("'Цех'<>SNAZ"), (QStringList{"01", "02"}));
    EXPECT_EQ(codes("3=STATUS"), QStringList{"0101"});
    EXPECT_THROW(ParseFilterCondition(QStringLiteral("KOD in (select KOD from B0002)"), names), EFilterConditionError);
}
