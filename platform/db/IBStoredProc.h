#pragma once
// Runs a stored procedure by name: its input and output parameters are read from the database's
// system tables; after ExecProc the output parameters hold the procedure's results. (Selectable
// procedures are read as data sets: "select * from PROC(:A)".)

#include "platform/data/Params.h"
#include "platform/db/IBSQL.h"

class TIBStoredProc
{
public:
    explicit TIBStoredProc(TIBDatabase* database = nullptr, TIBTransaction* transaction = nullptr)
        : sql_(database, transaction)
    {
    }

    QString StoredProcName;

    // The input parameters (ptInput), then the output ones (ptOutput); asking prepares.
    TParams& Params();
    TParam& ParamByName(const QString& name) { return Params().ParamByName(name); }
    // EDatabaseError when the database has no procedure of that name.
    void Prepare();
    void ExecProc();

private:
    TIBSQL sql_;
    TParams params_;
    QString preparedName_;
};
