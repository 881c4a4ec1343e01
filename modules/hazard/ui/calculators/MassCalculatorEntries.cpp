/*
 * Runs each calculator as a window local to the call and hands back its answer, so nothing of the
 * window outlives the function. A calculator is opened on a data source, on a row id with an
 * accident id, or on a single id, and it must be opened before Execute. The registration wraps
 * these functions in adapters that take their arguments from a TWindowCall and turn numeric
 * answers into text.
 */
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"

#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/calculators/LocalCalc06Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc07Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc08Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc13Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc15Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc16Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc17Wnd.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"
#include "modules/hazard/ui/calculators/MassOfGasWnd.h"
#include "modules/hazard/ui/calculators/TankVapourWnd.h"

namespace heldra {

// The wait form travels as a QPointer, which turns null by itself if the widget is deleted in the
// meantime.
QString ShowMassOfGas(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    TMassOfGasWnd window;
    return window.Run(waitForm, methodCode, accidentId, copyFromId);
}

QString ShowMassOfLiq(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId)
{
    TMassOfLiqWnd window;
    return window.Run(waitForm, methodCode, accidentId, copyFromId);
}

namespace {

// Fits a window with a default constructor, an Open on a source and method code, and an Execute
// that gives a number. Only that number is left afterwards, as the window is destroyed on return.
template <class Window>
double RunOnSource(TDataSource* source, int methodCode)
{
    Window window;
    window.Open(source, methodCode);
    return window.Execute();
}

}   // namespace

double ShowRoomSubstanceMassCalc(TDataSource* source, int methodCode)
{
    return RunOnSource<TLocalCalc06Wnd>(source, methodCode);
}

// Does not go through RunOnSource because the window is still needed after Execute: the spill area
// has to be read before the window goes out of scope.
double ShowTankDepressurisationCalc(TDataSource* source, int methodCode, double& spillArea)
{
    TLocalCalc13Wnd window;
    window.Open(source, methodCode);
    const double result = window.Execute();
    spillArea = window.SpillArea();
    return result;
}

double ShowLpgSpillEvaporationCalc(TDataSource* source, int methodCode)
{
    return RunOnSource<TLocalCalc16Wnd>(source, methodCode);
}

double ShowOverheatedLiquidVapourCalc(TDataSource* source, int methodCode)
{
    return RunOnSource<TLocalCalc15Wnd>(source, methodCode);
}

double ShowBreathingValveVapourMassCalc(TDataSource* source, int methodCode)
{
    return RunOnSource<TLocalCalc10Wnd>(source, methodCode);
}

double ShowTankSurfaceVapourMassCalc(TDataSource* source, int methodCode)
{
    return RunOnSource<TLocalCalc11Wnd>(source, methodCode);
}

// The row id comes before the accident id. Both are strings, so the compiler does not notice when
// they are swapped.
double ShowUnheatedLiquidEvaporationCalc(const QString& infoId, const QString& accidentId, int methodCode)
{
    TLocalCalc08Wnd window;
    window.Open(infoId, accidentId, methodCode);
    return window.Execute();
}

double ShowFreeSurfaceEvaporationCalc(const QString& infoId, const QString& accidentId, int methodCode)
{
    TLocalCalc17Wnd window;
    window.Open(infoId, accidentId, methodCode);
    return window.Execute();
}

double ShowMultiSourceVapourMassCalc(const QString& id, int methodCode)
{
    // Tested before the window is made, so an empty id opens no data at all.
    if (id.isEmpty())
        return 0;
    TLocalCalc07Wnd window;
    window.OpenData(id, methodCode);
    return window.Execute();
}

// The names registered here are the keys by which calls arrive, so renaming a function must leave
// its string as it is.
void RegisterMassCalculatorEntries()
{
    // The inner lambda holds the function pointer by value, so the adapter stays valid after this
    // function has returned. ExtraFilter of the call carries the id to copy from.
    const auto accidentWindow = [](QString (*show)(QPointer<QWidget>, int, const QString&, const QString&)) {
        return [show](TWindowCall& call) { return show(call.WaitForm, call.MethodCode, call.AccidentId, call.ExtraFilter); };
    };
    RegisterWindowEntry(QStringLiteral("ShowMassOfGas"), accidentWindow(&ShowMassOfGas));
    RegisterWindowEntry(QStringLiteral("ShowMassOfLiq"), accidentWindow(&ShowMassOfLiq));

    // The register hands its accident row to the calculators that work on a data source.
    const auto onAccident = [](double (*show)(TDataSource*, int)) {
        // The accident's data set has to stay open while the calculator runs, so it is a local
        // that closes once the answer is built. QString::number keeps six significant digits by
        // default: 1234567.8 is answered as "1.23457e+06".
        return [show](TWindowCall& call) {
            TAccidentSource accident(call.AccidentId);
            return QString::number(show(accident.Source(), call.MethodCode));
        };
    };
    RegisterWindowEntry(QStringLiteral("ShowRoomSubstanceMassCalc"), onAccident(&ShowRoomSubstanceMassCalc));
    RegisterWindowEntry(QStringLiteral("ShowLpgSpillEvaporationCalc"), onAccident(&ShowLpgSpillEvaporationCalc));
    RegisterWindowEntry(QStringLiteral("ShowOverheatedLiquidVapourCalc"), onAccident(&ShowOverheatedLiquidVapourCalc));
    RegisterWindowEntry(QStringLiteral("ShowBreathingValveVapourMassCalc"), onAccident(&ShowBreathingValveVapourMassCalc));
    RegisterWindowEntry(QStringLiteral("ShowTankSurfaceVapourMassCalc"), onAccident(&ShowTankSurfaceVapourMassCalc));
    // Needs its own adapter for the extra output argument. The spill area is dropped here, as the
    // text answer has room for the mass only.
    RegisterWindowEntry(QStringLiteral("ShowTankDepressurisationCalc"), [](TWindowCall& call) {
        TAccidentSource accident(call.AccidentId);
        double spillArea = 0;
        return QString::number(ShowTankDepressurisationCalc(accident.Source(), call.MethodCode, spillArea));
    });

    // The register opens the intensity calculators on the accident as their own row.
    RegisterWindowEntry(QStringLiteral("ShowUnheatedLiquidEvaporationCalc"), [](TWindowCall& call) {
        // The same id serves as row id and as accident id. A cancelled window's -1 reaches the
        // register as the text "-1".
        return QString::number(ShowUnheatedLiquidEvaporationCalc(call.AccidentId, call.AccidentId, call.MethodCode));
    });
    RegisterWindowEntry(QStringLiteral("ShowFreeSurfaceEvaporationCalc"), [](TWindowCall& call) {
        return QString::number(ShowFreeSurfaceEvaporationCalc(call.AccidentId, call.AccidentId, call.MethodCode));
    });
    // An empty accident id is answered with "0" and no window appears.
    RegisterWindowEntry(QStringLiteral("ShowMultiSourceVapourMassCalc"), [](TWindowCall& call) {
        return QString::number(ShowMultiSourceVapourMassCalc(call.AccidentId, call.MethodCode));
    });
}

}   // namespace heldra
