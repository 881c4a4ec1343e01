#pragma once
// The liquid an above-ground tank releases when depressurised, or a pipeline connected to it when
// it ruptures, with the spill area on an unbounded surface.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

class QComboBox;

namespace heldra {

class TLocalCalc13Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc13Wnd();

    void Open(TDataSource* source, int methodCode);
    void CalcActExecute();
    void CalcVActExecute();
    void CalcFActExecute();
    void SetSpreadingCoefficient(double value);
    void ComboBoxChange(int item);
    // The row's spill area, read after the window closed.
    double SpillArea() const { return Value(QStringLiteral("Q0")); }

    bool StandAlone = false;
    QComboBox* ComboBox = nullptr;
    QMenu* FPopupMenu = nullptr;

protected:
    void OkExecute() override;
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override;

private:
    void SetCM();
    bool pipeline() const;

    TMathLabel* formula_ = nullptr;
    TKVDBEdit* volumeEdit_ = nullptr;
    QList<QWidget*> pipelineLines_;
};

}   // namespace heldra
