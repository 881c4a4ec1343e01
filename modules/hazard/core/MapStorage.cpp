#include "modules/hazard/core/MapStorage.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"

#include "shared/archive/TableList.h"

#include "platform/text/Encoding.h"
#include "platform/zip/ZLBFormat.h"
#include "platform/zip/ZLIBArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace heldra {

namespace {

QString InFolder(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

}   // namespace

QString CopiedMapsText(int count)
{
    return QStringLiteral("Скопировано %1 карт-схем").arg(count) + QString(12, QLatin1Char(' '));
}

QString AcceptLoadedMapFile(const QString& path, QString& message)
{
    const QFileInfo file(path);
    if (file.exists() && MapFileTooLarge(file.size())) {
        message = QStringLiteral("Размер загружаемого файла не может превышать 3 МБ");
        return QString();
    }
    if (!file.exists()) {
        message = QStringLiteral("Файл не выбран");
        return QString();
    }
    message.clear();
    return file.fileName();
}

int CopyMapFiles(const QString& from, const QString& to, const std::function<void(int)>& copied)
{
    int count = 0;
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files)) {
        const QString target = InFolder(to, file.fileName());
        if (QFileInfo::exists(target) || !QFile::copy(file.filePath(), target))
            continue;
        ++count;
        if (copied)
            copied(count);
    }
    return count;
}

QString MapSchemePackageName(const QString& folder, const QString& enterprise)
{
    return InFolder(folder, enterprise + QStringLiteral(" карты-схемы расчетных методик.vestra"));
}

// The rows under a calculation row hang from it by IDM: the second alternative takes a row whose
// parent row belongs to an accident of the enterprise.
QStringList EnterpriseInfoIds(const QString& enterprise)
{
    QStringList ids;
    for (const QVariantList& row : DM->GetRows(
             QStringLiteral("select distinct(ID) from HELDRA_INFO a where exists(select * from HELDRA_FAILURE where "
                            "HELDRA_FAILURE.KODP=:KODP1 and HELDRA_FAILURE.ID=a.IDM)\n"
                            "or exists(select * from heldra_info b where b.ID=a.IDM and exists(select * from "
                            "HELDRA_FAILURE where HELDRA_FAILURE.KODP=:KODP2 and HELDRA_FAILURE.ID=b.IDM))"),
             {enterprise, enterprise}))
        ids << row.value(0).toString();
    return ids;
}

QStringList MapFilesOf(const QString& folder, const QString& infoId)
{
    QStringList files;
    if (infoId.isEmpty())
        return files;
    for (const QFileInfo& file : QDir(folder).entryInfoList({infoId + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System))
        files << file.filePath();
    return files;
}

QByteArray MapSchemeTableList(const QString& enterprise, const QString& shortName)
{
    const QString text = QStringLiteral("Caption=%1 %2\r\nLabel=0\r\nCode=809\r\nProgram=vestra\r\nVersion=5.6\r\nTable1=0\r\n")
                             .arg(enterprise, shortName);
    return ToWin1251(text);
}

QString MapEntryFileName(const QString& storedName)
{
    QString name = storedName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    return name == QLatin1String(".") || name == QLatin1String("..") ? QString() : name;
}

int ExportMapSchemes(const QString& folder, const QString& enterprise, const TMapExchangeProgress& progress)
{
    const QString packageName = MapSchemePackageName(folder, enterprise);
    QFile::remove(packageName);
    TZLBArchive archive;
    archive.CreateArchive(packageName);
    const QStringList ids = EnterpriseInfoIds(enterprise);
    if (progress.Started)
        progress.Started(int(ids.size()));
    QStringList files;
    for (int i = 0; i < ids.size(); ++i) {
        files << MapFilesOf(MapFolderPath(), ids[i]);
        if (progress.Step)
            progress.Step(i + 1);
    }
    const QString tableList = InFolder(folder, TableListFileName);
    QFile index(tableList);
    if (index.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        index.write(MapSchemeTableList(enterprise, DM->GetEnterpriseShortName(enterprise)));
        index.close();
    }
    files << tableList;
    archive.AddFiles(files);
    QFile::remove(tableList);
    archive.CloseArchive();
    return int(ids.size());
}

void ImportMapSchemes(const QString& packageFile, const QString& mapFolder, const TMapExchangeProgress& progress)
{
    TZLBArchive archive;
    archive.OpenArchive(packageFile);
    const int count = archive.FileCount();
    if (progress.Started)
        progress.Started(count);
    for (int i = 0; i < count; ++i) {
        TZLBArchiveEntry entry;
        archive.GetEntry(i, entry);
        const QString name = MapEntryFileName(entry.StoredName());
        if (!name.isEmpty() && name.toUpper() != QLatin1String("TABLELIST.INF")) {
            QSaveFile target(InFolder(mapFolder, name));
            if (target.open(QIODevice::WriteOnly) && archive.ExtractToStream(i, target))
                target.commit();
        }
        if (progress.Step)
            progress.Step(i);
    }
    archive.CloseArchive();
}

}   // namespace heldra
