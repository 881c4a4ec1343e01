#include "shared/forms/DTree.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

void Load(TDataTree& tree, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    tree.LoadFromStream(buffer);
}

// The region text a data module builds: tabs for the level, then name, code and a closing bar.
const QString RegionText = QStringLiteral(
    "Российская Федерация\n"
    "\tСвердловская область|66|\n"
    "\t\tЕкатеринбург|6601000|\n"
    "\t\t\tПоселок|660100000012|\n"
    "\tКурганская область|45|\n"
    "\t\t\t\tГлубокий узел|4501|\n"
    "Без кода\n"
    "\tДлинный код|12345678901234567890123|\n");

}   // namespace

TEST(DataTree, LoadsLevelsCaptionsDataAndStateIndexes)
{
    TDataTree tree;
    tree.RegTree = true;
    Load(tree, RegionText);

    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* russia = tree.topLevelItem(0);
    EXPECT_EQ(russia->text(0), QStringLiteral("Российская Федерация"));
    ASSERT_EQ(russia->childCount(), 2);
    QTreeWidgetItem* sverdlovsk = russia->child(0);
    EXPECT_EQ(TDataTree::NodeData(sverdlovsk), QStringLiteral("66"));
    EXPECT_EQ(TDataTree::StateIndex(sverdlovsk), 66);
    QTreeWidgetItem* town = sverdlovsk->child(0);
    EXPECT_EQ(town->text(0), QStringLiteral("Екатеринбург"));
    EXPECT_EQ(town->child(0)->text(0), QStringLiteral("Поселок"));

    // Three levels deeper than its predecessor: still only one level deeper.
    QTreeWidgetItem* kurgan = russia->child(1);
    ASSERT_EQ(kurgan->childCount(), 1);
    EXPECT_EQ(kurgan->child(0)->text(0), QStringLiteral("Глубокий узел"));

    // No bar: empty data text, state index 0; a data text that is no integer also gives 0.
    EXPECT_EQ(TDataTree::NodeData(russia), QString());
    EXPECT_EQ(TDataTree::StateIndex(russia), 0);
    QTreeWidgetItem* longCode = tree.topLevelItem(1)->child(0);
    EXPECT_EQ(TDataTree::NodeData(longCode), QStringLiteral("12345678901234567890123"));
    EXPECT_EQ(TDataTree::StateIndex(longCode), 0);
}

TEST(DataTree, FindsTheNodeOfTheWantedCodeAlsoOnTheLastLine)
{
    TDataTree tree;
    tree.RegTree = true;
    tree.DefaultCode = QStringLiteral("12345678901234567890123");
    Load(tree, RegionText);
    ASSERT_NE(tree.DefaultNode(), nullptr);
    EXPECT_EQ(tree.DefaultNode()->text(0), QStringLiteral("Длинный код"));

    tree.clear();
    EXPECT_EQ(tree.DefaultNode(), nullptr);

    TDataTree plain;   // a plain tree keeps no data texts and finds nothing
    plain.DefaultCode = QStringLiteral("66");
    Load(plain, RegionText);
    EXPECT_EQ(plain.DefaultNode(), nullptr);
    EXPECT_EQ(TDataTree::NodeData(plain.topLevelItem(0)->child(0)), QString());
}

TEST(DataTree, AssignsImagesByTreeKind)
{
    enum { Reg = 1, Town = 2, Village = 3, Default = 4, Folder = 5 };
    auto setup = [](TDataTree& tree) {
        tree.RegImageIndex = Reg;
        tree.TownImageIndex = Town;
        tree.VillageImageIndex = Village;
        tree.DefaultImageIndex = Default;
        tree.FolderImageIndex = Folder;
    };
    auto image = [](TDataTree& tree, std::initializer_list<int> path) {
        QTreeWidgetItem* node = tree.topLevelItem(*path.begin());
        for (auto it = path.begin() + 1; it != path.end(); ++it)
            node = node->child(*it);
        EXPECT_EQ(TDataTree::SelectedIndex(node), TDataTree::ImageIndex(node));
        return TDataTree::ImageIndex(node);
    };

    TDataTree codes;
    setup(codes);
    codes.RegTree = true;
    Load(codes, RegionText);
    EXPECT_EQ(image(codes, {0}), Reg);             // no data text: length 0
    EXPECT_EQ(image(codes, {0, 0}), Reg);          // 2 characters
    EXPECT_EQ(image(codes, {0, 0, 0}), Town);      // 7
    EXPECT_EQ(image(codes, {0, 0, 0, 0}), Village);   // 12
    EXPECT_EQ(image(codes, {0, 1, 0}), Reg);       // 4
    EXPECT_EQ(image(codes, {1, 0}), Default);      // any other length

    TDataTree okato;
    setup(okato);
    okato.RegTree = true;
    okato.byOKATO = true;
    Load(okato, QStringLiteral("A|1|\n\tB|2|\n\t\tC|3|\n\t\t\tD|4|\n\t\t\t\tE|5|\n\tF|6|\n"));
    EXPECT_EQ(image(okato, {0}), Reg);
    EXPECT_EQ(image(okato, {0, 0, 0, 0, 0}), Town);   // a leaf deeper than level 3
    EXPECT_EQ(image(okato, {0, 1}), Village);

    TDataTree plain;
    setup(plain);
    Load(plain, QStringLiteral("A\n\tB\n"));
    EXPECT_EQ(image(plain, {0}), Folder);
    EXPECT_EQ(image(plain, {0, 0}), Default);
}
