#include "shared/data/Regions.h"
#include "shared/data/SqlCondition.h"

#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SqlCondition, ListConditionBindsEveryValue)
{
    const TListCondition condition = ListToSqlCondition(QStringLiteral("12,'15',,17"), QStringLiteral(","),
                                                        QStringLiteral("id="), QStringLiteral("'"), QStringLiteral("or"));
    EXPECT_EQ(condition.DisplayText, QStringLiteral("id='12' or id='15'"));   // stops at the empty item
    EXPECT_EQ(condition.SqlText, QStringLiteral("id=? or id=?"));
    EXPECT_EQ(condition.Values, (QVariantList{QStringLiteral("12"), QStringLiteral("15")}));
    EXPECT_TRUE(ListToSqlCondition(QString(), QStringLiteral(","), QStringLiteral("id="), QString(), QStringLiteral("or"))
                    .SqlText.isEmpty());

    const TSqlCondition a{QStringLiteral("A = ?"), {1}}, b{QStringLiteral("B = ?"), {2}};
    const TSqlCondition joined = a.Joined(b, QStringLiteral("or"));
    EXPECT_EQ(joined.Text, QStringLiteral("(A = ?) or (B = ?)"));
    EXPECT_EQ(joined.Params, (QVariantList{1, 2}));
    EXPECT_EQ(TSqlCondition{}.Joined(b, QStringLiteral("and")).Text, b.Text);
}

TEST(Regions, RegionConditionsBindTheCodes)
{
    int villageMode = 0;
    const TSqlCondition two = BuildRegionCondition(QStringLiteral("45;46"), 1, villageMode);
    EXPECT_EQ(two.Text, QStringLiteral("KOD starting with ? or KOD starting with ?"));
    EXPECT_EQ(two.Params, (QVariantList{QStringLiteral("45"), QStringLiteral("46")}));
    EXPECT_EQ(villageMode, 0);
    const TSqlCondition village = BuildRegionCondition(QStringLiteral("46*"), 0, villageMode);
    EXPECT_EQ(village.Text, QStringLiteral("REG starting with ?"));
    EXPECT_EQ(village.Params, QVariantList{QStringLiteral("46")});
    EXPECT_EQ(villageMode, 1);
    EXPECT_TRUE(BuildRegionCondition(QString(), 0, villageMode).IsEmpty());
    EXPECT_EQ(BuildRegionCondition(QStringLiteral("45,46"), 0, villageMode).Params.size(), 2);
    EXPECT_EQ(BuildRegionCondition(QStringLiteral("77;78;"), 0, villageMode).Text,
              QStringLiteral("REG starting with ? or REG starting with ?"));
    EXPECT_TRUE(BuildRegionCondition(QStringLiteral("77;78;"), 2, villageMode).IsEmpty());
    EXPECT_EQ(BuildRegionCondition(QStringLiteral("77;;78;"), 0, villageMode).Params, QVariantList{QStringLiteral("77")});
}

TEST(Regions, IniRegionListEndsWithASemicolon)
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("vestra.ini"));
    WriteTestFile(ini, "[DBPARAMS]\r\nREGIONS=45;46\r\n");
    EXPECT_EQ(ReadIniRegionList(ini), QStringLiteral("45;46;"));
    WriteTestFile(ini, "[DBPARAMS]\r\nREGIONS=52;\r\n");
    EXPECT_EQ(ReadIniRegionList(ini), QStringLiteral("52;"));
    EXPECT_EQ(ReadIniRegionList(folder.filePath(QStringLiteral("none.ini"))), QString());
}
