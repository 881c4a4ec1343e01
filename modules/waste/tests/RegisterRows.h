#pragma once
// The state registers' rows of the demo database (three disposal objects with their wastes, the
// catalogue rows, a negative-impact object and its permit), loaded into the test database.

#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

inline void LoadRegisterRows(TempDatabase& database)
{
    TSqlScript(database.Database()).ExecuteFile(SourcePath(QStringLiteral("db/demo/007-waste-registers.sql")));
}
