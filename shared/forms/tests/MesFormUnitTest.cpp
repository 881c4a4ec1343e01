/*
 * Drives the progress windows through their slot functions: ShowProgressWindow hands out a slot
 * number, and the calls that look up, range, step and close a window take that number back. The
 * slots outlive a single test, so the fixture empties them afterwards and drops the application
 * window. The tests also reach into the TMesForm behind a slot to read its text, bars and
 * geometry, and they search the top-level widgets to see that a closed form is really gone.
 */
#include "shared/forms/MesFormUnit.h"

#include "shared/forms/FindFileAnimation.h"

#include "platform/host/WindowHandle.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every test leaves all slots empty.
class ProgressWindowTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Closing an empty slot does nothing, so the loop needs no record of the slots a test
        // used, even when an assertion ended it early.
        for (int slot = 1; slot <= ProgressWindowSlots; ++slot)
            CloseProgressWindow(slot);
        // Forms take the application window as their parent, and that widget is local to a test,
        // so the pointer must not outlive it.
        SetApplicationWindow(nullptr);
    }
    static int openWindows()
    {
        int count = 0;
        // Forms are counted by type and not by slot, so one that had left its slot but was still
        // alive would be noticed.
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<TMesForm*>(widget) != nullptr;
        return count;
    }
};

TEST_F(ProgressWindowTest, TenSlotsAreTakenLowestFirstAndAnEleventhWindowIsRefused)
{
    for (int i = 1; i <= ProgressWindowSlots; ++i)
        EXPECT_EQ(ShowProgressWindow(nullptr, QStringLiteral("Окно %1").arg(i), 0), i);
    // A refusal is reported as 0, which cannot be mistaken for a slot because they are numbered
    // from 1.
    EXPECT_EQ(ShowProgressWindow(nullptr, QStringLiteral("Лишнее"), 1), 0);
    EXPECT_EQ(openWindows(), ProgressWindowSlots);

    for (const int slot : {0, -1, 11})
        CloseProgressWindow(slot);   // no window: nothing happens
    EXPECT_EQ(openWindows(), ProgressWindowSlots);

    CloseProgressWindow(7);
    CloseProgressWindow(3);
    CloseProgressWindow(3);   // already empty
    EXPECT_EQ(ProgressWindow(3), nullptr);
    EXPECT_EQ(openWindows(), ProgressWindowSlots - 2);
    // Slots 3 and 7 are both empty here and the lower one is taken. Slot 4 keeps its own text, so
    // closing a window does not shift the others down.
    EXPECT_EQ(ShowProgressWindow(nullptr, QStringLiteral("Снова"), 0), 3);
    EXPECT_EQ(ProgressWindow(3)->Label1->text(), QStringLiteral("Снова"));
    EXPECT_EQ(ProgressWindow(4)->Label1->text(), QStringLiteral("Окно 4"));
}

TEST_F(ProgressWindowTest, TheWindowShowsItsTextAndAsManyBarsAsAsked)
{
    struct Case { int bars; int shown; };
    // The number of bars is held between 0 and 2: -1 shows none and 3 shows two. Each bar adds 22
    // to the height, so the forms are 62, 84 and 106 high.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
        const int slot = ShowProgressWindow(nullptr, QStringLiteral("Подготовка данных..."), c.bars);
        TMesForm* form = ProgressWindow(slot);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->BarCount(), c.shown) << c.bars;
        EXPECT_EQ(form->Panel2->isVisibleTo(form), c.shown >= 1) << c.bars;
        EXPECT_EQ(form->Panel5->isVisibleTo(form), c.shown == 2) << c.bars;
        EXPECT_EQ(form->height(), 62 + 22 * c.shown) << c.bars;
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->Label1->text(), QStringLiteral("Подготовка данных..."));
        EXPECT_TRUE(form->Label1->wordWrap());
        EXPECT_TRUE(form->Animate1->Active());
        EXPECT_EQ(form->cursor().shape(), Qt::WaitCursor);
        EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(form->Progress1->width(), 289);
        CloseProgressWindow(slot);
    }
    EXPECT_EQ(openWindows(), 0);
}

