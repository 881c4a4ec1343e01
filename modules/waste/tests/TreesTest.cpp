// The region and enterprise tree views: node positions and keys, ticked enterprises and search.

#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/WasteTrees.h"

#include "shared/forms/DTree.h"
#include "shared/forms/TreeNodes.h"

#include <QTreeWidgetItemIterator>

using namespace waste;

namespace {

class TreesTest : public WasteFixture
{
protected:
    void SetUp() override
    {
        ResetState();
        EnsureDataModule();
    }
    void TearDown() override { FreeDataModule(); }

    TDataTree tree;
    QStringList keys;
};

TEST_F(TreesTest, RegionNodesFindTheirCodesThroughTheirStateIndex)
{
    WS.VillageMode = 1;
    FillRegionTreeView(&tree, keys, true);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Российская Федерация"));
    EXPECT_EQ(NodeKey(root, keys), QStringLiteral("0"));
    EXPECT_EQ(tree.currentItem(), root);
    QTreeWidgetItem* district = root->child(1)->child(0);
    EXPECT_EQ(district->text(0), QStringLiteral("Балашихинский район"));
    EXPECT_EQ(NodeKey(district, keys), QStringLiteral("46203"));
    EXPECT_EQ(district->data(0, NodeImageIndexRole).toInt(), CheckableImage);
    EXPECT_EQ(root->data(0, NodeImageIndexRole).toInt(), ParentNodeImage);
}

TEST_F(TreesTest, EnterprisesAreTickedPerHostUserAndFoundByText)
{
    WS.Region = QStringLiteral("46");
    WS.HostUser = QStringLiteral("эколог");
    FillRegionFactoryTree(&tree, keys);
    QStringList found;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        found.append(NodeKey(*it, keys) + QLatin1Char(' ') + (*it)->text(0));
    EXPECT_TRUE(found.contains(QStringLiteral("0 Все предприятия региона")));
    EXPECT_TRUE(found.contains(QStringLiteral("0000002 ООО \"Полигон\""))) << found.join('|').toStdString();

    QStringList checked;
    SetAllFactoriesChecked(checked, keys, &tree, true);
    EXPECT_TRUE(checked.contains(QStringLiteral("0000002")));
    TDataTree again;
    QStringList againKeys, againChecked;
    FillRegionFactoryTree(&again, againKeys);
    LoadCheckedFactories(&again, againKeys, againChecked);
    EXPECT_EQ(againChecked.size(), checked.size());
    SetAllFactoriesChecked(checked, keys, &tree, false);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_FACTORYLIST")), QStringLiteral("0"));

    FindTreeNodeByText(&tree, QStringLiteral("Полигон"), true);
    EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral("ООО \"Полигон\""));
    MessageBoxWatch watch;
    FindTreeNodeByText(&tree, QStringLiteral("Нет такого"), true);
    EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Результат поиска|Искомое значение не найдено")});
    EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral("ООО \"Полигон\""));
}

TEST_F(TreesTest, MunicipalNodesCarryTheirCodeAsStateIndex)
{
    DM->ExecSql(QStringLiteral("update or insert into KLOKTMO (KOD, NAME, LEVEL_NMB, RAZDEL, TER) values "
                               "('46704000', 'Балашиха', 2, 1, '46') matching (KOD)"));
    DM->ExecSql(QStringLiteral("update or insert into KLOKTMO (KOD, NAME, LEVEL_NMB, RAZDEL, TER) values "
                               "('46000000', 'Московская область', 1, 1, '46') matching (KOD)"));
    FillOktmoTreeView(&tree, {QStringLiteral("46")});
    QTreeWidgetItem* town = tree.topLevelItem(0)->child(0)->child(0);
    EXPECT_EQ(town->text(0), QStringLiteral("Балашиха"));
    EXPECT_EQ(town->data(0, NodeStateIndexRole).toInt(), 46704000);
    EXPECT_EQ(town->data(0, NodeImageIndexRole).toInt(), MunicipalLeafImage);
}

}   // namespace
