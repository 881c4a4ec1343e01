#pragma once
// The smokestack of a fired installation burning gaseous fuel, liquid fuel or both: sulphur
// dioxide, solid particles and vanadium from the fuels, methane, carbon monoxide and nitrogen
// oxides from specific emissions per tonne of conventional fuel.

#include "modules/methods/core/MethodCalc.h"

#include <QStringList>

namespace methodbook {

struct TSmokestackReference
{
    double EkvJ = 0, EkvG = 0;                       // of the liquid and gaseous fuel kinds
    double UdCh4 = 0, UdCo = 0, UdNo = 0, UdNo2 = 0;  // of the installation type
};

struct TSmokestackResult : TCalcOutput
{
    double Bj = 0, Bg = 0, But = 0, Gv = 0;
};

// The SMOKESTACK row; stops before any pollutant when VR is 0.
TSmokestackResult CalculateSmokestack(const TInputRow& row, const TSmokestackReference& ref);

// The items of the settling coefficient of vanadium oxides, the item of a stored KFOSVAN and back.
QStringList SmokestackSettlings();
int SmokestackSettlingOf(double kfosvan);
double SmokestackSettling(int item);

}   // namespace methodbook
