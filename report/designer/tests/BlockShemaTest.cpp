// The block scheme: shapes laid out in list order, links resolved from and stored into the blocks,
// blocks inserted and deleted, links found under the mouse; and the builder over a whole scheme.
//
// The picture docs/report-builder.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/repdesigner_tests --gtest_filter='BlockShema*'

#include "DesignerTestSupport.h"

#include "report/designer/BlockShema.h"
#include "report/designer/BuildForm.h"
#include "report/expr/ExprList.h"
#include "report/form/DesGridReport.h"
#include "report/template/VarList.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>

namespace {

// Builds block lists by hand for a bare scheme or a builder. The order of the members matters:
// blocks takes the address of grid, and shema, declared last, is destroyed before the blocks it
// was loaded from.
class BlockShemaTest : public ::testing::Test
{
protected:
    // Appends a block and sets its true output; a destination of -1 is the End. The sides, as the
    // tests below use them, are 1 left, 2 right and 3 bottom, with 0 once a link is gone.
    TDestExpr* AddBlock(int status, int trueDest = -1, int trueSide = 3)
    {
        auto* block = static_cast<TDestExpr*>(blocks.Add());
        block->SetStatus(status);
        block->TrueDest = static_cast<qint16>(trueDest);
        block->TrueSide = static_cast<quint8>(trueSide);
        return block;
    }

