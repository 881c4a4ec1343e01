// Arbitrary bytes as an .xlsx template filled as the reports fill theirs: its sheets listed, cells
// written by row and column and by defined name, a row copied, the workbook saved. An input starting
// with a byte below 3 is one part (the sheet, the workbook, the workbook's relationships) put into a
// small valid workbook, so that mutations reach the XML past the zip layer; any other input is the
// whole file. Any input must end in the template's error (ESheetError), never in a crash or a hang.
// corpus/ holds the template of the tests and its parts.

#include "platform/sheet/XlsxTemplate.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/zip/ZipArchive.h"

#include "fuzz/FuzzInput.h"

namespace {

const char* const Parts[] = {"xl/worksheets/sheet1.xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels"};

QString TemplateWithPart(std::size_t part, const QByteArray& content)
{
    static const QByteArray base = [] {
        const QString path = InputFolder().filePath(QStringLiteral("base.xlsx"));
        TXlsxWriter writer(path);
        writer.AddSheet(QStringLiteral("Лист"));
        writer.WriteText(1, 1, QStringLiteral("заголовок"));
        writer.WriteNumber(3, 2, 12.5);
        writer.AddSheet(QStringLiteral("Справочник"));
        writer.Close();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const QString path = WriteInputFile(QStringLiteral("part.xlsx"), base);
    TZipArchive zip;
    zip.Open(path, TZipArchive::OpenMode::Update);
    zip.WriteEntry(QString::fromLatin1(Parts[part]), content, 0);
    zip.Close();
    return path;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = size > 0 && data[0] < std::size(Parts)
                             ? TemplateWithPart(data[0], InputBytes(data + 1, size - 1))
                             : WriteInputFile(QStringLiteral("input.xlsx"), InputBytes(data, size));
    try {
        TXlsxTemplate book(path);
        const QStringList names = book.SheetNames();
        book.SelectSheet(1);
        book.CopyRow(3, 4);
        book.WriteText(4, 1, QStringLiteral("Технология <1> & НДТ"));
        book.WriteNumber(4, 2, 1000);
        book.WriteFormula(4, 3, QStringLiteral("B4*2+'Лист 1'!C3"));
        if (names.size() > 1)
            book.SelectSheet(names.last());
        try {
            book.WriteFormula(QStringLiteral("Всего"), QStringLiteral("SUM(C3:C4)"));
        } catch (const ESheetError&) {   // a name the workbook does not define
        }
        book.Save(InputFolder().filePath(QStringLiteral("filled.xlsx")));
    } catch (const ESheetError&) {
    }
    return 0;
}
