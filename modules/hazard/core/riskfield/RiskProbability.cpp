/*
 * Works out the probability of harm at a distance for the factors that have a formula here.
 * PrepareBuiltInFactor must run first, because it fills the derived fields the formulas read; it
 * also reports inputs that are still zero. BuiltInFactorOf then picks the formula, and the flux or
 * the pressure and impulse become a probit, a percentage and finally a weighted fraction. The same
 * fields of the record mean different things by factor: S2 is derived for a pool fire but an input
 * for a fireball.
 */
#include "modules/hazard/core/riskfield/RiskProbability.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/kernels/FlameRadiation.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

const QString EfMissing = QStringLiteral(" - не указана среднеповерхностная плотность теплового излучения пламени (Ef)");
const QString QMissing = QStringLiteral(" - не указана частота реализации в течение года сценария развития аварии (Q)");

// The probability of harm by heat flux q (kW/m²) over t seconds, weighted by Qk.
double HeatProbability(double q, double exposure, double qk)
{
    // Zero flux answers at once, so no probit is asked for it.
    if (q == 0)
        return 0;
    return ProbitToPercent(1, HeatExposureProbit(exposure, q)) * qk / 100;
}

// The overpressure's probability at r from the reduced mass m with its powers m^0.33 and m^0.66.
double PressProbability(const TRiskSourceRec& s, double m033, double m066, double r)
{
    const double m = s.QE2;
    // This keeps r out of the divisions below as zero, and a negative mass, whose broken powers
    // are not numbers, out of the result.
    if (r <= 0 || m < 0)
        return 0;
    const double pressure = 1000 * s.METEO_PPA * (0.8 * m033 / r + 3 * m066 / (r * r) + 5 * m / (r * r * r));
    if (pressure == 0)
        return 0;
    const double impulse = 123 * m066 / r;
    if (impulse == 0)
        return 0;
    // For m = 100, r = 50 and METEO_PPA = 101 the pressure is about 10300 and the impulse about
    // 51, which gives a probit near 0.8.
    const double sum = std::pow(17500 / pressure, 8.4) + std::pow(290 / impulse, 9.3);
    const double probit = sum > 0 ? 5 - 0.26 * std::log(sum) : 0;
    return ProbitToPercent(1, probit) * s.K8 / 100;
}

}   // namespace

TBuiltInFactor BuiltInFactorOf(int pkind)
{
    // HazardFactorOf in the scenario code holds the same kinds and has to change together with
    // this list. Only 1020, 1023 and 1025 are listed, not 20, 23 and 25.
    switch (pkind) {
    case 1: case 4: case 7: case 1020:
        return TBuiltInFactor::Overpressure;
    case 2: case 5: case 8: case 1023:
        return TBuiltInFactor::PoolFire;
    case 3: case 6: case 9: case 1025:
        return TBuiltInFactor::FireBall;
    default:
        return TBuiltInFactor::None;
    }
}

QStringList PrepareBuiltInFactor(TRiskSourceRec& s)
{
    QStringList missing;
    switch (BuiltInFactorOf(s.PKIND)) {
    case TBuiltInFactor::Overpressure:
        // K4 = 45200000, K3 = 100 and V = 0.1 give a reduced mass of 100. One zero input makes the
        // product zero, so a single message covers them all.
        s.QE2 = s.K4 * s.K3 * s.V / 4520000;
        if (s.QE2 == 0)
            missing << QStringLiteral(" - исходные данные для расчета заполнены не полностью");
        break;
    case TBuiltInFactor::PoolFire: {
        // The diameter of a circle with the spill's area: 78.5 m² gives about 10 m.
        s.S1 = std::sqrt(4 * s.TG / std::numbers::pi);
        const double divisor = s.D * std::sqrt(9.81 * s.S1);
        // The flame height: for a diameter of 10, D = 1.2 and ANGLE_DELTA = 0.04 it is about 13 m.
        // A zero divisor gives height 0, for which the fire formula answers 0.
        s.S2 = divisor != 0 ? 42 * s.S1 * std::pow(s.ANGLE_DELTA / divisor, 0.61) : 0;
        if (s.D == 0)
            missing << QStringLiteral(" - не указана плотность окружающего воздуха (Pa)");
        if (s.TG == 0)
            missing << QStringLiteral(" - не указана площадь пролива (F)");
        if (s.G == 0)
            missing << QStringLiteral(" - не указана скорость движения человека (u)");
        if (s.CL02 == 0)
            missing << QStringLiteral(" - не указано характерное время обнаружения пожара (to)");
        if (s.V == 0)
            missing << EfMissing;
        if (s.ANGLE_DELTA == 0)
            missing << QStringLiteral(" - не указана удельн. массовая скорость выгорания топлива (m')");
        if (s.CP == 0)
            missing << QMissing;
        break;
    }
    case TBuiltInFactor::FireBall:
        // A mass of 1000 gives a ball diameter of about 51 m and a K4 of about 7.5. K4 is
        // overwritten here, while for the overpressure it is an input.
        s.S1 = 5.33 * std::pow(s.K3, 0.327);
        s.K4 = 0.92 * std::pow(s.K3, 0.303);
        if (s.V == 0)
            missing << EfMissing;
        if (s.K3 == 0)
            missing << QStringLiteral(" - не указана масса продукта, поступившего в окружающее пространство (m)");
        if (s.S2 == 0)
            missing << QStringLiteral(" - не указана высота центра огненного шара (H)");
        if (s.GMIN == 0)
            missing << QStringLiteral(" - не указано эффективное время экспозиции (t)");
        if (s.CP == 0)
            missing << QMissing;
        break;
    case TBuiltInFactor::None:
        break;
    }
    return missing;
}

