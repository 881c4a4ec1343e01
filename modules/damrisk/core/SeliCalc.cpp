/*
 * Holds the formulas of a mudflow calculation, from discharge and volume to pressure and the
 * damage label. The functions share no changing state, so the caller carries results from one to
 * the next: the volume from WcCalc selects the power class and its depth, the speed from VcCalc
 * enters TobCalc and PgCalc, and the two pressures meet in NCalc. Bad operands mostly surface as
 * EMathError from the checked operations.
 */
#include "modules/damrisk/core/SeliCalc.h"

#include "modules/damrisk/core/CheckedMath.h"

#include <QStringList>
#include <cmath>
#include <numbers>

namespace damrisk {

namespace {

// A number of the damage label: general format, 8 significant digits, decimal comma.
QString LabelNumber(double value)
{
    // QString::number writes a point whatever the locale, so the replacement gives 0,5 for 0.5.
    return QString::number(value, 'g', 8).replace(QLatin1Char('.'), QLatin1Char(','));
}

}   // namespace

double SinDeg(double degrees)
{
    return std::sin(degrees / 180 * std::numbers::pi);
}

double QbBreakthrough(double S, double Hpl, double t, double Lpl)
{
    return Divide(S * 0.00625 * Power(Hpl, 1.5) * t, Lpl);
}

double QbRain(double kc, double H1, double lambda, double F)
{
    return Finite(kc * H1 * lambda * F);
}

// The factor on Qb is 1 at a zero angle and grows with the squared sine: l = 10 and alpha = 30
// give 1.25.
double QcCalc(double l, double alpha, double Qb)
{
    return Finite((l * 0.1 * SinDeg(alpha) * SinDeg(alpha) + 1) * Qb);
}

double WbRain(double H1, double lambda, double F)
{
    return Finite(H1 * 950 * lambda * F);
}

// Type 0 uses S and Hpl and ignores Sm; types 1 and 2 use Sm alone, so Sm = 100 gives 55 and 100.
// A negative Sm raises EMathError, an unknown type gives no value.
std::optional<double> WbBreakthrough(int lakeType, double S, double Hpl, double Sm)
{
    switch (lakeType) {
    case 0: return Finite(S * 0.2 * Hpl);
    case 1: return Power(Sm, 1.5) * 0.055;
    case 2: return Power(Sm, 1.5) * 0.1;
    default: return std::nullopt;
    }
}

double WcCalc(double l, double alpha, double Wb)
{
    return Finite((l * 0.12 * SinDeg(alpha) * SinDeg(alpha) + 1) * Wb);
}

// A bound belongs to the class above it: 10000 is already class 2 and 1000000 class 4.
int PowerClass(double Wc)
{
    if (Wc < 10000)
        return 1;
    if (Wc < 100000)
        return 2;
    return Wc < 1000000 ? 3 : 4;
}

double DepthOfClass(int powerClass, double Wc)
{
    // The class is taken as given, not checked against Wc. Class 1 runs from 1 at 1000 to 1.5 at
    // 10000, class 3 from 3 at 100000 to 5 at 1000000.
    switch (powerClass) {
    case 1: return (Wc - 1000) / 18000 + 1;
    case 2: return (Wc - 10000) / 45000 + 2;
    case 3: return (Wc - 100000) / 450000 + 3;
    default: return 5;
    }
}

QString PowerClassText(int powerClass)
{
    static const QStringList texts = {QStringLiteral(" маломощный(I)"), QStringLiteral(" среднемощный(II)"),
                                      QStringLiteral(" мощный(III)"), QStringLiteral(" катастрофический(IV)")};
    return powerClass >= 1 && powerClass <= 4 ? texts[powerClass - 1] : QString();
}

QString DepthHint(int powerClass)
{
    static const QStringList hints = {QStringLiteral(" (для маломощного в диапазон 1 - 1,5 м)"),
                                      QStringLiteral(" (для среднемощного в диапазон 2 - 3 м)"),
                                      QStringLiteral(" (для мощного в диапазон 3 - 5 м)"),
                                      QStringLiteral(" (для катастрофического принимается 5 м)")};
    return powerClass >= 1 && powerClass <= 4 ? hints[powerClass - 1] : QString();
}

double VcCalc(double u0, double alpha, double h)
{
    // A zero angle gives speed 0, which TobCalc then rejects as a divisor. A negative product or h
    // raises EMathError.
    return Power(u0 * SinDeg(alpha), 1.0 / 3) * (Root(h) * 11.4);
}

double TobCalc(double lob, double Vc)
{
    return Divide(lob, Vc) / 60;
}

double LcCalc(double Wc, double i, double B, double d)
{
    // The angle is converted with 3.14, not the full pi of SinDeg; changing it would shift the
    // result by about 0.05 %.
    return Divide(Wc * 12.1 * i * 3.14, B * d * 180);
}

double LpcCalc(double Wc, double B, double d, double LD, double ik)
{
    // With positive ik and d, a Wc below B * d * LD makes the root's operand negative and raises
    // EMathError.
    return Root(Divide(36.6 * ((Wc - B * d * LD) * (ik * 3.14 / 180)), d));
}

double L0cCalc(double LD, double Lc, double Lpc)
{
    // Lpc counts only while LD is not above Lc: with Lc 500 and Lpc 80, LD 600 gives 500 and LD
    // 500 gives 580.
    return LD > Lc ? Lc : LD + Lpc;
}

double PcCalc(double rho, double h)
{
    // 4.905 is half of 9.81. The divisor is the same as in PgCalc, which lets NCalc add the two
    // results.
    return Finite(rho * 4.905 * h / 1000000);
}

double PgCalc(double beta, double rho, double Vc)
{
    return Finite(SinDeg(beta) * 0.5 * SinDeg(beta) * rho * Vc * Vc / 1000000);
}

double NCalc(double Pc, double Pg, double Fo)
{
    return Finite((Pc + Pg) * Fo * 100);
}

double DtCalc(double S, double sh, double DHpl, double dh)
{
    // A zero step gives 0 here instead of the error Divide would raise.
    if (sh == 0 || dh == 0)
        return 0;
    return Finite((S / sh + 1) * 0.5 * (DHpl / dh));
}

TForecast Forecast(double TN, double TN1, double TN2, double TN3, double HN, double HN1)
{
    // The comparisons are strict: with TN1 = 100 the first flag is set for TN = 110 but not for
    // 108.
    return {1.08 * TN1 < TN, 1.1 * TN3 < TN2, 1.15 * HN1 < HN};
}

int DamageClass(double P, const std::function<double(int threshold)>& thresholdOf)
{
    // Thresholds are asked for in ascending order and no further than the first one above P. With
    // thresholds 1, 2, 3, 4 a P of 2 is class 2, so equality counts as reached.
    for (int threshold = 1; threshold <= 4; ++threshold)
        if (P < thresholdOf(threshold))
            return threshold - 1;
    return 4;
}

// P and the thresholds are printed as multiples of 10^5 Pa, so they must come on that scale.
QString DamageText(int damageClass, double P, const double (&thresholds)[4])
{
    static const QString head = QStringLiteral("При суммарном давлении селевого потока ");
    static const QString unit = QStringLiteral("*10^5 Па");
    const QString ps = QStringLiteral("Ps(") + LabelNumber(P) + unit + QLatin1Char(')');
    switch (damageClass) {
    case 0:
        return head + ps + QLatin1Char('<') + LabelNumber(thresholds[0]) + unit +
               QStringLiteral("\nпредполагаемые повреждения: отсутствуют");
    case 1:
    case 2:
    case 3:
        // The array counts from 0, so class 2 lies between thresholds[1] and thresholds[2].
        return head + LabelNumber(thresholds[damageClass - 1]) + unit + QStringLiteral(" < ") + ps + QLatin1Char('<') +
               LabelNumber(thresholds[damageClass]) + unit + QStringLiteral("\nпредполагаемые повреждения: ") +
               DamageWord(damageClass);
    case 4:
        return head + ps + QLatin1Char('>') + LabelNumber(thresholds[3]) + unit +
               QStringLiteral("\nпредполагаемые повреждения: полное разрушение");
    default:
        return QString();
    }
}

// DamageText takes only the words of classes 1 to 3 from here; its wording for 0 and 4 is separate
// and must be changed there.
QString DamageWord(int damageClass)
{
    static const QStringList words = {QStringLiteral("Отсутствуют"), QStringLiteral("слабые"), QStringLiteral("средние"),
                                      QStringLiteral("сильные"), QStringLiteral("полное разрушение")};
    return damageClass >= 0 && damageClass <= 4 ? words[damageClass] : QString();
}

}   // namespace damrisk
