#include "modules/hazard/ui/fire/FireWindowEntries.h"

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/fire/WindWnd.h"

namespace heldra {

void RegisterFireWindowEntries()
{
    // The register opens the flame tilt on its current accident without the choice action.
    RegisterWindowEntry(QStringLiteral("ShowFlameTiltCalc"), [](TWindowCall& call) {
        return ShowFlameTiltCalc(call.WaitForm, call.AccidentId, call.MethodCode, false);
    });
}

}   // namespace heldra
