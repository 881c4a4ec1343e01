/*
 * Opens and closes the module's data connection by counting uses, with DM and ModuleDataUseCount
 * as the shared state. SetConnection stores the host's connection details and then either adds a
 * use to the open module or opens the first one. Each opened use needs its own CloseModuleData.
 */
#include "modules/air/core/DM.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"

#include <exception>

TDM* DM = nullptr;
int ModuleDataUseCount = 0;
QString SettingsFileName;
TModuleDataHooks ModuleDataHooks;

TDM::~TDM()
{
    // A destructor may not let an exception out, as that would end the program, so the error is
    // shown here and the release goes on.
    try {
        MainDB.Close();
    } catch (...) {
        ShowErrorMessage(DatabaseErrorText(std::current_exception(), AirNotUniqueText));
    }
    // The shared pointer is cleared only if it still names this connection; another one stays in
    // force.
    if (SqlDatabase() == &MainDB)
        SetSqlDatabase(nullptr);
}

void TDM::EndLastUse()
{
    try {
        if (MainTR.InTransaction())
            MainTR.Commit();
    } catch (...) {
        ShowErrorMessage(DatabaseErrorText(std::current_exception(), AirNotUniqueText));
    }
}

// ---- the data module's life ----

void OpenModuleData()
{
    OpenModuleDataUse(DM, ModuleDataUseCount, ModuleDataHooks, ReadConnectionFromIni);
}

void CloseModuleData()
{
    CloseModuleDataUse(DM, ModuleDataUseCount, ModuleDataHooks);
}

void SetConnection(const QString& user, const QString& password, const QString& database)
{
    if (!database.isEmpty()) {
        DBName = database;
        DBUser = user;
        DBPassword = password;
    }
    if (DM && ModuleDataUseCount > 0) {
        ++ModuleDataUseCount;
        return;
    }
    OpenModuleData();
    ReadAirModuleSettings();
}

void DetectApplicationType()
{
    DetectProductVariant();
    SettingsFileName = GetSettingsFileName();
}

void ReadConnectionFromIni()
{
    if (!DBName.isEmpty())
        return;
    if (SettingsFileName.isEmpty())
        DetectApplicationType();
    ReadConnectionSettings(SettingsFileName);
}

void ReadAirModuleSettings()
{
    ReadWorkSettings(GetIniFileName());
}
