/*
 * Checks pictures in cells from loading through storing and reading back to printing. The first
 * test loads small image files into a sheet, sends the sheet through its stored template and
 * compares the pictures cell by cell. The second draws two charts from a data set, puts them into
 * cells as SVG files and prints the read-back sheet, first to the preview and then to a PDF file.
 * The output is judged by its colours and by the inflated PDF content.
 */
#include "report/grid/CellPicture.h"
#include "PrintedPages.h"
#include "TemplateReader.h"

#include "platform/chart/Chart.h"
#include "platform/chart/testing/StatementChart.h"
#include "platform/gfx/testing/InkBox.h"
#include "platform/zip/Zlib.h"
#include "shared/data/kvMemoryData.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kSquareSvg =
    "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" "
    "viewBox=\"0 0 40 20\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\"#0000ff\"/></svg>";

// A failed assertion leaves this helper, not the calling test. The file is closed, and so written
// out, when it goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A sheet read back from the template the sheet stores.
std::unique_ptr<TTestSheet> StoredAndRead(TTestSheet& sheet, TTestOwner& owner, TTestOwner& readOwner)
{
    const QStringList stored = StoreSheet(sheet, owner);
    // The new sheet is built on readOwner, so that must outlive the returned sheet. The resolution
    // is copied before reading, so both sheets work at the same pixels per inch.
    auto read = std::make_unique<TTestSheet>(&readOwner);
    read->Page.PixelsPerInch = sheet.Page.PixelsPerInch;
    ReadTemplate(*read, readOwner, TemplateText(stored));
    return read;
}

// The content streams of a PDF file, inflated.
QByteArray PdfContent(const QString& fileName)
{
    QFile file(fileName);
    // An empty result makes the caller's checks on the content fail.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    QByteArray content;
    static const QRegularExpression streams("stream\r?\n");
    // Latin-1 turns each byte into one character, so an offset found in the string is also the
    // offset in the bytes.
    for (auto match = streams.globalMatch(QString::fromLatin1(pdf)); match.hasNext();) {
        const qsizetype start = match.next().capturedEnd();
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end > start)
            content += ZlibInflate(QByteArrayView(pdf).sliced(start, end - start));
    }
    return content;
}

// Black, grey and white have saturation 0 and do not count, so black lines and text cannot make an
// empty chart pass.
int ColouredPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).hsvSaturation() > 100;
    return count;
}

} // namespace

TEST(CellPicture, PngAndSvgLoadInCellsAndSurviveTheTemplate)
{
    QTemporaryDir folder;
    const QByteArray png = EncodedImage(QSize(30, 20), Qt::red, "PNG");
    WriteFile(folder.filePath("chart.png"), png);
    WriteFile(folder.filePath("chart.svg"), kSquareSvg);

    TTestOwner owner;
    TTestSheet sheet(&owner);
    sheet.SetColCount(4);
    sheet.SetRowCount(4);
    TCellProp* raster = sheet.GetCellProp(1, 1);
    raster->LoadPicture(folder.filePath("chart.png"));
    TCellProp* vector = sheet.GetCellProp(2, 3);
    vector->LoadPicture(folder.filePath("chart.svg"));
    vector->SetStretch(true);
    vector->SetTransparent(true);
    TCellProp* buffered = sheet.GetCellProp(3, 2);
    buffered->LoadPictureText(png);   // bytes that are no "BM" bitmap load as a metafile

    // The same PNG becomes a bitmap when loaded from the file and a metafile when given as text,
    // yet both are decoded to 30 x 20. The SVG has no decoded image, so its size of 40 x 20 is
    // taken from its data.
    EXPECT_EQ(raster->Picture()->Kind, ptBitmap);
    EXPECT_EQ(raster->Picture()->Image.size(), QSize(30, 20));
    EXPECT_EQ(vector->Picture()->Kind, ptMetafile);
    EXPECT_TRUE(vector->Picture()->Image.isNull());
    EXPECT_EQ(VectorPictureSize(vector->Picture()->Data), QSizeF(40, 20));
    EXPECT_EQ(buffered->Picture()->Kind, ptMetafile);
    EXPECT_EQ(buffered->Picture()->Image.size(), QSize(30, 20));

    const QStringList stored = StoreSheet(sheet, owner);
    // SVG is stored under the type emf. The other metafile cell has neither flag, so the pattern
    // must match one line.
    EXPECT_TRUE(stored.filter(QStringLiteral("<img type=\"emf\" stretch=\"true\" transparent=\"true\" >")).size() == 1);
    TTestOwner readOwner;
    auto read = StoredAndRead(sheet, owner, readOwner);
    for (auto [col, row] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 2}}) {
        const TCellProp* before = sheet.FindCellProp(col, row);
        const TCellProp* after = read->FindCellProp(col, row);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->Picture()->Kind, before->Picture()->Kind);
        // The bytes themselves must come back unchanged, not just the kind and size.
        EXPECT_EQ(after->Picture()->Data, before->Picture()->Data);
        EXPECT_EQ(after->Picture()->Image.size(), before->Picture()->Image.size());
    }
    EXPECT_TRUE(read->FindCellProp(2, 3)->GetStretch());
    EXPECT_TRUE(read->FindCellProp(2, 3)->GetTransparent());

    // files of other kinds and damaged SVG leave the cell without a drawable picture
    TCellProp* other = sheet.GetCellProp(1, 3);
    WriteFile(folder.filePath("notes.txt"), "text");
    other->LoadPicture(folder.filePath("notes.txt"));
    EXPECT_FALSE(other->Picture() && other->Picture()->HasGraphic());
    EXPECT_TRUE(VectorPictureSize("<svg><rect").isEmpty());
}

