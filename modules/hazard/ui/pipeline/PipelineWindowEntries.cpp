/*
 * Registers the jet-flame and heat-flux windows under their names, both through MapShowEntry,
 * which fits their Show functions to the register's call form.
 */
#include "modules/hazard/ui/pipeline/PipelineWindowEntries.h"

#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/pipeline/HRPipeWnd.h"
#include "modules/hazard/ui/pipeline/TorchlightPipeC2Wnd.h"

namespace heldra {

void RegisterPipelineWindowEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowTorchlightPipeC2Window"), MapShowEntry<ShowTorchlightPipeC2Window>());
    RegisterWindowEntry(QStringLiteral("ShowHRPipeWindow"), MapShowEntry<ShowHRPipeWindow>());
}

}   // namespace heldra
