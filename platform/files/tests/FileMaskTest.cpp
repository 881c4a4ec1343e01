#include "platform/files/FileMask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileMask, MatchesNamesAsTheShellDid)
{
    const struct { const char* Name; const char* Mask; bool Matches; } cases[] = {
        {"report.xls", "*.xls", true},
        {"REPORT.XLS", "*.xls", true},
        {"отчёт.XML", "*.xml", true},
        {"report.xlsx", "*.xls", false},
        {"12345678.ZF1", "????????.ZF?", true},
        {"1234567.ZF1", "????????.ZF?", false},      // "?" is exactly one character
        {"123456789.ZF1", "????????.ZF?", false},
        {"12345678.zf", "????????.ZF?", false},
        {"0112345.TXT", "01?????.TXT", true},
        {"0212345.TXT", "01?????.TXT", false},
        {"a.b.c", "*.c", true},
        {"abc", "a*b*c", true},
        {"aXbYc", "a*b*c", true},
        {"acb", "a*b*c", false},
        {"", "*", true},
        {"", "?", false},
        {"name", "*.*", false},                      // no dot in the name: the mask asks for one
        {"file.vestra", "*.vestra", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesMask(QString::fromUtf8(c.Name), QString::fromUtf8(c.Mask)), c.Matches)
            << c.Name << " ~ " << c.Mask;
}

TEST(FileMask, CountsFilesAndFoldersOfAnyKind)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QDir dir(temp.path());
    for (const char* name : {"a.xml", "B.XML", ".hidden.xml", "c.xls", "d.xml.bak"}) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(dir.mkdir(QStringLiteral("folder.xml")));
    EXPECT_EQ(CountFiles(dir.filePath(QStringLiteral("*.xml"))), 4);
    EXPECT_EQ(CountFiles(dir.filePath(QStringLiteral("*"))), 6);
    EXPECT_EQ(CountFiles(dir.filePath(QStringLiteral("?.xls"))), 1);
    EXPECT_EQ(CountFiles(dir.filePath(QStringLiteral("missing/*.xml"))), 0);
}
