#include "modules/methods/ui/GalvanicWindows.h"

#include "modules/methods/ui/BATTARYF.h"
#include "modules/methods/ui/GALV1F.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/NEIST1F.h"
#include "modules/methods/ui/SummaryPrints.h"

namespace methodbook {

void RegisterGalvanicWindows()
{
    RegisterMethodWindow(18, [](TListRastForm*, std::int64_t, int source, int calculation) {
        return OpenGalvanicWindow(source, calculation);
    });
    RegisterSummaryPrint(18, [](int) { PrintGalvanicSummary(); });
    RegisterMethodWindow(20, [](TListRastForm*, std::int64_t, int source, int calculation) {
        return OpenUnorganisedSourcesWindow(source, calculation);
    });
    RegisterSummaryPrint(20, [](int) { PrintUnorganisedSourcesResults(); });
    RegisterMethodWindow(22, [](TListRastForm*, std::int64_t, int source, int calculation) {
        return OpenBatteryWorksWindow(source, calculation);
    });
}

}   // namespace methodbook
