#pragma once
// The heat flux that the flame of a gas-pipeline fire sends to the objects around it:
// q(x,y) = Ef·ν·φ(x,y) with Ef = Q_ф·η/S_ф, the absorption of the air ν = a − 0.12·lg r (a by the
// humidity) and the view factor φ of one of five emitter models. Over a range of distances: the
// flux, the probits and probabilities of harm to a person and to equipment and the rings' colours;
// at a node of a risk field, the same harm from the results the last calculation stored.

#include "modules/hazard/core/fire/FlameShape.h"
#include "modules/hazard/core/kernels/FlameRadiation.h"
#include "modules/hazard/core/kernels/ViewFactors.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <optional>
#include <vector>

namespace heldra {

// ν = a − 0.12·lg r, a by the humidity (HumidityCoefficient).
double AirAbsorption(double a, double r);
// The emitter of the method row: the model CL01 with the variant its model reads.
TEmitterInputs EmitterOf(const TMethodRow& row);
// The print template of the model and its variant; empty when the model or variant has none.
QString HeatFluxTemplate(int model, int halfCylinderRays, int cylinderDirection, int conePosition);

// One row of the distance table; q = 0 leaves the probits empty.
struct THeatFluxRow
{
    double R = 0;
    int Colour = 0;
    std::optional<double> Nu;
    std::optional<double> Q;
    std::optional<double> Probit, Percent;
    std::optional<double> EquipmentProbit, EquipmentPercent;
};

// The flame of an earlier calculation that fills D_эф and Q_ф (and for a crater fire the emitting
// area, for jet flames the outflow velocity U_o): 40 the crater fire, 41 the jet flames.
enum class TFlameSource { CraterFire = 40, JetFlames = 41 };

// The method of the heat-flux window (codes 104 and 1104) over its method row.
class THeatFluxMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1104; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override;
    // The run takes the results as the last calculation stored them.
    void RecomputeForRisk(TMethodRow&) const override {}
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    // Q_изл (G), the radius r = D_эф/2 (M), Ef (Q0) and a (K4).
    void Calculate(TMethodRow& row) const;
    // The distances from WIND_TEMP (the step when 0) to T by the step WIND_DEGREE.
    std::vector<THeatFluxRow> Table(const TMethodRow& row, TEquipmentKind equipment) const;
    // Replaces the detail rows of the method row by the table.
    void WriteTable(const TMethodRow& row, TEquipmentKind equipment) const;
    // D_эф and Q_ф (kW, as the source gives it) from the flame calculation of the accident; false
    // when the accident has none of that kind.
    static bool FillFromFlame(TFlameSource source, const QString& accidentId, TMethodRow& row);
};

}   // namespace heldra
