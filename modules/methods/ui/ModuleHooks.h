#pragma once
// What the windows' layer does when the data module opens and goes: the report engine is bound
// at the first use and unloaded with the last, and errors of code without windows show in boxes.

namespace methodbook {

void InstallModuleHooks();

}   // namespace methodbook
