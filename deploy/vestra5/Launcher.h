#pragma once
// The launcher vestra5: one copy per launcher file, then the Java host run in the launcher's own
// process (JavaUtils.h) with "-log" and the launcher's arguments.

#include <QLockFile>
#include <QString>
#include <memory>

namespace vestra5 {

// The dotted name of the Java host's main class.
inline const QString HostMainClass = QStringLiteral("korveco.shell.vestra.Main");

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

// Takes the launcher file's lock for the life of the process; when another copy of the same file
// runs, the box "Приложение уже запущено" (captioned with the launcher's path) and false.
bool CheckSingleInstance(const QString& launcherPath);

}
