#pragma once
// The emissions of painting and drying: the paint aerosol of each material, reduced by the length
// of the air duct, and the components of its solvent; tonnes add up over the materials while grams
// per second keep the largest value of any one material.

#include "modules/methods/core/MethodCalc.h"

#include <QString>
#include <functional>
#include <vector>

namespace methodbook {

enum TPaintMode { PaintPainting = 0, PaintDrying = 1, PaintBoth = 2 };

struct TPaintComponent
{
    int Kdzv = 0;
    double Qx = 0;   // % of the volatile part
};

struct TPaintMaterial
{
    QString Name;
    double Fp = 0;       // volatile share, %
    double PerHour = 0;  // kg/h
    double PerYear = 0;  // kg/year
    std::vector<TPaintComponent> Components;
};

struct TPaintMethod
{
    double Qa = 0, Qp1 = 0, Qp2 = 0;
};

// One material's share of one pollutant, as the print lists it.
struct TPaintShare
{
    QString Material;
    double PerHour = 0, PerYear = 0, Fp = 0, Qx = 0;
    int Kdzv = 0;
    double Mos = 0, Mog = 0;
};

struct TPaintResult : TCalcOutput
{
    std::vector<TPaintShare> Shares;
};

// The duct coefficient of the length in m; KfOfLength gives the listed coefficient of a length
// from 3 to 19 m, or a negative value when none is listed.
double PaintDuctCoefficient(int length, const std::function<double(int)>& kfOfLength);
// STOT kept within 0 to 1.
double PaintCleaningShare(double stot);

TPaintResult CalculatePaint(int mode, double stot, double duct, const TPaintMethod& method,
                            const std::vector<TPaintMaterial>& materials);

}   // namespace methodbook
