#pragma once
// The emission calculation of a flare without its window: the default composition of its gas, the
// composition's figures after a change of the shares, and the combustion calculation that rewrites
// the flare's results, heat contents and emission rows. The flaring window drives it with the
// current flare's ID; every value reaches SQL bound.

#include <QString>

#include <functional>

namespace feecalc {

class TFlareEmissions
{
public:
    // A message (caption, text) with the information or the warning icon.
    std::function<void(const QString& caption, const QString& text)> Inform;
    std::function<void(const QString& caption, const QString& text)> Warn;

    // A flare without composition rows gets the eleven default components with empty shares.
    void CheckCHList(const QString& flareId);
    // Cuts the hydrocarbons' shares to 100 per cent in all, recomputes every row's figures and the
    // gas's density and molar mass, and lets the database count the atoms (PNG_CALCS). Returns the
    // hydrocarbons' total share, %.
    double CalcPersents(const QString& flareId);
    // "Рассчитать": the combustion figures and emissions of the flare. False, with nothing written,
    // when the flare is unknown or its figures would divide by zero.
    bool CalcActExecute(const QString& flareId);

    // The share of the flare's component by order number (byOrder) or pollutant code; 0 when none.
    double GetVolPrs(const QString& flareId, int number, bool byOrder) const;
    // The settling coefficient of a pollutant: 3 for soot and benzo(a)pyrene, 1 for the gases.
    static int GetKOS(int code);
};

}   // namespace feecalc
