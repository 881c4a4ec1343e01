/*
 * Fills a temporary database from the scripts in db/demo and lends it to the statement routines,
 * taking the connection back before the base class is destroyed.
 */
#include "shared/maps/testing/SchemeDatabase.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/testing/TestPaths.h"
#include "shared/data/TabUtil.h"

SchemeDatabase::SchemeDatabase()
{
    RunScriptFolder(Database(), SourcePath(QStringLiteral("db/demo")));
    SetSqlDatabase(&Database());
}

SchemeDatabase::~SchemeDatabase()
{
    SetSqlDatabase(nullptr);
}
