// The payer categories' reference book and a payer's attributes, offscreen.

#include "FeeFixture.h"

#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/AttribWnd.h"
#include "modules/fees/ui/payments/FTypeWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace feecalc;

namespace {

// Category windows run modally, so the tests schedule their clicks with WhenModal before making
// the call that opens one. The reference book is rebuilt for each test, which lets tests edit it
// freely.
class PayerCategoriesTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        // Both tables are emptied first, because new codes are computed from the number of rows
        // and the attributes are checked as a whole list.
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_KIND"));
        DM->ExecSqlText(QStringLiteral("delete from NU_ATTR"));
        // The rows cover the three states of NOT_COUNT (null, 0 and 1) and the forms of a colour
        // (a triple, a single number and none). Code 3 is left out on purpose of the count: with
        // three rows, the next proposed code is 4, which is already taken.
        for (const char* row : {
                 "1, 'Крупные', null, 1, '255,0,0', null",
                 "2, 'Средние', 0, 3, '255', '16711680'",
                 "4, 'Малые', 1, 2, null, null",
             })
            DM->ExecSqlText(QStringLiteral("insert into PAYMENT_KIND (ID, NAME, NOT_COUNT, GRP, COLOR, FONTCOLOR) values (") +
                            QString::fromUtf8(row) + QLatin1Char(')'));
    }
    void TearDown() override
    {
        // The global pointer refers to a list local to one test. Left set, it would dangle as soon
        // as that test returned.
        MarkedCategories = nullptr;
        Siblings = TFeeSiblings{};
    }
    QString Stored(const char* column, int id)
    {
        // A column name cannot be a bound parameter, so it is joined into the text, while the code
        // is bound. A stored null comes back as empty text.
        return DM->QueryFirstValue(QStringLiteral("select ") + QLatin1String(column) +
                                       QStringLiteral(" from PAYMENT_KIND where ID = :ID"),
                                   {id});
    }
    // The background the grid gives the category's cells; invalid when it keeps its own.
    QColor Background(TFTypeWnd& window, int id)
    {
        // The colour handler works on the current row, so the cursor must be on the category
        // first.
        window.Kinds->Locate(QStringLiteral("ID"), id, TLocateOptions());
        QFont font;
        QColor fontColor, background;
        // Calls the handler as the grid does while painting, but with null for the first two
        // arguments, so the colouring must not depend on them. The background starts as an invalid
        // colour and stays so if the handler sets nothing.
        window.Grid->OnGetCellParams(nullptr, nullptr, font, fontColor, background, false);
        return background;
    }
};

TEST_F(PayerCategoriesTest, BrowsingOnlyHidesTheChoice)
{
    // Starts as true so that the test fails if the modal callback does not run.
    bool chooseVisible = true;
    WhenModal([&](QWidget* shown) {
        auto* window = static_cast<TFTypeWnd*>(shown);
        chooseVisible = window->ChooseAct->isVisible() || window->ChooseAct->isEnabled();
        window->close();
    });
    // Here -1 is both the argument for no current category and the result when nothing was chosen.
    // Closing the window and using its close action must give the same result.
    EXPECT_EQ(SelectPayerCategory(-1, false), -1);
    EXPECT_FALSE(chooseVisible);

    WhenModal([](QWidget* shown) { static_cast<TFTypeWnd*>(shown)->CloseAct->trigger(); });
    EXPECT_EQ(SelectPayerCategory(-1, false), -1);

    // positioned on the category given, which "Выбор" returns
    WhenModal([](QWidget* shown) { static_cast<TFTypeWnd*>(shown)->ChooseAct->trigger(); });
    EXPECT_EQ(SelectPayerCategory(2, false), 2);
}

TEST_F(PayerCategoriesTest, MarkModeReturnsTheListChoiceOnlyWhenCodesAreMarked)
{
    QStringList marked;
    // The window adds the marks to the list this pointer refers to, so it is set before the window
    // opens.
    MarkedCategories = &marked;
    WhenModal([](QWidget* shown) { static_cast<TFTypeWnd*>(shown)->ChooseAct->trigger(); });
    EXPECT_EQ(SelectPayerCategory(4, true), 4);   // none marked: the current code

    // The window opens on 4, the code passed in. The cursor then goes to the first row, 1, and on
    // to 2, where the second mark takes the first one back.
    WhenModal([](QWidget* shown) {
        auto* window = static_cast<TFTypeWnd*>(shown);
        window->MarkAct->trigger();   // 4
        window->Kinds->First();
        window->MarkAct->trigger();   // 1
        window->Kinds->Next();
        window->MarkAct->trigger();   // 2
        window->MarkAct->trigger();   // 2 again: unmarked
        window->ChooseAct->trigger();
    });
    // The special result tells the caller to read the list instead of a single code. The marks
    // stay in the order they were made, 4 before 1, not in the order of the rows.
    EXPECT_EQ(SelectPayerCategory(4, true), MarkedCategoriesChoice);
    EXPECT_EQ(marked, QStringList({"4", "1"}));

    // outside the mark mode the list is not touched
    TFTypeWnd plain(nullptr, false);
    plain.OpenKinds(1);
    EXPECT_FALSE(plain.MarkAct->isVisible());
    // Called directly because the action is hidden. MarkedCategories still points at the list, so
    // the unchanged size shows that the window's mode decides, not the pointer.
    plain.ToggleMark();
    EXPECT_EQ(marked.size(), 2);
}

