#include "deploy/signing/UpdateManifest.h"

#include "platform/text/Exception.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>

namespace {

const QByteArray Separator = QByteArrayLiteral("  ");

bool staysInside(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        return false;
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

}   // namespace

QStringList UpdateSetFiles(const QString& folder)
{
    const QDir root(QFileInfo(folder).absoluteFilePath());
    QStringList files;
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        if (relative != ManifestFileName && relative != SignatureFileName)
            files << relative;
    }
    files.sort();
    return files;
}

std::optional<QByteArray> FileSha256(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return std::nullopt;
    return hash.result().toHex();
}

QByteArray MakeManifest(const QString& folder)
{
    const QDir root(folder);
    QByteArray text;
    for (const QString& relative : UpdateSetFiles(folder)) {
        const std::optional<QByteArray> hash = FileSha256(root.filePath(relative));
        if (!hash)
            throw Exception(QStringLiteral("Не удается прочитать файл ") + root.filePath(relative));
        text += *hash + Separator + relative.toUtf8() + '\n';
    }
    return text;
}

std::optional<QMap<QString, QByteArray>> ParseManifest(const QByteArray& text)
{
    static const QRegularExpression hexHash(QStringLiteral("^[0-9a-f]{64}$"));
    if (!text.isEmpty() && !text.endsWith('\n'))
        return std::nullopt;
    QMap<QString, QByteArray> files;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const qsizetype separator = line.indexOf(Separator);
        const QByteArray hash = line.left(separator);
        const QString path = QString::fromUtf8(line.mid(separator + Separator.size()));
        if (separator < 0 || !hexHash.match(QString::fromLatin1(hash)).hasMatch() || !staysInside(path)
            || files.contains(path))
            return std::nullopt;
        files.insert(path, hash);
    }
    return files;
}
