#pragma once
// The vapour mass leaving a tank: through its breathing valves (TLocalCalc10Wnd) or from the free
// surface inside it (TLocalCalc11Wnd). Both keep one row per accident and method code.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

class TTankVapourWnd : public TCalculatorWnd
{
    Q_OBJECT

public:
    void Open(TDataSource* source, int methodCode);
    virtual void CalcActExecute() = 0;

    bool WriteResultLine = false;

protected:
    TTankVapourWnd(const QString& name, const QString& caption, const QString& resultName);
    virtual void Opened() {}
    void OkExecute() override;
    void SubstanceInfoExecute() override;
    // Opens the substance card at once when the accident has one, else drops the substance menu.
    void ZVActExecute(bool needsCode);

private:
    QString resultName_;
};

class TLocalCalc10Wnd final : public TTankVapourWnd
{
    Q_OBJECT

public:
    TLocalCalc10Wnd();
    void CalcActExecute() override;
    void GetPnasActExecute();

protected:
    void Opened() override;
    void ReferenceFillExecute() override;
};

class TLocalCalc11Wnd final : public TTankVapourWnd
{
    Q_OBJECT

public:
    TLocalCalc11Wnd();
    void CalcActExecute() override;
    // Tag 1 the unheated-liquid intensity on this row, 2 the free-surface one on a row of its own.
    void WClick(int tag);
    QMenu* WPopupMenu = nullptr;

protected:
    void Opened() override;
    void ReferenceFillExecute() override;
};

}   // namespace heldra
