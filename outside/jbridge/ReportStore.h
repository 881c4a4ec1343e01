#pragma once
// The reports the bridge keeps for the host in the host's database (table JAVA_REPORT), each under a
// path of names separated by '|' ("Том ПДВ|Пример"). The database is the host's: [DBPARAMS] of the
// suite's ini beside the bridge, the host's demo database when DBNAME is empty. Failures raise
// Exception with a Russian message.

#include <QByteArray>
#include <QString>

// Keeps the content under the path, replacing an earlier report of that path.
void StoreReport(const QString& path, int flag, const QByteArray& content);
// Removes the report of the path and every report below it; the number removed.
int RemoveStoredReports(const QString& path);
