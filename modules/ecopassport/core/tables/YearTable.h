#pragma once
// What a year table of the passport is, as data: its database table and templates, its row classes,
// its sums and shares and its print template; and the rules of its window that need no window: the
// statements that select, seed and refill it, a typed value, the computed rows and the year titles.
// One window class serves every year table; each table's unit only gives its TYearTableSpec.

#include <QList>
#include <QMap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace naturecard {

constexpr int YearColumns = 5;
using TYearValues = std::array<std::optional<double>, YearColumns>;
// The year values of a table's rows by NPP.
using TYearRows = QMap<int, TYearValues>;

// A computed row: the sum of its sources, each added or (Negative) taken away, times Factor.
struct TRowSum
{
    int Target;
    QList<int> Sources;
    QList<int> Negative = {};
    double Factor = 1;
};

// A share row: Part ÷ Whole in percent with one decimal.
struct TRowShare
{
    int Target;
    int Part;
    int Whole;
};

// The classes of a table's rows by NPP and the calculation of its computed rows.
struct TYearRowClasses
{
    QSet<int> ComputedRows;    // read-only, grey, bold (headings too)
    QSet<int> PlainGreyRows;   // read-only and grey, in the regular font
    QSet<int> NamedRows;       // NAME and EDIZM typed by the user
    QSet<int> BoldRows;        // editable, in bold, on the column's own background
    QSet<int> LockedRows;      // read-only whatever their look
    bool AllRowsNamed = false; // every row not read-only takes a typed NAME and EDIZM
    QSet<int> HotLightRows;    // written in the system's hot-light colour
    std::vector<TRowSum> Sums;       // applied in order, each on the values the earlier ones left
    std::vector<TRowShare> Shares;   // after the sums
};

// One layout a table is filled from: the template table and, in a table with PRIS, the constant
// the layout writes there (none: PRIS is copied from the template).
struct TYearLayout
{
    QString Caption;      // the action's caption
    QString Template;     // template table (ID, NAME, EDIZM, PRIS)
    std::optional<int> Pris;
    QString PrintTemplate;   // the report of this layout; empty: the table's
    bool Offered = true;     // on the "Вид" menu
    // The classes of the rows that carry the layout's PRIS, in a table whose rows are classed by it.
    std::optional<TYearRowClasses> Rows = std::nullopt;
};

struct TYearTableSpec
{
    QString Name;         // the window's object name ("wT21")
    QString Caption;
    QString Table;        // the year table
    QList<TYearLayout> Layouts;   // the first seeds an empty table
    // Layouts offered by the "Вид" menu; empty: the table has none.
    bool OffersLayouts = false;
    bool HasEdizm = true;
    bool HasPris = false;
    bool BaseYearFromGrazr = true;
    bool SetsCurrentYear = false;   // the base year becomes the module's current year too
    // The copy is the current year's and its columns are the four years before it and that year.
    bool EndsWithCurrentYear = false;
    // A typed year value is taken and the computed rows recalculated by the window; otherwise the
    // data set's own number handling takes it (a text that is no number empties the cell).
    bool Recalculates = true;
    QString NppFilter;              // a condition on NPP added to the select, e.g. "(NPP<=35 or NPP>=40)"
    TYearRowClasses Rows;
    // The rows are classed (and computed) by the layout their PRIS names; a row of another PRIS (or
    // none) takes the classes of the layout OtherPrisLook and computes by the sums of the layout
    // OtherPrisSums (indexes into Layouts; -1: it keeps its look, and its entries compute nothing).
    bool ClassesByPris = false;
    int OtherPrisLook = -1;
    int OtherPrisSums = -1;
    bool ShowsFullName = false;     // a memo below the grid shows the current row's whole NAME
    QString PrintTemplate;
    bool PostModifiedOnClose = false;
    QString CloseCaption = QStringLiteral("Выход");
    bool ExitShownUndocked = false;   // the second exit button shows outside the main window too
    bool ExitOnTopBar = true;         // the top tool bar holds "Выход" after "Файл" and "Помощь"
    bool ColoursSelectedCells = false;
    QSize MinimumSize = {600, 400};
    // A table's own calculation after the sums and shares; it may change any row.
    std::function<void(TYearRows& rows)> Calculate;
};

// The window's statement: every column of the copy of the enterprise, region and base year (:KODP,
// :REG, :YEAR_) in NPP order, with the table's NPP condition.
QString YearTableSelect(const TYearTableSpec& spec);
// The statement copying the layout's template into the copy (:pKODP, :pYEAR, :pREG).
QString YearTableSeed(const TYearTableSpec& spec, const TYearLayout& layout);
// The statement deleting the copy (:pKODP, :pREG, :pYEAR).
QString YearTableDelete(const TYearTableSpec& spec);

// A typed value: blanks of a masked field already removed; a text that is no number gives 0.
double TypedYearValue(const QString& text);
// Part ÷ Whole × 100 × 10 to the nearest whole (halves to even) ÷ 10; none when Whole is 0.
std::optional<double> ShareValue(double part, double whole);
// The classes of a row whose PRIS is the one given (none: no PRIS); none for a row the table does
// not class.
const TYearRowClasses* RowClassesOf(const TYearTableSpec& spec, std::optional<int> pris);
// The classes whose sums and shares an entry into a row of that PRIS computes; none: nothing.
const TYearRowClasses* CalculationClassesOf(const TYearTableSpec& spec, std::optional<int> pris);
// Whether the row's year cells take no entry, and whether its NAME and EDIZM take one.
bool YearCellsReadOnly(const TYearRowClasses& classes, int npp);
bool NameEditable(const TYearRowClasses& classes, int npp);
// The rows the sums, shares and the table's own calculation give new values, by NPP.
TYearRows CalculateYearRows(const TYearTableSpec& spec, const TYearRowClasses& classes, const TYearRows& rows);
// The titles of the five year columns: FirstYear to FirstYear + 4.
QStringList YearTitles(int firstYear);
// The year of the first year column and of the copy's YEAR_ (the base year, or the current year for a
// table that ends with it).
int FirstColumnYear(const TYearTableSpec& spec, int baseYear, int currentYear);
int CopyYear(const TYearTableSpec& spec, int baseYear, int currentYear);
// Rows from First to Last.
QList<int> RowRange(int first, int last);

}   // namespace naturecard
