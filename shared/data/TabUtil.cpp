#include "shared/data/TabUtil.h"

#include "shared/data/TracedSql.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#ifdef VESTRA_TRACE_SQL
bool TabUtilTrace = true;
#else
bool TabUtilTrace = false;
#endif

namespace {

TIBDatabase* sqlDatabase = nullptr;

// Values given for a statement must match its parameters one to one.
void CheckParamCount(int needed, const QVariantList& params)
{
    if (needed != params.size())
        throw EIBError(QStringLiteral("Запросу нужно параметров: %1, передано: %2").arg(needed).arg(params.size()));
}

// Sets the statement's text and parameters and runs it; a select then stands on its first row.
void Execute(TIBSQL& statement, const QString& sql, const QVariantList& params)
{
    statement.SetSQL(sql);
    if (!params.isEmpty())
        BindStatementParams(statement, params);
    statement.ExecQuery();
}

void CommitRetaining(TIBSQL& statement)
{
    if (statement.Transaction() && statement.Transaction()->InTransaction())
        statement.Transaction()->CommitRetaining();
}

}

void BindStatementParams(TIBSQL& statement, const QVariantList& params)
{
    CheckParamCount(statement.ParamCount(), params);
    for (int i = 0; i < params.size(); ++i)
        statement.Params(i).SetAsVariant(params[i]);
}

void SetSqlDatabase(TIBDatabase* database)
{
    sqlDatabase = database;
}

TIBDatabase* SqlDatabase()
{
    return sqlDatabase;
}

void OpenTab(const QString& sql, const QString& tableName, std::unique_ptr<TkvIBDataSet>& dataSet,
             const QVariantList& params)
{
    if (!sqlDatabase)
        return;
    if (TabUtilTrace)
        TraceLog(QStringLiteral(" OpenTab SQL=") + sql);
    if (sql.isEmpty()) {
        CloseTab(dataSet);
        return;
    }
    if (!dataSet) {
        dataSet = std::make_unique<TkvIBDataSet>(sqlDatabase);
        dataSet->AutoGen = !tableName.isEmpty();
        dataSet->SetTablename(tableName);
    } else {
        dataSet->Close();
    }
    dataSet->SelectSQL().SetText(sql);
    if (!params.isEmpty()) {
        TParams& values = dataSet->Params();
        CheckParamCount(values.Count(), params);
        for (int i = 0; i < params.size(); ++i) {
            values[i].DataType = ftUnknown;   // a value kept from an earlier select may differ in type
            values[i].SetValue(params[i]);
        }
    }
    dataSet->Open();
}

void CloseTab(std::unique_ptr<TkvIBDataSet>& dataSet)
{
    if (!dataSet)
        return;
    if (dataSet->Active())
        dataSet->Close();
    dataSet.reset();
}

QString GetSQL(const QString& sql, const QVariantList& params)
{
    if (TabUtilTrace)
        TraceLog(QStringLiteral(" GetSQL SQL=") + sql);
    TIBSQL statement(sqlDatabase);
    QString result;
    try {
        try {
            Execute(statement, sql, params);
            if (!statement.Eof())
                result = statement.Fields(0).AsString();
        } catch (...) {
            CommitRetaining(statement);
            throw;
        }
        CommitRetaining(statement);
    } catch (const std::exception& error) {
        TraceLog(QStringLiteral("GetSQL error: ") + QString::fromUtf8(error.what())
                 + QStringLiteral("\r\n         SQL: ") + sql);
        result.clear();
    }
    return result;
}

int GetIntSQL(const QString& sql, int def, const QVariantList& params)
{
    TIBSQL statement(sqlDatabase);
    int result = def;
    const bool ran = RunTracedSql(statement, sql, QStringLiteral("GetIntSQL"), [&] {
        Execute(statement, sql, params);
        result = statement.Eof() || statement.Fields(0).IsNull() ? def : statement.Fields(0).AsInteger();
    });
    return ran ? result : def;
}

bool ExecSQL(const QString& sql, const QVariantList& params)
{
    TIBSQL statement(sqlDatabase);
    return RunTracedSql(statement, sql, QStringLiteral("ExecSQL"), [&] { Execute(statement, sql, params); });
}

QStringList GetFSQL(const QString& sql, const QVariantList& params)
{
    TIBSQL statement(sqlDatabase);
    QStringList lines;
    RunTracedSql(statement, sql, QStringLiteral("GetFSQL"), [&] {
        Execute(statement, sql, params);
        if (!statement.Eof())
            for (int i = 0; i < statement.FieldCount(); ++i)
                lines << statement.Fields(i).Name() + QLatin1Char('=') + statement.Fields(i).AsString();
    });
    return lines;
}
