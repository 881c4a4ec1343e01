#include "deploy/remover/Uninstall.h"

#include "platform/files/FileNames.h"
#include "platform/files/IniFile.h"
#include "platform/text/Encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

namespace remover {

namespace {

const QString InstallLog = QStringLiteral("install.log");
const QString InstallIni = QStringLiteral("install.ini");

bool isDatabase(const QString& name)
{
    const QString extension = ExtractFileExt(name).toLower();
    return extension == QLatin1String(".gdb") || extension == QLatin1String(".fdb");
}

}   // namespace

TShortcutFolders TShortcutFolders::OfUser()
{
    return {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
            QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)};
}

TUninstall::TUninstall(const QString& programFolder) : folder_(IncludeTrailingPathDelimiter(programFolder)) {}

QString TUninstall::ProductName() const
{
    return TIniFile(folder_ + InstallIni).ReadString(QStringLiteral("DEFPARAMS"), QStringLiteral("PRNAME"), QString());
}

bool TUninstall::Run(const TShortcutFolders& shortcuts)
{
    QFile log(folder_ + InstallLog);
    if (!log.open(QIODevice::ReadOnly))
        return false;
    const QString product = ProductName();
    const QStringList lines = FromWin1251(log.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    log.close();
    listed_.clear();
    for (const QString& line : lines)
        listed_.insert(QDir::cleanPath(QDir::fromNativeSeparators(line.trimmed())).toCaseFolded());
    lines_ = static_cast<int>(lines.size());
    deleted_ = 0;
    deleteListedFiles(folder_);
    QFile::remove(folder_ + InstallLog);
    QFile::remove(folder_ + InstallIni);
    QDir().rmdir(folder_);
    RemoveShortcuts(product, shortcuts);
    return true;
}

void TUninstall::deleteListedFiles(const QString& folder)
{
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            if (!entry.fileName().startsWith(QLatin1Char('.')))
                deleteListedFiles(entry.filePath());
            continue;
        }
        if (!listed_.contains(QDir::cleanPath(entry.filePath()).toCaseFolded()))
            continue;
        if (!DeleteDatabases && isDatabase(entry.fileName()))
            continue;
        QFile::remove(entry.filePath());
        ++deleted_;
        if (OnProgress)
            OnProgress(entry.filePath(), static_cast<int>(std::lround(100.0 * deleted_ / (lines_ + 1))));
    }
    QDir().rmdir(folder);
}

void TUninstall::RemoveShortcuts(const QString& productName, const TShortcutFolders& folders)
{
    if (productName.trimmed().isEmpty())
        return;
    const QString entry = productName + QStringLiteral(".desktop");
    QFile::remove(QDir(folders.Desktop).filePath(entry));
    const QString menu = QDir(folders.Programs).filePath(QStringLiteral("Корвеко"));
    QFile::remove(QDir(menu).filePath(entry));
    QDir().rmdir(menu);
}

// A running program's file may be deleted on this system, so no temporary copy is needed.
void TUninstall::DeleteSelf(const QString& ownPath)
{
    QFile::remove(ownPath);
    QDir().rmdir(QFileInfo(ownPath).absolutePath());
}

}
