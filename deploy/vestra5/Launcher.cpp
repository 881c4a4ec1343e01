#include "deploy/vestra5/Launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace vestra5 {

TSingleInstance::TSingleInstance(const QString& launcherPath)
    : lock_(std::make_unique<QLockFile>(QDir(QDir::tempPath()).filePath(LockName(launcherPath) + QStringLiteral(".lock"))))
{
    lock_->setStaleLockTime(0);   // only a lock whose process is gone is stale
}

bool TSingleInstance::Acquire()
{
    return lock_->tryLock(0);
}

QString TSingleInstance::LockName(const QString& launcherPath)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(launcherPath)).replace(QLatin1Char('/'), QLatin1Char('-')).remove(QLatin1Char(':'));
}

QStringList HostArguments(const QStringList& launcherArguments)
{
    return QStringList{QStringLiteral("-log")} + launcherArguments;
}

bool RunHost(const QString& hostPath, const QStringList& arguments, QString& reason)
{
    QProcess host;
    host.setProcessChannelMode(QProcess::ForwardedChannels);
    host.setWorkingDirectory(QFileInfo(hostPath).absolutePath());   // the host's relative paths start there
    host.start(hostPath, arguments);
    if (!host.waitForStarted(-1)) {
        reason = QStringLiteral("Не удается запустить программу ") + QDir::toNativeSeparators(hostPath) + QStringLiteral(":\n")
                 + host.errorString();
        return false;
    }
    while (!host.waitForFinished(1000) && host.state() != QProcess::NotRunning) {
    }
    return true;
}

}
