#pragma once
// The spreading of a liquid when a tank is destroyed at once: the wave by distance in a table and a
// chart, the overflow over the bund or the free spill, and the table of the overflow share against
// the bund height or the initial level.

#include "modules/hazard/ui/releases/ReleaseWnd.h"

#include <memory>

class QComboBox;
class QLabel;
class QTabWidget;

namespace heldra {

class TDetailTable;

class TQIOutflowLiquidsWnd final : public TReleaseWnd
{
    Q_OBJECT

public:
    TQIOutflowLiquidsWnd();
    ~TQIOutflowLiquidsWnd() override;

    QComboBox* ModeComboBox = nullptr;
    QComboBox* CountComboBox = nullptr;
    QComboBox* ComboBox = nullptr;   // the distance chart
    QLabel* ConditionLabel = nullptr;
    QTabWidget* PageControl = nullptr;
    TKVDBEdit* FixedEdit = nullptr;  // h_o or a, the value the overflow table keeps
    QLabel* FixedLabel = nullptr;
    QLabel* VariedLabel = nullptr;
    TDetailTable* Distances() const { return distances_.get(); }
    TDetailTable* Overflows() const { return overflows_.get(); }

    void CalcActExecute() override;
    void LocalCalc01ActExecute();
    void LocalCalc02ActExecute();
    void ModeComboBoxChange(int index);
    void CountComboBoxChange(int index);
    void ShowCondition();
    void ShowCalcMethod();
    void SetModeFor();
    void PrepareCharts(int index);
    void SaveChartActExecute();

protected:
    bool HasArchive() const override { return false; }
    QString ResultText() const override;
    void NewRowDefaults(TDataSet* row) override;
    void ApplyConfiguration() override;
    QStringList CheckParams() override;
    void ComputeRow(TMethodRow& row) override;
    QList<TResultLine> ResultLines() const override;
    QString TemplateName() const override;
    QStringList PrintVariables() const override;
    QString Topic(int tag) const override;

private:
    QWidget* buildOverflowPage();
    bool freshRow_ = false;
    std::unique_ptr<TDetailTable> distances_;
    std::unique_ptr<TDetailTable> overflows_;
};

}   // namespace heldra
