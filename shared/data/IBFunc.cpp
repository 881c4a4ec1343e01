#include "shared/data/IBFunc.h"

#include "shared/data/debugUnit.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

TIBDatabase* IBFuncDatabase = nullptr;

void IBExecSQL(const QString& sql)
{
    TraceLog(QStringLiteral(" ExecSQL: ") + sql);
    TIBSQL statement(IBFuncDatabase);
    try {
        statement.SetSQL(sql);
        statement.ParamCheck = false;
        statement.Prepare();
        statement.ExecQuery();
        statement.Transaction()->CommitRetaining();
    } catch (const EIBError& error) {
        if (!error.FromServer())
            throw;
        TraceLog(QStringLiteral(" Except ExecSQL: ") + error.Message + QLatin1Char('\n') + sql);
    }
}

void IBGetSQL(const QString& sql, QString& value)
{
    TraceLog(QStringLiteral(" GetSQL: ") + sql);
    TIBSQL statement(IBFuncDatabase);
    try {
        statement.SetSQL(sql);
        statement.ExecQuery();
        const QString read = statement.Eof() ? QString() : statement.Fields(0).AsString();
        statement.Transaction()->CommitRetaining();
        value = read;
    } catch (const EIBError& error) {
        if (!error.FromServer())
            throw;
        TraceLog(QStringLiteral(" Except GetSQL: ") + error.Message + QLatin1Char('\n') + sql);
    }
}
