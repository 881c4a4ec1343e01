/*
 * Builds TPredpr cards by enterprise code and compares them with rows of B0002, NU_ATTR and
 * ADDRESSES in a temporary database. The rows are inserted and committed once for the whole suite,
 * and the tests only read them, so they can run in any order. A card is given nothing but a code;
 * the database reaches it through SetSqlDatabase, which has to be called before the first card is
 * made.
 */
#include "shared/data/Predpr.h"
#include "shared/data/TabUtil.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// Enterprises 100 <- 110 <- 111 (each names the one before as owner), 120 under 100, and the
// pair X, Y that name each other.
class PredprTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        for (const char* text : {
                 "insert into B0002 (KOD, PNAZ, SNAZ, OK29, OKOH1, INN, TERRITORY, OKPO, REGR) values "
                 "('100', 'Объединение', 'Объед.', '20.14', '71111', '7700000001', 'Москва', '00000100', '1027700000001')",
                 "insert into B0002 (KOD, PNAZ, OWNERID) values ('110', 'Завод', '100')",
                 "insert into B0002 (KOD, PNAZ, OWNERID) values ('111', 'Цех', '110')",
                 "insert into B0002 (KOD, PNAZ, OWNERID) values ('120', 'Склад', '100')",
                 "insert into B0002 (KOD, OWNERID) values ('X', 'Y')",
                 "insert into B0002 (KOD, OWNERID) values ('Y', 'X')",
                 "insert into NU_ATTR (CODE, ID) values ('111', 17)",
                 "insert into NU_ATTR (CODE, ID) values ('111', 15)",
                 "insert into NU_ATTR (CODE, ID) values ('100', 14)",
                 "insert into NU_ATTR (CODE, ID) values ('100', 20)",
                 "insert into NU_ATTR (CODE, ID) values ('110', 5)",
                 "insert into NU_ATTR (CODE, ID) values ('120', 17)",
                 "insert into ADDRESSES (NUCODE, ID, ADDRESS, CITY, APARTMENT, CODE, CORPUS, HOUSE, OKATO, OKTMO, "
                 "POSTCODE, RAYON, REGION, STREET, VILLAGE) values ('111', 0, 'Адрес', 'Город', '5', '77000', '2', "
                 "'10', '45000000000', '45000000', '101000', 'Район', 'Регион', 'Улица', 'Село')",
                 "insert into ADDRESSES (NUCODE, ID, ADDRESS) values ('111', 2, 'Фактический')",
                 "insert into ADDRESSES (NUCODE, ID, ADDRESS) values ('110', 1, 'Чужой')",
             }) {
            TIBSQL sql(&db->Database());
            sql.SetSQL(QString::fromUtf8(text));
            sql.ExecQuery();
        }
        // Without this commit the rollback in TearDown would take the rows away after the first
        // test.
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }
    void SetUp() override { SetSqlDatabase(&db->Database()); }
    // The shared database pointer is cleared before the suite deletes the database, and the
    // rollback ends whatever transaction the reads of the test left open.
    void TearDown() override
    {
        SetSqlDatabase(nullptr);
        db->Transaction().EndTransaction(TTransactionAction::TARollback);
    }

    static TempDatabase* db;
};

TempDatabase* PredprTest::db = nullptr;

TEST_F(PredprTest, CardTakesTheRegisterRow)
{
    const TPredpr card(QStringLiteral("100"));
    EXPECT_EQ(card.KOD, "100");
    EXPECT_EQ(card.PNAZ, "Объединение");
    EXPECT_EQ(card.SNAZ, "Объед.");
    EXPECT_EQ(card.OK29, "20.14");
    EXPECT_EQ(card.OKOH1, "71111");
    EXPECT_EQ(card.INN, "7700000001");
    EXPECT_EQ(card.TERRITORY, "Москва");
    EXPECT_EQ(card.OKPO, "00000100");
    EXPECT_EQ(card.REGR, "1027700000001");
    EXPECT_FALSE(card.Owner);
    ASSERT_TRUE(card.Children);
    // Only direct subordinates are listed: 111 belongs to 110 and so does not appear under 100.
    EXPECT_EQ(*card.Children, (QStringList{"110", "120"}));
}

