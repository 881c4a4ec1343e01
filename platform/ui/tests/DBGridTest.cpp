// The data grid as a user meets it: the current cell is the data set's current record, keys, the
// mouse and the scroll bar move the data set, typing edits through the fields' texts.

#include "GridTestSupport.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBCustomDataSet.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/text/DateTime.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/InplaceEdit.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/ui/testing/GridWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

class DBGridTest : public TGridWindowTest<TDBGrid>
{
public:
    void SetUp() override { open(numberedTable(50)); }

    void open(std::unique_ptr<TTestDataSet> dataSet)
    {
        form.reset();
        table = std::move(dataSet);
        source = std::make_unique<TDataSource>(table.get());
        ASSERT_TRUE(ShowGridWindow(source.get(), {520, 300}, {0, 0, 420, 240}, {430, 0, 80, 24}));
    }

    // Keys go where the focus is, as when a user types.
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    static void type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text)); }

    void click(int row, int column)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    int recNo() const { return table->RecNo(); }
    QString text(const char* field) const { return table->FieldByName(field)->AsString(); }

    std::unique_ptr<TTestDataSet> table;
    std::unique_ptr<TDataSource> source;
};

TEST_F(DBGridTest, TheCurrentCellIsTheCurrentRecordBothWays)
{
    const int rows = grid->VisibleRowCount();
    ASSERT_GE(rows, 5);
    EXPECT_EQ(grid->model()->rowCount(), rows);   // only the records that fit are read

    table->MoveBy(2);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    key(Qt::Key_Down);
    EXPECT_EQ(recNo(), 4);
    click(0, 1);
    EXPECT_EQ(recNo(), 1);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));

    key(Qt::Key_PageDown);
    EXPECT_EQ(recNo(), 1 + rows);
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(recNo(), 50);
    EXPECT_EQ(grid->currentIndex().row(), rows - 1);
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 49);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 49);
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(recNo(), 1);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);

    QWheelEvent wheel(QPointF(50, 50), grid->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    EXPECT_EQ(recNo(), 3);
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(recNo(), 50);
    grid->verticalScrollBar()->setSliderPosition(19);   // dragging the thumb
    EXPECT_EQ(recNo(), 20);

    // Tab walks the cells and wraps to the first cell of the next record.
    grid->SetSelectedIndex(2);
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->SelectedIndex(), 3);
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_EQ(recNo(), 21);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->SelectedIndex(), 3);
    EXPECT_EQ(recNo(), 20);
}

TEST_F(DBGridTest, SwitchedOffControlsLeaveTheGridWhereItWas)
{
    table->DisableControls();
    table->MoveBy(7);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    table->EnableControls();
    EXPECT_EQ(grid->currentIndex().row(), 7);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 7);
}

TEST_F(DBGridTest, TypingEditsTheCellThroughTheFieldsTextAndLeavingTheRecordPosts)
{
    QStringList setTexts;
    table->FieldByName("NAME")->OnSetText = [&](TField* field, const QString& text) {
        setTexts << text;
        field->SetAsString(text.toUpper());
    };
    table->Next();
    grid->SetSelectedIndex(1);
    type("ab");
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->InplaceEditor()->text(), "ab");   // the first character opened the editor
    EXPECT_EQ(table->State(), dsEdit);
    EXPECT_EQ(text("NAME"), "Имя 2");   // nothing reaches the field before the editor is left

    key(Qt::Key_Return);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(setTexts, QStringList{"ab"});
    EXPECT_EQ(text("NAME"), "AB");
    EXPECT_EQ(table->State(), dsEdit);

    key(Qt::Key_Down);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(table->Stored(1, "NAME").toString(), "AB");
    EXPECT_EQ(recNo(), 3);

    // Moving with the editor open writes its text first; the editor closes on the new record.
    type("cd");
    key(Qt::Key_Up);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(table->Stored(2, "NAME").toString(), "CD");
    EXPECT_EQ(recNo(), 2);
}

TEST_F(DBGridTest, AStringCellsEditorTakesNoMoreCharactersThanTheFieldHolds)
{
    grid->SetSelectedIndex(1);
    type("xxxxxxxxxxxxxxxxxxxxx");   // 21 letters: NAME holds 20
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->InplaceEditor()->text(), QString(20, QLatin1Char('x')));
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    grid->SetSelectedIndex(2);
    type("123456789012345678901234");   // SUM is a number: no such limit
    EXPECT_EQ(grid->InplaceEditor()->text().size(), 24);
}

TEST_F(DBGridTest, EscapeUndoesTheTypingFirstThenTheRecord)
{
    grid->SetSelectedIndex(1);
    type("zz");
    key(Qt::Key_Escape);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(table->State(), dsEdit);
    key(Qt::Key_Return);   // the editor again shows the field's text
    EXPECT_EQ(grid->InplaceEditor()->text(), "Имя 1");
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(text("NAME"), "Имя 1");
}

