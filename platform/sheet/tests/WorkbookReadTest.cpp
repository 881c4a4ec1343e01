// Reading the sample workbook in both file kinds. fixtures/workbook.xls and fixtures/workbook.xlsx
// were made by LibreOffice (headless) from fixtures/workbook.fods with fixtures/make-fixtures.sh, so
// they are what a spreadsheet program writes, formula values included.

#include "platform/sheet/Workbook.h"
#include "platform/sheet/testing/XlsTestWriter.h"
#include "platform/testing/TestPaths.h"
#include "platform/zip/ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Fixture(const char* name)
{
    return SourcePath(QStringLiteral("platform/sheet/tests/fixtures/") + QLatin1String(name));
}

class SampleWorkbook : public testing::TestWithParam<const char*>
{
};

TEST_P(SampleWorkbook, EachCellReadsAsTheSpreadsheetShowsIt)
{
    TWorkbook book;
    book.Open(Fixture(GetParam()));
    ASSERT_EQ(book.SheetCount(), 3);
    const TWorksheet& sheet = book.Worksheets(1);
    EXPECT_EQ(sheet.Name(), QStringLiteral("Выбросы"));

    struct Expected
    {
        const char* cell;
        int row;
        int column;
        QString text;
    };
    const Expected cells[] = {
        {"text", 1, 1, QStringLiteral("Наименование")},
        {"Cyrillic text with signs", 2, 1, QStringLiteral("Котельная №1")},
        {"integer", 2, 2, QStringLiteral("12")},
        {"fraction", 2, 3, QStringLiteral("2,5")},
        {"date", 2, 4, QStringLiteral("15.03.2024")},
        {"formula", 2, 5, QStringLiteral("30")},
        {"time", 2, 6, QStringLiteral("8:30:00")},
        {"quotes", 3, 1, QStringLiteral("Цех «Литейный»")},
        {"negative integer", 3, 2, QStringLiteral("-7")},
        {"fraction with a fixed format", 3, 3, QStringLiteral("0,125")},
        {"date and time", 3, 4, QStringLiteral("31.12.2023 14:30:00")},
        {"negative formula", 3, 5, QStringLiteral("-6")},
        {"merged cell", 4, 1, QStringLiteral("Итого по предприятию")},
        {"covered by the merge", 4, 2, QString()},
        {"leap day", 4, 4, QStringLiteral("29.02.2000")},
        {"sum", 4, 5, QStringLiteral("24")},
        {"digits as text", 5, 1, QStringLiteral("007")},
        {"large fraction", 5, 2, QStringLiteral("1234567,89")},
        {"formula giving text", 5, 3, QStringLiteral("Котельная №1!")},
        {"formula giving an error", 5, 4, QStringLiteral("#DIV/0!")},
        {"formula giving a truth value", 5, 5, QStringLiteral("ИСТИНА")},
        {"large integer", 5, 6, QStringLiteral("100000000")},
        {"empty", 6, 1, QString()},
        {"beyond the used area", 70000, 300, QString()},
    };
    for (const Expected& expected : cells)
        EXPECT_EQ(sheet.CellText(expected.row, expected.column), expected.text) << expected.cell;

    EXPECT_EQ(sheet.Cell(2, 4).Value(), QVariant(QDate(2024, 3, 15)));
    EXPECT_EQ(sheet.Cell(2, 2).kind, TSheetCell::Kind::Number);
    EXPECT_EQ(sheet.LastRow(), 5);
    EXPECT_EQ(sheet.LastColumn(), 6);
    EXPECT_EQ(sheet.MergedCells(), (QList<TCellRange>{TCellRange{4, 1, 4, 3}}));
}

