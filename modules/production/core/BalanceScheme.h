#pragma once
// The balance scheme of a structural unit: the unit in the middle, its inputs in a column on the
// left, its products, parts and energy on the right, its emissions above (in the plain scheme) and
// its discharges and waste below, each entry a coloured box with its quantity, and a legend; with
// the structure elements the path stands above the unit and the emissions join the bottom row. The
// totals compare what goes in with what comes out.

#include "modules/production/core/MaterialFlows.h"
#include "modules/production/core/PictureShapes.h"

#include <optional>

class ITextMetrics;
class TDataSet;

namespace prodref {

struct TSchemeEntry
{
    QString Text;                     // the box's text
    std::optional<double> Quantity;   // kolt of the year; none without a row for it
    QString From;                     // an input another unit sends: that unit
    QString To;                       // the receiving unit the row names
};

struct TSchemeData
{
    QList<TSchemeEntry> Lists[flCount];
    bool EquipmentLevel = false;
    QString UnitText;                 // kind name, ": " and name
    QStringList Path;                 // the path elements from position 1, each kind name, ": " and name
    int PixelsPerInch = 96;
};

// The entries of the lists as their data sets hold them (walked from the first row with controls
// disabled, left at the first row); Unit the chosen equipment's inventory number, empty elsewhere.
void ReadSchemeEntries(TSchemeData& data, TDataSet* const lists[flCount], const QString& unit);

struct TBalanceTotals
{
    double Input = 0, Output = 0;
    bool InputRed = false, OutputRed = false;
    QString InputText, OutputText;    // five significant digits and " т"
};
TBalanceTotals BalanceTotals(const TSchemeData& data);

// The quantity written over a box: the number and "т" ("т" alone without a quantity), for energy
// the number alone.
QString SchemeQuantityText(int list, const std::optional<double>& quantity);

struct TBalanceScheme
{
    int h = 0, B = 0, S = 0, N = 0, D = 0, Lw = 0, Rw = 0;
    int Xu = 0, Yt = 0, Ym = 0, Hs = 0;
    TPicture Picture;
};
TBalanceScheme LayOutBalanceScheme(const TSchemeData& data, bool plain, const ITextMetrics& metrics);

}   // namespace prodref
