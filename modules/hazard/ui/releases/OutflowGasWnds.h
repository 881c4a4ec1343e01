#pragma once
// The outflow of a compressed gas (the regime by the pressure ratio) and of a liquefied gas (its
// vapour and liquid phase) from a vessel through a hole.

#include "modules/hazard/core/releases/GasOutflowFormulas.h"
#include "modules/hazard/ui/releases/ReleaseWnd.h"

class QLabel;
class QPushButton;
class TMathLabel;

namespace heldra {

class TOutflowCompGasWnd final : public TReleaseWnd
{
    Q_OBJECT

public:
    TOutflowCompGasWnd();

    // The regime of the row's inputs, shown in the window.
    TGasOutflowType GetOutflowType();
    void SetLabels(TGasOutflowType type);
    TGasOutflowType ShownType = TGasOutflowType::Invalid;
    QLabel* TypeLabel = nullptr;
    TMathLabel* ConditionLabel = nullptr;
    QLabel* FormulaCaption = nullptr;

    void CalcActExecute() override;

protected:
    void NewRowDefaults(TDataSet* row) override;
    void ApplyConfiguration() override;
    QStringList CheckParams() override;
    void ComputeRow(TMethodRow& row) override;
    QList<TResultLine> ResultLines() const override;
    QString TemplateName() const override;
    QStringList PrintVariables() const override;
    QString Topic(int tag) const override;
};

class TOutflowLiqGasWnd final : public TReleaseWnd
{
    Q_OBJECT

public:
    TOutflowLiqGasWnd();

    // The molar mass of the substance reference (kg/mol), 0 when it has none.
    void GetZVParams();
    QPushButton* GetZVParamsButton = nullptr;

protected:
    void ApplyConfiguration() override;
    QStringList CheckParams() override;
    void ComputeRow(TMethodRow& row) override;
    QList<TResultLine> ResultLines() const override;
    QString TemplateName() const override { return QStringLiteral("heldra_calc40409.jdbr"); }
    QStringList PrintVariables() const override;
    QString Topic(int tag) const override;
};

}   // namespace heldra
