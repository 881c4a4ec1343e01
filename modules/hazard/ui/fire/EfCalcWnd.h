#pragma once
// The mean surface emissive power of a flame, kW/m2, kept in a HELDRA_INFO row of its own under
// the accident and method code: the frame of the two calculators and the one for oil and oil
// products. A caller's diameter refreshes a stored row only when it is not 0 and differs from the
// stored one; the register passes 0 and so finds its row as it left it.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

struct TEfInputs
{
    double Diameter = 0;
    double BurningRate = 0;
    double FlameLength = 0;
};

class TEfCalcWnd : public TCalculatorWnd
{
    Q_OBJECT

public:
    TEfCalcWnd(const QString& name, const QString& caption);

    void Open(const QString& accidentId, int methodCode, int saveFlag, const TEfInputs& inputs);

    int SaveFlag = 0;
    TKVDBEdit* ResultEdit = nullptr;

    virtual void CalcActExecute() = 0;
    void SaveAll();
    void AddDescriptor();

protected:
    // The inputs a caller hands over beside the diameter.
    virtual void TakeInputs(TDataSet* data, const TEfInputs& inputs) {}
    virtual QString DescriptorName() const = 0;
    virtual QString TemplateName() const = 0;
    virtual QString HelpTopic() const = 0;
    void FinishCalculation(double ef);
    bool WarnNoDiameter();

    void NewRowDefaults(TDataSet* data) override;
    // Every way of closing saves the row.
    void OkExecute() override;
    void CancelExecute() override;
    void CloseBoxExecute() override { SaveAll(); }
    void SubstanceInfoExecute() override;

private:
    TEfInputs opening_;
};

class TEf01CalcWnd final : public TEfCalcWnd
{
    Q_OBJECT

public:
    TEf01CalcWnd();

    void CalcActExecute() override;

protected:
    QString DescriptorName() const override;
    QString TemplateName() const override { return QStringLiteral("heldra_ef01.jdbr"); }
    QString HelpTopic() const override { return QStringLiteral("p649.htm#b005"); }
};

}   // namespace heldra
