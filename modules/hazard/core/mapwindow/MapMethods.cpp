#include "modules/hazard/core/mapwindow/MapMethods.h"

#include "modules/hazard/core/explosion/FuelAirExplosion.h"
#include "modules/hazard/core/pipeline/CraterFire.h"
#include "modules/hazard/core/pipeline/HeatFlux.h"
#include "modules/hazard/core/pipeline/JetFlames.h"

namespace heldra {

std::unique_ptr<TMapMethod> MapMethodOfKind(int kind)
{
    if (IsFuelAirKind(kind) || IsCloudCombustionKind(kind))
        return std::make_unique<TFuelAirMethod>(kind);
    switch (kind % 1000) {
    case 100:
        return std::make_unique<TCraterFireMethod>();
    case 102:
        return std::make_unique<TJetFlamesMethod>();
    case 104:
        return std::make_unique<THeatFluxMethod>();
    default:
        return nullptr;
    }
}

}   // namespace heldra
