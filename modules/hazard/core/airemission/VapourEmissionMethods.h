#pragma once
// The methods of vapour emissions: leaks of equipment under excess pressure (1139), storage tanks
// (1142), filling (1143) and draining (1144) of transport tanks and the breather of a vessel (1145).
// What each main-row column means is told beside its method.

#include "modules/hazard/core/airemission/AirEmissionMethod.h"

namespace heldra {

inline constexpr int PressureLeakMethodCode = 1139;
inline constexpr int StorageTankMethodCode = 1142;
inline constexpr int TankFillingMethodCode = 1143;
inline constexpr int TankDrainingMethodCode = 1144;
inline constexpr int BreatherMethodCode = 1145;

// Main row: ZM the leak coefficient m, P the process pressure (ata), T the process temperature
// (°C), V the vapour-gas volume, Z1/Z2/CL04 the working time, CL03 the apparatus kind its volume
// calculator was, G1/G2 the leak coefficients before and after repair. Pollutant rows: K1 yi, M,
// K4 Zi; K5 in kg/h.
class TPressureLeakMethod final : public TAirEmissionMethod
{
public:
    int Code() const override { return PressureLeakMethodCode; }
    QString Name() const override;
    QStringList CheckInputs(const TRowValue& main) const override;
    TPollutantEmission Compute(const TRowValue& main, const TRowValue& pollutant) const override;
    QString TemplateName(int) const override;
    QString HelpTopic() const override;
    QStringList MethodPrintVariables(const TRowValue& main) const override;
    bool HasModes() const override { return false; }
    bool TakesAllocationTime() const override { return true; }
};

// The emission of a pollutant of a sealed system in kg/yr (mode 2 of the tank methods): main SF the
// leak coefficient, T the process pressure, P the process temperature, V the vapour-gas volume;
// pollutant K1 yi, M, K4 Zi.
long double SealedTankEmission(const TRowValue& main, const TRowValue& pollutant);

// The tank methods count in kg/yr; the operating time takes no part.
class TTankMethod : public TAirEmissionMethod
{
public:
    TPollutantEmission Compute(const TRowValue& main, const TRowValue& pollutant) const final;
    bool TakesAllocationTime() const final { return true; }

protected:
    // The emission of mode 1 (vented or open), kg/yr.
    virtual long double OpenEmission(const TRowValue& main, const TRowValue& pollutant) const = 0;
};

// Mode 1: SF Qр, T tгп, P K2, V K3; pollutant K1 Xi, K2 Ki.
class TStorageTankMethod final : public TTankMethod
{
public:
    int Code() const override { return StorageTankMethodCode; }
    QString Name() const override;
    QString TemplateName(int mode) const override;
    QString HelpTopic() const override;

protected:
    long double OpenEmission(const TRowValue& main, const TRowValue& pollutant) const override;
};

// Mode 1: SF Qцн, T tгп, P K5, V K4; pollutant K1 Xi, K2 Ki.
class TTankFillingMethod final : public TTankMethod
{
public:
    int Code() const override { return TankFillingMethodCode; }
    QString Name() const override;
    QString TemplateName(int mode) const override;
    QString HelpTopic() const override;

protected:
    long double OpenEmission(const TRowValue& main, const TRowValue& pollutant) const override;
};

// Mode 1: SF Qцн, T tов; pollutant K1 Xi, K2 Ki.
class TTankDrainingMethod final : public TTankMethod
{
public:
    int Code() const override { return TankDrainingMethodCode; }
    QString Name() const override;
    QString TemplateName(int mode) const override;
    QString HelpTopic() const override;

protected:
    long double OpenEmission(const TRowValue& main, const TRowValue& pollutant) const override;
};

// Main row: T tж, K6, D dтр, X Zтр, CL01 the vessel kind, S1 Lцил, S2 Dвн, TG φ, H h, K4 F, working
// time Z1/Z2/CL04, results K9 Vпв and SF Wпв. Pollutant rows: M, P Pi, K1 Xi, K2 Ki, K7 Vi, results
// K5 in kg/s and K3 the concentration.
class TBreatherMethod final : public TAirEmissionMethod
{
public:
    int Code() const override { return BreatherMethodCode; }
    QString Name() const override;
    QStringList CheckInputs(const TRowValue& main) const override;
    TPollutantEmission Compute(const TRowValue& main, const TRowValue& pollutant) const override;
    QString TemplateName(int) const override;
    QString HelpTopic() const override;
    bool TakesAllocationTime() const override { return true; }
    // The flow and velocity of the vapour-air mixture and each pollutant's concentration in it.
    void CompleteCalculation(TAirCalcRecords& records) const override;
};

}   // namespace heldra
