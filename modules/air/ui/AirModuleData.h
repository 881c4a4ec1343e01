#pragma once
// What the data module brings along in a module with windows: the report engine bound while a use
// is open, the shared windows' view of its connection (ModuleDM) and error messages as boxes.

// Installs it once; every export that may open the data module calls it first.
void InstallAirModuleData();
