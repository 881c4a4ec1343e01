#pragma once
// The data module of the exchange with the dispersion program, for its version 3 (variants, cities,
// numbered sources) and version 2 (a 28-character source key): the air module's sources (B302) and
// their emissions (B304) carried into the program's tables, and the sources and emissions read back
// (InsertB302, InsertB304). The packets are XML data packets.

#include "shared/data/kvMemoryData.h"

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

struct TImportedPackets
{
    QByteArray Sources;
    QByteArray Emissions;
};

class TEcoDM
{
public:
    explicit TEcoDM(TEcologVersion version);

    TkvMemoryData B302;         // the sources to write, as the packet gives them
    TkvMemoryData B304;         // their emissions, filtered to the current B302 row
    TkvMemoryData InsertB302;   // the sources read back
    TkvMemoryData InsertB304;   // the emissions read back
    int Variant = 0;            // version 3: the data variant the export writes

    // Writes the sources and emissions into the folder's tables (emptied first); raises on any
    // failure, leaving the tables as they were.
    void ExportSources(const QString& dataPath, const QByteArray& sourcesXml, const QByteArray& emissionsXml,
                       const TExportProgress& progress = {});
    // Reads every source of the folder's tables with its emissions back into packets.
    TImportedPackets ImportSources(const QString& dataPath);

private:
    // An emission belongs to the current source: the same KODP text and NIZ number.
    void B304FilterRecord(TDataSet* dataSet, bool& accept);

    TEcologVersion version_;
};

}   // namespace dispersion
