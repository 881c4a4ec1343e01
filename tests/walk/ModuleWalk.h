#pragma once
// The walk of one module library: every task of every application type its GetTaskNumbers answers,
// on a copy of the demo database. The library runs in a child process that walks the tasks from a
// given one on; a child that crashes or hangs is charged to its task and the next child goes on
// after it.

#include <QString>

// Makes the demo database at path (anew) and the document store beside it, named in ModuleFolder's
// paperflow.ini as the host's first start does; an empty text on success, else the reason.
QString MakeDemoDatabase(const QString& path, const QString& moduleFolder);

// The parent: copies the demo database and its document store (made anew when none is given) into a
// folder of the walk's, runs the children and prints one line per task; 0 when every task passed.
// The children's module folder is the walk's own, the build's files linked into it but for its ini
// files, copied, and the paperflow.ini that names the walk's store: walks side by side share no
// store (the embedded engine lets one process hold it at a time) and no settings file.
int WalkModule(const QString& library, const QString& demoDatabase);

// The child: walks the tasks from the one numbered from, telling the parent on its standard output
// ("begin N task", "end N ok|fail windows controls problems", "note N text", "done").
int WalkModuleTasks(const QString& library, const QString& database, int from);
