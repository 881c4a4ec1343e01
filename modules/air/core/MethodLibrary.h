#pragma once
// The emission calculation method library (methodbook), loaded once for the module's life for the
// release-source cards, which look up its CallMetodic themselves.

#include "platform/host/Library.h"

#include <QString>

// The method library while it is loaded; none otherwise.
extern LibraryHandle MethodLibraryHandle;

// Folder := the program folder; loads "Methodbook.dll" from it unless loaded (a failure leaves
// none, so the next call tries again) and hands it the application's window.
void LoadMethodLibrary(QString& folder);
void FreeMethodLibrary();
// [METODICS] PATH of the settings file.
void WriteMethodsPath(const QString& path);
