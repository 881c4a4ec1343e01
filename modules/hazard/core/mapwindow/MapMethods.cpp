#include "modules/hazard/core/mapwindow/MapMethods.h"

#include "modules/hazard/core/explosion/ExplodingMass.h"
#include "modules/hazard/core/explosion/FuelAirExplosion.h"
#include "modules/hazard/core/pipeline/CraterFire.h"

namespace heldra {

std::unique_ptr<TMapMethod> MapMethodOfKind(int kind)
{
    if (IsFuelAirKind(kind) || IsCloudCombustionKind(kind))
        return std::make_unique<TFuelAirMethod>(kind);
    if (IsExplodingMassKind(kind))
        return std::make_unique<TExplodingMassMethod>(kind);
    switch (kind % 1000) {
    case 100:
        return std::make_unique<TCraterFireMethod>();
    default:
        return nullptr;
    }
}

}   // namespace heldra
