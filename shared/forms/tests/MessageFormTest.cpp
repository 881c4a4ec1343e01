// The module's wait window: one window whose text changes, the hourglass while it shows.

#include "shared/forms/MessageForm.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

TEST(MessageWindow, OneWindowChangesItsTextAndGoesWithTheHourglass)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    QPointer<TMessageForm> first = MessageWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    ShowMessageWindow(QStringLiteral("Формирование отчета..."));
    EXPECT_EQ(MessageWindow(), first);
    EXPECT_EQ(first->MessagePanel->text(), QStringLiteral("Формирование отчета..."));

    FreeMessageWindow();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    HideMessageWindow();   // nothing to free

    ShowMessageWindow(QStringLiteral("Подождите, идет чтение данных..."));
    EXPECT_NE(MessageWindow(), nullptr);
    HideMessageWindow();
    EXPECT_EQ(MessageWindow(), nullptr);
}

}   // namespace
