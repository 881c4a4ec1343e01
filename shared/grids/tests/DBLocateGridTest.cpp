// The searching grid: typing searches, searching again, the search edit, the decimal separator,
// editing rights, and what it draws in its fixed cells.

#include "GridFixture.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/InplaceEdit.h"

#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Adds nothing to GridFixture; the subclass gives these tests a suite name of their own.
class DBLocateGridTest : public GridFixture
{
};

TEST_F(DBLocateGridTest, TypingMovesToTheFirstRecordThatBeginsWithTheText)
{
    grid->LocEnabled = true;
    grid->SetSelectedIndex(1);
    // Starts behind the matches, so that landing on record 3 shows the search beginning at the
    // first record and not at the current one.
    moveTo(7);
    EXPECT_FALSE(grid->BeginFind);

    type("и");
    EXPECT_EQ(current(), 3);
    EXPECT_TRUE(grid->BeginFind);   // without a handler every search starts from the first record
    ASSERT_TRUE(searchShown());
    EXPECT_EQ(searchEdit()->text(), "и");
    EXPECT_FALSE(grid->EditorMode());

    // The typed characters extend the search text: "и" had stopped at record 3, while "иваш"
    // passes over records 3 and 4 to the first name that still fits, record 5.
    type("ваш");
    EXPECT_EQ(current(), 5);
    EXPECT_EQ(searchEdit()->text(), "иваш");
    type("ъ");   // matches nothing: neither the record nor the text change
    EXPECT_EQ(current(), 5);
    EXPECT_EQ(searchEdit()->text(), "иваш");
    EXPECT_FALSE(grid->EditorMode());
    // Shortening the text searches again from the first record, which takes the cursor back from 5
    // to 3 and not merely leaves it on a record that still fits.
    key(Qt::Key_Backspace);
    EXPECT_EQ(searchEdit()->text(), "ива");
    EXPECT_EQ(current(), 3);

    // The search edit sits under the column, 4 pixels above the grid's bottom edge.
    const QRect column = grid->GetCellRect(grid->Col(), 0);
    EXPECT_EQ(searchEdit()->geometry().topLeft(), grid->mapTo(form.get(), QPoint(column.left(), grid->height() - 4)));
    EXPECT_EQ(searchEdit()->width(), column.width());
    EXPECT_TRUE(searchEdit()->isReadOnly());

    // From record 3 the key moves one row on, to 4: it closes the search and still does its
    // ordinary work.
    key(Qt::Key_Down);   // navigation closes the search
    EXPECT_FALSE(searchShown());
    EXPECT_EQ(current(), 4);
    type("п");           // and the next character starts a new one
    EXPECT_EQ(current(), 6);
    EXPECT_EQ(searchEdit()->text(), "п");
    key(Qt::Key_Right);  // so does leaving the column
    EXPECT_FALSE(searchShown());
    key(Qt::Key_Left);
    type("п");
    // The click goes to the first visible row, in the column being searched, so it is the click
    // and not a change of column that closes the search.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    EXPECT_FALSE(searchShown());
    type("с");
    other->setFocus();   // leaving the grid closes it as well
    EXPECT_FALSE(searchShown());
}

