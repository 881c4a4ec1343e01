#include "outside/jbridge/BridgeSettings.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/Folders.h"

void UseBridgeFolder()
{
    if (ProgramPath.isEmpty())
        SetModuleFolder();
}

THostSettings BridgeHostSettings()
{
    UseBridgeFolder();
    return ReadHostSettings(GetIniFileName(), UserConfFileName());
}
