#pragma once
// Running another module library's Show with this module's database account.

#include "platform/host/PluginExports.h"

#include <QString>

// Calls Show with the module's connection and the given enterprise, year, region and task.
void RunModuleShow(ShowFunc show, const QString& task, const QString& kodp, int year, const QString& region);
// Loads LibraryName from the module's folder, runs its Show as RunModuleShow does and frees the
// library. A missing library or Show is reported in a box (false) and nothing is called.
bool CallModuleShow(const QString& libraryName, const QString& task, const QString& kodp, int year, const QString& region);
// The box that reports a missing library or export: the text followed by the file name.
void ShowMissingLibrary(const QString& text, const QString& fileName);
