#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/categories/DustZWnd.h"
#include "modules/hazard/ui/categories/ExcessPressureWnd.h"

namespace heldra {

double ShowDustZCoefficientCalc(TDataSource* source)
{
    TZClcDustWnd window;
    window.Open(source);
    return window.Execute();
}

void RegisterRoomCalculatorEntries()
{
    RegisterWindowEntry(ExcessPressureEntry, [](TWindowCall& call) {
        return ShowExcessPressureCalc(call.WaitForm, call.MethodCode, call.AccidentId, call.ExtraFilter);
    });
}

}   // namespace heldra
