// The grid of texts as a form uses it: its window draws every cell and lets only some cells be
// edited, and Enter that ends an edit reaches the window with the typed text stored.

#include "shared/grids/StringGrid.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

TEST(StringGrid, OnlyCellsTheWindowAllowsAreEditedAndEnterFollowsTheStoredText)
{
    TStringGrid grid(3, 2);
    grid.resize(400, 200);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 2; ++row)
            grid.SetCells(column, row, QStringLiteral("0"));
    QList<QPoint> drawn;
    grid.OnDrawCell = [&](QPainter&, int column, int row, const QRect&, TGridDrawState) { drawn << QPoint(column, row); };
    grid.OnSelectCell = [&](int column, int row) { grid.Editing = column == 1 && row == 0; };
    QString seenAtEnter;
    grid.OnKeyPress = [&](int key) {
        seenAtEnter = key == Qt::Key_Return ? grid.Cells(grid.Col(), grid.Row()) : QString();
        return true;
    };
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    EXPECT_TRUE(drawn.contains(QPoint(2, 1)));

    grid.SetCurrentCell(0, 0);
    QTest::keyClicks(&grid, QStringLiteral("7"));
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("0")) << "a cell not allowed";

    grid.SetCurrentCell(1, 0);
    for (const QChar digit : QStringLiteral("25"))
        QTest::keyClicks(QApplication::focusWidget(), digit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("25"));
    EXPECT_EQ(seenAtEnter, QStringLiteral("25"));

    seenAtEnter.clear();
    grid.SetCurrentCell(2, 1);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(seenAtEnter, QStringLiteral("0")) << "Enter without an edit";
}
