#pragma once
// A data module whose one-statement queries let server errors reach the caller: the hazard and
// pipelines modules' calculation windows show them where they happen. Statements run in the module's
// transaction, started when none is, with exactly as many values as parameters.

#include "shared/data/ModuleData.h"

#include <QString>
#include <QVariantList>
#include <vector>

class TRaisingModuleData : public TModuleData
{
public:
    // Rolls back what was not committed and disconnects; a connection already gone is let be.
    ~TRaisingModuleData() override;

    // ---- one-statement SQL; values travel as parameters ("?" or :NAME, in order of first use) ----
    // GetSqlValue; errors reach the caller.
    QString GetSQL(const QString& sql, const QVariantList& params = {}) override { return GetSqlValue(sql, params); }
    // False for an empty text; else runs it, commits retaining and tells whether a row changed.
    bool ExecSql(const QString& sql, const QVariantList& params = {});
    // The first column of the first row as text; empty for an empty text, no row or NULL.
    QString GetSqlValue(const QString& sql, const QVariantList& params = {});
    // Every row's columns; commits retaining.
    std::vector<QVariantList> GetRows(const QString& sql, const QVariantList& params = {});
    // The region's full name (FULLNAMEREG).
    QString GetRegionFullName(const QString& regionCode);

protected:
    void Run(TIBSQL& statement, const QString& sql, const QVariantList& params) override;
};
