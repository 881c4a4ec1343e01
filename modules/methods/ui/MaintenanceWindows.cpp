/*
 * Enters the window classes of methods 23 to 30 in the method window table, each under its number
 * as a function that makes the window on demand.
 */
#include "modules/methods/ui/MaintenanceWindows.h"

#include "modules/methods/ui/CopperRubberForms.h"
#include "modules/methods/ui/DorMForm.h"
#include "modules/methods/ui/IspDizForm.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/VehicleListForms.h"
#include "modules/methods/ui/WashingFuelForms.h"

namespace methodbook {

namespace {

template <class Window>
TMethodWindowFactory factory()
{
    // The lambda leaves the last two numbers unused and returns the new window as a raw pointer,
    // so the caller of the factory takes charge of it.
    return [](TListRastForm* list, std::int64_t id, int, int) { return new Window(list, id); };
}

}   // namespace

void RegisterMaintenanceWindows()
{
    RegisterMethodWindow(23, factory<TMednForm>());
    RegisterMethodWindow(24, factory<TRezinaForm>());
    RegisterMethodWindow(25, factory<TMoykaForm>());
    RegisterMethodWindow(26, factory<TIspDizForm>());
    RegisterMethodWindow(27, factory<TToplForm>());
    RegisterMethodWindow(28, factory<TToTrForm>());
    RegisterMethodWindow(29, factory<TDorMForm>());
    RegisterMethodWindow(30, factory<TToksForm>());
}

}   // namespace methodbook
