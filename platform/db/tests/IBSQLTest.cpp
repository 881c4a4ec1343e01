#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/text/FormatSettings.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

class IBSQLTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        db->Exec("create table TEXTS (ID integer not null primary key, C char(10), V varchar(40), "
                 "B blob sub_type text, O blob sub_type binary)");
        db->Exec("create table NUMS (ID integer, N numeric(15,2), M numeric(18,4), D double precision, "
                 "DT date, TM time, TS timestamp)");
        db->Exec("create procedure SQUARES (UPTO integer) returns (N integer, SQ bigint) as begin "
                 "N = 1; while (N <= UPTO) do begin SQ = N * N; suspend; N = N + 1; end end");
        db->Exec("create procedure DOUBLED (X integer) returns (Y varchar(10)) as begin Y = (X * 2) || ' шт.'; end");
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }
    void TearDown() override { db->Transaction().EndTransaction(TTransactionAction::TARollback); }

    static TempDatabase* db;
};

TempDatabase* IBSQLTest::db = nullptr;

TEST_F(IBSQLTest, CyrillicRoundTripsThroughEveryTextKind)
{
    const QString text = QStringLiteral("Ёжик в тумане: «№ 5» — ЩЪЫ щъы");
    TIBSQL insert(&db->Database());
    insert.SetSQL("insert into TEXTS (ID, C, V, B) values (1, :C, :V, :B)");
    insert.ParamByName("C").SetAsString(QStringLiteral("Привет"));
    insert.ParamByName("V").SetAsString(text);
    insert.ParamByName("B").SetAsString(text.repeated(3000));   // several blob segments
    insert.ExecQuery();

    TIBSQL select(&db->Database());
    select.SetSQL("select C, V, B, octet_length(V) VB, octet_length(B) BB from TEXTS where ID = 1");
    select.ExecQuery();
    ASSERT_FALSE(select.Eof());
    EXPECT_EQ(select.FieldByName("C").AsString(), QStringLiteral("Привет    "));   // CHAR keeps its width
    EXPECT_EQ(select.FieldByName("C").Size(), 10);
    EXPECT_EQ(select.FieldByName("V").AsString(), text);
    EXPECT_EQ(select.FieldByName("B").AsString(), text.repeated(3000));
    EXPECT_TRUE(select.FieldByName("B").IsTextBlob());
    // Stored one byte a character: the database keeps WIN1251.
    EXPECT_EQ(select.FieldByName("VB").AsInteger(), text.size());
    EXPECT_EQ(select.FieldByName("BB").AsInteger(), text.size() * 3000);
}

TEST_F(IBSQLTest, BinaryBlobKeepsItsBytes)
{
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.append(static_cast<char>(i % 256));
    TIBSQL sql(&db->Database());
    sql.SetSQL("insert into TEXTS (ID, O) values (2, :O)");
    sql.ParamByName("O").SetAsBlob(bytes);
    sql.ExecQuery();
    sql.SetSQL("select O from TEXTS where ID = 2");
    sql.ExecQuery();
    EXPECT_EQ(sql.Fields(0).AsBlob(), bytes);
    EXPECT_EQ(sql.Fields(0).AsVariant().toByteArray(), bytes);
}

TEST_F(IBSQLTest, TextOutsideWin1251IsRefusedWithTheEngineCode)
{
    TIBSQL sql(&db->Database());
    sql.SetSQL("insert into TEXTS (ID, V) values (3, :V)");
    sql.ParamByName("V").SetAsString(QStringLiteral("漢字"));
    try {
        sql.ExecQuery();
        FAIL() << "no error";
    } catch (const EIBError& e) {
        EXPECT_TRUE(e.HasErrorCode(IBCodes::TransliterationFailed)) << e.Message.toStdString();
    }
}

TEST_F(IBSQLTest, NamedParamsBindEveryPlaceAndSkipLiteralsAndComments)
{
    TIBSQL sql(&db->Database());
    sql.SetSQL("select cast(:A as integer) + cast(:a as integer) as S, ':B' as L /* :C */ -- :D\n, cast(? as integer) as Q from RDB$DATABASE");
    ASSERT_EQ(sql.ParamCount(), 2);
    EXPECT_EQ(sql.Params(0).Name(), "A");
    EXPECT_EQ(sql.Params(1).Name(), "");
    sql.ParamByName("a").SetAsInteger(21);
    sql.Params(1).SetAsString("7");
    sql.ExecQuery();
    EXPECT_EQ(sql.FieldByName("S").AsInteger(), 42);
    EXPECT_EQ(sql.FieldByName("L").AsString(), ":B");
    EXPECT_EQ(sql.FieldByName("Q").AsInteger(), 7);
    EXPECT_EQ(sql.FindParam("B"), nullptr);
    EXPECT_THROW(sql.ParamByName("C"), EIBError);
    EXPECT_THROW(sql.FieldByName("NOPE"), EIBError);
}

