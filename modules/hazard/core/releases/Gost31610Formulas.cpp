/*
 * Computes two independent kinds of release through a tank opening, a liquid leak and a gas
 * release, each as a check and a computation on the same calculation row. The check returns one
 * message per problem, and the computation relies on that list being empty, because it repeats
 * none of the tests. The two kinds reuse column names for different quantities: METEO_PPA is a
 * result of the leak but an input of the gas release, and K1 and K3 swap roles. The regime that
 * the gas computation stores in CL01 is what the two text functions put into words.
 */
#include "modules/hazard/core/releases/Gost31610Formulas.h"

#include <cmath>

namespace heldra {

namespace {

// Per kmol, so the molar mass goes in as kg/kmol, about 29 for air.
constexpr double GasConstant = 8314.5;   // J/(kmol K)

}   // namespace

QStringList CheckLiquidLeak(const TMethodRow& row)
{
    QStringList lines;
    const auto zero = [&row](const char* column) { return row.Value(QLatin1String(column)) == 0; };
    if (zero("K1"))
        lines << QStringLiteral("- коэфф. расхода не может быть равно 0");
    if (zero("K2"))
        lines << QStringLiteral("- плотность жидкости не может быть равна 0");
    if (zero("K3"))
        lines << QStringLiteral("- площадь поперечноно сечения проема не может быть равна 0");
    if (zero("H"))
        lines << QStringLiteral("- разность высоты не может быть равна 0");
    if (zero("P"))
        lines << QStringLiteral("- установленное избыточное давление не может быть равно 0");
    const double density = row.Value(QStringLiteral("K2"));
    const double difference = density * 9.81 * row.Value(QStringLiteral("H")) + row.Value(QStringLiteral("P"));
    // This product stands under the root in ComputeLiquidLeak. With density 1000, H = 2 and P =
    // -30000 the difference is 19620 - 30000 = -10380, and the row is rejected.
    if (difference * density < 0)
        lines << QStringLiteral("- перепад давления у проема должен быть больше 0");
    return lines;
}

// The liquid column adds to the overpressure: density 1000, H = 2 and P = 50000 give a difference
// of 69620 and a root of 11800, so K3 = 0.01 and K1 = 0.6 yield a flow of 70.8.
void ComputeLiquidLeak(TMethodRow& row)
{
    const double density = row.Value(QStringLiteral("K2"));
    const double difference = density * 9.81 * row.Value(QStringLiteral("H")) + row.Value(QStringLiteral("P"));
    row.Set(QStringLiteral("METEO_PPA"), difference);
    row.Set(QStringLiteral("QE1"), row.Value(QStringLiteral("K3")) * row.Value(QStringLiteral("K1"))
                                       * std::sqrt(2 * difference * density));
}

QStringList CheckGasRelease(const TMethodRow& row)
{
    QStringList lines;
    const auto value = [&row](const char* column) { return row.Value(QLatin1String(column)); };
    if (value("K6") == 0)
        lines << QStringLiteral("- давление газа в резервуаре не может быть равно 0");
    if (value("K2") == 0)
        lines << QStringLiteral("- показатель адиабаты газа не может быть равен 0");
    if (value("K2") == 1)
        lines << QStringLiteral("- показатель адиабаты газа не может быть равен 1");
    if (value("METEO_PPA") == 0)
        lines << QStringLiteral("- атмосферное давление не может быть равно 0");
    if (value("K3") == 0)
        lines << QStringLiteral("- коэффициент расхода не может быть равен 0");
    if (value("K1") == 0)
        lines << QStringLiteral("- площадь поперечного сечения проема не может быть равна 0");
    if (value("D") == 0)
        lines << QStringLiteral("- молекулярная масса не может быть равна 0");
    if (value("K5") == 0)
        lines << QStringLiteral("- коэффициент сжимаемости не может быть равен 0");
    if (value("T") == 0)
        lines << QStringLiteral("- температура внутри резервуара, газа или жидкости не может быть равна 0");
    if (value("V") == 0)
        lines << QStringLiteral("- температура окружающей среды не может быть равна 0");
    // Below 1 the powers and roots of the formulas turn negative or undefined, and so they do for
    // a tank below the atmosphere's pressure or a negative mass, compressibility or temperature.
    if (value("K2") < 1 && value("K2") != 0)
        lines << QStringLiteral("- показатель адиабаты газа должен быть больше 1");
    if (value("METEO_PPA") < 0 || value("K6") < value("METEO_PPA"))
        lines << QStringLiteral("- давление газа в резервуаре должно быть не меньше атмосферного");
    // A zero factor makes its product 0, so a missing value does not add this line to its own.
    if (value("D") * value("K5") * value("T") < 0 || value("D") * value("V") < 0)
        lines << QStringLiteral("- молекулярная масса, коэффициент сжимаемости и температуры должны быть больше 0");
    return lines;
}

void ComputeGasRelease(TMethodRow& row)
{
    const auto value = [&row](const char* column) { return row.Value(QLatin1String(column)); };
    const double pa = value("METEO_PPA");
    const double gamma = value("K2");
    const double p = value("K6");
    // The tank pressure from which the flow is choked. For gamma = 1.4 the factor is 1.2^3.5,
    // about 1.893, so 101325 outside gives roughly 191800; a tank at 150000 is subcritical, one at
    // 300000 critical.
    const double critical = pa * std::pow((gamma + 1) / 2, gamma / (gamma - 1));
    row.Set(QStringLiteral("K4"), critical);
    const TGasRegime regime = p < critical ? TGasRegime::Subcritical : TGasRegime::Critical;
    // The stored number is the enum's own, so 0 in CL01 is a real result, Critical, and not a
    // blank.
    row.Set(QStringLiteral("CL01"), static_cast<int>(regime));
    // Multiplied by the pressure this would be the gas density in the tank. The pressure is taken
    // out of the root instead and sits in the opening factor below.
    const double molar = value("D") / (value("K5") * GasConstant * value("T"));
    const double opening = value("K3") * value("K1") * p;
    double flow = 0;
    if (regime == TGasRegime::Critical)
        flow = opening * std::sqrt(gamma * molar * std::pow(2 / (gamma + 1), (gamma + 1) / (gamma - 1)));
    else
        flow = opening * std::pow(pa / p, 1 / gamma)
               * std::sqrt(molar * (2 * gamma / (gamma - 1)) * (1 - std::pow(pa / p, (gamma - 1) / gamma)));
    // Density of the released gas at outside pressure and ambient temperature V, without the
    // compressibility K5. A molar mass of 28.97 at 101325 and 293.15 gives about 1.204; dividing
    // the mass flow by it turns it into the volume flow QE2.
    const double density = pa * value("D") / (GasConstant * value("V"));
    row.Set(QStringLiteral("GN"), density);
    row.Set(QStringLiteral("QE2"), density == 0 ? 0 : flow / density);
    row.Set(QStringLiteral("QE1"), flow);
}

QString GasRegimeName(TGasRegime regime)
{
    return regime == TGasRegime::Critical ? QStringLiteral("Критическое истечение") : QStringLiteral("Докритическое истечение");
}

QString GasRegimeReportText(TGasRegime regime)
{
    return regime == TGasRegime::Critical ? QStringLiteral("P>Pc, критическое истечение")
                                          : QStringLiteral("P<Pc, докритическое истечение");
}

}   // namespace heldra
