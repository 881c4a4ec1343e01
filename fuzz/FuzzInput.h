#pragma once
// What the fuzz targets share: the input as bytes, and the input written to a file of a folder that
// lives as long as the process, for readers that take a file name.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline QByteArray InputBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The process's own temporary folder.
inline const QTemporaryDir& InputFolder()
{
    static const QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    return folder;
}

// Writes the bytes to the named file of InputFolder and answers its path.
inline QString WriteInputFile(const QString& name, const QByteArray& bytes)
{
    const QString path = InputFolder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}
