#include "shared/forms/CBTreeView.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A root with two children of two grandchildren each, every node a check box, all expanded and shown.
struct TThreeLevelTree
{
    TCBTreeView tree;
    TCBTreeNode* root;
    std::vector<TCBTreeNode*> children;
    std::vector<TCBTreeNode*> grandchildren;
    int changes = 0;

    explicit TThreeLevelTree(TCBCascadeStyle style, int levels)
    {
        tree.CascadeStyle = style;
        tree.CascadeLevels = levels;
        tree.OnNodeCheckedChange = [this](QObject* sender, TCBTreeNode*) {
            EXPECT_EQ(sender, &tree);
            ++changes;
        };
        root = tree.AddNode(nullptr, QStringLiteral("Предприятие"));
        root->SetCheckType(1);
        for (int i = 0; i < 2; ++i) {
            TCBTreeNode* child = tree.AddNode(root, QStringLiteral("Цех %1").arg(i + 1));
            child->SetCheckType(1);
            children.push_back(child);
            for (int j = 0; j < 2; ++j) {
                TCBTreeNode* leaf = tree.AddNode(child, QStringLiteral("Участок %1.%2").arg(i + 1).arg(j + 1));
                leaf->SetCheckType(1);
                grandchildren.push_back(leaf);
            }
        }
        tree.expandAll();
        tree.resize(300, 300);
        tree.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }

    void clickStateImage(TCBTreeNode* node)
    {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.StateImageRect(node).center());
    }

    static bool allChecked(const std::vector<TCBTreeNode*>& nodes, bool checked)
    {
        return std::all_of(nodes.begin(), nodes.end(), [&](TCBTreeNode* n) { return n->IsChecked() == checked; });
    }
};

}   // namespace

TEST(CBTreeView, AClickOnTheStateImageCascadesByStyleAndLevels)
{
    struct Case
    {
        TCBCascadeStyle style;
        int levels;
        bool childrenFollow;
        bool grandchildrenFollow;
    };
    const Case cases[] = {
        {csNone, 0, false, false},      {csNone, 2, false, false},     {csFull, 1, true, true},
        {csLastLevel, 1, true, false},  {csLastLevel, 2, true, true},  {csFull, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " levels " << c.levels);
        TThreeLevelTree t(c.style, c.levels);
        t.clickStateImage(t.root);
        EXPECT_TRUE(t.root->IsChecked());
        EXPECT_EQ(t.root->StateIndex(), TCBTreeNode::siChecked);
        EXPECT_TRUE(TThreeLevelTree::allChecked(t.children, c.childrenFollow));
        EXPECT_TRUE(TThreeLevelTree::allChecked(t.grandchildren, c.grandchildrenFollow));
        EXPECT_EQ(t.changes, 1 + (c.childrenFollow ? 2 : 0) + (c.grandchildrenFollow ? 4 : 0));

        // The second click takes back what the first did.
        t.clickStateImage(t.root);
        EXPECT_EQ(t.root->StateIndex(), TCBTreeNode::siUnchecked);
        EXPECT_TRUE(TThreeLevelTree::allChecked(t.children, false));
        EXPECT_TRUE(TThreeLevelTree::allChecked(t.grandchildren, false));
    }
}

TEST(CBTreeView, CascadeLeavesNodesAlreadyInTheWantedStateAndTheirSubtreesAlone)
{
    TThreeLevelTree t(csFull, 1);
    t.children[0]->SetChecked(true);   // its leaves stay unchecked: the cascade stops at it
    t.clickStateImage(t.root);
    EXPECT_FALSE(t.grandchildren[0]->IsChecked());
    EXPECT_FALSE(t.grandchildren[1]->IsChecked());
    EXPECT_TRUE(t.grandchildren[2]->IsChecked());
    EXPECT_EQ(t.changes, 1 + 1 + 2);
}

