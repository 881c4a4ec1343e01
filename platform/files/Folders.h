#pragma once
// Where things are: the module file, the host program, the temporary folder and the user's folders.
// Every folder is returned with a trailing delimiter.

#include <QString>

// The file of the module this code is linked into: a module library's own .so, or the program itself
// when the code is linked into a program. Each module library carries its own copy of this code.
QString ModuleFileName();
QString ModuleFolder();

// The running program (the host that loaded the modules).
QString HostProgramPath();
QString HostProgramFolder();
QString HostProgramName();   // file name without folder

QString TempFolder();
// Creates a new empty file with a unique name in the temporary folder: prefix, a unique part, ".tmp".
// Returns its full name, or an empty text when no file could be created.
QString NewTempFileName(const QString& prefix);

QString HomeFolder();        // the user's profile folder
// The per-user configuration file the host and the modules share, in the ".korveco" folder of the
// profile: mossgate.conf when it exists, else vestra.conf (which need not exist yet).
QString UserConfFileName();
QString DocumentsFolder();   // the user's documents folder
