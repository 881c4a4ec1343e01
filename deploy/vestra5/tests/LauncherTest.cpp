// The launcher: its lock per launcher file, the runtime library and the class path it finds, the
// boxes of a failed start, and the built launcher running a stand-in host through the stand-in
// runtime (a script that notes its arguments and folder and lives a little over a second).

#include "deploy/vestra5/JavaUtils.h"
#include "deploy/vestra5/Launcher.h"

#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace vestra5 {
namespace {

void WriteText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Notes every box that shows from now on, closing each.
struct TBoxes
{
    QStringList Seen;   // caption: text
    void Watch()
    {
        WhenModal([this](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window))
                Seen << box->windowTitle() + QStringLiteral(": ") + box->text();
            window->close();
            Watch();   // after the close: the next box may take this one's place in memory
        });
    }
};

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

TEST(Launcher, ClassPathOfTheJarsInTheClassFoldersAndThePolicyOption)
{
    QTemporaryDir base;
    for (const char* file : {"apps/one.jar", "apps/sub/two.JAR", "apps/.jar", "apps/readme.txt", "apps/.hidden/three.jar",
                             "lib/four.jar"})
        WriteText(base.filePath(QLatin1String(file)), "x");
    QStringList apps = CollectJarFiles(base.path(), QStringLiteral("apps")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    apps.sort();
    EXPECT_EQ(apps, (QStringList{QStringLiteral("apps/one.jar"), QStringLiteral("apps/sub/two.JAR")}));

    const QString path = BuildClassPath(base.path(), {QStringLiteral("apps"), QString(), QStringLiteral("lib")}, QString(), QString());
    EXPECT_TRUE(path.startsWith(QStringLiteral(".;apps/"))) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral(";lib/four.jar"))) << path.toStdString();
    EXPECT_EQ(path.count(QLatin1Char(';')), 3);
    EXPECT_TRUE(BuildClassPath(base.path(), {QStringLiteral("lib")}, QString(), QStringLiteral("x.jar"))
                    .startsWith(QStringLiteral(".;x.jar;lib/four.jar")));
    EXPECT_EQ(BuildClassPath(base.path(), {QStringLiteral("lib")}, QStringLiteral("given.jar"), QString()),
              QStringLiteral("given.jar"));

    EXPECT_EQ(SecurityPolicyOption(base.path()), QString());
    WriteText(base.filePath(QStringLiteral(".java.policy")), "");
    EXPECT_EQ(SecurityPolicyOption(base.path()), QStringLiteral("-Djava.security.policy=.java.policy "));
    WriteText(base.filePath(QStringLiteral("java.policy")), "");
    EXPECT_EQ(SecurityPolicyOption(base.path()), QStringLiteral("-Djava.security.policy=java.policy "));
}

TEST(Launcher, JavaVersionsSortedAsText)
{
    const struct { const char* Version; bool TooOld; } cases[] = {
        {"", true}, {"1.6.0_45", true}, {"1.7", true}, {"1.8", false}, {"1.8.0_201", false}, {"9", false}, {"11", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsJavaVersionTooOld(QLatin1String(c.Version)), c.TooOld) << c.Version;
}

TEST(Launcher, WithoutARuntimeTheLoadFailureAndTheAdviceAreShown)
{
    QTemporaryDir base;
    EXPECT_EQ(FindJvmLibrary(base.path()), QString());   // no registry here, no JvmPath
    EXPECT_EQ(KeptJavaVersion(), QString());
    TBoxes boxes;
    boxes.Watch();
    EXPECT_FALSE(RunJavaMain(base.path(), {QStringLiteral("apps")}, HostMainClass, {QStringLiteral("-log")}, {}, QString(), QString()));
    ForgetModalWatches();
    EXPECT_EQ(boxes.Seen, (QStringList{QStringLiteral("Ошибка: LoadLibrary failed trying to load "),
                                       QStringLiteral("Внимание: Установите Java Runtime Environment версии 1.8 или выше")}));
}

TEST(Launcher, ARuntimeWithoutTheHostClassSaysSoWithoutAdvice)
{
    QTemporaryDir base;
    WriteText(base.filePath(QStringLiteral("vestra.ini")),
              "[APPPARAMS]\r\nJvmPath=" + BuildPath(QStringLiteral("bin/jvm.so")).toUtf8() + "\r\n");
    EXPECT_EQ(FindJvmLibrary(base.path()), BuildPath(QStringLiteral("bin/jvm.so")));
    TBoxes boxes;
    boxes.Watch();
    const QString before = QDir::currentPath();
    EXPECT_FALSE(RunJavaMain(base.path(), {QStringLiteral("apps")}, HostMainClass, {QStringLiteral("-log")}, {}, QString(), QString()));
    ForgetModalWatches();
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(base.path()).canonicalPath());   // made current for the class path
    QDir::setCurrent(before);
    EXPECT_EQ(boxes.Seen, QStringList{QStringLiteral("Ошибка: Can't find class: korveco/shell/vestra/Main")});
}

