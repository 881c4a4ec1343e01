// Loads arbitrary bytes as a report template or report into a viewer window, then writes the report
// back. The first byte chooses the container: the rest as it stands (any container, damaged or not),
// or wrapped as the one entry of a zip archive or of a package archive, so that damaged documents
// reach the reader through every container (report-stream holds a template of the older stream
// form). Any input must end in a loaded report or the readers' own errors, never in a crash, a hang
// or memory without bound.

#include "report/form/DocRepForm.h"
#include "report/form/ReportContainer.h"

#include "platform/text/Exception.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;

QByteArray zipped(const QByteArray& xml)
{
    const QString path = folder->filePath(QStringLiteral("report.zip"));
    WriteReportZip(path, xml, QStringLiteral("RepGrid"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

}   // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    QByteArray content;
    switch (data[0] % 3) {
    case 0:
        content = rest;
        break;
    case 1:
        content = zipped(rest);
        break;
    default:
        content = PackReportArchive(rest);
        break;
    }
    TDocRepForm form;
    try {
        form.LoadStream(content, -1);
    } catch (const Exception&) {
    }
    (void)form.ReportXml(false);
    return 0;
}
