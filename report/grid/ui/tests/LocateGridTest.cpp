/*
 * Tests the grid that searches the current column as the user types, along with its drag selection
 * and its stored settings. A shared fixture builds a small sheet with known texts, and
 * table-driven cases feed it keys, mouse points or settings and compare the outcome. Key and mouse
 * tests call Show first, to have the window active and the grid focused. Storage tests send the
 * written lines through the XML parser into a second grid.
 */
#include "report/grid/ui/LocateGrid.h"
#include "TestSheets.h"
#include "report/grid/ui/InplaceEdit.h"

#include "platform/text/Encoding.h"
#include "report/template/SAXDocument.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A shown and focused locate grid over the upper part of its form: columns 1 and 2, rows 1 to 7 of
// 60 x 20 pixels; column 1 holds the texts below, with rows 3 and 5 the example of the search.
struct LocateSheet : ::testing::Test
{
    // Declared before the grid, whose initialiser takes its address. The form owns the grid as its
    // child and deletes it.
    TOwnerForm form;
    TLocateGrid* grid = new TLocateGrid(&form);

    LocateSheet()
    {
        grid->setObjectName(QStringLiteral("Grid"));
        grid->SetColCount(3);
        grid->SetRowCount(8);
        for (int col = 0; col < grid->ColCount(); ++col)
            grid->SetColWidth(col, 60);
        for (int row = 0; row < grid->RowCount(); ++row)
            grid->SetRowHeight(row, 20);
        const QStringList texts{"Xyz", "Bcd", "Abc", "Q", "aBd", "Тест", "abc"};
        for (int row = 1; row <= texts.size(); ++row) {
            grid->SetCellText(1, row, texts[row - 1]);
            grid->SetCellText(2, row, QStringLiteral("2.%1").arg(row));
        }
        form.resize(480, 260);
        grid->setGeometry(0, 0, 480, 200);
    }

    void Show()
    {
        form.show();
        form.activateWindow();
        // Keyboard focus takes effect only in an active window, so the wait comes before setFocus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        grid->setFocus();
        QApplication::processEvents();
    }

    // Each character as a key of its own that types it.
    void Type(const QString& text)
    {
        for (const QChar ch : text) {
            // Qt's codes for Latin letter keys equal the capital's ASCII code, so "a" goes as
            // Key_A. Digits, points and Cyrillic letters go as Key_unknown and count by their text
            // alone.
            const auto key = ch.unicode() < 128 && ch.isLetter() ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, grid, key, QString(ch), Qt::NoModifier);
        }
    }

    QWidget* Client() const { return grid->viewport(); }
    TRepInplaceEdit* Editor() const { return grid->findChild<TRepInplaceEdit*>(QStringLiteral("InplaceEdit")); }
    bool EditorVisible() const { return Editor() && Editor()->isVisible(); }
    bool BoxVisible() const { return grid->SearchBox() && grid->SearchBox()->isVisible(); }
    // Read as a property because the box may be a line edit or a label, and both have "text". A
    // box must exist, so check BoxVisible or SearchBox first.
    QString BoxText() const { return grid->SearchBox()->property("text").toString(); }
};

struct KeyStep
{
    const char* typed;               // typed characters, or nullptr for the key
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int row;                         // the current row afterwards
    std::optional<QString> box;      // the search box's text, none when hidden
};

struct KeyCase
{
    const char* name;
    std::vector<KeyStep> steps;
};

KeyStep Typed(const char* text, int row, std::optional<QString> box)
{
    return {text, Qt::Key_unknown, Qt::NoModifier, row, std::move(box)};
}

KeyStep Key(Qt::Key key, Qt::KeyboardModifiers modifiers, int row, std::optional<QString> box)
{
    return {nullptr, key, modifiers, row, std::move(box)};
}

class KeyCases : public LocateSheet, public ::testing::WithParamInterface<KeyCase>
{
};