    TDesGridReport grid;
    TExprList blocks{&grid};
    TBlockShema shema;
};

// Stored destinations leave out an empty Data block, while shape indexes count it. The Value
// block's 0 becomes shape 1, itself; the condition's 7 becomes 8, past the last shape 2, and so
// ToNothing. StoreLinks goes the other way: 1 becomes 0 again.
TEST_F(BlockShemaTest, LinksCountFromTheBlockAfterAnEmptyDataBlock)
{
    AddBlock(bsData, 1);
    AddBlock(bsValue, 0);                    // into itself: the empty Data block is not kept
    TDestExpr* condition = AddBlock(bsIf, 7);   // beyond the last block
    condition->FalseDest = -1;
    condition->FalseSide = 2;
    shema.Load(blocks);
    ASSERT_EQ(shema.ShapeCount(), 3);
    EXPECT_TRUE(shema.HasDataShape());
    EXPECT_EQ(shema.Shape(0)->TrueTarget, 1);
    EXPECT_EQ(shema.Shape(1)->TrueTarget, 1);
    EXPECT_EQ(shema.Shape(2)->TrueTarget, ToNothing);
    EXPECT_EQ(shema.Shape(2)->FalseTarget, ToEnd);
    EXPECT_EQ(shema.Shape(1)->Bounds, QRect(120, 90, 200, 50));
    // QRect::bottom() is top + height - 1, so a shape at 90 with height 50 has its bottom at 139.
    // The + 1 gives the real edge and 20 is the gap between shapes.
    EXPECT_EQ(shema.EndBounds().top(), shema.Shape(2)->Bounds.bottom() + 1 + 20);

    shema.StoreLinks();
    EXPECT_EQ(blocks.GetItem(1)->TrueDest, 0);
    EXPECT_EQ(blocks.GetItem(2)->TrueDest, -1);   // no target stores the End
    EXPECT_EQ(blocks.GetItem(2)->FalseDest, -1);
}

// Without a Data block, stored destinations and shape indexes agree. Inserting at the top turns
// the link 0 to 1 into 1 to 2; deleting shape 2 then leaves that link without a target.
TEST_F(BlockShemaTest, InsertingAndDeletingKeepLinksOnTheirBlocks)
{
    AddBlock(bsValue, 1);
    AddBlock(bsValue, -1);
    shema.Load(blocks);
    // Kept for its address alone: after the deletion it is looked up in the list but must not be
    // dereferenced.
    TDestExpr* second = blocks.GetItem(1);
    EXPECT_EQ(shema.InsertBlock(bsIf, 0), 0);   // above everything
    EXPECT_EQ(blocks.GetItem(0)->Status(), bsIf);
    EXPECT_EQ(shema.Shape(1)->TrueTarget, 2);
    EXPECT_EQ(shema.SelectedIndex(), 0);

    shema.Select(2);
    shema.DeleteSelected();
    EXPECT_EQ(blocks.IndexOf(second), -1);
    EXPECT_EQ(shema.Shape(1)->TrueTarget, ToNothing);
    // A link that lost its target stores -1, as the End does, but its side goes to 0 as well.
    EXPECT_EQ(blocks.GetItem(1)->TrueDest, -1);
    EXPECT_EQ(blocks.GetItem(1)->TrueSide, 0);
    // The deleted shape was the last one, so the selection moves to the new last shape.
    EXPECT_EQ(shema.SelectedIndex(), 1);
}

TEST_F(BlockShemaTest, DeletingTheOnlyBlockAfterTheDataBlockSelectsIt)
{
    AddBlock(bsData, 1);
    AddBlock(bsValue);
    shema.Load(blocks);
    shema.Select(1);
    shema.DeleteSelected();
    EXPECT_EQ(shema.SelectedIndex(), 0);
    EXPECT_EQ(shema.EndBounds().top(), shema.Shape(0)->Bounds.bottom() + 1 + 20);
}

// A link is caught within 4 pixels of its offset sideways and of the shape's middle height. For
// the true link at 50 left of the shape, 46 to 54 hit and 55 misses; 4 below the middle hits and 5
// misses.
TEST_F(BlockShemaTest, LinkUnderTheMouse)
{
    TDestExpr* block = AddBlock(bsIf, -1, 1);
    block->TrueOffset = 50;
    block->FalseDest = -1;
    block->FalseSide = 2;
    block->FalseOffset = 20;
    shema.Load(blocks);
    const QRect r = shema.Shape(0)->Bounds;
    const int middle = r.center().y();
    for (int distance : {46, 50, 54})
        EXPECT_TRUE(shema.LinkAt({r.left() - distance, middle + 4})) << distance;
    EXPECT_FALSE(shema.LinkAt({r.left() - 55, middle}));
    EXPECT_FALSE(shema.LinkAt({r.left() - 50, middle + 5}));
    // The false link runs 20 to the right, so 22 is within reach, and TrueOutput tells which of
    // the two outputs was found.
    const auto right = shema.LinkAt({r.right() + 22, middle});
    ASSERT_TRUE(right);
    EXPECT_FALSE(right->TrueOutput);
    EXPECT_FALSE(shema.LinkAt(r.center()));
}

TEST_F(BlockShemaTest, BuilderOverAWholeScheme)
{
    // Switches on every mode from 0 to 20, one bit each, so that the builder offers the whole
    // scheme.
    quint32 modes = 0;
    for (int bit = 0; bit <= 20; ++bit)
        modes |= BuilderMode(bit);
    {
        // An empty expression: a Data block and one Value block; the empty Data block is not kept.
        TBuildForm builder(blocks, modes, QStringLiteral("Выражение для ячейки (1,1)"), &grid);
        // This window is not shown, so isVisible() would be false whatever the modes; isVisibleTo
        // asks whether the box would appear along with its window.
        EXPECT_TRUE(builder.ShemaBox->isVisibleTo(&builder));
        ASSERT_EQ(builder.Shema->ShapeCount(), 2);
        EXPECT_EQ(builder.Shema->SelectedIndex(), 1);
        ASSERT_TRUE(builder.Apply());
    }
    // The builder had two shapes, but Apply leaves out the Data block because nothing was defined
    // in it.
    ASSERT_EQ(blocks.Count(), 1);
    EXPECT_EQ(blocks.GetItem(0)->Status(), bsValue);

    TBuildForm builder(blocks, modes, QStringLiteral("Выражение для ячейки (1,1)"), &grid);
    builder.show();
    TypeIntoCell(*builder.ValueGrid, 0, 0, QStringLiteral("X"));
    // Typing changes just the grid; StoreGrid carries the text into the block's value list, where
    // x is then read.
    builder.StoreGrid();
    const TCustomItem* x = builder.Block()->ValueList()->ItemAs<TCustomItem>(0);
    EXPECT_EQ(x->Kind, ikConstant);
    // Defining X in the Data block makes the constant a variable.
    builder.ShowBlock(0);
    EXPECT_TRUE(builder.ValueGrid->VariableLayout);
    TypeIntoCell(*builder.ValueGrid, 0, 0, QStringLiteral("X 1"));   // the space is refused
    // The plus is refused as the space was: in the variable layout this column ends up with a bare
    // equals sign.
    TypeIntoCell(*builder.ValueGrid, 0, 1, QStringLiteral("+="));
    TypeIntoCell(*builder.ValueGrid, 0, 2, QStringLiteral("5"));
    EXPECT_EQ(builder.ValueGrid->item(0, 0)->text(), QStringLiteral("X1"));
    EXPECT_EQ(builder.ValueGrid->item(0, 1)->text(), QStringLiteral("="));
    TypeIntoCell(*builder.ValueGrid, 0, 0, QStringLiteral("X"));
    builder.ShowBlock(1);
    // Going back to the Value block settles its names anew. The same item x, still alive, changes
    // from constant to variable because X is now defined.
    EXPECT_EQ(x->Kind, ikVariable);
    SavePicture(builder, "report-builder.png");
    ASSERT_TRUE(builder.Apply());
    // The Data block now holds a variable and is kept, so it counts in the stored links: its own
    // leads to block 1.
    ASSERT_EQ(blocks.Count(), 2);
    const auto* variables = blocks.GetItem(0)->ValueList();
    ASSERT_EQ(variables->Count(), 1);
    EXPECT_EQ(variables->ItemAs<TVarListItem>(0)->Value, QStringLiteral("5"));
    EXPECT_EQ(blocks.GetItem(0)->TrueDest, 1);
}

// A single block and a whole expression are different clipboard contents, and each paste refuses
// the other kind. The modes leave out bsData, so no Data block is added and the shape counts equal
// the block counts.
TEST_F(BlockShemaTest, BlocksAndExpressionsThroughTheClipboard)
{
    AddBlock(bsValue, 1);
    TDestExpr* condition = AddBlock(bsIf, -1);
    condition->TableName = QStringLiteral("T");
    quint32 modes = BuilderMode(bsValue) | BuilderMode(bsIf);
    TBuildForm builder(blocks, modes, QStringLiteral("Выражение"), &grid);
    builder.ShowBlock(1);
    builder.CopyBlock();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>\r\n<repcore>\r\n"
                                                 "<fragment>\r\n<DestExpr>\r\n<item>")));
    // A block is no expression.
    EXPECT_FALSE(builder.PasteExpression());
    // 10000 is far past the end of the scheme. The pasted condition becomes the third shape and
    // the current block, with its table name intact.
    ASSERT_TRUE(builder.PasteBlock(10000));
    ASSERT_EQ(builder.Shema->ShapeCount(), 3);
    EXPECT_EQ(builder.Block()->Status(), bsIf);
    EXPECT_EQ(builder.Block()->TableName, QStringLiteral("T"));

    builder.CopyExpression();
    EXPECT_FALSE(builder.PasteBlock(0));
    builder.ShowBlock(0);
    // Two of the three blocks go, so the three shapes found after PasteExpression show that it
    // replaces the scheme instead of adding to it.
    builder.DeleteBlock();
    builder.DeleteBlock();
    ASSERT_EQ(builder.Shema->ShapeCount(), 1);
    ASSERT_TRUE(builder.PasteExpression());
    EXPECT_EQ(builder.Shema->ShapeCount(), 3);
    // The link from the first block to the second was lost with the deletions and comes back from
    // the copied text.
    EXPECT_EQ(builder.Shema->Shape(0)->TrueTarget, 1);
}

