#include "modules/hazard/ui/airemission/AirCalc02Panel.h"
#include "modules/hazard/core/airemission/LeakSpillMethod.h"
#include "modules/hazard/core/airemission/VapourEmissionMethods.h"
#include "modules/hazard/ui/airemission/BreatherPanel.h"
#include "modules/hazard/ui/airemission/PressureLeakPanel.h"
#include "modules/hazard/ui/airemission/TankPanels.h"

namespace heldra {

std::unique_ptr<TAirEmissionPanel> MakeAirEmissionPanel(int methodCode)
{
    switch (methodCode) {
    case LeakSpillMethodCode: return std::make_unique<TAirCalc02Panel>();
    case PressureLeakMethodCode: return std::make_unique<TPressureLeakPanel>();
    case StorageTankMethodCode:
    case TankFillingMethodCode:
    case TankDrainingMethodCode: return std::make_unique<TTankPanel>(methodCode);
    case BreatherMethodCode: return std::make_unique<TBreatherPanel>();
    default: return nullptr;
    }
}

}   // namespace heldra
