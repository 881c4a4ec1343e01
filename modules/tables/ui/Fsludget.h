#pragma once
// The environmental-plan reports Б2 and Б9 of the sludge module: plan and fact of each row per
// quarter or half-year, the year plan and the year's totals, rows filled by their stored statements
// (and the rows that depend on them), sums over the subordinate enterprises, and the two prints.

#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/IndicatorWindow.h"

#include <QSet>

class QLabel;
class QMenu;
class QToolButton;

namespace tables {

class TFsludget : public TIndicatorWindow
{
    Q_OBJECT

public:
    // Task 100 or 101 gives Б2, 200 or 201 Б9.
    TFsludget(int task, QWidget* owner);

    bool Quarterly = false;
    bool YearFact = false;
    bool NoSubordinates = true;
    QAction* SumAct = nullptr;        // "Суммировать"
    QAction* SumAllAct = nullptr;     // "Суммировать все"
    QToolButton* PeriodButton = nullptr;
    QLabel* PeriodLabel = nullptr;
    QMenu* QuarterMenu = nullptr;
    QMenu* HalfYearMenu = nullptr;
    QMenu* SettingsMenu = nullptr;

    int Per() const override { return PeriodCode(TS.Nkv); }
    bool IsB9() const { return TableCode == QStringLiteral("Б9"); }

    // Reads the period mode of the task's ini key and sets the period button and label.
    void ApplyPeriodMode();
    // Chooses a period (0 the year plan, 1 to 4) or, with YearFact, the year's totals.
    void ChoosePeriod(int nkv, bool yearFact);
    void ReopenForPeriod();
    // Writes the mode ("1" quarterly) to the ini and opens the table again.
    void SwitchMode(bool quarterly);
    void Fill();
    // The row's statements into its four values; true when one gave a value.
    bool FillRowFromSql();
    void SumRow();
    void SumAll();
    void Print();

protected:
    void Opened() override;
    void Scrolled() override;
    void AfterRowPost() override;
    QStringList ValueFields() const override;

private:
    void setUpColumns();
    void applyColumns();
    void calcFields(TDataSet* dataSet);
    bool sumCurrentRow();
    int task_;
    int nesting_ = 0;
    QSet<QPair<int, int>> recomputing_;   // rows whose dependent rows are being recomputed
};

}   // namespace tables