double CalcProbabilityPress(const TRiskSourceRec& s, double r)
{
    return PressProbability(s, std::pow(s.QE2, 0.33), std::pow(s.QE2, 0.66), r);
}

double CalcProbabilityFireWall(const TRiskSourceRec& s, double r)
{
    const double d = s.S1;
    if (r <= 0)
        return 0;
    // Within the pool's radius the answer is 1, and neither the flux nor CP enters.
    if (r < d / 2)
        return 1;
    if (s.V == 0 || d == 0 || s.S2 == 0 || s.G == 0)
        return 0;
    // The upright cylinder's factors, zero on or inside its surface.
    const TCylinderFactors factors = UprightFlameFactors(s.S2, d, r);
    const double q = s.V * (factors.Valid ? factors.Fq : 0) * FlameTransmittance(r, d);
    // The exposure is the time to walk r at speed G plus the detection time: 50 m at 5 m/s and 5 s
    // give 15 s.
    return HeatProbability(q, r / s.G + s.CL02, s.CP);
}

double CalcProbabilityFireBall(const TRiskSourceRec& s, double r)
{
    const double ds = s.S1;
    const double h = s.S2;
    if (r <= 0)
        return 0;
    if (r < ds / 2)
        return 1;
    // The path through the air runs from the ball's surface, hence the slant distance to its
    // centre less the radius.
    const double tau = std::pow(2.7182, -0.0007 * (std::sqrt(r * r + h * h) - ds / 2));
    const double a = h / ds + 0.5;
    const double fq = a / (4 * std::pow(a * a + (r / ds) * (r / ds), 1.5));
    const double q = s.V * fq * tau;
    // Written as a negation so that it also catches a flux that is not a number, as a zero
    // diameter gives.
    if (!(q >= 0) || s.GMIN <= 0)
        return 0;
    return HeatProbability(q, s.GMIN, s.CP);
}

double BuiltInProbability(const TRiskSourceRec& source, double r)
{
    return TBuiltInFactorAt(source)(r);
}

TBuiltInFactorAt::TBuiltInFactorAt(const TRiskSourceRec& source) : source_(&source), factor_(BuiltInFactorOf(source.PKIND))
{
    // QE2 has to be final by now: the powers are taken here once, whereas the other fields are
    // read through the pointer at each call.
    massPower033_ = std::pow(source.QE2, 0.33);
    massPower066_ = std::pow(source.QE2, 0.66);
}

double TBuiltInFactorAt::operator()(double r) const
{
    switch (factor_) {
    case TBuiltInFactor::Overpressure:
        return PressProbability(*source_, massPower033_, massPower066_, r);
    case TBuiltInFactor::PoolFire:
        return CalcProbabilityFireWall(*source_, r);
    case TBuiltInFactor::FireBall:
        return CalcProbabilityFireBall(*source_, r);
    case TBuiltInFactor::None:
        break;
    }
    return 0;
}

}   // namespace heldra
