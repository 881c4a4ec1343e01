/*
 * Registers under method 21 a factory that creates a TAVTF and ignores its last two integers.
 */
#include "modules/methods/ui/CarParkWindows.h"

#include "modules/methods/ui/AVTF.h"
#include "modules/methods/ui/MethodWindows.h"

namespace methodbook {

void RegisterCarParkWindows()
{
    RegisterMethodWindow(21, [](TListRastForm* list, std::int64_t id, int, int) { return new TAVTF(list, id); });
}

}   // namespace methodbook
