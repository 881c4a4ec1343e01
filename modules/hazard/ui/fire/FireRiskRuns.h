#pragma once
// The headless risk-field runs of the fireball, jet-fire and pool-fire map windows: one stored
// calculation (accident and method code) over the grid a risk window ordered for an object, or the
// 0-1000 m profile without one, with the probability of death at every node; no window is made.
// Each answers 1 when the grid was walked (also after a stop), 0 when the calculation's inputs are
// refused, before anything is deleted or written.

#include <QString>

class QWidget;

namespace heldra {

int CalcFireBallRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId, double frequency);
int CalcTorchlightRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId, double frequency);
int CalcHeatRadiationRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId,
                               double frequency);

}   // namespace heldra
