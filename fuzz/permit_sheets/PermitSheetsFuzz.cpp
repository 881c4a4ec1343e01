// Arbitrary bytes as a permit workbook, its permit and pollutant sheets read into the loader's tables
// and imported into an embedded database with the schema, a region and a pollutant, as the loader
// window does. An input whose first byte is odd is the text of the workbook's cells
// (fuzz/FuzzWorkbook.h); any other is the workbook file. The imported rows are deleted before each
// input. Any input must end in an import, the readers' errors or a database error, never in a crash
// or a hang. corpus/ holds the sheets of the loader's tests.

#include "modules/permitload/core/DM.h"
#include "modules/permitload/core/PermitLoader.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvMemoryData.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"

#include "fuzz/FuzzWorkbook.h"

#include <QCoreApplication>

using namespace permitload;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    static TempDatabase* database = new TempDatabase;
    for (const char* statement : {
             "insert into KLREG (KOD, NAME) values ('50', 'Московская область')",
             "insert into KLZAV (KDZV, NAMEK) values ('0303', 'Аммиак')",
         })
        database->Exec(QString::fromUtf8(statement));
    database->Transaction().Commit();
    DBName = database->Path();
    DBUser = database->Database().UserName;
    DBPassword = database->Database().Password;
    CreateDM();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        for (const char* table : {"NORMSPTABLE", "B0304", "B0302", "VSV", "RAZRVBR", "SPISOKKR", "B0002"})
            DM->ExecSql(QStringLiteral("delete from ") + QLatin1String(table));
        DM->MainTR.CommitRetaining();
    } catch (const Exception&) {
        std::abort();
    }
    const QByteArray rest = InputBytes(data + 1, size - 1);
    try {
        TWorkbook book;
        book.Open(data[0] % 2 ? WriteTextWorkbook(QStringLiteral("cells.xlsx"), rest)
                              : WriteInputFile(QStringLiteral("permits.xlsx"), rest));
        TkvMemoryData permits, pollutants;
        DefinePermitTable(permits);
        DefinePollutantTable(pollutants);
        permits.Open();
        pollutants.Open();
        for (int number = 1; number <= book.SheetCount(); ++number) {
            const TWorksheet& sheet = book.Worksheets(number);
            if (IsPermitSheet(sheet))
                ReadPermitSheet(sheet, permits, *DM);
            else if (IsPollutantSheet(sheet))
                ReadPollutantSheet(sheet, pollutants, *DM);
        }
        TStoredRows stored;
        ImportHeaders(*DM, permits, pollutants, stored);
    } catch (const Exception&) {
    }
    return 0;
}
