#include "modules/hazard/core/mapwindow/MapMethods.h"

#include "modules/hazard/core/explosion/CloudBlast.h"
#include "modules/hazard/core/explosion/ExplodingMass.h"
#include "modules/hazard/core/explosion/FuelAirExplosion.h"
#include "modules/hazard/core/pipeline/AirWavePipe.h"
#include "modules/hazard/core/pipeline/CraterFire.h"
#include "modules/hazard/core/pipeline/DeltaPPipe.h"
#include "modules/hazard/core/pipeline/HeatFlux.h"
#include "modules/hazard/core/pipeline/JetFlames.h"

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
    case DeltaPPipeCode:
        return std::make_unique<TDeltaPPipeMethod>();
    case AirWavePipeCode:
        return std::make_unique<TAirWavePipeMethod>();
    case CloudBlastCode:
    case CloudBlastSecondCode:
        return std::make_unique<TCloudBlastMethod>();
    case 102:
        return std::make_unique<TJetFlamesMethod>();
    case 104:
        return std::make_unique<THeatFluxMethod>();
    default:
        return nullptr;
    }
}

}   // namespace heldra
