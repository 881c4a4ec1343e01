#pragma once
// Loading the report engine for the print routine that builds reports through the engine's report
// interface.

#include "platform/host/Library.h"

#include <QString>

// The engine's CreateReportIntf export, bound by the last successful load; null until then.
extern void* CreateReportIntf;

// Loads Folder + "repcore.dll", else the engine by its plain name; gives it the module's
// application window through SetHandle when it exports that, and binds CreateReportIntf. Null when
// the engine cannot be loaded. Freeing the library is the caller's task.
LibraryHandle LoadReportInterfaceLibrary(const QString& folder);
