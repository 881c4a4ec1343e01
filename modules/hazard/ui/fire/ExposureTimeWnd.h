#pragma once
// The effective exposure time of a fireball or a pool fire, s, written into GMIN of the caller's
// own HELDRA_INFO row. Ok answers GMIN; Cancel puts back the GMIN of the opening and answers −1;
// the close box answers 0. Inputs edited in the window stay posted either way.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

#include <QVariant>

namespace heldra {

class TExposureTimeWnd : public TCalculatorWnd
{
    Q_OBJECT

public:
    TExposureTimeWnd(const QString& name, const QString& helpTopic);

    // The caller's row by its ID; the GMIN it has now is the one Cancel restores.
    void Open(const QString& infoId);
    virtual void CalcActExecute() = 0;

protected:
    void OkExecute() override;
    void CancelExecute() override;
    // GMIN := t, posted.
    void StoreTime(double time);

private:
    QVariant openingTime_;
};

// Fireball: t = 0.92·m^0.303.
class TLocalCalc22Wnd final : public TExposureTimeWnd
{
    Q_OBJECT

public:
    TLocalCalc22Wnd();
    void CalcActExecute() override;
};

// Pool fire: t = x / u + t0.
class TLocalCalc23Wnd final : public TExposureTimeWnd
{
    Q_OBJECT

public:
    TLocalCalc23Wnd();
    void CalcActExecute() override;
};

}   // namespace heldra
