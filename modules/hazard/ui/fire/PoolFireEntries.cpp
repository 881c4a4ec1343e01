#include "modules/hazard/ui/fire/PoolFireEntries.h"

#include "modules/hazard/ui/fire/FireSpillGostWnd.h"
#include "modules/hazard/ui/fire/FireSpillWnd.h"
#include "modules/hazard/ui/fire/HeatRadiationWnd.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"

namespace heldra {

void RegisterPoolFireEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowHeatRadiationMap"), MapShowEntry<ShowHeatRadiationMap>());
    RegisterWindowEntry(QStringLiteral("ShowFireSpill"), MapShowEntry<ShowFireSpill>());
    RegisterWindowEntry(QStringLiteral("ShowFireSpillGost"), MapShowEntry<ShowFireSpillGost>());
}

}   // namespace heldra
