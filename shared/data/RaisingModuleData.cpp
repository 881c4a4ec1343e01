#include "shared/data/RaisingModuleData.h"

#include "shared/data/TabUtil.h"

TRaisingModuleData::~TRaisingModuleData()
{
    try {
        ExecQuery.Close();
        if (MainTR.InTransaction())
            MainTR.Rollback();
        MainDB.Close();
    } catch (...) {
        // a connection that is gone already needs no closing
    }
}

QString TRaisingModuleData::GetRegionFullName(const QString& regionCode)
{
    return GetSqlValue(QStringLiteral("select NAME from FULLNAMEREG(:pKR)"), {regionCode});
}

void TRaisingModuleData::Run(TIBSQL& statement, const QString& sql, const QVariantList& params)
{
    statement.Close();
    statement.SetSQL(sql);
    statement.Prepare();
    BindStatementParams(statement, params);
    if (!MainTR.InTransaction())
        MainTR.StartTransaction();
    statement.ExecQuery();
}

bool TRaisingModuleData::ExecSql(const QString& sql, const QVariantList& params)
{
    if (sql.trimmed().isEmpty())
        return false;
    Run(ExecQuery, sql, params);
    const bool changed = ExecQuery.SQLType() != TIBSQLTypes::SQLSelect && ExecQuery.RowsAffected() > 0;
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return changed;
}

QString TRaisingModuleData::GetSqlValue(const QString& sql, const QVariantList& params)
{
    if (sql.trimmed().isEmpty())
        return QString();
    Run(ExecQuery, sql, params);
    const QString value = ExecQuery.Eof() || ExecQuery.FieldCount() == 0 ? QString() : ExecQuery.Fields(0).AsString();
    ExecQuery.Close();
    MainTR.CommitRetaining();
    return value;
}

std::vector<QVariantList> TRaisingModuleData::GetRows(const QString& sql, const QVariantList& params)
{
    std::vector<QVariantList> rows = QueryRows(sql, params);
    MainTR.CommitRetaining();
    return rows;
}
