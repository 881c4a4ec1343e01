#pragma once
// The outflow of a liquid through a hole in the wall of a vertical tank: the initial flow, the flow
// and level over time in a table and a chart, and the jet over the bund.

#include "modules/hazard/ui/releases/ReleaseWnd.h"

#include <memory>

class QComboBox;
class QLabel;

namespace heldra {

class TDetailTable;

class TOutflowLiquidsWnd final : public TReleaseWnd
{
    Q_OBJECT

public:
    TOutflowLiquidsWnd();
    ~TOutflowLiquidsWnd() override;

    QComboBox* ComboBox1 = nullptr;   // the pressure over the liquid
    QComboBox* ComboBox = nullptr;    // the chart
    QLabel* FloodLabel = nullptr;
    TDetailTable* Table() const { return table_.get(); }

    bool GetFloodCondition();
    void CalcActExecute() override;
    void ComboBoxChange(int tag);
    void PrepareCharts(int index);

protected:
    void NewRowDefaults(TDataSet* row) override;
    void ApplyConfiguration() override;
    QStringList CheckParams() override;
    void ComputeRow(TMethodRow& row) override;
    QList<TResultLine> ResultLines() const override;
    void AddDescriptor() override;
    QString TemplateName() const override { return QStringLiteral("heldra_calc40406.jdbr"); }
    QStringList PrintVariables() const override;
    QString Topic(int tag) const override;

private:
    void SetCLCMode();
    std::unique_ptr<TDetailTable> table_;
};

}   // namespace heldra
