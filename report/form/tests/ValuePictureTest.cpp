// "Рисунок" on a data field: the cell shows the picture file the field names, its row grows to the
// picture within the page, and a value naming no file leaves the cell empty.

#include "report/form/DocRepForm.h"
#include "report/form/ValuePicture.h"

#include "shared/data/CoverDataSet.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/testing/PdfText.h"
#include "platform/text/Encoding.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Row 1 a heading, row 2 a detail cell applying the picture function to P1.
QString PictureTemplate()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>\n<repcore Version=\"6\"><DesignReport>"
                          "<Styles></Styles><Sheet><DesReportGrid><ReportTitle>Схема</ReportTitle><ColCount>2</ColCount>"
                          "<RowCount>3</RowCount><Cols><col N=\"1\" W=\"600\"/></Cols><Rows><row N=\"0\" H=\"20\"></row>"
                          "<row N=\"1\" H=\"24\"><cell c=\"1\" ID=\"-1\"><t>Схема</t></cell></row>"
                          "<row N=\"2\" H=\"20\"><item Type=\"Detail\"/><cell c=\"1\" ID=\"-1\"><t>P1</t><extProp><prop "
                          "field=\"P1\" tableID=\"1\" type=\"6\" func=\"68\"/></extProp></cell></row></Rows><DataSetList>"
                          "<DataSet><ID>1</ID><query><![CDATA[DS1]]></query><item><property Status=\"ForSelect\" /></item>"
                          "</DataSet></DataSetList></DesReportGrid></Sheet></DesignReport></repcore>");
}

TkvMemoryData* PictureRows(const QStringList& values)
{
    auto* data = new TkvMemoryData;
    data->FieldDefs().Add(QStringLiteral("P1"), ftString, 500);
    data->Open();
    for (const QString& value : values) {
        data->Append();
        data->Fields()[0]->SetAsString(value);
        data->Post();
    }
    data->First();
    return data;
}

// The PDF of the template over the rows, and the number of images it holds.
int PrintedImages(QTemporaryDir& folder, const QStringList& values, QStringList& lines)
{
    const QString templatePath = folder.filePath(QStringLiteral("template.xml"));
    QFile file(templatePath);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write(ToWin1251(PictureTemplate()));
    file.close();
    TDocRepForm form;
    form.QueryCallback = [&form, &values](const QString&, int id, int) {
        form.AddDataSet(std::make_unique<TCoverDataSet>(PictureRows(values), id, true));
    };
    if (!form.LoadFile(templatePath, -1))
        return -1;
    form.PrintOutputFile = folder.filePath(QStringLiteral("report.pdf"));
    form.PrintAll();
    lines = PdfTextLines(form.PrintOutputFile);
    QFile pdf(form.PrintOutputFile);
    return pdf.open(QIODevice::ReadOnly) ? static_cast<int>(pdf.readAll().count("/Subtype /Image")) : -1;
}

}   // namespace

TEST(ValuePicture, TheFieldsPictureFilesPrintInPlaceOfTheirNames)
{
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("page1.png"));
    QImage image(800, 1000, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(page, "PNG"));
    QStringList lines;
    EXPECT_EQ(PrintedImages(folder, {page, page}, lines), 2);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Схема")});
    // a name of no file shows nothing
    EXPECT_EQ(PrintedImages(folder, {folder.filePath(QStringLiteral("gone.png"))}, lines), 0);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Схема")});
}

TEST(ValuePicture, APictureKeepsItsProportionsWithinTheCellAndTheRoom)
{
    const struct
    {
        QSize natural;
        bool stretch;
        int room;
        QSize fitted;
    } cases[] = {
        {{300, 200}, false, 1000, {300, 200}},   // its own size where it fits
        {{300, 200}, true, 1000, {600, 400}},    // widened to the cell
        {{1200, 800}, false, 1000, {600, 400}},  // narrowed to the cell
        {{300, 200}, true, 100, {150, 100}},     // lowered to the room
    };
    for (const auto& c : cases) {
        TValuePicture picture;
        picture.Width = 600;
        picture.Natural = c.natural;
        picture.Stretch = c.stretch;
        EXPECT_EQ(FitValuePicture(picture, c.room), c.fitted) << c.natural.width() << ' ' << c.stretch << ' ' << c.room;
    }
}