// A report with the charts of an emission statement: its data in an in-memory data set, a bar and a
// pie chart written as SVG for the cells, the template stored and read back, then printed. Saved as
// a picture of the printed page when VESTRA_CHART_REPORT_SCREENSHOT names a file.
TEST(CellPicture, ChartsOverInMemoryDataPrintInTheReport)
{
    // The fields are defined before Open, each record is written between Append and Post, and the
    // chart picks them up at RefreshData.
    TkvMemoryData statement;
    statement.FieldDefs().Add(QStringLiteral("KDZV"), ftString, 10);
    statement.FieldDefs().Add(QStringLiteral("MOG"), ftFloat);
    statement.Open();
    const std::vector<std::pair<QString, double>> rows{
        {"0301", 12.75}, {"0330", 8.4}, {"0337", 5.125}, {"0703", 2.3}, {"2908", 0.61}, {"0316", 0.05}};
    for (const auto& [code, value] : rows) {
        statement.Append();
        statement.FieldByName(QStringLiteral("KDZV"))->SetAsString(code);
        statement.FieldByName(QStringLiteral("MOG"))->SetAsFloat(value);
        statement.Post();
    }

    TChart chart;
    SetUpStatementChart(chart, &statement);
    // The casts rely on SetUpStatementChart adding the bars first and the pie second.
    auto* bar = static_cast<TBarSeries*>(chart.Series(0));
    auto* pie = static_cast<TPieSeries*>(chart.Series(1));
    bar->Gradient = true;
    bar->Marks = {true, TSeriesMarksStyle::smsPercent};
    chart.RefreshData();
    // Six rows give six bars, but the pie has four slices for the larger values and one for 0.61
    // and 0.05 together.
    ASSERT_EQ(bar->Count(), 6);
    ASSERT_EQ(pie->Slices().size(), 5u);   // 2908 and 0316 join "Прочие"

    // both render to PNG headless, drawing every bar and slice in colour, and to SVG for the cells
    QTemporaryDir folder;
    // One series is switched on at a time, so file 0 holds the bars and file 1 the pie. The SVG
    // size of 660 x 400 is that of the cells below.
    for (int shown : {0, 1}) {
        chart.Series(0)->Active = shown == 0;
        chart.Series(1)->Active = shown == 1;
        QImage image;
        ASSERT_TRUE(image.loadFromData(chart.ToPng(QSize(480, 320)), "PNG"));
        EXPECT_GT(ColouredPixels(image), 10000);
        ASSERT_TRUE(chart.SaveToFile(folder.filePath(QStringLiteral("_chart%1.svg").arg(shown)), QSize(660, 400)));
    }

    TTestOwner owner;
    TTestSheet sheet(&owner);
    // The counts include the header at index 0, so the charts in column 2, rows 3 and 4, take the
    // last data column and the last two rows.
    sheet.SetColCount(3);
    sheet.SetRowCount(5);
    sheet.SetColWidth(1, 20);
    sheet.SetColWidth(2, 660);
    sheet.SetRowHeight(1, 30);
    sheet.SetRowHeight(2, 10);
    sheet.SetRowHeight(3, 400);
    sheet.SetRowHeight(4, 400);
    for (int shown : {0, 1}) {
        TCellProp* cell = sheet.GetCellProp(2, 3 + shown);
        cell->LoadPicture(folder.filePath(QStringLiteral("_chart%1.svg").arg(shown)));
        cell->SetStretch(true);
        cell->SetTransparent(true);
    }
    TTestOwner readOwner;
    auto report = StoredAndRead(sheet, owner, readOwner);
    report->PrintEngine = std::make_unique<TRepPrinter>();
    TRepPrinter& engine = *report->PrintEngine;

    // into the preview's page store: the charts fill their cells
    engine.SetPrintTarget(TRepPrinter::ptPreview);
    report->PrintGrid();
    ASSERT_EQ(engine.PageCount(), 1);
    const QImage page = RenderPage(*engine.GetPagePicture(1)).convertToFormat(QImage::Format_RGB32);
    // Each of the first five palette colours must cover more than 100 pixels of the printed page.
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(CountColor(page, page.rect(), ChartPaletteColor(i)), 100) << i;
    const QString screenshot = qEnvironmentVariable("VESTRA_CHART_REPORT_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        // The page is cut to its ink with 20 pixels around it and scaled to a width of 760.
        const QRect ink = InkBox(page);
        EXPECT_TRUE(page.copy(ink.adjusted(-20, -20, 20, 20)).scaledToWidth(760, Qt::SmoothTransformation).save(screenshot));
    }

    // into a PDF file: one page whose drawing holds the bars' colours as vector fills
    engine.ResetEngine();
    engine.SetPrintTarget(TRepPrinter::ptPrinter);
    engine.OutputFileName = folder.filePath(QStringLiteral("report.pdf"));
    report->PrintGrid();
    EXPECT_EQ(PdfPageCount(engine.OutputFileName), 1);
    const QByteArray content = PdfContent(engine.OutputFileName);
    // The operator re adds a rectangle to the path in a PDF content stream.
    EXPECT_TRUE(content.contains(" re")) << "filled shapes";
    EXPECT_GT(content.size(), 20000);
}
