#include "report/form/ReportContainer.h"

#include "report/form/StreamFormReader.h"
#include "report/template/ComponentStream.h"

#include "platform/host/Library.h"
#include "platform/text/Exception.h"
#include "platform/zip/ZLIBArchive.h"
#include "platform/zip/ZipArchive.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryFile>

namespace {

const QString ArchiveEntryName = QStringLiteral("ReportGrid");

}   // namespace

TContentKind ReportContentKind(const QByteArray& content)
{
    if (content.startsWith("TPF"))
        return TContentKind::Binary;
    if (content.left(32).contains("<?xml"))
        return TContentKind::Xml;
    if (content.size() >= 5 && content.startsWith("PK") && content[2] == 3 && content[3] == 4 && content[4] == 20)
        return TContentKind::Zip;
    return TContentKind::Package;
}

namespace {

QByteArray FirstZipEntry(const QByteArray& content)
{
    // The zip reader works on files: the content goes through a temporary file.
    QTemporaryFile file;
    if (!file.open() || file.write(content) != content.size() || !file.flush())
        throw Exception(QStringLiteral("Не удалось записать временный файл отчета"));
    TZipArchive archive;
    archive.Open(file.fileName(), TZipArchive::OpenMode::Read);
    const QStringList names = archive.EntryNames();
    if (names.isEmpty())
        throw EZipError(QStringLiteral("Zip: the archive holds no entry"));
    return archive.ReadEntry(names.first()).value_or(QByteArray());
}

QByteArray PackageEntry(const QByteArray& content)
{
    QBuffer source;
    source.setData(content);
    source.open(QIODevice::ReadOnly);
    TZLBArchive archive;
    archive.CheckCRC = true;
    archive.OpenArchiveFromStream(source, QStringLiteral("report"));
    const int index = archive.IndexOf(ArchiveEntryName);
    if (index < 0)
        throw EZLBArchiveError(QStringLiteral("%1 not found in the archive").arg(ArchiveEntryName));
    QBuffer entry;
    entry.open(QIODevice::WriteOnly);
    source.seek(0);
    archive.ExtractStreamEntry(index, source, entry);
    return entry.data();
}

// The older binary form: read here when it is the stream form this engine knows, else through
// repcore4's ConvertToXML; empty without the converter.
QByteArray ConvertBinaryForm(const QByteArray& content)
{
    try {
        return StreamFormToXml(content);
    } catch (const EStreamFormError&) {
        // a layout of its own: the outside converter may know it
    }
    using ConvertToXMLFunc = const char* (*)(const void* data, int size);
    const LibraryHandle library = LoadLibraryFrom(QString(), QStringLiteral("repcore4.dll"));
    if (!library)
        return {};
    QByteArray xml;
    if (const auto convert = LibraryFunction<ConvertToXMLFunc>(library, "ConvertToXML"))
        if (const char* text = convert(content.constData(), static_cast<int>(content.size())))
            xml = QByteArray(text);
    FreeLibraryHandle(library);
    return xml;
}

}   // namespace

QByteArray UnpackReportContent(const QByteArray& content)
{
    switch (ReportContentKind(content)) {
    case TContentKind::Zip:
        return FirstZipEntry(content);
    case TContentKind::Package:
        return PackageEntry(content);
    default:
        return content;
    }
}

QByteArray ReportXmlFromContent(const QByteArray& content)
{
    const QByteArray unpacked = UnpackReportContent(content);
    switch (ReportContentKind(unpacked)) {
    case TContentKind::Xml:
        return unpacked;
    case TContentKind::Binary:
        return ConvertBinaryForm(unpacked);
    default:
        throw Exception(QStringLiteral("Неверный формат отчета !"));
    }
}

QByteArray PackReportArchive(const QByteArray& xml)
{
    QBuffer source;
    source.setData(xml);
    source.open(QIODevice::ReadOnly);
    QBuffer archiveBytes;
    archiveBytes.open(QIODevice::ReadWrite);
    TZLBArchive archive;
    archive.CompressionLevel = TFileCompressionLevel::fcMaximum;
    archive.CheckCRC = true;
    archive.AddStream(ArchiveEntryName, source, archiveBytes);
    return archiveBytes.data();
}

void WriteReportZip(const QString& fileName, const QByteArray& xml, const QString& entryName)
{
    QFile::remove(fileName);
    TZipArchive archive;
    archive.Open(fileName, TZipArchive::OpenMode::Create);
    archive.WriteEntry(entryName, xml, 9);
    archive.Close();
}
