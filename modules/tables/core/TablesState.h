#pragma once
// The state the two table-driven module libraries (sludge and econsheet) keep, one copy per loaded
// library: the task of the current Show, its enterprise, region, year and period, the settings read
// from the module's ini file, and the small routines every window of the modules calls.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace tables {

// A task string's number, variant and read-only flag.
struct TTablesTask
{
    int Number = 0;
    int Variant = 1;
    bool ReadOnly = false;
};

// None for a string without ';'. The first item is the task number; a missing or empty second item
// gives variant 1; the third item sets the flag when it reads 1 (a third item that is no whole number
// before a fourth one raises EConvertError, as a first or second one that is none does).
std::optional<TTablesTask> ParseTablesTask(const QString& task);

struct TTablesState
{
    int Task = 0;
    int Variant = 1;
    bool ReadOnly = false;
    QString User;              // SetUser's, handed to the navigator
    QString Kodp, Region;
    int Year = 0;
    int Nkv = 0;               // the plan reports' period: 0 the year plan, 1 to 4 a quarter, 2 and 4 a half-year
    int PrintMode = 0;         // the passport task's print mode digit
    QString IniPath;           // the module's ini file; empty when reading it failed
    int Village = 0;
    int MaxFetch = 5000;
    QString RegionList;        // ReadRegionFilter's last answer
};
extern TTablesState TS;

// The period code values of a period are stored under: 0 for the year plan, else 12 + the period.
inline int PeriodCode(int nkv)
{
    return nkv == 0 ? 0 : 12 + nkv;
}

// The period a plan report opens on in a month: the quarter or half-year last ended (January to
// March the last quarter of the year, January to June its second half).
int DefaultPeriod(bool quarterly, int month);

// The module library's folder, without its closing separator.
QString ModuleFolderPath();

// The ini file of the module at library load: the host program's name with ".ini" in the module
// folder, or the one a "-tarvik", "-vestra" or "/ini=" argument names.
QString StartupIniPath(const QString& programFolder, const QString& programName, const QStringList& arguments);
// IniPath at library load, then VILLAGE and MAXFETCH of [PARAMS]; Show reads these again.
void LoadModuleSettings();
void ReadIniSettings();

// The regions the navigator may show: the per-user file's "okato-regions" (with "byOkato" true) or
// "regions", ',' turned into ';'; without one the ini's [DBPARAMS] REGIONS, each code marked as a
// prefix ("77;78" gives "77*;78*;"). Kept in TS.RegionList.
QString ReadRegionFilter(int variant, const QString& programFolder, const QStringList& arguments);

// The sludge module's task numbers (one a line, CR LF between them).
QStringList SludgeTaskNumbers(const QString& kodp);
// The previous and the current year, each followed by CR LF.
QString TaskYearText(const QDate& today);
QString JoinTaskNumbers(const QStringList& numbers);

// The number of a text written with '.' or ',' as decimal separator; Default for any other text.
double StrToFloatDefPointOrComma(const QString& text, double defaultValue);
// The Index-th (from 1) item of Text up to the next delimiter, the last item the rest of the text;
// empty when the text has fewer items.
QString GetDelimitedItem(const QString& text, QChar delimiter, int index);

}   // namespace tables

namespace tables {

// econsheet's task numbers: the six tables, then for each passport task its number followed by 0 and
// its number. TaskList entries are "kod=..." lines.
QStringList EconsheetTaskNumbers(const QStringList& taskList);
// The passport tasks a Show task opens: those whose kod, or kod followed by 0, is the task.
QList<int> PassportTaskEntries(const QStringList& taskList, int task);

}   // namespace tables
