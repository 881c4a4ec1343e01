// The structure window's tree view: absolute indexes in display order, levels, images and the
// multiple selection with Ctrl and Shift.

#include "shared/forms/kvTreeView.h"

#include <QTest>
#include <gtest/gtest.h>

// No node is expanded, yet the indexes cover all four items. They follow the tree from top to
// bottom: root 0, first 1, shop 2, unit 3.
TEST(kvTreeViewTest, ItemsAreAddressedInDisplayOrderCollapsedOrNot)
{
    TkvTreeView tree;
    QTreeWidgetItem* root = tree.AddItem(nullptr, QStringLiteral("Предприятие"));
    QTreeWidgetItem* shop = tree.AddItem(root, QStringLiteral("Цех"));
    QTreeWidgetItem* unit = tree.AddItem(shop, QStringLiteral("Колонна"));
    // Position 0 puts this item before shop although it is added later, so display order differs
    // from creation order.
    QTreeWidgetItem* first = tree.AddItem(root, QStringLiteral("Площадка"), 0);
    EXPECT_EQ(tree.Count(), 4);
    EXPECT_EQ(tree.Item(1), first);
    EXPECT_EQ(tree.AbsoluteIndex(unit), 3);
    EXPECT_EQ(tree.Item(4), nullptr);
    EXPECT_EQ(tree.AbsoluteIndex(nullptr), -1);
    EXPECT_EQ(tree.Level(unit), 2);
    tree.SetImageIndex(unit, 95);
    EXPECT_EQ(tree.ImageIndex(unit), 95);
    EXPECT_EQ(tree.ImageIndex(shop), -1);
    EXPECT_EQ(tree.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(kvTreeViewTest, CtrlAndShiftExtendTheSelectionOnlyInMultipleChoice)
{
    TkvTreeView tree;
    QTreeWidgetItem* root = tree.AddItem(nullptr, QStringLiteral("Предприятие"));
    for (const char* text : {"1", "2", "3"})
        tree.AddItem(root, QString::fromLatin1(text));
    // Clicks are aimed by visualItemRect, which is empty for an item under a collapsed parent, so
    // the tree is expanded and shown first.
    tree.expandAll();
    tree.resize(200, 200);
    tree.show();
    const auto click = [&](int index, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, modifiers, tree.visualItemRect(tree.Item(index)).center());
    };
    click(1, Qt::NoModifier);
    click(3, Qt::ControlModifier);
    // With multiple choice off, Ctrl is ignored and the second click replaces the first.
    EXPECT_EQ(tree.SelectedItems(), QList<QTreeWidgetItem*>{tree.Item(3)});
    tree.SetMultiSelect(true);
    click(1, Qt::NoModifier);
    click(3, Qt::ControlModifier);
    EXPECT_EQ(tree.SelectedItems(), (QList<QTreeWidgetItem*>{tree.Item(1), tree.Item(3)}));
    click(0, Qt::ShiftModifier);
    // Four items mean the range runs from 0 to item 3, the last one clicked; a range ending at
    // item 1 would leave item 2 out.
    EXPECT_EQ(tree.SelectedItems().size(), 4);
    // Selecting from code replaces the whole selection, even in multiple choice.
    tree.Select(tree.Item(2));
    EXPECT_EQ(tree.SelectedItems(), QList<QTreeWidgetItem*>{tree.Item(2)});
}
