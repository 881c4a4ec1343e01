/*
 * Runs one select per table in a loop, saves each result as an XML packet in a temporary folder,
 * lists the packets in an index and packs both into one archive. The enterprise code comes from
 * the module-wide CurKODP, which must be set before the export starts. A separate reader takes the
 * code back out of a permit packet.
 */
#include "modules/airfee/core/PermitExchange.h"

#include "shared/archive/TableList.h"
#include "shared/data/DSToXML.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/PackageExport.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/files/FileNames.h"
#include "platform/files/Folders.h"
#include "platform/text/Exception.h"

#include <QDir>
#include <QTemporaryDir>

namespace emissionfee {

QString PermitPackageTitle(const QString& kodp, const QString& shortName)
{
    return kodp + QStringLiteral("  ") + shortName + QStringLiteral("  Разрешение на выброс");
}

QString ExportPermit(TIBDatabase* database, TIBTransaction* transaction, const QString& permitId,
                     const QString& folder, const QString& shortName,
                     const std::function<void(const QString& fileName, int done)>& onFile)
{
    const QString title = PermitPackageTitle(CurKODP, shortName);
    // QTemporaryDir deletes the folder with its contents when work goes out of scope, also on an
    // exception, so the archive has to be finished before the return.
    QTemporaryDir work(TempFolder() + QStringLiteral("permit-XXXXXX"));
    if (!work.isValid())
        throw Exception(QStringLiteral("Не удается создать файл ") + work.path());
    const QString workFolder = IncludeTrailingPathDelimiter(work.path());
    struct Table
    {
        QString file, select, update;
    };
    const Table tables[] = {
        {QStringLiteral("razrvbr.xml"), QStringLiteral("select * from razrvbr where kodp=:KODP and id=:ID"), QStringLiteral("1,ID")},
        {QStringLiteral("vsv.xml"), QStringLiteral("select * from vsv where id=:ID"), QStringLiteral("2,ID")},
    };
    QStringList written;
    std::vector<TPackageTable> index;
    int done = 0;
    for (const Table& table : tables) {
        try {
            // Calling an empty std::function throws, and the default argument is empty. The count
            // is of tables already saved: 0 for the first file, 1 for the second.
            if (onFile)
                onFile(table.file, done);
            TkvIBDataSet data(database, transaction);
            data.SelectSQL().SetText(table.select);
            // Only the first select has :KODP, so that parameter may be absent, while :ID is
            // required in both.
            if (TParam* kodp = data.Params().FindParam(QStringLiteral("KODP")))
                kodp->SetAsString(CurKODP);
            data.Params().ParamByName(QStringLiteral("ID")).SetAsString(permitId);
            data.Open();
            // Fields can be looked up only once the set is open; a column the table lacks is
            // skipped.
            for (const char* name : {"KODP", "YEAR_", "REG"})
                if (TField* field = data.FindField(QString::fromLatin1(name)))
                    field->Tag = 128;
            SaveDataSetToXmlFile(&data, workFolder + table.file, false, false);
        } catch (Exception& error) {
            // Caught by reference, so the bare throw passes on the same exception with its type
            // and the longer message.
            error.Message = QStringLiteral("Таблица ") + table.file + QStringLiteral(" \r\n") + error.Message;
            throw;
        }
        written << workFolder + table.file;
        index.push_back({table.file, table.update});
        ++done;
    }
    const QString indexPath = workFolder + TableListFileName;
    if (!TTableList::Compose(title, title, QString::number(PermitPackageCode), index).SaveToFile(indexPath))
        throw Exception(QStringLiteral("Не удается создать файл ") + indexPath);
    written << indexPath;
    // The index keeps the title as it is; only the file name goes through the character filter.
    const QString package = IncludeTrailingPathDelimiter(folder.trimmed()) + PackageNameCharacters(title) + PackageExtension;
    WritePackageArchive(package, written);
    return package;
}

QString ReadPacketEnterpriseCode(const QString& fileName)
{
    TDataPacket packet(fileName);
    packet.Open();
    return packet.NextRow() ? packet.GetFieldValue(QStringLiteral("KODP")) : QString();
}

}   // namespace emissionfee