// The parameters button swaps the grid between the expression and the parameters of the current
// item's function, and a second press goes back to the same cell.
TEST_F(BlockShemaTest, FunctionParametersInTheGrid)
{
    AddBlock(bsValue);
    TBuildForm builder(blocks, BuilderMode(bsValue), QStringLiteral("Выражение"), &grid);
    builder.show();
    TypeIntoCell(*builder.ValueGrid, 0, 0, QStringLiteral("X"));
    builder.StoreGrid();
    auto* item = builder.Block()->ValueList()->ItemAs<TCustomItem>(0);
    item->Func = 16;   // Округлить(Точность)
    // Func was set behind the grid's back. Leaving the cell and coming back makes the current cell
    // change, which brings the button up to date; selecting the cell that is already current would
    // signal nothing.
    builder.ValueGrid->setCurrentCell(0, 2);
    builder.ValueGrid->setCurrentCell(0, 0);
    ASSERT_TRUE(builder.ParamsAct->isEnabled());
    EXPECT_EQ(builder.ParamsAct->toolTip(), QStringLiteral("Параметры функции (Точность)"));
    builder.ParamsAct->trigger();
    EXPECT_EQ(builder.TabSet->tabText(0), QStringLiteral("Параметры функции Округлить()"));
    // While parameters are edited, Mode holds the function's number, here the 16 set above.
    EXPECT_EQ(builder.ValueGrid->Mode, 16);
    TypeIntoCell(*builder.ValueGrid, 0, 0, QStringLiteral("2"));
    builder.ParamsAct->trigger();
    EXPECT_EQ(builder.TabSet->tabText(0), QStringLiteral("Блок выражений"));
    EXPECT_EQ(builder.ValueGrid->currentColumn(), 0);
    EXPECT_EQ(item->GetDisplayText(), QStringLiteral("Округлить(X,2)"));

    // Values sit in even columns and operators in odd ones. From the operator in column 1 the
    // result goes to the next value cell, 2, and its equals sign to 3.
    builder.ValueGrid->setCurrentCell(0, 1);
    builder.PutResult();
    EXPECT_EQ(builder.ValueGrid->item(0, 2)->text(), QStringLiteral("РЕЗУЛЬТАТ"));
    EXPECT_EQ(builder.ValueGrid->item(0, 3)->text(), QStringLiteral("="));
}

