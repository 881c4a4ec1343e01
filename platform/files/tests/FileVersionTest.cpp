#include "platform/files/FileVersion.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileVersion, FindsTheMarkAmongTheFilesBytes)
{
    const QByteArray noise("\x7f" "ELF\0\0VestraFileVersion\0junk\0", 29);
    const struct { QByteArray Bytes; const char* Version; } cases[] = {
        {noise + FileVersionMark(QStringLiteral("6.7.0.1")) + "tail", "6.7.0.1"},
        {FileVersionMark(QStringLiteral("12.0.3.45")), "12.0.3.45"},
        {noise, ""},                                                     // the name without a version
        {FileVersionMark(QStringLiteral("6.7.0")), ""},                  // three parts are no mark
        {FileVersionMark(QStringLiteral("6.7.0.1")).chopped(1), ""},     // cut off before its end
        {QByteArray(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFileVersionMark(c.Bytes), QString::fromLatin1(c.Version)) << c.Bytes.toHex().constData();
}

TEST(FileVersion, ReadsAFileWithoutLoadingIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("module.so"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100000, 'x') + FileVersionMark(QStringLiteral("6.6.0.0")));
    file.close();
    EXPECT_EQ(ReadFileVersion(path), QStringLiteral("6.6.0.0"));
    EXPECT_EQ(ReadFileVersion(folder.filePath(QStringLiteral("missing.so"))), QString());
    // The reader's own file holds the name it looks for, yet no mark (tests are not stamped).
    EXPECT_EQ(ReadFileVersion(QCoreApplication::applicationFilePath()), QString());
}
