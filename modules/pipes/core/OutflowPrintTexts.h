#pragma once
// The texts of the printed oil outflow calculation: the report lines ("name=value") of the sheets
// of V1, V2, ΔV3, V'3 with V3 and the totals, and the HTML of each segment's scratch row.

#include "modules/pipes/core/OilOutflow.h"
#include "modules/pipes/core/OutflowValues.h"

#include <QStringList>

namespace pipes {

// The inputs of Q1: the parameter row's flow, pressures, damage mark and point with the section's.
TPumpFlow OutflowPump(const TOutflowValues& v);
// "_Стр02" to "_Стр26" (V1), by the regime of Q1.
QStringList OutflowSheet03(const TOutflowValues& v);
// "_Стр30" to "_Стр37" and "_Стр38", "_Стр39" (V2 over the segments).
QStringList OutflowSheet04(const TOutflowValues& v);
// A segment's scratch texts VAL01 to VAL04 (n from 1).
struct TSegmentScratch
{
    QString Val, Val01, Val02, Val03, Val04;
};
TSegmentScratch OutflowSegmentScratch(const TOutflowValues& v, int n);
// "_Стр40" to "_Стр51" (ΔV3 by the profile and the hole's position).
QStringList OutflowSheet05(const TOutflowValues& v);
// "_Стр52" to "_Стр66" (L', V'3 and V3); L' is broken down only when it is the segments' sum.
QStringList OutflowSheet06(const TOutflowValues& v);
// "_Стр67" to "_Стр84" (the totals).
QStringList OutflowSheet07(const TOutflowValues& v);

// The ΔV3 formula label of the window by the profile (empty for another one).
QString AdditionalDrainFormula(int profile);
// "\alpha \ (рад) \ = \ 0.196 " by the hole's position (empty for another one).
QString PositionAngleLabel(int position);

}   // namespace pipes
