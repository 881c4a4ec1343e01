#include "shared/report/testing/ReadablePrint.h"

#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfLayout.h"
#include "platform/testing/PdfText.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

// The template's text as XML the reader takes: Windows-1251 bytes decoded, the declaration dropped.
QString TemplateXml(const QString& templateFile)
{
    QFile file(templateFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QString text = bytes.contains("encoding=\"windows-1251\"") ? FromWin1251(bytes) : QString::fromUtf8(bytes);
    if (text.startsWith(QLatin1String("<?xml")))
        text = text.mid(text.indexOf(QLatin1String("?>")) + 2);
    return text;
}

}   // namespace

QStringList TemplateColumnHeadings(const QString& templateFile)
{
    QXmlStreamReader reader(TemplateXml(templateFile));
    QStringList row;        // the fixed texts of the row being read
    QStringList previous;   // of the row before it
    bool detail = false;
    bool field = false;     // the cell being read shows a field or a variable
    QString text;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("row")) {
                previous = row;
                row.clear();
            } else if (reader.name() == QLatin1String("item")) {
                detail = detail || reader.attributes().value(QLatin1String("Type")) == QLatin1String("Detail");
            } else if (reader.name() == QLatin1String("cell")) {
                field = false;
                text.clear();
            } else if (reader.name() == QLatin1String("t")) {
                text = reader.readElementText();
            } else if (reader.name() == QLatin1String("prop")) {
                field = field || reader.attributes().hasAttribute(QLatin1String("field")) ||
                        reader.attributes().value(QLatin1String("type")) == QLatin1String("5");
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (reader.name() == QLatin1String("cell") && !field && !text.simplified().isEmpty() &&
                !text.startsWith(QLatin1Char('_')) && !text.startsWith(QLatin1Char('=')))
                row << text.simplified();
            else if (reader.name() == QLatin1String("row") && detail)
                return previous;
        }
    }
    return {};
}

namespace {

// Runs Print with the next report window it shows printed into Pdf and unloads the engine; the PDF's
// first page saved as Picture when VESTRA_SCREENSHOTS names a folder.
void PrintInto(const QString& pdf, const std::function<void()>& print, const QString& picture)
{
    QFile::remove(pdf);
    PrintShownReportInto(pdf);
    print();
    StopPrintingShownReports();
    UnloadReportLibrary();
    const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (!picture.isEmpty() && !pictures.isEmpty())
        SavePdfFirstPage(pdf, QDir(pictures).filePath(picture), 100);
}

QStringList LayoutFaults(const QString& pdf, const QString& templateFile)
{
    TPdfLayoutRules rules;
    rules.ColumnHeadings = TemplateColumnHeadings(templateFile);
    const QStringList faults = PdfLayoutFaults(pdf, rules);
    if (!faults.isEmpty()) {
        const QString name = templateFile.isEmpty() ? QStringLiteral("print") : QFileInfo(templateFile).completeBaseName();
        const QString kept = QDir::temp().filePath(name + QStringLiteral(".pdf"));
        QFile::remove(kept);
        QFile::copy(pdf, kept);
    }
    return faults;
}

}   // namespace

QStringList ReadablePrintFaults(const QString& pdf, const QString& templateFile, const std::function<void()>& print,
                                const QString& picture)
{
    PrintInto(pdf, print, picture);
    return LayoutFaults(pdf, templateFile);
}

QStringList ShownPrintFaults(const QString& pdf, const std::function<void()>& print, QString& printed, const QString& picture)
{
    // the engine prints a report's later sheets into files named "-2", "-3"... before the extension
    const QFileInfo info(pdf);
    const auto sheetPdf = [&info](int sheet) {
        return info.dir().filePath(QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(sheet).arg(info.suffix()));
    };
    for (int sheet = 2; QFile::remove(sheetPdf(sheet)); ++sheet) {
    }
    PrintInto(pdf, print, picture);
    printed = LastPrintedReportFile();
    QStringList faults = LayoutFaults(pdf, printed);
    for (int sheet = 2; QFile::exists(sheetPdf(sheet)); ++sheet)
        for (const QString& fault : PdfLayoutFaults(sheetPdf(sheet)))
            faults << QStringLiteral("sheet %1, ").arg(sheet) + fault;
    return faults;
}

::testing::AssertionResult Readable(const QStringList& faults)
{
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(faults.join(QLatin1Char('\n')));
}

::testing::AssertionResult ReadableUnlessListed(const QString& name, const std::map<QString, const char*>& notYetFitted,
                                                const QStringList& faults)
{
    if (notYetFitted.count(name) == 0)
        return Readable(faults);
    if (faults.contains(QStringLiteral("no pages")))
        return ::testing::AssertionFailure() << "no pages";
    return ::testing::AssertionSuccess();
}
