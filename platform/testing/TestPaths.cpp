#include "platform/testing/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

struct TreeFolders
{
    QString build;
    QString source;
};

QString CachedSourceFolder(const QString& cacheFile)
{
    QFile file(cacheFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    const QString key = QStringLiteral("CMAKE_HOME_DIRECTORY:INTERNAL=");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(key))
            return line.mid(key.size());
    }
    return {};
}

const TreeFolders& Folders()
{
    static const TreeFolders folders = [] {
        QDir dir(QCoreApplication::applicationDirPath());
        do {
            if (dir.exists(QStringLiteral("CMakeCache.txt"))) {
                const QString source = CachedSourceFolder(dir.filePath(QStringLiteral("CMakeCache.txt")));
                if (!source.isEmpty())
                    return TreeFolders{dir.absolutePath(), source};
            }
        } while (dir.cdUp());
        qFatal("No build folder (CMakeCache.txt) above %s", qPrintable(QCoreApplication::applicationDirPath()));
    }();
    return folders;
}

}

QString SourcePath(const QString& relative)
{
    return QDir(Folders().source).filePath(relative);
}

QString BuildPath(const QString& relative)
{
    return QDir(Folders().build).filePath(relative);
}
