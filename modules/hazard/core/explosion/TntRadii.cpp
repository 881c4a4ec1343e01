/*
 * Turns the mass and heat of an explosion into a TNT equivalent and then into five damage radii,
 * one per zone. Calculate stores the participating mass in ZM, the equivalent in QE2 and the radii
 * in K1 to K5; Descriptors later reads those radii back for the summary. The zone table, the
 * damage coefficients and the colours are parallel lists joined by index, so a zone has to be
 * added or moved in all of them together.
 */
#include "modules/hazard/core/explosion/TntRadii.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/kernels/TntLaw.h"

#include <cmath>

namespace heldra {

const std::array<TTntRadiusZone, 5> TntRadiusZones{{
    {"K1", ">=100", "Полное разрушение зданий с массивными стенами"},
    {"K2", "70",
     "Разрушение стен кирпичн.зданий толщ. в 1,5 кирпича; перемещ. цилиндрич. резервуаров; разрушение трубопроводн. эстакад"},
    {"K3", "28",
     "Разрушение перекрытий пром. зданий; разрушение промышленных стальных несущих конструкций; деформац. трубопроводн. "
     "эстакад"},
    {"K4", "14", "Разрушение перегородок и кровли зданий; повреждение стальных конструкций каркасов, ферм"},
    {"K5", "<=2", "Граница зоны повреждений зданий; частичное повреждение остекления"},
}};

bool IsTntRadiusKind(int kind)
{
    const int base = kind >= 1000 ? kind - 1000 : kind;
    return base == 106 || base == 148 || base == 189;
}

QStringList TTntRadiusMethod::Columns() const
{
    return {QStringLiteral("TR_TOP"), QStringLiteral("M"), QStringLiteral("Q0"), QStringLiteral("ZM"), QStringLiteral("QE1"),
            QStringLiteral("QE2"), QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4"),
            QStringLiteral("K5")};
}

// TR_TOP equal to 1 marks a vapour-gas cloud, of which only the share Q0 takes part: 5000 kg with
// 0.1 gives 500 kg. Otherwise the whole mass counts.
double TTntRadiusMethod::ParticipatingMass(const TMethodRow& row)
{
    const double mass = row.Value(QStringLiteral("M"));
    return row.Value(QStringLiteral("TR_TOP")) == 1 ? mass * row.Value(QStringLiteral("Q0")) : mass;
}

// Compares the participating mass, not the TNT equivalent, with the limit; Calculate makes the
// same test on ZM.
bool TTntRadiusMethod::SimpleLaw(const TMethodRow& row)
{
    return ParticipatingMass(row) > LargeChargeMass;
}

void TTntRadiusMethod::CalcMassDot(TMethodRow& row) const
{
    row.Set(QStringLiteral("ZM"), ParticipatingMass(row));
}

void TTntRadiusMethod::Calculate(TMethodRow& row) const
{
    // Has to come first, because the mass is read back from ZM on the next line.
    CalcMassDot(row);
    const double mass = row.Value(QStringLiteral("ZM"));
    // With a heat nine times that of TNT, each kilogram of a cloud counts as 0.4 · 9 / 0.9 = 4 kg
    // of TNT, and of another explosive as 9 kg.
    const double heat = row.Value(QStringLiteral("QE1"));
    // A vapour-gas cloud gives 0.4 of its heat to the wave, against 0.9 of the heat of TNT.
    const double tnt = row.Value(QStringLiteral("TR_TOP")) == 1 ? 0.4 * heat / (0.9 * TntExplosionHeat) * mass
                                                                : heat / TntExplosionHeat * mass;
    row.Set(QStringLiteral("QE2"), tnt);
    // Above the mass limit the radius is the coefficient times the cube root of the equivalent, so
    // 8000 kg gives 20 times the coefficient; up to and including the limit TntRadius is used.
    for (size_t i = 0; i < TntRadiusZones.size(); ++i) {
        const QString column = QLatin1String(TntRadiusZones[i].Column);
        // No charge leaves no radius of an earlier calculation behind.
        if (tnt <= 0)
            row.Clear(column);
        else
            row.Set(column, mass > LargeChargeMass ? TntDamageCoefficients[i] * std::cbrt(tnt)
                                                   : TntRadius(TntDamageCoefficients[i], tnt));
    }
}

void TTntRadiusMethod::SetColorTable(const TMethodRow& row) const
{
    WriteZoneColours(row.Id, QList<int>(ZoneColours.begin(), ZoneColours.end()));
}

QList<TDescriptorLine> TTntRadiusMethod::Descriptors(const TMethodRow& row) const
{
    QList<TDescriptorLine> lines;
    for (size_t i = 0; i < TntRadiusZones.size(); ++i)
        lines.append({int(i) + 1, QString::fromUtf8(TntRadiusZones[i].Caption) + QLatin1Char(':'), QStringLiteral("м."),
                      ZoneColours[i], row.Value(QLatin1String(TntRadiusZones[i].Column))});
    return lines;
}

}   // namespace heldra