TEST_F(PredprTest, CategoryIsTheSmallestOfTheCategoryAttributes)
{
    // The category is the attribute less 13, so 14 gives 1 and 17 gives 4. Enterprise 111 has 17
    // inserted before 15, which shows that the smallest counts and not the first. The text is the
    // Roman numeral padded on the left to three characters, and it is empty for category 0.
    struct Case { const char* code; int category; const char* text; };
    const Case cases[] = {
        {"111", 2, " II"},   // 15 and 17
        {"100", 1, "  I"},   // 14; 20 is no category
        {"120", 4, " IV"},
        {"110", 0, ""},      // only an attribute outside 14..17
        {"нет", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const TPredpr card(QString::fromUtf8(c.code));
        EXPECT_EQ(card.Category, c.category);
        EXPECT_EQ(card.CategoryText, QString::fromUtf8(c.text));
    }
}

TEST_F(PredprTest, OwnerChainIsLoadedUpToTheTop)
{
    const TPredpr card(QStringLiteral("111"));
    EXPECT_EQ(card.PNAZ, "Цех");
    EXPECT_FALSE(card.Children);   // no list at all without subordinates
    // The owner is asserted, not merely expected, because the next lines dereference it.
    ASSERT_TRUE(card.Owner);
    EXPECT_EQ(card.Owner->PNAZ, "Завод");
    // The list is compared without a check of its own, since a missing list is unequal to any list
    // and fails here too.
    EXPECT_EQ(card.Owner->Children, (QStringList{"111"}));
    ASSERT_TRUE(card.Owner->Owner);
    EXPECT_EQ(card.Owner->Owner->KOD, "100");
    // An owner is a full card with its own category, here from attribute 14 of enterprise 100.
    EXPECT_EQ(card.Owner->Owner->Category, 1);
    EXPECT_FALSE(card.Owner->Owner->Owner);
}

TEST_F(PredprTest, OwnerChainThatRunsBackIntoItselfEnds)
{
    const TPredpr card(QStringLiteral("X"));
    ASSERT_TRUE(card.Owner);
    EXPECT_EQ(card.Owner->KOD, "Y");
    // Y names X as its owner, but X already stands in the chain, so loading stops at Y. Without
    // that stop X and Y would load each other without end.
    EXPECT_FALSE(card.Owner->Owner);
}

TEST_F(PredprTest, AddressesOfTheThreeKinds)
{
    // The ID column of ADDRESSES selects the kind. Enterprise 111 has rows for 0 and 2 only; the
    // row for kind 1 belongs to its owner 110.
    const TPredpr card(QStringLiteral("111"));
    const TAddress& legal = card.Address0;
    EXPECT_EQ(legal.Kind, 0);
    EXPECT_EQ(legal.NuCode, "111");
    const QStringList texts{legal.ADDRESS, legal.CITY, legal.APARTMENT, legal.CODE, legal.CORPUS,
                            legal.HOUSE, legal.OKATO, legal.OKTMO, legal.POSTCODE, legal.RAYON,
                            legal.REGION, legal.STREET, legal.VILLAGE};
    EXPECT_EQ(texts, (QStringList{"Адрес", "Город", "5", "77000", "2", "10", "45000000000", "45000000",
                                  "101000", "Район", "Регион", "Улица", "Село"}));
    EXPECT_EQ(card.Address2.Kind, 2);
    EXPECT_EQ(card.Address2.ADDRESS, "Фактический");
    // This row was inserted without a city, and the null column reads as an empty string.
    EXPECT_EQ(card.Address2.CITY, "");
    // The kind is set even where the enterprise has no row for it.
    EXPECT_EQ(card.Address1.Kind, 1);
    EXPECT_EQ(card.Address1.ADDRESS, "");   // another enterprise's postal address is not taken
}

TEST_F(PredprTest, UnknownCodeGivesAnEmptyCard)
{
    const TPredpr card(QStringLiteral("нет"));
    EXPECT_EQ(card.PNAZ, "");
    EXPECT_FALSE(card.Owner);
    EXPECT_FALSE(card.Children);
    EXPECT_EQ(card.Address0.ADDRESS, "");
}

}
