#pragma once
// The hydrodynamic accident module's entries: the task list, Show and the pit-fire pick of ShowKl,
// dispatched to the windows its units register.

#include "shared/forms/ModuleShell.h"

namespace damrisk {

// The module's windows by opener name; a unit registers its window here.
TShellOpeners& Openers();

// Binds the data module to the windows' layer (report engine, shared windows' view); once.
void InstallModuleHooks();

// Takes the account and, from field 2 of the task, the product variant (0 to 2 also the ini's).
QStringList RunGetTaskNumbers(const TShellCall& call);
int RunShow(const TShellCall& call);
// Opens the pit-fire window on the calculation Params names for the class USH_FOREST_CALC (in any
// case); other classes show nothing. The enterprise is the factory code, region and year those
// SetParam stored.
void RunShowKl(const QString& user, const QString& password, const QString& database, const QString& className,
               const QString& params);

}   // namespace damrisk
