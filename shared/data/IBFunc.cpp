#include "shared/data/IBFunc.h"

#include "shared/data/TracedSql.h"
#include "shared/data/debugUnit.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

TIBDatabase* IBFuncDatabase = nullptr;

void IBExecSQL(const QString& sql)
{
    TraceLog(QStringLiteral(" ExecSQL: ") + sql);
    TIBSQL statement(IBFuncDatabase);
    RunTracedSql(statement, sql, QStringLiteral("ExecSQL"), [&] {
        statement.SetSQL(sql);
        statement.ParamCheck = false;
        statement.Prepare();
        statement.ExecQuery();
    });
}

void IBGetSQL(const QString& sql, QString& value)
{
    TraceLog(QStringLiteral(" GetSQL: ") + sql);
    TIBSQL statement(IBFuncDatabase);
    QString read;
    if (RunTracedSql(statement, sql, QStringLiteral("GetSQL"), [&] {
            statement.SetSQL(sql);
            statement.ExecQuery();
            read = statement.Eof() ? QString() : statement.Fields(0).AsString();
        }))
        value = read;
}
