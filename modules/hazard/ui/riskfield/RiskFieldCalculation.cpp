/*
 * Connects the risk fields window with the grid and point calculators, and starts the scenario
 * method that belongs to a risk source. InstallRiskFieldCalculation hangs CalcAllRisk and
 * CalcOnlyPoints on the window class, and both go through RunCalculation. There one TRiskFieldCalc
 * first makes its check, with CalcExternalQ as the callback that runs a source's method, and then
 * computes the grid, the points or both. The window's Busy flag is raised by PassCheck and lowered
 * either there, when the check fails, or by EndRun.
 */
#include "modules/hazard/ui/riskfield/RiskFieldCalculation.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/mapwindow/MethodRow.h"
#include "modules/hazard/core/riskfield/RiskGridCalc.h"
#include "modules/hazard/core/riskfield/RiskPointCalc.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/contamination/FailureMapWnd.h"
#include "modules/hazard/ui/explosion/BlastMapWnd.h"
#include "modules/hazard/ui/explosion/MassAndRadiusCalcV2Wnd.h"
#include "modules/hazard/ui/fire/FireRiskRuns.h"
#include "modules/hazard/ui/pipeline/AirWavePipeWnd.h"
#include "modules/hazard/ui/pipeline/DeltaPPipeWnd.h"
#include "modules/hazard/ui/explosion/WaveOfPressureMapWnd.h"
#include "modules/hazard/ui/mapwindow/TorchlightPipeWnd.h"
#include "modules/hazard/ui/pipeline/HRPipeWnd.h"
#include "modules/hazard/ui/pipeline/TorchlightPipeC2Wnd.h"
#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"
#include "modules/hazard/ui/zones/DangerZonesMapWnd.h"
#include "modules/hazard/ui/shockwave/DetonationWnd.h"
#include "modules/hazard/ui/shockwave/RuptureWnd.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Encoding.h"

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

// Picks the run by the source's kind; the lists do not overlap, so their order is free. PassCheck
// takes any nonzero answer as success. The wait window is passed on to the chosen run, and only
// the path without a match frees it here. These lists are separate from those of RunSectionMethod,
// so a new kind has to be considered in both places.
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
    if (KindIn(kind, {22, 23, 72, 220, 221, 1009, 1022, 1072, 1220, 1221}))
        return CalcHeatRadiationRiskField(wait, kind, id, object, s.K8);
    if (KindIn(kind, {10, 24, 25, 76, 216, 1010, 1024, 1076, 1216}))
        return CalcFireBallRiskField(wait, kind, id, object, s.K8);
    if (KindIn(kind, {11, 14, 105, 217, 1011, 1105, 1217}))
        return CalcDangerZonesRiskFieldEntry(wait, id, object);
    if (KindIn(kind, {12, 222, 223, 1012, 1222, 1223}))
        return CalcTorchlightRiskField(wait, kind, id, object, s.K8);
    if (KindIn(kind, {98, 1098}))
        return CalcDeltaPPipeRiskField(wait, id, object, s.K8);
    if (KindIn(kind, {103, 1103}))
        return CalcAirWavePipeRiskField(wait, id, object, s.K8);
    if (KindIn(kind, {108, 150, 154, 1108, 1150, 1154}))
        return CalcMassAndRadiusV2RiskField(wait, id, object, s.K8);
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
    FreeWaitForm(guard);
    // Other methods run in their own library; only the oil-spill library's have a run.
    const auto method = DM->GetRows(QStringLiteral("select LIB, TASK from HELDRA_METODICS where ID=?"),
                                    {MethodNumberOfKind(AccidentKind(id, -1))});
    // Trimmed and put in capitals so that padding or letter case in the table does not matter. A
    // method without a row gives an empty name, which matches no library.
    const QString library = method.empty() ? QString() : method[0].value(0).toString().trimmed().toUpper();
    // The pointer is tested first because ShowVuraCalculation calls it unchecked. The library
    // answers 0 for success, which is turned round into the 1 expected here; a failed call returns
    // 0 without a journal record.
    if (library == QLatin1String("VURA.DLL"))
        return Libraries.VuraShow && ShowVuraCalculation(method[0].value(1).toInt(), kind, id, {QStringLiteral("1")}) == 0 ? 1 : 0;
    DM->WriteJournalRecord(QStringLiteral("Расчет для методики %1 не может быть выполнен").arg(kind), QStringLiteral("1234"),
                           QStringLiteral("RiskFields"), id, 0);
    return 0;
}

// Libraries.VuraShow must be set before this is called. The library's answer is returned
// unchanged.
std::intptr_t ShowVuraCalculation(int task, int kind, const QString& calculationId, const QStringList& more)
{
    // The fields are joined by semicolons, with the extra ones last. Kinds from 1000 up shift the
    // task by 1000: task 7 goes out as 7 for kind 205 and as 1007 for kind 1205.
    const QString taskText = (QStringList{QString::number(kind >= 1000 ? task + 1000 : task), QString::number(Heldra.ApplicationType),
                                          QString::number(Heldra.TaskFlag ? 1 : 0), calculationId}
                              + more)
                                 .join(QLatin1Char(';'));
    // The converted strings are temporaries that live until this call returns, so their pointers
    // are valid only during it.
    return Libraries.VuraShow(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
                              ToWin1251(CurKODP).constData(), ToWin1251(QString::number(CurYear)).constData(),
                              ToWin1251(CurRegion).constData(), ToWin1251(taskText).constData());
}

