#include "shared/data/ModuleData.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"

namespace {

// A code that arrives between apostrophes is used without them.
QString PlainCode(const QString& code)
{
    if (code.size() >= 2 && code.startsWith(QLatin1Char('\'')) && code.endsWith(QLatin1Char('\'')))
        return code.mid(1, code.size() - 2);
    return code;
}

}   // namespace

TModuleData::TModuleData()
{
    MainDB.SQLDialect = 3;
    MainDB.SetDefaultTransaction(&MainTR);
    MainTR.Params = {QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")};
    MainTR.DefaultAction = TTransactionAction::TARollback;
}

void TModuleData::Connect()
{
    MainDB.DatabaseName = GetDatabasePath();
    MainDB.UserName = DBUser;
    MainDB.Password = DBPassword;
    MainDB.Open();
    SetSqlDatabase(&MainDB);
}

void TModuleData::EnsureCurrentConnection()
{
    if (!ConnectionAlive()) {
        Connect();
        return;
    }
    if (MainDB.UserName == DBUser && MainDB.DatabaseName == GetDatabasePath())
        return;
    MainDB.Close();
    Connect();
}

bool TModuleData::ExecQuerySQL(const QString& sql, const QVariantList& params)
{
    if (sql.isEmpty())
        return false;
    ExecQuery.Close();
    ExecQuery.Transaction()->EnsureStarted();
    Run(ExecQuery, sql, params);
    return ExecQuery.RowsAffected() > 0;
}

void TModuleData::GetQuerySQL(const QString& sql, QString& text, const QVariantList& params)
{
    if (sql.isEmpty())
        return;
    ExecQuery.Close();
    ExecQuery.Transaction()->EnsureStarted();
    Run(ExecQuery, sql, params);
    text = ExecQuery.Eof() ? QString() : ExecQuery.Fields(0).AsString();
    ExecQuery.Close();
}

std::vector<QVariantList> TModuleData::QueryRows(const QString& sql, const QVariantList& params)
{
    std::vector<QVariantList> rows;
    TIBSQL statement(&MainDB, &MainTR);
    MainTR.EnsureStarted();
    Run(statement, sql, params);
    for (; !statement.Eof(); statement.Next()) {
        QVariantList row;
        for (int i = 0; i < statement.FieldCount(); ++i)
            row << statement.Fields(i).AsVariant();
        rows.push_back(row);
    }
    statement.Close();
    return rows;
}

QString TModuleData::NewId()
{
    return GetSQL(QStringLiteral("select ID from GENID"));
}

void TModuleData::LoadEnterpriseName()
{
    PredprName = GetSQL(QStringLiteral("select PNAZ from B0002 where KOD = :KOD"), {CurKODP});
}

void TModuleData::OpenFirstUse(const TModuleDataHooks& hooks, const std::function<void()>& readConnection)
{
    if (DBName.isEmpty())
        readConnection();
    Connect();
    MainTR.StartTransaction();
    PredprName = CurKODP.isEmpty()
                     ? QString()
                     : GetSQL(QStringLiteral("select SNAZ from B0002 where KOD = :KOD"), {PlainCode(CurKODP)});
    if (hooks.Opened)
        hooks.Opened();
}
