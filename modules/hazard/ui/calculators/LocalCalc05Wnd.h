#pragma once
// The density of a gas or vapour at the design temperature, on three columns of the caller's row
// chosen by a mode.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

class TLocalCalc05Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc05Wnd();

    void Open(TDataSource* source, int mode);
    void CalcActExecute();
    void GetParams();

    // The mode's molar-mass, temperature and density columns.
    QString MassColumn, TemperatureColumn, DensityColumn;

protected:
    void OkExecute() override;
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override { GetParams(); }

private:
    TKVDBEdit* massEdit_ = nullptr;
    TKVDBEdit* temperatureEdit_ = nullptr;
    TKVDBEdit* densityEdit_ = nullptr;
    TMathLabel* volumeLabel_ = nullptr;
};

}   // namespace heldra
