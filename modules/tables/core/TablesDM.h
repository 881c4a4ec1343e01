#pragma once
// The data module of the table-driven modules: one per loaded library (sludge and econsheet each
// link their own), shared by nested Show calls through a count. It holds the connection, the
// one-off data sets of the windows, the classifier library catlib, the report engine and (sludge)
// watchpost, and econsheet's task list.

#include "shared/data/ModuleData.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/host/Library.h"

#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

class TDataSet;
class TKLObj;

namespace tables {

class TDM : public TModuleData
{
public:
    TDM();
    ~TDM() override;

    // One-off data sets of the windows' queries.
    TkvIBDataSet DS1{&MainDB, &MainTR};
    TkvIBDataSet DS2{&MainDB, &MainTR};
    TkvIBDataSet DS3{&MainDB, &MainTR};
    TkvIBDataSet DS4{&MainDB, &MainTR};
    TkvIBDataSet DS5{&MainDB, &MainTR};

    // econsheet's passport tasks from ekotab, in kod order: "kod=<typetask><showtree><canoper>name",
    // and beside each "hlpfile;normfile".
    QStringList TaskList;
    QStringList TaskFiles;
    // The subject tree of the places of oil-sludge formation, kept for the run of one Show.
    QStringList SubjectTreeLines;

    QString GetSQL(const QString& sql, const QVariantList& params = {}) override;
    void EndLastUse();

    // Posts the data set when it is being edited or inserted; with Commit commits retaining.
    void PostAndCommit(TDataSet* dataSet, bool commit);

    // catlib; none while it is not loaded.
    TKLObj* Catlib() const { return catlib_.get(); }
    // Loads catlib (none: nothing more is bound), then the report engine and, for sludge, watchpost.
    void BindLibraries(bool withWatchpost);
    // econsheet's task list from ekotab.
    void ReadTaskList();

private:
    std::unique_ptr<TKLObj> catlib_;
    LibraryHandle watchpost_ = nullptr;
    bool librariesBound_ = false;
};

extern TDM* DM;
// The windows' layer binds the report engine when the libraries are bound (Opened) and unloads it
// with them (Releasing).
extern TModuleDataHooks ReportEngineHooks;

// One more use of the data module; the first connects with the call's account (a failed connection
// is shown under "Ошибка" and raised, so the task stops) and binds the libraries.
void OpenTablesData(const QString& user, const QString& password, const QString& database, bool withWatchpost);
// One use fewer; the last rolls back what is uncommitted, disconnects and unloads the libraries.
void CloseTablesData();
bool TablesDataOpen();

// The key parameters a stored statement may have, each bound only when the statement has it.
struct TKeyValues
{
    QString Kodp, Region;
    int Year = 0;
    std::optional<int> Per, Nkv;   // the plan reports' PER and NKV
};
// Prepares the statement on the data set and binds KODP, REG, YEAR_ (and PER, NKV) where it has them.
void PrepareWithKeys(TkvIBDataSet& dataSet, const QString& sql, const TKeyValues& keys);

}   // namespace tables
