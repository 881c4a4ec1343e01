#pragma once
// The operational movement table of the wastes: every waste takes as many lines as its longest list
// of receipts, operations of use or neutralisation, transfers and placements, line k holding the
// k-th entry of each list; the lines are then ordered by the federal code and the generation.

#include <QString>
#include <QVector>
#include <array>
#include <optional>

class TkvMemoryData;

namespace waste {

enum MovementList { mlReceipts, mlOperations, mlTransfers, mlPlacements, mlCount };

struct MovementEntry
{
    std::optional<double> Quantity;   // tonnes
    QString Name;                     // purpose, operation or placement operation
    QString Number;                   // the placement object's number
};

struct MovementWaste
{
    QString IdWaste;
    QString Ktv786;
    QString Name;   // the federal name, a line break, then the regional name in parentheses
    std::optional<int> KlOp;
    std::optional<double> Nt;    // at the start of the year
    std::optional<double> De2;   // generation
    std::array<QVector<MovementEntry>, mlCount> Lists;
};

struct MovementLine
{
    const MovementWaste* Waste = nullptr;
    std::array<std::optional<MovementEntry>, mlCount> Entries;
};

// "NKTV786", CR LF, "(NKTV)".
QString MovementWasteName(const QString& nktv786, const QString& nktv);

// Appends the lines of one waste. An entry goes onto the line added last unless that line already
// holds a name in the entry's list, in which case a new line is started for it.
void AppendMovementLines(const MovementWaste& waste, QVector<MovementLine>& lines);

// Stable order by KTV786 (ignoring case), then the generation; empty values come first.
void SortMovementLines(QVector<MovementLine>& lines);

// The memory table's fields (KTV786, NAME, KL_OP, COL_05 ... COL_15, ID_WASTE) on a closed table.
void DefineMovementTable(TkvMemoryData& table);
// Appends the lines to the open table.
void FillMovementTable(TkvMemoryData& table, const QVector<MovementLine>& lines);

} // namespace waste
