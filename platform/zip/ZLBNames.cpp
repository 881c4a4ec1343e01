#include "platform/zip/ZLBNames.h"

#include "platform/text/Case.h"
#include "platform/text/Encoding.h"

#include <QDir>
#include <QStringList>

void ZLBSplitName(const QString& path, bool dropDrive, QString& folder, QString& fileName)
{
    QString archivePath = path;
    archivePath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype split = archivePath.lastIndexOf(QLatin1Char('\\')) + 1;
    folder = archivePath.left(split);
    fileName = archivePath.mid(split);
    if (dropDrive)
        folder.remove(0, folder.indexOf(QLatin1Char(':')) + 1);
}

QString ZLBStoredName(const QString& path, bool dropDrive)
{
    QString folder;
    QString fileName;
    ZLBSplitName(path, dropDrive, folder, fileName);
    return folder + fileName;
}

bool ZLBSameName(const QString& a, const QString& b)
{
    return LowerCase(a) == LowerCase(b);
}

QByteArray ZLBNameField(const QString& text)
{
    return ToWin1251(text).left(255);
}

bool ZLBIsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.isNull())
            return false;
    return true;
}

bool ZLBLocalFolder(const QString& destFolder, const QString& storedFolder, bool withPath, QString& folder)
{
    QStringList parts{destFolder.isEmpty() ? QStringLiteral(".") : destFolder};
    if (withPath) {
        QString localForm = storedFolder;
        localForm.replace(QLatin1Char('\\'), QLatin1Char('/'));
        for (const QString& part : localForm.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (part == QLatin1String("."))
                continue;
            if (!ZLBIsPlainFileName(part))
                return false;
            parts << part;
        }
    }
    folder = QDir::cleanPath(parts.join(QLatin1Char('/')));
    return true;
}
