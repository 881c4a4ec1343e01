#pragma once
// A module's second connection, to its separate documents database: the same connection settings
// and the same account as the module's main one, its statements run on ExecQuery.

#include "shared/data/ModuleData.h"

class TkvIBDataSet;

class TDataModuleDocs final : public TModuleData
{
public:
    TDataModuleDocs();
    ~TDataModuleDocs() override;   // ends the transaction by its default action and disconnects

    TkvIBDataSet* OperateDS;   // the windows' data set on the documents database; owned

    // Connects with the account and starts the transaction; nothing for an empty path.
    void Open(const QString& path, const QString& user, const QString& password);

    // As the module's own: false for an empty text, else whether a row was touched; commits retaining.
    bool ExecSql(const QString& sql, const QVariantList& params = {});
    // The first column of the first row, empty without a row or for an empty text; commits retaining.
    QString GetSqlValue(const QString& sql, const QVariantList& params = {});
    // As GetSqlValue, empty also on any error.
    QString GetSQL(const QString& sql, const QVariantList& params = {}) override;

protected:
    void Run(TIBSQL& statement, const QString& sql, const QVariantList& params) override;
};
