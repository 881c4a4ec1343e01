#pragma once
// The server's service manager: backup and restore of a database file, run on the server that
// holds it ("host:service_mgr"), or in-process by the embedded engine when no server is named.
// Each call attaches, starts the service, collects the lines it writes and detaches.

#include "platform/db/IBError.h"

#include <QString>
#include <QStringList>

class TIBServices
{
public:
    QString ServerName;   // empty or "localhost"-free host[/port]: empty runs the embedded engine
    QString UserName;
    QString Password;

    // Backs the database file up into the backup file; transactions in limbo are ignored. Returns
    // the service's output lines. Raises EIBError when the service fails.
    QStringList Backup(const QString& databaseFile, const QString& backupFile);
    // Restores the backup file into the database file, replacing an existing one.
    QStringList Restore(const QString& backupFile, const QString& databaseFile, int pageSize, int pageBuffers);

private:
    QStringList run(const QByteArray& request);
};
