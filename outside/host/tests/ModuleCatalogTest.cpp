#include "outside/host/ModuleCatalog.h"

#include "platform/text/Encoding.h"
#include "platform/testing/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString LastCallOf(const THostModule& module)
{
    const auto lastCall = LibraryFunction<const char* (*)()>(module.Library, "LastCall");
    return lastCall ? FromWin1251(lastCall()) : QString();
}
} // namespace

TEST(ModuleCatalog, ListsOnlyLibrariesWithShow)
{
    QTemporaryDir dir;
    for (const char* name : {"probemodule.so", "plainlibrary.so"})
        ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_MODULE_FOLDER "/")) + QLatin1String(name),
                                dir.filePath(QLatin1String(name))));
    QFile damaged(dir.filePath(QStringLiteral("damaged.so")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a library");
    damaged.close();

    const std::vector<THostModule> modules = FindModules(dir.path());
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(modules[0].Name, QStringLiteral("probemodule"));
    EXPECT_EQ(modules[0].FileName, dir.filePath(QStringLiteral("probemodule.so")));
    EXPECT_NE(modules[0].SetHandle, nullptr);

    EXPECT_TRUE(FindModules(dir.filePath(QStringLiteral("no such folder"))).empty());
}

TEST(ModuleCatalog, RunsShowWithWindows1251TextsBetweenOwnerCalls)
{
    const std::vector<THostModule> modules = FindModules(BuildPath(QStringLiteral(TEST_MODULE_FOLDER)));
    ASSERT_EQ(modules.size(), 1u);
    auto* owner = reinterpret_cast<WindowHandle>(0x1000);
    const TShowArguments arguments{QStringLiteral("ИНЖЕНЕР"), QStringLiteral("пароль"), QStringLiteral("/данные/демо.fdb"),
                                   QStringLiteral("4501"),    QStringLiteral("2023"),   QStringLiteral("45"),
                                   QStringLiteral("11;1;0")};
    EXPECT_EQ(RunModule(modules[0], owner, arguments), 77);
    // The library keeps every call; this one is at the end.
    EXPECT_TRUE(LastCallOf(modules[0]).endsWith(
        QStringLiteral("SetHandle(window)|ИНЖЕНЕР|пароль|/данные/демо.fdb|4501|2023|45|11;1;0|SetHandle(null)|")))
        << LastCallOf(modules[0]).toStdString();
}

// The viewer of the nature user's card lists no task itself: the host offers its one task.
TEST(ModuleCatalog, OffersTheTaskOfALibraryThatListsNone)
{
    THostModule module;
    ASSERT_TRUE(OpenModule(BuildPath(QStringLiteral("bin/basicinfo.so")), module));
    ASSERT_EQ(module.GetTaskNumbers, nullptr);
    const TShowArguments arguments{QStringLiteral("SYSDBA"), QString(), QString(), QStringLiteral("0000001"),
                                   QStringLiteral("2026"), QStringLiteral("50"), QString()};
    EXPECT_EQ(ModuleTasks(module, arguments), QStringList{"924"});
    EXPECT_EQ(ModuleTaskNames(module, arguments).value(QStringLiteral("924")),
              QStringLiteral("Общие сведения о природопользователе"));
    FreeLibraryHandle(module.Library);
}
