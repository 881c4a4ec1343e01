// The module grid as a window uses it: cells drawn in the window's colours over a large data set of
// which only the shown rows are read, several rows chosen at once, cells edited through a pick list
// and a button, the column hint, and fitting the columns to the grid's width.

#include "shared/grids/EnterPostsRow.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/tests/TestDataSet.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/InplaceEdit.h"
#include "platform/ui/testing/GridWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Counts the records the grid makes the data set read.
class TCountingDataSet : public TTestDataSet
{
public:
    using TTestDataSet::TTestDataSet;
    int Reads = 0;

protected:
    TGetResult GetRecord(TRecordBuffer* buffer, TGetMode mode, bool doCheck) override
    {
        ++Reads;
        return TTestDataSet::GetRecord(buffer, mode, doCheck);
    }
};

constexpr int LargeTable = 100000;

class KVGridTest : public TGridWindowTest<TKVGrid>
{
public:
    void SetUp() override
    {
        table = std::make_unique<TCountingDataSet>(
            std::vector<TTestDataSet::Column>{{"N", ftInteger}, {"NAME", ftString, 20}, {"SUM", ftFloat}});
        for (int n = 1; n <= LargeTable; ++n)
            table->AddRow({n, QStringLiteral("Имя %1").arg(n), n * 1.5});
        table->Open();
        source = std::make_unique<TDataSource>(table.get());
        ASSERT_TRUE(ShowGridWindow(source.get(), {560, 320}, {0, 0, 460, 260}, {470, 0, 80, 24}));
    }

    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    QRect cell(int row, int column) const { return grid->visualRect(grid->model()->index(row, column)); }
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell(row, column).center());
    }
    QColor colourInside(int row, int column) const
    {
        const QImage shot = grid->viewport()->grab().toImage();
        return shot.pixelColor(cell(row, column).topLeft() + QPoint(3, 3));
    }
    int current() const { return table->FieldByName("N")->AsInteger(); }

    std::unique_ptr<TCountingDataSet> table;
    std::unique_ptr<TDataSource> source;
};

TEST_F(KVGridTest, DrawsTheCellsInTheColoursTheWindowChoosesAndReadsOnlyTheRowsShown)
{
    std::vector<bool> highlights;
    grid->OnGetCellParams = [&](QObject*, TField* field, QFont& font, QColor& fontColor, QColor& background,
                                bool highlight) {
        highlights.push_back(highlight);
        if (field->FieldName == QLatin1String("SUM") && field->DataSet()->FieldByName("N")->AsInteger() % 2 == 0)
            background = Qt::yellow;
        font.setBold(true);
        fontColor = Qt::darkRed;
    };
    grid->viewport()->repaint();
    EXPECT_EQ(colourInside(1, 2), QColor(Qt::yellow));
    EXPECT_NE(colourInside(2, 2), QColor(Qt::yellow));
    EXPECT_EQ(colourInside(0, 0), grid->palette().color(QPalette::Highlight));   // the focused cell
    EXPECT_NE(std::count(highlights.begin(), highlights.end(), true), 0);

    // The handler's background wins over the highlight: only Highlight keeps a cell apart.
    table->Next();
    grid->SetSelectedIndex(2);
    grid->viewport()->repaint();
    EXPECT_EQ(colourInside(1, 2), QColor(Qt::yellow));

    // With the window's own drawing only, the grid leaves the cells to the window: while it shows
    // its default columns, the data-cell step first, in the font the window chose, then the
    // column-cell step; declared columns have no data-cell step.
    grid->DefaultDrawing = false;
    QStringList steps;
    grid->OnDrawDataCell = [&](QObject*, QPainter& painter, const QRect&, TField* field, TGridDrawState) {
        steps << (painter.font().bold() ? QStringLiteral("bold ") : QString()) + field->FieldName;
    };
    grid->OnDrawColumnCell = [&](QObject*, QPainter&, const QRect&, int, TColumn* column, TGridDrawState) {
        steps << QStringLiteral("column ") + column->FieldName();
    };
    grid->viewport()->repaint();
    EXPECT_EQ(steps.size(), grid->model()->rowCount() * 3 * 2);
    EXPECT_EQ(steps.mid(0, 2), QStringList({"bold N", "column N"}));
    steps.clear();
    grid->Columns().Add(QStringLiteral("NAME"));
    grid->viewport()->repaint();
    EXPECT_EQ(steps.size(), grid->model()->rowCount());
    EXPECT_EQ(steps.value(0), QStringLiteral("column NAME"));

    // Going to the end of 100 000 rows reads no more than the rows at the ends.
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(current(), LargeTable);
    EXPECT_LT(table->Reads, 200);
}

