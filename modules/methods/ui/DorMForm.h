#pragma once
// The road-machine window: the parking (heated, load counted, climate zone, distances to the
// gates), the groups of machines with their periods of the year and makes, the rules that keep
// them consistent, the calculation and the print.

#include "modules/methods/core/RoadMachineCalc.h"
#include "modules/methods/ui/MaintenanceForm.h"

#include <optional>

class QLabel;

namespace methodbook {

class TDorMForm final : public TMaintenanceForm
{
public:
    TDorMForm(TListRastForm* list, std::int64_t calculationId);

    QCheckBox *HeatedBox, *LoadBox;
    QComboBox* ZoneBox;
    QWidget* LoadPanel;
    QLabel* MaxCountLabel;   // the caption of MAXCOUNTDM, by the load box
    std::unique_ptr<TDetailList> Groups, Periods, Makes;
    QAction *AddGroupAct, *DelGroupAct, *AddPeriodAct, *DelPeriodAct, *AddMakeAct, *DelMakeAct;
    TRoadMachineResult Result;

    bool Heated() const { return Int(QStringLiteral("ISTEPL")) == 1; }
    bool UnderLoad() const { return Int(QStringLiteral("ISNAGR")) == 1; }
    // Days of the warm, transitional and cold periods of the chosen zone; none without a zone.
    std::optional<std::array<int, 3>> ZoneDays() const;
    std::optional<std::array<double, 12>> ZoneTemperatures() const;
    // The caption of MAXCOUNTDM by the load box.
    QString MaxCountCaption() const;
    // Enters a time of the 30 minutes as typed into the current period.
    void EnterThirtyMinutes(const char* column, const QString& text);

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override { return true; }
    void ChoiceChanged(const QString& column) override;
    void UpdateActions() override;

private:
    std::vector<QVariantMap> zones_;
    void openDetails();
    void showLoad();
    std::vector<TMachineGroup> groups() const;
};

}   // namespace methodbook
