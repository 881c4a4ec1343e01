#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/categories/DustMassWnd.h"
#include "modules/hazard/ui/categories/DustZWnd.h"
#include "modules/hazard/ui/categories/ExcessPressureWnd.h"
#include "modules/hazard/ui/categories/MixturePressureWnd.h"
#include "modules/hazard/ui/categories/ZCalcWnd.h"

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
    RegisterWindowEntry(MixturePressureEntry, [](TWindowCall& call) {
        return ShowExcessPressureMixtureCalc(call.WaitForm, call.MethodCode, call.AccidentId, call.ExtraFilter);
    });
    // The calculation row that owns the Z row comes as the object text.
    RegisterWindowEntry(ZCoefficientEntry, [](TWindowCall& call) {
        return ShowZCoefficientCalc(call.WaitForm, call.ObjectText, call.AccidentId);
    });
    // Nested in the excess pressure the row hangs under its calculation; the register's own
    // calculation hangs under the accident.
    RegisterWindowEntry(DustMassEntry, [](TWindowCall& call) {
        const QString owner = call.MethodCode == DustMassMethod ? call.ObjectText : call.AccidentId;
        return ShowDustMassCalc(call.WaitForm, call.MethodCode, owner, call.AccidentId);
    });
}

}   // namespace heldra
