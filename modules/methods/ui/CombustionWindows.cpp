/*
 * Registers a factory for each of three combustion methods, so that the window table can create
 * the form by method number; the list and calculation id are passed on, the last two integers are
 * ignored.
 */
#include "modules/methods/ui/CombustionWindows.h"

#include "modules/methods/ui/KuznForm.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/RastKotForm.h"
#include "modules/methods/ui/TrubPForm.h"

namespace methodbook {

void RegisterCombustionWindows()
{
    RegisterMethodWindow(11, [](TListRastForm* list, std::int64_t id, int, int) { return new TRastKotForm(list, id); });
    RegisterMethodWindow(7, [](TListRastForm* list, std::int64_t id, int, int) { return new TTrubPForm(list, id); });
    RegisterMethodWindow(19, [](TListRastForm* list, std::int64_t id, int, int) { return new TKuznForm(list, id); });
}

}   // namespace methodbook