TEST(CBTreeView, ClicksBesideTheStateImageAndSpaceDoNotCascade)
{
    TThreeLevelTree t(csFull, 2);
    const QRect text = t.tree.visualItemRect(t.children[1]);
    QTest::mouseClick(t.tree.viewport(), Qt::LeftButton, {}, QPoint(text.left() + 40, text.center().y()));
    EXPECT_EQ(t.tree.currentItem(), t.children[1]);
    EXPECT_FALSE(t.children[1]->IsChecked());

    QTest::keyClick(&t.tree, Qt::Key_Space);
    EXPECT_TRUE(t.children[1]->IsChecked());
    EXPECT_FALSE(t.grandchildren[2]->IsChecked());
    EXPECT_EQ(t.changes, 1);
}

TEST(CBTreeView, ItemsByAbsoluteIndexChangeSilently)
{
    TThreeLevelTree t(csFull, 2);
    t.tree.SetItemChecked(2, true);   // pre-order: root, child 1, its first leaf
    EXPECT_TRUE(t.grandchildren[0]->IsChecked());
    EXPECT_TRUE(t.tree.IsItemChecked(2));
    EXPECT_FALSE(t.tree.IsItemChecked(1));
    EXPECT_EQ(t.changes, 0);
}

TEST(CBTreeView, StateImagesFollowCheckTypeAndState)
{
    TCBTreeView tree;
    TCBTreeNode* node = tree.AddNode(nullptr, QStringLiteral("a"));
    EXPECT_EQ(node->StateIndex(), TCBTreeNode::siNone);
    node->SetChecked(true);
    EXPECT_EQ(node->StateIndex(), TCBTreeNode::siNone);   // no type, no picture
    node->SetCheckType(2);
    EXPECT_EQ(node->StateIndex(), TCBTreeNode::siRadioOn);
    node->SetCheckType(7);
    EXPECT_EQ(node->StateIndex(), TCBTreeNode::siRadioOn);   // an unknown type keeps it
    node->SetCheckType(1);
    node->SetChecked(false);
    EXPECT_EQ(node->StateIndex(), TCBTreeNode::siUnchecked);
}

TEST(CBTreeView, DefaultIconsChooseFolderAndLeafImagesByStyle)
{
    TThreeLevelTree t(csLastLevel, 1);
    t.tree.ItemImageIndex = {162, 161, 160, 0};
    EXPECT_EQ(t.tree.ShownImageIndex(t.root), 0);   // without DefaultIcons the node's own image
    t.tree.SetDefaultIcons(true);
    EXPECT_EQ(t.tree.ShownImageIndex(t.root), 162);
    t.root->setExpanded(false);
    EXPECT_EQ(t.tree.ShownImageIndex(t.root), 161);
    EXPECT_EQ(t.tree.ShownImageIndex(t.grandchildren[0]), -1);   // a check-box leaf
    t.grandchildren[0]->SetCheckType(0);
    EXPECT_EQ(t.tree.ShownImageIndex(t.grandchildren[0]), 160);
    t.tree.CascadeStyle = csFull;
    EXPECT_EQ(t.tree.ShownImageIndex(t.grandchildren[1]), 160);
}

TEST(CBTreeView, NodesWithoutDataAreGreyUnlessTheWindowPaintsThem)
{
    TCBTreeView tree;
    TCBTreeNode* node = tree.AddNode(nullptr, QStringLiteral("a"));
    QColor color = Qt::black, background = Qt::white;
    QFont font;
    tree.NodeShowParams(node, color, background, font);
    EXPECT_EQ(color, QColor(0x808080));

    color = Qt::black;
    tree.OnNodeDataExists = [](QTreeWidgetItem*, bool& data) { data = true; };
    tree.NodeShowParams(node, color, background, font);
    EXPECT_EQ(color, QColor(Qt::black));

    node->Selected = true;
    tree.onSetNodeShowParams = [](bool data, bool selected, bool marked, QColor& c, QColor&, QFont& f) {
        c = data ? Qt::blue : Qt::red;
        f.setBold(selected && !marked);
    };
    tree.NodeShowParams(node, color, background, font);
    EXPECT_EQ(color, QColor(Qt::blue));
    EXPECT_TRUE(font.bold());
}
