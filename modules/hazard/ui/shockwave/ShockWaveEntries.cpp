#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/shockwave/DetonationWnd.h"
#include "modules/hazard/ui/shockwave/ExplosionEstimateWnd.h"
#include "modules/hazard/ui/shockwave/GasCloudWnd.h"
#include "modules/hazard/ui/shockwave/UndergroundTankWnd.h"

namespace heldra {

void RegisterShockWaveEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowExplosionHazardEstimate"), MapShowEntry<ShowExplosionHazardEstimate>());
    RegisterWindowEntry(QStringLiteral("ShowDetonationShockWaveMap"), MapShowEntry<ShowDetonationShockWaveMap>());
    RegisterWindowEntry(QStringLiteral("ShowGasCloudShockWaveMap"), MapShowEntry<ShowGasCloudShockWaveMap>());
    RegisterWindowEntry(QStringLiteral("ShowUndergroundTankShockWave"), MapShowEntry<ShowUndergroundTankShockWave>());
}

}   // namespace heldra
