#pragma once
// The entries of the map calculation windows, reachable by name from the register, and the headless
// risk-field runs of their methods.

#include "modules/hazard/ui/WindowEntries.h"

#include <functional>

namespace heldra {

void RegisterMapWindowEntries();

// A show entry of a map window: the wait window, the method code, the accident and its declared
// object (the register passes that one as the extra filter).
template <QString (*Show)(QWidget*, int, const QString&, const QString&)>
TWindowEntry MapShowEntry()
{
    return [](TWindowCall& call) {
        QWidget* wait = call.WaitForm.data();
        call.WaitForm = nullptr;
        return Show(wait, call.MethodCode, call.AccidentId, call.ExtraFilter);
    };
}

// A headless risk-field run for an accident: the wait window goes, no accident answers 0, and a
// refused check (the run's message) is told unless the risk run hides message boxes.
int RunHeadlessRiskField(QWidget* waitForm, const QString& accidentId, const std::function<int(QString* message)>& run);

}   // namespace heldra
