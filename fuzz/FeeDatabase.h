#pragma once
// The fee module's data module on an embedded database with the schema, for the fuzz targets of the
// module's loaders that look up or write rows: one database for the life of the process, with an
// enterprise, a region with its territories, a KBK and the shipped workbook formats for the loaders
// to find. Including this header gives the target its initializer, which opens them.

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    using namespace feecalc;
    new QCoreApplication(*argc, *argv);
    static TempDatabase* database = new TempDatabase;
    for (const char* statement : {
             "insert into B0002 (KOD, SNAZ, INN) values ('0000001', 'АО \"Завод\"', '7701000001')",
             "insert into SPISOKKR (KODP, NGDU) values ('0000001', '46')",
             "insert into KLREG (KOD, NAME, TIP, OKATO) values ('46', 'Московская область', 1, '46000000000')",
             "insert into KLOKATO (KOD, NAME, RAZDEL, OKTMO) values ('46000000000', 'Московская область', 1, '46000000')",
             "insert into KLOKATO (KOD, NAME, RAZDEL, OKTMO) values ('46204000000', 'Балашихинский район', 1, '46704000')",
             "insert into KLOKTMO (KOD, NAME, RAZDEL) values ('46704000', 'Городской округ Балашиха', 1)",
             "insert into KLKBK (ID, KBK, NAME, PKIND) values (901, '04811201010012100999', 'Пени', 2)",
         })
        database->Exec(QString::fromUtf8(statement));
    database->Transaction().Commit();
    TSqlScript(database->Database()).ExecuteFile(SourcePath(QStringLiteral("db/reference/015-fee-xls-formats.sql")));
    FS = TFeeState{};
    FS.Region = QStringLiteral("46");
    DBName = database->Path();
    DBUser = QStringLiteral("SYSDBA");
    DBPassword = QStringLiteral("masterkey");
    OpenFeeData();
    return 0;
}
