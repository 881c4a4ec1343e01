#pragma once
// Package archives made from the input, so that mutations of the files inside reach their readers past
// the archive's checks.

#include "fuzz/FuzzInput.h"

#include "platform/zip/ZLIBArchive.h"

#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QStringList>

#include <utility>
#include <vector>

// The input cut at its zero bytes into at most count parts (the last one keeps the rest); missing
// parts are empty. The files a package holds are text, so a zero byte never belongs to them.
inline QList<QByteArray> InputParts(const QByteArray& input, int count)
{
    QList<QByteArray> parts;
    qsizetype start = 0;
    while (parts.size() < count - 1) {
        const qsizetype zero = input.indexOf('\0', start);
        if (zero < 0)
            break;
        parts << input.mid(start, zero - start);
        start = zero + 1;
    }
    parts << input.mid(start);
    while (parts.size() < count)
        parts << QByteArray();
    return parts;
}

using TPackageFiles = std::vector<std::pair<QString, QByteArray>>;

// A new package archive of InputFolder under the name, holding the files (name, content).
inline QString WritePackage(const QString& name, const TPackageFiles& files)
{
    const QString source = InputFolder().filePath(QStringLiteral("package-files"));
    QDir(source).removeRecursively();
    QDir().mkpath(source);
    QStringList paths;
    for (const auto& [file, content] : files)
        paths << WriteInputFile(QStringLiteral("package-files/") + file, content);
    const QString path = InputFolder().filePath(name);
    QFile::remove(path);
    TZLBArchive archive;
    archive.CreateArchive(path);
    archive.AddFiles(paths);
    archive.CloseArchive();
    return path;
}

// The same as a zip archive.
inline QString WriteZipPackage(const QString& name, const TPackageFiles& files)
{
    const QString path = InputFolder().filePath(name);
    TZipArchive zip;
    zip.Open(path, TZipArchive::OpenMode::Create);
    for (const auto& [file, content] : files)
        zip.WriteEntry(file, content);
    zip.Close();
    return path;
}
