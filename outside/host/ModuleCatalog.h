#pragma once
// The module libraries the host finds in its folder, and running one of them.

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>

#include <cstdint>
#include <vector>

struct THostModule
{
    QString Name;                        // the file name without its extension
    QString FileName;                    // full path
    LibraryHandle Library = nullptr;     // stays loaded while the host runs
    ShowFunc Show = nullptr;
    SetHandleFunc SetHandle = nullptr;   // optional
};

// Every library of the folder that exports Show, by name. Other libraries are freed again; one that
// does not load is passed over.
std::vector<THostModule> FindModules(const QString& folder);

struct TShowArguments
{
    QString User;
    QString Password;
    QString Database;
    QString EnterpriseCode;
    QString Year;
    QString Region;
    QString Task;
};

// Makes Owner the owner of the module's windows, runs Show with the arguments as Windows-1251 texts
// and releases the owner again; returns what Show returned.
std::intptr_t RunModule(const THostModule& module, WindowHandle owner, const TShowArguments& arguments);
