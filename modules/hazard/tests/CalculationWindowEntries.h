/*
 * Registers, in one call, the entries through which the register's calculations open their
 * windows. A test calls it before it opens a window by name.
 */
#pragma once
// The windows the demo register's calculations open, registered as the library registers them.

#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"
#include "modules/hazard/ui/contamination/FailureMapWnd.h"
#include "modules/hazard/ui/explosion/ExplosionWindowEntries.h"
#include "modules/hazard/ui/fire/FireMapEntries.h"
#include "modules/hazard/ui/fire/PoolFireEntries.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/pipeline/CloudWaveEntries.h"
#include "modules/hazard/ui/pipeline/PipelineWindowEntries.h"
#include "modules/hazard/ui/register/MainWnd.h"
#include "modules/hazard/ui/releases/ReleaseWindowEntries.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"
#include "modules/hazard/ui/zones/DangerZonesMapWnd.h"

// Inline, so that several test sources of one program can include the header without clashing
// definitions. The using directive stays inside the body and doesn't spread to those sources.
inline void RegisterCalculationWindowEntries()
{
    using namespace heldra;
    RegisterAccidentRegisterEntry();
    RegisterRoomCalculatorEntries();
    RegisterFireMapEntries();
    RegisterPoolFireEntries();
    RegisterMapWindowEntries();
    RegisterContaminationEntries();
    RegisterDangerZoneEntries();
    RegisterShockWaveEntries();
    RegisterReleaseWindowEntries();
    RegisterCloudWaveEntries();
    RegisterPipelineWindowEntries();
    RegisterExplosionWindowEntries();
}
