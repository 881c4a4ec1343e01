#pragma once
// The entry functions of the calculator windows: each opens its window modally beside a caller's
// field and returns the value the caller takes (a negative value after "Отмена" in most: the caller
// then keeps its field). RegisterCalculatorEntries makes those the register and ShowKl open by name
// reachable through the module's window entries.

#include <QPointer>
#include <QString>
#include <QWidget>

class TDataSource;

namespace heldra {

// Vapour pressure under the owner; the wait window is freed when the window shows (or at once for
// an empty owner, which answers 0).
double ShowSaturatedVapourPressureCalc(QPointer<QWidget> waitForm, const QString& ownerId, const QString& substanceName);
double ShowHeatOfEvaporationCalc(const QString& ownerId, int methodCode, const QString& substanceName);
double ShowGasDensityCalc(TDataSource* source, int mode);
double ShowAirDensityCalc(const QString& infoId, const QString& ownerId, int methodCode);
// Unit 1 kJ/kg, 2 MJ/kg, any other J/kg.
double ShowGasCombustionHeatCalc(TDataSource* source, int mode, int unit);
double ShowStoichiometricConcentrationCalc(TDataSource* source);
double ShowStoichiometricConcentrationMassCalc(TDataSource* source, int mode);
double ShowStoichiometricConcentrationExtendedCalc(TDataSource* source, const QString& infoId);
double ShowStoichiometricConcentrationExtendedMassCalc(TDataSource* source, int mode);
double ShowSubstanceCombustionHeatCalc(const QString& infoId, const QString& accidentId, int methodCode);
double ShowLiquidMixtureCombustionHeatCalc(const QString& infoId, const QString& accidentId, int methodCode);
double ShowGasMixtureCombustionHeatCalc(const QString& infoId, const QString& accidentId, int methodCode);
double ShowMaxExplosionPressureCalc(const QString& infoId, const QString& accidentId, int methodCode);

void RegisterCalculatorEntries();

}   // namespace heldra
