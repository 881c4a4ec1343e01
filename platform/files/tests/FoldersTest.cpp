#include "platform/files/Folders.h"

#include "platform/files/FileNames.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

TEST(Folders, ModuleAndHostAreThisProgram)
{
    // Linked into a program, the module is the program itself.
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    EXPECT_EQ(ModuleFolder(), folder);
    EXPECT_EQ(HostProgramFolder(), folder);
    EXPECT_EQ(HostProgramName(), QStringLiteral("platform_files_tests"));
    EXPECT_EQ(ModuleFileName(), HostProgramPath());
}

TEST(Folders, UserFoldersEndWithDelimiter)
{
    for (const QString& folder : {TempFolder(), HomeFolder(), DocumentsFolder()}) {
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_TRUE(folder.endsWith(PathDelimiter)) << folder.toStdString();
    }
}

TEST(Folders, TempFileNamesAreNewFilesWithThePrefix)
{
    const QString a = NewTempFileName(QStringLiteral("QRP"));
    const QString b = NewTempFileName(QStringLiteral("QRP"));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    for (const QString& name : {a, b}) {
        EXPECT_TRUE(FileExists(name));
        EXPECT_EQ(ExtractFilePath(name), TempFolder());
        EXPECT_TRUE(ExtractFileName(name).startsWith(QStringLiteral("QRP")));
        EXPECT_EQ(ExtractFileExt(name), QStringLiteral(".tmp"));
        EXPECT_EQ(QFile(name).size(), 0);
        QFile::remove(name);
    }
}