TEST_P(SampleWorkbook, SheetsByNumberAndName)
{
    TWorkbook book;
    book.Open(Fixture(GetParam()));
    EXPECT_EQ(book.Worksheets(2).Name(), QStringLiteral("Лист 2 (данные)"));
    EXPECT_EQ(book.Worksheets(2).CellText(3, 2), QStringLiteral("Код ЗВ"));
    EXPECT_EQ(book.Worksheets(2).LastRow(), 3);
    EXPECT_EQ(book.Worksheets(3).LastRow(), 0);
    EXPECT_EQ(book.SheetByName(QStringLiteral("лист 2 (ДАННЫЕ)")), &book.Worksheets(2));
    EXPECT_EQ(book.SheetByName(QStringLiteral("Нет такого")), nullptr);
    EXPECT_EQ(book.ActiveSheetNumber(), 2);
    EXPECT_EQ(&book.ActiveSheet(), &book.Worksheets(2));
    try {
        book.Worksheets(4);
        FAIL() << "no error for a missing sheet";
    } catch (const ESheetError& e) {
        EXPECT_TRUE(e.Message.contains(QStringLiteral("нет листа № 4"))) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SampleWorkbook, testing::Values("workbook.xls", "workbook.xlsx"));

QByteArray FixtureBytes(const char* name)
{
    QFile file(Fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sample .xlsx with one part replaced.
QByteArray XlsxWithPart(const QTemporaryDir& dir, const QString& part, const QByteArray& content)
{
    const QString name = dir.filePath(QStringLiteral("part.xlsx"));
    QFile::remove(name);
    QFile::copy(Fixture("workbook.xlsx"), name);
    TZipArchive zip;
    zip.Open(name, TZipArchive::OpenMode::Update);
    zip.WriteEntry(part, content);
    zip.Close();
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray DimensionsRecord(quint32 rowsEnd, quint16 columnsEnd)
{
    QByteArray record("\x00\x02\x0E\x00", 4);
    record += QByteArray(4, '\0');
    for (int i = 0; i < 4; ++i)
        record += char(rowsEnd >> (8 * i));
    record += QByteArray(2, '\0');
    record += char(columnsEnd & 0xFF);
    record += char(columnsEnd >> 8);
    record += QByteArray(2, '\0');
    return record;
}

// A written .xls of one empty sheet whose DIMENSIONS record is replaced by the given records; the
// sheet's end follows them, in the stream's padding.
QByteArray XlsWithDimensions(const QTemporaryDir& dir, const QByteArray& records)
{
    const QString name = dir.filePath(QStringLiteral("dimensions.xls"));
    if (!WriteXlsWorkbook(name, {{QStringLiteral("Лист1"), {}}}))
        return QByteArray();
    QFile file(name);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const qsizetype at = bytes.indexOf(DimensionsRecord(0, 0));
    if (at < 0)
        return QByteArray();
    bytes.replace(at, records.size() + 4, records + QByteArray("\x0A\x00\x00\x00", 4));
    return bytes;
}

TEST(Workbook, DamagedFilesAreRefusedNamingTheFile)
{
    QTemporaryDir dir;
    const QByteArray xls = FixtureBytes("workbook.xls");
    const QByteArray xlsx = FixtureBytes("workbook.xlsx");
    const QByteArray dimensions = DimensionsRecord(2, 2);
    QByteArray badSectorSize = xls;
    badSectorSize[0x1E] = 10;
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"not a workbook", "ИНН;КПП\r\n", QStringLiteral("не является книгой Excel")},
        {"empty file", QByteArray(), QStringLiteral("не является книгой Excel")},
        {"truncated .xls", xls.left(xls.size() / 2), QStringLiteral("повреждена")},
        {"bad sector size", badSectorSize, QStringLiteral("повреждена")},
        {"sheet larger than the format's", XlsWithDimensions(dir, DimensionsRecord(65537, 2)),
         QStringLiteral("размеры листа больше допустимых: 65537 строк, 2 столбцов")},
        {"second DIMENSIONS of 2^24 cells and more",
         XlsWithDimensions(dir, dimensions + DimensionsRecord(65536, 257)),
         QStringLiteral("размеры листа больше допустимых: 65536 строк, 257 столбцов")},
        {"second DIMENSIONS", XlsWithDimensions(dir, dimensions + dimensions),
         QStringLiteral("размеры листа заданы дважды")},
        {"truncated .xlsx", xlsx.left(xlsx.size() / 2), QStringLiteral("повреждена")},
        {"sheet not well-formed",
         XlsxWithPart(dir, QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet><sheetData><row r=\"1\">"),
         QStringLiteral("ошибка XML в части xl/worksheets/sheet1.xml")},
        {"shared string out of range",
         XlsxWithPart(dir, QStringLiteral("xl/worksheets/sheet1.xml"),
                      "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>99</v></c></row></sheetData></worksheet>"),
         QStringLiteral("нет строки № 99")},
        {"bad cell reference",
         XlsxWithPart(dir, QStringLiteral("xl/worksheets/sheet1.xml"),
                      "<worksheet><sheetData><row><c r=\"A0\"><v>1</v></c></row></sheetData></worksheet>"),
         QStringLiteral("неверная ссылка на ячейку A0")},
        {"no workbook part", XlsxWithPart(dir, QStringLiteral("xl/workbook.xml"), "<workbook><sheets><sheet name=\"Лист1\" r:id=\"rId9\" xmlns:r=\"urn:r\"/></sheets></workbook>"),
         QStringLiteral("нет части листа Лист1")},
    };
    for (const Case& c : cases) {
        const QString name = dir.filePath(QStringLiteral("книга.xls"));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        TWorkbook book;
        try {
            book.Open(name);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ESheetError& e) {
            EXPECT_TRUE(e.Message.contains(name) && e.Message.contains(c.message)) << c.what << ": " << e.what();
        }
    }
    TWorkbook book;
    EXPECT_THROW(book.Open(dir.filePath(QStringLiteral("нет.xlsx"))), ESheetError);
}

} // namespace
