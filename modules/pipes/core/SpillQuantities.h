#pragma once
// The spill quantities of an accident: oil and emulsion volumes and masses from each other by their
// densities and by the water cut, what a conversion lacks, and which columns of a marked
// calculation fill them.

#include <QString>
#include <QStringList>
#include <optional>

namespace pipes {

// The oil's (FAFC m³, FAFW t) and the emulsion's (EAFC, EAFW) volume and mass, the densities FP
// and FEP (t/m³) and the water cut FG (%).
struct TSpillQuantities
{
    double OilVolume = 0, OilMass = 0, EmulsionVolume = 0, EmulsionMass = 0;
    double OilDensity = 0, EmulsionDensity = 0, WaterCut = 0;
};

// "Для расчета необходимо указать:" with a line per missing density; empty when both are given.
QString MissingDensitiesText(const TSpillQuantities& q);
// Masses from volumes, or volumes from masses, by the densities (both must be given).
void MassesFromVolumes(TSpillQuantities& q);
void VolumesFromMasses(TSpillQuantities& q);
// The water cut is the water's share of the emulsion: oil = emulsion × (100 − FG)/100 and back;
// false (nothing changes) for a cut of 100 % or more, and from oil for a cut of 0.
bool OilFromEmulsion(TSpillQuantities& q);
bool EmulsionFromOil(TSpillQuantities& q);

// The parameter row's columns that give EAFC, EAFW and FP for a calculation of method code PKind;
// none for methods that give no spill.
struct TSpillSourceColumns
{
    QString Volume, Mass, Density;
};
std::optional<TSpillSourceColumns> SpillSourceColumns(int pkind);

}   // namespace pipes
