#pragma once
// Sources and emissions of the air module carried into the dispersion program's tables and read
// back, for its version 3 (variants, cities, numbered sources) and version 2 (a 28-character source
// key). The packets are XML data packets of the sources (B302) and their emissions (B304).

#include <QByteArray>
#include <QString>

#include <functional>

namespace dispersion {

enum class TEcologVersion { V2, V3 };

struct TExportProgress
{
    std::function<void(int maximum)> Start;
    std::function<void()> Step;
};

// Writes the sources and emissions into the folder's tables (emptied first) with the data variant
// (version 3); raises on any failure, leaving the tables as they were.
void ExportSources(TEcologVersion version, const QString& dataPath, const QByteArray& sourcesXml,
                   const QByteArray& emissionsXml, int variant, const TExportProgress& progress = {});

struct TImportedPackets
{
    QByteArray Sources;
    QByteArray Emissions;
};
// Reads every source of the folder's tables with its emissions back into packets.
TImportedPackets ImportSources(TEcologVersion version, const QString& dataPath);

}   // namespace dispersion
