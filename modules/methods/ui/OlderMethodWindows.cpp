#include "modules/methods/ui/OlderMethodWindows.h"

#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/SVARK1F.h"

namespace methodbook {

void RegisterOlderMethodWindows()
{
    // The older windows open by source and calculation number; the calculation's ID is not passed.
    RegisterMethodWindow(12, [](TListRastForm*, std::int64_t, int source, int calculation) {
        return OpenWeldingWindow(source, calculation);
    });
}

}   // namespace methodbook
