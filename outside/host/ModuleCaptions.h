#pragma once
// The Russian names of the suite's libraries that the host lists, and of their tasks.

#include <QHash>
#include <QString>

// The module's name for a library file name without its extension (any case); empty for a library
// the suite does not know.
QString ModuleCaption(const QString& libraryName);

// The task names listed for the library in task-names.tsv of the folder (library, task number and
// name, tab-separated, a line each: the titles of the windows the tasks open, written by
// scripts/task-names.sh); empty when the file lists none.
QHash<QString, QString> ListedTaskNames(const QString& folder, const QString& libraryName);

// The libraries beside the program that the host does not open, each named with the modules that
// open them; empty when there are none.
QString OpenedFromModulesText(const QString& folder);

// The task of a library that lists none itself (GetTaskNumbers missing), with its name: the host
// offers it so that the library can be started from the list; empty for every other library.
struct THostTask
{
    QString Number;
    QString Name;
};
THostTask UnlistedLibraryTask(const QString& libraryName);