TEST_F(DBGridTest, CellsThatCannotBeChangedRefuseTyping)
{
    struct Case
    {
        const char* what;
        std::function<void(DBGridTest&)> prepare;
    };
    const Case cases[] = {
        {"read-only column", [](DBGridTest& t) { t.grid->Columns().Add("NAME")->SetReadOnly(true); }},
        {"read-only field", [](DBGridTest& t) { t.table->FieldByName("NAME")->ReadOnly = true; }},
        {"read-only grid", [](DBGridTest& t) { t.grid->ReadOnly = true; }},
        {"no editing option", [](DBGridTest& t) { t.grid->SetOptions(t.grid->Options() & ~dgEditing); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(numberedTable(3));
        c.prepare(*this);
        grid->SetSelectedIndex(grid->Columns().Customized() ? 0 : 1);
        type("x");
        EXPECT_EQ(table->State(), dsBrowse);
        EXPECT_EQ(text("NAME"), "Имя 1");
        EXPECT_TRUE(!grid->EditorMode() || grid->InplaceEditor()->text() == "Имя 1");
    }
}

TEST_F(DBGridTest, TheFieldsEditMaskShapesTheEditor)
{
    TField* born = table->FieldByName("BORN");
    born->EditMask = QStringLiteral("!99/99/0000;1; ");
    table->Edit();
    born->SetAsDateTime(EncodeDate(2003, 2, 1));
    table->Post();
    grid->SetSelectedIndex(3);

    key(Qt::Key_F2);
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->InplaceEditor()->text(), "01.02.2003");
    key(Qt::Key_Home);
    type("05");
    key(Qt::Key_Return);
    EXPECT_EQ(born->AsDateTime(), EncodeDate(2003, 2, 5));

    // A required position left empty: the editor stays and says why.
    key(Qt::Key_F2);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    EXPECT_EQ(grid->InplaceEditor()->text(), "  .  .    ");
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    key(Qt::Key_Return);
    EXPECT_EQ(seen.Caption, "Ошибка");
    EXPECT_EQ(seen.Text, "Неверно введено значение. Нажмите Esc, чтобы отменить изменения");
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(born->AsDateTime(), EncodeDate(2003, 2, 5));
}

TEST_F(DBGridTest, ARefusedTextKeepsTheCellAndSaysWhyInTheColumnsWords)
{
    struct
    {
        int column;
        const char* typed;
        const char* message;
    } cases[] = {
        {2, "1.2.3", "«1.2.3» не является числом: «Сумма, руб.»"},
        {3, "31.02.2020", "«31.02.2020» не является датой: «BORN»"},
    };
    for (const char* name : {"N", "NAME", "SUM", "BORN"})
        grid->Columns().Add(name);
    grid->Columns()[2]->SetTitle(QStringLiteral("Сумма, руб."));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = text(c.column == 2 ? "SUM" : "BORN");
        grid->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid->window()));
        grid->setFocus();
        grid->SetSelectedIndex(c.column);
        type(c.typed);
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        key(Qt::Key_Return);
        EXPECT_EQ(seen.Text, c.message);
        ASSERT_TRUE(grid->EditorMode());
        QTest::keyClick(grid->InplaceEditor(), Qt::Key_Escape);   // the box took the focus with it
        QTest::keyClick(grid, Qt::Key_Escape);
        EXPECT_EQ(table->State(), dsBrowse);
        EXPECT_EQ(text(c.column == 2 ? "SUM" : "BORN"), before);
    }
}

// A letter typed into a number's cell is refused at once with the platform's message; a text's
// cell, or a text column given the characters of a year, follows its own rule.
TEST_F(DBGridTest, ANumbersCellRefusesLettersAsTheyAreTyped)
{
    table->FieldByName("NAME")->TypedChars = TField::TTypedChars::Any;
    struct
    {
        int column;
        const char* typed;
        const char* shown;
        const char* tip;   // the message of the last letter refused
    } cases[] = {
        {0, "19x5", "195", "«19x» не является целым числом"},
        {0, "1.5", "15", "«1.» не является целым числом"},
        {2, "3o7", "37", "«3o» не является числом"},
        {2, "-2,5e3", "-2,5e3", ""},
        {1, "5x0", "5x0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QToolTip::hideText();
        grid->setFocus();
        grid->SetSelectedIndex(c.column);
        type(c.typed);
        ASSERT_TRUE(grid->EditorMode());
        EXPECT_EQ(grid->InplaceEditor()->text(), c.shown);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.tip);
        QTest::keyClick(grid->InplaceEditor(), Qt::Key_Escape);
        QTest::keyClick(grid, Qt::Key_Escape);
    }
    table->FieldByName("NAME")->TypedChars = TField::TTypedChars::Integer;
    grid->SetSelectedIndex(1);
    type("19x5");
    EXPECT_EQ(grid->InplaceEditor()->text(), "195");
}

