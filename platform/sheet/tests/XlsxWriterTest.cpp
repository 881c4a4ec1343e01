#include "platform/sheet/XlsxWriter.h"
#include "platform/zip/ZipArchive.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void WriteSample(const QString& fileName)
{
    TXlsxWriter writer(fileName);
    EXPECT_EQ(writer.AddSheet(QStringLiteral("Сводка")), 1);
    const TCellFormat heading{QString(), true, true, true};
    writer.WriteText(1, 1, QStringLiteral("Природопользователь"), heading);
    writer.WriteText(1, 2, QStringLiteral("Сумма, руб."), heading);
    writer.WriteText(1, 3, QStringLiteral("Дата"), heading);
    writer.WriteText(2, 1, QStringLiteral("ООО «Северная ТЭЦ» & Ко <цех 2>"));
    writer.WriteNumber(2, 2, 1234.5, TCellFormat{QStringLiteral("#,##0.00")});
    writer.WriteDate(2, 3, QDate(2024, 12, 31));
    writer.WriteText(3, 1, QStringLiteral("строка 1\nстрока 2"));
    writer.WriteNumber(3, 2, -17);
    writer.WriteDate(3, 3, QDateTime(QDate(2025, 1, 9), QTime(16, 45)), TCellFormat{QStringLiteral("dd.mm.yyyy hh:mm")});
    writer.WriteNumber(4, 2, 0.1 + 0.2);
    writer.MergeCells(TCellRange{5, 1, 5, 3}, QStringLiteral("Итого"), TCellFormat{QString(), true});
    writer.SetColumnWidth(1, 1, 40);
    writer.SetColumnWidth(2, 3, 14);
    EXPECT_EQ(writer.AddSheet(QStringLiteral("Лист 2")), 2);
    writer.WriteText(2, 2, QStringLiteral("второй лист"));
    writer.SetActiveSheet(2);
    writer.Close();
}

void ExpectSample(const TWorkbook& book)
{
    ASSERT_EQ(book.SheetCount(), 2);
    EXPECT_EQ(book.ActiveSheetNumber(), 2);
    const TWorksheet& sheet = book.Worksheets(1);
    EXPECT_EQ(sheet.Name(), QStringLiteral("Сводка"));
    const QStringList expected[] = {
        {QStringLiteral("Природопользователь"), QStringLiteral("Сумма, руб."), QStringLiteral("Дата")},
        {QStringLiteral("ООО «Северная ТЭЦ» & Ко <цех 2>"), QStringLiteral("1234,5"), QStringLiteral("31.12.2024")},
        {QStringLiteral("строка 1\nстрока 2"), QStringLiteral("-17"), QStringLiteral("09.01.2025 16:45:00")},
        {QString(), QStringLiteral("0,3"), QString()},
        {QStringLiteral("Итого"), QString(), QString()},
    };
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(sheet.CellText(row, column).toStdString(), expected[row - 1][column - 1].toStdString())
                << "row " << row << ", column " << column;
    EXPECT_EQ(sheet.Cell(2, 3).kind, TSheetCell::Kind::Date);
    EXPECT_EQ(sheet.LastRow(), 5);
    EXPECT_EQ(sheet.MergedCells(), (QList<TCellRange>{TCellRange{5, 1, 5, 3}}));
    EXPECT_EQ(book.Worksheets(2).CellText(2, 2), QStringLiteral("второй лист"));
}

} // namespace

TEST(XlsxWriter, WrittenWorkbookReadsBackTheSame)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("выгрузка.xlsx"));
    WriteSample(fileName);
    TWorkbook book;
    book.Open(fileName);
    ExpectSample(book);

    // The widths are in the sheet's column list (the library adds the padding Excel adds).
    TZipArchive zip;
    zip.Open(fileName, TZipArchive::OpenMode::Read);
    const QByteArray sheet = zip.ReadEntry(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray());
    EXPECT_TRUE(sheet.contains("<col min=\"1\" max=\"1\" width=\"40.")) << sheet.left(800).toStdString();
    EXPECT_TRUE(sheet.contains("<col min=\"2\" max=\"3\" width=\"14.")) << sheet.left(800).toStdString();
}

TEST(XlsxWriter, LibreOfficeConvertsTheWrittenWorkbook)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the headless conversion is not checked";
    QTemporaryDir dir;
    WriteSample(dir.filePath(QStringLiteral("sample.xlsx")));

    // Converted to .xls by a LibreOffice of its own profile, then read back through the other reader.
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(office, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("xls"),
                           QStringLiteral("--outdir"), dir.path(), dir.filePath(QStringLiteral("sample.xlsx"))});
    ASSERT_TRUE(process.waitForFinished(180000)) << "LibreOffice did not finish";
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("sample.xls"))))
        << process.readAllStandardOutput().toStdString() << process.readAllStandardError().toStdString();
    TWorkbook book;
    book.Open(dir.filePath(QStringLiteral("sample.xls")));
    ExpectSample(book);
}

TEST(XlsxWriter, RefusesWhatTheFormatCannotHold)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("ошибки.xlsx"));
    {
        TXlsxWriter writer(fileName);
        EXPECT_THROW(writer.WriteText(1, 1, QStringLiteral("нет листа")), ESheetError);
        EXPECT_THROW(writer.AddSheet(QStringLiteral("Лист [1]")), ESheetError);
        EXPECT_THROW(writer.AddSheet(QString(32, QLatin1Char('x'))), ESheetError);
        writer.AddSheet(QStringLiteral("Лист"));
        EXPECT_THROW(writer.AddSheet(QStringLiteral("лист")), ESheetError);
        EXPECT_THROW(writer.WriteNumber(0, 1, 1), ESheetError);
        EXPECT_THROW(writer.WriteNumber(1, 20000, 1), ESheetError);
        EXPECT_THROW(writer.SetActiveSheet(2), ESheetError);
        // Dropped without Close: nothing is written.
    }
    EXPECT_FALSE(QFile::exists(fileName));

    const QString unwritable = dir.filePath(QStringLiteral("нет/папки.xlsx"));
    TXlsxWriter writer(unwritable);
    writer.AddSheet(QStringLiteral("Лист"));
    try {
        writer.Close();
        FAIL() << "no error for a folder that does not exist";
    } catch (const ESheetError& e) {
        EXPECT_TRUE(e.Message.contains(unwritable)) << e.what();
    }
    EXPECT_FALSE(QFile::exists(unwritable));
}
