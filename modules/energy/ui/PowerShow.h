#pragma once
// The energy passport module's entries: the task list, Show, the preparation of its export block,
// and the calls into other module libraries.

#include "shared/forms/ModuleShell.h"

namespace powerdoc {

// The module's windows by opener name; a unit registers its window here.
TShellOpeners& Openers();

// Binds the data module to the windows' layer (report engine, shared windows' view); once.
void InstallModuleHooks();

// The village flag ([PARAMS] Village) of the ini (the shell reads the listener port itself).
void ReadPowerdocSettings();

// Takes the product variant (and for 0 to 2 the application type) from field 2 of the task.
QStringList RunGetTaskNumbers(const TShellCall& call);
int RunShow(const TShellCall& call);
// 0 when the block is not the module's or its export was prepared, 1 when it was not (cancelled or
// failed), -1 after an error box.
int RunExportData(const TShellCall& call);

// The task in another module library of the module folder, loaded for the call only; nothing, and no
// message, for a task whose first field is no non-zero integer or a library that is missing.
// ShowModuleTask also appends the task's final ';' and hands the library the application window.
void CallModuleShow(const QString& libraryName, const QString& task, const QString& kodp, const QString& region,
                    int year);
void ShowModuleTask(const QString& libraryName, const QString& task, const QString& kodp, const QString& region,
                    int year);

}   // namespace powerdoc
