#pragma once
// The emissions of a forge: the fuel burnt in its hearth (solid particles, sulphur dioxide, carbon
// monoxide, nitrogen oxides, for fuel oil vanadium pentoxide and soot) and the heat treatment of
// parts in oil baths (mineral oil), from the forge's KUZN row and the boiler reference tables.

#include "modules/methods/core/MethodCalc.h"

#include <QString>

namespace methodbook {

struct TForgeReference
{
    int FuelClass = 0;   // CombustionFuel
    int FuelKind = 0;    // ID_TYPE of the grade
    int Kdzv = 0;        // the grade's pollutant of the solid particles, 0 for none
    QString Nzv;         // its name
    double QR = 0, AR = 0, SR = 0, G3 = 0;
    double X = 0, Q3 = 0, Q4 = 0;   // KFKOT of the furnace and fuel type, 0 when missing
};

struct TForgeResult : TCalcOutput
{
    int SolidsCode = 0;
    QString SolidsName;
};

// Quenching uses 0.1 kg of oil a tonne of parts, tempering 0.08.
inline constexpr int ForgeTempering = 1;

void CalculateForge(const TInputRow& row, const TForgeReference& reference, TForgeResult& result);

}   // namespace methodbook
