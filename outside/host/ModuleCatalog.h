#pragma once
// The module libraries the host finds in its folder, and running one of them.

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct THostModule
{
    QString Name;                        // the file name without its extension
    QString FileName;                    // full path
    LibraryHandle Library = nullptr;     // stays loaded while the host runs
    ShowFunc Show = nullptr;
    SetHandleFunc SetHandle = nullptr;   // optional
    // Optional: the task list, the years of a task and the host's user and access test.
    GetTaskNumbersFunc GetTaskNumbers = nullptr;
    GetTaskYearFunc GetTaskYear = nullptr;
    SetUserFunc SetUser = nullptr;
    FindCallPrFunc FindCallPr = nullptr;
};

// Every library of the folder that exports Show, by name, told the host's user (the system's user
// name) and given the host's access test, which shows every enterprise. Other libraries are freed
// again; one that does not load is passed over.
std::vector<THostModule> FindModules(const QString& folder);
// Loads one library as FindModules does; false (nothing kept loaded) when it does not load or has no Show.
bool OpenModule(const QString& fileName, THostModule& module);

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
// The task numbers the module offers for the arguments' enterprise, year and region in the application
// type; empty when it offers none or has no list.
QStringList ModuleTasks(const THostModule& module, const TShowArguments& arguments, int applicationType = 1);
// The years of the module's source data for the enterprise and region (task 3000); empty when the
// module has none or knows no database yet.
QStringList ModuleTaskYears(const THostModule& module, const QString& enterpriseCode, const QString& region);

std::intptr_t RunModule(const THostModule& module, WindowHandle owner, const TShowArguments& arguments);
