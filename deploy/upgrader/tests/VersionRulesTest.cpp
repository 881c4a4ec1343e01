// Which installed versions the installer updates, and which files of its Install tree it writes.

#include "deploy/upgrader/InstallCopy.h"
#include "deploy/upgrader/VersionRules.h"

#include "platform/files/FileVersion.h"
#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace upgrader {
namespace {

TEST(VersionRules, TheInstalledVersionDecidesWhetherTheUpdateRuns)
{
    const struct { const char* Installed; const char* Update; bool Refused; const char* Info; } cases[] = {
        {"6.5.3.0", "6.6.0.0", false, ""},
        {"6.6.0.0", "6.6.0.0", false, ""},
        {"6.7.0.0", "6.6.0.0", true, "В указанном каталоге версия более новая, чем обновление"},
        {"4.9.9.9", "6.6.0.0", true, "Обновление возможно только для версии больше или равной - 6.0"},
        {"", "6.6.0.0", true, "Обновление возможно только для версии больше или равной - 6.0"},
        {"6.5", "6.6.1.7", false, ""},   // missing parts count as 0
    };
    for (const auto& c : cases) {
        const TVersionCheck check = CheckVersions(true, QString::fromUtf8(c.Installed), QString::fromUtf8(c.Update));
        EXPECT_TRUE(check.Found) << c.Installed;
        EXPECT_EQ(check.Refused, c.Refused) << c.Installed;
        EXPECT_EQ(check.Info, QString::fromUtf8(c.Info)) << c.Installed;
    }
    EXPECT_EQ(CheckVersions(true, QStringLiteral("6.5.3.0"), QStringLiteral("6.6.1.7")).RecordedVersion, QStringLiteral("6.6.1"));
    const TVersionCheck missing = CheckVersions(false, QString(), QStringLiteral("6.6.0.0"));
    EXPECT_FALSE(missing.Found);
    EXPECT_EQ(missing.Info, QStringLiteral("В указанном каталоге нет программного модуля для обновления"));
    EXPECT_FALSE(CheckVersions(true, QStringLiteral("6.5.0.0"), QString()).Found);   // the installer unstamped

    EXPECT_EQ(CompareVersions(QStringLiteral("6.7.0.1"), QStringLiteral("6.6.0.0")), -1);
    EXPECT_EQ(CompareVersions(QStringLiteral("6.6.0"), QStringLiteral("6.6.0.0")), 0);
    EXPECT_EQ(CompareVersions(QStringLiteral("6.6.0.9"), QStringLiteral("6.6.1.0")), 1);
    EXPECT_EQ(VersionPart(QStringLiteral("6. 7 .0"), 2), QStringLiteral("7"));
    EXPECT_EQ(VersionPart(QStringLiteral("6.7"), 3), QString());
}

class InstallCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        source = root.filePath(QStringLiteral("Install")) + QLatin1Char('/');
        target = root.filePath(QStringLiteral("Программа")) + QLatin1Char('/');
        QDir().mkpath(source + QStringLiteral("шаблоны"));
        QDir().mkpath(source + QStringLiteral("db"));
        QDir().mkpath(target + QStringLiteral("db"));
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    static QByteArray library(const char* version, const char* body) { return body + FileVersionMark(QLatin1String(version)); }

    QTemporaryDir root;
    QString source;
    QString target;
};

TEST_F(InstallCopyTest, NewFilesComeInOnlyByTheirKindOrByName)
{
    for (const char* name : {"шаблоны/отчет.dbr", "docproc.chm", "forms.xml", "limit.so", "airguard.so", "hydrouse.so", "vestra.ini",
                             "db/new.fdb"})
        write(source + QString::fromUtf8(name), "new");
    TInstallCopy copy;
    copy.Mandatory = {QStringLiteral("AIRGUARD")};
    copy.Updater = TUpdaterList::Parse(QStringLiteral("hydrouse.so;other.so"));
    copy.MeasureInstallTree(source);
    QStringList progress;
    copy.OnProgress = [&](const QString&, int percent) { progress << QString::number(percent); };
    copy.InstallFolderTree(target, source);
    for (const char* name : {"шаблоны/отчет.dbr", "docproc.chm", "forms.xml", "airguard.so", "hydrouse.so"})
        EXPECT_EQ(read(target + QString::fromUtf8(name)), QByteArray("new")) << name;
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("limit.so")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("vestra.ini")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("db/new.fdb")));
    EXPECT_FALSE(progress.isEmpty());

    copy.Updater = TUpdaterList::Parse(QStringLiteral("all"));
    copy.InstallFolderTree(target, source);
    EXPECT_EQ(read(target + QStringLiteral("limit.so")), QByteArray("new"));
}

