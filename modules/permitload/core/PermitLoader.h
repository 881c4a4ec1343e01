#pragma once
// Emission permits from workbooks: a sheet of permits (one row per permit with its nature user,
// region, order and dates) and a sheet of pollutants of emission sources under a permit number,
// read into in-memory tables and checked, then imported: the nature user, its registration in the
// region, the permit, its pollutants (spread over the years of its term), the sources and their
// emissions, each only where it is not there yet.

#include <QSet>
#include <QString>
#include <functional>

class TkvMemoryData;
class TWorksheet;

namespace permitload {

class TDM;

// Progress of a long run: the position and the end.
using TProgress = std::function<void(int position, int count)>;

// The fields of the two tables; the tables must be closed.
void DefinePermitTable(TkvMemoryData& table);
void DefinePollutantTable(TkvMemoryData& table);

// A region code of KLREG: not empty, and its first KOD neither empty nor "0".
bool IsValidRegion(TDM& dm, const QString& code);

// Whether A1 of the sheet reads the title of its kind (upper-cased): "ИНН" for permits,
// "КОД ЗВ" for pollutants.
bool IsPermitSheet(const TWorksheet& sheet);
bool IsPollutantSheet(const TWorksheet& sheet);

// Replaces the table's rows by the sheet's rows 2 to its last one that pass the column-A test,
// checked; a cell that does not convert raises with its row, the rows read before it stay.
void ReadPermitSheet(const TWorksheet& sheet, TkvMemoryData& table, TDM& dm, const TProgress& progress = {});
void ReadPollutantSheet(const TWorksheet& sheet, TkvMemoryData& table, TDM& dm, const TProgress& progress = {});

// Sets the region of the current permit row (its full name and error mark) and posts it.
void SetPermitRegion(TkvMemoryData& permits, TDM& dm, const QString& code);

// The rows of each table that the last import stored anything for (their ID).
struct TStoredRows
{
    QSet<QString> Permits;
    QSet<QString> Pollutants;
};
// Imports both tables; a failing statement stops the import with the error, what was stored
// before stays committed.
void ImportHeaders(TDM& dm, TkvMemoryData& permits, TkvMemoryData& pollutants, TStoredRows& stored,
                   const TProgress& progress = {});

}   // namespace permitload
