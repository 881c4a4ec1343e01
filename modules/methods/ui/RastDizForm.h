#pragma once
// The diesel plant window: the PARDIZ row (group of power, power, fuel, overhaul, foreign make,
// environmental technology and its degrees of cleaning), the calculation and the print.

#include "modules/methods/core/DieselCalc.h"
#include "modules/methods/ui/MethodRowForm.h"

#include <QVariantMap>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;

namespace methodbook {

class TRastDizForm final : public TMethodRowForm
{
public:
    TRastDizForm(TListRastForm* list, std::int64_t calculationId);

    QComboBox* GroupBox;        // "Группа"
    QComboBox* TechnologyBox;   // the technologies by NAMEK
    QLabel* TechnologyName;
    QGroupBox* CleaningPanel;   // "Степень очистки, %"

    const TDieselResult& LastResult() const { return result_; }
    // Shows the cleaning boxes of the technology, then fits their degrees into its ranges.
    void TechnologyChosen();

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;

private:
    // A degree of cleaning of the technology: its column and the values it accepts.
    struct TCleaningRange
    {
        QString Column;
        int Least = 0, Largest = 0;
    };
    // Shows the cleaning boxes of the technology and limits their degrees to its ranges, which it
    // answers.
    std::vector<TCleaningRange> showTechnologyPanel();
    std::vector<TCleaningRange> cleaningRanges() const;
    void limitCleaningDegrees(const std::vector<TCleaningRange>& ranges);

    std::vector<QVariantMap> groups_, technologies_;
    TDieselResult result_;
};

}   // namespace methodbook