// The steps of a case share one grid, so each starts from the row and the search text the one
// before it left.
TEST_P(KeyCases, TypingSearchesTheCurrentColumn)
{
    Show();
    ASSERT_EQ(grid->CurrentCell(), (TGridCoord{1, 1}));
    int number = 0;
    for (const KeyStep& step : GetParam().steps) {
        SCOPED_TRACE(::testing::Message() << "step " << ++number);
        if (step.typed)
            Type(QString::fromUtf8(step.typed));
        else
            QTest::keyClick(grid, step.key, step.modifiers);
        EXPECT_EQ(grid->CurrentCell(), (TGridCoord{1, step.row}));
        // An empty string in the step means a visible box without text, while no value means a
        // hidden box.
        EXPECT_EQ(BoxVisible(), step.box.has_value());
        if (step.box) {
            EXPECT_EQ(BoxText(), *step.box);
        }
        EXPECT_FALSE(EditorVisible());   // the typed characters went to the search
    }
}

const QString a = QStringLiteral("a");
const QString ab = QStringLiteral("ab");

// From row 1, "a" stops at row 3, "Abc", and "ab" still fits there. F3 goes on to row 5, "aBd";
// Shift+F3 returns to 3, then wraps past the top to row 7, "abc", and F3 wraps back to 3. A
// character that gives no match is dropped, so "a", "z", "b" ends as "ab". Once the down arrow has
// closed the search at row 4, F3 does nothing, and a new "a" is sought from there and finds row 5.
INSTANTIATE_TEST_SUITE_P(Keys, KeyCases, ::testing::Values(
    KeyCase{"NextAndPreviousMatch",
            {Typed("a", 3, a), Typed("b", 3, ab), Key(Qt::Key_F3, Qt::NoModifier, 5, ab),
             Key(Qt::Key_F3, Qt::ShiftModifier, 3, ab), Key(Qt::Key_F3, Qt::ShiftModifier, 7, ab),
             Key(Qt::Key_F3, Qt::NoModifier, 3, ab)}},
    KeyCase{"NoMatchKeepsRowAndText", {Typed("a", 3, a), Typed("z", 3, a), Typed("b", 3, ab)}},
    KeyCase{"NoMatchAtFirst", {Typed("z", 1, QString())}},
    KeyCase{"BackspaceShortensTheText",
            {Typed("ab", 3, ab), Key(Qt::Key_Backspace, Qt::NoModifier, 3, a),
             Key(Qt::Key_Backspace, Qt::NoModifier, 3, QString()), Typed("q", 4, QStringLiteral("q"))}},
    KeyCase{"ArrowKeyEndsTheSearch",
            {Typed("a", 3, a), Key(Qt::Key_Down, Qt::NoModifier, 4, std::nullopt),
             Key(Qt::Key_F3, Qt::NoModifier, 4, std::nullopt), Typed("a", 5, a)}},
    KeyCase{"EscapeEndsTheSearch", {Typed("a", 3, a), Key(Qt::Key_Escape, Qt::NoModifier, 3, std::nullopt)}},
    KeyCase{"RussianInAnyCase", {Typed("т", 6, QStringLiteral("т")), Typed("Е", 6, QStringLiteral("тЕ"))}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocateSheet, EnterEndsTheSearchAndOpensTheEditor)
{
    Show();
    Type(a);
    ASSERT_TRUE(BoxVisible());
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(BoxVisible());
    ASSERT_TRUE(EditorVisible());
    EXPECT_EQ(Editor()->Text(), QStringLiteral("Abc"));
}

TEST_F(LocateSheet, WithFindOffTypingEditsTheCell)
{
    grid->SetFind(false);
    Show();
    Type(a);
    EXPECT_EQ(grid->SearchBox(), nullptr);
    ASSERT_TRUE(EditorVisible());
    EXPECT_EQ(Editor()->Text(), a);
    EXPECT_EQ(grid->CurrentCell(), (TGridCoord{1, 1}));
}

TEST_F(LocateSheet, OwnSearchBoxSitsUnderTheColumnAndGoesWhenTheGridIsLeft)
{
    auto* other = new QLineEdit(&form);
    other->setGeometry(0, 230, 100, 24);
    Show();
    QTest::keyClick(grid, Qt::Key_Right);
    Type(QStringLiteral("2.4"));
    ASSERT_TRUE(BoxVisible());
    EXPECT_EQ(grid->CurrentCell(), (TGridCoord{2, 4}));
    auto* box = qobject_cast<QLineEdit*>(grid->SearchBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), &form);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
    const QRect header = grid->CellBounds(2, 0);
    // The box is a child of the form, so the header's left edge is mapped from the viewport to
    // form coordinates. Its top, 196, lies 4 pixels above the grid's bottom at 200.
    EXPECT_EQ(box->geometry(),
              QRect(grid->viewport()->mapTo(&form, header.topLeft()).x(), 196, header.width(), box->height()));

    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(BoxVisible());
    EXPECT_EQ(BoxText(), QString());
}

TEST_F(LocateSheet, NamedControlOfTheFormServesAsTheBoxAndStaysInsideTheForm)
{
    auto* panel = new QWidget(&form);
    auto* label = new QLabel(panel);
    label->setObjectName(QStringLiteral("SearchLabel"));
    label->resize(50, 30);
    grid->SetLocLabelName(label->objectName());
    grid->setGeometry(0, 0, 480, 250);   // its bottom edge is 4 pixels below the form's limit for the box
    Show();
    Type(QStringLiteral("ab"));
    EXPECT_EQ(grid->SearchBox(), label);
    EXPECT_EQ(label->parentWidget(), &form);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), ab);
    // Four pixels above the grid's bottom would be 246, and a box 30 high would then end at 276,
    // past the form's 260, so it is moved up to 230. The label keeps its height, but its width of
    // 50 gives way to the column's 60.
    EXPECT_EQ(label->geometry().top(), 260 - 30);
    EXPECT_EQ(label->width(), 60);
    EXPECT_TRUE(form.findChildren<QLineEdit*>().isEmpty());
}

