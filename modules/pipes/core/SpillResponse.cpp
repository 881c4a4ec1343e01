#include "modules/pipes/core/SpillResponse.h"

#include <cfenv>
#include <cmath>
#include <numbers>

namespace pipes {

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

}   // namespace

// ---- polluted area ----

QString PollutionInputError(const TPollutionInputs& in)
{
    if (in.Situation == 3 && in.Q < 0)
        return QStringLiteral("Объем разлившихся продуктов не может быть отрицательным");
    return QString();
}

TPollutionArea PollutionArea(const TPollutionInputs& in)
{
    TPollutionArea out;
    const long double q = in.Q;
    switch (in.Situation) {
    case 0:
        out.F = static_cast<double>(150 * q);
        out.R = static_cast<double>(std::sqrt(150 * q / Pi));
        out.L = static_cast<double>(2 * Pi * out.R);
        break;
    case 1: {
        const long double r = 0.5L * std::sqrt(25.5L * q);
        out.R = static_cast<double>(r);
        out.F = static_cast<double>(Pi * r * r);
        out.L = static_cast<double>(2 * Pi * out.R);
        break;
    }
    case 2:
        out.F = static_cast<double>(in.SpillFactor * q);
        if (in.Location == 1) {
            out.R = static_cast<double>(std::sqrt(out.F / Pi));
            out.L = static_cast<double>(2 * Pi * out.R);
        } else if (in.Location == 2) {
            out.R = static_cast<double>(std::sqrt(in.SlopeFactor * out.F / Pi));
            if (out.R != 0)
                out.A = static_cast<double>(4 * out.F / (out.R * Pi));
            out.L = static_cast<double>(Pi * (out.R + out.A.value_or(0)));
        }
        break;
    case 3:
        out.F = static_cast<double>(53.3L * std::pow(q, 0.89L));
        break;
    case 4:
        out.F = static_cast<double>(q / 0.003L);
        break;
    default:
        break;
    }
    return out;
}

// ---- spreading on calm water ----

QString SpreadingInputError(const TSpreadingInputs& in)
{
    if (in.WaterDensity == 0)
        return QStringLiteral("Необходимо указать плотность воды");
    if (in.Interval == 0)
        return QStringLiteral("Необходимо указать интервал времени для расчета");
    if (in.Step == 0)
        return QStringLiteral("Необходимо указать шаг расчета");
    if (std::nearbyint(in.OilDensity) > 10)
        return QStringLiteral("Проверьте правильность задания плотности нефти");
    if (in.WaterDensity < in.OilDensity)
        return QStringLiteral("Плотность нефти, обычно, ниже плотности воды");
    // a negative step never reaches the interval; negative values have no fractional powers
    if (in.Interval < 0 || in.Step < 0)
        return QStringLiteral("Интервал времени и шаг расчета должны быть больше нуля");
    if (in.OilDensity < 0 || in.WaterDensity < 0 || in.Q < 0 || in.Viscosity < 0)
        return QStringLiteral("Плотности, объем и вязкость не могут быть отрицательными");
    return QString();
}

double SpreadingRadius(const TSpreadingInputs& in, double seconds)
{
    const long double buoyancy = 9.81L * (1 - static_cast<long double>(in.OilDensity) / in.WaterDensity);
    return static_cast<double>(in.Overgrowth * 1.76L * std::pow(buoyancy, 0.25L) * std::sqrt(static_cast<long double>(in.Q))
                               * std::pow(static_cast<long double>(in.Viscosity), 0.125L)
                               * std::pow(static_cast<long double>(seconds), 0.375L));
}

std::vector<std::pair<int, double>> SpreadingTable(const TSpreadingInputs& in)
{
    std::vector<std::pair<int, double>> rows;
    if (in.Step <= 0)
        return rows;
    for (int t = in.Step; t <= in.Interval; t += in.Step)
        rows.emplace_back(t, SpreadingRadius(in, t));
    return rows;
}

// ---- drift ----

TSlickDrift SlickDrift(double currentSpeed, double windSpeed)
{
    TSlickDrift out;
    out.Speed = currentSpeed + 0.035 * windSpeed;
    out.Distance = out.Speed * 14400;
    return out;
}

// ---- booms ----

QString BoomInputError(const TBoomInputs& in)
{
    if (in.CurrentSpeed == 0)
        return QStringLiteral("Укажите скорость течения");
    if (std::fabs(in.SlickSpeed) > std::fabs(in.CurrentSpeed))
        return QStringLiteral("Желаемая скорость перемещения пятна не может быть больше скорости течения: "
                              "угла установки заграждения для нее нет");
    return QString();
}

TBoomLengths BoomLengths(const TBoomInputs& in)
{
    TBoomLengths out;
    out.Sine = in.SlickSpeed / in.CurrentSpeed;
    const long double angle = std::asin(static_cast<long double>(out.Sine));
    out.Angle = static_cast<double>(angle * 180 / Pi);
    if (out.Sine != 0)
        out.Lines = in.Width / out.Sine;
    out.Shore = static_cast<double>(in.Width * std::cos(angle));
    out.Ring = static_cast<double>(in.Radius * 2 * Pi * 1.1L);
    out.PierOff = (in.TankerLength + 2 * in.TankerWidth + 2 * in.PierDistance + 5) * 1.1;
    out.PierAdjoining = (in.TankerLength + 2 * in.TankerWidth) * 1.2;
    return out;
}

// ---- travel ----

TSlickTravel SlickTravel(double signalHours, double normHours, double meanSpeed)
{
    TSlickTravel out;
    out.Hours = signalHours + normHours;
    out.Surface = 1.15 * meanSpeed;
    out.Maximum = 1.28 * meanSpeed;
    out.Bottom = 0.7 * meanSpeed;
    out.Kilometres = out.Maximum * out.Hours * 3.6;
    return out;
}

// ---- sufficiency ----

std::optional<double> TravelHours(double kilometres, double speed)
{
    if (speed == 0)
        return std::nullopt;
    return kilometres / speed;
}

TLoadingHours LoadingHours(const std::vector<TMachineLoad>& machines, int loading, bool preloaded)
{
    double total = 0;
    for (const TMachineLoad& machine : machines) {
        const double hours = machine.Riggers != 0 ? 0.5 * machine.Norm / machine.Riggers : 0;
        if (loading == 1)
            total = std::max(total, hours);
        else if (loading == 2)
            total += hours;
    }
    return {preloaded ? 0 : 2 * total, total};
}

TBundWorks BundWorks(const TBundInputs& in)
{
    TBundWorks out;
    if (in.Profile == 1)
        out.Section = (in.Width + in.Base) / 2 * in.Height;
    else if (in.Profile == 2)
        out.Section = in.Width * in.Height;
    out.Volume = out.Section.value_or(0) * in.Perimeter;
    if (in.Productivity != 0)
        out.Hours = out.Volume / in.Productivity;
    out.NormHours = LocalisationNormHours - (in.RelocationHours + in.NotificationHours);
    if (out.Hours && *out.Hours != 0) {
        // halves go to the even neighbour
        const int saved = std::fegetround();
        std::fesetround(FE_TONEAREST);
        out.Machines = std::nearbyint(out.NormHours / *out.Hours);
        std::fesetround(saved);
    }
    return out;
}

}   // namespace pipes
