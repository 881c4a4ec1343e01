#pragma once
// The reading of the air sources loader: a workbook of a nature user's emission sources, and of its
// release sources with their pollutants and amounts, through a load format of the air-sources kind.
// MODE 1 reads both from one workbook; MODE 3 the emission sources and then MODE 2 the release
// sources of a second workbook into the same tables.

#include "modules/journal/core/AirSourceTables.h"
#include "modules/journal/core/FormatLoading.h"

class TWorkbook;
class TWorksheet;

namespace tattler {

class TDM;

// The emission sources of a sheet from its first data row: number and name, and with Full every
// other item of the rule; 30 rows in a row without a valid number end it (with PollutantRows, a row
// that carries only a pollutant code in COL28 is none of them); the first row of a number wins.
void ReadEmissionSources(TDM& dm, const TWorksheet& sheet, int firstRow, const TLoadRules& rules, bool full,
                         bool pollutantRows, TAirSourceTables& tables, const TLoaderProgress& progress = {});

struct TAirSourcesReading
{
    QString Kodp;
    // In a later project year a release source keeps the ID of the nature user's stored one.
    bool ReuseStoredIds = false;
    QString RegionName;
};

// ImportFromExcel of the loader: the emission sources (MODE 1, 3), then the release sources and
// their pollutants (MODE 1, 2).
void ImportAirSources(TDM& dm, const TWorkbook& book, const TLoadRules& rules, const TAirSourcesReading& reading,
                      TAirSourceTables& tables, const TLoaderProgress& progress = {});

// "Загрузить файл": the file and the format checked, Refused for MODE 2 before any emission source
// ("Первыми загружаются источники выбросов"); MODE 1 and 3 empty the tables, MODE 2 the release
// sources and pollutants; the format kept in CONST 57575.
TFormatLoadOutcome LoadAirSourcesFile(TDM& dm, const QString& fileName, const QString& formatId,
                                      const TAirSourcesReading& reading, TAirSourceTables& tables,
                                      const TLoaderProgress& progress = {});

}   // namespace tattler
