#include "modules/pipes/core/SpillQuantities.h"

namespace pipes {

QString MissingDensitiesText(const TSpillQuantities& q)
{
    QString text;
    if (q.OilDensity == 0)
        text += QStringLiteral("\r\n- плотность нефти, т/м3");
    if (q.EmulsionDensity == 0)
        text += QStringLiteral("\r\n- плотность эмульсии, т/м3");
    return text.isEmpty() ? text : QStringLiteral("Для расчета необходимо указать:") + text;
}

void MassesFromVolumes(TSpillQuantities& q)
{
    q.OilMass = q.OilVolume * q.OilDensity;
    q.EmulsionMass = q.EmulsionVolume * q.EmulsionDensity;
}

void VolumesFromMasses(TSpillQuantities& q)
{
    q.OilVolume = q.OilMass / q.OilDensity;
    q.EmulsionVolume = q.EmulsionMass / q.EmulsionDensity;
}

bool OilFromEmulsion(TSpillQuantities& q)
{
    if (q.WaterCut >= 100)
        return false;
    q.OilVolume = q.EmulsionVolume * (100 - q.WaterCut) / 100;
    q.OilMass = q.EmulsionMass * (100 - q.WaterCut) / 100;
    return true;
}

bool EmulsionFromOil(TSpillQuantities& q)
{
    if (q.WaterCut == 0 || q.WaterCut >= 100)
        return false;
    q.EmulsionVolume = q.OilVolume * 100 / (100 - q.WaterCut);
    q.EmulsionMass = q.OilMass * 100 / (100 - q.WaterCut);
    return true;
}

std::optional<TSpillSourceColumns> SpillSourceColumns(int pkind)
{
    switch (pkind % 1000) {
    case 60: return TSpillSourceColumns{QStringLiteral("HISP"), QStringLiteral("D"), QStringLiteral("P")};
    case 61: return TSpillSourceColumns{QStringLiteral("QE1"), QStringLiteral("QE2"), QStringLiteral("P")};
    case 62: return TSpillSourceColumns{QStringLiteral("TVO"), QStringLiteral("TMO"), QStringLiteral("P")};
    default: return std::nullopt;
    }
}

}   // namespace pipes
