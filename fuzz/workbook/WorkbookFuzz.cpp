// Opens arbitrary bytes as a workbook and reads the text of every used cell of every sheet. Any
// input must end in the readers' own error (ESheetError), never in a crash or a hang. The kind is
// told by the content, so one target serves .xls and .xlsx; corpus/ holds the two sample workbooks
// of the tests to start from.

#include "platform/sheet/Workbook.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("input"));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        TWorkbook book;
        book.Open(name);
        for (int number = 1; number <= book.SheetCount(); ++number) {
            const TWorksheet& sheet = book.Worksheets(number);
            for (int row = 1; row <= std::min(sheet.LastRow(), 1000); ++row)
                for (int column = 1; column <= std::min(sheet.LastColumn(), 100); ++column)
                    (void)sheet.CellText(row, column);
        }
        (void)book.ActiveSheet();
    } catch (const ESheetError&) {
    }
    return 0;
}
