#pragma once
// The entry functions of the fire calculators. A fire window opens them beside its field with the
// save flag 0 and its current inputs and takes the returned value; the register opens the
// emissive-power and burning-rate calculators as calculations of their own (save flag 1), by name
// through RegisterFireCalculatorEntries.
//
// An empty accident or row id opens nothing: the emissive-power and burning-rate entries answer 0,
// the exposure-time entries −1.

#include <QString>

namespace heldra {

// Mean surface emissive power Ef, kW/m2; 0 after "Отмена".
double ShowEfOilProductsCalc(const QString& accidentId, int methodCode, int saveFlag, double diameter);
double ShowEfOneComponentLiquidCalc(const QString& accidentId, int methodCode, int saveFlag, double diameter,
                                    double burningRate, double flameLength);

// Effective exposure time t, s, written into GMIN of the caller's row; −1 after "Отмена" (the row's
// GMIN back as it was), 0 when closed otherwise.
double ShowFireballExposureTimeCalc(const QString& infoId);
double ShowPoolFireExposureTimeCalc(const QString& infoId);
// η of a free spreading jet; −1 after "Отмена".
double ShowEmissivityCoefficientCalc(double outflowVelocity, double currentValue);

// Specific burning rate, kg/(m2·s); 0 after "Отмена".
double ShowBurningRateOneComponentCalc(const QString& accidentId, int methodCode, int saveFlag);
double ShowBurningRateEmpiricalCalc(const QString& accidentId, int methodCode, int saveFlag);
double ShowBurningRateGost12044Calc(const QString& accidentId, int methodCode, int saveFlag);
double ShowBurningRateHydrocarbonCalc(const QString& accidentId, int methodCode, int saveFlag);
double ShowBurningRateStableHydrocarbonCalc(const QString& accidentId, int methodCode, int saveFlag);

void RegisterFireCalculatorEntries();

}   // namespace heldra
