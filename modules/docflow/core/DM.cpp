/*
 * Opens and frees the module's pair of database connections and passes name lookups and journal
 * rows to shared functions, filling in the module's user and enterprise. CreateDataModules must
 * run before DM or DataModuleDocs is used, and FreeDataModules ends their life.
 */
#include "modules/docflow/core/DM.h"

#include "modules/docflow/core/PaperflowState.h"

#include "shared/data/ModuleQueries.h"
#include "shared/data/ModuleSettings.h"

namespace paperflow {

TDM* DM = nullptr;
TDataModuleDocs* DataModuleDocs = nullptr;
TModuleDataHooks ModuleDataHooks;

TDM::TDM()
{
    UseDottedDates();
    if (!DBName.isEmpty()) {
        Connect();
        MainTR.EnsureStarted();
        PredprName = LoadEnterpriseShortName(ExecQuery, CurKODP);
        MainTR.EnsureStarted();
    }
}

int TDM::CountChildFactories(const QString& kodp)
{
    // The leading :: is needed: without it the name would resolve to this member, not the shared
    // function.
    return ::CountChildFactories(ExecQuery, kodp);
}

QString TDM::GetEnterpriseShortName(const QString& kodp)
{
    return ::GetEnterpriseShortName(ExecQuery, kodp);
}

void TDM::WriteJournalRecord(const QString& note, const QString& task, const QString& tableName,
                             const QString& recordId, int actionType)
{
    ::WriteJournalRecord(ExecQuery, {Paperflow.WinUser, Paperflow.Computer, Paperflow.AppType, CurKODP, PredprName,
                                     note, task, tableName, recordId, actionType});
}

TDataModuleDocs::TDataModuleDocs()
{
    // The module's own connection stays the main database's: the store is opened here alone.
    if (!Paperflow.DocsDatabasePath.isEmpty()) {
        MainDB.DatabaseName = Paperflow.DocsDatabasePath;
        MainDB.UserName = DBUser;
        MainDB.Password = DBPassword;
        MainDB.Open();
        MainTR.EnsureStarted();
    }
}

void CreateDataModules()
{
    if (DM)
        return;
    // Both are held locally until both constructors succeed, so an exception in the second frees
    // the first and leaves the globals null.
    auto main = std::make_unique<TDM>();
    auto docs = std::make_unique<TDataModuleDocs>();
    DM = main.release();
    DataModuleDocs = docs.release();
    if (ModuleDataHooks.Opened)
        ModuleDataHooks.Opened();
}

void FreeDataModules()
{
    if (!DM)
        return;
    // The hook runs while both modules still exist. Nulling the pointers afterwards makes a second
    // call harmless and lets CreateDataModules start again.
    if (ModuleDataHooks.Releasing)
        ModuleDataHooks.Releasing();
    delete DataModuleDocs;
    DataModuleDocs = nullptr;
    delete DM;
    DM = nullptr;
}

}   // namespace paperflow
