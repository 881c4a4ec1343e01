// The method parameter store over a fresh database: a calculation of method 109 (accident kind 1108)
// with a dictionary of an integer, two numbers and a text.

#include "modules/damrisk/core/MetodicUnit.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/text/Exception.h"

#include <gtest/gtest.h>

using namespace damrisk;

namespace {

class MetodicUnit : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        for (const char* statement :
             {"insert into HELDRA_FAILURE (ID, KODP, KIND) values ('500', '0000001', 1108)",
              "insert into SPRMETODICSPAR (METODICID, NUM, NAME, TYP, PREC) values (109, 1, 'N', 0, null)",
              "insert into SPRMETODICSPAR (METODICID, NUM, NAME, TYP, PREC) values (109, 2, 'S', 1, 2)",
              "insert into SPRMETODICSPAR (METODICID, NUM, NAME, TYP, PREC) values (109, 3, 'Hpl', 1, 2)",
              "insert into SPRMETODICSPAR (METODICID, NUM, NAME, TYP, PREC) values (109, 4, 'Klass', 2, null)",
              "insert into SPRMETODICSPAR (METODICID, NUM, NAME, TYP, PREC) values (110, 1, 'N', 0, null)",
              "insert into METODICDATA (METODICID, PARID, KIND, VAL) values ('500', 1, 109, '7abc')",
              "insert into METODICDATA (METODICID, PARID, KIND, VAL) values ('500', 2, 109, '2.5')"})
            db->Exec(QString::fromUtf8(statement));
        db->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        mdm::OpenModuleData();
    }
    void TearDown() override
    {
        while (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
    }
    static QString stored(int num)
    {
        const QString value =
            db->FirstValue(QStringLiteral("select VAL from METODICDATA where METODICID = '500' and PARID = %1").arg(num));
        db->Transaction().Commit();
        return value;
    }

    static inline TempDatabase* db = nullptr;
};

TEST_F(MetodicUnit, ValuesReadByTheirTypes)
{
    TMetodicInfo info(QStringLiteral("500"));
    EXPECT_EQ(info.Count(), 4);
    EXPECT_EQ(info.GetTextByNum(2), "2,50");
    EXPECT_DOUBLE_EQ(info.GetFloat(QStringLiteral("s")), 2.5);
    EXPECT_EQ(info.GetTextByNum(1), "0");
    EXPECT_EQ(info.GetText(QStringLiteral("N")), "7abc");
    EXPECT_EQ(info.GetTextByNum(3), "0,00");
    EXPECT_EQ(info.GetTextByNum(9), "");
    EXPECT_EQ(info.GetText(QStringLiteral("нет")), "");
    EXPECT_EQ(info.GetInt(QStringLiteral("нет")), 0);
}

TEST_F(MetodicUnit, WritesInsertThenUpdateAndRoundOnReading)
{
    TMetodicInfo info(QStringLiteral("500"));
    EXPECT_EQ(stored(3), "<none>");
    info.SetFloat(QStringLiteral("HPL"), 2.8888888888);
    info.CommitRetaining();
    EXPECT_EQ(stored(3), "2,8888888888");
    EXPECT_DOUBLE_EQ(info.GetFloat(QStringLiteral("hpl")), 2.89);
    info.SetTextByNum(3, QStringLiteral("0.125"));
    EXPECT_EQ(info.GetTextByNum(3), "0,13");
    EXPECT_DOUBLE_EQ(info.GetFloat(QStringLiteral("Hpl")), 0.13);
    info.SetTextByNum(3, QStringLiteral("много"));
    info.SetTextByNum(4, QStringLiteral("II"));
    info.SetInt(QStringLiteral("нет"), 1);   // no such parameter: nothing
    info.Release();
    EXPECT_EQ(stored(3), "0");
    EXPECT_EQ(stored(4), "II");
    EXPECT_EQ(db->FirstValue(QStringLiteral("select count(*) from METODICDATA where METODICID = '500' and PARID = 3")), "1");
    db->Transaction().Commit();
}

TEST_F(MetodicUnit, PairsByPositionAndAnUnknownCalculation)
{
    TMetodicInfo info(QStringLiteral("500"));
    EXPECT_EQ(info.GetPairByIndex(4).section(QLatin1Char('='), 0, 0), "klass");
    EXPECT_EQ(info.GetPairByIndex(1), "n=7abc");
    EXPECT_EQ(info.GetPairByIndex(5), "");
    EXPECT_THROW(TMetodicInfo(QStringLiteral("нет")), Exception);
}

}   // namespace
