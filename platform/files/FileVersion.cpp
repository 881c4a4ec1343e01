#include "platform/files/FileVersion.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The name alone: a hit that no version follows (this very text, in the reader's own file) is passed over.
constexpr char MarkName[] = "VestraFileVersion";
constexpr qsizetype LongestVersion = 4 * 10 + 3;

QString versionAt(const char* data, qsizetype size, qsizetype start)
{
    qsizetype end = start;
    while (end < size && end - start <= LongestVersion && data[end] != '\0')
        ++end;
    if (end >= size || data[end] != '\0')
        return QString();
    static const QRegularExpression version(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
    const QString text = QString::fromLatin1(data + start, end - start);
    return version.match(text).hasMatch() ? text : QString();
}

QString findMark(const char* data, qsizetype size)
{
    const QByteArrayView bytes(data, size);
    const QByteArrayView name(MarkName, sizeof MarkName);   // with its zero byte
    for (qsizetype at = bytes.indexOf(name); at >= 0; at = bytes.indexOf(name, at + 1)) {
        const QString version = versionAt(data, size, at + name.size());
        if (!version.isEmpty())
            return version;
    }
    return QString();
}

}   // namespace

QString FindFileVersionMark(const QByteArray& bytes)
{
    return findMark(bytes.constData(), bytes.size());
}

QString ReadFileVersion(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return QString();
    if (const uchar* mapped = file.map(0, file.size()))
        return findMark(reinterpret_cast<const char*>(mapped), file.size());
    return FindFileVersionMark(file.readAll());
}

QByteArray FileVersionMark(const QString& version)
{
    return QByteArray(MarkName, sizeof MarkName) + version.toLatin1() + '\0';
}
