/*
 * Locates the bridge's folder, reads the host's settings there and opens the database with them;
 * each function calls the one before it, so a caller can start with any of them.
 */
#include "outside/jbridge/BridgeSettings.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "platform/files/Folders.h"

void UseBridgeFolder()
{
    // A ProgramPath that is already set stays as it is.
    if (ProgramPath.isEmpty())
        SetModuleFolder();
}

THostSettings BridgeHostSettings()
{
    UseBridgeFolder();
    return ReadHostSettings(GetIniFileName(), UserConfFileName());
}

void OpenHostDatabase(TIBDatabase& database, TIBTransaction& transaction)
{
    const THostSettings settings = BridgeHostSettings();
    database.DatabaseName = DatabaseOf(settings);
    database.UserName = settings.DBUser;
    database.Password = settings.DBPassword;
    database.Open();
    database.SetDefaultTransaction(&transaction);
    transaction.StartTransaction();
}
