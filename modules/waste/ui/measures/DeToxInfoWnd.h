#pragma once
// The measures of each waste of a project, a period or a year: those that reduce the waste's impact
// on the environment (page 0, or page 2 in period mode) and the anti-accident measures (page 1), with
// the per-waste print mark, filled from another project, from a project's measures or from the
// enterprise's technical report.

#include "modules/waste/ui/measures/MarkedWasteWnd.h"

class QComboBox;
class QTabWidget;

namespace waste {

class TDeToxInfoWnd final : public TMarkedWasteWnd
{
    Q_OBJECT

public:
    // Type 1 shows only the measures page, 2 only the anti-accident page, 0 both, opening on the latter.
    TDeToxInfoWnd(QObject* owner, const QString& projectId, int type = 0);
    ~TDeToxInfoWnd() override;

    QTabWidget* PageControl;
    QComboBox* EffectBox;
    QMenu* FillMenu;
    QMenu* ProjectMenu;        // "из другого ПНООЛР" outside period mode
    QAction* TechReportAct;    // "из \"Технического отчета...\""
    QStringList FillProjects;  // the project ids behind the fill menu's entries

    bool PeriodMode() const;
    // The measures page of the window's mode: 0, or 2 in period mode.
    int MeasuresPage() const;
    // Loads the current page's list and rows.
    void UpdateData() override;
    // Rebuilds the fill menu's entries.
    void BuildFillMenu();
    void FillFromTechnicalReport();
    void ChangePeriod();
    void Print();

protected:
    void StampNewRow(TDataSet* row) override;

private:
    void showHeading();
    QWidget* buildImpactPage();
    QWidget* buildAntiAccidentPage();
    QWidget* buildPeriodPage();
};

void ShowDeToxInfoWnd(const QString& projectId, int type);

}   // namespace waste
