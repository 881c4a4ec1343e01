// The editing commands of the viewer on its grid: frames, alignment, fonts, merging, digits, rows,
// texts with undo, sheets and the read-only mode.

#include "ViewerFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

int Width(const TLineStyle* line)
{
    return line ? line->Width : 0;
}

}   // namespace

TEST_F(ViewerFixture, FrameCommandsDrawWithTheCurrentLineAndRemoveWhenChecked)
{
    FillSampleReport(Grid());
    Select(2, 5, 3, 6);
    EXPECT_FALSE(Act("LeftFrameAct")->isChecked());
    Act("LeftFrameAct")->trigger();
    EXPECT_EQ(Width(Grid().LeftBorderOf(2, 5)), 1);
    EXPECT_EQ(Width(Grid().LeftBorderOf(2, 6)), 1);
    ASSERT_TRUE(Act("LeftFrameAct")->isChecked());
    // the left neighbour's right line counts, and removing takes it too
    Act("LeftFrameAct")->trigger();
    EXPECT_EQ(Width(Grid().LeftBorderOf(2, 5)), 0);
    EXPECT_EQ(Width(Grid().RightBorderOf(1, 5)), 0);

    // the inner horizontal lines of a one-row selection: never checked, nothing drawn
    Select(2, 5, 3, 5);
    EXPECT_FALSE(Act("InnerHorzFrameAct")->isChecked());
    Act("InnerHorzFrameAct")->trigger();
    EXPECT_EQ(Width(Grid().BottomBorderOf(2, 5)), 0);

    TRepFormCommands::CurrentLine().Width = 3;
    Act("LineType6Act")->trigger();   // solid, width 2
    Select(2, 5, 3, 6);
    Act("AllFrameAct")->trigger();
    EXPECT_EQ(Width(Grid().BottomBorderOf(2, 5)), 2);
    EXPECT_EQ(Width(Grid().RightBorderOf(3, 6)), 2);
    EXPECT_FALSE(Act("ClearFrameAct")->isChecked());
    Act("ClearFrameAct")->trigger();
    EXPECT_TRUE(form->Commands()->FrameChecked(TRepFormCommands::frClear));
    EXPECT_EQ(Act("ClearFrameAct")->text(), QStringLiteral("Без рамки"));
    // the frame button repeats the frame last chosen from its menu
    form->Commands()->FrameButton->menu()->actions().at(7)->trigger();
    EXPECT_EQ(form->Commands()->FrameButton->defaultAction(), Act("AllFrameAct"));
    Act("LineType1Act")->trigger();
}

TEST_F(ViewerFixture, AlignmentFontsDigitsAndMerging)
{
    FillSampleReport(Grid());
    Select(3, 4, 3, 4);
    Act("AlignVCenterAct")->trigger();
    EXPECT_TRUE(Grid().GetCellProp(3, 4)->GetAlignment() & tfVCenter);
    // word wrap clears the vertical centring and the single line
    Act("WordWrapAct")->trigger();
    const int flags = Grid().GetCellProp(3, 4)->GetAlignment();
    EXPECT_TRUE(flags & tfWordBreak);
    EXPECT_FALSE(flags & (tfVCenter | tfSingleLine));
    EXPECT_TRUE(Act("WordWrapAct")->isChecked());
    Act("WordWrapAct")->trigger();
    EXPECT_FALSE(Grid().GetCellProp(3, 4)->GetAlignment() & tfWordBreak);

    Act("BoldAct")->trigger();
    EXPECT_TRUE(Grid().GetCellFont(3, 4).Bold);
    EXPECT_TRUE(Act("BoldAct")->isChecked());
    Act("BoldAct")->trigger();
    EXPECT_FALSE(Grid().GetCellFont(3, 4).Bold);

    // the boxes set the font of the selection and show the current cell's
    form->Commands()->FontSizeBox->setCurrentText(QStringLiteral("14"));
    emit form->Commands()->FontSizeBox->activated(0);
    EXPECT_EQ(Grid().GetCellFont(3, 4).Size(), 14);
    form->Commands()->FontSizeBox->setCurrentText(QStringLiteral("много"));
    emit form->Commands()->FontSizeBox->activated(0);   // no size: nothing changes
    EXPECT_EQ(Grid().GetCellFont(3, 4).Size(), 14);
    form->Commands()->UpdateActions();
    EXPECT_EQ(form->Commands()->FontSizeBox->currentText(), QStringLiteral("14"));

    // digits: from none a step up gives 1, a step down none
    Act("IncDigitsAct")->trigger();
    EXPECT_EQ(Grid().GetCellProp(3, 4)->GetRound(), 1);
    EXPECT_EQ(form->Commands()->RazrEdit->text(), QStringLiteral("0.0"));
    Select(3, 5, 3, 5);
    Act("DecDigitsAct")->trigger();
    EXPECT_EQ(Grid().GetCellProp(3, 5)->GetRound(), -1);

    // merging a selection, then the same area again removes the merge
    Select(2, 6, 3, 7);
    Act("MergeAct")->trigger();
    EXPECT_EQ(Grid().CellArea(3, 7), QRect(2, 6, 2, 2));
    EXPECT_EQ(Grid().GetCellText(2, 6), QStringLiteral("Вещество 3 0.375 Вещество 4 0.500"));
    Select(2, 6, 3, 7);
    EXPECT_TRUE(Act("MergeAct")->isChecked());
    Act("MergeAct")->trigger();
    EXPECT_EQ(Grid().CellArea(3, 7), QRect(3, 7, 1, 1));
    EXPECT_TRUE(Grid().Modify);
}