TEST_F(KVGridTest, ChoosesSeveralRowsWithTheMouseAndTheKeys)
{
    grid->SetMultiSelect(true);
    click(1, 1, Qt::ControlModifier);
    click(3, 1, Qt::ControlModifier);
    EXPECT_EQ(grid->SelectedRows().Count(), 2);
    EXPECT_TRUE(grid->SelectedRows().CurrentRowSelected());
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(current(), 6);
    EXPECT_EQ(grid->SelectedRows().Count(), 4);   // rows 2, 4, 5 and 6

    // A chosen row shows highlighted, also while another control has the focus.
    other->setFocus();
    grid->viewport()->repaint();
    EXPECT_EQ(colourInside(1, 2), grid->palette().color(QPalette::Highlight));
    EXPECT_NE(colourInside(2, 2), grid->palette().color(QPalette::Highlight));

    click(3, 1, Qt::ControlModifier);   // toggles row 4 off again
    EXPECT_EQ(grid->SelectedRows().Count(), 3);
    click(0, 1);
    EXPECT_EQ(grid->SelectedRows().Count(), 0);

    click(1, 1, Qt::ControlModifier);
    grid->SetMultiSelect(false);
    grid->SetMultiSelect(true);
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
}

TEST_F(KVGridTest, EditsThroughAPickListAndAButtonColumn)
{
    TkvColumn* number = static_cast<TkvColumn*>(grid->Columns().Add("N"));
    TkvColumn* name = static_cast<TkvColumn*>(grid->Columns().Add("NAME"));
    name->PickList = {QStringLiteral("Альфа"), QStringLiteral("Бета"), QStringLiteral("Гамма")};
    TkvColumn* sum = static_cast<TkvColumn*>(grid->Columns().Add("SUM"));
    sum->ButtonStyle = cbsEllipsis;
    EXPECT_EQ(number->TitleAlignment(), taCenter);

    grid->SetSelectedIndex(1);
    key(Qt::Key_F2);
    TInplaceEdit* editor = grid->InplaceEditor();
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(editor->Button(), TInplaceEdit::PickListButton);
    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(editor->PickList() && editor->PickList()->isVisible());
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_FALSE(editor->PickList()->isVisible());
    EXPECT_EQ(editor->text(), QStringLiteral("Бета"));   // the list opened on its first value
    key(Qt::Key_Return);
    key(Qt::Key_Down);   // leaving the record posts it
    EXPECT_EQ(table->Stored(0, "NAME"), QStringLiteral("Бета"));

    int pressed = 0;
    grid->OnEditButtonClick = [&](QObject*) {
        ++pressed;
        table->Edit();
        grid->SelectedField()->SetAsString(QStringLiteral("42"));
    };
    grid->SetSelectedIndex(2);
    key(Qt::Key_F2);
    EXPECT_EQ(editor->Button(), TInplaceEdit::EllipsisButton);
    const QList<QToolButton*> buttons = editor->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    QToolButton* button = nullptr;
    for (QToolButton* candidate : buttons)
        if (candidate->isVisible())
            button = candidate;
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(table->FieldByName("SUM")->AsInteger(), 42);
    EXPECT_EQ(editor->text(), QStringLiteral("42"));
}

