#include "modules/hazard/ui/releases/ReleaseWindowEntries.h"

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/releases/Gost31610Wnds.h"
#include "modules/hazard/ui/releases/OutflowGasWnds.h"
#include "modules/hazard/ui/releases/OutflowLiquidsWnd.h"
#include "modules/hazard/ui/releases/P500R01Wnd.h"
#include "modules/hazard/ui/releases/QIOutflowLiquidsWnd.h"

namespace heldra {

namespace {

// The register passes the accident's declaration as the fourth argument.
template <class Window>
TWindowEntry CalculationEntry()
{
    return [](TWindowCall& call) {
        QPointer<QWidget> wait = call.WaitForm;
        call.WaitForm = nullptr;
        return ShowCalculationWindow<Window>(wait, call.MethodCode, call.AccidentId, call.ExtraFilter);
    };
}

}   // namespace

void RegisterReleaseWindowEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowQIOutflowLiquidsWindow"), CalculationEntry<TQIOutflowLiquidsWnd>());
    RegisterWindowEntry(QStringLiteral("ShowOutflowLiquidsWindow"), CalculationEntry<TOutflowLiquidsWnd>());
    RegisterWindowEntry(QStringLiteral("ShowOutflowCompGasWindow"), CalculationEntry<TOutflowCompGasWnd>());
    RegisterWindowEntry(QStringLiteral("ShowOutflowLiqGasWindow"), CalculationEntry<TOutflowLiqGasWnd>());
    RegisterWindowEntry(QStringLiteral("ShowP500R01Window"), CalculationEntry<TP500R01Wnd>());
    RegisterWindowEntry(QStringLiteral("ShowGOST31610_1Window"), CalculationEntry<TGOST31610_1WND>());
    RegisterWindowEntry(QStringLiteral("ShowGOST31610_2Window"), CalculationEntry<TGOST31610_2WND>());
}

}   // namespace heldra
