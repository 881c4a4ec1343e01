#pragma once
// What a module's data module brings along in a module with windows: while a use of it is open the
// report engine is bound and the shared windows see its connection (ModuleDM), the picker list
// going with the connection; error messages show as boxes.

#include "shared/data/ModuleData.h"

#include <functional>

class TModuleDM;

// Installs it into the module's hooks once (a second call changes nothing). DataModule gives the
// module's open data module; Extra runs after the first use opened and before the last one ends.
void InstallModuleDataView(TModuleDataHooks& hooks, std::function<TModuleData*()> dataModule,
                           TModuleDataHooks extra = {});
// The shared windows' view of the open data module; none while no use is open.
TModuleDM* ModuleDataView();
