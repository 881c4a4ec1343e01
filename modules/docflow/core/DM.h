#pragma once
// The document-flow module's two data modules: TDM on the main database (identifiers, one-statement
// queries with bound values, names, the journal row) and TDataModuleDocs on the document store of
// paperflow.ini. Every export that needs them makes both and frees both before it returns.

#include "shared/data/RaisingModuleData.h"

#include "platform/text/FormatSettings.h"

#include <QString>

namespace paperflow {

class TDM : public TRaisingModuleData
{
public:
    // Connects when the module knows a database path and reads the enterprise's short name; dates
    // are "dd.mm.yyyy" in the module while the data module lives.
    TDM();

    // A positive count means the code is a group of enterprises.
    int CountChildFactories(const QString& kodp);
    // "неизвестное предприятие" for a code without a short name.
    QString GetEnterpriseShortName(const QString& kodp);
    // One row of RIZOZUR_UVURE with the module's user, computer, variant, enterprise and its short
    // name; commits retaining.
    void WriteJournalRecord(const QString& note, const QString& task, const QString& tableName,
                            const QString& recordId, int actionType);

private:
    TFormatSettingsScope dateFormat_;
};

// The document store, connected with the module's account when its path is known.
class TDataModuleDocs : public TRaisingModuleData
{
public:
    TDataModuleDocs();
};

// The data modules while an export runs; none otherwise.
extern TDM* DM;
extern TDataModuleDocs* DataModuleDocs;
// What the windows' layer adds when the data modules are made and before they go.
extern TModuleDataHooks ModuleDataHooks;
// Makes both when there are none (then runs the Opened hook).
void CreateDataModules();
// Runs the Releasing hook and frees both, when there are any.
void FreeDataModules();

}   // namespace paperflow
