#include "platform/files/ReplacingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}   // namespace

TEST(ReplacingFile, TargetChangesOnlyOnCommit)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("data.xml");
    writeFile(target, "old");
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    {
        TReplacingFile file(target);
        ASSERT_TRUE(file.Open());
        file.write("half");
        EXPECT_EQ(contentOf(target), "old");
    }   // given up: the target stays, the temporary file goes
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"data.xml"});
    EXPECT_EQ(contentOf(target), "old");

    TReplacingFile file(target);
    ASSERT_TRUE(file.Open());
    file.write("new");
    ASSERT_TRUE(file.Commit()) << file.errorString().toStdString();
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"data.xml"});
    const QFileDevice::Permissions ownerGroupOther(0x7077);
    EXPECT_EQ(QFile::permissions(target) & ownerGroupOther,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

    const QString fresh = folder.filePath("fresh.xml");
    TReplacingFile created(fresh);
    ASSERT_TRUE(created.Open());
    ASSERT_TRUE(created.Commit());
    EXPECT_EQ(contentOf(fresh), "");
}

TEST(ReplacingFile, RefusesWhatItCannotReplace)
{
    QTemporaryDir folder;
    const QString readOnly = folder.filePath("locked.xml");
    writeFile(readOnly, "keep");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    struct Case
    {
        QString target;
        QString error;
    };
    std::vector<Case> cases = {{folder.path(), "Filename refers to a directory"},
                               {folder.filePath("missing/new.xml"), QString()}};
    if (!QFileInfo(readOnly).isWritable())   // the administrator may write anything
        cases.push_back({readOnly, QStringLiteral("Existing file %1 is not writable").arg(readOnly)});
    for (const Case& c : cases) {
        TReplacingFile file(c.target);
        EXPECT_FALSE(file.Open()) << c.target.toStdString();
        EXPECT_FALSE(file.errorString().isEmpty());
        if (!c.error.isEmpty()) {
            EXPECT_EQ(file.errorString(), c.error);
        }
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(contentOf(readOnly), "keep");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"locked.xml"});
}