TEST_F(ProgressWindowTest, BarsCountUpToTheirMaximumAndOnlyBarsZeroAndOneExist)
{
    const int slot = ShowProgressWindow(nullptr, QStringLiteral("Формирование карты"), 2);
    TMesForm* form = ProgressWindow(slot);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Progress1->value(), 0);

    // Stepping before the range is set means that the zero checked below has to come from a bar
    // already stepped.
    StepProgress(slot, 0);
    SetProgressRange(slot, 0, 3);
    EXPECT_EQ(form->Progress1->maximum(), 3);
    EXPECT_EQ(form->Progress1->value(), 0);   // the range puts the bar back
    // Five steps against a maximum of 3 give 1, 2, 3, 3, 3.
    for (int i = 0; i < 5; ++i)
        StepProgress(slot, 0);
    EXPECT_EQ(form->Progress1->value(), 3);   // held at the maximum

    SetProgressRange(slot, 1, 10);
    StepProgress(slot, 1);
    EXPECT_EQ(form->Progress2->value(), 1);
    EXPECT_EQ(form->Progress1->value(), 3);

    // These numbers lie just outside bars 0 and 1. A call that landed on a real bar would show up
    // as a maximum of 50 or a moved value.
    for (const int bar : {-1, 2}) {
        SetProgressRange(slot, bar, 50);
        StepProgress(slot, bar);
    }
    SetProgressRange(0, 0, 50);
    StepProgress(slot + 1, 0);   // an empty slot
    EXPECT_EQ(form->Progress1->maximum(), 3);
    EXPECT_EQ(form->Progress2->maximum(), 10);
    EXPECT_EQ(form->Progress2->value(), 1);
}

// Records the value a bar shows each time it is painted.
struct TPaintedValues : QObject
{
    QList<int> values;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the bar handles the event, so the value noted is the one about to
        // be drawn. The cast relies on the filter being installed on progress bars alone.
        if (event->type() == QEvent::Paint)
            values << static_cast<QProgressBar*>(watched)->value();
        // False lets the paint event go on to the bar.
        return false;
    }
};

TEST_F(ProgressWindowTest, ProgressIsPaintedWhileTheCallerKeepsTheThread)
{
    const int slot = ShowProgressWindow(nullptr, QStringLiteral("Расчет"), 1);
    TMesForm* form = ProgressWindow(slot);
    ASSERT_NE(form, nullptr);
    TPaintedValues painted;
    form->Progress1->installEventFilter(&painted);

    // A long loop that never returns to the event loop.
    SetProgressRange(slot, 0, 4);
    // No events are processed by the test itself, so a recorded paint can only come from inside
    // SetProgressRange or StepProgress. That call may paint more than once, hence the look at the
    // last value only.
    ASSERT_FALSE(painted.values.isEmpty());
    EXPECT_EQ(painted.values.last(), 0);
    for (int step = 1; step <= 4; ++step) {
        StepProgress(slot, 0);
        ASSERT_FALSE(painted.values.isEmpty());
        // The list is not cleared between steps, but a paint left from an earlier step would show
        // a smaller value.
        EXPECT_EQ(painted.values.last(), step);
    }
}

TEST_F(ProgressWindowTest, ClosingGivesTheForegroundBackToTheRememberedWindow)
{
    QWidget caller;
    caller.setObjectName(QStringLiteral("caller"));
    caller.show();
    caller.activateWindow();
    // Activation arrives through the event queue, so it has to be processed before the active
    // window is read.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &caller);

    const int slot = ShowProgressWindow(&caller, QStringLiteral("Подождите, идет загрузка данных..."), 0);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), ProgressWindow(slot));

    CloseProgressWindow(slot);
    QApplication::processEvents();
    EXPECT_EQ(ProgressWindow(slot), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &caller);

    // A remembered window that is gone by then is passed over.
    auto gone = std::make_unique<QWidget>();
    const int second = ShowProgressWindow(gone.get(), QStringLiteral("x"), 0);
    gone.reset();
    CloseProgressWindow(second);
    EXPECT_EQ(openWindows(), 0);
}

TEST_F(ProgressWindowTest, TheWindowBelongsToTheApplicationWindowAndIsCentredOnIt)
{
    auto main = std::make_unique<QWidget>();
    main->setGeometry(100, 80, 800, 600);
    main->show();
    SetApplicationWindow(main.get());

    const int slot = ShowProgressWindow(nullptr, QStringLiteral("x"), 1);
    TMesForm* form = ProgressWindow(slot);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentWidget(), main.get());
    EXPECT_TRUE(form->isWindow());
    // Halving an odd width or height can move a centre by one pixel, so a total offset of 1 is
    // allowed.
    EXPECT_LE((form->frameGeometry().center() - main->frameGeometry().center()).manhattanLength(), 1);

    // A window freed with its owner leaves its slot empty.
    SetApplicationWindow(nullptr);
    main.reset();
    // Qt deletes a child with its parent, so the form went without CloseProgressWindow. The slot
    // must notice this by itself and be free for the next window.
    EXPECT_EQ(ProgressWindow(slot), nullptr);
    EXPECT_EQ(ShowProgressWindow(nullptr, QStringLiteral("y"), 0), slot);
}

}   // namespace
