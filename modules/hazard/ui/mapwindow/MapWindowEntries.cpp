#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/explosion/BlastMapWnd.h"
#include "modules/hazard/ui/explosion/WaveOfPressureMapWnd.h"
#include "modules/hazard/ui/mapwindow/TorchlightPipeWnd.h"

namespace heldra {

void RegisterMapWindowEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowTorchlightPipeWindow"), MapShowEntry<ShowTorchlightPipeWindow>());
    // The fuel-air explosion window takes the wait window, the accident and the kind.
    RegisterWindowEntry(QStringLiteral("ShowBlastMapWindow"), [](TWindowCall& call) {
        QWidget* wait = call.WaitForm.data();
        call.WaitForm = nullptr;
        ShowBlastMapWindow(wait, call.AccidentId, call.MethodCode);
        return QString();
    });
    // The pressure wave of tank bursts and burning clouds.
    RegisterWindowEntry(QStringLiteral("ShowWaveOfPressureMapWindow"), MapShowEntry<ShowWaveOfPressureMapWindow>());
}

}   // namespace heldra
