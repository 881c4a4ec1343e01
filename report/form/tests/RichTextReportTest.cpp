// Rich text through a whole report: a template cell marked as HTML and a data field whose values
// begin with "<html>" come out bold, italic and on their own lines in the PDF and in the HTML page;
// scripts and pictures of the fragments leave only their text.

#include "report/form/DocRepForm.h"
#include "report/output/HTMLWriter.h"

#include "shared/data/CoverDataSet.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/testing/PdfText.h"
#include "platform/text/Encoding.h"
#include "platform/text/XmlText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The text is escaped, so a tag such as <b> reaches the cell as characters and not as an XML
// element; more is inserted as it is and has to be valid XML. Text and more go through one arg
// call, so a percent sign with a digit in the text is not taken for a marker.
QString Cell(int col, const QString& text, const QString& more = QString())
{
    return QStringLiteral("<cell c=\"%1\" ID=\"-1\"><t>%2</t>%3</cell>").arg(col).arg(XmlEscape(text), more);
}

// Row 1 the marked cell, row 2 the data set's paragraphs, row 3 what the fragments must not do.
QString Template()
{
    // Marks a cell's text as HTML. The cell of row 2 goes without it, since its values are
    // recognised by the "<html>" they begin with.
    const QString html = QStringLiteral("<ExtFlags>32</ExtFlags>");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>\n<repcore Version=\"6\"><DesignReport>"
                          "<Styles></Styles><Sheet><DesReportGrid><ReportTitle>Заявка</ReportTitle><ColCount>3</ColCount>"
                          "<RowCount>4</RowCount><Cols><col N=\"1\" W=\"800\"/><col N=\"2\" W=\"800\"/></Cols><Rows><row N=\"0\" H=\"20\"></row>") +
           QStringLiteral("<row N=\"1\" H=\"100\">") + Cell(1, QStringLiteral("<b>Итого</b><br>по <i>предприятию</i>"), html) +
           QStringLiteral("</row><row N=\"2\" H=\"100\"><item Type=\"Detail\"/>") +
           Cell(1, QStringLiteral("P1"), QStringLiteral("<extProp><prop field=\"P1\" tableID=\"1\" type=\"6\"/></extProp>")) +
           QStringLiteral("</row><row N=\"3\" H=\"50\">") +
           Cell(1, QStringLiteral("до<script>document.write('скрипт')</script>после"), html) +
           Cell(2, QStringLiteral("<img src=http://127.0.0.1:9/p.png>рисунок"), html) +
           QStringLiteral("</row></Rows><DataSetList><DataSet><ID>1</ID><query><![CDATA[DS1]]></query><item><property "
                          "Status=\"ForSelect\" /></item></DataSet></DataSetList></DesReportGrid></Sheet></DesignReport>"
                          "</repcore>");
}

// Two records with one string field, P1, the name the template's Detail row refers to. The field
// is defined before Open, and each record is finished with Post.
TkvMemoryData* Paragraphs()
{
    auto* data = new TkvMemoryData;
    data->FieldDefs().Add(QStringLiteral("P1"), ftString, 2000);
    data->Open();
    for (const char* text : {"<html><body>Заявитель <u>АО Завод</u></body></html>",
                             "<html><body><b>I. Сведения</b><br>об объекте</body></html>"}) {
        data->Append();
        data->Fields()[0]->SetAsString(QString::fromUtf8(text));
        data->Post();
    }
    // Appending leaves the cursor on the last record; this puts it back so that reading starts
    // with the first paragraph.
    data->First();
    return data;
}

// Returns what the program prints. One that cannot be started gives an empty string, so the
// caller's checks fail and nothing hangs longer than 30 seconds. Arguments go as a list without a
// shell, so paths need no quoting.
QString RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}   // namespace

TEST(RichTextReport, PrintsBoldAndItalicOnTheirLinesInPdfAndHtml)
{
    QTemporaryDir folder;
    const QString templatePath = folder.filePath(QStringLiteral("template.xml"));
    {
        // The inner block closes the file, so the whole template is on disk before LoadFile reads
        // it.
        QFile file(templatePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ToWin1251(Template()));
    }
    TDocRepForm form;
    // Set before loading, because building the report asks for its data during LoadFile. The id
    // handed over is the template's data set ID, 1, which the tableID of the P1 cell points to.
    form.QueryCallback = [&form](const QString&, int id, int) {
        form.AddDataSet(std::make_unique<TCoverDataSet>(Paragraphs(), id, true));
    };
    ASSERT_TRUE(form.LoadFile(templatePath, -1));

    form.PrintOutputFile = folder.filePath(QStringLiteral("report.pdf"));
    form.PrintAll();
    // Each <br> starts a new line, so the marked cell gives two. Both cells of row 3 share one
    // line: "до" and "после" close up where the script stood, and "рисунок" follows from column 2.
    const QStringList lines = PdfTextLines(form.PrintOutputFile);
    // The rows without a band come first, as the report's title.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Итого"), QStringLiteral("по предприятию"),
                                  QStringLiteral("допосле рисунок"), QStringLiteral("Заявитель АО Завод"),
                                  QStringLiteral("I. Сведения"), QStringLiteral("об объекте")}))
        << lines.join(QLatin1Char('\n')).toStdString();
    // Joined without a separator, so the word would be found even if it were broken across two
    // lines.
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("скрипт")));

    // The fonts of the runs: the cell's font, its bold and its italic face.
    const QString fonts = RunProgram(QStringLiteral("pdffonts"), {form.PrintOutputFile});
    EXPECT_TRUE(fonts.contains(QStringLiteral("Bold"))) << fonts.toStdString();
    // Font families name their slanted face either way, and which font is used depends on the
    // system.
    EXPECT_TRUE(fonts.contains(QStringLiteral("Italic")) || fonts.contains(QStringLiteral("Oblique")))
        << fonts.toStdString();

    const QString page = FromWin1251(THTMLWriter(form).WriteHTML(QString()));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Итого</b><br>по <i>предприятию</i>"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Заявитель <u>АО Завод</u>"))) << page.toStdString();
    // The ">" demands that the text follows a tag directly, so nothing of the removed script or
    // picture may stand before it.
    EXPECT_TRUE(page.contains(QStringLiteral(">допосле")));
    EXPECT_TRUE(page.contains(QStringLiteral(">рисунок")));
    // Searched in the whole page and in any letter case, so neither the tags nor the picture's
    // source may remain, even inside an attribute.
    for (const char* gone : {"script", "скрипт", "img", "127.0.0.1"})
        EXPECT_FALSE(page.contains(QLatin1String(gone), Qt::CaseInsensitive)) << gone;
}
