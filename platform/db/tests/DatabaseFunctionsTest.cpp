#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

class DatabaseFunctionsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        db->Exec("insert into B0002 (KOD, SNAZ, OWNERID) values ('10', 'Головное', null)");
        db->Exec("insert into B0002 (KOD, SNAZ, OWNERID) values ('1001', 'Филиал', '10')");
        db->Exec("insert into B0002 (KOD, SNAZ, OWNERID) values ('100101', 'Цех', '1001')");
        db->Exec("insert into B0002 (KOD, SNAZ, OWNERID) values ('20', 'Другое', '0')");
        // A loop of owners must not hang the procedures.
        db->Exec("insert into B0002 (KOD, SNAZ, OWNERID) values ('L1', 'Петля 1', 'L2')");
        db->Exec("insert into B0002 (KOD, SNAZ, OWNERID) values ('L2', 'Петля 2', 'L1')");
        db->Exec("insert into KLREG (KOD, NAME, LEV) values ('45', 'Курганская область', 1)");
        db->Exec("insert into KLREG (KOD, NAME, LEV) values ('4501', 'Альменевский район', 2)");
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }

    // Every row of the select, its columns joined by '|' (numbers with the local decimal comma).
    static QStringList Rows(const QString& select)
    {
        TIBSQL sql(&db->Database());
        sql.SetSQL(select);
        QStringList rows;
        for (sql.ExecQuery(); !sql.Eof(); sql.Next()) {
            QStringList columns;
            for (int i = 0; i < sql.FieldCount(); ++i)
                columns << (sql.Fields(i).IsNull() ? QStringLiteral("<null>") : sql.Fields(i).AsString());
            rows << columns.join(QLatin1Char('|'));
        }
        return rows;
    }

    static TempDatabase* db;
};

TempDatabase* DatabaseFunctionsTest::db = nullptr;

TEST_F(DatabaseFunctionsTest, FunctionsOnATableOfCalls)
{
    const struct { const char* Call; const char* Result; } cases[] = {
        {"GNV(null)", "0"},
        {"GNV('')", "0"},
        {"GNV(' 12.5 ')", "12,5"},
        {"GNV('12,5')", "12,5"},
        {"GNV('abc')", "0"},
        {"GNV(7)", "7"},
        {"GNV(cast(2.25 as numeric(15,2)))", "2,25"},
        {"GNV(cast(null as integer)) + 1", "1"},
        {"GETNUMVALUE('-3')", "-3"},
        {"GETNUMVALUE(null)", "0"},
        {"GS(null)", ""},
        {"GS('Текст')", "Текст"},
        {"GS(null) = ''", "1"},
        {"SUBSTR('4501001', 1, 2)", "45"},
        {"SUBSTR('4501001', 3, 4)", "01"},
        {"SUBSTR('45', 2, 10)", "5"},
        {"SUBSTR('45', 3, 2)", ""},
        {"SUBSTR(null, 1, 2)", "<null>"},
        {"STRLEN('4501')", "4"},
        {"STRLEN('')", "0"},
        {"LTRIM('  a ')", "a "},
        {"RTRIM('  a ')", "  a"},
        {"ANSIUPPER('Щука и ёж, abc')", "ЩУКА И ЁЖ, ABC"},
        {"ANSILOWER('ЩУКА ABC')", "щука abc"},
    };
    for (const auto& c : cases) {
        const QString call = QString::fromUtf8(c.Call);
        // A comparison gives a boolean, which a select list cannot hold directly.
        const QString column = call.contains(QLatin1Char('=')) ? QStringLiteral("iif(%1, 1, 0)").arg(call) : call;
        EXPECT_EQ(Rows(QStringLiteral("select %1 from RDB$DATABASE").arg(column)), QStringList{QString::fromUtf8(c.Result)})
            << c.Call;
    }
}

TEST_F(DatabaseFunctionsTest, ProceduresOfEnterprisesAndRegions)
{
    const struct { const char* Select; QStringList Rows; } cases[] = {
        {"select KODP from SPISOKALLPRNAME('10') order by 1", {"10", "1001", "100101"}},
        {"select KODP from SPISOKALLPRNAME('1001') order by 1", {"1001", "100101"}},
        {"select KODP from SPISOKALLPRNAME('99')", {"99"}},
        {"select count(*) from SPISOKALLPRNAME('L1')", {"2"}},
        {"select KODP from GETMAINPR('100101')", {"10"}},
        {"select KODP from GETMAINPR('20')", {"20"}},
        {"select KODP from GETMAINPR('99')", {"99"}},
        {"select count(*) from GETMAINPR('L1')", {"1"}},
        {"select NAME from FULLNAMEREG('4501')", {"Курганская область, Альменевский район"}},
        {"select NAME from FULLNAMEREG('45')", {"Курганская область"}},
        {"select NAME from FULLNAMEREG('77')", {""}},
        {"select REG867S, REG867P from GETREGINFO('10', '45')", {"<null>|<null>"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rows(QString::fromUtf8(c.Select)), c.Rows) << c.Select;
}

}   // namespace
