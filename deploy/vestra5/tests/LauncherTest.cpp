// The launcher's lock per launcher file and the host it starts: a stand-in host that notes its
// arguments and lives a little over a second.

#include "deploy/vestra5/Launcher.h"

#include "platform/testing/TestPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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
    script.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + noted.toUtf8() + "'\nsleep 1.2\n"));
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

    EXPECT_FALSE(RunHost(folder.filePath(QStringLiteral("missing")), HostArguments({}), reason));
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Не удается запустить программу "))) << reason.toStdString();
}

// The built launcher itself: a second start from the same file shows the box instead of the host.
TEST(Launcher, TheBuiltLauncherRunsTheHostBesideIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral("bin/vestra5")), folder.filePath(QStringLiteral("vestra5"))));
    QFile host(folder.filePath(QStringLiteral("vestra")));
    ASSERT_TRUE(host.open(QIODevice::WriteOnly));
    host.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/ran.txt\"\n");
    host.close();
    host.setPermissions(host.permissions() | QFile::ExeOwner);
    QProcess launcher;
    launcher.start(folder.filePath(QStringLiteral("vestra5")), {QStringLiteral("x")});
    ASSERT_TRUE(launcher.waitForFinished(20000));
    EXPECT_EQ(launcher.exitCode(), 0);
    QFile ran(folder.filePath(QStringLiteral("ran.txt")));
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    EXPECT_EQ(ran.readAll(), QByteArray("-log x\n"));
}

}   // namespace
}
