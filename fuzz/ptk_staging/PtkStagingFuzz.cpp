// Arbitrary bytes as the processing complex's exports, staged and transferred as the loader window
// does it, on an embedded database. The first byte chooses the files: the rest cut at zero bytes into
// the titles, the waste list and the waste lines, transferred by the waste list; the rest as the
// territory codes; or the rest as the text of the workbook's cells (fuzz/FuzzWorkbook.h), transferred
// by the workbook. Any input must end in staged rows or the readers' own errors, never in a crash or a
// hang.

#include "modules/waste/core/loaders/PtkStaging.h"

#include "platform/text/Exception.h"

#include "fuzz/FuzzPackages.h"
#include "fuzz/FuzzWorkbook.h"
#include "fuzz/WasteDatabase.h"

using namespace waste;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = InputBytes(data + 1, size - 1);
    try {
        EmptyPtkStaging();
        switch (data[0] % 3) {
        case 0: {
            const QList<QByteArray> files = InputParts(rest, 3);
            ReadPtkTitles(WriteInputFile(QStringLiteral("titles.txt"), files[0]));
            ReadPtkWasteList(WriteInputFile(QStringLiteral("wastes.txt"), files[1]));
            ReadPtkLines(WriteInputFile(QStringLiteral("lines.txt"), files[2]));
            TransferPtkReports(0, true);
            break;
        }
        case 1:
            ReadPtkOkatoCodes(WriteInputFile(QStringLiteral("okato.txt"), rest));
            break;
        default:
            if (ReadPtkWorkbook(WriteTextWorkbook(QStringLiteral("ptk.xlsx"), rest)))
                TransferPtkReports(1, true);
            break;
        }
    } catch (const Exception&) {
    }
    return 0;
}
