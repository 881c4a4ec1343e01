#pragma once
// "Расчет потенциального риска по отрезкам трубопровода": the progress of the risk along a pipeline's
// sections (each section's scenario runs, the profile and the objects' values) and the coloured bands
// laid along each section into the overlay of its map, with "Прервать" to stop.

#include "shared/forms/VestraForm.h"

class QAction;
class QLabel;
class QProgressBar;

namespace heldra {

class TPipelineSectionRisk;

class TMultiRiskWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TMultiRiskWnd(const QString& pipelineId);
    ~TMultiRiskWnd() override;

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* CountProgressLabel = nullptr;
    QAction* CloseAct = nullptr;

    // Every section in turn, then the window says it is done.
    void StartCount();
    // The bands of the section just computed on its map's overlay, with their legend.
    void DrowZones(TPipelineSectionRisk& risk, const QString& sectionId);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString pipelineId_;
    bool running_ = false;
};

// Runs the method of a calculation's kind over a section's profile; false for a kind without a run.
bool RunSectionMethod(int kind, const QString& calculationId, const QString& sectionId);
// The entry of the pipeline's task: answers 0.
int ShowMultiRisk(QWidget* waitForm, int mode, const QString& pipelineId, const QString& extra);
void RegisterMultiRiskEntry();

}   // namespace heldra
