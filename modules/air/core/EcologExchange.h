#pragma once
// The exchange of emission sources with the outside dispersion program through its two exchange
// libraries (dispbridge2 for version 2.55 with DBF tables, dispbridge3 for version 3 with ADT
// tables): the sources of the enterprise, or of every marked enterprise of the region in a
// consolidated run, go out as two XML data packets (sources, emissions); the sources and emissions
// edited there come back the same way and replace the enterprise's sources of the year.

#include <QByteArray>
#include <QString>

#include <functional>

// The version choice: 0 "2.55", 1 "3".
inline constexpr int EcologVersion255 = 0;
inline constexpr int EcologVersion3 = 1;

struct TEcologSettings
{
    int Version = EcologVersion3;
    QString Path;
};

// [EKOLOG] Version (2 or 3, default 3) and PATH of the suite's ini file; errors read as defaults.
TEcologSettings ReadEcologSettings(const QString& iniFile);
// Both keys written back; errors are ignored.
void WriteEcologSettings(const QString& iniFile, const TEcologSettings& settings);

QString EcologLibraryName(int version);   // "dispbridge2.dll" or "dispbridge3.dll"
QString EcologTableName(int version);     // "Ist.dbf" or "Ist.adt"
// Whether the folder text (a separator added when missing) holds the program's source table of the
// version, its name compared without regard to case. An empty text holds nothing.
bool EcologFolderHasData(const QString& folderText, int version);

struct TEcologPackets
{
    QByteArray Sources;
    QByteArray Emissions;
};

// The packets of the module's work year and region: the sources of the module's enterprise (of one
// site, 0 all) or, consolidated, of the enterprises marked for the program, with their emissions.
TEcologPackets MakeEcologPackets(bool consolidated, int site);

// The library's calls; a missing library or export raises its message, a call the library answers
// with 0 raises EAbort ("Операция прервана" for the user), no packets "Неверный формат файла".
void SendToEcolog(int version, const QString& folder, const TEcologPackets& packets);
TEcologPackets ReceiveFromEcolog(int version, const QString& folder);

// Writes the received sources and emissions for the module's enterprise, year and region in the
// module transaction and commits it; the sources missing from them are deleted with their
// pollutants. An error of one source asks SkipSource with the question to show: true goes on with
// the next source, false rolls everything back and raises EAbort. Any other error rolls back too.
void ApplyEcologImport(const TEcologPackets& packets, const std::function<bool(const QString& question)>& skipSource);
