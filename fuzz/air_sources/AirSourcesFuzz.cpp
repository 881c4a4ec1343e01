// Arbitrary bytes as a workbook of emission and release sources, read by a stored format (both kinds
// from one workbook: release sources on the first sheet, emission sources on the second) and written
// into a nature user's air inventory of an embedded database, emptied before each input, as the air
// sources loader does. An input whose first byte is odd is the text of the workbook's cells
// (fuzz/FuzzWorkbook.h); any other is the workbook file. Any input must end in an outcome, the
// readers' errors or a database error, never in a crash or a hang. corpus/ holds the sheets of the
// loader's tests.

#include "modules/journal/core/AirSourcesReading.h"
#include "modules/journal/core/AirSourcesWriting.h"
#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoadFormats.h"

#include "platform/text/Exception.h"

#include "fuzz/FuzzWorkbook.h"
#include "fuzz/TattlerDatabase.h"

using namespace tattler;

namespace {

QString Format;

}   // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    OpenTattlerData(argc, argv, QStringLiteral("0000011"), {"insert into B0002 (KOD, SNAZ, INN) values ('0000011', 'Котельная', '7701000001')",
                                  "insert into KLREG (KOD, NAME, TIP, LEV) values ('77', 'г. Москва', 2, 0)",
                                  "delete from PAYMENT_XLS_FORMATS"});
    // Release sources: A workshop, B its name, C number, D name, E hours a day, F a year, G pollutant,
    // H its name, I g/s, J t/year, K emission source, L count, M concentration; emission sources: A
    // number, B name, C type, D height, E area width, F volume.
    Format = QString::number(CreateLoadFormat(*DM, TFormatKind::AirSources));
    DM->ExecSql(QStringLiteral("update PAYMENT_XLS_RULES set MODE = 1, WORKSHEET = 1, \"ROW\" = 2, CNT = 2, COL = 2, "
                               "COL11 = 1, COL12 = 2, COL13 = 3, COL14 = 4, COL22 = 5, COL24 = 6, COL01 = 1, COL02 = 2, "
                               "COL03 = 3, COL04 = 4, COL05 = 5, COL06 = 6, COL07 = 7, COL08 = 8, COL09 = 9, COL10 = 10, "
                               "COL26 = 11, COL29 = 12, COL27 = 13 where IDM = ?"),
                {Format});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        for (const char* table : {"B0304", "B03011", "B0101P", "B0101", "KLOBOB", "B0100", "B0302"})
            DM->ExecSql(QStringLiteral("delete from ") + QLatin1String(table));
    } catch (const Exception&) {
        std::abort();
    }
    const QByteArray rest = InputBytes(data + 1, size - 1);
    const QString path = data[0] % 2 ? WriteTextWorkbook(QStringLiteral("cells.xlsx"), rest)
                                     : WriteInputFile(QStringLiteral("sources.xlsx"), rest);
    try {
        TAirSourceTables tables;
        if (LoadAirSourcesFile(*DM, path, Format, {QStringLiteral("0000011"), false, QStringLiteral("г. Москва")}, tables) !=
            TFormatLoadOutcome::Read)
            return 0;
        TAirWriting writing{QStringLiteral("0000011"), QStringLiteral("77")};
        (void)WriteAirSources(*DM, tables, writing, {});
    } catch (const Exception&) {
    }
    return 0;
}
