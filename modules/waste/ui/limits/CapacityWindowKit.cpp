#include "modules/waste/ui/limits/CapacityWindowKit.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"

namespace waste {

QString WorkRegionTitle()
{
    return WS.Region.isEmpty() || WS.Region == QLatin1String("0") ? QStringLiteral("Российская федерация")
                                                                 : DM->GetRegionFullName(WS.Region);
}

}   // namespace waste
