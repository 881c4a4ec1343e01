#include "modules/hazard/ui/releases/ReleaseWindowEntries.h"

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/releases/Gost31610Wnds.h"
#include "modules/hazard/ui/releases/OutflowGasWnds.h"
#include "modules/hazard/ui/releases/OutflowLiquidsWnd.h"
#include "modules/hazard/ui/releases/P500R01Wnd.h"
#include "modules/hazard/ui/releases/QIOutflowLiquidsWnd.h"

namespace heldra {

namespace {

template <class Window>
QString RunWindow(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    Window window;
    return window.Run(waitForm, methodCode, accidentId, copyFromId);
}

// The register passes the accident's declaration as the fourth argument.
template <QString (*Show)(QPointer<QWidget>, int, const QString&, const QString&)>
TWindowEntry CalculationEntry()
{
    return [](TWindowCall& call) {
        QPointer<QWidget> wait = call.WaitForm;
        call.WaitForm = nullptr;
        return Show(wait, call.MethodCode, call.AccidentId, call.ExtraFilter);
    };
}

}   // namespace

QString ShowQIOutflowLiquidsWindow(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return RunWindow<TQIOutflowLiquidsWnd>(waitForm, methodCode, accidentId, copyFromId);
}

QString ShowOutflowLiquidsWindow(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return RunWindow<TOutflowLiquidsWnd>(waitForm, methodCode, accidentId, copyFromId);
}

QString ShowOutflowCompGasWindow(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return RunWindow<TOutflowCompGasWnd>(waitForm, methodCode, accidentId, copyFromId);
}

QString ShowOutflowLiqGasWindow(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return RunWindow<TOutflowLiqGasWnd>(waitForm, methodCode, accidentId, copyFromId);
}

QString ShowP500R01Window(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return RunWindow<TP500R01Wnd>(waitForm, methodCode, accidentId, copyFromId);
}

QString ShowGOST31610_1Window(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return RunWindow<TGOST31610_1WND>(waitForm, methodCode, accidentId, copyFromId);
}

QString ShowGOST31610_2Window(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    return RunWindow<TGOST31610_2WND>(waitForm, methodCode, accidentId, copyFromId);
}

void RegisterReleaseWindowEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowQIOutflowLiquidsWindow"), CalculationEntry<ShowQIOutflowLiquidsWindow>());
    RegisterWindowEntry(QStringLiteral("ShowOutflowLiquidsWindow"), CalculationEntry<ShowOutflowLiquidsWindow>());
    RegisterWindowEntry(QStringLiteral("ShowOutflowCompGasWindow"), CalculationEntry<ShowOutflowCompGasWindow>());
    RegisterWindowEntry(QStringLiteral("ShowOutflowLiqGasWindow"), CalculationEntry<ShowOutflowLiqGasWindow>());
    RegisterWindowEntry(QStringLiteral("ShowP500R01Window"), CalculationEntry<ShowP500R01Window>());
    RegisterWindowEntry(QStringLiteral("ShowGOST31610_1Window"), CalculationEntry<ShowGOST31610_1Window>());
    RegisterWindowEntry(QStringLiteral("ShowGOST31610_2Window"), CalculationEntry<ShowGOST31610_2Window>());
}

}   // namespace heldra
