/*
 * Turns the entries of a method row into the energy, regime and flame speed of a burning gas
 * cloud, then works out the blast at a distance from them. AirWaveEnergyOf computes the three
 * values and StoreAirWaveEnergy writes them to the row; AirWaveAt reads them back, and both Rows
 * and HarmAt go through it. The row is the shared state, so after a change of inputs the energy
 * must be stored again before a table or a node is computed, or the old wave is used.
 */
#include "modules/hazard/core/pipeline/AirWavePipe.h"


namespace heldra {

TAirWaveEnergy AirWaveEnergyOf(const TMethodRow& row)
{
    TAirWaveEnergy result;
    const double ground = Input(row, "CL02") == 1 ? 2 : 1;
    const double mean = Input(row, "K1");
    const double stoichiometric = Input(row, "K2");
    result.Energy = ground * Input(row, "M") * Input(row, "Q0");
    // A mixture richer than stoichiometric counts only in part. With M = 1000, Q0 = 44, K1 = 0.14,
    // K2 = 0.07 and a cloud on the ground, 2·1000·44 = 88000 is halved to 44000. The test also
    // keeps K1 = 0 from dividing, as long as K2 is not negative.
    if (stoichiometric < mean)
        result.Energy *= stoichiometric / mean;
    result.Regime = ExplosionRegime(int(Input(row, "KATM")), int(Input(row, "CL03")));
    // The flame speed depends on the regime, so the regime has to be set first.
    result.FlameSpeed = FlameFrontSpeed(result.Regime, Input(row, "M"));
    return result;
}

void StoreAirWaveEnergy(TMethodRow& row, const TAirWaveEnergy& energy)
{
    row.Set(QStringLiteral("K3"), energy.Energy);
    row.Set(QStringLiteral("CL01"), energy.Regime);
    row.Set(QStringLiteral("K4"), energy.FlameSpeed);
}

QString ExplosiveTypeText(int regime)
{
    if (regime == 1)
        return QStringLiteral("Детонация");
    if (regime >= 2 && regime <= 6)
        return QStringLiteral("Дефлаграция");
    return QStringLiteral("Не определен");
}

QString SpaceKindText(int spaceClass)
{
    switch (spaceClass) {
    case 1:
        return QStringLiteral("Наличие длинных труб, полостей, каверн, заполненных горючей смесью, при сгорании которой возможно "
                              "ожидать формирование турбулентных струй продуктов сгорания с размером не менее трех размеров "
                              "детонационной ячейки данной смеси");
    case 2:
        return QStringLiteral("Сильно загроможденное пространство: наличие полузамкнутых объемов, высокая плотность размещения "
                              "технологического оборудования, лес, большое количество повторяющихся препятствий");
    case 3:
        return QStringLiteral("Средне загроможденное пространство: отдельно стоящие технологические установки, резервуарный парк");
    case 4:
        return QStringLiteral("Слабо загроможденное и свободное пространство");
    default:
        return QStringLiteral("не указано");
    }
}

TBlastWave AirWaveAt(const TMethodRow& row, double distance)
{
    TBlastWaveInputs inputs;
    // The gas laws serve both mixtures; a heterogeneous one only expands less.
    inputs.Cloud = TCloudKind::Gas;
    // Regime 0 is computed as a detonation too, along with 1; deflagration starts at 2.
    inputs.Detonation = Input(row, "CL01") <= 1;
    // K3 is in MJ and METEO_PPA in kPa; both are scaled here to the SI units the kernel works in.
    inputs.Energy = Input(row, "K3") * 1e6;
    inputs.AmbientPressure = Input(row, "METEO_PPA") * 1e3;
    // WIND_SPEED holds the speed of sound in air for this method, not a wind.
    inputs.SoundSpeed = Input(row, "WIND_SPEED");
    inputs.FlameSpeed = Input(row, "K4");
    TBlastWaveOptions options;
    options.GasExpansion = Input(row, "TR_TOP") == 2 ? 4 : 7;
    return BlastWaveAt(inputs, distance, options);
}

QStringList TAirWavePipeMethod::Columns() const
{
    return {QStringLiteral("K1"),   QStringLiteral("K2"),   QStringLiteral("Q0"),        QStringLiteral("METEO_PPA"),
            QStringLiteral("M"),    QStringLiteral("WIND_SPEED"), QStringLiteral("CL03"), QStringLiteral("KATM"),
            QStringLiteral("TR_TOP"), QStringLiteral("CL02"), QStringLiteral("CL01"),     QStringLiteral("K4"),
            QStringLiteral("K3"),   QStringLiteral("WIND_TEMP"), QStringLiteral("T"),      QStringLiteral("WIND_DEGREE")};
}

QStringList TAirWavePipeMethod::CheckAllParam(const TMethodRow& row) const
{
    // Zero stands for an entry not given. M, Q0 and K2 are not checked here: if M or Q0 is 0 the
    // energy comes out as 0 and Rows returns an empty table.
    QStringList lines;
    CheckLine(lines, Input(row, "K1") == 0, QStringLiteral("- не указана концентрация горючего газа в смеси"));
    CheckLine(lines, Input(row, "METEO_PPA") == 0, QStringLiteral("- не указано атмосферное давление"));
    CheckLine(lines, Input(row, "WIND_SPEED") == 0, QStringLiteral("- не указанa скорость звука в воздухе"));
    CheckLine(lines, Input(row, "KATM") == 0, QStringLiteral("- не указан класс горючего вещества по степени  чувствительности"));
    CheckLine(lines, Input(row, "CL03") == 0, QStringLiteral("- не указан класс загроможденности окружающего пространства"));
    CheckLine(lines, Input(row, "T") == 0, QStringLiteral("- не указано максимальное удаление для расчета"));
    CheckLine(lines, Input(row, "WIND_DEGREE") == 0, QStringLiteral("- не указан шаг расчета"));
    return lines;
}

QList<TWaveRow> TAirWavePipeMethod::Rows(const TMethodRow& row) const
{
    if (Input(row, "K3") == 0)
        return {};
    const double ambient = Input(row, "METEO_PPA") * 1e3;
    // WIND_TEMP, T and WIND_DEGREE carry the first distance, the last distance and the step.
    return DistanceRows(Input(row, "WIND_TEMP"), Input(row, "T"), Input(row, "WIND_DEGREE"), [&](double r) {
        const TBlastWave wave = AirWaveAt(row, r);
        QList<QPair<QString, QVariant>> values{{QStringLiteral("VAR4"), wave.Overpressure / 1e6},
                                               {QStringLiteral("VAR9"), wave.Impulse / 1e3}};
        // The probabilities take the wave in Pa and Pa·s, so they get the unscaled values and not
        // those just put into VAR4 and VAR9.
        return values + DamagePercents(wave.Overpressure, wave.Impulse, ambient);
    });
}

TNodeHarm TAirWavePipeMethod::HarmAt(const TMethodRow& row, double metres, double frequency) const
{
    // The source itself has no distance to compute a wave for, so the node keeps its default
    // values.
    if (metres == 0)
        return {};
    const TBlastWave wave = AirWaveAt(row, metres);
    return WallDamageHarm(wave.Overpressure, wave.Impulse, frequency, wave.Overpressure / 1e6);
}

QList<TDescriptorLine> TAirWavePipeMethod::Descriptors(const TMethodRow& row) const
{
    return {{1, QStringLiteral("E - эффективный энергозапас газовоздушной смеси"), QStringLiteral("МДж"), 255, Input(row, "K3")}};
}

}   // namespace heldra
