#pragma once
// The small methods of vehicle maintenance with fixed or reference specific emissions: copper
// works (three kinds of soldering and tinning), repair of rubber goods (three kinds of work),
// washing of parts in baths and testing and repair of fuel equipment.

#include "modules/methods/core/MethodCalc.h"
#include "modules/methods/core/ReportRows.h"

#include <QVariantMap>
#include <array>
#include <vector>

namespace methodbook {

// A method with three kinds of work: the flag columns of its input row, in kind order.
using TKindFlags = std::array<const char*, 3>;
constexpr TKindFlags CopperKindFlags = {"ISKOSV", "ISELECTRO", "ISLUJ"};
constexpr TKindFlags RubberKindFlags = {"ISSHER", "ISKLEY", "ISVULK"};
constexpr TKindFlags FuelEquipmentKindFlags = {"ISMOYKA", "ISDIZ", "ISFORS"};

// The result rows of each kind (KDZV, NZV, UDVBR, MOS, MOG) besides the pollutants booked.
struct TKindsResult : TCalcOutput
{
    std::array<TReportRows, 3> Kinds;
};

// Copper works: the medn row and, for each kind, the pollutants of its material (mednsprzv rows:
// KDZV, NZV, UDVBR). A kind whose box is cleared is skipped.
TKindsResult CalculateCopperWorks(const TInputRow& row, const std::array<std::vector<QVariantMap>, 3>& materials);
// Repair of rubber goods: the rezina row.
TKindsResult CalculateRubberRepair(const TInputRow& row);

// Washing of parts: the specific emission (g/s per m2 of bath) and pollutant of a work kind.
struct TWashingKind
{
    int Code;
    double PerSquareMetre;
};
TWashingKind WashingKind(int kind);
// The moyka row: one pollutant.
TCalcOutput CalculateWashing(const TInputRow& row);

// Fuel equipment: MOS1..MOG3 in Print, one pollutant row for kinds 2 and 3 together.
TCalcOutput CalculateFuelEquipment(const TInputRow& row);

}   // namespace methodbook
