#pragma once
// The mass of natural gas that a trunk-pipeline section, a branch pipeline, a process pipeline or a
// vessel holds, as an accident of the register.

#include "modules/hazard/core/calculators/MassFormulas.h"
#include "modules/hazard/ui/calculators/AccidentWnd.h"

class QComboBox;
class TMathLabel;

namespace heldra {

class TMassOfGasWnd final : public TAccidentWnd
{
    Q_OBJECT

public:
    TMassOfGasWnd();

    void ComboBoxChange(int item);
    QComboBox* ComboBox = nullptr;
    TMathLabel* PipelineFormula = nullptr;
    TMathLabel* VesselFormula = nullptr;
    TMathLabel* TemperatureFormula = nullptr;

protected:
    void ApplyConfiguration() override;
    QStringList CheckParams() override;
    void Compute() override;
    QString DescriptorName() const override { return QStringLiteral("Масса газа:"); }
    QString TemplateName() const override;
    QStringList PrintVariables() const override;
    QString HelpTopic() const override { return QStringLiteral("kolichestvo_prirodn_gaza.htm"); }
    QString DocumentTopic() const override { return QStringLiteral("gp2233512009.htm#pr23"); }

private:
    TGasMassInputs inputs() const;
    QList<TKVDBEdit*> edits_;
    QWidget* temperatureHelp_ = nullptr;
};

// The mass of a hazardous substance held in liquid state in a pipeline or a vessel.
class TMassOfLiqWnd final : public TAccidentWnd
{
    Q_OBJECT

public:
    TMassOfLiqWnd();

    void ComboBoxChange(int item);
    QComboBox* ComboBox = nullptr;
    TMathLabel* Formula = nullptr;

protected:
    bool PostsRowOfObject() const override { return false; }
    void ApplyConfiguration() override;
    void Compute() override;
    QString DescriptorName() const override { return QStringLiteral("Масса опасного вещества в жидком состоянии:"); }
    QString TemplateName() const override;
    QStringList PrintVariables() const override;
    bool PostsBeforePrint() const override { return false; }
    QString HelpTopic() const override { return QStringLiteral("massa_veshestva.htm"); }
    QString DocumentTopic() const override { return QStringLiteral("gp2233512009.htm#pr25"); }

private:
    QList<TKVDBEdit*> edits_;
};

}   // namespace heldra