// With these modes the scheme stays hidden and the second tab holds the query's conditions.
// Dropped items are bound to their cells, which the deletions at the end rely on.
TEST_F(BlockShemaTest, FieldsDroppedOnTheConditionAndDeletedAgain)
{
    TDestExpr* select = AddBlock(bsForSelect);
    select->TableName = QStringLiteral("REP_SRC");
    TBuildForm builder(blocks, BuilderMode(bsForSelect) | BuilderMode(18), QStringLiteral("Запрос - 1"), &grid);
    builder.show();
    EXPECT_FALSE(builder.ShemaBox->isVisibleTo(&builder));
    builder.TabSet->setCurrentIndex(1);
    TExprGrid& conditions = *builder.ValueGrid;
    TDragRepObject field;
    field.FieldName = field.Text = QStringLiteral("REGION");
    field.TableID = 1;
    field.Kind = ikQueryField;
    QWidget& cells = *conditions.viewport();
    EXPECT_TRUE(DropReportObject(cells, conditions.visualItemRect(conditions.item(0, 0)).center(), field));
    TypeIntoCell(conditions, 0, 1, QStringLiteral("="));
    // The same object is used again for the second drop; only the name and the kind change, from a
    // query field to a variable.
    field.FieldName = field.Text = QStringLiteral("НАИМЕНОВАНИЕ");
    field.Kind = ikVariable;
    EXPECT_TRUE(DropReportObject(cells, conditions.visualItemRect(conditions.item(0, 2)).center(), field));
    // Not on an operator cell.
    EXPECT_FALSE(DropReportObject(cells, conditions.visualItemRect(conditions.item(0, 3)).center(), field));
    EXPECT_EQ(conditions.item(0, 3)->text(), QStringLiteral("И"));   // a comparison is followed by AND
    EXPECT_EQ(select->WhereList(), nullptr);                           // the caller's block is untouched
    ASSERT_TRUE(builder.Apply());
    // The field is written bare and the variable as a quoted parameter. The trailing И has nothing
    // after it and does not reach the SQL.
    EXPECT_EQ(blocks.GetItem(0)->BuildSqlText(), QStringLiteral("SELECT * FROM REP_SRC WHERE REGION=:\"НАИМЕНОВАНИЕ\""));

    // In the editor, Delete leaves a bound cell alone and erases in a plain one; outside it, it
    // frees the cell's item.
    const auto deleteWhileEditing = [&](int col) {
        conditions.setCurrentCell(0, col);
        QTest::keyClick(&conditions, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(conditions.indexWidget(conditions.currentIndex()));
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return QString();
        QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClick(editor, Qt::Key_Delete);
        const QString text = editor->text();
        QTest::keyClick(editor, Qt::Key_Escape);
        return text;
    };
    EXPECT_EQ(deleteWhileEditing(2), conditions.item(0, 2)->text());
    // The operator И is one letter, so deleting the first character empties the editor.
    EXPECT_EQ(deleteWhileEditing(3), QString());
    conditions.setCurrentCell(0, 2);
    QTest::keyClick(&conditions, Qt::Key_Delete);
    EXPECT_TRUE(conditions.item(0, 2)->text().isEmpty());
    ASSERT_TRUE(builder.Apply());
    // Deleting outside the editor freed the variable's item, and after Apply a single item is left
    // in the condition.
    EXPECT_EQ(blocks.GetItem(0)->WhereList()->Count(), 1);
}

// Five mouse gestures in a row, each starting from the state the one before left: three links
// drawn, one offset dragged, one shape moved. OnChanged is counted over all of them.
TEST_F(BlockShemaTest, LinksDrawnShapesMovedAndOffsetsDraggedWithTheMouse)
{
    AddBlock(bsValue, 1);
    AddBlock(bsIf, 2);
    AddBlock(bsValue, -1);
    shema.Load(blocks);
    shema.resize(500, 400);
    int changes = 0;
    shema.OnChanged = [&changes] { ++changes; };
    // Reads the bounds afresh at each use, since the last gesture lays the shapes out again and a
    // saved rectangle would be stale.
    const auto bounds = [this](int index) { return shema.Shape(index)->Bounds; };

    // From the left handle of the condition to the first block: never a target, so no link.
    QTest::mousePress(&shema, Qt::LeftButton, {}, QPoint(bounds(1).left() + 2, bounds(1).center().y()));
    QTest::mouseRelease(&shema, Qt::LeftButton, {}, bounds(0).center());
    EXPECT_EQ(shema.Shape(1)->TrueTarget, ToNothing);
    EXPECT_EQ(blocks.GetItem(1)->TrueSide, 0);
    // With the right button the false output: from the right handle to the last block.
    QTest::mousePress(&shema, Qt::RightButton, {}, QPoint(bounds(1).right() - 2, bounds(1).center().y()));
    QTest::mouseRelease(&shema, Qt::RightButton, {}, bounds(2).center());
    EXPECT_EQ(shema.Shape(1)->FalseTarget, 2);
    EXPECT_EQ(blocks.GetItem(1)->FalseSide, 2);
    EXPECT_GE(blocks.GetItem(1)->FalseOffset, 10);
    EXPECT_LE(blocks.GetItem(1)->FalseOffset, 99);
    // From the bottom handle to the End.
    QTest::mousePress(&shema, Qt::LeftButton, {}, QPoint(bounds(2).center().x(), bounds(2).bottom() - 2));
    QTest::mouseRelease(&shema, Qt::LeftButton, {}, shema.EndBounds().center());
    EXPECT_EQ(shema.Shape(2)->TrueTarget, ToEnd);
    EXPECT_EQ(blocks.GetItem(2)->TrueSide, 3);
    EXPECT_EQ(blocks.GetItem(2)->TrueOffset, 0);

    // The false link's run dragged from 40 to 70 pixels right of the shape (a run closer than 10
    // pixels lies on the shape's handle, which draws a new link).
    blocks.GetItem(1)->FalseOffset = 40;
    const int run = bounds(1).right() + 40;
    QTest::mousePress(&shema, Qt::LeftButton, {}, QPoint(run, bounds(1).center().y()));
    QTest::mouseRelease(&shema, Qt::LeftButton, {}, QPoint(bounds(1).right() + 70, bounds(1).center().y()));
    EXPECT_EQ(blocks.GetItem(1)->FalseOffset, 70);

    // The last block moved above the first: the list follows, and so do the links.
    TDestExpr* last = blocks.GetItem(2);
    const QPoint grab = bounds(2).center();
    QTest::mousePress(&shema, Qt::LeftButton, {}, grab);
    QTest::mouseMove(&shema, QPoint(grab.x(), 5));
    QTest::mouseRelease(&shema, Qt::LeftButton, {}, QPoint(grab.x(), 5));
    // The order is now the old third, first and second blocks. The condition, now at 2, still
    // points to the moved block at 0, and the old first block at 1 points to the condition at 2.
    EXPECT_EQ(blocks.GetItem(0), last);
    EXPECT_EQ(shema.Shape(2)->FalseTarget, 0);
    EXPECT_EQ(shema.Shape(1)->TrueTarget, 2);
    // The shape was dropped near the top edge but is placed by the layout, whose first shape
    // starts at 20.
    EXPECT_EQ(bounds(0).top(), 20);
    // The first gesture is counted too: it made no new link but took away the old one.
    EXPECT_EQ(changes, 5);
}

// While a shape is dragged its content is not written; it comes back when the shape is dropped.
TEST_F(BlockShemaTest, ShapeTextsHiddenWhileAShapeIsDragged)
{
    TDestExpr* value = AddBlock(bsValue, -1);
    static_cast<TCustomItem*>(value->ValueList()->Add())->Text = QStringLiteral("ЖЖЖЖЖЖ");
    AddBlock(bsValue, -1);
    shema.Load(blocks);
    shema.resize(500, 400);
    // Renders the widget and counts the dark pixels in the area, which stands for whether text was
    // drawn there.
    const auto darkPixelsIn = [this](const QRect& area) {
        const QImage image = shema.grab().toImage();
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return dark;
    };
    // The inset keeps the frame at the shape's edge out of the count, so what is dark inside comes
    // from the text.
    const QRect content = shema.Shape(0)->Bounds.adjusted(14, 4, -14, -4);
    EXPECT_GT(darkPixelsIn(content), 0);
    const QPoint grab = shema.Shape(0)->Bounds.topLeft() + QPoint(14, 4);
    QTest::mousePress(&shema, Qt::LeftButton, {}, grab);
    QTest::mouseMove(&shema, grab + QPoint(0, 3));
    // The bounds are read again because the shape has moved along with the mouse; the old
    // rectangle would miss its content by the way dragged.
    EXPECT_EQ(darkPixelsIn(shema.Shape(0)->Bounds.adjusted(14, 4, -14, -4)), 0);
    QTest::mouseRelease(&shema, Qt::LeftButton, {}, grab + QPoint(0, 3));
    EXPECT_GT(darkPixelsIn(shema.Shape(0)->Bounds.adjusted(14, 4, -14, -4)), 0);
}

}   // namespace

