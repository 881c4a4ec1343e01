#include "modules/hazard/ui/airemission/AirCalc02Panel.h"
#include "modules/hazard/core/airemission/LeakSpillMethod.h"

namespace heldra {

std::unique_ptr<TAirEmissionPanel> MakeAirEmissionPanel(int methodCode)
{
    switch (methodCode) {
    case LeakSpillMethodCode: return std::make_unique<TAirCalc02Panel>();
    default: return nullptr;
    }
}

}   // namespace heldra
