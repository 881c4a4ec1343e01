#pragma once
// What the modules' data modules share: one connection with its main transaction and shared
// statement, connecting with the suite's connection settings, the statements run on ExecQuery, and
// the counted uses that open the data module for its first use and free it after the last. Each
// module derives its data module from TModuleData and keeps the way it binds values, its error
// handling and its own services.

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TkvIBDataSet;
class TDataSet;

// The method registry a data module keeps: Methods the methods (NORMDOK rows of ID 3) by number,
// edited only, each post committed retaining on Transaction; GroupMethods those of one group (:IDSH,
// 0 for all).
void SetUpMethodRegistry(TkvIBDataSet& methods, TkvIBDataSet& groupMethods, TIBTransaction& transaction);

// What the windows' layer adds when a data module opens its first use and before it goes.
struct TModuleDataHooks
{
    std::function<void()> Opened;
    std::function<void()> Releasing;
};

class TModuleData
{
public:
    TModuleData();
    virtual ~TModuleData() = default;
    TModuleData(const TModuleData&) = delete;
    TModuleData& operator=(const TModuleData&) = delete;

    TIBDatabase MainDB;
    TIBTransaction MainTR{&MainDB};
    TIBSQL ExecQuery{&MainDB, &MainTR};   // the shared statement

    // Connects with the database path, user name and password of the module settings.
    void Connect();
    // Connects when the connection is gone; reconnects when it was made for another user or path.
    void EnsureCurrentConnection();

    // The first column of the first row as text; empty without a row and for NULL. What an error
    // does is the module's own way (heldra's reaches the caller).
    virtual QString GetSQL(const QString& sql, const QVariantList& params = {}) = 0;
    // Runs the statement and commits retaining; a server error is traced and swallowed.
    void ExecSQL(const QString& sql, const QVariantList& params = {});
    // The first column read as a number written with either decimal separator; 0 without a row, for
    // NULL, for a text that is no number and on a server error (traced).
    double GetFSQL(const QString& sql, const QVariantList& params = {});
    // Runs the statement on ExecQuery without committing; true when it touched a row. An empty
    // statement gives false; errors reach the caller.
    bool ExecQuerySQL(const QString& sql, const QVariantList& params = {});
    // The first column of the first row on ExecQuery, without committing; an empty statement
    // leaves Text as it was. Errors reach the caller.
    void GetQuerySQL(const QString& sql, QString& text, const QVariantList& params = {});
    // Every row's columns, read on a statement of its own, without committing. Errors reach the
    // caller.
    std::vector<QVariantList> QueryRows(const QString& sql, const QVariantList& params = {});

    QString NewId();

    // ---- the older modules' data module (one connection per call of the exports) ----
    // Connects as the user with the password to the database, closing a connection first; a failure
    // is raised.
    void ConnectAs(const QString& user, const QString& password, const QString& database);
    // The first column of the first row as text on a statement of its own; empty without a row and
    // on any error.
    QString QuietFirstValue(const QString& sql, const QVariantList& params = {});
    // Rolls back the work not committed and closes the connection, whatever fails.
    void CloseConnection();
    // Posts a data set that edits or inserts; with Commit the active transaction commits retaining.
    void PostAndCommit(TDataSet& dataSet, bool commit);
    // Posts and commits, then appends a record that takes every field the new-record handler left
    // empty from the record that was current.
    void AppendCopyOfRecord(TDataSet& dataSet);
    // The text of every data field of the current record, by field name.
    static QHash<QString, QString> DataFieldTexts(TDataSet& dataSet);
    // Every data field of the current record that is empty and writable takes the text of its name.
    static void FillEmptyFields(TDataSet& dataSet, const QHash<QString, QString>& texts);
    // Nothing for a closed data set or one already editing; a silent abort when its master is
    // empty; otherwise appends to an empty data set or edits the current record.
    static void StartEdit(TDataSet& dataSet);
    // PredprName := the full name of the current enterprise.
    void LoadEnterpriseName();

    // The first use: reads the connection (readConnection, while no database path is known),
    // connects, starts the transaction, reads the enterprise's short name and runs the Opened hook.
    void OpenFirstUse(const TModuleDataHooks& hooks, const std::function<void()>& readConnection);

protected:
    // Whether the connection still stands (EnsureCurrentConnection connects anew when not).
    virtual bool ConnectionAlive() { return MainDB.Connected(); }
    // Sets the text, prepares, binds the values in the order of the statement's parameters and runs
    // the statement. Values beyond the parameters are left out, or refused when RefuseUnboundValues.
    virtual void Run(TIBSQL& statement, const QString& sql, const QVariantList& params);
    // Whether Run refuses a statement given other than as many values as it has parameters.
    bool RefuseUnboundValues = false;
};

// The data module of one call of an older module: made when there is none, then the Opened hook
// runs; freed after the Releasing hook.
template <class DataModule>
void CreateCallDataModule(DataModule*& dm, const TModuleDataHooks& hooks)
{
    if (dm)
        return;
    dm = new DataModule;
    if (hooks.Opened)
        hooks.Opened();
}
template <class DataModule>
void FreeCallDataModule(DataModule*& dm, const TModuleDataHooks& hooks)
{
    if (!dm)
        return;
    if (hooks.Releasing)
        hooks.Releasing();
    delete dm;
    dm = nullptr;
}

// One more use of the module's data module (made when there is none); the first one opens it
// (OpenFirstUse). A failed use leaves no data module it made.
template <class DataModule>
void OpenModuleDataUse(DataModule*& dm, int& useCount, const TModuleDataHooks& hooks,
                       const std::function<void()>& readConnection)
{
    std::unique_ptr<DataModule> created;
    if (!dm) {
        created = std::make_unique<DataModule>();
        dm = created.get();
    }
    try {
        if (useCount == 0)
            dm->OpenFirstUse(hooks, readConnection);
        dm->EnsureCurrentConnection();
    } catch (...) {
        if (created)
            dm = nullptr;
        throw;
    }
    created.release();
    ++useCount;
}

// One use fewer; the last one runs the Releasing hook and ends the data module the module's way
// (its EndLastUse, then its destructor).
template <class DataModule>
void CloseModuleDataUse(DataModule*& dm, int& useCount, const TModuleDataHooks& hooks)
{
    if (useCount > 0)
        --useCount;
    if (useCount > 0 || !dm)
        return;
    std::unique_ptr<DataModule> releasing(dm);
    dm = nullptr;
    if (hooks.Releasing)
        hooks.Releasing();
    releasing->EndLastUse();
}

// One more use of an older module's data module, counted in its RefCount: the first use makes it
// and runs Connect with it.
template <class DataModule, class ConnectWork>
void AcquireCountedDataModule(DataModule*& dm, const ConnectWork& connect)
{
    if (dm) {
        ++dm->RefCount;
        return;
    }
    dm = new DataModule;
    connect(*dm);
}

// One use fewer; the last frees the data module.
template <class DataModule>
void ReleaseCountedDataModule(DataModule*& dm)
{
    if (!dm || --dm->RefCount > 0)
        return;
    delete std::exchange(dm, nullptr);
}
