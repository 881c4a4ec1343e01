#pragma once
// The Russian names of the suite's libraries that the host lists.

#include <QString>

// The module's name for a library file name without its extension (any case); empty for a library
// the suite does not know.
QString ModuleCaption(const QString& libraryName);

// The task of a library that lists none itself (GetTaskNumbers missing), with its name: the host
// offers it so that the library can be started from the list; empty for every other library.
struct THostTask
{
    QString Number;
    QString Name;
};
THostTask UnlistedLibraryTask(const QString& libraryName);
