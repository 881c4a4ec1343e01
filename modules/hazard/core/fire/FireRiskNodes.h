#pragma once
// What the risk-field runs of the fireball, pool-fire and jet-fire windows write at one grid node:
// the heat flux at the node's distance from the fire, the probit of a person's death over the
// exposure each fire allows, and the probability weighted by the frequency given to the run, with
// certain death inside the ball, the spill or the flame.

#include "modules/hazard/core/fire/JetFire.h"
#include "modules/hazard/core/fire/PoolFire.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <QColor>

namespace heldra {

// The fireball of the row's mass at r metres; GMIN 0 counts 5 s of exposure.
TNodeHarm FireBallRiskNode(const TMethodRow& row, double r, double frequency);
// The pool fire of the row at r metres: its flame's flux, an escape at G m/s after CL02 s (5 each when
// 0), certain inside the spill.
TNodeHarm PoolFireRiskNode(const TPoolFire& pool, const TMethodRow& row, double r, double frequency);
// The vertical jet flame at r metres, escaping at 5 m/s after 5 s.
TNodeHarm JetFireRiskNode(const TJetFire& jet, const TMethodRow& row, double r, double frequency);
// The horizontal jet flame by the colour of its footprint at the node: red inside the flame, yellow in
// the 10 kW/m² zone.
TNodeHarm JetFootprintRiskNode(const QColor& footprint, double r, double frequency);

}   // namespace heldra
