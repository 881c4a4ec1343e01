#pragma once
// The modules' connection settings on a copy of the demo database, for tests that run a module over
// the demo enterprise.

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TestDatabases.h"

#include <QTemporaryDir>

// Copies the demo database into Folder and points DBName and DBUser at it; the reason when the copy
// cannot be made, else an empty text.
inline QString ConnectToDemoCopy(const QTemporaryDir& folder)
{
    const QString demo = folder.filePath(QStringLiteral("demo.fdb"));
    if (QString failure = CopyDemoDatabase(demo); !failure.isEmpty())
        return failure;
    DBName = demo;
    DBUser = QStringLiteral("SYSDBA");
    return {};
}
