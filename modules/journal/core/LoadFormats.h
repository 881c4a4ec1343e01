#pragma once
// The load formats of the spreadsheet loaders: a named row of PAYMENT_XLS_FORMATS whose ID range
// tells its kind, with one rule row (ID 55) in PAYMENT_XLS_RULES saying on which sheet and from
// which row the data stand and in which column each item is; the format a loader used last, kept in
// CONST; and the reading of a rule's cells.

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

class TWorksheet;

namespace tattler {

class TDM;

// The kinds of format, by the data they load.
enum class TFormatKind { AirSources = 1, AirSchedule = 2, Applications = 3, EmissionSchedule = 4 };

struct TFormatRange
{
    int Low, High;
};
TFormatRange FormatRange(TFormatKind kind);
// The header line of the format window for the kind.
QString FormatKindHeader(TFormatKind kind);

inline constexpr int LoaderRuleId = 55;
inline const QString NewFormatName = QStringLiteral("Укажите наименование формата");

// The ID a new format of the kind takes: one above the largest of its range, the range's lower bound
// for the first. Exception with a Russian message when the range is full.
int NextFormatId(TDM& dm, TFormatKind kind);
// Stores a new format of the kind under the name and gives it its rule row; its ID.
int CreateLoadFormat(TDM& dm, TFormatKind kind, const QString& name = NewFormatName);
// Inserts the rule row (ID 55, MODE 0) when the format has none.
void EnsureRuleRow(TDM& dm, int formatId);
// The formats of the kind, by ID.
QList<std::pair<int, QString>> ListLoadFormats(TDM& dm, TFormatKind kind);
void RenameLoadFormat(TDM& dm, int formatId, const QString& name);
// The format; its rule rows go with it.
void DeleteLoadFormat(TDM& dm, int formatId);
// One value of the format's rule row 55; Field is MODE, WORKSHEET, ROW, CNT, COL or COL01 to COL33
// (Exception for any other).
void SetRuleValue(TDM& dm, int formatId, const QString& field, int value);
// The format's name; empty when there is no such format.
QString LoadFormatName(TDM& dm, const QString& formatId);

// A rule row. Column(n) is COLnn: a column number, 0 for an item not in the file.
struct TLoadRules
{
    int Mode = 0;
    int Worksheet = 0;
    int Row = 0;
    int Cnt = 0;
    int Col = 0;
    std::array<int, 34> Columns{};   // index 1 to 33

    int Column(int n) const { return Columns[n]; }
};
// The rule row 55 of the format; none without one (no format chosen counts so).
std::optional<TLoadRules> ReadLoadRules(TDM& dm, const QString& formatId);

// The CONST rows the loaders keep their last format in.
inline constexpr int AirSourcesFormatConst = 57575;
inline constexpr int AirScheduleFormatConst = 57576;
inline constexpr int EmissionScheduleFormatConst = 57574;
inline constexpr int EmissionScheduleLaboratoryConst = 57573;

// The format in the CONST row; "-1" when it is empty or "0".
QString GetPrevFormat(TDM& dm, int constId);
// Deletes the CONST row and inserts it anew with the value and the label ("Формат загрузки из
// Excel" unless told).
void StoreConstValue(TDM& dm, int constId, const QString& value,
                     const QString& label = QStringLiteral("Формат загрузки из Excel"));

// ---- cells read by a rule ----
// The cell's text; empty for column 0 or a row below 1.
QString RuleCell(const TWorksheet& sheet, int row, int column);
// The cell's text without double quotes and apostrophes.
QString RuleCellWithoutQuotes(const TWorksheet& sheet, int row, int column);
// Columns 1 to 4 read "1", "2", "3" and "4": the numbering row under a table's head.
bool IsNumberingRow(const TWorksheet& sheet, int row);
// The text as a whole number of 0 or more; none otherwise.
std::optional<int> NonNegativeWhole(const QString& text);

}   // namespace tattler
