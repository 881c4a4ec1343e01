// The exports as the host reaches them: through the loaded library file.

#include "platform/db/testing/TempDatabase.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>

namespace {

class PermitLoadLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("VESTRA_MODULE_FOLDER", folder.path().toUtf8());
        library = LoadLibraryFile(BuildPath(QStringLiteral("bin/permitload.so")));
        ASSERT_NE(library, nullptr) << LibraryError().toStdString();
        show = LibraryFunction<ShowFunc>(library, "Show");
        ASSERT_NE(show, nullptr);
    }
    void TearDown() override
    {
        FreeLibraryHandle(library);
        qunsetenv("VESTRA_MODULE_FOLDER");
    }
    std::intptr_t run(const char* task)
    {
        const QByteArray path = database.Path().toUtf8();
        return show("SYSDBA", "", path.constData(), "0000001", "2020", "50", task);
    }

    TempDatabase database;
    QTemporaryDir folder;
    LibraryHandle library = nullptr;
    ShowFunc show = nullptr;
};

TEST_F(PermitLoadLibrary, TasksOfTheShow)
{
    QString opened;
    WhenModal([&](QWidget* window) {
        opened = window->windowTitle();
        window->close();
    });
    EXPECT_EQ(run("1001;0"), 1);
    EXPECT_EQ(opened, QStringLiteral("Загрузка разрешений на выброс ЗВ из Excel"));

    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_EQ(run("1001"), 1);
    EXPECT_EQ(seen.Caption, QStringLiteral("Прогнозирование... "));
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Ошибка: "))) << seen.Text.toStdString();

    // The other listed tasks close the wait window and show nothing.
    for (const char* task : {"1000;0", "1002;0", "1003;1"}) {
        QString shown;
        WhenModal([&](QWidget* window) {
            shown = window->windowTitle();
            window->close();
        });
        EXPECT_EQ(run(task), 1);
        ForgetModalWatches();
        EXPECT_TRUE(shown.isEmpty()) << task << ": " << shown.toStdString();
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << task << ": " << window->windowTitle().toStdString();
    }
    for (const char* name : {"SetHandle", "SetUser", "FindCallPr", "ShowKl"})
        EXPECT_NE(LibraryExport(library, name), nullptr) << name;
}

TEST_F(PermitLoadLibrary, TaskNumbersAndYears)
{
    const auto numbers = LibraryFunction<GetTaskNumbersFunc>(library, "GetTaskNumbers");
    const QByteArray path = database.Path().toUtf8();
    EXPECT_STREQ(numbers("SYSDBA", "", path.constData(), "", "", "50", "1;0"), "1000\r\n1001\r\n1002\r\n1003");
    char years[256];
    std::memset(years, 'x', sizeof years);
    EXPECT_EQ(LibraryFunction<GetTaskYearFunc>(library, "GetTaskYear")(nullptr, "77", 1001, 0, years), 1);
    EXPECT_EQ(QString::fromLatin1(years), QStringLiteral("%1\r\n").arg(QDate::currentDate().year()));
}

}   // namespace
