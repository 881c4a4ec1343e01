// The waste module's data module over a real database: look-ups, region conditions and trees, the
// import question and access to enterprises.

#include "WasteFixture.h"

#include "modules/waste/core/RegionTrees.h"
#include "modules/waste/core/TaskLists.h"

using namespace waste;

// Calls the global data module DM and the tree builders against the fixture's database and
// compares what they return with the rows stored there. The inputs come partly as arguments and
// partly through the shared WS context, such as the region, the enterprise and the tree mode, so a
// test sets those fields before its call. State is reset before the module is created, and the
// module is freed after each test, so no test inherits the context of another.
class DataModuleTest : public WasteFixture
{
protected:
    void SetUp() override
    {
        ResetState();
        EnsureDataModule();
    }
    void TearDown() override { FreeDataModule(); }
};

TEST_F(DataModuleTest, EveryFixedStatementPrepares)
{
    QStringList texts{QStringLiteral("select VAL from CONST where ID = 5514")};
    for (unsigned task : {5015u, 5033u, 5035u, 5437u})
        texts.append(TaskYearSelect(task));
    // Preparing a statement makes the server check its tables and columns without running it.
    // Comparing with an empty list puts the errors themselves into the failure message.
    EXPECT_EQ(Database->PrepareErrors(texts), QStringList());
    // A task number without a statement gives an empty string.
    EXPECT_EQ(TaskYearSelect(50352), QString());
}

TEST_F(DataModuleTest, StatementsAndValues)
{
    EXPECT_FALSE(DM->ExecSql(QString()));
    // Success means that a row was touched: the same update returns false for an unknown code and
    // true for an existing one. Setting SNAZ to itself keeps the data unchanged.
    EXPECT_FALSE(DM->ExecSql(QStringLiteral("update B0002 set SNAZ = SNAZ where KOD = ?"), {QStringLiteral("нет")}));
    EXPECT_TRUE(DM->ExecSql(QStringLiteral("update B0002 set SNAZ = SNAZ where KOD = ?"), {QStringLiteral("0000002")}));
    QString value = QStringLiteral("как было");
    // An empty statement must leave the caller's variable alone, so the text it had before is
    // still there.
    DM->GetSqlValue(QString(), value);
    EXPECT_EQ(value, QStringLiteral("как было"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KOD from B0002 where KOD = 'нет'")), QString());
    EXPECT_EQ(DM->CountChildFactories(QString()), 0);
    EXPECT_EQ(DM->CountChildFactories(QStringLiteral("0000001")), 1);
    EXPECT_EQ(DM->GetEnterpriseShortName(QStringLiteral("нет")), QStringLiteral("неизвестное предприятие"));
    EXPECT_FALSE(DM->NewId().isEmpty());
}

TEST_F(DataModuleTest, JournalRowCarriesTheContext)
{
    WS.Kodp = QStringLiteral("0000002");
    WS.AppType = 2;
    // Has to follow the change of WS.Kodp, because the journal row carries the enterprise's name
    // as well as the arguments.
    DM->ReadFactoryName();
    DM->WriteJournalRecord(QStringLiteral("Удален отход"), QStringLiteral("5400"), QStringLiteral("LIMIT_PHSV"),
                           QStringLiteral("17"), 1);
    // Joining the columns checks them all at once. In SQL a null makes the whole concatenation
    // null, so one unfilled column fails the comparison. The 2 comes from WS.AppType and the 1
    // after it from the last argument.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select TASK || '|' || TABLE_NAME || '|' || WID || '|' || APPTYPE || '|' || "
                                             "ACTION_TYPE || '|' || SNAZ from RIZOZUR_UVURE where NOTE = ?"),
                              {QStringLiteral("Удален отход")}),
              QStringLiteral("5400|LIMIT_PHSV|17|2|1|ООО \"Полигон\""));
}

TEST_F(DataModuleTest, RootFactoryFollowsOwnersAndStopsOnACycle)
{
    EXPECT_EQ(DM->GetRootFactory(QStringLiteral("0000001001")), QStringLiteral("0000001"));
    EXPECT_EQ(DM->GetRootFactory(QStringLiteral("0000002")), QStringLiteral("0000002"));
    // The owners form a loop here, so the walk ends at B instead of returning to A and running for
    // ever.
    EXPECT_EQ(DM->GetRootFactory(QStringLiteral("A")), QStringLiteral("B"));
}

