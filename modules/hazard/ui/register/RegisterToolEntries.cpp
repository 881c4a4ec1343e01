#include "modules/hazard/ui/register/RegisterToolEntries.h"

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/maps/ImageMapsExpImpWnd.h"
#include "modules/hazard/ui/register/MainFailureWnd.h"

namespace heldra {

void RegisterRegisterToolEntries()
{
    RegisterWindowEntry(OperatedObjectAccidentsEntry, [](TWindowCall& call) {
        ShowAccidentsAtOperatedObjects(call.WaitForm);
        return QString();
    });
    // The host's package codes: 808 and 810 export, 809 imports the package named in ObjectText.
    RegisterWindowEntry(MapSchemeExchangeEntry, [](TWindowCall& call) {
        ShowMapSchemeExchange(call.Mode == 809 ? 1 : 0, call.ObjectText);
        return QString();
    });
}

}   // namespace heldra
