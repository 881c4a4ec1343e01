/*
 * Replaces the gas held in a ruptured pipe section by an equal charge of TNT and computes the
 * blast of that charge over distance. PipeGasOf derives energy, gas mass and charge from the row,
 * and StorePipeGas writes them back; PipeWaveAt gives the wave that Rows and HarmAt turn into
 * damage. Rows works the charge out afresh from the inputs, whereas HarmAt and Descriptors read
 * stored columns, so StorePipeGas must have run before those two. The remaining functions look up
 * a pipeline and the rupture length for its diameter.
 */
#include "modules/hazard/core/pipeline/DeltaPPipe.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/kernels/CondensedCharge.h"

#include "platform/text/TextRoutines.h"

#include <array>
#include <cmath>
#include <numbers>

namespace heldra {

TPipeGas PipeGasOf(const TMethodRow& row)
{
    TPipeGas gas;
    const double diameter = Input(row, "D");
    const double length = Input(row, "X");
    // D is in mm, so halving it and turning it into metres takes one division by 2000.
    gas.Radius = diameter / 2000;
    const double adiabatic = Input(row, "G2_1");
    // k = 1 is refused by the check; the energy stays 0 rather than infinite.
    if (adiabatic != 1)
        gas.Energy = length * std::numbers::pi * gas.Radius * gas.Radius * (Input(row, "P") - Input(row, "METEO_PPA")) * 1000
                     / (adiabatic - 1);
    gas.GasMass = (diameter / 1000) * (diameter / 1000) * Input(row, "QE1") * length * std::numbers::pi / 4;
    gas.TntMass = 1.9 * Input(row, "N") * gas.Energy / TntHeatEquivalent;
    return gas;
}

void StorePipeGas(TMethodRow& row, const TPipeGas& gas)
{
    row.Set(QStringLiteral("Q0"), gas.Radius);
    row.Set(QStringLiteral("K1"), gas.Energy);
    row.Set(QStringLiteral("K2"), gas.GasMass);
    row.Set(QStringLiteral("K3"), gas.TntMass);
}

std::optional<TPipeWavePoint> PipeWaveAt(double tntMass, double distance)
{
    const TChargeWave wave = ChargeWaveAt(tntMass, distance);
    if (!wave.Valid)
        return std::nullopt;
    // The result is in MPa and kPa·s for the table, so callers that need damage scale it back to
    // Pa and Pa·s.
    return TPipeWavePoint{wave.Scaled, wave.Overpressure / 1e6, wave.Impulse / 1e3, ChargeCompressionTime(tntMass, distance)};
}

std::optional<TPipelineObject> PipelineObjectOf(const QString& pipelineId)
{
    const auto rows = DM->GetRows(QStringLiteral("select FDIAMETER, GL_FOPRESSURE from B3009 where ID=?"), {pipelineId});
    // An unknown pipeline gives no object, which differs from a known one whose fields read as
    // zero.
    if (rows.empty())
        return std::nullopt;
    // The register keeps both as text.
    return TPipelineObject{static_cast<double>(ParseNumberText(rows.front().value(0).toString(), ENumberSigns::Kept)),
                           static_cast<double>(ParseNumberText(rows.front().value(1).toString(), ENumberSigns::Kept))};
}

int StoLdStartKey(double diameter)
{
    // The keys must stay in ascending order, since the first one not below the diameter is
    // returned. 500 gives 500, 530 gives 700 because there is no 600, and 1220 passes them all and
    // gives 1400.
    static constexpr std::array<int, 9> keys{150, 200, 300, 400, 500, 700, 800, 1000, 1200};
    for (const int key : keys)
        if (key >= diameter)
            return key;
    return 1400;
}

double StoLdRuptureLength(const QString& key)
{
    return static_cast<double>(ParseNumberText(DM->GetSqlValue(QStringLiteral("select L from STO_LD where D=?"), {key}), ENumberSigns::Kept));
}

QStringList TDeltaPPipeMethod::Columns() const
{
    return {QStringLiteral("P"),  QStringLiteral("D"),  QStringLiteral("X"),  QStringLiteral("QE1"),
            QStringLiteral("N"),  QStringLiteral("METEO_PPA"), QStringLiteral("G2_1"), QStringLiteral("Q0"),
            QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("WIND_TEMP"),
            QStringLiteral("T"),  QStringLiteral("WIND_DEGREE")};
}

QStringList TDeltaPPipeMethod::CheckAllParam(const TMethodRow& row) const
{
    QStringList lines;
    CheckLine(lines, Input(row, "P") == 0, QStringLiteral("- не указано давление газа в трубе"));
    CheckLine(lines, Input(row, "METEO_PPA") == 0, QStringLiteral("- не указана плотность воздуха"));
    CheckLine(lines, Input(row, "G2_1") == 0, QStringLiteral("- не указан показатель адиабаты"));
    // An exponent of 1 would divide by zero in PipeGasOf, so it gets its own message besides the
    // one for a missing value. D, X and N are not checked; a zero in one of them makes the charge
    // 0.
    CheckLine(lines, Input(row, "G2_1") == 1, QStringLiteral("- показатель адиабаты не может принимать такого значения"));
    CheckLine(lines, Input(row, "T") == 0, QStringLiteral("- максимальное удаление от эпицентра для расчета"));
    CheckLine(lines, Input(row, "WIND_DEGREE") == 0, QStringLiteral("- шаг расчета"));
    return lines;
}

QList<TWaveRow> TDeltaPPipeMethod::Rows(const TMethodRow& row) const
{
    const double tnt = PipeGasOf(row).TntMass;
    const double ambient = Input(row, "METEO_PPA") * 1000;
    const double start = Input(row, "WIND_TEMP");
    return DistanceRows(
        start, Input(row, "T"), Input(row, "WIND_DEGREE"),
        [&](double r) {
            const std::optional<TPipeWavePoint> point = PipeWaveAt(tnt, r);
            // Where there is no wave the row still gets its probabilities, computed for zero load,
            // but no VAR4, VAR3 or VAR9.
            if (!point)
                return DamagePercents(0, 0, ambient);
            QList<QPair<QString, QVariant>> values{{QStringLiteral("VAR4"), point->Overpressure},
                                                   {QStringLiteral("VAR3"), point->Impulse},
                                                   {QStringLiteral("VAR9"), point->Duration}};
            return values + DamagePercents(point->Overpressure * 1e6, point->Impulse * 1e3, ambient);
        },
        start);
}

TNodeHarm TDeltaPPipeMethod::HarmAt(const TMethodRow& row, double metres, double frequency) const
{
    // Uses the charge stored in K3, so a change of inputs shows at the nodes only after
    // RecomputeForRisk.
    const std::optional<TPipeWavePoint> point = PipeWaveAt(Input(row, "K3"), metres);
    return point ? WallDamageHarm(point->Overpressure * 1e6, point->Impulse * 1e3, frequency, point->Overpressure) : TNodeHarm{};
}

QList<TDescriptorLine> TDeltaPPipeMethod::Descriptors(const TMethodRow& row) const
{
    return {{1, QStringLiteral("Энергия газа Eг, Дж, заключенного в участке трубопровода"), QStringLiteral("Дж"), 255, Input(row, "K1")},
            {2, QStringLiteral("Масса газа Mг, кг, участвующего в образовании первичной ударной волны"), QStringLiteral("кг"), 255,
             Input(row, "K2")},
            {3, QStringLiteral("Mтнт - тротиловый эквивалент, кг, газа, участвующего в образовании волны сжатия"), QStringLiteral("кг"),
             255, Input(row, "K3")}};
}

}   // namespace heldra
