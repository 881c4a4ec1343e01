#pragma once
// The map folder of the hazard module's calculations: its setting with the move of the stored maps
// to a new folder, the size limit of a loaded map, and the map-scheme package that carries an
// enterprise's maps between installations.

#include <QString>
#include <QStringList>
#include <functional>

namespace heldra {

// Maps larger than this many bytes are refused.
constexpr qint64 MaxMapFileSize = 3000000;
inline bool MapFileTooLarge(qint64 size)
{
    return size > MaxMapFileSize;
}

// The progress text after Count maps were copied.
QString CopiedMapsText(int count);
// The name (without folder) of the map file the map dialog wrote; empty, with the message, when it
// is missing or larger than allowed.
QString AcceptLoadedMapFile(const QString& path, QString& message);

// Copies every file of From into To under its name, never over a file there; Copied gets the count
// after each copy. Answers the count.
int CopyMapFiles(const QString& from, const QString& to, const std::function<void(int copied)>& copied = {});

// The package of an enterprise: Folder, the code and " карты-схемы расчетных методик.vestra".
QString MapSchemePackageName(const QString& folder, const QString& enterprise);
// The calculation rows of the enterprise: those of its accidents and the rows under them.
QStringList EnterpriseInfoIds(const QString& enterprise);
// The map files of a calculation row in the folder: the row's ID, a full stop and any extension.
QStringList MapFilesOf(const QString& folder, const QString& infoId);
// The package index, six lines each ended by CR LF.
QByteArray MapSchemeTableList(const QString& enterprise, const QString& shortName);

// The name an entry of a package is extracted under: its file name alone, without folders.
QString MapEntryFileName(const QString& storedName);

struct TMapExchangeProgress
{
    std::function<void(int total)> Started;
    std::function<void(int done)> Step;
};

// Writes the package of the enterprise's maps into the folder (an existing package is replaced);
// answers the number of calculation rows. Raises EZLBArchiveError from the archive.
int ExportMapSchemes(const QString& folder, const QString& enterprise, const TMapExchangeProgress& progress);
// Extracts every entry but the index into the map folder, replacing files there. Raises
// EZLBArchiveError from the archive.
void ImportMapSchemes(const QString& packageFile, const QString& mapFolder, const TMapExchangeProgress& progress);

}   // namespace heldra
