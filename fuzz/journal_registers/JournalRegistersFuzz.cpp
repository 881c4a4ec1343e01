// Arbitrary bytes as a workbook of the journal's register loaders, read and written into an embedded
// database as the loader windows do: the state register of waste disposal objects (its objects and
// their waste links, then the links rebuilt), the federal waste catalogue (the codes the suite lacks
// added, the regional catalogue built from them) or a nature user's registration application (the
// nature user added with its region and official). The first byte chooses: odd, the text of the
// workbook's cells (fuzz/FuzzWorkbook.h), else the workbook file; divided by 2, modulo 3, the loader.
// The registers are emptied before each input. Any input must end in the registers, the readers'
// errors or a database error, never in a crash or a hang. corpus/ holds the sheets of the loaders'
// tests.

#include "modules/journal/core/ApplicationsLoading.h"
#include "modules/journal/core/DM.h"
#include "modules/journal/core/GroroLoading.h"
#include "modules/journal/core/WasteCatalogueLoading.h"

#include "platform/sheet/Workbook.h"
#include "platform/text/Exception.h"

#include "fuzz/FuzzWorkbook.h"
#include "fuzz/TattlerDatabase.h"

using namespace tattler;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    OpenTattlerData(argc, argv, QStringLiteral("0000001"), {"insert into B0002 (KOD, SNAZ, INN) values ('0000001', 'АО \"Завод\"', '7701000001')"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        for (const char* statement :
             {"delete from KLGRORO_WASTES", "delete from KLGRORO", "delete from KLOR", "delete from KLO786",
              "delete from SPRDOLJ", "delete from SPISOKKR", "delete from B0002 where KOD <> '0000001'",
              "insert into KLO786 (KTV, NAME) values ('73110001724', 'Отходы из жилищ несортированные')"})
            DM->ExecSql(QString::fromUtf8(statement));
    } catch (const Exception&) {
        std::abort();
    }
    const QByteArray rest = InputBytes(data + 1, size - 1);
    const QString path = data[0] % 2 ? WriteTextWorkbook(QStringLiteral("cells.xlsx"), rest)
                                     : WriteInputFile(QStringLiteral("register.xlsx"), rest);
    try {
        switch (data[0] / 2 % 3) {
        case 0: {
            TWorkbook book;
            book.Open(path);
            TGroroRegister staging;
            ReadGroroSheet(*DM, book.Worksheets(1), staging);
            WriteGroroRegister(*DM, staging, TRegisterChange::Inclusion);
            RebuildGroroLinks(*DM, staging);
            break;
        }
        case 1: {
            TWorkbook book;
            book.Open(path);
            QList<TCatalogueEntry> staging;
            ReadWasteCatalogue(*DM, book, true, staging);
            (void)LoadWasteCatalogue(*DM, staging);
            BuildNumberedRegionalCatalogue(*DM, staging, QStringLiteral("1000"), QStringLiteral("РККО"));
            break;
        }
        default: {
            QList<TApplicant> applicants;
            ReadApplication(path, applicants);
            QString message;
            (void)WriteApplicants(*DM, applicants, QStringLiteral("77"), message);
            break;
        }
        }
    } catch (const Exception&) {
    }
    return 0;
}