namespace {

// The functions hold a reference to the window, so the feedback must not be used after the window
// is gone.
TRiskCalcFeedback WindowFeedback(TRiskFieldsWnd& window)
{
    TRiskCalcFeedback feedback;
    feedback.Instruction = [&window](const QString& text) {
        window.InstructionLabel->setText(text);
        window.InstructionLabel->repaint();
    };
    feedback.ProgressMaximum = [&window](int maximum) {
        // At least 1, because a Qt progress bar with the range 0 to 0 shows a busy animation
        // instead of a position.
        window.ProgressBar->setRange(0, std::max(maximum, 1));
        window.ProgressBar->setValue(0);
    };
    // QProgressBar ignores a value above its maximum, so the position is capped: with a maximum of
    // 10, position 12 fills the bar instead of leaving it where it was.
    feedback.ProgressPosition = [&window](int position) { window.ProgressBar->setValue(std::min(position, window.ProgressBar->maximum())); };
    return feedback;
}

// The check before a calculation; its errors go to the window's lists and one message.
bool PassCheck(TRiskFieldsWnd& window, TRiskFieldCalc& calc, const TRiskCalcFeedback& feedback)
{
    window.PageControl->setCurrentIndex(0);
    // Stays raised when the check passes, so a caller that gets true must finish with EndRun.
    window.Busy = true;
    const std::vector<TRiskCalcError> errors = calc.PreCalc([](const TRiskSourceRec& source) { return CalcExternalQ(source) != 0; }, feedback);
    if (errors.empty())
        return true;
    QString text = RiskCheckFailedText;
    for (const TRiskCalcError& error : errors) {
        // The list entry keeps the source and scenario ids beside the text, while the message box
        // gets the text alone.
        window.AppendError(error.Text, error.SourceId, error.ScenarioId);
        text += QLatin1Char('\n') + error.Text;
    }
    window.ProgressBar->reset();
    // Lowered before the message opens, since the calculation is already over while the box waits
    // for its answer.
    window.Busy = false;
    Tell(window, QStringLiteral("Расчет не выполнен..."), text);
    return false;
}

void BeginRun(TRiskFieldsWnd& window)
{
    window.StatusPanel1->setText(QStringLiteral("Ход расчета"));
    // The waiting text is in the window's text colour, not the red of the instructions.
    window.InstructionLabel->setStyleSheet(QString());
}

// Puts back the captions and the red instruction style that BeginRun replaced, and releases the
// window for the next run.
void EndRun(TRiskFieldsWnd& window)
{
    window.ProgressBar->reset();
    window.StatusPanel1->setText(QStringLiteral("Наименование графы"));
    window.StatusPanel2->clear();
    window.InstructionLabel->clear();
    window.InstructionLabel->setStyleSheet(QStringLiteral("color: red"));
    window.Busy = false;
}

}   // namespace

namespace {

// The check, then the grid (when asked) and the chosen points; false when nothing was computed.
bool RunCalculation(TRiskFieldsWnd& window, bool grid)
{
    // Leaves before PassCheck, so Busy and the labels are untouched when the site has no
    // scenarios.
    if (window.Site.ScenarioCount() == 0)
        return false;
    const TRiskCalcFeedback feedback = WindowFeedback(window);
    // The same object serves the check, the grid and the points, all on the window's site, map
    // binding and calculation rectangle.
    TRiskFieldCalc calc(window.Site, window.Binding, window.CalcRect);
    if (!PassCheck(window, calc, feedback))
        return false;
    BeginRun(window);
    // A failed grid only gives a warning: the chosen points are still computed afterwards, and the
    // answer is still true.
    if (grid && calc.CalcGrid(feedback) == TRiskGridEnd::Failed)
        Tell(window, QStringLiteral("Предупреждение..."), RiskResourcesText);
    // A grid run skips this step when no points are chosen; a run for points alone makes the call
    // even with an empty list.
    if (!grid || !window.LocalPoints.isEmpty())
        CalcRiskPoints(calc, window.LocalPoints, feedback);
    EndRun(window);
    return true;
}

}   // namespace

bool CalcAllRisk(TRiskFieldsWnd& window)
{
    return RunCalculation(window, true);
}

bool CalcOnlyPoints(TRiskFieldsWnd& window)
{
    return RunCalculation(window, false);
}

// The hooks are static members, so one call serves every TRiskFieldsWnd, and the window class
// needs no direct call to these functions.
void InstallRiskFieldCalculation()
{
    TRiskFieldsWnd::GridCalculation = CalcAllRisk;
    TRiskFieldsWnd::PointCalculation = CalcOnlyPoints;
}

}   // namespace heldra