TEST_F(DataModuleTest, RegionsByOkato)
{
    EXPECT_EQ(DM->FindRegionByOkato(QStringLiteral("46204000000"), QStringLiteral("99")), QStringLiteral("46203"));
    // No region has this exact code, so a shorter beginning decides: 46204 still leads to district
    // 46203, while 46299 below matches only 46 and gives the whole region. With no match, or a
    // code as short as "7", the second argument comes back.
    EXPECT_EQ(DM->FindRegionByOkato(QStringLiteral("46204555000"), QStringLiteral("99")), QStringLiteral("46203"));
    EXPECT_EQ(DM->FindRegionByOkato(QStringLiteral("46299000000"), QStringLiteral("99")), QStringLiteral("46"));
    EXPECT_EQ(DM->FindRegionByOkato(QStringLiteral("77123456789"), QStringLiteral("99")), QStringLiteral("99"));
    EXPECT_EQ(DM->FindRegionByOkato(QStringLiteral("7"), QStringLiteral("99")), QStringLiteral("99"));
    // One region row: its code; several: the one of the OKATO code, else the first.
    EXPECT_EQ(DM->ResolveFactoryRegion(QStringLiteral("0000001001"), QStringLiteral("45000000000")),
              QStringLiteral("46203"));
    // This enterprise has several region rows. An OKATO code beginning with 46 picks region 46,
    // while 77 fits none of them and the first row, 45, is taken.
    EXPECT_EQ(DM->ResolveFactoryRegion(QStringLiteral("0000001"), QStringLiteral("46000000000")), QStringLiteral("46"));
    EXPECT_EQ(DM->ResolveFactoryRegion(QStringLiteral("0000001"), QStringLiteral("77000000000")), QStringLiteral("45"));
}

TEST_F(DataModuleTest, GroupRegionFilterBindsTheCodes)
{
    WS.Region = QStringLiteral("46");
    const TSqlCondition group = DM->BuildGroupRegionFilter(QStringLiteral("0000001"));
    EXPECT_EQ(group.Text, QStringLiteral("KOD starting with ? or KOD = ? or KOD = ? or KOD starting with ?"));
    // Placeholders are bound by position, so the values must stand in the order of the conditions
    // in the text. That is why 46 appears twice, once for the prefix and once for the exact match.
    EXPECT_EQ(group.Params, (QVariantList{QStringLiteral("46"), QStringLiteral("46"), QStringLiteral("4620"),
                                          QStringLiteral("46203")}));
}

TEST_F(DataModuleTest, CountryRegionTreeStartsWithTheRoot)
{
    WS.VillageMode = 1;
    const TTreeText tree = BuildRegionTreeText();
    // Tabs at the start of a line give its depth, and the entry of Keys at the same index belongs
    // to that line, so both lists must keep the same length and order.
    EXPECT_EQ(tree.Lines, (QStringList{QStringLiteral("Российская Федерация||"), QStringLiteral("\tМосква"),
                                       QStringLiteral("\tМосковская область"), QStringLiteral("\t\tБалашихинский район")}));
    EXPECT_EQ(tree.Keys, (QStringList{QStringLiteral("0"), QStringLiteral("45"), QStringLiteral("46"),
                                      QStringLiteral("46203")}));
    WS.VillageMode = 0;
    WS.Region = QStringLiteral("46");
    // In mode 0 the tree shrinks to the region in WS and its district, without the country as
    // root.
    EXPECT_EQ(BuildRegionTreeText().Keys, (QStringList{QStringLiteral("46"), QStringLiteral("46203")}));
}

TEST_F(DataModuleTest, EnterpriseTreeOfARegion)
{
    WS.Region = QStringLiteral("46");
    const TTreeText tree = BuildRegionFactoryTreeText();
    // Stops the test on an empty tree, since first() must not be called on an empty list.
    ASSERT_FALSE(tree.Lines.isEmpty());
    EXPECT_EQ(tree.Lines.first(), QStringLiteral("Все предприятия региона"));
    EXPECT_TRUE(tree.Lines.contains(QStringLiteral("\t0000002_ООО \"Полигон\""))) << tree.Lines.join('\n').toStdString();
}

