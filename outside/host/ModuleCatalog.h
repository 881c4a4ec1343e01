#pragma once
// The module libraries the host finds in its folder, and running one of them.

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct THostModule
{
    QString Name;                        // the file name without its extension
    QString Caption;                     // the module's Russian name; empty for a library the suite does not know
    QString FileName;                    // full path
    LibraryHandle Library = nullptr;     // stays loaded while the host runs
    ShowFunc Show = nullptr;
    SetHandleFunc SetHandle = nullptr;   // optional
    // Optional: the task list, the years of a task and the host's user and access test.
    GetTaskNumbersFunc GetTaskNumbers = nullptr;
    GetTaskYearFunc GetTaskYear = nullptr;
    SetUserFunc SetUser = nullptr;
    FindCallPrFunc FindCallPr = nullptr;
    // Optional: the module's caption with its root task, and the tree of its tasks with their names.
    GetTaskNameFunc GetTaskName = nullptr;
    GetTaskTreeFunc GetTaskTree = nullptr;
};

// What the host's list shows of a module: its Russian name with the library's name beside it, or the
// library's name alone.
QString ModuleTitle(const THostModule& module);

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

// The task numbers the module offers for the arguments' enterprise, year and region in the application
// type; empty when it offers none or has no list.
QStringList ModuleTasks(const THostModule& module, const TShowArguments& arguments, int applicationType = 1);
// The names the module's task tree gives its task numbers; empty when it has no tree.
QHash<QString, QString> ModuleTaskNames(const THostModule& module, const TShowArguments& arguments);
// The task's name among the names: its own, else that of its four-digit number (the tree names the
// variants numbered with a fifth digit by it); empty when none.
QString TaskName(const QHash<QString, QString>& names, const QString& task);

// The years of the module's source data for the enterprise and region (task 3000); empty when the
// module has none or knows no database yet.
QStringList ModuleTaskYears(const THostModule& module, const QString& enterpriseCode, const QString& region);

// Makes Owner the owner of the module's windows, runs Show with the arguments as Windows-1251 texts
// and releases the owner again; returns what Show returned.
std::intptr_t RunModule(const THostModule& module, WindowHandle owner, const TShowArguments& arguments);
