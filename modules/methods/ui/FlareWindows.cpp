#include "modules/methods/ui/FlareWindows.h"

#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/ParFakelForm.h"

namespace methodbook {

void RegisterFlareWindows()
{
    RegisterMethodWindow(2, [](TListRastForm* list, std::int64_t id, int, int) { return new TParFakelForm(list, id); });
}

}   // namespace methodbook
