#pragma once
// A system's capacities for a year (the database's GETMOSH_WP_SYS, mode 0 secondary, 1 primary),
// the two rows of a circulating system's capacity grid, and the system's loss table (WP_SYS_TABL's
// indicators of its kind with the values of WP_SYS_VAL) stored value by value.

#include "modules/water/core/SystemFigures.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace hydrouse {

struct TCapacity
{
    double Pfs = 0, Pfg = 0, Pns = 0, Png = 0, Ofs = 0, Ofg = 0, Ons = 0, Ong = 0;
    double Sufs = 0, Sufg = 0, Suns = 0, Sung = 0, Upfs = 0, Upfg = 0, Upns = 0, Upng = 0;
};
constexpr int SecondaryCapacity = 0;
constexpr int PrimaryCapacity = 1;
TCapacity ReadCapacity(const QString& systemId, int year, int mode);

// The grid's value columns in order: MSS MSG PSS PSG PSP VRG SPS SPG SPP US UG.
constexpr int CapacityColumnCount = 11;
using TCapacityRow = std::array<QString, CapacityColumnCount>;
// "Фактические" (first) and "Разрешенные": percentages by the daily flows or, byVolumes, by the
// yearly volumes, with three decimals; vrg the permitted working days.
std::array<TCapacityRow, 2> CapacityGridRows(const TCapacity& secondary, const TLeaks& leaks, double vrg,
                                              bool byVolumes);

struct TLossLine
{
    int Ind = 0;
    QString Name;
    bool Editable = false;   // MEDIT 1
    std::optional<double> Vals, Valg;
};
QList<TLossLine> ReadLossTable(const QString& systemId, int kind);
// Inserts the system's row of the indicator when missing, then writes both values.
void StoreLossValues(const QString& systemId, const TLossLine& line);
// Sums the actual and permitted losses into lines 1 and 2, in the list and in the database.
TLossSums StoreLossSums(const QString& systemId, QList<TLossLine>& lines);
// "Пересчитать годовые объемы" (yearly) or "... суточные ...": every loss line from the other
// value over the actual (vrs) or permitted (vrg) working days; stored, then the sums. No days to
// divide by leave a daily value as it is.
void RecalculateLosses(const QString& systemId, QList<TLossLine>& lines, double vrs, double vrg, bool yearly);
// The line's share of the actual (last digit 1) or permitted capacity; none for headings, sums
// and a capacity not above 0.
std::optional<double> LossPercent(const TLossLine& line, const TCapacity& secondary, bool byVolumes);

}   // namespace hydrouse
