#include "deploy/upgrader/InstallCopy.h"

#include "deploy/upgrader/VersionRules.h"

#include "platform/files/FileNames.h"
#include "platform/files/FileVersion.h"
#include "platform/text/Exception.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace upgrader {

namespace {

bool isDatabase(const QString& extension)
{
    return extension == QLatin1String(".gdb") || extension == QLatin1String(".fdb");
}

}   // namespace

bool TUpdaterList::Allows(const QString& fileName) const
{
    return All || Names.contains(fileName, Qt::CaseInsensitive);
}

TUpdaterList TUpdaterList::Parse(const QString& answer)
{
    TUpdaterList list;
    list.All = answer.trimmed() == QLatin1String("all");
    if (!list.All)
        for (const QString& name : answer.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            list.Names << name.trimmed();
    return list;
}

void TInstallCopy::MeasureInstallTree(const QString& sourceFolder)
{
    total_ = 0;
    handled_ = 0;
    QDirIterator it(sourceFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file = it.nextFileInfo();
        const QString folder = QFileInfo(QDir(sourceFolder).relativeFilePath(file.filePath())).path();
        if (!(QLatin1Char('/') + folder).contains(QLatin1String("/.")) || folder == QLatin1String("."))
            total_ += file.size();
    }
}

void TInstallCopy::InstallFolderTree(const QString& targetFolder, const QString& sourceFolder)
{
    if (!ForceDirectories(targetFolder))
        return;
    const QFileInfoList entries = QDir(sourceFolder).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = IncludeTrailingPathDelimiter(targetFolder) + entry.fileName();
        if (entry.isDir()) {
            if (!entry.fileName().startsWith(QLatin1Char('.')))
                InstallFolderTree(target, entry.filePath());
            continue;
        }
        if (entry.suffix().toLower() != QLatin1String("ini"))
            CopyOneFile(entry.filePath(), target, true);
        handled_ += entry.size();
    }
}

bool TInstallCopy::CopyOneFile(const QString& source, const QString& target, bool treeMode)
{
    const QString extension = ExtractFileExt(target).toLower();
    const bool exists = QFileInfo::exists(target);
    if (treeMode && isDatabase(extension))
        return false;
    if (treeMode && !exists && extension != QLatin1String(".dbr") && extension != QLatin1String(".chm")
        && extension != QLatin1String(".xml")) {
        bool allowed = Updater && Updater->Allows(ExtractFileName(target));
        for (const QString& fragment : Mandatory)
            allowed = allowed || target.toUpper().contains(fragment.toUpper());
        if (!allowed)
            return false;
    }
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Ошибка открытия файла ") + source);
    if (exists && !mayReplace(target, source))
        return false;
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    QFile output(target);
    if (!output.open(QIODevice::WriteOnly) && !(QFile::remove(target) && output.open(QIODevice::WriteOnly)))
        throw Exception(QStringLiteral("Ошибка создания файла ") + target);
    qint64 copied = 0;
    try {
        while (copied < input.size()) {
            const QByteArray block = input.read(65536);
            if (block.isEmpty())
                throw Exception(QStringLiteral("Ошибка чтения файла ") + source);
            if (output.write(block) != block.size())
                throw Exception(QStringLiteral("Ошибка записи файла ") + target);
            copied += block.size();
            if (total_ > 0 && OnProgress)
                OnProgress(target, static_cast<int>(std::lround(100.0 * (copied + handled_) / total_)));
        }
    } catch (...) {
        output.close();
        if (!treeMode)
            QFile::remove(target);
        throw;
    }
    output.close();
    output.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    QFile::setPermissions(target, input.permissions() | QFile::WriteOwner);
    return true;
}

bool TInstallCopy::mayReplace(const QString& target, const QString& source)
{
    const QString question = ReplaceQuestion(target, ReadFileVersion(target), source, ReadFileVersion(source));
    return question.isEmpty() || (ConfirmReplace && ConfirmReplace(question));
}

}