// The built launcher and the stand-in runtime beside a stand-in host that notes each start with its
// arguments and folder and lives a few seconds.
class BuiltLauncherTest : public ::testing::Test
{
protected:
    QString install(const QString& name)
    {
        const QString folder = root.filePath(name);
        QDir().mkpath(folder);
        EXPECT_TRUE(QFile::copy(BuildPath(QStringLiteral("bin/vestra5")), folder + QStringLiteral("/vestra5")));
        EXPECT_TRUE(QFile::copy(BuildPath(QStringLiteral("bin/jvm.so")), folder + QStringLiteral("/jvm.so")));
        WriteText(folder + QStringLiteral("/vestra.ini"), "[APPPARAMS]\r\nJvmPath=jvm.dll\r\n");
        QFile host(folder + QStringLiteral("/vestra"));
        EXPECT_TRUE(host.open(QIODevice::WriteOnly));
        host.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done >> ran.txt\npwd >> ran.txt\nsleep 3\n");
        host.close();
        host.setPermissions(host.permissions() | QFile::ExeOwner);
        return folder;
    }
    static QString starts(const QString& folder)
    {
        QFile ran(folder + QStringLiteral("/ran.txt"));
        return ran.open(QIODevice::ReadOnly) ? QString::fromUtf8(ran.readAll()) : QString();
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

TEST_F(BuiltLauncherTest, TheHostRunsInTheProgramFolderAndASecondStartFromTheSameFileStartsNone)
{
    const QString first = install(QStringLiteral("a b"));
    const QString other = install(QStringLiteral("c"));
    QProcess running, second, elsewhere;
    QElapsedTimer clock;
    clock.start();
    running.start(first + QStringLiteral("/vestra5"), {QStringLiteral("x"), QStringLiteral("б в")});
    ASSERT_TRUE(waitFor([&] { return !starts(first).isEmpty(); }));
    second.start(first + QStringLiteral("/vestra5"));       // shows "Приложение уже запущено"
    elsewhere.start(other + QStringLiteral("/vestra5"));
    ASSERT_TRUE(waitFor([&] { return !starts(other).isEmpty(); }));
    EXPECT_FALSE(second.waitForFinished(1000));              // still showing its box
    second.kill();
    second.waitForFinished();
    ASSERT_TRUE(running.waitForFinished(20000));             // the launcher ends with its host
    EXPECT_GE(clock.elapsed(), 3000);
    EXPECT_EQ(running.exitCode(), 0);
    EXPECT_EQ(starts(first), QStringLiteral("-log|x|б в|") + QDir(first).canonicalPath() + QLatin1Char('\n'));
    EXPECT_EQ(starts(other), QStringLiteral("-log|") + QDir(other).canonicalPath() + QLatin1Char('\n'));
    elsewhere.waitForFinished(20000);
}

}   // namespace
}
