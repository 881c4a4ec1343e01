#pragma once
// The expertise module's data module: the one connection and transaction of the register's windows,
// the one-statement queries (bound values; errors reach the caller), the journal writer and the
// bookmark texts of the case documents. Show and GetTaskYear make it and free it before they return.

#include "shared/data/RaisingModuleData.h"

#include "platform/text/FormatSettings.h"

#include <QString>

namespace expert {

class TDM : public TRaisingModuleData
{
public:
    // Connects when the module knows a database path and reads the enterprise's name; dates are
    // "dd.mm.yyyy" in the module while the data module lives.
    TDM();

    // One row of RIZOZUR_UVURE with the module's user, computer, variant and enterprise; commits
    // retaining. ActionType 0 after a row was added or changed, 1 before it is deleted.
    void WriteJournalRecord(const QString& note, const QString& task, const QString& tableName,
                            const QString& recordId, int actionType);
    // The text of a document bookmark: its stored select run for the case (EXPERT_MAINID), the
    // module's enterprise, region and year and AddId; empty for a bookmark without a select.
    QString RunBookmarkQuery(const QString& key, const QString& caseId, const QString& addId);

private:
    TFormatSettingsScope dateFormat_;
};

// The data module while an entry runs; none otherwise.
extern TDM* DM;
// What the windows' layer adds when the data module is made and before it goes.
extern TModuleDataHooks ModuleDataHooks;
// Makes the data module when there is none (then runs the Opened hook).
void CreateDM();
// Runs the Releasing hook and frees the data module, when there is one.
void FreeDM();

}   // namespace expert
