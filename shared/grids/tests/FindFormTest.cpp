// The search window on its own, and with the grid's own search procedure behind it.

#include "GridFixture.h"

#include "shared/grids/ManyFindForm.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The arguments of one call of the search procedure, in the order of its parameters, so that a
// call can be recorded by plain brace initialisation.
struct Choices
{
    QString text;
    bool caseSensitive, allFields, allRecords, fromCurrent, forward;
};

TEST(FindForm, OkNeedsAProcedureAndAText)
{
    TFindForm form;
    EXPECT_EQ(form.windowTitle(), "Поиск");
    // OK is tried with neither condition met, with a text alone, with both, and with a procedure
    // alone; only both together enable it.
    EXPECT_FALSE(form.OkButton->isEnabled());
    form.FindText->setText(QStringLiteral("a"));
    EXPECT_FALSE(form.OkButton->isEnabled());
    form.SetFindProc([](const QString&, bool, bool, bool, bool, bool) { return true; });
    EXPECT_TRUE(form.OkButton->isEnabled());
    form.FindText->clear();
    EXPECT_FALSE(form.OkButton->isEnabled());
}

TEST(FindForm, AllRecordsAreSearchedForwardsFromTheStart)
{
    TFindForm form;
    // Both choices are first set to the opposite, so the checks below show that ticking the box
    // changes them and not that they were so from the start.
    form.BackwardButton->setChecked(true);
    form.FromCurrentButton->setChecked(true);
    form.AllRecordsBox->setChecked(true);
    EXPECT_TRUE(form.ForwardButton->isChecked());
    EXPECT_TRUE(form.FromStartButton->isChecked());
    EXPECT_FALSE(form.DirectionGroup->isEnabled());
    EXPECT_FALSE(form.OriginGroup->isEnabled());
    // Unticking the box makes both groups available again.
    form.AllRecordsBox->setChecked(false);
    EXPECT_TRUE(form.DirectionGroup->isEnabled());
    EXPECT_TRUE(form.OriginGroup->isEnabled());
    EXPECT_EQ(form.AllRecordsBox->toolTip(), "Показывать все найденные записи");
}

TEST(FindForm, OkPassesTheChoicesAndSaysWhenNothingWasFound)
{
    TFindForm form;
    std::vector<Choices> calls;
    // False makes the window report that nothing was found. The procedure captures it by reference
    // and reads it at each call.
    bool answer = false;
    form.SetFindProc([&](const QString& text, bool caseSensitive, bool allFields, bool allRecords, bool fromCurrent,
                         bool forward) {
        calls.push_back({text, caseSensitive, allFields, allRecords, fromCurrent, forward});
        return answer;
    });
    form.FindText->setText(QStringLiteral("Тверь"));
    form.CaseSensitiveBox->setChecked(true);
    form.BackwardButton->setChecked(true);
    form.FromStartButton->setChecked(true);
    TMessageBoxSeen seen;
    // Arranged before the click, because the message box is modal and click() does not return
    // until it is closed.
    WhenMessageBox(seen);
    form.show();
    form.OkButton->click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "Тверь");
    // Case, direction and origin were each set by hand above, so a swapped argument would show in
    // one of these checks.
    EXPECT_TRUE(calls[0].caseSensitive);
    EXPECT_TRUE(calls[0].allFields);   // checked at first
    EXPECT_FALSE(calls[0].allRecords);
    EXPECT_FALSE(calls[0].fromCurrent);
    EXPECT_FALSE(calls[0].forward);
    EXPECT_EQ(seen.Caption, "Информация");
    EXPECT_EQ(seen.Text, "Текст \"Тверь\" не найден.");
    // The window closes after a failed search as well as after a successful one.
    EXPECT_FALSE(form.isVisible());

    // A silent abort (a choice cancelled) says nothing.
    form.SetFindProc([](const QString&, bool, bool, bool, bool, bool) -> bool { throw EAbort(); });
    form.show();
    form.OkButton->click();
    // The exception ends in the window: it does not escape from click(), no message box is left
    // open, and the form is hidden as usual.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(form.isVisible());
}

// ---- the grid's own search ----

class GridSearchTest : public GridFixture
{
public:
    // Opens the search window (as Ctrl+F would without arguments), fills it in and presses OK.
    // Nothing found: the message box that says so is closed and noted.
    void find(const char* text, std::function<void(TFindForm*)> choose, bool found = true,
              const QString& fieldName = QString())
    {
        // Clears what an earlier call in the same test noted, so an old message cannot pass for a
        // new one.
        notFound = TMessageBoxSeen();
        // Prepared before the window opens: ShowFindDialog returns only after the window is
        // closed, so filling in and pressing OK must happen from inside its modal loop.
        WhenModal([=, this](QWidget* window) {
            auto* form = qobject_cast<TFindForm*>(window);
            ASSERT_TRUE(form);
            // Read while the window is open; once it is closed, isVisible is false for every
            // child.
            shownAllFields = form->AllFieldsBox->isVisible();
            form->FindText->setText(QString::fromUtf8(text));
            choose(form);
            // Asked for only when a message is expected; otherwise the request would stay pending
            // and could catch a later window.
            if (!found)
                WhenMessageBox(notFound);
            form->OkButton->click();
        });
        grid->ShowFindDialog(QString(), fieldName);
    }
    bool shownAllFields = false;
    TMessageBoxSeen notFound;
};

