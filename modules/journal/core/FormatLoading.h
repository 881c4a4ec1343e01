#pragma once
// How a format loader reads a workbook: the file and the format's rule row checked, the workbook
// opened and the loader's import run on it, one journal row after a reading that went through, and
// the format kept in the loader's CONST row after every load the file got to.

#include "modules/journal/core/LoadFormats.h"

#include <QString>
#include <functional>

class TWorkbook;

namespace tattler {

class TDM;

// The state line, the progress bar's position and its maximum, during a long run.
using TLoaderProgress = std::function<void(const QString& state, int position, int maximum)>;

enum class TFormatLoadOutcome
{
    Read,          // the workbook was read
    FileMissing,   // "Файл не найден"
    NoFormat,      // "Не выбран формат загрузки"
    Refused,       // the loader's own check said no before anything was read
    Failed,        // the workbook could not be read: "Ошибка подключения к Excel"
};

struct TFormatLoad
{
    QString FileName;
    QString FormatId;
    int FormatConst = 0;        // the loader's CONST row
    QString RegionName;         // as the window shows it, for the journal row
    // Before anything is read: false refuses the load (the check tells the user why).
    std::function<bool(const TLoadRules&)> Check;
    // Reads the workbook; its errors end the reading.
    std::function<void(const TWorkbook&, const TLoadRules&)> Import;
};

// Runs the load; Progress gets "Загрузка файла..." before the workbook opens and "Ошибка
// подключения к Excel" when it cannot be read.
TFormatLoadOutcome RunFormatLoad(TDM& dm, const TFormatLoad& load, const TLoaderProgress& progress = {});

// The sheet's rows from the first data row to its last row, Reader telling whether to go on; the
// progress shows Text followed by the row, " из " and the last row.
void ForEachRuleRow(const TWorksheet& sheet, int firstRow, const QString& text, const TLoaderProgress& progress,
                    const std::function<bool(int row)>& reader);

inline constexpr int EmptyRowsThatEndASheet = 30;

// The classifier loaders' writing: Add is given each staged row's number from 0 and tells whether
// it added the row; the state line counts the rows and the additions. The number added.
int AddStagedRows(int count, const std::function<bool(int n)>& add, const TLoaderProgress& progress = {});

}   // namespace tattler
