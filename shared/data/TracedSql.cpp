#include "shared/data/TracedSql.h"

#include "shared/data/debugUnit.h"

#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

bool RunTracedSql(TIBSQL& statement, const QString& sql, const QString& label, const std::function<void()>& run)
{
    try {
        run();
        statement.Transaction()->CommitRetaining();
        return true;
    } catch (const EIBError& error) {
        if (!error.FromServer())
            throw;
        TraceLog(QStringLiteral(" Except ") + label + QStringLiteral(": ") + error.Message + QLatin1Char('\n') + sql);
        return false;
    }
}
