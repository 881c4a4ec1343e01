#pragma once
// The second stage of the dam-breach calculation: from the stage-1 step of maximum full discharge
// (variant 1) and of maximum specific discharge (variant 2), the normal depth of the flow down the
// outer slope, the slope length on which it establishes itself, and the depth and velocity of the
// flow at the toe of the slope.

#include "modules/damrisk/core/BreachFormation.h"

#include <array>
#include <vector>

namespace damrisk {

// One row of the normal-depth search.
struct TStep2Iteration
{
    double h = 0, dh = 0, omega = 0, chi = 0, r = 0, C = 0, dk = 0, Kr = 0;
    bool Found = false;
};

struct TStep2Calc
{
    double Q = 0;   // variant 1 Q_max, variant 2 q_max
    double h1 = 0, b1 = 0;
    double Reserved = 0;   // never set; the reports print it as 0
    double hkr = 0, K0 = 0, ikr = 0, h0 = 0, h0f = 0, u = 0;
    double hsr = 0, hmax = 0, hmin = 0, phi1 = 0, phi2 = 0, j = 0, eta1 = 0, eta2 = 0;
    double L = 0, L0 = 0, X = 0, bEnd = 0;
    int StepIndex = 0;
    int LastRow = -1;
    std::vector<TStep2Iteration> Rows;
};

struct TStep2
{
    std::array<TStep2Calc, 2> Calc;
    double NOTK = 0;
    double hMax = 0;   // the larger toe depth of the variants
    double uMax = 0;   // the larger toe velocity of the variants
    double bEnd = 0;   // the final breach width
    bool Done = false;
};

// The search gives up after this many rows.
inline constexpr int NormalDepthRowLimit = 200;

// Q_max and q_max with their steps (the earliest of equal ones, step 0 left out) into the variants,
// and the final breach width. False when the stage cannot start: fewer than two steps, or a value
// that is negative or not a number.
bool SelectMaximumSteps(const std::vector<TStep1>& steps, TStep2& stage);

// The critical depth of a variant: (1.1·Q² / (9.81·b²))^(1/3) for the full discharge,
// (1.1·q² / 9.81)^(1/3) for the specific one.
double CriticalDepth(int variant, double discharge, double width);

// Both variants over the selected steps, with the outer slope NOTK and its length LD0. EMathError
// when a value cannot be computed or the normal depth is not found within the row limit.
void CalcToeFlow(TStep2& stage, double notk, double ld0);

}   // namespace damrisk
