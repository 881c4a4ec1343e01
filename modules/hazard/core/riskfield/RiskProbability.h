#pragma once
// The probability that a source of a risk scenario kills a person at distance r, weighted by the
// source's probability of the hazard factor: the three factors the risk window computes itself
// (the overpressure of a cloud explosion in the open, the heat radiation of a pool fire and of a
// fireball) and the values their formulas take from the source data.

#include <QString>
#include <QStringList>

namespace heldra {

// One included source of the calculation, as the check copies it from its row and its object.
struct TRiskSourceRec
{
    double XM = 0, YM = 0, XE = -1, YE = -1;   // metres from the reference point; XE -1: a point
    int PIC_X = -1, PIC_Y = -1, PIC_XE = -1, PIC_YE = -1;
    int PKIND = 0;
    QString FLAGS;                              // the map object
    int WIND_DEGREE = 0;                        // included when above 0
    double K3 = 0, V = 0, K4 = 0, METEO_PPA = 0, K5 = 0, QE2 = 0, K8 = 0, TG = 0, S1 = 0, ANGLE_DELTA = 0, D = 0, S2 = 0,
           CP = 0;
    int CL02 = 0;                               // fire detection time, s
    double G = 0;                               // speed of a person, m/s
    double GMIN = 0;                            // exposure time, s
    QString ID, IDM, ADD_ID;

    bool PointSource() const { return XE == -1; }
};

enum class TBuiltInFactor { None, Overpressure, PoolFire, FireBall };
TBuiltInFactor BuiltInFactorOf(int pkind);

// Derives the values the factor's formula needs (QE2; S1 and S2; S1 and K4) and answers the texts
// of the source data that are missing, each starting with " - ".
QStringList PrepareBuiltInFactor(TRiskSourceRec& source);

double CalcProbabilityPress(const TRiskSourceRec& source, double r);
double CalcProbabilityFireWall(const TRiskSourceRec& source, double r);
double CalcProbabilityFireBall(const TRiskSourceRec& source, double r);
// The built-in factor's probability at r; 0 for a method kind.
double BuiltInProbability(const TRiskSourceRec& source, double r);

// The built-in factor of one source at any distance, with the terms that do not depend on the
// distance worked out once: a grid asks it at every node. The source must outlive it.
class TBuiltInFactorAt
{
public:
    explicit TBuiltInFactorAt(const TRiskSourceRec& source);
    TBuiltInFactor Factor() const { return factor_; }
    // The probability at r, as BuiltInProbability gives it.
    double operator()(double r) const;

private:
    const TRiskSourceRec* source_;
    TBuiltInFactor factor_;
    double massPower033_ = 0, massPower066_ = 0;   // of the overpressure's reduced mass
};

}   // namespace heldra
