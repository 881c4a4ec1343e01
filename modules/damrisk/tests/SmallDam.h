#pragma once
// The dam the stage tests work on: a loam dam over a pond so large (mode 1, MAXF) that its level
// hardly drops, the breach starting 0.5 m deep and 1 m wide and deepening by 0.5 m a step.

#include "modules/damrisk/core/BreachFormation.h"

inline damrisk::TBreachInput SmallDam()
{
    damrisk::TBreachInput in;
    in.HMAX = 10;
    in.L0 = 5;
    in.MOTK = 2;
    in.NOTK = 2;
    in.RO_S = 2.65;
    in.RO_D = 1.6;
    in.RO_J = 1.0;
    in.NU = 0.01;
    in.D = 1.0;
    in.GT = 1;
    in.CH = 1000;
    in.MAXF = 1e9;
    in.MAXV = 1e12;
    in.Y0 = 0.5;
    in.B0 = 1;
    in.H0 = 0.5;
    in.DY0 = 0.5;
    in.Mode = 1;
    return in;
}
