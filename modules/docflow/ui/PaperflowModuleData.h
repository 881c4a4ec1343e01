#pragma once
// What the data modules bring along in the document-flow module's windows: the report engine bound
// while they live, the shared windows' view of the main connection (ModuleDM) and error messages as
// boxes.

namespace paperflow {

// Installs it once; every export that may make the data modules calls it first.
void InstallPaperflowModuleData();

}   // namespace paperflow
