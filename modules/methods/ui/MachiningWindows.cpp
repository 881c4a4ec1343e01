/*
 * Registers, under method numbers 13 and 15, the functions that open a calculation window and
 * print its summary.
 */
#include "modules/methods/ui/MachiningWindows.h"

#include "modules/methods/ui/DEREV3F.h"
#include "modules/methods/ui/MEXAN2F.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/SummaryPrints.h"

namespace methodbook {

void RegisterMachiningWindows()
{
    RegisterMethodWindow(13, [](TListRastForm*, std::int64_t, int source, int calculation) {
        return OpenMachiningWindow(source, calculation);
    });
    RegisterSummaryPrint(13, PrintMachiningSummary);
    RegisterMethodWindow(15, [](TListRastForm*, std::int64_t, int source, int calculation) {
        return OpenWoodworkingWindow(source, calculation);
    });
    // PrintWoodworkingSummary takes no argument, so the lambda drops the number it is given.
    RegisterSummaryPrint(15, [](int) { PrintWoodworkingSummary(); });
}

}   // namespace methodbook