TEST_F(KVGridTest, TitlesAreClickedAndTheHintNamesTheColumn)
{
    grid->Columns().Add("N");
    grid->Column(0)->FullName = QStringLiteral("Номер по порядку");
    grid->Columns().Add("NAME");
    grid->Column(1)->SetTitle(QStringLiteral("Имя"));
    EXPECT_EQ(grid->FindColumnByField(QStringLiteral(" NAME ")), grid->Column(1));
    EXPECT_EQ(grid->FindColumnByField(QStringLiteral("name")), nullptr);

    TColumn* clicked = nullptr;
    grid->OnTitleClick = [&](TColumn* column) { clicked = column; };
    QHeaderView* titles = grid->horizontalHeader();
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(1) + 10, titles->height() / 2));
    EXPECT_EQ(clicked, grid->Column(1));
    key(Qt::Key_Right);
    EXPECT_EQ(grid->toolTip(), QStringLiteral("Имя"));
    key(Qt::Key_Left);
    EXPECT_EQ(grid->toolTip(), QStringLiteral("Номер по порядку"));

    // a window's status-bar panel names the column the user moves to
    QLineEdit columnName;
    grid->SetColumnLabel(&columnName);
    EXPECT_EQ(columnName.text(), QStringLiteral("Номер по порядку"));
    key(Qt::Key_Right);
    EXPECT_EQ(columnName.text(), QStringLiteral("Имя"));
    grid->SetColumnLabel(nullptr);
}

TEST_F(KVGridTest, FitsWeightedColumnsToTheWidth)
{
    for (const char* name : {"N", "NAME", "SUM"})
        grid->Columns().Add(name);
    grid->Columns()[0]->SetWidth(50);
    FitGridColumns(grid, {0, 1, 2});
    const int client = grid->viewport()->width() + grid->IndicatorWidth();
    const int unit = (client - grid->IndicatorWidth() - 2 - 50) / 3;
    EXPECT_EQ(grid->Columns()[0]->Width(), 50);
    EXPECT_EQ(grid->Columns()[2]->Width(), unit * 2);
    EXPECT_EQ(grid->Columns()[1]->Width(), client - grid->IndicatorWidth() - (51 + unit * 2 + 1) - 1);
}

// Enter outside the editor stores the row being edited; with none pending it opens the editor.
TEST_F(KVGridTest, EnterStoresThePendingEditOfTheRow)
{
    PostRowOnEnter(grid);
    grid->setFocus();
    table->Edit();
    table->FieldByName("NAME")->SetAsString(QStringLiteral("Новое"));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(table->FieldByName("NAME")->AsString(), QStringLiteral("Новое"));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(grid->EditorMode());
}

// The named column takes what the others leave, at least its minimum, and follows the grid's size.
TEST_F(KVGridTest, TheFieldsColumnTakesTheRestAndFollowsTheSize)
{
    for (const char* name : {"N", "NAME", "SUM"})
        grid->Columns().Add(name);
    grid->Columns()[0]->SetWidth(50);
    grid->Columns()[2]->SetWidth(70);
    RefitOnResize(grid, [this] { FitFieldColumn(grid, QStringLiteral("name"), 4, 60); });
    grid->resize(400, 200);
    QApplication::processEvents();
    EXPECT_EQ(grid->Columns()[1]->Width(), grid->viewport()->width() - 120 - 4);
    EXPECT_EQ(grid->Columns()[0]->Width(), 50);
    grid->resize(150, 200);
    QApplication::processEvents();
    EXPECT_EQ(grid->Columns()[1]->Width(), 60);
}

