#include "deploy/vestra5/Launcher.h"

#include <QDir>
#include <QMessageBox>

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

// A lock file's name cannot hold the drive's colon.
QString TSingleInstance::LockName(const QString& launcherPath)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(launcherPath)).replace(QLatin1Char('/'), QLatin1Char('-')).remove(QLatin1Char(':'));
}

bool CheckSingleInstance(const QString& launcherPath)
{
    static TSingleInstance instance(launcherPath);   // held until the process ends
    if (instance.Acquire())
        return true;
    QMessageBox box(QMessageBox::Warning, QDir::toNativeSeparators(launcherPath), QStringLiteral("Приложение уже запущено"));
    box.activateWindow();
    box.raise();
    box.exec();
    return false;
}

}
