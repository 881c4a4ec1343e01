/*
 * Owns the module's database session and the pointer through which its other code reaches it.
 * Construction connects and loads the enterprise's short name, which every journal row then
 * carries. CreateDM and FreeDM bracket the object's life and pass the hooks on.
 */
#include "modules/journal/core/DM.h"

#include "modules/journal/core/TattlerState.h"

#include "shared/data/ModuleQueries.h"
#include "shared/data/ModuleSettings.h"

namespace tattler {

TDM* DM = nullptr;
TModuleDataHooks ModuleDataHooks;

TDM::TDM()
{
    UseDottedDates();
    if (!DBName.isEmpty()) {
        Connect();
        MainTR.EnsureStarted();
        // The read needs a running transaction; the second call makes sure one is running
        // afterwards as well.
        PredprName = LoadEnterpriseShortName(ExecQuery, CurKODP);
        MainTR.EnsureStarted();
    }
}

void TDM::WriteJournalRecord(const QString& note, const QString& task, const QString& tableName,
                             const QString& recordId, int actionType)
{
    ::WriteJournalRecord(ExecQuery, {Tattler.WinUser, Tattler.Computer, Tattler.AppType, CurKODP, PredprName, note,
                                     task, tableName, recordId, actionType});
}

bool TDM::Holds(const QString& sql, const QVariantList& params)
{
    const QString value = GetSqlValue(sql, params);
    // Counting queries and code lookups can share this test, since a count of "0" reads as not
    // held. Only the exact text "0" is refused: "00" counts as held.
    return !value.trimmed().isEmpty() && value != QLatin1String("0");
}

void CreateDM()
{
    CreateCallDataModule(DM, ModuleDataHooks);
}

void FreeDM()
{
    FreeCallDataModule(DM, ModuleDataHooks);
}

}   // namespace tattler
