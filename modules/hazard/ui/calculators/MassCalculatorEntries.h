#pragma once
// The entry functions of the mass and evaporation calculators and of the natural-gas and liquid
// accident windows; RegisterMassCalculatorEntries makes them reachable by name for the register.

#include <QPointer>
#include <QString>
#include <QWidget>

class TDataSource;

namespace heldra {

// The accident windows answer the accident id, with ";code;4" (";code;1004") after "Архив".
QString ShowMassOfGas(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);
QString ShowMassOfLiq(QPointer<QWidget> waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);

// The calculators opened on a caller's data source: the register's accident row or a method
// window's calculation row. Each answers its mass at "Ok" and 0 otherwise.
double ShowRoomSubstanceMassCalc(TDataSource* source, int methodCode);
// SpillArea receives the row's spill area however the window closed.
double ShowTankDepressurisationCalc(TDataSource* source, int methodCode, double& spillArea);
double ShowLpgSpillEvaporationCalc(TDataSource* source, int methodCode);
double ShowOverheatedLiquidVapourCalc(TDataSource* source, int methodCode);
double ShowBreathingValveVapourMassCalc(TDataSource* source, int methodCode);
double ShowTankSurfaceVapourMassCalc(TDataSource* source, int methodCode);

// The evaporation intensities on a row by id (a new one without it); -1 when cancelled.
double ShowUnheatedLiquidEvaporationCalc(const QString& infoId, const QString& accidentId, int methodCode);
double ShowFreeSurfaceEvaporationCalc(const QString& infoId, const QString& accidentId, int methodCode);
// The total of several evaporation sources under Id; -1 when cancelled, 0 at once for an empty Id.
double ShowMultiSourceVapourMassCalc(const QString& id, int methodCode);

void RegisterMassCalculatorEntries();

}   // namespace heldra