struct MouseCase
{
    const char* name;
    TGridCoord press;
    std::vector<TGridCoord> moves;   // (-1, -1): below the last row
    TGridCoord release;
    TGridRect selection;
};

class MouseCases : public LocateSheet, public ::testing::WithParamInterface<MouseCase>
{
public:
    QPoint PointAt(TGridCoord cell) const
    {
        // A negative column is the marker for a point 10 pixels under row 7, outside the cells.
        if (cell.X < 0)
            return grid->CellBounds(1, 7).bottomLeft() + QPoint(5, 10);
        return grid->CellBounds(cell.X, cell.Y).center();
    }
};

TEST_P(MouseCases, HeaderAndDragSelection)
{
    const MouseCase& c = GetParam();
    Show();
    // Starts from a selection that no dragging case expects, so a case that changes nothing can be
    // told apart: it must still give {2, 2, 2, 2}.
    grid->GoToCell(2, 2, true);
    QTest::mousePress(Client(), Qt::LeftButton, Qt::NoModifier, PointAt(c.press));
    for (const TGridCoord move : c.moves)
        QTest::mouseMove(Client(), PointAt(move));
    QTest::mouseRelease(Client(), Qt::LeftButton, Qt::NoModifier, PointAt(c.release));
    EXPECT_EQ(grid->GetSelectionRect(), c.selection);
}

