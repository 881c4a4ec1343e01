#include "outside/host/HostDatabase.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

QString ReadEnterpriseName(const QString& database, const QString& user, const QString& password,
                           const QString& enterpriseCode)
{
    if (enterpriseCode.isEmpty())
        return QString();
    try {
        TIBDatabase connection;
        connection.DatabaseName = database;
        connection.UserName = user;
        connection.Password = password;
        connection.Open();
        TIBTransaction transaction(&connection);
        transaction.Params << QStringLiteral("read");
        connection.SetDefaultTransaction(&transaction);
        TIBSQL query(&connection);
        query.SetSQL(QStringLiteral("select SNAZ, PNAZ from B0002 where KOD = :KOD"));
        query.ParamByName(QStringLiteral("KOD")).SetAsString(enterpriseCode);
        query.ExecQuery();
        if (query.Eof())
            return QString();
        const QString shortName = query.Fields(0).AsString().trimmed();
        return shortName.isEmpty() ? query.Fields(1).AsString().trimmed() : shortName;
    } catch (const EIBError& e) {
        qWarning("%s", e.what());
        return QString();
    }
}
