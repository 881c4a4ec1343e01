#pragma once
// The engine of the indicator tables: report tables whose rows (econsheet) carry the statements
// that compute them, and whose values (econsheetzn) are kept per enterprise, region, year and
// period as texts with '.' as decimal separator. Both table windows (the plan reports of sludge and
// the passport tables of econsheet) use it: the grid's data set, the format checks of a post, the
// value row made before the first post, own rows added and deleted, and the key parameters of the
// stored statements. Widget-free; the windows show what it answers.

#include "modules/tables/core/TablesDM.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace tables {

// The two kinds of table: the plan reports keep four values per period under a region prefix, the
// passport tables one value per year under the exact region.
enum class TIndicatorKind { PlanReport, Passport };

// Row definition pr1 bits.
constexpr int BoldRow = 1;
constexpr int NoValuesRow = 2;

// The grid's select, update and refresh statements; the data set posts cell by cell.
void SetUpIndicatorDataSet(TkvIBDataSet& dataSet, TIndicatorKind kind);
// Binds NT, KODP, REG, YEAR_ (and PER for the plan reports) and opens the data set.
void OpenIndicatorDataSet(TkvIBDataSet& dataSet, const QString& tableCode, const TKeyValues& keys, int per);

// The text a value of the row's format is stored as; an error text ("Не числовой формат!",
// "Неверный формат!") when it does not fit.
struct TCheckedValue
{
    QString Stored;
    QString Error;
};
TCheckedValue CheckIndicatorValue(const QString& text, int typ);
// The value cells of the current row, text columns, take as typed what its TYP asks (a number for
// 0, a whole number for 1, any text otherwise); the plan and fact sums take a number.
void ApplyIndicatorValueChars(TDataSet& dataSet);

// Before a post of the grid's row: the row definition takes a changed name, unit or code (only the
// enterprise's own rows change), the values are checked (the first error text is answered and
// nothing more is done) and the value row is made when the enterprise has none yet.
QString PrepareIndicatorPost(TkvIBDataSet& dataSet, TIndicatorKind kind, const TKeyValues& keys, int per);

// Cell rules: whether the name, unit and value cells of the current row may be edited. A common
// row's name and unit are never edited (what is typed there would change no definition).
struct TCellRules
{
    bool NameEditable = false;
    bool UnitEditable = false;
    bool ValuesEditable = false;
    bool Bold = false;
    bool NameGrey = false, UnitGrey = false, ValuesGrey = false;
};
TCellRules IndicatorCellRules(TDataSet& dataSet);

// The number a new own row of the section takes: one after every row of the section, common rows
// included (an own row never shares its number, and so its values, with a common one).
int NextRowNumber(const QString& tableCode, int section, const QString& kodp);
struct TNewRow
{
    QString TableCode;
    int Section = 0, Row = 0;
    QString Kodp, Kod, Name, Unit;
    int Typ = 0, Pr = 0;
};
void InsertRowDefinition(const TNewRow& row);
// Deletes the enterprise's own row definition (a common row is never deleted); its values stay.
void DeleteRowDefinition(const QString& tableCode, int section, int row, const QString& kodp);

// The filter of a classifier reference with :KODP, :REG and :YEAR (any letter case) outside quoted
// literals replaced by their values as quoted literals; any other key reference becomes ''.
QString SubstituteKeyParams(const QString& filter, const TKeyValues& keys);

// A stored text of two statements parted by the first back-quote.
std::pair<QString, QString> SplitStatements(const QString& text);
// The first column of the statement's first row as a number written with '.' (null counts as 0);
// none when it gives no row. Runs on the data module's one-off data set with the key parameters.
std::optional<QString> StatementNumber(const QString& sql, const TKeyValues& keys);

}   // namespace tables
