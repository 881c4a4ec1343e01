#include "modules/hazard/ui/explosion/ExplosionWindowEntries.h"

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/explosion/CondensedExplosiveWnd.h"
#include "modules/hazard/ui/explosion/MassAndRadiusCalcV2Wnd.h"
#include "modules/hazard/ui/explosion/MassAndRadiusCalcWnd.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"

namespace heldra {

void RegisterExplosionWindowEntries()
{
    // An existing accident only: the wait window, the accident and the kind; no result.
    RegisterWindowEntry(QStringLiteral("ShowCondensedExplosiveWindow"), [](TWindowCall& call) {
        QWidget* wait = call.WaitForm.data();
        call.WaitForm = nullptr;
        ShowCondensedExplosiveWindow(wait, call.AccidentId, call.MethodCode);
        return QString();
    });
    // The map frame's design: the declared object comes as the extra filter.
    RegisterWindowEntry(QStringLiteral("ShowMassAndRadiusCalcWindow"), [](TWindowCall& call) {
        QWidget* wait = call.WaitForm.data();
        call.WaitForm = nullptr;
        return ShowMassAndRadiusCalcWindow(wait, call.MethodCode, call.AccidentId, call.ExtraFilter);
    });
    // The exploding mass by the type of explosive transformation: the fourth argument is the
    // accident's declaration, or the accident to copy when no accident is given.
    RegisterWindowEntry(QStringLiteral("ShowMassAndRadiusCalcV2Window"), MapShowEntry<ShowMassAndRadiusCalcV2Window>());
}

}   // namespace heldra
