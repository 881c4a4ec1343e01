/*
 * Ties method numbers to functions that create the matching window.
 */
#include "modules/methods/ui/PlantWindows.h"

#include "modules/methods/ui/AbzForm.h"
#include "modules/methods/ui/LacKrForm.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/RefineryForms.h"
#include "modules/methods/ui/TBOForm.h"
#include "modules/methods/ui/WaterForms.h"

namespace methodbook {

namespace {

// The window type is fixed at compile time, so the lambda captures nothing. The two trailing
// integers belong to the common signature and are ignored, as these windows need only the list and
// the calculation id.
template <class Window>
void registerWindow(int method)
{
    RegisterMethodWindow(method, [](TListRastForm* list, std::int64_t id, int, int) { return new Window(list, id); });
}

}   // namespace

void RegisterPlantWindows()
{
    registerWindow<TLacKrForm>(16);
    registerWindow<TTBOForm>(17);
    registerWindow<TAbzForm>(31);
    registerWindow<TFiltrationForm>(33);
    registerWindow<TWaterObForm>(34);
    registerWindow<TSmokestackForm>(35);
    registerWindow<TVakuumForm>(36);
}

}   // namespace methodbook
