#pragma once
// Running another module library's Show with this module's database account.

#include "platform/host/PluginExports.h"

#include <QString>

// Calls Show with the module's connection and the given enterprise, year, region and task.
void RunModuleShow(ShowFunc show, const QString& task, const QString& kodp, int year, const QString& region);
// Loads LibraryName from the module's folder, runs its Show as RunModuleShow does and frees the
// library. A missing library or Show is reported in a box (false) and nothing is called.
bool CallModuleShow(const QString& libraryName, const QString& task, const QString& kodp, int year, const QString& region);
// How CallModuleTask hands a task on: with a ';' appended when it lacks one, the application window
// given to the library's SetHandle first (and, with TakeWindowBack, 0 after the call), and the
// message shown when the library has no Show (none: nothing is shown).
struct TModuleTaskCall
{
    bool AppendSeparator = false;
    bool PassWindow = false;
    bool TakeWindowBack = false;
    QString MissingShow;
};
// Runs the task in another module library of the module folder, loaded for this call only, when the
// task's first ';' field is a non-zero integer. A file that is missing, does not load or lacks Show
// runs nothing and tells nothing (but MissingShow when Show is missing).
void CallModuleTask(const QString& libraryName, const QString& task, const QString& kodp, int year,
                    const QString& region, TModuleTaskCall how = {});
// The box that reports a missing library or export: the text followed by the file name.
void ShowMissingLibrary(const QString& text, const QString& fileName);
