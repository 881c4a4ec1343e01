#pragma once
// The waste module's data module on a fresh embedded database with the schema, for the fuzz targets of
// the module's readers that look up or write rows: one database for the life of the process, with an
// enterprise in a region for the module's state to point at. Including this header gives the target
// its initializer, which opens them.

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"

#include "platform/db/testing/TempDatabase.h"

#include <QCoreApplication>

// Opens the database and the data module (its questions are left to the target).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    using namespace waste;
    new QCoreApplication(*argc, *argv);
    static TempDatabase* database = new TempDatabase;
    for (const char* statement : {
             "insert into B0002 (KOD, SNAZ, INN) values ('0000001', 'АО \"Завод\"', '7701000001')",
             "insert into SPISOKKR (KODP, NGDU) values ('0000001', '46')",
             "insert into KLREG (KOD, NAME, TIP, OKATO) values ('46', 'Московская область', 1, '46000000000')",
             "insert into KLOKATO (KOD, NAME, RAZDEL) values ('46000000000', 'Московская область', 1)",
         })
        database->Exec(QString::fromUtf8(statement));
    database->Transaction().Commit();
    WS = TWasteState{};
    WS.DbPath = database->Path();
    WS.DbUser = QStringLiteral("SYSDBA");
    WS.Kodp = QStringLiteral("0000001");
    WS.Region = QStringLiteral("46");
    WS.Year = 2024;
    EnsureDataModule();
    return 0;
}
