// Arbitrary bytes as a classifier file of the journal's loaders, read as they read it before writing
// anything: the first byte chooses (modulo 8) the OKATO text, the OKTMO text, one of the four TN VED
// texts (sections, groups, positions, subpositions), or a workbook, as the text of its cells
// (fuzz/FuzzWorkbook.h) or as the file, read (by the first byte divided by 8, modulo 7) for one of
// the five commodity classifiers or as the TN VED and OKPD 2 recoding table of either direction. Any
// input must end in entries or the workbook's error, never in a crash or a hang. corpus/ holds the
// lines and sheets of the loaders' tests.

#include "modules/journal/core/CommodityClassifiers.h"
#include "modules/journal/core/CommodityRecoding.h"
#include "modules/journal/core/TerritoryLoaders.h"

#include "platform/sheet/Workbook.h"

#include "fuzz/FuzzWorkbook.h"

using namespace tattler;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = InputBytes(data + 1, size - 1);
    const int kind = data[0] % 8;
    if (kind < 6) {
        const QStringList lines = ReadWin1251Lines(WriteInputFile(QStringLiteral("classifier.txt"), rest));
        if (kind == 0)
            for (const QString& line : lines)
                (void)ReadOkatoLine(line);
        else if (kind == 1)
            (void)ReadOktmoLines(lines, [](const QString&) { return QStringLiteral("0"); });
        else
            (void)ReadTnvedLines(TTnvedKind(kind - 2), lines, [](const QString&) { return QStringLiteral("01"); });
        return 0;
    }
    try {
        TWorkbook book;
        book.Open(kind == 6 ? WriteTextWorkbook(QStringLiteral("cells.xlsx"), rest)
                            : WriteInputFile(QStringLiteral("classifier.xlsx"), rest));
        const int classifier = data[0] / 8 % 7;
        if (classifier < 5) {
            QList<TCommodityEntry> staging;
            ReadCommodities(book, TCommodityClassifier(classifier + 1), staging);
        } else {
            QList<TRecodingEntry> staging;
            ReadRecoding(book, TRecodingDirection(classifier - 5), staging);
        }
    } catch (const ESheetError&) {
    }
    return 0;
}
