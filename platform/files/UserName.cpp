#include "platform/files/UserName.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

QString SystemUserName()
{
    QString name = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
#ifdef Q_OS_UNIX
    // A desktop started without a login shell (a service, a container) has no USER.
    if (name.isEmpty())
        if (const passwd* account = getpwuid(geteuid()); account && account->pw_name)
            name = QString::fromLocal8Bit(account->pw_name);
#endif
    return name;
}

QString JournalName(const QString& name)
{
    return name.isEmpty() ? JournalNoName : name.left(100);
}
