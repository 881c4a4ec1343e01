#pragma once
// Running another module's Show from the air module, with the air module's seven arguments.

#include "platform/host/WindowHandle.h"

#include <QString>

// Loads the program folder's LibraryName, frees the wait window right after, runs its Show with the
// module's connection, enterprise, ShowYear, region and Task, and frees the library. A missing
// library or Show is reported in a box.
void CallModuleShow(const QString& libraryName, const QString& task);
// As CallModuleShow, from the program folder, the second folder or the plain name, with the work
// year, after handing the library its owner window (the application's when none is given).
void ShowOtherModule(const QString& libraryName, const QString& task, WindowHandle owner);
