/*
 * Registers the fireball and jet fire map windows by name, each through the MapShowEntry adapter,
 * so both get the same call handling.
 */
#include "modules/hazard/ui/fire/FireMapEntries.h"

#include "modules/hazard/ui/fire/FireBallMapWnd.h"
#include "modules/hazard/ui/fire/TorchlightMapWnd.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"

namespace heldra {

void RegisterFireMapEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowFireBallMap"), MapShowEntry<ShowFireBallMap>());
    RegisterWindowEntry(QStringLiteral("ShowTorchlightMap"), MapShowEntry<ShowTorchlightMap>());
}

}   // namespace heldra
