#pragma once
// The databases tests start from, made once for each state of the db folder and kept under the build
// folder (test-databases/), so a test program copies a file instead of running the scripts: the
// schema alone, and the demo enterprise (made on the day it is used, as its data are dated from that
// day). Both have forced writes off, and so have their copies: nothing of a test must outlive it.
// Processes that need one at the same time wait for the first to finish it.

#include <QString>

// The schema database of the source tree's db/schema; raises EIBError when it cannot be made.
QString SchemaTemplateDatabase();

// Copies the demo database of the source tree's db folder (schema, reference data, demo enterprise)
// to path; an existing file is kept, as EnsureDemoDatabase keeps it. Returns an empty text on success,
// else the reason.
QString CopyDemoDatabase(const QString& path);

// Makes a demo copy the host's database of the program's own settings for this process: the user's
// data folder moves under Folder and the copy goes where the host looks for its database by default
// (the Java bridge's reports read it). Returns an empty text on success, else the reason.
QString CopyDemoAsHostDatabase(const QString& folder);