// Selecting all takes both press and release on the corner. A drag up from (2, 5) to (1, 3) gives
// an ordered rectangle, top left corner first. A point over the row header counts as the nearest
// data cell, (0, 3) as (1, 3), and a point below the last row leaves the last cell reached, (2,
// 4), in force.
INSTANTIATE_TEST_SUITE_P(Mouse, MouseCases, ::testing::Values(
    MouseCase{"CornerToCornerSelectsAll", {0, 0}, {}, {0, 0}, {1, 1, 2, 7}},
    MouseCase{"CornerToDataCellChangesNothing", {0, 0}, {{1, 4}}, {1, 4}, {2, 2, 2, 2}},
    MouseCase{"CornerToHeaderChangesNothing", {0, 0}, {}, {1, 0}, {2, 2, 2, 2}},
    MouseCase{"DragDown", {1, 3}, {{2, 4}, {2, 5}}, {2, 5}, {1, 3, 2, 5}},
    MouseCase{"DragUpIsNormalised", {2, 5}, {{1, 4}, {1, 3}}, {1, 3}, {1, 3, 2, 5}},
    MouseCase{"DragOverTheHeaderStopsAtTheFirstDataCell", {2, 5}, {{0, 3}}, {0, 3}, {1, 3, 2, 5}},
    MouseCase{"DragPastTheCellsKeepsTheSelection", {1, 3}, {{2, 4}, {-1, -1}}, {-1, -1}, {1, 3, 2, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pushes the grid at its section; the grid keeps the rest of the document.
class SectionReader : public ISAXHandler
{
public:
    explicit SectionReader(TLocateGrid& grid) : grid_(grid) {}
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList&) override
    {
        if (name == grid_.GetSectionName())
            document.PushHandler(&grid_);
        return true;
    }
    bool EndElement(ISAXDocument&, const QString&, const QString&) override { return true; }

private:
    TLocateGrid& grid_;
};

void ReadSection(TLocateGrid& grid, const QStringList& section)
{
    SectionReader reader(grid);
    // The declared encoding and the bytes must agree, so the text is turned into windows-1251
    // before parsing.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>\r\n<repcore Version=\"6\">") +
                         section.join(QLatin1String("\r\n")) + QStringLiteral("</repcore>");
    const auto document = TSAXDocument::FromString(ToWin1251(text));
    document->PushHandler(&reader);
    document->Parse();
}

struct StoredCase
{
    bool find;
    const char* label;
    std::vector<const char*> lines;   // the grid's own lines at the end of its section
};

class StoredCases : public LocateSheet, public ::testing::WithParamInterface<StoredCase>
{
};

TEST_P(StoredCases, SettingsFollowTheSheetAndReadBack)
{
    const StoredCase& c = GetParam();
    grid->SetFind(c.find);
    grid->SetLocLabelName(QString::fromUtf8(c.label));
    QStringList lines;
    grid->WriteSection(lines);
    ASSERT_GE(lines.size(), c.lines.size() + 1);
    EXPECT_EQ(lines.front(), QStringLiteral("<LocateGrid>"));
    // The last line closes the section, so the expected lines are those just before it: of 40
    // lines with 2 expected, the ones at index 37 and 38.
    const QStringList tail = lines.mid(lines.size() - 1 - c.lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(tail[i], QString::fromUtf8(c.lines[i]));

    TLocateGrid read(&form);
    // Set to the opposite first, so a matching value can only have come from the stored text.
    read.SetFind(!c.find);
    ReadSection(read, lines);
    EXPECT_EQ(read.Find(), c.find);
    EXPECT_EQ(read.LocLabelName(), QString::fromUtf8(c.label));
    EXPECT_EQ(read.GetCellText(1, 6), QStringLiteral("Тест"));
}

// An empty label name writes no line, so the end of the rows comes right before Find. Angle
// brackets in a name are escaped on writing and must read back unchanged.
INSTANTIATE_TEST_SUITE_P(Storage, StoredCases, ::testing::Values(
    StoredCase{true, "", {"</Rows>", "<Find>true</Find>"}},
    StoredCase{false, "", {"</Rows>", "<Find>false</Find>"}},
    StoredCase{false, "Поиск<1>", {"<LocLabelName>Поиск&lt;1&gt;</LocLabelName>", "<Find>false</Find>"}}));

TEST_F(LocateSheet, AnAbsentFindLeavesItAsItWas)
{
    TLocateGrid read(&form);
    ReadSection(read, {QStringLiteral("<LocateGrid>"), QStringLiteral("<ColCount>4</ColCount>"),
                       QStringLiteral("</LocateGrid>")});
    EXPECT_TRUE(read.Find());
    EXPECT_EQ(read.ColCount(), 4);
    read.SetFind(false);
    ReadSection(read, {QStringLiteral("<LocateGrid>"), QStringLiteral("</LocateGrid>")});
    EXPECT_FALSE(read.Find());
}

TEST_F(LocateSheet, AssignTakesFindFromALocateGrid)
{
    grid->SetFind(false);
    TLocateGrid copy(&form);
    copy.Assign(*grid);
    EXPECT_FALSE(copy.Find());
    EXPECT_EQ(copy.RowCount(), 8);
    TTextSheet plain(&form);
    copy.Assign(plain);
    EXPECT_FALSE(copy.Find());   // a plain sheet has none to give
}

} // namespace