TEST_F(DBLocateGridTest, WithoutTheSearchOrWhileEditingTypingGoesToTheCell)
{
    struct Case
    {
        const char* what;
        bool locEnabled;
        bool editing;
        const char* locNameFields;
    };
    // Each case removes one condition of the search: the switch is off, the record is already in
    // edit state, or the named search field does not exist.
    const Case cases[] = {
        {"search off", false, false, ""},
        {"record being edited", true, true, ""},
        {"no field of that name", true, false, "NOPE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds the fixture again for each case, so that an editor or edit state left by the
        // previous one has no effect.
        SetUp();
        grid->LocEnabled = c.locEnabled;
        grid->SetLocNameFields(QString::fromUtf8(c.locNameFields));
        grid->SetSelectedIndex(1);
        if (c.editing)
            table->Edit();
        // The character must open the cell editor and be its first text, while the cursor stays on
        // record 1.
        type("п");
        EXPECT_EQ(current(), 1);
        EXPECT_FALSE(searchShown());
        ASSERT_TRUE(grid->EditorMode());
        EXPECT_EQ(grid->InplaceEditor()->text(), "п");
    }
}

TEST_F(DBLocateGridTest, NamedSearchFieldTakesTheSelectionToItsColumn)
{
    grid->LocEnabled = true;
    grid->SetLocNameFields(QStringLiteral("NAME;CITY"));
    grid->SetSelectedIndex(3);   // SUM: not a search field, so the first named one is searched
    type("с");
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_EQ(current(), 7);
    // Ends the first search; otherwise "ка" would be added to the "с" already typed.
    key(Qt::Key_Escape);
    grid->SetSelectedIndex(2);   // CITY is named: it stays
    type("ка");
    EXPECT_EQ(grid->SelectedIndex(), 2);
    EXPECT_EQ(current(), 4);
}

TEST_F(DBLocateGridTest, SearchingAgainIgnoresCaseAndGoesBothWays)
{
    grid->LocEnabled = true;
    grid->LocCaseSensitive = true;
    grid->SetSelectedIndex(1);
    // The typed search respects case and stops at record 3. Repeating it drops that restriction,
    // which is why F3 reaches the lower-case name in record 4 even though LocCaseSensitive stays
    // set.
    type("И");
    EXPECT_EQ(current(), 3);
    key(Qt::Key_F3);
    EXPECT_EQ(current(), 4);   // "иванова": again by prefix and in any case
    key(Qt::Key_F3);
    EXPECT_EQ(current(), 5);
    key(Qt::Key_F3);
    EXPECT_EQ(current(), 5);   // nothing further on
    // Backwards from 5 the nearest earlier match is 4. The search text is still the one typed,
    // whatever the direction.
    key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(searchEdit()->text(), "И");
}

TEST_F(DBLocateGridTest, LocateTextSearchesAWholeText)
{
    grid->LocEnabled = true;
    grid->SetSelectedIndex(2);
    // The whole text is searched in one call, without key presses, in the selected column CITY,
    // and appears in the search edit as if it had been typed.
    grid->LocateText(QStringLiteral("моск"));
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(searchEdit()->text(), "моск");
    // A text of blanks leaves the earlier search open with its text unchanged.
    grid->LocateText(QStringLiteral("  "));   // nothing to search
    EXPECT_EQ(searchEdit()->text(), "моск");
}

TEST_F(DBLocateGridTest, TypedSeparatorsBecomeTheDecimalSeparatorInNumericColumns)
{
    struct Case
    {
        QChar separator;
        const char* typed;
        int column;
        const char* shown;
    };
    // The typed separator differs from the one set in both numeric cases, so the shown text proves
    // the replacement: "2.5" with a comma set becomes "2,5". The third case types a point into
    // NAME, which must survive.
    const Case cases[] = {
        {QLatin1Char(','), "2.5", 3, "2,5"},
        {QLatin1Char('.'), "2,5", 3, "2.5"},
        {QLatin1Char(','), "a.b", 1, "a.b"},   // a text column keeps its characters
    };
    for (const Case& c : cases) {
        SetUp();
        TFormatSettingsScope scope;
        FormatSettings().DecimalSeparator = c.separator;
        grid->SetSelectedIndex(c.column);
        type(c.typed);
        ASSERT_TRUE(grid->EditorMode());
        EXPECT_EQ(grid->InplaceEditor()->text(), QString::fromUtf8(c.shown));
        key(Qt::Key_Return);
        // After Enter the text has been converted with the same separator, so both numeric cases
        // store 2.5. The text column has no number to compare.
        if (c.column == 3) {
            EXPECT_EQ(table->FieldByName("SUM")->AsFloat(), 2.5);
        }
    }
}

TEST_F(DBLocateGridTest, ATextHandlerMakesAnyFieldEditable)
{
    struct Case
    {
        const char* what;
        TFieldType type;
        bool readOnly;
        bool handler;
        bool editable;
    };
    // The two obstacles are a read-only field and a memo, each tried with and without a text
    // handler; the plain field is the control case.
    const Case cases[] = {
        {"a plain field", ftString, false, false, true},
        {"read-only without a handler", ftString, true, false, false},
        {"read-only with a handler", ftString, true, true, true},
        {"memo without a handler", ftMemo, false, false, false},
        {"memo with a handler", ftMemo, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A table of one record whose second column has the type under test, so column index 1 is
        // the field V.
        open(MakeTable({{"N", ftInteger}, {"V", c.type, 20}}, {{1, "a"}}));
        TField* field = table->FieldByName("V");
        field->ReadOnly = c.readOnly;
        QString handled;
        // The handler only notes the text and stores nothing in the field, so the last check tells
        // whether the typed text went to the handler.
        if (c.handler)
            field->OnSetText = [&handled](TField*, const QString& text) { handled = text; };
        grid->SetSelectedIndex(1);
        type("x");
        EXPECT_EQ(table->State(), c.editable ? dsEdit : dsBrowse);
        // Enter ends the edit and delivers its text. In the cases that are not editable no editor
        // opens and there is nothing to end.
        if (grid->EditorMode())
            key(Qt::Key_Return);
        EXPECT_EQ(handled, c.handler ? "x" : "");
    }
}

// The grid made to paint, as the screen would show it.
QImage painted(QWidget* widget)
{
    // The format has no alpha channel, so the pixels read back are opaque and compare directly
    // with the expected colours.
    QImage image(widget->size(), QImage::Format_RGB32);
    widget->render(&image);
    return image;
}

TEST_F(DBLocateGridTest, TheSortedColumnsTitleShowsAnArrow)
{
    for (int i = 0; i < 4; ++i)
        grid->Columns().Add(table->Fields()[i]->FieldName)->SetWidth(120);
    // Cell column 0 is the indicator, so cell column 2 is the second data column, and SortColumn
    // counts the same way. The title is row 0.
    const QRect title = grid->GetCellRect(2, 0);
    // The arrow's box starts 14 pixels from the title's right edge and 6 below its top.
    // QRect::right() is the last pixel inside, hence the added 1: a title with left 100 and width
    // 120 has right() 219, and x is 206.
    const int x = title.right() + 1 - 14;
    const int y = title.top() + 6;
    const QColor grey(128, 128, 128);
    const QColor white(255, 255, 255);

    const QImage plain = painted(grid);
    grid->SortColumn = 2;
    const QImage up = painted(grid);
    EXPECT_EQ(up.pixelColor(x + 1, y + 4), grey);    // left edge
    EXPECT_EQ(up.pixelColor(x + 8, y + 3), white);   // right edge
    EXPECT_EQ(up.pixelColor(x + 5, y + 5), white);   // bottom edge
    // The same pixel without a sort order is not white, so the white seen above comes from the
    // arrow and not from the title's background.
    EXPECT_NE(plain.pixelColor(x + 8, y + 3), white);

    // The sign gives the direction and the absolute value the column: -2 turns the arrow of the
    // same column over.
    grid->SortColumn = -2;
    const QImage down = painted(grid);
    EXPECT_EQ(down.pixelColor(x + 5, y), grey);       // top edge
    EXPECT_EQ(down.pixelColor(x + 2, y + 2), grey);   // left edge
    EXPECT_EQ(down.pixelColor(x + 8, y + 2), white);  // right edge
    EXPECT_EQ(down.pixelColor(x + 5, y + 5), grey);   // the point

    // Only the sorted column's title.
    const QRect first = grid->GetCellRect(1, 0);
    EXPECT_EQ(down.pixelColor(first.right() + 1 - 14 + 5, first.top() + 6), plain.pixelColor(first.right() + 1 - 14 + 5, first.top() + 6));
}

TEST_F(DBLocateGridTest, TheIndicatorHandlerSeesEachRowsRecord)
{
    // Keyed by row, so a row painted twice still counts once.
    std::map<int, int> seen;   // row -> N of the record active while drawing it
    grid->OnDrawIndicator = [&](TDBLocateGrid* sender, QPainter&, int row, const QRect& rect, TGridDrawState) {
        EXPECT_EQ(sender, grid);
        EXPECT_EQ(rect, grid->GetCellRect(0, row));
        seen[row] = table->FieldByName("N")->AsInteger();
    };
    grid->SetIndicatorWidth(20);
    EXPECT_EQ(grid->GetCellRect(0, 1).width(), 20);
    // The current record is neither the first nor the last, so the drawing has to move to other
    // records both ways and then come back.
    moveTo(3);
    painted(grid);
    // One entry for each of the seven records; the title row does not call the handler.
    ASSERT_EQ(seen.size(), 7u);
    for (const auto& [row, n] : seen)
        EXPECT_EQ(n, row);   // the title is row 0, so row r shows record r
    EXPECT_EQ(current(), 3);   // and the current record is back
}

TEST_F(DBLocateGridTest, SizingAColumnCountsAsAChangeOfTheColumnsAndClosesTheSearch)
{
    grid->LocEnabled = true;
    grid->SetSelectedIndex(1);
    type("п");
    ASSERT_TRUE(searchShown());
    QHeaderView* header = grid->horizontalHeader();
    // The last pixel of the first section, where the header takes a press as the start of
    // resizing.
    const int edge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int width = header->sectionSize(0);
    const QPoint from(edge, header->height() / 2);
    const QPoint to(edge + 30, header->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, from, header->viewport()->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &press);
    // A move event names no button of its own but must report the left one as held, or the header
    // would not treat it as a drag.
    QMouseEvent move(QEvent::MouseMove, to, header->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, header->viewport()->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &release);
    // The 30 pixels dragged must arrive in the header section and in the grid's own column object,
    // which keeps its width separately.
    EXPECT_EQ(header->sectionSize(0), width + 30);
    EXPECT_EQ(grid->Columns()[0]->Width(), width + 30);
    EXPECT_TRUE(grid->ColumnsChanged());
    EXPECT_FALSE(searchShown());
}

// The modules connect the search to the generating data set's own text search.
TEST(DBLocateGridOnDatabase, AHandlerSearchesThroughTheDataSet)
{
    TempDatabase db;
    db.Exec("create table LOC_PEOPLE (ID integer not null primary key, NAME varchar(20))");
    // The table is committed before rows are put into it, and the rows again before the data set
    // reads them.
    db.Transaction().Commit();
    db.Exec("insert into LOC_PEOPLE values (1, 'Андреев')");
    db.Exec("insert into LOC_PEOPLE values (2, 'Иванов')");
    db.Exec("insert into LOC_PEOPLE values (3, 'Петров')");
    db.Exec("insert into LOC_PEOPLE values (4, 'иванова')");
    db.Transaction().Commit();
    TkvIBDataSet people(&db.Database());
    people.SetTablename(QStringLiteral("LOC_PEOPLE"));
    people.SelectSQL().SetText("select * from LOC_PEOPLE order by ID");
    people.Open();
    TDataSource source(&people);
    QWidget form;
    form.resize(400, 300);
    auto* grid = new TDBLocateGrid(&form);
    grid->setGeometry(0, 0, 400, 250);
    grid->SetDataSource(&source);
    grid->LocEnabled = true;
    grid->SetSelectedIndex(1);
    struct Call
    {
        QString text;
        TLocateOptions options;
        bool forward, next;
    };
    std::vector<Call> calls;
    // Notes the arguments, then lets the data set search and reports the result through find. The
    // two flags change places on the way: the handler gets forward before next, LocateByText takes
    // next before forward. Both are bool, so the compiler would accept a mix-up.
    grid->OnIncrementLocate = [&](TField* field, const QString& text, TLocateOptions options, bool& find,
                                  bool forward, bool next) {
        calls.push_back({text, options, forward, next});
        find = people.LocateByText(field, text, next, forward, options);
    };
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    grid->setFocus();

    const auto id = [&] { return people.FieldByName("ID")->AsInteger(); };
    // Two characters make two calls, the second with the whole text "ив" and not just the new
    // letter. Record 2 fits both times, so the cursor stays there.
    TypeText(grid, QStringLiteral("ив"));
    EXPECT_EQ(id(), 2);
    EXPECT_FALSE(grid->BeginFind);   // with a handler the search goes on from where it is
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].text, "ив");
    EXPECT_EQ(calls[1].options, TLocateOptions(loCaseInsensitive) | loPartialKey);
    EXPECT_TRUE(calls[1].forward);
    EXPECT_FALSE(calls[1].next);

    // F3 asks for the next match and goes from 2 past "Петров" to 4; with Shift it comes back to
    // 2.
    QTest::keyClick(grid, Qt::Key_F3);
    EXPECT_EQ(id(), 4);
    EXPECT_TRUE(calls.back().next);
    QTest::keyClick(grid, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(id(), 2);
    EXPECT_FALSE(calls.back().forward);

    grid->BeginFind = true;   // a window may ask for searches from the first record
    // The last record, 4, begins with "и" itself, so a search from the current place could stay
    // there. Ending on 2 shows that it began at the first record.
    people.Last();
    QTest::keyClick(grid, Qt::Key_Escape);
    TypeText(grid, QStringLiteral("и"));
    EXPECT_EQ(id(), 2);
    // Locals are destroyed in reverse order, so calls, which the handler refers to, goes before
    // the form and its grid. Detaching first keeps the grid from following the data set during
    // that time.
    grid->SetDataSource(nullptr);
}

}   // namespace
