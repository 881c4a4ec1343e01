/*
 * Holds the module's single data module. The constructor switches the date format, connects and
 * caches the enterprise name, and the two methods forward to shared routines, filling in the user,
 * enterprise, region and year so callers pass only what varies. CreateDM and FreeDM work on the
 * one pointer DM.
 */
#include "modules/expert/core/DM.h"

#include "modules/expert/core/ExpertState.h"

#include "shared/data/BookmarkQuery.h"
#include "shared/data/ModuleQueries.h"
#include "shared/data/ModuleSettings.h"

namespace expert {

TDM* DM = nullptr;
TModuleDataHooks ModuleDataHooks;

TDM::TDM()
{
    UseDottedDates();
    // With an empty DBName the object still exists, but without a connection, and PredprName keeps
    // whatever it held.
    if (!DBName.isEmpty()) {
        Connect();
        PredprName = GetSqlValue(QStringLiteral("select NAIP from SPISOK where KODP=?"), {CurKODP});
        MainTR.EnsureStarted();
    }
}

void TDM::WriteJournalRecord(const QString& note, const QString& task, const QString& tableName,
                             const QString& recordId, int actionType)
{
    ::WriteJournalRecord(ExecQuery, {Expert.WinUser, Expert.Computer, Expert.Variant, CurKODP, PredprName, note, task,
                                     tableName, recordId, actionType});
}

QString TDM::RunBookmarkQuery(const QString& key, const QString& caseId, const QString& addId)
{
    return ::RunBookmarkQuery(MainDB, MainTR, key,
                              {QStringLiteral("EXPERT_MAINID"), caseId, CurKODP, CurRegion, CurYear, addId});
}

void CreateDM()
{
    CreateCallDataModule(DM, ModuleDataHooks);
}

void FreeDM()
{
    FreeCallDataModule(DM, ModuleDataHooks);
}

}   // namespace expert
