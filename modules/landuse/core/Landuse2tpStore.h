#pragma once
// Where the figures of the form 2-TP (reclamation) come from and go to: the reclamation plots of an
// enterprise's subtree with their yearly rows, and the cells of typed totals in LANDUSE2TP, summed
// over a set of enterprises, stored per enterprise and year and carried over from the latest earlier
// year.

#include "modules/landuse/core/LandSelections.h"
#include "modules/landuse/core/Landuse2tpForm.h"

#include <QStringList>

namespace landuse {

class TDM;

constexpr int Section2StoredColumn = 9;   // COL of section II's cells; "ROW" is the line less 11

// The enterprise (empty: none chosen), the region, the report year, whether the enterprise is a leaf
// and the checked mark table (none when marks are not in use).
struct T2tpScope
{
    QString Kodp, Reg;
    int Year = 0;
    bool Leaf = false;
    std::optional<TMarkTable> Marks;
};

// The rows of a statement with named parameters (":NAME"), passed as positional ones in the order
// they appear.
std::vector<QVariantList> QueryNamed(TDM& dm, QString sql, const QVariantMap& params);

// Every yearly row of the plot with a year, in year order.
QList<TReclamationYear> ReadReclamationYears(TDM& dm, const QVariant& plot);

// The current-data plots of the scope with a year of disturbance (Topsoil false) or a topsoil
// inventory (Topsoil true), each with all its yearly rows.
QList<T2tpPlot> Read2tpPlots(TDM& dm, const T2tpScope& scope, bool topsoil);
// The same for the plots of alias "a" meeting the condition.
QList<T2tpPlot> Read2tpPlotsWhere(TDM& dm, const TBoundWhere& where, bool topsoil);
// Both sections computed from the scope's plots.
T2tpFigures Compute2tpOfScope(TDM& dm, const T2tpScope& scope);

// The stored cells summed over the scope's enterprises: without an enterprise those of the region
// (the ticked ones when marks are in use); with one its subtree (of it the ticked ones and itself
// when it is no leaf and marks are in use). Section1 gets COL 0 to 8, Section2 column Column2 the
// cells of section II.
void ReadStoredSums(TDM& dm, const T2tpScope& scope, TCellTexts& section1, TCellTexts& section2, int column2);

// Every cell of section I, and the lines of section II in column Column2, stored for the enterprise
// and year (a new cell inserted, an existing one updated; a text that is no number stored as 0).
void StoreSection1(TDM& dm, const QString& kodp, int year, const TCellTexts& section1);
void StoreSection2(TDM& dm, const QString& kodp, int year, const TCellTexts& section2, int column2);

// The enterprises whose typed totals a mode switch or carry-over makes: the leaves of the subtree
// (of its ticked enterprises and itself when it is no leaf and marks are in use).
QStringList LeafEnterprises(TDM& dm, const T2tpScope& scope);
bool IsLeafEnterprise(TDM& dm, const QString& kodp);

// Lines 10, 11 and 20 of the latest earlier year with stored cells become lines 01, 02 and 12 of
// the year; false (nothing changed) when no earlier year has cells.
bool CarryOverClosingBalances(TDM& dm, const QString& kodp, int year);

}   // namespace landuse
