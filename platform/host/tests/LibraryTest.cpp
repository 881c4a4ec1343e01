#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using AnswerFunc = int (*)(int);

int AnswerOf(LibraryHandle library)
{
    const auto answer = LibraryFunction<AnswerFunc>(library, "Answer");
    return answer ? answer(0) : -1;
}
} // namespace

TEST(Library, PlatformNames)
{
    EXPECT_EQ(PlatformLibraryName(QStringLiteral("Repcore.dll")), QStringLiteral("repcore.so"));
    EXPECT_EQ(PlatformLibraryName(QStringLiteral("/opt/Vestra/CATLIB.DLL")), QStringLiteral("/opt/Vestra/catlib.so"));
    EXPECT_EQ(PlatformLibraryName(QStringLiteral("jbridge")), QStringLiteral("jbridge.so"));
    EXPECT_EQ(PlatformLibraryName(QStringLiteral("/opt/x.so")), QStringLiteral("/opt/x.so"));
    EXPECT_EQ(PlatformLibraryName(QStringLiteral("/opt/")), QStringLiteral("/opt/"));
}

TEST(Library, GivenFolderFirstThenPlainName)
{
    LibraryHandle fromFolder = LoadLibraryFrom(BuildPath(QStringLiteral(TEST_LIBRARY_FOLDER)), QStringLiteral("PlatformHostTest.dll"));
    ASSERT_NE(fromFolder, nullptr) << LibraryError().toStdString();
    EXPECT_EQ(AnswerOf(fromFolder), 7);
    FreeLibraryHandle(fromFolder);

    QTemporaryDir empty;
    LibraryHandle beside = LoadLibraryFrom(empty.path(), QStringLiteral("PlatformHostTest.dll"));
    ASSERT_NE(beside, nullptr) << LibraryError().toStdString();
    EXPECT_EQ(AnswerOf(beside), 42);
    FreeLibraryHandle(beside);

    LibraryHandle exact = LoadLibraryFile(BuildPath(QStringLiteral(TEST_LIBRARY_FOLDER "/platformhosttest.so")));
    EXPECT_EQ(AnswerOf(exact), 7);
    FreeLibraryHandle(exact);
}

TEST(Library, MissingLibraryOrExportIsReportedNotRaised)
{
    QTemporaryDir dir;
    EXPECT_EQ(LoadLibraryFrom(dir.path(), QStringLiteral("nosuchlib.dll")), nullptr);
    EXPECT_TRUE(LibraryError().contains(QStringLiteral("nosuchlib.so")));
    EXPECT_EQ(LoadLibraryFile(dir.filePath(QStringLiteral("platformhosttest.dll"))), nullptr);

    // A damaged file is not loaded, and its own failure is what is told.
    QFile broken(dir.filePath(QStringLiteral("damaged.so")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    EXPECT_EQ(LoadLibraryFrom(dir.path(), QStringLiteral("Damaged.dll")), nullptr);
    EXPECT_TRUE(LibraryError().contains(QStringLiteral("damaged.so"))) << LibraryError().toStdString();

    LibraryHandle library = LoadLibraryFrom(BuildPath(QStringLiteral(TEST_LIBRARY_FOLDER)), QStringLiteral("platformhosttest.so"));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(LibraryExport(library, "Show"), nullptr);
    EXPECT_FALSE(LibraryError().isEmpty());
    FreeLibraryHandle(library);

    EXPECT_EQ(LibraryExport(nullptr, "Answer"), nullptr);
    FreeLibraryHandle(nullptr);
}
