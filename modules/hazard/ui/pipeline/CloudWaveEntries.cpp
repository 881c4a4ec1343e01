#include "modules/hazard/ui/pipeline/CloudWaveEntries.h"

#include "modules/hazard/ui/explosion/MassAndRadiusCalcV3Wnd.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/pipeline/AirWavePipeWnd.h"
#include "modules/hazard/ui/pipeline/DeltaPPipeWnd.h"

namespace heldra {

void RegisterCloudWaveEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowMassAndRadiusCalcV3Window"), MapShowEntry<ShowMassAndRadiusCalcV3Window>());
    RegisterWindowEntry(QStringLiteral("ShowDeltaPPipeWindow"), MapShowEntry<ShowDeltaPPipeWindow>());
    RegisterWindowEntry(QStringLiteral("ShowAirWavePipeWindow"), MapShowEntry<ShowAirWavePipeWindow>());
}

}   // namespace heldra
