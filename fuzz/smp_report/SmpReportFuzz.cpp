// Arbitrary bytes as a small business waste report read into the loader's in-memory tables as the
// loader window reads it (new rows take their ids from an embedded database). The first byte chooses
// the file: the rest as an XML packet, as a workbook file, or as the text of a workbook's cells
// (fuzz/FuzzWorkbook.h). Any input must end in rows or the readers' own errors, never in a crash or a
// hang.

#include "modules/waste/core/loaders/SmpReaders.h"
#include "modules/waste/core/loaders/SmpTables.h"

#include "platform/text/Exception.h"

#include "fuzz/FuzzWorkbook.h"
#include "fuzz/WasteDatabase.h"

using namespace waste;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = InputBytes(data + 1, size - 1);
    TSmpTables tables;
    try {
        switch (data[0] % 3) {
        case 0:
            LoadSmpFromXml(tables, WriteInputFile(QStringLiteral("report.xml"), rest));
            break;
        case 1:
            (void)LoadSmpFromWorkbook(tables, WriteInputFile(QStringLiteral("report.xlsx"), rest));
            break;
        default:
            (void)LoadSmpFromWorkbook(tables, WriteTextWorkbook(QStringLiteral("cells.xlsx"), rest));
            break;
        }
    } catch (const Exception&) {
    }
    return 0;
}