// Header panels over the columns N | NAME SUM, the last two under one group panel, with or without
// a filler over the indicator; they follow the columns whenever the columns are fitted again.
TEST_F(KVGridTest, HeaderPanelsFollowTheColumnsAfterAResize)
{
    for (const char* name : {"N", "NAME", "SUM"})
        grid->Columns().Add(name);
    grid->Columns()[0]->SetWidth(50);
    for (const bool withFiller : {false, true}) {
        SCOPED_TRACE(withFiller ? "filler" : "no filler");
        QWidget header(form.get());
        auto panel = [](QWidget* parent, int tag) {
            auto* widget = new QWidget(parent);
            widget->setGeometry(0, 0, 10, 20);
            SetControlTag(widget, tag);
            return widget;
        };
        QWidget* filler = withFiller ? panel(&header, -1) : nullptr;
        QWidget* group = panel(&header, -2);
        QWidget* sum = panel(group, 2);
        QWidget* name = panel(group, 1);
        QWidget* number = panel(&header, 0);
        const int indicator = grid->IndicatorWidth() + 3;
        for (const int gridWidth : {560, 700}) {
            grid->resize(gridWidth, grid->height());
            FitGridColumns(grid, {0, 1, 2}, &header);
            const int first = grid->ColumnWidth(0) + 1 + (withFiller ? 0 : indicator);
            if (filler)
                EXPECT_EQ(filler->geometry(), QRect(0, 0, indicator, 20));
            EXPECT_EQ(number->geometry(), QRect(withFiller ? indicator : 0, 0, first, 20));
            EXPECT_EQ(group->x(), number->x() + first);
            EXPECT_EQ(name->geometry(), QRect(0, 0, grid->ColumnWidth(1) + 1, 20));
            EXPECT_EQ(sum->geometry(), QRect(name->width(), 0, grid->ColumnWidth(2) + 1, 20));
            EXPECT_EQ(group->width(), name->width() + sum->width());
            // The headers end where the grid's client area ends.
            EXPECT_EQ(group->x() + group->width(), grid->viewport()->width() + indicator);
        }
    }
}

TEST_F(KVGridTest, FitsOneColumnToTheRestButNotBelowItsMinimum)
{
    for (const char* name : {"N", "NAME", "SUM"})
        grid->Columns().Add(name);
    grid->Columns()[0]->SetWidth(50);
    grid->Columns()[2]->SetWidth(70);
    FitColumnToGrid(grid, 1, 10);
    EXPECT_EQ(grid->Columns()[1]->Width(), grid->viewport()->width() - 3 - 1 - 51 - 71);
    FitColumnToGrid(grid, 1, 4000);
    EXPECT_EQ(grid->Columns()[1]->Width(), 4000);
}

// The listed visible columns share what the others leave in equal whole pixels; a hidden listed
// column keeps its width, and indexes past the last column are ignored.
TEST_F(KVGridTest, SharesTheRestAmongTheListedColumns)
{
    for (const char* name : {"N", "NAME", "SUM", "NOTE"})
        grid->Columns().Add(name);
    grid->Columns()[0]->SetWidth(50);
    grid->Columns()[3]->SetWidth(33);
    grid->Columns()[3]->SetVisible(false);
    ShareGridColumns(grid, {1, 2, 3, 9});
    const int share = (grid->viewport()->width() - 1 - 51 - 2 * 2) / 2;
    EXPECT_EQ(grid->Columns()[1]->Width(), share);
    EXPECT_EQ(grid->Columns()[2]->Width(), share);
    EXPECT_EQ(grid->Columns()[3]->Width(), 33);
    grid->Columns()[1]->SetWidth(40);
    ShareGridColumns(grid, {3});   // no listed column visible: nothing changes
    EXPECT_EQ(grid->Columns()[1]->Width(), 40);
}

// A group panel without children has the key 99: it goes after every titled column.
TEST_F(KVGridTest, AnEmptyGroupPanelSortsLast)
{
    QWidget header;
    QWidget* empty = new QWidget(&header);
    SetControlTag(empty, -2);
    QWidget* column = new QWidget(&header);
    SetControlTag(column, 5);
    TPanels tree(&header, nullptr);
    ASSERT_EQ(tree.Children.size(), 2u);
    EXPECT_EQ(tree.Children[0]->ColumnIndex(), 99);
    tree.LayOut(0);
    EXPECT_GT(empty->x(), column->x());
}

TEST_F(KVGridTest, PageKeysOfTheEditStepThroughTheRecords)
{
    auto* edit = new TKVDBEdit(form.get());
    edit->setGeometry(470, 40, 80, 24);
    edit->SetDataSource(source.get());
    edit->SetDataField("SUM");
    edit->show();
    edit->setFocus();
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageUp);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->text(), table->FieldByName("SUM")->DisplayText());
}

}   // namespace
