#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/shockwave/DetonationWnd.h"
#include "modules/hazard/ui/shockwave/ExplosionEstimateWnd.h"
#include "modules/hazard/ui/shockwave/GasCloudWnd.h"
#include "modules/hazard/ui/shockwave/UndergroundTankWnd.h"

namespace heldra {

namespace {

// The register passes the row's ID as the accident and its ID_DECL as the extra filter.
template <QString (*Show)(QWidget*, int, const QString&, const QString&)>
TWindowEntry ShockWaveEntry()
{
    return [](TWindowCall& call) {
        QWidget* wait = call.WaitForm.data();
        call.WaitForm = nullptr;
        return Show(wait, call.MethodCode, call.AccidentId, call.ExtraFilter);
    };
}

}   // namespace

void RegisterShockWaveEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowExplosionHazardEstimate"), ShockWaveEntry<ShowExplosionHazardEstimate>());
    RegisterWindowEntry(QStringLiteral("ShowDetonationShockWaveMap"), ShockWaveEntry<ShowDetonationShockWaveMap>());
    RegisterWindowEntry(QStringLiteral("ShowGasCloudShockWaveMap"), ShockWaveEntry<ShowGasCloudShockWaveMap>());
    RegisterWindowEntry(QStringLiteral("ShowUndergroundTankShockWave"), ShockWaveEntry<ShowUndergroundTankShockWave>());
}

}   // namespace heldra
