// The launcher's lock per launcher file and the host it starts: a stand-in host that notes its
// arguments and lives a little over a second.

#include "deploy/vestra5/Launcher.h"

#include "platform/testing/TestPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace vestra5 {
namespace {

TEST(Launcher, OneCopyPerLauncherFile)
{
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("a/vestra5"));
    TSingleInstance running(first);
    ASSERT_TRUE(running.Acquire());
    EXPECT_FALSE(TSingleInstance(first).Acquire());
    EXPECT_TRUE(TSingleInstance(folder.filePath(QStringLiteral("b/vestra5"))).Acquire());
    EXPECT_EQ(TSingleInstance::LockName(QStringLiteral("/opt/Suite/vestra5")), QStringLiteral("-opt-Suite-vestra5"));
}

TEST(Launcher, TheHostGetsItsArgumentsIntactAndTheLauncherWaitsForIt)
{
    QTemporaryDir folder;
    const QString host = folder.filePath(QStringLiteral("vestra"));
    const QString noted = folder.filePath(QStringLiteral("arguments.txt"));
    QFile script(host);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + noted.toUtf8() +
                  "'\npwd > '" + noted.toUtf8() + ".pwd'\nsleep 1.2\n"));
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    QString reason;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(RunHost(host, HostArguments({QStringLiteral("a"), QStringLiteral("б в")}), reason)) << reason.toStdString();
    EXPECT_GE(clock.elapsed(), 1200);   // the host's whole life
    QFile file(noted);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("-log\na\nб в\n"));
    QFile folderNoted(noted + QStringLiteral(".pwd"));
    ASSERT_TRUE(folderNoted.open(QIODevice::ReadOnly));
    EXPECT_EQ(QDir(QString::fromUtf8(folderNoted.readAll()).trimmed()).canonicalPath(), QDir(folder.path()).canonicalPath());

    EXPECT_FALSE(RunHost(folder.filePath(QStringLiteral("missing")), HostArguments({}), reason));
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Не удается запустить программу "))) << reason.toStdString();
}

// The built launcher beside a stand-in host that notes each start and lives a few seconds.
class BuiltLauncherTest : public ::testing::Test
{
protected:
    QString install(const QString& name)
    {
        const QString folder = root.filePath(name);
        QDir().mkpath(folder);
        EXPECT_TRUE(QFile::copy(BuildPath(QStringLiteral("bin/vestra5")), folder + QStringLiteral("/vestra5")));
        QFile host(folder + QStringLiteral("/vestra"));
        EXPECT_TRUE(host.open(QIODevice::WriteOnly));
        host.write("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/ran.txt\"\nsleep 3\n");
        host.close();
        host.setPermissions(host.permissions() | QFile::ExeOwner);
        return folder;
    }
    static QByteArray starts(const QString& folder)
    {
        QFile ran(folder + QStringLiteral("/ran.txt"));
        return ran.open(QIODevice::ReadOnly) ? ran.readAll() : QByteArray();
    }
    static bool waitFor(const std::function<bool()>& condition)
    {
        QElapsedTimer clock;
        for (clock.start(); clock.elapsed() < 10000; QThread::msleep(20))
            if (condition())
                return true;
        return false;
    }

    QTemporaryDir root;
};

TEST_F(BuiltLauncherTest, ASecondStartFromTheSameFileStartsNoHost)
{
    const QString first = install(QStringLiteral("a"));
    const QString other = install(QStringLiteral("b"));
    QProcess running, second, elsewhere;
    running.start(first + QStringLiteral("/vestra5"), {QStringLiteral("x")});
    ASSERT_TRUE(waitFor([&] { return !starts(first).isEmpty(); }));
    second.start(first + QStringLiteral("/vestra5"));       // shows "Приложение уже запущено"
    elsewhere.start(other + QStringLiteral("/vestra5"));
    ASSERT_TRUE(waitFor([&] { return !starts(other).isEmpty(); }));
    EXPECT_FALSE(second.waitForFinished(1000));              // still showing its box
    EXPECT_EQ(starts(first), QByteArray("-log x\n"));
    second.kill();
    second.waitForFinished();
    ASSERT_TRUE(running.waitForFinished(20000));             // the launcher ends with its host
    EXPECT_EQ(running.exitCode(), 0);
    EXPECT_EQ(starts(other), QByteArray("-log\n"));
    elsewhere.waitForFinished(20000);
}

}   // namespace
}
