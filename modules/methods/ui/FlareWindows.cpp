/*
 * Fills the method window table with seven methods, each under its method number. A method's entry
 * is a small function that builds its form from the list window and the id it is given.
 */
#include "modules/methods/ui/FlareWindows.h"

#include "modules/methods/ui/BreadForm.h"
#include "modules/methods/ui/DispCandleForm.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/NasosForm.h"
#include "modules/methods/ui/ParFakelForm.h"
#include "modules/methods/ui/PipesBakeForm.h"
#include "modules/methods/ui/RastDizForm.h"
#include "modules/methods/ui/ZraForm.h"

namespace methodbook {

void RegisterFlareWindows()
{
    // Registering builds no window: a form is created only when the stored function is called. The
    // two int arguments belong to the table's common signature and are left unnamed because these
    // forms take just the list and the id.
    RegisterMethodWindow(2, [](TListRastForm* list, std::int64_t id, int, int) { return new TParFakelForm(list, id); });
    RegisterMethodWindow(5, [](TListRastForm* list, std::int64_t id, int, int) { return new TNasosForm(list, id); });
    RegisterMethodWindow(9, [](TListRastForm* list, std::int64_t id, int, int) { return new TZraForm(list, id); });
    RegisterMethodWindow(37, [](TListRastForm* list, std::int64_t id, int, int) { return new TBreadForm(list, id); });
    RegisterMethodWindow(10, [](TListRastForm* list, std::int64_t id, int, int) { return new TRastDizForm(list, id); });
    RegisterMethodWindow(61, [](TListRastForm* list, std::int64_t id, int, int) { return new TDispCandleForm(list, id); });
    RegisterMethodWindow(60, [](TListRastForm* list, std::int64_t id, int, int) { return new TPipesBakeForm(list, id); });
}

}   // namespace methodbook