TEST_F(PayerCategoriesTest, IncludeToggleGroupsAndNewCodes)
{
    TFTypeWnd window(nullptr, false);
    window.OpenKinds(2);
    // The action's text names what a click will do, so an included category offers exclusion.
    EXPECT_EQ(window.IncludeAct->text(), QStringLiteral("Исключать"));   // NOT_COUNT 0 counts as included
    window.IncludeAct->trigger();
    EXPECT_EQ(Stored("NOT_COUNT", 2), QStringLiteral("1"));
    EXPECT_EQ(window.IncludeAct->text(), QStringLiteral("Включить"));
    // Including a category again stores null, not the 0 it started with. Both mean included, so
    // code reading NOT_COUNT has to accept either.
    window.IncludeAct->trigger();
    EXPECT_EQ(Stored("NOT_COUNT", 2), QString());   // 1 becomes null

    window.SetGroup(4);
    EXPECT_EQ(Stored("GRP", 2), QStringLiteral("4"));
    // With true the background COLOR is written. Red is the low byte and blue the third, so pure
    // blue is 255 * 65536 = 16711680.
    window.SetRowColor(true, QColor(0, 0, 255));
    EXPECT_EQ(Stored("COLOR", 2), QStringLiteral("16711680"));   // blue in the high byte

    // a new code is the number of rows plus 1 and group 3; a code taken is refused, the row kept
    window.AddAct->trigger();
    // Three rows give 3 + 1 = 4, the code of "Малые", so the proposed code collides and the post
    // has to fail.
    EXPECT_EQ(window.Kinds->FieldByName(QStringLiteral("ID"))->AsInteger(), 4);
    EXPECT_EQ(window.Kinds->FieldByName(QStringLiteral("GRP"))->AsInteger(), 3);
    EXPECT_ANY_THROW(window.Kinds->Post());
    // The row stays in the insert state after the failure, so the user can correct the code and
    // post again, as done here with 7.
    EXPECT_EQ(window.Kinds->State(), dsInsert);
    window.Kinds->FieldByName(QStringLiteral("ID"))->SetAsInteger(7);
    window.Kinds->Post();
    EXPECT_EQ(Stored("GRP", 7), QStringLiteral("3"));

    TMessageBoxSeen asked;
    WhenModal([&asked](QWidget* box) {
        asked.Caption = box->windowTitle();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    // The row just posted is still current, so this deletes category 7 after the question is
    // answered with Yes.
    window.DelAct->trigger();
    EXPECT_EQ(asked.Caption, QStringLiteral("Внимание"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_KIND where ID = 7")), QStringLiteral("0"));
}

TEST_F(PayerCategoriesTest, ColoursInBothFormsPaintTheRows)
{
    // A triple is read as red, green, blue; a single number keeps red in its low byte, so "255" is
    // red as well. A part that is not a number counts as 0, and empty text gives an invalid
    // colour.
    EXPECT_EQ(CategoryColor(QStringLiteral("255,0,0")), QColor(255, 0, 0));
    EXPECT_EQ(CategoryColor(QStringLiteral("255")), QColor(255, 0, 0));
    EXPECT_EQ(CategoryColor(QStringLiteral("0,x,7")), QColor(0, 0, 7));
    EXPECT_FALSE(CategoryColor(QString()).isValid());

    TFTypeWnd window(nullptr, false);
    window.OpenKinds(1);
    EXPECT_EQ(Background(window, 1), QColor(255, 0, 0));
    // Category 2 stores the plain number 255 and must look the same as category 1 with its triple.
    EXPECT_EQ(Background(window, 2), QColor(255, 0, 0));
    EXPECT_FALSE(Background(window, 4).isValid());   // the grid's own colour
}

TEST_F(PayerCategoriesTest, AttributesComeOnlyFromPickedCategories)
{
    // an empty payer code opens nothing
    bool opened = false;
    {
        // The timer can fire only if an event loop runs before the block ends, which here means
        // that a modal window was opened. It then records this and closes the window, so a failure
        // does not hang the test. When nothing opens, the timer is destroyed without firing.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&opened] {
            opened = true;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        guard.start(0);
        ShowPayerAttributes(QString());
    }
    EXPECT_FALSE(opened);

    TAttribWnd window(nullptr, QStringLiteral("0000001"));
    window.OpenAttributes();
    // Rows enter the list through a picked category, so a direct append throws and the dataset
    // stays in the browse state.
    EXPECT_ANY_THROW(window.Attributes->Append());   // a row begun in the grid is refused
    EXPECT_EQ(window.Attributes->State(), dsBrowse);
    // AddAct opens the category window, and this callback picks code 4 in it.
    WhenModal([](QWidget* shown) {
        auto* categories = static_cast<TFTypeWnd*>(shown);
        categories->Kinds->Locate(QStringLiteral("ID"), 4, TLocateOptions());
        categories->ChooseAct->trigger();
    });
    window.AddAct->trigger();
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select ID from NU_ATTR where CODE = '0000001'")), QStringLiteral("4"));
    // The name belongs to the reference book, so the list must have been read again with it after
    // the insert.
    EXPECT_EQ(window.Attributes->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Малые"));

    // "Выбор" changes the current row; a cancelled pick leaves it
    WhenModal([](QWidget* shown) {
        auto* categories = static_cast<TFTypeWnd*>(shown);
        categories->Kinds->First();
        categories->ChooseAct->trigger();
    });
    window.ChooseAct->trigger();
    WhenModal([](QWidget* shown) { static_cast<TFTypeWnd*>(shown)->CloseAct->trigger(); });
    window.ChooseAct->trigger();
    // Joining the codes of all the payer's rows gives a single "1", which shows that the choice
    // replaced code 4 and did not add a second row, and that the cancelled pick changed nothing.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select list(ID) from NU_ATTR where CODE = '0000001'")),
              QStringLiteral("1"));
}

}   // namespace
