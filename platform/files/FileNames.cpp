#include "platform/files/FileNames.h"

#include <QDir>
#include <QFileInfo>

bool IsPathDelimiter(QChar c)
{
#ifdef Q_OS_WIN
    if (c == QLatin1Char('\\'))
        return true;
#endif
    return c == PathDelimiter;
}

QString IncludeTrailingPathDelimiter(const QString& path)
{
    if (path.isEmpty() || IsPathDelimiter(path.back()))
        return path;
    return path + PathDelimiter;
}

static qsizetype LastDelimiterIndex(const QString& fileName)
{
    for (qsizetype i = fileName.size() - 1; i >= 0; --i)
        if (IsPathDelimiter(fileName[i]))
            return i;
    return -1;
}

// Index of the dot that starts the extension of the last path item, or -1.
static qsizetype ExtensionDotIndex(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > LastDelimiterIndex(fileName) ? dot : -1;
}

QString ExtractFilePath(const QString& fileName)
{
    return fileName.left(LastDelimiterIndex(fileName) + 1);
}

QString ExtractFileName(const QString& fileName)
{
    return fileName.mid(LastDelimiterIndex(fileName) + 1);
}

QString ExtractFileExt(const QString& fileName)
{
    const qsizetype dot = ExtensionDotIndex(fileName);
    return dot < 0 ? QString() : fileName.mid(dot);
}

QString ChangeFileExt(const QString& fileName, const QString& extension)
{
    const qsizetype dot = ExtensionDotIndex(fileName);
    return (dot < 0 ? fileName : fileName.left(dot)) + extension;
}

bool FileExists(const QString& fileName)
{
    const QFileInfo info(fileName);
    return !fileName.isEmpty() && info.exists() && !info.isDir();
}

bool DirectoryExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool ForceDirectories(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}
