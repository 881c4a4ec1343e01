#include "modules/climate/ui/ClimateOpeners.h"

namespace climate {

TOpenerTable& ClimateOpeners()
{
    static TOpenerTable table(QStringLiteral("Блок Климат "));
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterClimateWindows();
    }
    return table;
}

}   // namespace climate
