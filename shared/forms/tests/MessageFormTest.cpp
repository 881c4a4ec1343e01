// The module's wait windows: ten slots, the message window whose text changes, the hourglass while
// one shows, and no wait window beside a modal window.

#include "shared/forms/WaitWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(WaitWindow, TenSlotsTheEleventhGetsNoneAndAFreedSlotIsTakenAgain)
{
    for (int slot = 1; slot <= WaitWindowSlots; ++slot) {
        EXPECT_EQ(ShowWaitWindow(QStringLiteral("Подождите, идет загрузка данных...")), slot);
        ASSERT_NE(WaitWindow(slot), nullptr);
        EXPECT_TRUE(WaitWindow(slot)->isVisible());
    }
    // With the slots full, showing reports 0 and building gives a null pointer; neither creates a
    // window.
    EXPECT_EQ(ShowWaitWindow(QStringLiteral("лишнее")), 0);
    EXPECT_EQ(BuildWaitWindow(QStringLiteral("лишнее")), nullptr);

    FreeWaitWindow(3);
    EXPECT_EQ(WaitWindow(3), nullptr);
    FreeWaitWindow(3);   // twice, and the slot 0: nothing happens
    FreeWaitWindow(0);
    // The other slots are still taken, so 3 is the only number that can come back.
    EXPECT_EQ(ShowWaitWindow(QStringLiteral("Подождите, идет расчет...")), 3);
    // a window handed on and freed by whoever holds it frees its slot
    delete WaitWindow(5);
    EXPECT_EQ(ShowWaitWindow(QStringLiteral("Подождите, идет расчет...")), 5);

    for (int slot = 1; slot <= WaitWindowSlots; ++slot)
        FreeWaitWindow(slot);
    // The hourglass must be gone even though the window in slot 5 was deleted directly and not
    // through FreeWaitWindow.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TMessageForm*>(window), nullptr);
}

TEST(WaitWindow, TheWindowIsTitledWithItsTextAndGoesWhenTheWorkFails)
{
    // A QPointer turns null when its object is destroyed, so it tells a deleted window from one
    // that merely left its slot.
    QPointer<TMessageForm> seen;
    EXPECT_THROW(WithWaitWindow(QStringLiteral("Подождите, идет чтение данных..."),
                                [&seen]() -> int {
                                    // The work runs while the window is up, in slot 1 because the
                                    // slots are empty at this point.
                                    seen = WaitWindow(1);
                                    throw std::runtime_error("failed");
                                }),
                 std::runtime_error);
    EXPECT_TRUE(seen.isNull());
    EXPECT_EQ(WaitWindow(1), nullptr);

    const int slot = ShowWaitWindow(QStringLiteral("Подождите, идет чтение данных..."));
    EXPECT_EQ(WaitWindow(slot)->windowTitle(), QStringLiteral("Подождите, идет чтение данных..."));
    EXPECT_EQ(WaitWindow(slot)->size(), QSize(300, 80));
    FreeWaitWindow(slot);
    // Without a text the work runs with no window, and its own result is passed through: the
    // lambda returns true when slot 1 is empty.
    EXPECT_EQ(WithWaitWindow(QString(), [] { return WaitWindow(1) == nullptr; }), true);
}

TEST(WaitWindow, AModalWindowPutsTheWaitWindowsAside)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет чтение данных..."));
    const int slot = ShowWaitWindow(QStringLiteral("Подождите, идет расчет..."));
    // It starts as true so that the test fails if the timer callback never runs.
    bool waitShownBesideTheBox = true;
    // The zero timer fires once the message box runs its own event loop, so the callback sees the
    // wait windows while the box is open. It must also close the box, or the call below would not
    // return.
    QTimer::singleShot(0, [&] {
        waitShownBesideTheBox = MessageWindow()->isVisible() || WaitWindow(slot)->isVisible();
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    QMessageBox::information(nullptr, QStringLiteral("Сообщение"), QStringLiteral("Готово"));
    EXPECT_FALSE(waitShownBesideTheBox);
    // Both windows still exist but are hidden, so the hourglass follows what is shown and not
    // which slots are taken.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // the next text shows it again
    ShowMessageWindow(QStringLiteral("Формирование отчета..."));
    EXPECT_TRUE(MessageWindow()->isVisible());
    FreeMessageWindow();
    FreeWaitWindow(slot);
}

TEST(MessageWindow, OneWindowChangesItsTextAndGoesWithTheHourglass)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    QPointer<TMessageForm> first = MessageWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    ShowMessageWindow(QStringLiteral("Формирование отчета..."));
    // A second text reuses the same window; a new one would leave the pointer kept in first null
    // or different.
    EXPECT_EQ(MessageWindow(), first);
    EXPECT_EQ(first->MessagePanel->text(), QStringLiteral("Формирование отчета..."));

    FreeMessageWindow();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    HideMessageWindow();   // nothing to free

    ShowMessageWindow(QStringLiteral("Подождите, идет чтение данных..."));
    EXPECT_NE(MessageWindow(), nullptr);
    // Hiding does not keep the window for later: MessageWindow is null afterwards, just as after
    // FreeMessageWindow.
    HideMessageWindow();
    EXPECT_EQ(MessageWindow(), nullptr);
}

}   // namespace
