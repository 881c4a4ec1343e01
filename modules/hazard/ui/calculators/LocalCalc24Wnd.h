#pragma once
// The saturated vapour pressure of a liquid by one of six formulas, kept in a row of its own under
// the owner (method 1138) and saved, with its result line, whenever the window closes.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

class QComboBox;
class QStackedWidget;

namespace heldra {

class TLocalCalc24Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc24Wnd();

    // Opens (or makes) the owner's row and fills the window; false for an empty owner.
    bool Open(const QString& ownerId, const QString& substanceName);

    // Formula t (0 to 5), or 6 (k) and 7 (critical temperature) of the Miller page.
    void CalcActExecute(int tag);
    // The missing inputs of formula t.
    QStringList CheckParam(int tag) const;
    void ComboBoxChange(int index);
    void TkrComboBoxChange(int index);
    void GetParams();
    void SaveAll();

    QComboBox* ComboBox = nullptr;
    QComboBox* TkrComboBox = nullptr;
    QStackedWidget* PageControl = nullptr;
    TMathLabel* TkrLabel = nullptr;

protected:
    void OkExecute() override;
    void CancelExecute() override;
    void CloseBoxExecute() override { SaveAll(); }
    void NewRowDefaults(TDataSet* data) override;
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override { GetParams(); }

private:
    void buildPages();
    void SetCLCMode();
    void SetTkrMode();
    void Localclc01Execute();
    void NMDActExecute();
    void PrintActExecute();
    int formula() const;
};

}   // namespace heldra
