#include "shared/forms/FillReg.h"
#include "shared/forms/TreeNodes.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Regions 10 and 20 with sub-regions down to a village; 1000301 has no district 10003 above it;
// town 2000 begins the code of district 20001 but lies on the same level; enterprise 700 is listed in town 1000101, enterprise 800 in district 20001.
class FillRegTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        const char* const rows[] = {
            "'10', 'Область А', 0, 2", "'10001', 'Район А1', 1, 5", "'1000101', 'Город А11', 2, 7",
            "'100010100001', 'Село А111', 3, 12", "'10002', 'Район А2', 1, 5", "'1000301', 'Город без района', 2, 7",
            "'10004', '', 1, 5", "'20', 'Область Б', 0, 2", "'2000', 'Город Б', 1, 4", "'20001', 'Район Б1', 1, 5", "'30', 'Область В', 0, 2",
        };
        for (const char* row : rows)
            db->Exec(QStringLiteral("insert into KLREG (KOD, NAME, LEV, TIP) values (%1)").arg(QString::fromUtf8(row)));
        db->Exec("insert into SPISOKKR (KODP, NGDU) values ('700', '1000101')");
        db->Exec("insert into SPISOKKR (KODP, NGDU) values ('800', '20001')");
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }
    void TearDown() override { db->Transaction().EndTransaction(TTransactionAction::TARollback); }

    // One line a node: two blanks a level, the caption, the code its state index names and the image.
    static QStringList Dump(const QTreeWidget& tree, const QStringList& codes)
    {
        QStringList lines;
        std::function<void(QTreeWidgetItem*, int)> add = [&](QTreeWidgetItem* node, int level) {
            EXPECT_EQ(node->data(0, NodeImageIndexRole), node->data(0, NodeSelectedIndexRole));
            lines << QString(level * 2, QLatin1Char(' ')) + node->text(0) + QLatin1Char('|')
                    + codes.value(node->data(0, NodeStateIndexRole).toInt(), QStringLiteral("?")) + QLatin1Char('|')
                    + node->data(0, NodeImageIndexRole).toString();
            for (int i = 0; i < node->childCount(); ++i)
                add(node->child(i), level + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            add(tree.topLevelItem(i), 0);
        return lines;
    }

    static TempDatabase* db;
};

TempDatabase* FillRegTest::db = nullptr;

TEST_F(FillRegTest, RegionsNestByCodeDownToTheDeepestType)
{
    const QStringList regionsAandB{
        "Область А|10|97",
        "  Район А1|10001|99",
        "    Город А11|1000101|99",
        "  Район А2|10002|99",
        "  Город без района|1000301|99",   // its district is missing: under the nearest node above
        "Область Б|20|97",
        "  Город Б|2000|99",
        "  Район Б1|20001|99",   // a sibling of 2000: not below its level
    };
    QStringList withVillage = regionsAandB;
    withVillage.insert(3, "      Село А111|100010100001|99");

    struct Case { const char* name; const char* regions; const char* enterprise; int maxType; const char* root;
                  QStringList expected; };
    const Case cases[] = {
        {"two codes", "10;20", "", 7, "", regionsAandB},
        {"trailing separator", "10;20;", "", 7, "", regionsAandB},
        {"village level", "20;10", "", 12, "", withVillage},
        {"enterprise filter under a root", "10;20", "7", 12, "Российская федерация",
         {"Российская федерация||98", "  Область А|10|97", "    Район А1|10001|99", "      Город А11|1000101|99"}},
        {"no region of the enterprise", "10;20", "9", 7, "Российская федерация", {"Российская федерация||98"}},
        {"empty list", "", "", 7, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTreeWidget tree;
        QStringList codes{"old"};
        FillRegionTree(&db->Database(), &tree, codes, QString::fromUtf8(c.enterprise), 99, 97, 98, c.maxType,
                       QString::fromUtf8(c.regions), QString::fromUtf8(c.root));
        EXPECT_EQ(Dump(tree, codes), c.expected);
        EXPECT_EQ(codes.size(), c.expected.size());
        if (tree.topLevelItemCount() > 0) {
            EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
            EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
        }
    }
}

TEST_F(FillRegTest, ChangeSignalsStayQuietWhileFillingAndComeBackAfterAnError)
{
    QTreeWidget tree;
    int changes = 0;
    QObject::connect(&tree, &QTreeWidget::currentItemChanged, [&] { ++changes; });
    QStringList codes;
    FillRegionTree(&db->Database(), &tree, codes, QString(), 99, 97, 98, 7, QStringLiteral("10"), QString());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));

    TIBDatabase closed;   // a query on it fails
    TIBTransaction transaction(&closed);
    closed.SetDefaultTransaction(&transaction);
    EXPECT_THROW(FillRegionTree(&closed, &tree, codes, QString(), 99, 97, 98, 7, QStringLiteral("10"), QString()),
                 EIBError);
    EXPECT_FALSE(tree.signalsBlocked());
    EXPECT_TRUE(tree.updatesEnabled());
}

}
