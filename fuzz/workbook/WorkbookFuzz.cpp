// Opens arbitrary bytes as a workbook and reads the text of every used cell of every sheet. Any
// input must end in the readers' own error (ESheetError), never in a crash or a hang.
// An input starting with a byte below 5 is one XML part of an .xlsx package (sheet, shared strings,
// styles, workbook, the workbook's relationships) put into a small valid package, so that the
// mutations reach the XML readers past the zip layer; any other input is the whole file, whose kind
// (.xls or .xlsx) the content tells. corpus/ holds the two sample workbooks of the tests and parts
// of the sample .xlsx.

#include "platform/sheet/XlsxWriter.h"
#include "platform/zip/ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const char* const Parts[] = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml", "xl/workbook.xml",
                             "xl/_rels/workbook.xml.rels"};

QByteArray PackageWithPart(const QTemporaryDir& dir, int part, const QByteArray& content)
{
    static const QByteArray base = [&] {
        const QString name = dir.filePath(QStringLiteral("base.xlsx"));
        TXlsxWriter writer(name);
        writer.AddSheet(QStringLiteral("Лист"));
        writer.WriteText(1, 1, QStringLiteral("текст"));
        writer.WriteDate(1, 2, QDate(2024, 3, 15));
        writer.Close();
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const QString name = dir.filePath(QStringLiteral("part.xlsx"));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QByteArray();
        file.write(base);
    }
    TZipArchive zip;
    zip.Open(name, TZipArchive::OpenMode::Update);
    zip.WriteEntry(QString::fromLatin1(Parts[part]), content, 0);
    zip.Close();
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size > 0 && data[0] < std::size(Parts))
        bytes = PackageWithPart(dir, data[0], bytes.mid(1));
    const QString name = dir.filePath(QStringLiteral("input"));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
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
