/*
 * Opens each fire calculator as a local window object, which is gone once its value is returned:
 * Open loads the inputs, then Execute runs the dialog and gives back the result. Three templates
 * hold that order and the refusal of an empty id, so most of the entry functions only choose the
 * window class. RegisterFireCalculatorEntries wraps the emissive-power and burning-rate functions
 * for calls by name, taking the save flag from the call's mode and turning the number into text.
 * The exposure-time and emissivity functions are not registered here and are reached by direct
 * call.
 */
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"

#include "modules/hazard/core/register/MethodLaunch.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/fire/Ef02CalcWnd.h"
#include "modules/hazard/ui/fire/EfCalcWnd.h"
#include "modules/hazard/ui/fire/ExposureTimeWnd.h"
#include "modules/hazard/ui/fire/LocalCalc20Wnd.h"
#include "modules/hazard/ui/fire/M01CalcWnd.h"
#include "modules/hazard/ui/fire/M02CalcWnd.h"
#include "modules/hazard/ui/fire/M03CalcWnd.h"
#include "modules/hazard/ui/fire/M04CalcWnd.h"
#include "modules/hazard/ui/fire/M05CalcWnd.h"

namespace heldra {

namespace {

// The window class must be default-constructible and offer Open with these four arguments, then
// Execute; the template checks this only when an entry instantiates it.
template <class Window>
double ShowEf(const QString& accidentId, int methodCode, int saveFlag, const TEfInputs& inputs)
{
    if (accidentId.isEmpty())
        return 0;
    Window window;
    window.Open(accidentId, methodCode, saveFlag, inputs);
    return window.Execute();
}

template <class Window>
double ShowExposureTime(const QString& infoId)
{
    // The answer is −1 and not 0 because 0 already means the window was closed without a choice; a
    // caller sees an empty id just as it sees a cancel.
    if (infoId.isEmpty())
        return -1;
    Window window;
    window.Open(infoId);
    return window.Execute();
}

template <class Window>
double ShowBurningRate(const QString& accidentId, int methodCode, int saveFlag)
{
    if (accidentId.isEmpty())
        return 0;
    Window window;
    window.Open(accidentId, methodCode, saveFlag);
    return window.Execute();
}

// The register opens a calculator as its own calculation; other windows reach the entries by name
// beside a field of theirs.
int SaveFlagOf(const TWindowCall& call)
{
    // The conditional binds last, so either mode gives 1 and any other mode gives 0.
    return call.Mode == static_cast<int>(TLaunchShape::R) || call.Mode == static_cast<int>(TLaunchShape::Own) ? 1 : 0;
}

}   // namespace

double ShowEfOilProductsCalc(const QString& accidentId, int methodCode, int saveFlag, double diameter)
{
    // The input set is shared with the one-component calculator; only the diameter applies here,
    // so the burning rate and flame length go in as 0.
    return ShowEf<TEf01CalcWnd>(accidentId, methodCode, saveFlag, {diameter, 0, 0});
}

double ShowEfOneComponentLiquidCalc(const QString& accidentId, int methodCode, int saveFlag, double diameter,
                                    double burningRate, double flameLength)
{
    return ShowEf<TEf02CalcWnd>(accidentId, methodCode, saveFlag, {diameter, burningRate, flameLength});
}

double ShowFireballExposureTimeCalc(const QString& infoId)
{
    return ShowExposureTime<TLocalCalc22Wnd>(infoId);
}

double ShowPoolFireExposureTimeCalc(const QString& infoId)
{
    return ShowExposureTime<TLocalCalc23Wnd>(infoId);
}

double ShowEmissivityCoefficientCalc(double outflowVelocity, double currentValue)
{
    TLocalCalc20Wnd window;
    window.Open(outflowVelocity, currentValue);
    return window.Execute();
}

double ShowBurningRateOneComponentCalc(const QString& accidentId, int methodCode, int saveFlag)
{
    return ShowBurningRate<TM01CalcWnd>(accidentId, methodCode, saveFlag);
}

double ShowBurningRateEmpiricalCalc(const QString& accidentId, int methodCode, int saveFlag)
{
    return ShowBurningRate<TM02CalcWnd>(accidentId, methodCode, saveFlag);
}

double ShowBurningRateGost12044Calc(const QString& accidentId, int methodCode, int saveFlag)
{
    return ShowBurningRate<TM03CalcWnd>(accidentId, methodCode, saveFlag);
}

double ShowBurningRateHydrocarbonCalc(const QString& accidentId, int methodCode, int saveFlag)
{
    return ShowBurningRate<TM04CalcWnd>(accidentId, methodCode, saveFlag);
}

double ShowBurningRateStableHydrocarbonCalc(const QString& accidentId, int methodCode, int saveFlag)
{
    return ShowBurningRate<TM05CalcWnd>(accidentId, methodCode, saveFlag);
}

void RegisterFireCalculatorEntries()
{
    RegisterWindowEntry(QStringLiteral("ShowEfOilProductsCalc"), [](TWindowCall& call) {
        // QString::number keeps six significant digits by default, so 0.0123456789 comes back as
        // "0.0123457". The diameter is passed as 0.
        return QString::number(ShowEfOilProductsCalc(call.AccidentId, call.MethodCode, SaveFlagOf(call), 0));
    });
    RegisterWindowEntry(QStringLiteral("ShowEfOneComponentLiquidCalc"), [](TWindowCall& call) {
        return QString::number(ShowEfOneComponentLiquidCalc(call.AccidentId, call.MethodCode, SaveFlagOf(call), 0, 0, 0));
    });
    // These five share one signature, so a table of function pointers can register them all; a
    // calculator with further parameters needs its own lambda, as above.
    const std::pair<const char*, double (*)(const QString&, int, int)> burningRates[] = {
        {"ShowBurningRateOneComponentCalc", &ShowBurningRateOneComponentCalc},
        {"ShowBurningRateEmpiricalCalc", &ShowBurningRateEmpiricalCalc},
        {"ShowBurningRateGost12044Calc", &ShowBurningRateGost12044Calc},
        {"ShowBurningRateHydrocarbonCalc", &ShowBurningRateHydrocarbonCalc},
        {"ShowBurningRateStableHydrocarbonCalc", &ShowBurningRateStableHydrocarbonCalc},
    };
    // The pointer is copied into the lambda because the table is local and no longer exists when
    // the entry is called.
    for (const auto& [name, show] : burningRates)
        RegisterWindowEntry(QString::fromLatin1(name), [show = show](TWindowCall& call) {
            return QString::number(show(call.AccidentId, call.MethodCode, SaveFlagOf(call)));
        });
}

}   // namespace heldra
