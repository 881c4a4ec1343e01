// Filling the styled template fixtures/template.xlsx (made by LibreOffice from template.fods, see
// make-fixtures.sh): a merged title, column heads, a template row with two formulas, a total under a
// defined name, and a second sheet. The filled workbook must open in LibreOffice with the formulas'
// results, and every part the filling does not write must stay byte for byte.

#include "platform/sheet/CellReference.h"
#include "platform/sheet/XlsxReader.h"
#include "platform/sheet/XlsxTemplate.h"
#include "platform/testing/TestPaths.h"
#include "platform/zip/ZipArchive.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString Fixture()
{
    return SourcePath(QStringLiteral("platform/sheet/tests/fixtures/template.xlsx"));
}

QByteArray PartOf(const QString& fileName, const char* part)
{
    TZipArchive zip;
    zip.Open(fileName, TZipArchive::OpenMode::Read);
    return zip.ReadEntry(QLatin1String(part)).value_or(QByteArray("missing"));
}

// The first sheet as LibreOffice (with its default settings) computes and exports it, rows of
// comma-separated fields, texts in quotes.
QStringList OfficeCsv(const QTemporaryDir& folder, const QString& fileName)
{
    QProcess office;
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder.filePath("profile")).toString(),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                  QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), QStringLiteral("--outdir"),
                  folder.filePath("csv"), fileName});
    office.waitForFinished(240000);
    QFile csv(folder.filePath("csv/filled.csv"));
    if (!csv.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(csv.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}   // namespace

TEST(XlsxTemplate, FormulaReferencesMoveWithTheCopy)
{
    const struct
    {
        const char* Formula;
        int Rows;
        int Columns;
        const char* Moved;
    } cases[] = {
        {"B3*2", 5, 0, "B8*2"},
        {"IF(B3>$B$3,\"B3\",'Лист 1'!C3+Лист2!$D4)", 2, 0, "IF(B5>$B$3,\"B3\",'Лист 1'!C5+Лист2!$D6)"},
        {"SUM(C3:C$10)+LOG10(A1)+1E3+Итого1", 1, 1, "SUM(D4:D$10)+LOG10(B2)+1E3+Итого1"},
        {"A1+$A$1", -1, 0, "#REF!+$A$1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveFormulaReferences(QString::fromUtf8(c.Formula), c.Rows, c.Columns), QString::fromUtf8(c.Moved))
            << c.Formula;
}

TEST(XlsxTemplate, AThousandRowsKeepStylesMergesAndTheOtherSheet)
{
    QTemporaryDir folder;
    const QString filled = folder.filePath(QStringLiteral("filled.xlsx"));
    TXlsxTemplate book(Fixture());
    EXPECT_EQ(book.SheetNames(), (QStringList{QStringLiteral("Технологии"), QStringLiteral("Справочник")}));
    for (int i = 1; i <= 1000; ++i) {
        const int row = 2 + i;
        book.CopyRow(3, row);
        book.WriteText(row, 1, QStringLiteral("Технология %1").arg(i));
        book.WriteNumber(row, 2, i);
    }
    book.WriteText(QStringLiteral("заголовок"), QStringLiteral("Технологии <2025> & НДТ"));
    book.WriteFormula(QStringLiteral("Всего"), QStringLiteral("=SUM(C3:C1002)/2"));
    EXPECT_THROW(book.WriteNumber(QStringLiteral("Нет такого"), 1), ESheetError);
    book.Save(filled);

    // Parts that the filling does not write are the template's bytes.
    for (const char* part : {"xl/styles.xml", "xl/sharedStrings.xml", "xl/worksheets/sheet2.xml", "[Content_Types].xml"})
        EXPECT_EQ(PartOf(filled, part), PartOf(Fixture(), part)) << part;
    const QString before = QString::fromUtf8(PartOf(Fixture(), "xl/worksheets/sheet1.xml"));
    const QString after = QString::fromUtf8(PartOf(filled, "xl/worksheets/sheet1.xml"));
    const auto between = [](const QString& text, const char* from, const char* to) {
        const qsizetype start = text.indexOf(QLatin1String(from));
        return text.mid(start, text.indexOf(QLatin1String(to), start) - start);
    };
    EXPECT_EQ(between(after, "<worksheet", "<sheetData"), between(before, "<worksheet", "<sheetData").replace(
                                                               QStringLiteral("A1:E3"), QStringLiteral("A1:E1002")));
    EXPECT_EQ(between(after, "</sheetData>", "</worksheet>"), between(before, "</sheetData>", "</worksheet>"));
    EXPECT_TRUE(after.contains(QStringLiteral("<c r=\"B1002\" s=\"5\"><v>1000</v></c>")));
    EXPECT_TRUE(after.contains(QStringLiteral("<c r=\"C1002\" s=\"5\"><f>B1002*2</f></c>")));
    EXPECT_TRUE(after.contains(QStringLiteral("<f>IF(B1002&gt;$B$3,&quot;больше&quot;,&quot;-&quot;)</f>")));
    EXPECT_TRUE(QString::fromUtf8(PartOf(filled, "xl/workbook.xml")).contains(QStringLiteral("fullCalcOnLoad=\"1\"")));

    TWorkbook read;
    ReadXlsx(filled, read);
    EXPECT_EQ(read.Worksheets(1).CellText(1002, 1), QStringLiteral("Технология 1000"));
    EXPECT_EQ(read.Worksheets(1).CellText(1, 1), QStringLiteral("Технологии <2025> & НДТ"));

    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    const QStringList rows = OfficeCsv(folder, filled);
    ASSERT_EQ(rows.size(), 1002) << rows.join(QLatin1Char('\n')).left(2000).toStdString();
    EXPECT_EQ(rows[0], QStringLiteral("\"Технологии <2025> & НДТ\",,,,500500.00")) << rows[0].toStdString();
    EXPECT_EQ(rows[2], QStringLiteral("\"Технология 1\",1.00,2.00,\"-\",")) << rows[2].toStdString();
    EXPECT_EQ(rows[1001], QStringLiteral("\"Технология 1000\",1000.00,2000.00,\"больше\","));
}

TEST(XlsxTemplate, AMissingTemplateOrSheetIsTold)
{
    try {
        TXlsxTemplate book(QStringLiteral("/нет/шаблона.xlsx"));
        FAIL();
    } catch (const ESheetError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Отсутствует файл шаблона: /нет/шаблона.xlsx"));
    }
    TXlsxTemplate book(Fixture());
    EXPECT_THROW(book.SelectSheet(3), ESheetError);
    EXPECT_THROW(book.SelectSheet(QStringLiteral("Лист9")), ESheetError);
}
