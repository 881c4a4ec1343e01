#pragma once
// The emissions of an asphalt concrete plant for one of its nine operations: mixing, conveying,
// loading, unloading and storage of materials, burning of fuel, excavation, drilling and crushing.

#include "modules/methods/core/MethodCalc.h"

#include <QStringList>

namespace methodbook {

enum TAsphaltOperation {
    AsphaltMixing = 0,
    AsphaltConveying,
    AsphaltLoading,
    AsphaltUnloading,
    AsphaltStorage,
    AsphaltFuel,
    AsphaltExcavation,
    AsphaltDrilling,
    AsphaltCrushing,
};

// What the operation reads from the plant's reference lists.
struct TAsphaltReference
{
    bool HasPlant = false;                     // a mixing plant type is chosen
    double Konc = 0, Effect = 0, Ob = 0;       // the mixing plant
    double NormP = 0, NormR = 0, NormHr = 0;   // the kind of storage, %
    double QR = 0, AR = 0, SR = 0;             // the fuel
    double Konc1 = 0, Konc2 = 0, V = 0;        // the crushing plant
};

struct TAsphaltResult : TCalcOutput
{
    double Norm = 0;   // the loss norm of loading, unloading or storage
    double Cco = 0;    // the carbon monoxide yield of the fuel
    double Gv = 0;     // the vanadium content of the fuel oil
};

// The ABZ row's operation; the pollutants stay in Out when a missing value stops it.
void CalculateAsphalt(const TInputRow& row, const TAsphaltReference& ref, TAsphaltResult& out);

// The productivity box ("25", "50", "100") of a specific emission of nitrogen oxides, and back.
QStringList AsphaltProductivities();
int AsphaltProductivityOf(double kno2);
double AsphaltNitrogenFactor(int productivity);
// The cleaning box of the drilling rigs and the efficiency of each item.
QStringList AsphaltCleanings();
int AsphaltCleaningOf(double npo);
double AsphaltCleaningEfficiency(int cleaning);
// The dust a material gives; Current when the material names none.
int AsphaltDustOfMaterial(int material, int current);

}   // namespace methodbook
