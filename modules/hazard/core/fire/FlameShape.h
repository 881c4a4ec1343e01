#pragma once
// The shape and emissive power of a spill fire's flame (codes 182 and 1182) over its method row:
// the equivalent diameter, the flame length with or without wind, the dimensionless wind speed and
// the tilt, the radius of the flame base on the lee side, the burn-out time, the emissive power of
// the flame surface, and the irradiation q(x) = Ef·ν(x)·φ(x) of one of five emitter shapes over a
// table of distances. The flame-shape window shares it.
//
// Columns: K10 volume V, K11 layer δ, K12 perimeter, K13 area (CL05 diameter mode 1 from V and δ,
// 2 from area and perimeter), G2 D_экв, M R_экв, CL06 flame mode (1 still, 2 wind), WIND_SPEED W_o,
// G1_1 burning rate m, K9 air and HISP vapour density, K14 u*, K15 L, K16 θ, K26 R*, K25 liquid
// density, K24 burn-out time, K1 humidity (%), K4 a, G1 heat release, K2 η, G radiated heat,
// SF radiating area, Q0 Ef, CL01 emitter shape with CL02/CL03/CL04 its variant, K5, K6, K7, H its
// geometry, WIND_TEMP/T/WIND_DEGREE the table's start, end and step.
// The table (HELDRA_ADDONS): VAR1 x, VAR2 colour, VAR4 ν(x), VAR5 q(x).

#include "modules/hazard/core/fire/FireTable.h"
#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace heldra {

// The humidity coefficient a of the absorption: 1.0 up to 20 %, 0.96 up to 50 %, 0.92 above.
double HumidityCoefficient(double humidity);

struct TFlameShapeRow
{
    double X = 0;
    int Colour = 0;
    std::optional<double> Nu;   // none where lg x has no value
    double Q = 0;
};

class TFlameShape
{
public:
    QStringList Columns() const;
    // The lines of failed checks; empty when the inputs serve.
    QStringList CheckAllParam(const TMethodRow& row) const;
    static QString CheckAllParamText(const QStringList& lines);

    void CalcDekv(TMethodRow& row) const;
    void CalcLF(TMethodRow& row) const;
    void CalcRStar(TMethodRow& row) const;
    // The burn-out time, the radiated heat, Ef and a.
    void CalcDerived(TMethodRow& row) const;
    // q(x) of the emitter shape from the row; 0 where a formula leaves its domain.
    double CountQ(const TMethodRow& row, int emitterType, double x) const;

    // The table's rows: from WIND_TEMP (WIND_DEGREE when 0) to T by WIND_DEGREE; none for a step
    // that is not positive.
    std::vector<TFlameShapeRow> DistanceTable(const TMethodRow& row) const;
    // The whole run of "Расчет" (saved): the check's box, or the refusal of the step, as messages.
    QList<TFireMessage> Calculate(TMethodRow& row) const;
};

}   // namespace heldra