TEST_F(IBSQLTest, NumbersAndDatesKeepTheirValues)
{
    TFormatSettingsScope keep;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    TIBSQL sql(&db->Database());
    sql.SetSQL("insert into NUMS values (1, :N, :M, :D, :DT, :TM, :TS)");
    sql.ParamByName("N").SetAsCurrency(Currency::FromRaw(1234567890123));   // 123456789,0123
    sql.ParamByName("M").SetAsString("0.1");
    sql.ParamByName("D").SetAsDouble(0.1);
    sql.ParamByName("DT").SetAsVariant(QDate(2024, 2, 29));
    sql.ParamByName("TM").SetAsTime(EncodeTime(13, 45, 30, 500));
    sql.ParamByName("TS").SetAsDateTime(EncodeDate(1899, 12, 29) - 0.25);   // the day before day zero, 06:00
    sql.ExecQuery();
    EXPECT_EQ(sql.RowsAffected(), 1);
    // Qt's invalid dates are null
    sql.SetSQL("insert into NUMS (ID, DT, TS) values (2, :DT, :TS)");
    sql.ParamByName("DT").SetAsVariant(QDate());
    sql.ParamByName("TS").SetAsVariant(QDateTime());
    sql.ExecQuery();

    sql.SetSQL("select * from NUMS order by ID");
    sql.ExecQuery();
    EXPECT_EQ(sql.FieldByName("N").AsCurrency(), Currency::FromRaw(1234567890100));   // rounded to 2 places
    EXPECT_EQ(sql.FieldByName("N").AsString(), "123456789,01");
    EXPECT_EQ(sql.FieldByName("M").AsCurrency(), Currency::FromRaw(1000));
    EXPECT_DOUBLE_EQ(sql.FieldByName("D").AsDouble(), 0.1);
    EXPECT_EQ(sql.FieldByName("DT").AsVariant().toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(sql.FieldByName("DT").AsString(), "29.02.2024");
    EXPECT_EQ(sql.FieldByName("TM").AsVariant().toTime(), QTime(13, 45, 30, 500));
    EXPECT_DOUBLE_EQ(sql.FieldByName("TS").AsDateTime(), EncodeDate(1899, 12, 29) - 0.25);
    ASSERT_TRUE(sql.Next());
    EXPECT_TRUE(sql.FieldByName("N").IsNull());
    EXPECT_EQ(sql.FieldByName("N").AsString(), "");
    EXPECT_FALSE(sql.FieldByName("DT").AsVariant().isValid());
    EXPECT_TRUE(sql.FieldByName("TS").IsNull());
    EXPECT_FALSE(sql.Next());
    EXPECT_TRUE(sql.Eof());
    EXPECT_TRUE(sql.Fields(0).IsNull());   // past the last row every value is NULL
}

TEST_F(IBSQLTest, GeneratorGivesNewIdentifiersOnEachRead)
{
    TIBSQL sql(&db->Database());
    sql.SetSQL("select ID from GENID");
    sql.ExecQuery();
    const qint64 first = sql.Fields(0).AsInt64();
    sql.ExecQuery();
    const qint64 second = sql.Fields(0).AsInt64();
    EXPECT_GT(first, 0);
    EXPECT_EQ(second, first + 1);
}

TEST_F(IBSQLTest, SelectableProcedureReturnsItsRows)
{
    TIBSQL sql(&db->Database());
    sql.SetSQL("select N, SQ from SQUARES(:UPTO)");
    sql.ParamByName("UPTO").SetAsInteger(4);
    sql.ExecQuery();
    QList<qint64> squares;
    for (; !sql.Eof(); sql.Next())
        squares << sql.FieldByName("SQ").AsInt64();
    EXPECT_EQ(squares, (QList<qint64>{1, 4, 9, 16}));
    EXPECT_EQ(sql.SQLType(), TIBSQLTypes::SQLSelect);
}

TEST_F(IBSQLTest, ExecutedProcedureOutputIsTheRow)
{
    TIBSQL sql(&db->Database());
    sql.SetSQL("execute procedure DOUBLED(:X)");
    sql.ParamByName("X").SetAsInteger(21);
    sql.ExecQuery();
    EXPECT_EQ(sql.SQLType(), TIBSQLTypes::SQLExecProcedure);
    ASSERT_FALSE(sql.Eof());
    EXPECT_EQ(sql.FieldByName("Y").AsString(), QStringLiteral("42 шт."));
    EXPECT_FALSE(sql.Next());
}

TEST_F(IBSQLTest, RowsAffectedCountsUpdatedRows)
{
    db->Exec("insert into NUMS (ID) values (10)");
    db->Exec("insert into NUMS (ID) values (11)");
    TIBSQL sql(&db->Database());
    sql.SetSQL("update NUMS set D = 1 where ID >= :ID");
    sql.ParamByName("ID").SetAsInteger(10);
    sql.ExecQuery();
    EXPECT_EQ(sql.RowsAffected(), 2);
    sql.ParamByName("ID").SetAsInteger(100);
    sql.ExecQuery();
    EXPECT_EQ(sql.RowsAffected(), 0);
}

}
