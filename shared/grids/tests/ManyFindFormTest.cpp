// The list of search results: the found records in the grid's columns, and the one chosen.

#include "GridFixture.h"

#include "shared/grids/ManyFindForm.h"

#include <QPushButton>

namespace {

// The tests compare the result list with the grid it was opened from, so the grid's columns must
// be set up before TManyFindForm is built.
class ManyFindFormTest : public GridFixture
{
public:
    // Bookmarks come back in the order of the numbers, not in table order. The table itself is
    // moved and stays where the last moveTo left it.
    std::vector<TBookmark> bookmarksOf(std::initializer_list<int> numbers)
    {
        std::vector<TBookmark> bookmarks;
        for (int n : numbers) {
            moveTo(n);
            bookmarks.push_back(table->GetBookmark());
        }
        return bookmarks;
    }
};

TEST_F(ManyFindFormTest, ListsTheRecordsInTheGridsVisibleColumns)
{
    TColumn* name = grid->Columns().Add(QStringLiteral("NAME"));
    name->SetTitle(QStringLiteral("Фамилия"));
    name->SetWidth(150);
    // The hidden column stands between two visible ones, so the list's column 1 answers to the
    // grid's column 2 in the width check below.
    grid->Columns().Add(QStringLiteral("N"))->SetVisible(false);
    // Without a title of its own, this column is expected to show its field name.
    grid->Columns().Add(QStringLiteral("CITY"));
    // The numbers run backwards, so the checks on rows and chosen bookmarks also show that the
    // list keeps the order of the bookmarks.
    const std::vector<TBookmark> found = bookmarksOf({6, 2});

    TManyFindForm results(form.get(), found, grid);
    EXPECT_EQ(results.windowTitle(), "Результаты поиска");
    results.show();   // the list reads as many records as it shows
    TDBGrid* list = results.DBGrid1;
    ASSERT_EQ(list->Columns().Count(), 2);
    EXPECT_EQ(list->Columns()[0]->Title(), "Фамилия");
    EXPECT_EQ(list->ColumnWidth(0), 150);
    EXPECT_EQ(list->Columns()[1]->Title(), "CITY");
    EXPECT_EQ(list->ColumnWidth(1), grid->ColumnWidth(2));
    EXPECT_TRUE(list->ReadOnly);
    const QAbstractItemModel* rows = list->model();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->data(rows->index(0, 0)).toString(), "Петров");
    EXPECT_EQ(rows->data(rows->index(1, 1)).toString(), "Тверь");

    EXPECT_EQ(results.ChosenBookmark(), found[0]);
    list->DataSource()->DataSet()->Next();
    EXPECT_EQ(results.ChosenBookmark(), found[1]);
    // The click position comes from visualRect, which needs the list laid out by the show() above.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rows->index(1, 0)).center());
    EXPECT_EQ(results.result(), QDialog::Accepted);
}

TEST_F(ManyFindFormTest, ShowsTheFirstThousandOfMore)
{
    std::vector<TBookmark> found;
    // The numbers cycle through 1 to 7 (i = 6 gives 7, i = 7 gives 1 again), so the expected 1000
    // rows also prove that repeated records are not merged.
    for (int i = 0; i < 1200; ++i)
        found.push_back(bookmarksOf({1 + i % 7}).front());
    TManyFindForm results(form.get(), found, grid);
    EXPECT_EQ(results.windowTitle(), "Результаты поиска (отображены первые 1000 записей)");
    EXPECT_EQ(results.DBGrid1->DataSource()->DataSet()->RecordCount(), 1000);
}

}   // namespace
