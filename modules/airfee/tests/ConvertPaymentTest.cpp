// The older calculation lines converted into calculations, quarter by quarter and permit period by
// permit period.

#include "modules/airfee/core/ConvertPayment.h"
#include "modules/airfee/core/DM.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

using namespace emissionfee;

namespace {

// The database is a member of the fixture, and gtest builds a new fixture for each test, so
// conversion marks and calculations never pass from one test to the next.
class ConvertPaymentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // K1 gets no row at all. K3's two terms leave 11 to 31 May uncovered, which makes a middle
        // period without a permit. The statements go through fromUtf8 because the permit numbers
        // hold a Cyrillic letter.
        for (const char* statement : {
                 // K1: no permit. K2: a permit from 15 May. K3: a permit ending 10 May, another from 1 June.
                 "insert into RAZRVBR (ID, KODP, REG, NUMREG, DATEV, DATEBEGIN, DATEEND) values "
                 "(21, 'K2', '50', '2/Р', '2011-05-01', '2011-05-15', '2015-12-31')",
                 "insert into RAZRVBR (ID, KODP, REG, NUMREG, DATEV, DATEBEGIN, DATEEND) values "
                 "(31, 'K3', '50', '3/Р', '2010-01-01', '2010-01-01', '2011-05-10')",
                 "insert into RAZRVBR (ID, KODP, REG, NUMREG, DATEV, DATEBEGIN, DATEEND) values "
                 "(32, 'K3', '50', '4/Р', '2011-05-20', '2011-06-01', '2013-12-31')",
             })
            database.Exec(QString::fromUtf8(statement));
        // Three lines per enterprise for the second quarter of 2011. MOG is the ID plus one, so an
        // emission of 1, 2 or 3 in a result tells which line (ID 0, 1 or 2) a period took.
        for (const char* kodp : {"K1", "K2", "K3"})
            for (int id = 0; id < 3; ++id)
                database.Exec(QStringLiteral("insert into B0308 (KODP, REG, YEAR_, KV, ID, KDZV, NUM, MOG, SUMLIMG) "
                                             "values ('%1', '50', 2011, 2, %2, 303, 1, %3, 10)")
                                  .arg(QLatin1String(kodp))
                                  .arg(id)
                                  .arg(id + 1));
        // The module opens its own connection next and could not see rows that are still
        // uncommitted here.
        database.Transaction().Commit();
        OpenModuleConnection(database.Database().UserName, database.Database().Password, database.Path());
    }
    void TearDown() override { CloseModuleConnection(); }

    // The calculations of the enterprise: "first day-last day:permit:pollutant rows' actual emission".
    QStringList calculations(const char* kodp)
    {
        DM->MainTR.CommitRetaining();
        TIBSQL list(&DM->MainDB, &DM->MainTR);
        // The join returns one row per pollutant, so a calculation without pollutants would drop
        // out of the list and one with two would appear twice. A missing permit number reads as
        // '-'.
        list.SetSQL(QStringLiteral("select a.dateb, a.datee, coalesce(a.perm_num, '-'), p.emiss_fact from payment_air a "
                                   "join payment_air_poll p on p.id=a.id where a.kodp=:KODP order by a.dateb"));
        list.Params(0).SetAsString(QLatin1String(kodp));
        list.ExecQuery();
        QStringList rows;
        for (; !list.Eof(); list.Next())
            rows << list.Fields(0).AsVariant().toDate().toString(QStringLiteral("dd.MM")) + QLatin1Char('-') +
                        list.Fields(1).AsVariant().toDate().toString(QStringLiteral("dd.MM")) + QLatin1Char(':') +
                        list.Fields(2).AsString() + QLatin1Char(':') + QString::number(list.Fields(3).AsDouble());
        return rows;
    }

    TempDatabase database;
};

}   // namespace

TEST_F(ConvertPaymentTest, QuartersBecomeTheCalculationsOfTheirPermitPeriods)
{
    TConvertDM(*DM).Convert();
    EXPECT_EQ(calculations("K1"), QStringList({"01.04-30.06:-:1"}));
    EXPECT_EQ(calculations("K2"), QStringList({"01.04-14.05:-:1", "15.05-30.06:2/Р:2"}));
    // Three periods use up all three lines, the gap between the permits taking the second.
    EXPECT_EQ(calculations("K3"), QStringList({"01.04-10.05:3/Р:1", "11.05-31.05:-:2", "01.06-30.06:4/Р:3"}));
    // Lines no period takes are marked apart and stay.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(distinct convert) from B0308 where KODP='K1' and ID>0")),
              QStringLiteral("2"));
    // Converting anew replaces a period's calculation.
    DM->ExecSQL(QStringLiteral("update B0308 set CONVERT=null, MOG=7 where KODP='K2' and ID=1"));
    DM->MainTR.CommitRetaining();
    TConvertDM(*DM).Convert();
    EXPECT_EQ(calculations("K2"), QStringList({"01.04-14.05:-:1", "15.05-30.06:2/Р:7"}));
}

TEST_F(ConvertPaymentTest, FailureRollsBackAndMarksNothing)
{
    // Repeats the quarter and ID 0 of an existing K1 line and names no pollutant, which makes the
    // conversion throw. It is committed before the run, so a rollback there cannot remove it.
    DM->ExecSQL(QStringLiteral("insert into B0308 (KODP, REG, YEAR_, KV, ID, MOG) values ('K1', '50', 2011, 2, 0, 1)"));
    DM->MainTR.CommitRetaining();
    EXPECT_ANY_THROW(TConvertDM(*DM).Convert());
    // Both counts span all enterprises: the sound lines of K2 and K3 must stay unconverted too, as
    // the run succeeds or fails as a whole.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from B0308 where CONVERT is not null")), QStringLiteral("0"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from PAYMENT_AIR")), QStringLiteral("0"));
}
