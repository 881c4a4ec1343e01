#include "platform/files/FileNames.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileNames, SplitsAndChangesNames)
{
    struct Case { const char* name; const char* path; const char* file; const char* ext; const char* ini; };
    const Case cases[] = {
        {"/opt/vestra/airguard.so", "/opt/vestra/", "airguard.so", ".so", "/opt/vestra/airguard.ini"},
        {"/opt/vestra/vestra", "/opt/vestra/", "vestra", "", "/opt/vestra/vestra.ini"},
        {"/opt/v.1/vestra", "/opt/v.1/", "vestra", "", "/opt/v.1/vestra.ini"},
        {"report.tar.dbr", "", "report.tar.dbr", ".dbr", "report.tar.ini"},
        {"/opt/", "/opt/", "", "", "/opt/.ini"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(ExtractFilePath(name), QString::fromUtf8(c.path)) << c.name;
        EXPECT_EQ(ExtractFileName(name), QString::fromUtf8(c.file)) << c.name;
        EXPECT_EQ(ExtractFileExt(name), QString::fromUtf8(c.ext)) << c.name;
        EXPECT_EQ(ChangeFileExt(name, QStringLiteral(".ini")), QString::fromUtf8(c.ini)) << c.name;
    }
}

TEST(FileNames, TrailingDelimiterNeverTurnsEmptyIntoRoot)
{
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/opt/шаблоны")), QStringLiteral("/opt/шаблоны/"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/opt/")), QStringLiteral("/opt/"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QString()), QString());
}

TEST(FileNames, ForceDirectoriesCreatesTheChain)
{
    QTemporaryDir dir;
    const QString chain = dir.path() + QStringLiteral("/а/б/в");
    EXPECT_FALSE(DirectoryExists(chain));
    EXPECT_TRUE(ForceDirectories(chain));
    EXPECT_TRUE(DirectoryExists(chain));
    EXPECT_TRUE(ForceDirectories(chain));   // already there
    EXPECT_FALSE(FileExists(chain));        // a folder is no file
    EXPECT_FALSE(ForceDirectories(QString()));
}
