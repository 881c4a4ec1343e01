#pragma once
// Running-in and tests of engines after repair: the stands of a calculation with the engines run
// on each, the specific emissions by fuel and kind of run, the annual emissions summed over the
// engines and the one-time emissions of the most powerful engine of each fuel.

#include "modules/methods/core/MethodCalc.h"
#include "modules/methods/core/ReportRows.h"

#include <QString>
#include <vector>

namespace methodbook {

struct TTestEngine
{
    int Model = 0;
    QString Name;
    int Fuel = 0;   // TIPTOPL: 0 diesel, 1 petrol
    double Volume = 0, Power = 0, IdleMinutes = 0, LoadMinutes = 0, PerYear = 0;
};

struct TTestStand
{
    int Num = 0;
    int Type = 0;   // 0 and 3 diesel, 1 and 2 petrol; type 2 runs at 70 % of the power
    std::vector<TTestEngine> Engines;
};

// A row of ispudvbr: fuel, kind of run (0 per unit of volume, 1 per unit of power), pollutant.
struct TEngineFactor
{
    int Fuel = 0, Run = 0, Code = 0;
    QString Name;
    double Specific = 0;
};

struct TEngineTestResult : TCalcOutput
{
    double MaxPowerPetrol = 0;   // MAXPOWERB
    double MaxPowerDiesel = 0;   // MAXPOWERD
    TReportRows Engines;         // ResultData
    TReportRows OneTime;         // MosData
};

// The power an engine runs with on a stand of the type.
double StandPower(double power, int standType);
// Stands in NUM order; dieselStands and petrolStands are COUNTDIZ and COUNTBENZ.
TEngineTestResult CalculateEngineTests(const std::vector<TTestStand>& stands, const std::vector<TEngineFactor>& factors,
                                       double dieselStands, double petrolStands);

}   // namespace methodbook
