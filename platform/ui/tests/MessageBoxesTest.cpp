// The suite's message boxes and how event handlers show errors.

#include "platform/ui/MessageBoxes.h"
#include "platform/ui/QtTranslations.h"

#include "platform/data/DatabaseError.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

TEST(MessageBoxes, CarryTheRussianCaptions)
{
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    ShowInformation(QStringLiteral("Текст \"x\" не найден."));
    EXPECT_EQ(seen.Caption, "Информация");
    EXPECT_EQ(seen.Text, "Текст \"x\" не найден.");
    WhenMessageBox(seen);
    ShowError(QStringLiteral("Нет связи"));
    EXPECT_EQ(seen.Caption, "Ошибка");
}

TEST(MessageBoxes, AnErrorInAHandlerShowsItsMessageButTheSilentAbortNothing)
{
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    try {
        throw EDatabaseError(QStringLiteral("Запись занята"));
    } catch (...) {
        ShowCurrentException();
    }
    EXPECT_EQ(seen.Caption, "Ошибка");
    EXPECT_EQ(seen.Text, "Запись занята");

    try {
        throw EAbort();
    } catch (...) {
        ShowCurrentException();   // would wait for a box that nobody closes
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MessageBoxes, QtsOwnButtonsSpeakRussianOnceTheTranslationIsInstalled)
{
    ASSERT_TRUE(InstallQtTranslations());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"), QStringLiteral("Удалить?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), "Да");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), "Нет");
}

// Under LANG=C the calendar of a date edit still names months and days in Russian, and the file
// dialog its folders.
TEST(MessageBoxes, TheCalendarSpeaksRussianWhateverTheEnvironment)
{
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    InstallQtTranslations();
    QDateEdit edit;
    edit.setCalendarPopup(true);
    const QLocale shown = edit.calendarWidget()->locale();
    EXPECT_EQ(shown.standaloneMonthName(12), "декабрь");
    EXPECT_EQ(shown.dayName(1, QLocale::ShortFormat), "пн");
    EXPECT_EQ(QLocale().toString(2.5), "2,5");
    // the file dialog's type of a folder, which Qt's translation lacks
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), "Папка");
    QLocale::setDefault(before);
}

}   // namespace
