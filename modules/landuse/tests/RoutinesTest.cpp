// The shared routines of the land-use windows and the data module's services over the test
// database.

#include "LanduseFixture.h"

#include "modules/landuse/core/LanduseRoutines.h"
#include "modules/landuse/core/MapBinding.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"
#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"

using namespace landuse;

TEST(LanduseRoutines, NumberTexts)
{
    EXPECT_DOUBLE_EQ(StrToFloatDefPointOrComma(QStringLiteral("1.5"), -1), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloatDefPointOrComma(QStringLiteral("1,5"), -1), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloatDefPointOrComma(QStringLiteral("полтора"), -1), -1);
    EXPECT_EQ(CommasToPoints(QStringLiteral("1,2,3")), QStringLiteral("1.2.3"));
    EXPECT_EQ(CommasToPoints(QString()), QStringLiteral("0"));
    {
        TFormatSettingsScope scope;
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        const struct
        {
            double value;
            const char* trimmed;
        } zeros[] = {{12.5, "12,5"}, {3, "3"}, {10, "10"}, {100, "100"}};
        for (const auto& c : zeros)
            EXPECT_EQ(FormatFloatTrimmed(TFloatFormat::ffFixed, 15, 3, c.value), QString::fromLatin1(c.trimmed)) << c.value;
    }
    EXPECT_EQ(GetDelimitedItem(QStringLiteral("a;b;c"), QStringLiteral(";"), 3), QStringLiteral("c"));
    EXPECT_EQ(GetDelimitedItem(QStringLiteral("a;b;c"), QStringLiteral(";"), 4), QString());
    EXPECT_EQ(RightAlignText(QStringLiteral("12"), 4, QLatin1Char('0')), QStringLiteral("0012"));
    EXPECT_EQ(RightAlignText(QStringLiteral("12345"), 4, QLatin1Char('0')), QStringLiteral("2345"));
}

TEST(LanduseRoutines, DegreesOfTheMapBinding)
{
    const struct
    {
        double value;
        int degrees, minutes;
        double seconds;
    } cases[] = {{55.5, 55, 30, 0}, {37.6175, 37, 37, 3}, {-10.5, -10, -30, 0}};
    for (const auto& c : cases) {
        const TDegreeParts parts = SignedDegreeParts(c.value);
        EXPECT_EQ(parts.Degrees, c.degrees) << c.value;
        EXPECT_EQ(parts.Minutes, c.minutes) << c.value;
        EXPECT_NEAR(parts.Seconds, c.seconds, 1e-6) << c.value;
        EXPECT_DOUBLE_EQ(DecimalDegrees(parts.Degrees, parts.Minutes, parts.Seconds), c.value);
    }
    EXPECT_DOUBLE_EQ(DecimalDegrees(12, 30, 36), 12.51);
    EXPECT_DOUBLE_EQ(DecimalDegrees(0, -30, 0), -0.5);
}

class LanduseDataTest : public LanduseFixture
{
};

TEST_F(LanduseDataTest, LeafTestAndShortName)
{
    EXPECT_TRUE(DM->CurrentEnterpriseIsLeaf());
    CurKODP = QStringLiteral("0000001");   // owns two shops
    EXPECT_FALSE(DM->CurrentEnterpriseIsLeaf());
    CurKODP.clear();
    EXPECT_FALSE(DM->CurrentEnterpriseIsLeaf());
    EXPECT_EQ(DM->GetEnterpriseShortName(QStringLiteral("0000001002")), QStringLiteral("Цех 2"));
}

TEST_F(LanduseDataTest, ARecordCopiedIntoABoundInsert)
{
    DM->ExecQuerySQL(QStringLiteral("update zemkart set nomenkl = ? where id = 1"),
                     {QStringLiteral("N-37'); drop table zemkart; --")});
    TkvIBDataSet map(&DM->MainDB, &DM->MainTR);
    map.SelectSQL().SetText(QStringLiteral("select id, kodp, typ, lshirs, nomenkl from zemkart where id = 1"));
    map.Open();
    QStringList values = RecordToSqlValues(map);
    EXPECT_EQ(values.value(3), QStringLiteral("LSHIRS=36"));
    values[0] = QStringLiteral("ID=2");
    const TInsertStatement insert = BuildInsertSql(QStringLiteral("zemkart"), values);
    EXPECT_EQ(insert.Sql, QStringLiteral("insert into zemkart (ID,KODP,TYP,LSHIRS,NOMENKL)values(?,?,?,?,?)"));
    DM->ExecQuerySQL(insert.Sql, insert.Params);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select nomenkl from zemkart where id = 2")),
              QStringLiteral("N-37'); drop table zemkart; --"));
    DM->ExecQuerySQL(QStringLiteral("delete from zemkart where id = 2"));
    DM->ExecQuerySQL(QStringLiteral("update zemkart set nomenkl = null where id = 1"));
    EXPECT_THROW(BuildInsertSql(QStringLiteral("zemkart"), {QStringLiteral("ID) values (1); --=1")}), EDatabaseError);
}