TEST_F(DataModuleTest, ImportConfirmationAsksOnlyWhenItMust)
{
    QStringList asked;
    // Replaces the question to the user with a recorder that answers yes. It refers to the local
    // list, so it may be called only while this test body runs.
    DM->Ask = [&](const QString& text) {
        asked.append(text);
        return TAnswer::Yes;
    };
    WS.Kodp = QStringLiteral("0000002");
    EXPECT_EQ(DM->ConfirmFactoryImport(QStringLiteral("7701000002"), QStringLiteral("ООО \"Полигон\"")), 1);
    EXPECT_TRUE(asked.isEmpty());
    // The INN is that of the current enterprise but the name differs, so the user is asked and the
    // answer is 2. An INN of another known enterprise gives 1 after a question, and an unknown one
    // gives 3 and offers to add it.
    EXPECT_EQ(DM->ConfirmFactoryImport(QStringLiteral("7701000002"), QStringLiteral("Полигон")), 2);
    EXPECT_EQ(DM->ConfirmFactoryImport(QStringLiteral("7701000001"), QStringLiteral("Демохимзавод")), 1);
    EXPECT_EQ(DM->ConfirmFactoryImport(QStringLiteral("7799999999"), QStringLiteral("Новое")), 3);
    // The full match at the start asked nothing, so the three questions come from the three calls
    // after it.
    EXPECT_EQ(asked.size(), 3);
    EXPECT_EQ(asked.last(), QStringLiteral("Добавить природопользователя \"Новое\" в базу?"));
    // The group's INN gives its main enterprise.
    EXPECT_EQ(DM->FindFactoryByInn(QStringLiteral("7701000001"), QString()), QStringLiteral("0000001"));
}

TEST_F(DataModuleTest, TerritoryNames)
{
    // Works whether or not the row exists already. The name ends in a space on purpose of the
    // check: the expected titles below have none before the comma or at the end.
    DM->ExecSql(QStringLiteral("update or insert into KLOKATO (KOD, NAME) values ('46000000000', 'Московская область ')"));
    EXPECT_EQ(DM->AppendTerritoryName(QStringLiteral("46"), QString(), QStringLiteral("Отходы")),
              QStringLiteral("Отходы Московская область"));
    EXPECT_EQ(DM->AppendTerritoryName(QString(), QStringLiteral("46203"), QStringLiteral("Отходы")),
              QStringLiteral("Отходы Московская область, Балашихинский район"));
    EXPECT_EQ(DM->AppendTerritoryName(QString(), QStringLiteral("0"), QStringLiteral("Отходы")),
              QStringLiteral("Отходы Российская федерация"));
}

TEST_F(DataModuleTest, TerritoryTrees)
{
    for (const char* statement :
         {"update or insert into KLOKATO (KOD, NAME, RAZDEL) values ('46000000000', 'Московская область', 1)",
          "insert into KLOKATO (KOD, NAME, RAZDEL) values ('46204000000', 'Балашихинский район', 1)",
          "insert into KLOKATO (KOD, NAME, RAZDEL) values ('46204501000', 'Балашиха', 1)",
          "insert into KLOKATO (KOD, NAME, RAZDEL) values ('46400000000', 'Города/', 1)",
          "insert into KLOKTMO (KOD, NAME, LEVEL_NMB, RAZDEL, TER) values ('46000000', 'Московская область', 1, 1, '46')",
          "insert into KLOKTMO (KOD, NAME, LEVEL_NMB, RAZDEL, TER) values ('46704000', 'Балашиха', 2, 1, '46')",
          "insert into KLOKTMO (KOD, NAME, LEVEL_NMB, RAZDEL, TER) values ('45000000', 'Москва', 1, 1, '45')"})
        DM->ExecSql(QString::fromUtf8(statement));
    const TTreeText okato = BuildOkatoTreeText();
    // The keys lose their trailing zeros, so 46204501000 becomes 46204501 and the parent's key is
    // the beginning of the child's. The row whose name ends in a slash, Города/, is not in the
    // tree.
    EXPECT_EQ(okato.Keys, (QStringList{QStringLiteral("0"), QStringLiteral("46"), QStringLiteral("46204"),
                                       QStringLiteral("46204501")}));
    EXPECT_EQ(okato.Lines.last(), QStringLiteral("\t\t\tБалашиха"));
    // With a territory chosen, only its branch is built: the root, the region and Балашиха,
    // without Москва.
    EXPECT_EQ(BuildOktmoTreeText({QStringLiteral("46204")}).Lines,
              (QStringList{QStringLiteral("Российская Федерация"), QStringLiteral("\t46000000;Московская область"),
                           QStringLiteral("\t\t46704000;Балашиха")}));
    // An empty choice means no restriction: the root and the three inserted rows make four lines.
    EXPECT_EQ(BuildOktmoTreeText({}).Lines.size(), 4);
}
