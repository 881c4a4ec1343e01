#include "modules/dispersion/ui/EcologCalls.h"

#include "modules/dispersion/core/EcologPaths.h"
#include "modules/dispersion/core/EcologTables.h"
#include "modules/dispersion/ui/ProgressForm.h"
#include "modules/dispersion/ui/SelectVarForm.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/debugUnit.h"

#include "platform/text/Exception.h"

#include <QDir>
#include <QMessageBox>

namespace dispersion {

namespace {

const QString Caption = QStringLiteral("Экспорт в Эколог");

QByteArray importedSources;
QByteArray importedEmissions;

// The data folder's table is there as DBF (true), or the box told why not (false).
bool FolderHasTable(const QString& folder, const QString& table, const char* undocumentedFile)
{
    if (!FindTableFile(folder, table).isEmpty())
        return true;
    const bool undocumented = !QDir(folder).entryList({QLatin1String(undocumentedFile)}, QDir::Files).isEmpty();
    QMessageBox::critical(nullptr, Caption,
                          undocumented ? QStringLiteral("Таблицы этой версии Эколога (ADT) здесь не могут быть записаны")
                                       : QStringLiteral("База данных эколога не найдена!"));
    return false;
}

}   // namespace

int RunExport(TEcologVersion version, const char* dataPath, const char* sourcesXml, const char* emissionsXml)
{
    return GuardedExport(
        [&] {
            const QString path = ExportText(dataPath);
            const QString folder = LocalFolder(path);
            TEcoDM data(version);
            if (version == TEcologVersion::V3) {
                if (!FolderHasTable(folder, QStringLiteral("VER"), "[Vv][Ee][Rr].[Aa][Dd][Tt]"))
                    return 0;
                TSelectVarForm variants(folder);
                if (variants.exec() != QDialog::Accepted)
                    return 0;
                data.Variant = variants.Variant();
            }
            if (!FolderHasTable(folder, QStringLiteral("IST"), "[Ii][Ss][Tt].[Aa][Dd][Tt]"))
                return 0;
            TProgressForm window;
            window.show();
            const TExportProgress progress{[&window](int maximum) { window.Start(maximum); }, [&window] { window.Step(); }};
            data.ExportSources(path, QByteArray(sourcesXml ? sourcesXml : ""), QByteArray(emissionsXml ? emissionsXml : ""),
                               progress);
            return 1;
        },
        0, [] { TraceLog(QStringLiteral("ExportToEcolog: ") + ExceptionMessage(std::current_exception())); });
}

int RunImport(TEcologVersion version, const char* dataPath, char** sourcesXml, char** emissionsXml)
{
    return GuardedExport(
        [&] {
            const QString path = ExportText(dataPath);
            if (!FolderHasTable(LocalFolder(path), QStringLiteral("IST"), "[Ii][Ss][Tt].[Aa][Dd][Tt]"))
                return 0;
            TEcoDM data(version);
            TImportedPackets packets = data.ImportSources(path);
            importedSources = std::move(packets.Sources);
            importedEmissions = std::move(packets.Emissions);
            *sourcesXml = importedSources.data();
            *emissionsXml = importedEmissions.data();
            return 1;
        },
        0, [] { TraceLog(QStringLiteral("ImportFromEcolog: ") + ExceptionMessage(std::current_exception())); });
}

}   // namespace dispersion
