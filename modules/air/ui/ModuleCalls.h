#pragma once
// Running another module's Show from the air module, with the air module's seven arguments.

#include "platform/host/WindowHandle.h"

#include <QString>

// Whether the task's form belongs to the Java host.
bool IsJavaTask(int taskNumber);
// The Java host's form for the task through the bridge's ShowJavaForm; nothing without the bridge.
void ShowJavaTaskForm(const QString& kodp, const QString& region, int year, const QString& task);

// Loads the program folder's LibraryName, frees the wait window right after, runs its Show with the
// module's connection, enterprise, ShowYear, region and Task, and frees the library. A missing
// library or Show is reported in a box (false).
bool CallModuleShow(const QString& libraryName, const QString& task);
// As CallModuleShow, from the program folder, the second folder or the plain name, with the work
// year, after handing the library its owner window (the application's when none is given).
void ShowOtherModule(const QString& libraryName, const QString& task, WindowHandle owner);