// The installed database files hold the user's data: no rule that lets other files in lets an update
// write them, whatever the case of their extension, installed or new.
TEST_F(InstallCopyTest, DatabaseFilesAreNeverWrittenByTheTree)
{
    const char* installed[] = {"db/demo.gdb", "db/MAIN.FDB", "db/Архив.Gdb"};
    for (const char* name : installed) {
        write(target + QString::fromUtf8(name), "data");
        write(source + QString::fromUtf8(name), library("9.0.0.0", "empty"));
    }
    write(source + QStringLiteral("db/new.GDB"), "empty");
    write(source + QStringLiteral("db/new.fdb"), "empty");
    QStringList questions;
    TInstallCopy copy;
    copy.Mandatory = {QStringLiteral("/DB/")};
    copy.Updater = TUpdaterList::Parse(QStringLiteral("all"));
    copy.ConfirmReplace = [&](const QString& question) {
        questions << question;
        return true;
    };
    copy.InstallFolderTree(target, source);
    for (const char* name : installed) {
        EXPECT_EQ(read(target + QString::fromUtf8(name)), QByteArray("data")) << name;
        EXPECT_FALSE(copy.CopyOneFile(source + QString::fromUtf8(name), target + QString::fromUtf8(name), true)) << name;
    }
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("db/new.GDB")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("db/new.fdb")));
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(InstallCopyTest, InstalledFilesAreReplacedByTheVersionRules)
{
    write(target + QStringLiteral("db/demo.gdb"), "data");
    write(source + QStringLiteral("db/demo.gdb"), "empty");
    write(target + QStringLiteral("db/main.fdb"), "data");
    write(source + QStringLiteral("db/main.fdb"), "empty");
    write(target + QStringLiteral("limit.so"), library("6.7.0.1", "installed"));
    write(source + QStringLiteral("limit.so"), library("6.6.0.0", "distributed"));
    write(target + QStringLiteral("plain.txt"), "installed");
    write(source + QStringLiteral("plain.txt"), "distributed");

    QStringList questions;
    bool answer = false;
    TInstallCopy copy;
    copy.ConfirmReplace = [&](const QString& question) {
        questions << question;
        return answer;
    };
    copy.InstallFolderTree(target, source);
    EXPECT_EQ(read(target + QStringLiteral("db/demo.gdb")), QByteArray("data"));
    EXPECT_EQ(read(target + QStringLiteral("db/main.fdb")), QByteArray("data"));
    EXPECT_EQ(read(target + QStringLiteral("plain.txt")), QByteArray("distributed"));   // no versions: overwritten
    EXPECT_TRUE(read(target + QStringLiteral("limit.so")).startsWith("installed"));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.constFirst(), QStringLiteral("Файл - limit.so имеет более новую версию - 6.7.0.1.\r\n Заменить файл limit.so "
                                                     "версия - 6.7.0.1\r\n на файл limit.so версии - 6.6.0.0 ?"));
    answer = true;
    copy.InstallFolderTree(target, source);
    EXPECT_TRUE(read(target + QStringLiteral("limit.so")).startsWith("distributed"));

    // Outside the tree's rules a database file is copied like any other.
    EXPECT_TRUE(copy.CopyOneFile(source + QStringLiteral("db/demo.gdb"), target + QStringLiteral("db/demo.gdb"), false));
    EXPECT_THROW(copy.CopyOneFile(source + QStringLiteral("missing.so"), target + QStringLiteral("missing.so"), false), Exception);
}

}   // namespace
}
