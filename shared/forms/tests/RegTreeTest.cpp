/*
 * Loads small region trees from text and checks what the nodes hold. In the text, leading tabs
 * give the depth and a code follows the caption between bars. The nodes are read back through the
 * static accessors of TDataTree, and a fresh tree is built for each test.
 */
#include "shared/forms/RegTree.h"

#include "shared/forms/TreeNodes.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// QBuffer works on the byte array without owning it, so bytes has to live until LoadFromStream
// returns.
void Load(TRegTree& tree, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    tree.LoadFromStream(buffer);
}

QStringList Captions(const QTreeWidgetItem* parent)
{
    QStringList captions;
    for (int i = 0; i < parent->childCount(); ++i)
        captions << parent->child(i)->text(0);
    return captions;
}

}   // namespace

TEST(RegTree, KeepsCodesOfAtMostNineteenCharactersAndFindsTheLastNodeWithoutCode)
{
    TRegTree tree;
    Load(tree, QStringLiteral("Российская Федерация\n"
                              "\tКурганская область|45|\n"
                              "\t\tОбласть 01|01|\n"
                              "\t\tБез закрывающей черты|4501\n"
                              "\tДлинный код|123456789012345678901234|\n"
                              "\tБез кода|\n"));
    QTreeWidgetItem* russia = tree.topLevelItem(0);
    QTreeWidgetItem* kurgan = russia->child(0);
    EXPECT_EQ(TDataTree::NodeData(kurgan), QStringLiteral("45"));
    EXPECT_EQ(TDataTree::StateIndex(kurgan), 45);
    EXPECT_EQ(TDataTree::NodeData(kurgan->child(0)), QStringLiteral("01"));
    EXPECT_EQ(TDataTree::StateIndex(kurgan->child(0)), 1);
    EXPECT_EQ(TDataTree::NodeData(kurgan->child(1)), QStringLiteral("450"));   // the last character is lost
    // The 24-character code is cut to its first 19 characters. Its state index is then 0, whereas
    // "01" gives 1 and "45" gives 45.
    EXPECT_EQ(TDataTree::NodeData(russia->child(1)), QStringLiteral("1234567890123456789"));
    EXPECT_EQ(TDataTree::StateIndex(russia->child(1)), 0);
    EXPECT_EQ(tree.DefaultNode(), russia->child(2));   // with no code wanted, the last node without one
}

TEST(RegTree, PicturesFollowChildrenAndExpansion)
{
    TRegTree tree;
    // The first three entries are checked below: 5 for an expanded node, 43 for a collapsed node
    // with children, 112 for a node without children.
    tree.ItemImageIndex = {5, 43, 112, 0};
    Load(tree, QStringLiteral("Россия\n\tОбласть|45|\n"));
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_EQ(TDataTree::ImageIndex(root), 43);
    EXPECT_EQ(TDataTree::ImageIndex(root->child(0)), 112);
    root->setExpanded(true);
    EXPECT_EQ(TDataTree::ImageIndex(root), 5);
    EXPECT_EQ(TDataTree::SelectedIndex(root), 5);
    root->setExpanded(false);
    EXPECT_EQ(TDataTree::ImageIndex(root), 43);
}

TEST(RegTree, SortsCaptionsInRussianAlphabeticalOrder)
{
    TRegTree tree;
    // Plain code point order would fail here: Ё comes before А in Unicode, and the lower-case
    // ежово would follow every capital.
    Load(tree, QStringLiteral("Россия\n\tЖуково|3|\n\tЁлкино|2|\n\tежово|1|\n\tАбакан|4|\n\t\tЯр|41|\n\t\tБор|42|\n"));
    tree.SortByCaption();
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_EQ(Captions(root), (QStringList{QStringLiteral("Абакан"), QStringLiteral("ежово"), QStringLiteral("Ёлкино"),
                                           QStringLiteral("Жуково")}));
    // Sorting reaches the nested level too, where Яр was loaded before Бор.
    EXPECT_EQ(Captions(root->child(0)), (QStringList{QStringLiteral("Бор"), QStringLiteral("Яр")}));
    // The code travels with its caption: Ёлкино was loaded second with code 2 and is now third.
    EXPECT_EQ(TDataTree::NodeData(root->child(2)), QStringLiteral("2"));
}
