#include "report/grid/RepGridLocate.h"
#include "TestOwner.h"

#include <gtest/gtest.h>

namespace {

class TFakeSearchBox : public ISearchBox
{
public:
    bool Made = false;
    bool Visible = false;
    int Column = -1;
    QString Value;

    bool Exists() const override { return Made; }
    void Create() override { Made = true; }
    QString Text() const override { return Value; }
    void SetText(const QString& text) override { Value = text; }
    void ShowUnder(int col) override
    {
        Visible = true;
        Column = col;
    }
    void Hide() override { Visible = false; }
};

// Column 1 of rows 1..7 holds the texts below; column 2 is empty.
struct LocateFixture : ::testing::Test
{
    TTestOwner owner;
    TRepGridInteraction sheet{&owner};
    TFakeSearchBox box;
    TRepGridLocate locate{sheet, box};

    LocateFixture()
    {
        sheet.SetColCount(3);
        sheet.SetRowCount(8);
        const QStringList texts{"Xyz", "Bcd", "Abc", "Q", "aBd", "Тест", "abc"};
        for (int row = 1; row <= texts.size(); ++row)
            sheet.SetCellText(1, row, texts[row - 1]);
        sheet.ClientSize = QSize(300, 300);
    }
};

struct SearchCase
{
    int currentRow;
    const char* text;
    int step;
    bool forward;
    int expectedRow;   // -1: no match, the current row stays
};

class SearchCases : public LocateFixture, public ::testing::WithParamInterface<SearchCase>
{
};

TEST_P(SearchCases, FindsTheFirstRowBeginningWithTheTextAndWrapsRound)
{
    const SearchCase c = GetParam();
    sheet.SetCurrentRow(c.currentRow);
    EXPECT_EQ(locate.Search(1, QString::fromUtf8(c.text), c.step, c.forward), c.expectedRow >= 0);
    EXPECT_EQ(sheet.CurrentRow, c.expectedRow >= 0 ? c.expectedRow : c.currentRow);
    EXPECT_EQ(sheet.CurrentCol, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, SearchCases, ::testing::Values(
    SearchCase{1, "a", 0, true, 3},       // any case
    SearchCase{3, "ab", 0, true, 3},      // step 0 keeps a row that still matches
    SearchCase{3, "AB", 1, true, 5},
    SearchCase{5, "ab", 1, true, 7},
    SearchCase{7, "ab", 1, true, 3},      // past the last row: from the first data row
    SearchCase{6, "abc", 0, true, 7},
    SearchCase{5, "ab", 1, false, 3},
    SearchCase{3, "ab", 1, false, 7},     // before the first data row: from the last row
    SearchCase{1, "тЕс", 0, true, 6},     // Russian letters in any case
    SearchCase{1, "xyz", 1, true, 1},     // the only match is the current row itself
    SearchCase{2, "yz", 0, true, -1},     // only the beginning counts
    SearchCase{2, "", 0, true, -1},       // an empty text matches nothing
    SearchCase{2, "Abcd", 0, true, -1}));

TEST_F(LocateFixture, SearchesTheTextTheEditorWouldShow)
{
    sheet.OnGetEditText = [](int col, int row, QString& text) {
        if (col == 1 && row == 4)
            text = QStringLiteral("=Сумма");
    };
    EXPECT_TRUE(locate.Search(1, QStringLiteral("=с"), 0, true));
    EXPECT_EQ(sheet.CurrentRow, 4);
}

TEST_F(LocateFixture, TheBoxShowsOnlyWhileAKeyThatMayStartASearchIsDown)
{
    EXPECT_FALSE(locate.ShowSearchBox());
    EXPECT_FALSE(box.Made);

    locate.KeyDown(Qt::Key_A, Qt::NoModifier);
    QChar ch = QLatin1Char('z');
    locate.KeyPress(ch);
    EXPECT_TRUE(ch.isNull());              // taken by the search though nothing matched
    EXPECT_TRUE(box.Visible);
    EXPECT_EQ(box.Value, QString());
    EXPECT_EQ(box.Column, 1);

    // a character that arrives without its key going down (the editor's own) is left alone
    ch = QLatin1Char('a');
    locate.HideSearchBox();
    locate.KeyPress(ch);
    EXPECT_EQ(ch, QLatin1Char('a'));
    EXPECT_FALSE(box.Visible);

    locate.Find = false;
    locate.KeyDown(Qt::Key_A, Qt::NoModifier);
    locate.KeyPress(ch);
    EXPECT_EQ(ch, QLatin1Char('a'));
    EXPECT_FALSE(box.Visible);
}

TEST_F(LocateFixture, ControlCharactersOtherThanBackspaceEndTheSearch)
{
    locate.KeyDown(Qt::Key_A, Qt::NoModifier);
    QChar ch = QLatin1Char('a');
    locate.KeyPress(ch);
    ASSERT_TRUE(box.Visible);
    locate.KeyDown(Qt::Key_Escape, Qt::NoModifier);
    ch = QChar(27);
    locate.KeyPress(ch);
    EXPECT_EQ(ch, QChar(27));              // the sheet still gets it
    EXPECT_FALSE(box.Visible);
    EXPECT_EQ(box.Value, QString());
}

} // namespace
