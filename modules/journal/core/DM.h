#pragma once
// The event-journal module's data module: the one connection and transaction of its windows, the
// one-statement queries with bound values and the journal row. Show, ShowKl and GetTaskYear make it
// when there is none and free it before they return.

#include "shared/data/RaisingModuleData.h"

#include "platform/text/FormatSettings.h"

#include <QString>

namespace tattler {

class TDM : public TRaisingModuleData
{
public:
    // Connects when the module knows a database path and reads the enterprise's short name; dates
    // are "dd.mm.yyyy" in the module while the data module lives.
    TDM();

    // One row of RIZOZUR_UVURE with the module's user, computer, variant, enterprise and its short
    // name; commits retaining.
    void WriteJournalRecord(const QString& note, const QString& task, const QString& tableName,
                            const QString& recordId, int actionType);
    // True when the statement's first value is neither empty, a blank nor "0": the loaders' test
    // that a code is held.
    bool Holds(const QString& sql, const QVariantList& params);

private:
    TFormatSettingsScope dateFormat_;
};

// The data module while an export runs; none otherwise.
extern TDM* DM;
// What the windows' layer adds when the data module is made and before it goes.
extern TModuleDataHooks ModuleDataHooks;
// Makes it when there is none (then runs the Opened hook).
void CreateDM();
// Runs the Releasing hook and frees it, when there is one.
void FreeDM();

}   // namespace tattler
