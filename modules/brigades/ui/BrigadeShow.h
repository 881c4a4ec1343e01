#pragma once
// The fire-depot module's Show: its task codes dispatched to the windows its units register.

#include "shared/forms/ModuleShell.h"

namespace brigadeplan {

// The module's windows by opener name; a unit registers its window here.
TShellOpeners& Openers();

// Binds the data module to the windows' layer (report engine, shared windows' view); once.
void InstallModuleHooks();

int RunShow(const TShellCall& call);

// Runs the task in another module library of the module folder (the object parameter table's
// cells); nothing, and no message, for a task whose first field is no non-zero integer or a library
// that is missing.
void CallModuleShow(const QString& libraryName, const QString& task, const QString& kodp, const QString& region,
                    int year);

}   // namespace brigadeplan
