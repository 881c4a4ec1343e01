#pragma once
// The Form 4-OS module's Show and GetTaskYear: the task string dispatched to the document frame or
// the old print, over the newer modules' shell and data module.

#include "shared/forms/ModuleShell.h"

namespace formfour {

// Binds the data module to the windows' layer (report engine, shared windows' view); once.
void InstallModuleHooks();
// [PARAMS] Village, [properties] regions and okato-regions, [WATER] DocView.
void ReadFormfourSettings();

int RunShow(const TShellCall& call);
// The years with forms of the enterprise, each followed by a line feed (the current year for none
// and when the database cannot be reached, which is traced).
QString RunGetTaskYear(const QString& kodp);

}   // namespace formfour
