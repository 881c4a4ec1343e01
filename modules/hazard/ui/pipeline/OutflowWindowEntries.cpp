/*
 * Puts the gas outflow and fragment windows into the window register under their string names. The
 * outflow windows go through the shared MapShowEntry adapter, while the fragment windows use the
 * local one, which passes on no declared object and answers an empty string.
 */
#include "modules/hazard/ui/pipeline/OutflowWindowEntries.h"

#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/pipeline/FragmentWnds.h"
#include "modules/hazard/ui/pipeline/GasOutflowWnd.h"

namespace heldra {

namespace {

// A fragment window's entry: the wait window, the accident and the method code.
template <void (*Show)(QWidget*, const QString&, int)>
TWindowEntry FragmentEntry()
{
    return [](TWindowCall& call) {
        QWidget* wait = call.WaitForm.data();
        // The call drops its reference before Show runs, so from here on only the Show function
        // has the wait window.
        call.WaitForm = nullptr;
        Show(wait, call.AccidentId, call.MethodCode);
        return QString();
    };
}

}   // namespace

void RegisterOutflowWindowEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowMassConsumptionWindow"), MapShowEntry<ShowMassConsumptionWindow>());
    RegisterWindowEntry(QStringLiteral("ShowMultistrandPipeWindow"), MapShowEntry<ShowMultistrandPipeWindow>());
    RegisterWindowEntry(QStringLiteral("ShowTechLinePipeWindow"), MapShowEntry<ShowTechLinePipeWindow>());
    RegisterWindowEntry(QStringLiteral("ShowSCFragmentsWindow"), FragmentEntry<ShowSCFragmentsWindow>());
    RegisterWindowEntry(QStringLiteral("ShowSplintersWindow"), FragmentEntry<ShowSplintersWindow>());
}

}   // namespace heldra
