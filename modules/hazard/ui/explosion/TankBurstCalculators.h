#pragma once
// The two calculators of the pressure-wave window: the temperature of the liquid phase behind a
// safety device, written into the caller's row, and the mass fraction of a liquefied gas that
// evaporates at once, on a row of its own (the register opens it by itself as method 39 or 1039).

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

class QLineEdit;
class TDataSource;

namespace heldra {

class TLocalCalc12Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc12Wnd();

    // Binds the edits to the caller's row; none disables them.
    void Open(TDataSource* source);
    // T from the set pressure and the Antoine constants; T 0 when A equals lg P.
    void CalcActExecute();
    // The Antoine constants of the accident's substance from the classifier library.
    void GetZVParams();

protected:
    void OkExecute() override;
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override { GetZVParams(); }
};

class TLocalCalc14Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc14Wnd();

    // The row InfoId (made when missing) under the accident; a new row with a new id without one.
    void Open(const QString& infoId, const QString& accidentId, int methodKind);
    // δ from the temperatures, the heat capacity and the heat of vaporisation; the warning and 0
    // without the heat of vaporisation.
    void CalcActExecute();
    // Tb, Lg and Cp of the accident's substance from the classifier library.
    void GetZVParams();
    // The heat of vaporisation calculator into G.
    void GetLispActExecute();

    QLineEdit* ResultEdit = nullptr;

protected:
    void OkExecute() override;
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override { GetZVParams(); }

private:
    // The summary of its own calculation (methods 39 and 1039) under an existing accident.
    void AddDescriptor();
    void showResult();
};

// The accepted temperature, or 0 after "Отмена".
double ShowLiquidPhaseTemperatureCalc(TDataSource* source);
// δ after "Ok", −1 after "Отмена".
double ShowLocalCalc14Window(const QString& infoId, const QString& accidentId, int methodKind);

void RegisterTankBurstCalculatorEntries();

}   // namespace heldra
