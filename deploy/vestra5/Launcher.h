#pragma once
// The launcher vestra5: one copy per launcher file, the host program `vestra` started beside it with
// "-log" and the launcher's own arguments, and a look once a second whether the host still runs.

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace vestra5 {

// The lock that one launcher file holds while it runs, named from its full path ("/opt/suite/vestra5"
// gives "-opt-suite-vestra5"); a lock its dead owner left is taken over.
class TSingleInstance
{
public:
    explicit TSingleInstance(const QString& launcherPath);
    // False when another copy of the same file runs.
    bool Acquire();

    static QString LockName(const QString& launcherPath);

private:
    std::unique_ptr<QLockFile> lock_;
};

// The host's arguments: "-log", then the launcher's.
QStringList HostArguments(const QStringList& launcherArguments);

// Starts the host in its own folder and returns once it has ended, looking once a second; false with the reason when
// it could not be started.
bool RunHost(const QString& hostPath, const QStringList& arguments, QString& reason);

}
