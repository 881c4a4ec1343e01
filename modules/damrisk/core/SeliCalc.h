#pragma once
// The formulas of the mudflow calculation (breakthrough and rain mudflows): the water discharge and
// volume of the source, the mudflow's discharge, volume, power class, speed, travel distances,
// pressures and the damage class of an object. Every function raises EMathError where a division by
// zero or a root of a negative number would stop the calculation.

#include <QString>
#include <functional>
#include <optional>

namespace damrisk {

// sin of an angle in degrees.
double SinDeg(double degrees);

double QbBreakthrough(double S, double Hpl, double t, double Lpl);
double QbRain(double kc, double H1, double lambda, double F);
double QcCalc(double l, double alpha, double Qb);
double WbRain(double H1, double lambda, double F);
// By the lake type: 0 glacier-dammed, 1 moraine-depression, 2 moraine-thermokarst; none for others.
std::optional<double> WbBreakthrough(int lakeType, double S, double Hpl, double Sm);
double WcCalc(double l, double alpha, double Wb);

// The power class 1 to 4 of a mudflow volume and the mean depth a class takes when none is given.
int PowerClass(double Wc);
double DepthOfClass(int powerClass, double Wc);
// " маломощный(I)" ... " катастрофический(IV)"; empty outside 1 to 4.
QString PowerClassText(int powerClass);
// " (для маломощного в диапазон 1 - 1,5 м)" ...; empty outside 1 to 4.
QString DepthHint(int powerClass);

double VcCalc(double u0, double alpha, double h);
double TobCalc(double lob, double Vc);
double LcCalc(double Wc, double i, double B, double d);
double LpcCalc(double Wc, double B, double d, double LD, double ik);
double L0cCalc(double LD, double Lc, double Lpc);
double PcCalc(double rho, double h);
double PgCalc(double beta, double rho, double Vc);
double NCalc(double Pc, double Pg, double Fo);
// 0 when sh or dh is 0.
double DtCalc(double S, double sh, double DHpl, double dh);

// The three strict inequalities of the moraine-lake outburst forecast.
struct TForecast
{
    bool Temperature = false;     // 1.08·TN1 < TN
    bool TenDays = false;         // 1.1·TN3 < TN2
    bool ZeroIsotherm = false;    // 1.15·HN1 < HN
    bool Possible() const { return Temperature && TenDays && ZeroIsotherm; }
};
TForecast Forecast(double TN, double TN1, double TN2, double TN3, double HN, double HN1);

// The damage class 0 to 4 of a total pressure P (10^5 Pa) against the thresholds P1 to P4 of the
// object type; a threshold is read only when the one before was reached.
int DamageClass(double P, const std::function<double(int threshold)>& thresholdOf);
// The damage label of a class; empty for a class outside 0 to 4. Thresholds P1 to P4 by index 0 to 3.
QString DamageText(int damageClass, double P, const double (&thresholds)[4]);
// "Отсутствуют", "слабые", ..., "полное разрушение"; empty outside 0 to 4.
QString DamageWord(int damageClass);

}   // namespace damrisk