TEST_F(GridSearchTest, TheOwnSearchLooksInTheSelectedFieldOrInAllVisibleOnes)
{
    grid->SetSelectedIndex(1);
    int scrolls = 0;
    table->AfterScroll = [&](TDataSet*) { ++scrolls; };

    // From record 1 the walk passes record 2 and stops at 3, yet the scroll handler is called
    // once.
    find("ива", [](TFindForm* form) { form->AllFieldsBox->setChecked(false); });
    EXPECT_TRUE(shownAllFields);
    EXPECT_EQ(current(), 3);   // from the current record on, skipping it
    EXPECT_EQ(scrolls, 1);
    find("ива", [](TFindForm* form) { form->AllFieldsBox->setChecked(false); });
    EXPECT_EQ(current(), 4);   // contained, in any case
    find("вер", [](TFindForm* form) { form->AllFieldsBox->setChecked(true); }, false);
    EXPECT_EQ(current(), 4);   // only Тверь (record 2) has it, behind the cursor
    EXPECT_EQ(notFound.Text, "Текст \"вер\" не найден.");
    find("вер", [](TFindForm* form) { form->FromStartButton->setChecked(true); });
    EXPECT_EQ(current(), 2);
    // The city is stored as "Москва", so with case respected the capitals match nothing, even from
    // record 2 with later Moscow records ahead.
    find("МОСКВА", [](TFindForm* form) { form->CaseSensitiveBox->setChecked(true); }, false);
    EXPECT_EQ(current(), 2);   // the case differs
    EXPECT_EQ(notFound.Caption, "Информация");

    // Over a named field the box of all fields is hidden and the search stays in that field.
    find("тула", [](TFindForm* form) { form->CaseSensitiveBox->setChecked(false); }, true, QStringLiteral("CITY"));
    EXPECT_FALSE(shownAllFields);
    EXPECT_EQ(current(), 6);
}

TEST_F(GridSearchTest, NothingFoundIsReportedAndTheCursorStays)
{
    // Starts away from the first record, so a cursor that was reset instead of restored would be
    // noticed.
    moveTo(3);
    TMessageBoxSeen seen;
    WhenModal([&seen](QWidget* window) {
        auto* form = qobject_cast<TFindForm*>(window);
        form->FindText->setText(QStringLiteral("Казань-2"));
        WhenMessageBox(seen);
        form->OkButton->click();
    });
    grid->ShowFindDialog();
    EXPECT_EQ(seen.Text, "Текст \"Казань-2\" не найден.");
    EXPECT_EQ(current(), 3);
}

TEST_F(GridSearchTest, AllRecordsGoToTheOnlyMatchOrOfferTheMatchesToChooseFrom)
{
    int scrolls = 0;
    table->AfterScroll = [&](TDataSet*) { ++scrolls; };
    const auto allRecords = [](TFindForm* form) { form->AllRecordsBox->setChecked(true); };

    moveTo(7);
    // Moving to record 7 scrolls too, so the count starts again just before the search.
    scrolls = 0;
    find("тверь", allRecords);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(scrolls, 1);   // dependent windows follow once, not every step of the walk

    // Three records are in Moscow: the list shows them; the second one is chosen.
    QStringList listed;
    WhenModal([&](QWidget* window) {
        auto* form = qobject_cast<TFindForm*>(window);
        form->FindText->setText(QStringLiteral("москва"));
        form->AllRecordsBox->setChecked(true);
        // The list of matches opens while OK of the search window is being handled, so its handler
        // is set up inside the outer one and before that click.
        WhenModal([&](QWidget* results) {
            auto* many = qobject_cast<TManyFindForm*>(results);
            ASSERT_TRUE(many);
            EXPECT_EQ(many->windowTitle(), "Результаты поиска");
            TDataSet* rows = many->DBGrid1->DataSource()->DataSet();
            // Field 0 is the first copied column, N, so field 1 holds the names. The walk ends
            // behind the last row.
            for (rows->First(); !rows->Eof(); rows->Next())
                listed << rows->Fields()[1]->AsString();
            // The choice is whatever row is current, so the cursor is put on the second one:
            // "Ивашин", record 5.
            rows->First();
            rows->Next();
            many->SelectButton->click();
        });
        form->OkButton->click();
    });
    grid->ShowFindDialog();
    EXPECT_EQ(listed, (QStringList{"Андреев", "Ивашин", "Сидоров"}));
    EXPECT_EQ(current(), 5);

    // Cancelling the list keeps the record and says nothing.
    moveTo(3);
    WhenModal([&](QWidget* window) {
        auto* form = qobject_cast<TFindForm*>(window);
        form->FindText->setText(QStringLiteral("москва"));
        form->AllRecordsBox->setChecked(true);
        // Cancelling must end the search silently; a message box here would remain open as the
        // active modal window and fail the check below.
        WhenModal([](QWidget* results) { qobject_cast<TManyFindForm*>(results)->CancelButton->click(); });
        form->OkButton->click();
    });
    grid->ShowFindDialog();
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The search silences the scroll handler and the controls while it walks; both must be
    // restored on the cancelled path too.
    EXPECT_TRUE(table->AfterScroll);
    EXPECT_FALSE(table->ControlsDisabled());
}

TEST_F(GridSearchTest, CtrlFOpensTheWindowOnceAndTheGridGetsTheFocusBack)
{
    QWidget* first = nullptr;
    WhenModal([&](QWidget* window) {
        first = window;
        // Closed without a search; only the opening, the title and the return of the focus matter
        // here.
        window->close();
    });
    key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowTitle(), "Поиск");
    EXPECT_EQ(form->focusWidget(), grid);
    QWidget* second = nullptr;
    WhenModal([&](QWidget* window) {
        second = window;
        window->close();
    });
    grid->ShowFindDialog(QStringLiteral("Поиск предприятия"));
    // The same address shows that the grid keeps its search window and reuses it, changing only
    // the title.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->windowTitle(), "Поиск предприятия");
}

}   // namespace
