#pragma once
// "Динамика развития аварийной ситуации": the frames of the contamination zone from the accident
// until the cloud reaches the zone's boundary, computed at a time step, kept with the calculation and
// played over the site map.

#include "modules/hazard/core/contamination/ContaminationDynamics.h"

#include "shared/forms/VestraForm.h"

#include <QImage>

class QLabel;
class QSpinBox;
class QTableWidget;
class QTimer;
class QPushButton;

namespace heldra {

class TFailureMultWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TFailureMultWnd();

    // Reads the calculation row of the accident and kind, its step settings and frames.
    void UpdateDate(const QString& accidentId, int kind);
    // "Расчет": the frames at the step (asking before it replaces earlier ones).
    void CalcActExecute();
    // "Пуск" / "Стоп".
    void StartAnimation();
    void StopAnimation();
    void TimerTimer();
    // The map with the zone of the depth (GMIN for 0).
    void DrowHeldra(double depth);
    void SaveAll();

    QString RowId;
    double ZoneTime = 0;   // seconds
    QList<TZoneFrame> Frames;
    int Frame = -1;
    QSpinBox* StepEdit = nullptr;
    QSpinBox* DelayEdit = nullptr;
    QLabel* DateLabel = nullptr;   // the accident's date and time
    QLabel* AccidentTimeLabel = nullptr;
    QLabel* ZoneTimeLabel = nullptr;
    QLabel* TimeLabel = nullptr;
    QLabel* MapLabel = nullptr;
    QTableWidget* FramesGrid = nullptr;
    QPushButton* CalcButton = nullptr;
    QPushButton* StartButton = nullptr;
    QTimer* Timer = nullptr;

private:
    void showFrames();

    QString accidentTime_;
    QImage map_;
    double windDegree_ = 0, windSpeed_ = 0, angleDelta_ = 0, mapStep_ = 0, depth_ = 0, speed_ = 0, k8_ = 0;
};

// Opens the window for the accident's calculation of the kind; nothing for an empty accident.
void ShowAccidentDynamicsWindow(const QString& accidentId, int kind);

}   // namespace heldra