// The modes decide which add buttons appear. Pressing one only arms an add, which the next click
// on the scheme carries out or the arrow button calls off.
TEST_F(BlockShemaTest, AddButtonsByTheModesAndTheArrowThatCancelsAPendingAdd)
{
    quint32 cellModes = 0;
    for (int bit = 0; bit <= 20; ++bit)
        cellModes |= BuilderMode(bit);
    const quint32 nestedModes = BuilderMode(bsValue) | BuilderMode(bsIf) | BuilderMode(bsData) | BuilderMode(bsReport);
    {
        // Goes out of scope without Apply, so blocks is still empty when the second builder is
        // made over it.
        TBuildForm nested(blocks, nestedModes, QStringLiteral("Вложенный отчет для ячейки (1,1)"), &grid);
        EXPECT_FALSE(nested.SelectBlockButton->isVisibleTo(&nested));
        EXPECT_TRUE(nested.ReportBlockButton->isVisibleTo(&nested));
    }
    TBuildForm builder(blocks, cellModes, QStringLiteral("Выражение для ячейки (1,1)"), &grid);
    builder.show();
    EXPECT_TRUE(builder.SelectBlockButton->isVisibleTo(&builder));
    EXPECT_EQ(builder.SelectBlockButton->text(), QStringLiteral("Выборка набора данных"));
    EXPECT_TRUE(builder.ArrowButton->isChecked());
    TBlockShema& scheme = *builder.Shema;
    const int count = scheme.ShapeCount();
    // 4 pixels above the End lies within the 20-pixel gap under the last shape, so the click hits
    // no shape. The point stays good for the second click because the first inserts nothing.
    const QPoint below(scheme.width() / 2, scheme.EndBounds().top() - 4);

    // The arrow cancels the pending add: the click on the scheme inserts nothing.
    builder.SelectBlockButton->click();
    EXPECT_FALSE(builder.ArrowButton->isChecked());
    builder.ArrowButton->click();
    EXPECT_TRUE(builder.ArrowButton->isChecked());
    QTest::mouseClick(&scheme, Qt::LeftButton, {}, below);
    EXPECT_EQ(scheme.ShapeCount(), count);

    // With the select bit the button adds a ForSelect block; the arrow is down again afterwards.
    builder.SelectBlockButton->click();
    QTest::mouseClick(&scheme, Qt::LeftButton, {}, below);
    ASSERT_EQ(scheme.ShapeCount(), count + 1);
    bool forSelect = false;
    // Searches all the shapes, so the test does not depend on the place the new block gets.
    for (int i = 0; i < scheme.ShapeCount(); ++i)
        forSelect |= scheme.Shape(i)->Block->Status() == bsForSelect;
    EXPECT_TRUE(forSelect);
    EXPECT_TRUE(builder.ArrowButton->isChecked());
}
