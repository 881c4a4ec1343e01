#include "modules/waste/ui/WasteOpeners.h"

#include "modules/waste/ui/project/ProjectWindows.h"

void RegisterModuleWindows()
{
    RegisterProjectWindows();
}
