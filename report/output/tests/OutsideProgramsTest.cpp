// The writers' files open in real programs: the office suite converts the workbook and the RTF
// document to PDF whose text holds the cell values, and the browser draws the HTML page. Each test
// is skipped when its program is not installed.

#include "report/output/ExcelHandler.h"
#include "report/output/HTMLWriter.h"
#include "report/output/RTFWriter.h"
#include "report/output/tests/SampleReport.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Returns standard output followed by the error output. A program that does not start or overruns
// its time is not reported here, so callers judge by the text or by the file it should have made.
QString RunProgram(const QString& program, const QStringList& arguments, int seconds = 240)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(seconds * 1000);
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Each test gets a new fixture, hence an empty folder and a freshly filled report of its own.
class OutsidePrograms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a folder.
        ASSERT_TRUE(folder_.isValid());
        form_.FillSample();
    }

    QString Path(const char* name) const { return folder_.filePath(QLatin1String(name)); }

    // The office suite's PDF of the file, as text; a profile of its own keeps parallel runs apart.
    QString PdfText(const QString& file)
    {
        const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (office.isEmpty() || pdftotext.isEmpty())
            return {};
        const QString log = RunProgram(office, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(Path("profile")).toString(),
                                         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                         QStringLiteral("--outdir"), folder_.path(), file});
        // Only the last extension is replaced: "sample.rtf" becomes "sample.pdf", in the same
        // folder because --outdir names it.
        const QString pdf = file.section(QLatin1Char('.'), 0, -2) + QStringLiteral(".pdf");
        // The log of the conversion is shown on failure, as it is the only trace of what went
        // wrong. ASSERT_TRUE cannot be used in a function that returns a value.
        EXPECT_TRUE(QFile::exists(pdf)) << log.toStdString();
        // The final "-" sends the text to standard output, where RunProgram picks it up.
        return RunProgram(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }

    static void ExpectValues(const QString& text)
    {
        // "0301" is found only if its leading zero survived, and the two numbers only with a
        // decimal comma.
        for (const char* value : {"Азота диоксид", "Серы диоксид", "Итого", "Примечание", "0301", "12,35", "1246,85"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value << "\n" << text.toStdString();
    }

    // Deleted with the fixture, together with the documents, PDFs and program profiles in it.
    QTemporaryDir folder_;
    TSampleReport form_;
};

TEST_F(OutsidePrograms, OfficeConvertsTheWorkbookToPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    TExcelHandler(form_).SaveWorkbook(Path("sample.xml"), false);
    ExpectValues(PdfText(Path("sample.xml")));
}

TEST_F(OutsidePrograms, OfficeConvertsTheRtfDocumentToPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    // false asks for every sheet the form prints, not just the active one.
    TRTFWriter(form_).SaveRTF(Path("sample.rtf"), false);
    ExpectValues(PdfText(Path("sample.rtf")));
}

TEST_F(OutsidePrograms, BrowserDrawsTheHtmlPage)
{
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (browser.isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    THTMLWriter(form_).SaveHTML(Path("sample.htm"));
    const QString picture = Path("sample.png");
    // The browser gets a profile inside the test's folder, so it does not touch the user's own or
    // meet another running instance.
    const QString log = RunProgram(browser, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                                      QStringLiteral("--user-data-dir=") + Path("browser"),
                                      QStringLiteral("--screenshot=") + picture, QStringLiteral("--window-size=800,400"),
                                      QUrl::fromLocalFile(Path("sample.htm")).toString()});
    const QImage image(picture);
    // No screenshot means a null image; the test has to stop here because pixels are read next.
    ASSERT_FALSE(image.isNull()) << log.toStdString();
    // Something was drawn: the page is not of one colour.
    const QRgb first = image.pixel(0, 0);
    bool drawn = false;
    // Every second pixel in both directions is compared with the top left one, and the search
    // stops at the first difference.
    for (int y = 0; y < image.height() && !drawn; y += 2)
        for (int x = 0; x < image.width() && !drawn; x += 2)
            drawn = image.pixel(x, y) != first;
    EXPECT_TRUE(drawn);
    // The folder disappears after the test, so this variable can name a file in which to keep the
    // picture for a look by eye.
    if (const QByteArray keep = qgetenv("VESTRA_WRITER_PICTURE"); !keep.isEmpty())
        image.save(QString::fromLocal8Bit(keep));
}

}   // namespace
