#pragma once
// The entries of the map calculation windows, reachable by name from the register.

#include "modules/hazard/ui/WindowEntries.h"

namespace heldra {

void RegisterMapWindowEntries();

// A show entry of a map window: the wait window, the method code, the accident and the register's
// extra filter (the accident's declaration) as the fourth argument.
template <QString (*Show)(QWidget*, int, const QString&, const QString&)>
TWindowEntry MapShowEntry()
{
    return [](TWindowCall& call) {
        QWidget* wait = call.WaitForm.data();
        call.WaitForm = nullptr;
        return Show(wait, call.MethodCode, call.AccidentId, call.ExtraFilter);
    };
}

}   // namespace heldra
