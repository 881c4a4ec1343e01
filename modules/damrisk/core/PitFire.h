#pragma once
// What the pit-fire window asks of the accident register's picker: the calculation it works on, from
// the caller's parameter text, and the picker text with the kinds each command offers.

#include <QString>

namespace damrisk {

// The value of the item IDCalc of "Name=Value;…" (the name in any case) without one pair of
// surrounding single quotes; empty without the item.
QString PitFireCalcId(const QString& params);

// The scenario groups of the window's list.
enum TPitFireGroup { pgNone = -1, pgPitFire = 0, pgJets = 1 };

// The register kinds a command offers: tag 0 "Выбор аварии", 1 the outflow intensity, 2 the flame
// geometry of the group (no filter without a group), 3 the heat flux.
QString PitFireKindFilter(int tag, TPitFireGroup group);
// The picker text: enterprise;region;0 (the current year);;filter;
QString PitFirePickerText(const QString& kodp, const QString& region, const QString& filter);

}   // namespace damrisk
