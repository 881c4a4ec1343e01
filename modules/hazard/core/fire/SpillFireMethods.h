#pragma once
// The spill fire and the spill-fire flame shape as methods of the map calculation frame (neither
// has a risk-field run), the reach of their tilted flames on the map, and the print template of
// the flame shape by its emitter.

#include "modules/hazard/core/fire/FlameShape.h"
#include "modules/hazard/core/fire/SpillFire.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

namespace heldra {

class TSpillFireMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1180; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override { return spill.CheckAllParam(row); }
    void RecomputeForRisk(TMethodRow&) const override {}
    bool RiskReady(const TMethodRow&) const override { return false; }
    TNodeHarm HarmAt(const TMethodRow&, double, double) const override { return {}; }
    // The flame's length and the fire's diameter.
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    TSpillFire spill;
};

class TFlameShapeMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1182; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override { return shape.CheckAllParam(row); }
    void RecomputeForRisk(TMethodRow&) const override {}
    bool RiskReady(const TMethodRow&) const override { return false; }
    TNodeHarm HarmAt(const TMethodRow&, double, double) const override { return {}; }
    // The emissive power of the flame surface.
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    TFlameShape shape;
};

// The angle of a flame's axis to the ground from its stored tilt from the vertical, degrees.
double FlameAngleToGround(double tiltFromVertical);
// The reach A along the map bearing of a zone of B pixels across whose flame of Length pixels
// leans at AngleToGround degrees: B for an upright flame, else Length·cos(angle), at least 2B
// when that falls short of B.
int TiltedZoneReach(int b, double lengthPixels, double angleToGround);

// The print template of a flame surface's emitter (CL01) and its variant (CL02 rays, CL03 the
// cylinder's orientation, CL04 the cone's case), shared by the flame-shape and heat-flux windows;
// empty for an emitter without its variant.
QString FlameShapeTemplate(int shape, int rays, int orientation, int cone);

}   // namespace heldra
