#pragma once
// The variables of the reports "Расчет масштаба поражения" and "Величины поражающих факторов" of the
// fuel-air explosion window: the sheets the template shows, and, for the fuel-air and the gas-cloud
// kinds, the formulas of the energy, the overpressure and the impulse the calculation applied, the
// zone estimate and the class of the cloud's combustion, as HTML fragments.

#include <QStringList>

namespace heldra {

struct TFuelAirReportInputs
{
    int Kind = 0;
    int Regime = 0;                // T
    double Concentration = 0;      // K1
    double Stoichiometric = 0;     // K2
    int ZoneEstimate = 0;          // the zone box's item
    QString AccidentId;
    QString RowId;
};

QStringList FuelAirReportVariables(const TFuelAirReportInputs& inputs);

}   // namespace heldra
