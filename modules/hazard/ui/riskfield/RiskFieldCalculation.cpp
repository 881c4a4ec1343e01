#include "modules/hazard/ui/riskfield/RiskFieldCalculation.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/riskfield/RiskGridCalc.h"
#include "modules/hazard/ui/WaitWindow.h"
#include "modules/hazard/ui/contamination/FailureMapWnd.h"
#include "modules/hazard/ui/explosion/BlastMapWnd.h"
#include "modules/hazard/ui/explosion/WaveOfPressureMapWnd.h"
#include "modules/hazard/ui/mapwindow/TorchlightPipeWnd.h"
#include "modules/hazard/ui/pipeline/HRPipeWnd.h"
#include "modules/hazard/ui/pipeline/TorchlightPipeC2Wnd.h"
#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"
#include "modules/hazard/ui/shockwave/DetonationWnd.h"
#include "modules/hazard/ui/shockwave/RuptureWnd.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTabWidget>
#include <algorithm>
#include <initializer_list>

namespace heldra {

namespace {

bool KindIn(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

void Tell(TRiskFieldsWnd& window, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, &window);
    box.exec();
}

}   // namespace

int CalcExternalQ(const TRiskSourceRec& s)
{
    QWidget* wait = BuildWaitWindow(SearchingDataText);
    const int kind = s.PKIND;
    const QString& id = s.ADD_ID;
    const QString& object = s.FLAGS;
    if (kind == 1000)
        return CalcContaminationRiskField(wait, id, object);
    if (KindIn(kind, {35, 85, 218, 1001, 1005, 1035, 1044, 1045, 1085, 1218, 8005}))
        return CalcBlastMapRiskField(wait, id, object, s.K8);
    if (KindIn(kind, {20, 21, 1007, 1021, 1219}))
        return CalcWaveOfPressureRiskField(wait, kind, id, object, s.K8);
    if (KindIn(kind, {100, 1100}))
        return CalcTorchlightPipeRiskField(wait, id, object, s.K8);
    if (KindIn(kind, {102, 1102}))
        return CalcTorchlightPipeC2RiskField(wait, id, object, s.K8);
    if (KindIn(kind, {104, 1104}))
        return CalcHRPipeRiskField(wait, id, object, s.K8);
    if (KindIn(kind, {124, 1124}))
        return CalcDetonationShockWaveRiskField(wait, kind, id, object, s.K8);
    if (KindIn(kind, {209, 1209}))
        return CalcGasPipelineRuptureWaveRiskField(wait, kind, id, object, s.K8);
    if (KindIn(kind, {210, 1210}))
        return CalcPressureVesselRuptureWaveRiskField(wait, kind, id, object, s.K8);
    QPointer<QWidget> guard(wait);
    CloseWaitWindow(guard);
    return 0;
}

bool CalcAllRisk(TRiskFieldsWnd& window)
{
    if (window.Site.ScenarioCount() == 0)
        return false;
    window.PageControl->setCurrentIndex(0);
    window.Busy = true;
    TRiskCalcFeedback feedback;
    feedback.Instruction = [&window](const QString& text) {
        window.InstructionLabel->setText(text);
        window.InstructionLabel->repaint();
    };
    feedback.ProgressMaximum = [&window](int maximum) {
        window.ProgressBar->setRange(0, std::max(maximum, 1));
        window.ProgressBar->setValue(0);
    };
    feedback.ProgressPosition = [&window](int position) { window.ProgressBar->setValue(std::min(position, window.ProgressBar->maximum())); };

    TRiskFieldCalc calc(window.Site, window.Binding, window.CalcRect);
    const std::vector<TRiskCalcError> errors = calc.PreCalc([](const TRiskSourceRec& source) { return CalcExternalQ(source) != 0; }, feedback);
    if (!errors.empty()) {
        QString text = RiskCheckFailedText;
        for (const TRiskCalcError& error : errors) {
            window.AppendError(error.Text, error.SourceId, error.ScenarioId);
            text += QLatin1Char('\n') + error.Text;
        }
        window.ProgressBar->reset();
        window.Busy = false;
        Tell(window, QStringLiteral("Расчет не выполнен..."), text);
        return false;
    }

    window.StatusPanel1->setText(QStringLiteral("Ход расчета"));
    // The waiting text is in the window's text colour, not the red of the instructions.
    window.InstructionLabel->setStyleSheet(QString());
    if (calc.CalcGrid(feedback) == TRiskGridEnd::Failed)
        Tell(window, QStringLiteral("Предупреждение..."), RiskResourcesText);
    window.ProgressBar->reset();
    window.StatusPanel1->setText(QStringLiteral("Наименование графы"));
    window.StatusPanel2->clear();
    window.InstructionLabel->clear();
    window.InstructionLabel->setStyleSheet(QStringLiteral("color: red"));
    window.Busy = false;
    return true;
}

void InstallRiskFieldCalculation()
{
    TRiskFieldsWnd::GridCalculation = CalcAllRisk;
}

}   // namespace heldra
