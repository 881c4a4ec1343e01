#include "platform/office/StoredDocument.h"

#include "platform/zip/ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int StoredLevel = 6;
// A document larger than this is refused as damaged rather than read into memory.
constexpr qint64 MaxDocumentSize = 512LL * 1024 * 1024;

QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EOfficeError(QStringLiteral("Файл %1 не может быть прочитан: %2").arg(path, file.errorString()));
    return file.readAll();
}

QString ScratchFolder(const QTemporaryDir& folder)
{
    if (!folder.isValid())
        throw EOfficeError(QStringLiteral("Не удалось создать временную папку: %1").arg(folder.errorString()));
    return folder.path() + QLatin1Char('/');
}

}   // namespace

QString BareFileName(const QString& name)
{
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(cut + 1);
}

QByteArray PackDocument(const QString& name, const QByteArray& content)
{
    const QString entry = BareFileName(name);
    if (entry.isEmpty())
        throw EOfficeError(QStringLiteral("У документа нет имени файла"));
    QTemporaryDir folder;
    const QString archive = ScratchFolder(folder) + QStringLiteral("document.zip");
    try {
        TZipArchive zip;
        zip.Open(archive, TZipArchive::OpenMode::Create);
        zip.WriteEntry(entry, content, StoredLevel);
        zip.Close();
    } catch (const EZipError& e) {
        throw EOfficeError(QStringLiteral("Архив документа не может быть создан: %1").arg(e.Message));
    }
    return ReadWhole(archive);
}

QByteArray PackDocumentFile(const QString& path)
{
    return PackDocument(path, ReadWhole(path));
}

TStoredDocument UnpackDocument(const QByteArray& blob)
{
    if (blob.isEmpty())
        throw EOfficeError(QStringLiteral("Документ не сохранён в базе данных"));
    QTemporaryDir folder;
    const QString archive = ScratchFolder(folder) + QStringLiteral("document.zip");
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly) || file.write(blob) != blob.size())
        throw EOfficeError(QStringLiteral("Не удалось записать временный файл: %1").arg(file.errorString()));
    file.close();
    try {
        TZipArchive zip;
        zip.Open(archive, TZipArchive::OpenMode::Read);
        const QStringList names = zip.EntryNames();
        if (names.isEmpty())
            throw EOfficeError(QStringLiteral("Архив документа пуст"));
        std::optional<QByteArray> content = zip.ReadEntry(names.first(), MaxDocumentSize);
        if (!content)
            throw EOfficeError(QStringLiteral("Архив документа повреждён"));
        return {BareFileName(names.first()), *content};
    } catch (const EZipError& e) {
        throw EOfficeError(QStringLiteral("Архив документа повреждён: %1").arg(e.Message));
    }
}
