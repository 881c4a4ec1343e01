#pragma once
// The journal module's data module on an embedded database with the schema, for the fuzz targets of
// its loaders: one database for the life of the process, with the rows the target gives, the current
// enterprise set and region 77 of the year 2024.

#include "modules/journal/core/DM.h"
#include "modules/journal/core/TattlerState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"

#include <QCoreApplication>

#include <initializer_list>

inline void OpenTattlerData(int* argc, char*** argv, const QString& enterprise, std::initializer_list<const char*> rows)
{
    using namespace tattler;
    new QCoreApplication(*argc, *argv);
    static TempDatabase* database = new TempDatabase;
    for (const char* statement : rows)
        database->Exec(QString::fromUtf8(statement));
    if (rows.size() > 0)
        database->Transaction().Commit();
    DBName = database->Path();
    DBUser = QStringLiteral("SYSDBA");
    CurKODP = enterprise;
    CurRegion = QStringLiteral("77");
    CurYear = 2024;
    Tattler = TTattlerState{};
    CreateDM();
}
