#pragma once
// The third stage of the dam-breach calculation: the flow leaving the toe of the dam is followed from
// one cross-section of the valley to the next, giving for each the bottom slope, the velocity, depth
// and width of the flow, the flooded area, the pressure, the needed cross-section and the arrival
// time of the wave.

#include <vector>

namespace damrisk {

struct TValleySection
{
    int num = 0;
    double L = 0, li = 0;
    double AOL = 0, AOR = 0, AD = 0, ZL = 0, ZR = 0;
    double zsr = 0, I = 0, ik = 0, u = 0, h = 0, b = 0, X = 0;
    double hkr = 0, hH = 0, hPrime = 0, m = 0, C = 0, R = 0;
    double usr = 0, Csr = 0, Rsr = 0;
    double S = 0, P = 0, Sk = 0, l = 0, T = 0;
};

struct TStep3
{
    double rho = 0;   // density of the pressure
    double h0 = 0, u0 = 0, b0 = 0, QP = 0;
    int LastSection = -1;
    std::vector<TValleySection> Sections;
    bool Done = false;
};

// The density of the pressure: relative, (ρ_s − ρ_ж) / ρ_ж, when F7 is not 0, else the liquid's ρ_ж.
double ValleyDensity(int f7, double roS, double roJ);

// Reaches flatter than this follow the empirical spreading formulas, steeper ones the normal depth.
inline constexpr double SteepSlope = 0.01;
// The fixed point of the normal depth gives up after this many steps.
inline constexpr int NormalDepthStepLimit = 1000;

// One step of the normal-depth fixed point: the depth the Chezy formula gives for the trial depth h.
double NormalDepthStep(double h, double zsr, double m, double discharge);

// The sections of the valley, in order: number, distance from the dam, bank and bottom elevations,
// side slopes (degrees); the reach lengths follow from the distances.
struct TSectionRow
{
    int NUM = 0;
    double L = 0, AOL = 0, AOR = 0, AD = 0, ZL = 0, ZR = 0;
};
void LoadValleySections(TStep3& stage, const std::vector<TSectionRow>& rows);

// Every section from the toe values h0, u0, b0 and the discharge QP already in the stage; F5 and F6
// choose the minus (0) or plus forms of the flat reaches. EMathError when a value cannot be computed.
void CalcValleyFlow(TStep3& stage, int f5, int f6);

}   // namespace damrisk
