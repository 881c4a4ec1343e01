/*
 * Turns paint use into emissions, material by material: an aerosol from the solid part when
 * painting, then solvent vapours split over the components. Each amount goes both into the
 * pollutant's total, found through rowOf, and into a separate share for the print. The caller
 * supplies the cleaning share and the duct coefficient, for which the two small helpers apply the
 * limits.
 */
#include "modules/methods/core/PaintCalc.h"

#include "shared/data/ObFunc.h"

#include <algorithm>

namespace methodbook {

namespace {

constexpr int PaintAerosol = 2902;

// Finds the pollutant's row or appends a zero one, so a code has one row however many materials
// emit it. Use the reference before the next Add.
TPollutantRow& rowOf(TPaintResult& out, int code)
{
    for (TPollutantRow& row : out.Pollutants)
        if (row.Code == code)
            return row;
    out.Add(code, 0, 0);
    return out.Pollutants.back();
}

}   // namespace

// Only lengths from 3 to 19 reach kfOfLength; a negative answer means no reduction.
double PaintDuctCoefficient(int length, const std::function<double(int)>& kfOfLength)
{
    if (length <= 2)
        return 1.0;
    if (length >= 20)
        return 0.1;
    const double kf = kfOfLength(length);
    return kf < 0 ? 1.0 : kf;
}

double PaintCleaningShare(double stot)
{
    return std::clamp(stot, 0.0, 1.0);
}

TPaintResult CalculatePaint(int mode, double stot, double duct, const TPaintMethod& method,
                            const std::vector<TPaintMaterial>& materials)
{
    TPaintResult out;
    const double passed = 1 - stot;
    for (const TPaintMaterial& material : materials) {
        const TPaintShare share{material.Name, material.PerHour, material.PerYear, material.Fp, 0, 0, 0, 0};
        if (mode != PaintDrying) {
            // Two percentages and kg to tonnes make the divisor 1e7: 1000 kg with Fp 50 and Qa 30,
            // uncleaned and with duct 1, give 0.15 t. For g/s the divisor is 10000 * 3.6.
            const double m = passed * (100 - material.Fp) * material.PerYear * method.Qa * duct / 1e7;
            const double g = passed * (100 - material.Fp) * material.PerHour * method.Qa * duct / 36000;
            if (m > 0 || g > 0) {
                TPollutantRow& row = rowOf(out, PaintAerosol);
                row.TonnesPerYear += m;
                row.GramsPerSecond = std::max(row.GramsPerSecond, g);
                TPaintShare aerosol = share;
                aerosol.Kdzv = PaintAerosol, aerosol.Mos = g, aerosol.Mog = m;
                out.Shares.push_back(aerosol);
            }
        }
        double m = 0, g = 0;
        // The divisors are 100 times those of the aerosol because Qx, a percentage too, is
        // multiplied in later. With Qp 25, Fp 50 and 1000 kg, m is 0.00125, and a component with
        // Qx 40 gets 0.05 t. In mode PaintBoth the painting and drying parts add up. The duct
        // coefficient plays no part here.
        const auto addVapours = [&](double qp) {
            m += passed * qp * material.Fp * material.PerYear / 1e9;
            g += passed * qp * material.Fp * material.PerHour / 3600000;
        };
        if (mode != PaintDrying)
            addVapours(method.Qp1);
        if (mode != PaintPainting)
            addVapours(method.Qp2);
        for (const TPaintComponent& component : material.Components) {
            if (component.Qx <= 0)
                continue;
            const double mx = component.Qx * m, gx = component.Qx * g;
            TPollutantRow& row = rowOf(out, component.Kdzv);
            // The total is rounded after each addition, while the share below keeps the unrounded
            // amount.
            row.TonnesPerYear = RoundDigits(row.TonnesPerYear + mx, 5);
            if (gx > row.GramsPerSecond)
                row.GramsPerSecond = RoundDigits(gx, 5);
            TPaintShare solvent = share;
            solvent.Kdzv = component.Kdzv, solvent.Qx = component.Qx, solvent.Mos = gx, solvent.Mog = mx;
            out.Shares.push_back(solvent);
        }
    }
    return out;
}

}   // namespace methodbook
