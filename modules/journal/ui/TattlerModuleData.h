#pragma once
// What the data module brings along in the event-journal module's windows: the report engine bound
// while it lives, the shared windows' view of its connection (ModuleDM) and error messages as boxes.

namespace tattler {

// Installs it once; every export that may make the data module calls it first.
void InstallTattlerModuleData();

}   // namespace tattler