TEST_F(DBGridTest, AFailedPostIsShownAndTheRecordStaysInEdit)
{
    table->OnInternalPost = [] { throw EDatabaseError(QStringLiteral("Запись отклонена")); };
    grid->SetSelectedIndex(1);
    type("x");
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    key(Qt::Key_Down);
    EXPECT_EQ(seen.Text, "Запись отклонена");
    EXPECT_EQ(table->State(), dsEdit);
    EXPECT_EQ(recNo(), 1);
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

TEST_F(DBGridTest, ExitIsLeavingForAnotherControlNotForTheEditor)
{
    int exits = 0;
    grid->OnExit = [&](QObject* sender) {
        EXPECT_EQ(sender, grid);
        ++exits;
    };
    grid->SetSelectedIndex(1);
    key(Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), grid->InplaceEditor());
    key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(exits, 0);
    other->setFocus();
    EXPECT_EQ(exits, 1);
}

TEST_F(DBGridTest, ColumnEnteringAndMouseMovesAreReportedWithTheColumnUnderTheMouse)
{
    QList<int> entered;
    grid->OnColEnter = [&](QObject* sender) {
        EXPECT_EQ(sender, grid);
        entered << grid->SelectedIndex();
    };
    QList<int> under;
    grid->OnMouseMove = [&](QObject*, Qt::KeyboardModifiers, int x, int) { under << grid->DataColumnAt(x); };
    grid->viewport()->setMouseTracking(true);
    grid->SetSelectedIndex(1);
    grid->SetSelectedIndex(1);   // already there: nothing entered
    click(0, 0);
    EXPECT_EQ(entered, (QList<int>{1, 0}));
    for (const int column : {1, 0})
        QTest::mouseMove(grid->viewport(), grid->visualRect(grid->model()->index(0, column)).center());
    ASSERT_GE(under.size(), 2);
    EXPECT_EQ(under.mid(under.size() - 2), (QList<int>{1, 0}));
}

// Fixed cells reach DrawCell in the platform's cell coordinates, at the cells' rectangles.
class RecordingGrid : public TDBGrid
{
public:
    using TDBGrid::CellRect;
    using TDBGrid::TDBGrid;
    struct Call
    {
        int col, row;
        QRect rect;
        TGridDrawState state;
    };
    std::vector<Call> calls;

protected:
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) override
    {
        TDBGrid::DrawCell(painter, col, row, rect, state);
        calls.push_back({col, row, rect, state});
    }
};

TEST_F(DBGridTest, FixedCellsAreDrawnThroughDrawCell)
{
    auto* recording = new RecordingGrid(form.get());
    recording->setGeometry(0, 0, 420, 240);
    recording->SetDataSource(source.get());
    table->MoveBy(2);
    recording->grab();
    const auto find = [&](int col, int row) -> const RecordingGrid::Call* {
        for (const auto& call : recording->calls)
            if (call.col == col && call.row == row)
                return &call;
        return nullptr;
    };
    const auto* title = find(2, 0);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->rect, recording->CellRect(2, 0));
    const auto* indicator = find(0, 3);
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->rect, recording->CellRect(0, 3));
    EXPECT_TRUE(indicator->state & gdSelected);   // the current record's row
    EXPECT_FALSE(find(0, 2)->state & gdSelected);
}

TEST(DBGridOnDatabase, ALargeDataSetIsReadOnlyAsFarAsTheGridIsMoved)
{
    TempDatabase db;
    db.Exec("create table GRID_ROWS (N integer not null primary key, NAME varchar(20))");
    db.Transaction().Commit();
    db.Exec("execute block as declare n integer = 1; begin while (n <= 300) do begin "
            "insert into GRID_ROWS values (:n, 'Имя ' || :n); n = n + 1; end end");
    db.Transaction().Commit();
    TIBDataSet rows(&db.Database());
    rows.SelectSQL().SetText("select * from GRID_ROWS order by N");
    rows.Open();
    TDataSource source(&rows);
    QWidget form;
    form.resize(400, 240);
    auto* grid = new TDBGrid(&form);
    grid->setGeometry(0, 0, 400, 240);
    grid->SetDataSource(&source);
    form.show();

    const int shown = grid->VisibleRowCount();
    EXPECT_LE(rows.RecordCount(), shown + 1);
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), rows.RecordCount() - 1);
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(rows.RecNo(), 1 + shown);
    EXPECT_LE(rows.RecordCount(), 2 * shown + 1);
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(rows.RecordCount(), 300);
    EXPECT_EQ(grid->model()->data(grid->currentIndex()).toString(), "300");
    form.close();
    grid->SetDataSource(nullptr);
}

}   // namespace
