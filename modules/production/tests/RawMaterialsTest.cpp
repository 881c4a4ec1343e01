// The substance texts of the raw-materials windows, and the balances of one raw material and of the
// like raw materials of a group.

#include "ProdrefFixture.h"

#include "modules/production/core/RawMaterials.h"

using namespace prodref;

namespace {

TEST(RawMaterials, SubstancesTravelAsTheirTexts)
{
    // The first character tells the kinds apart: a space for a library substance, an asterisk for
    // an own one, which also carries its enterprise. Without a code there is no reference at all.
    EXPECT_EQ(SubstanceRef(QStringLiteral("12"), true, QStringLiteral("0000001001")), QStringLiteral(" 12"));
    EXPECT_EQ(SubstanceRef(QStringLiteral("7"), false, QStringLiteral("0000001001")), QStringLiteral("*7;0000001001"));
    EXPECT_EQ(SubstanceRef(QString(), false, QStringLiteral("0000001001")), QString());

    // Four lines give three substances, as the one without a code is dropped. Lines may end in CR
    // LF or LF, and a line is split at its first semicolon, so a name may contain more of them.
    const QList<TChosenSubstance> chosen =
        ReadChosenSubstances(QStringLiteral(" 12;Аммиак\r\n*7;Смесь; своя\n ;без кода\r\n 301"));
    ASSERT_EQ(chosen.size(), 3);
    EXPECT_FALSE(chosen[0].Own);
    EXPECT_EQ(chosen[0].Code, QStringLiteral("12"));
    EXPECT_EQ(chosen[0].Name, QStringLiteral("Аммиак"));
    EXPECT_TRUE(chosen[1].Own);
    EXPECT_EQ(chosen[1].Code, QStringLiteral("7"));
    EXPECT_EQ(chosen[1].Name, QStringLiteral("Смесь; своя"));
    EXPECT_EQ(chosen[2].Code, QStringLiteral("301"));
    EXPECT_TRUE(chosen[2].Name.isEmpty());
}

class RawMaterialsTest : public ProdrefFixture
{
public:
    // Hides the base function of the same name, so it has to call it first: that call creates the
    // database these inserts go to.
    static void SetUpTestSuite()
    {
        ProdrefFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into SPRPSR (ID, KODP, NAMEGOST, OST, YEAR_) values (501, '0000001001', 'Сера', 100, 2022)",
                 "insert into SPRPSR (ID, KODP, NAMEGOST, OST, YEAR_) values (502, '0000001002', 'Сера', 50, 2021)",
                 "insert into SPRPSRY (ID, ID1, YEAR_, POST, RASX) values (511, 501, 2020, 10, 4)",
                 "insert into SPRPSRY (ID, ID1, YEAR_, POST, RASX) values (512, 501, 2021, 5, 2)",
                 "insert into SPRPSRY (ID, ID1, YEAR_, POST, RASX) values (513, 501, 2022, 1, 3)",
                 "insert into SPRPSRY (ID, ID1, YEAR_, POST, RASX) values (521, 502, 2021, 20, 10)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
};

TEST_F(RawMaterialsTest, BalancesWalkEachRawMaterialFromItsStoredYear)
{
    const QVariantMap one = {{QStringLiteral("id"), 501}};
    // The stored 100 is the balance at the start of 2022. Backwards, a year's receipts come off
    // and its use goes back on: 100 - 5 + 2 = 97 for 2021, then 97 - 10 + 4 = 91 for 2020.
    EXPECT_DOUBLE_EQ(BalanceOfRawMaterials(*DM, QStringLiteral("s.id=:id"), one, 2020), 91);
    // Forwards the signs turn round: 100 + 1 - 3 = 98.
    EXPECT_DOUBLE_EQ(BalanceOfRawMaterials(*DM, QStringLiteral("s.id=:id"), one, 2023), 98);
    // the group: 501 walked back to 2020 (91), 502 has no row of 2020 and none below its year (50)
    const QVariantMap both = {{QStringLiteral("name"), QStringLiteral("Сера")}};
    EXPECT_DOUBLE_EQ(BalanceOfRawMaterials(*DM, QStringLiteral("s.namegost=:name"), both, 2020), 141);
    // 501 stands at its stored 100, and 502 goes forward from 2021: 50 + 20 - 10 = 60, together
    // 160.
    EXPECT_DOUBLE_EQ(BalanceOfRawMaterials(*DM, QStringLiteral("s.namegost=:name"), both, 2022), 160);
}

}   // namespace
