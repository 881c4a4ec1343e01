#include "shared/data/DataModuleDocs.h"

#include "shared/data/ModuleQueries.h"
#include "shared/data/kvIBDataSet.h"

TDataModuleDocs::TDataModuleDocs() : OperateDS(new TkvIBDataSet(&MainDB, &MainTR)) {}

TDataModuleDocs::~TDataModuleDocs()
{
    delete OperateDS;
    try {
        MainDB.Close();
    } catch (...) {
        // a lost connection is released all the same
    }
}

void TDataModuleDocs::Open(const QString& path, const QString& user, const QString& password)
{
    if (path.isEmpty())
        return;
    MainDB.DatabaseName = path;
    MainDB.UserName = user;
    MainDB.Password = password;
    MainDB.Open();
    MainTR.StartTransaction();
}

bool TDataModuleDocs::ExecSql(const QString& sql, const QVariantList& params)
{
    return ::ExecSql(ExecQuery, sql, params);
}

QString TDataModuleDocs::GetSqlValue(const QString& sql, const QVariantList& params)
{
    return ::GetSqlValue(ExecQuery, sql, params);
}

QString TDataModuleDocs::GetSQL(const QString& sql, const QVariantList& params)
{
    try {
        return GetSqlValue(sql, params);
    } catch (...) {
        return QString();
    }
}

void TDataModuleDocs::Run(TIBSQL& statement, const QString& sql, const QVariantList& params)
{
    RunStatement(statement, sql, params);
}