TEST_F(ViewerFixture, RowsAndTextsChangeAndTheTextsUndo)
{
    FillSampleReport(Grid());
    const int rows = Grid().RowCount();
    Grid().GoToCell(2, 5, true);
    Act("InsRowAct")->trigger();   // below, with the formats but no texts
    EXPECT_EQ(Grid().RowCount(), rows + 1);
    EXPECT_EQ(Grid().GetCellText(2, 6), QString());
    EXPECT_EQ(Grid().GetRowHeight(6), 24);
    Act("CopyRowAct")->trigger();   // below, with the texts
    EXPECT_EQ(Grid().GetCellText(2, 6), QStringLiteral("Вещество 2"));
    Select(2, 6, 2, 7);
    Act("DelRowAct")->trigger();
    EXPECT_EQ(Grid().RowCount(), rows);

    Select(2, 4, 3, 5);
    EXPECT_FALSE(Act("UndoAct")->isEnabled());
    Act("DeleteTextAct")->trigger();
    EXPECT_EQ(Grid().GetCellText(2, 4), QString());
    ASSERT_TRUE(Act("UndoAct")->isEnabled());
    while (Act("UndoAct")->isEnabled())
        Act("UndoAct")->trigger();
    EXPECT_EQ(Grid().GetCellText(2, 4), QStringLiteral("Вещество 1"));
    EXPECT_EQ(Grid().GetCellText(3, 5), QStringLiteral("0.250"));

    // the flags of the selection follow the top-left cell's, turned over
    Select(3, 4, 4, 5);
    Act("NoPrintAct")->trigger();
    EXPECT_TRUE(Grid().GetCellProp(4, 5)->GetNoPrint());
    Act("FormulaAct")->trigger();
    Act("NoPrintAct")->trigger();
    EXPECT_FALSE(Grid().GetCellProp(3, 4)->GetNoPrint());
    EXPECT_TRUE(Grid().GetCellProp(4, 4)->GetFormula());

    Grid().GoToCell(1, 10, true);
    Act("EndPageAct")->trigger();
    EXPECT_TRUE(Grid().GetRowType(10)->EndPage);
    Act("EndPageColAct")->trigger();
    EXPECT_TRUE(Grid().GetColPageBreak(0));   // a break at column 1 is stored for column 0
}

TEST_F(ViewerFixture, TheClipboardCarriesAFragmentOrPlainText)
{
    FillSampleReport(Grid());
    Select(2, 3, 3, 5);
    Act("CopyAct")->trigger();
    const QString fragment = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(fragment.startsWith(QLatin1String("<?xml")));
    EXPECT_TRUE(fragment.contains(QLatin1String("<fragment>")));
    // pasted at the current cell: the fragment's first row and column land there
    Grid().SetRowCount(46);
    Select(3, 44, 3, 44);
    Act("PasteAct")->trigger();
    EXPECT_EQ(Grid().GetCellText(3, 44), QStringLiteral("Вещество"));
    EXPECT_EQ(Grid().GetCellText(4, 46), QStringLiteral("0.250"));
    EXPECT_TRUE(Grid().GetCellFont(3, 44).Bold);   // with its style
    EXPECT_EQ(Grid().ColCount(), 5);

    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc"));
    Select(1, 2, 1, 2);
    Act("PasteAct")->trigger();
    EXPECT_EQ(Grid().GetCellText(2, 2), QStringLiteral("b"));
    EXPECT_EQ(Grid().GetCellText(1, 3), QStringLiteral("c"));

    Select(2, 4, 2, 4);
    Act("CutAct")->trigger();
    EXPECT_EQ(Grid().GetCellText(2, 4), QString());
    Select(2, 5, 2, 5);
    Act("PasteAct")->trigger();
    EXPECT_EQ(Grid().GetCellText(2, 5), QStringLiteral("Вещество 1"));
}

TEST_F(ViewerFixture, SheetsAreAddedMovedAndDeleted)
{
    EXPECT_FALSE(Act("DeleteSheetAct")->isEnabled());
    Act("NewSheetAct")->trigger();
    Act("NewSheetAct")->trigger();
    ASSERT_EQ(form->SheetCount(), 3);
    TRepcoreGrid* last = form->GetSheetGrid(2);
    EXPECT_EQ(form->ActiveSheet(), 2);
    EXPECT_FALSE(Act("SheetRightAct")->isEnabled());
    Act("SheetLeftAct")->trigger();
    EXPECT_EQ(form->GetSheetGrid(1), last);
    EXPECT_EQ(form->PageControl()->widget(1), last);
    Act("DeleteSheetAct")->trigger();
    EXPECT_EQ(form->SheetCount(), 2);
}

TEST_F(ViewerFixture, AReadOnlyViewerHidesTheEditingBarsAndStillCopies)
{
    FillSampleReport(Grid());
    form->show();
    form->SetReadOnlyMode(true);
    for (const char* bar : {"FrameBar", "ColorFontBar", "ColRowBar", "LineBar"})
        EXPECT_FALSE(form->Commands()->ToolBar(QLatin1String(bar))->isVisible()) << bar;
    EXPECT_TRUE(Act("CopyAct")->isEnabled());
    EXPECT_FALSE(Act("CutAct")->isEnabled());
    EXPECT_FALSE(Act("DeleteAct")->isEnabled());
    EXPECT_FALSE(Act("InsRowAct")->isEnabled());
    form->SetReadOnlyMode(false);
    EXPECT_TRUE(form->Commands()->ToolBar(QStringLiteral("FrameBar"))->isVisible());
    Grid().NotChangeRow = true;
    form->Commands()->UpdateActions();
    EXPECT_FALSE(Act("InsRowAct")->isEnabled());
    EXPECT_TRUE(Act("DeleteAct")->isEnabled());
}
