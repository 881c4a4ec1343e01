#pragma once
// The integral fire model's formulas behind the necessary evacuation time of a room: the work
// zone's height parameter, the hazard indicators of temperature, visibility and gases, the critical
// mass of combustible material and the critical fire duration of a spread scheme. Each formula
// gives 0 where its denominator or logarithm has no value.

namespace brigadeplan {

// Z of a work place at platform height h in a room of height H with floor difference γ.
double WorkZoneHeight(double h, double gamma, double roomHeight);
// σт = (Tкр − Tm0) / Tm0.
double TemperatureRise(double critical, double initial);
// Rт = 1 + σт / Z; 0 for Z = 0.
double TemperatureIndicator(double sigmaT, double z);
// Rпв = (1 − Gпв / Z)^−1; 0 for Z = 0 and at 1 − Gпв / Z = 0.
double VisibilityIndicator(double gpv, double z);
// Bпв = (1 − φ) · m · V / (lпв · D).
double VisibilityB(double phi, double m, double volume, double limitVisibility, double smoke);
// Gпв = Bпв · ln(1,05 · α · E).
double VisibilityG(double bpv, double alpha, double illuminance);
// m = η · Qн / (cp0 · Tm0 · ρm0 · V).
double SpecificHeatFactor(double eta, double qn, double cp, double tm, double rho, double volume);
// Mкр = ln(RMin) / ((1 − φ) · m) for RMin above 1; 0 otherwise and for (1 − φ) · m = 0.
double CriticalMass(double rMin, double phi, double m);

// The mass-loss law ψ·A·τⁿ of a spread scheme; speeds in m/s.
struct TMassLoss
{
    double A = 0;
    int N = 0;
    bool Known = false;   // false for a code without a law
};
struct TSchemeInputs
{
    double Psi = 0;
    double Spoj = 0;
    double G = 0;
    double Sigma = 0;
    double TetaL = 0;
    double TetaV = 0;
    double TetaG = 0;
    double StripWidth = 0;
    double Directions = 0;
};
TMassLoss MassLossLaw(int scheme, const TSchemeInputs& in);
// τкр = (Mкр / A)^(1/n) seconds: Mкр / A is 0 for A = 0 and the exponent 0 for n = 0 (τкр 1); a
// negative Mкр / A (inputs outside their range) is not dangerous: -1.
double CriticalDuration(double mkr, const TMassLoss& law);

// A gas's indicator: Bi = Li · η / (m · V · (1 − φ)), Ci = (Xкр − Xm0) / (Bi − Xm0), Ri = 1 / (1 − Ci / Z).
struct TGasIndicator
{
    double B = 0;
    double C = 0;
    double R = 0;
};
TGasIndicator GasIndicator(double yield, double eta, double m, double volume, double phi, double critical,
                           double initial, double z);

}   // namespace brigadeplan
