#pragma once
// The air shock wave of a ruptured gas pipeline (method 209, 1209 in the project register) or
// pressure vessel (method 210, 1210): the energy of the compressed gas E, its TNT equivalent M and
// the initial radius r1 of the dimensionless scheme; over the distances from one step to T the
// overpressure by the spherical-wave formula 0.084/r̄ + 0.27/r̄² + 0.7/r̄³, the dimensionless
// overpressure, the impulse, the duration and the five damage probabilities; the radii of the
// overpressure isolines; and the wall-damage risk of a grid node. The two kinds differ only in the
// energy, the scaling of the distance and the inputs, which a TRuptureKind gives.

#include "modules/hazard/core/mapwindow/MapMethod.h"
#include "modules/hazard/core/shockwave/WaveTable.h"

#include <memory>

namespace heldra {

inline constexpr int PipelineRuptureCode = 209;
inline constexpr int VesselRuptureCode = 210;

struct TRuptureEnergy
{
    double Energy = 0;          // E, MJ per metre of pipe or per vessel
    double Mass = 0;            // TNT equivalent M, kg
    double InitialRadius = 0;   // r1 of the dimensionless scheme
};

// What one kind of rupture gives the shared method.
class TRuptureKind
{
public:
    virtual ~TRuptureKind() = default;
    virtual int Code() const = 0;
    // The window's caption for the kind's codes.
    virtual QString Caption() const = 0;
    // The template of "Расчет масштаба поражения".
    virtual QString ScaleTemplate() const = 0;
    virtual double DefaultAmbientPressure() const = 0;
    // Columns of HELDRA_INFO read besides the shared ones.
    virtual QStringList Columns() const = 0;
    // The kind's check lines, in the order the shared check places them.
    virtual QStringList Check(const TMethodRow& row) const = 0;
    virtual TRuptureEnergy EnergyOf(const TMethodRow& row) const = 0;
    virtual double ScaledDistance(const TRuptureEnergy& energy, double ambientPressure, double distance) const = 0;
};

// The pipeline: E = p·π·d²/(4·(γ − 1)), M = 1.9·η·(1 − C0/100)·E/4.24, r1 = d/√(k·E/P_атм) with k 1 on a
// trestle (CL02 = 1) and 2 underground; r̄ = r/√(E/P_атм).
class TGasPipelineRupture final : public TRuptureKind
{
public:
    int Code() const override { return PipelineRuptureCode; }
    QString Caption() const override;
    QString ScaleTemplate() const override { return QStringLiteral("heldra_calc454131.jdbr"); }
    double DefaultAmbientPressure() const override { return 101.325; }
    QStringList Columns() const override;
    QStringList Check(const TMethodRow& row) const override;
    TRuptureEnergy EnergyOf(const TMethodRow& row) const override;
    double ScaledDistance(const TRuptureEnergy& energy, double ambientPressure, double distance) const override;
};

// The vessel of volume V (column D): E = p·V/(γ − 1), M = 1.9·η·E/4.24, r1 = V/√(E/P_атм);
// r̄ = r/M^(1/3).
class TPressureVesselRupture final : public TRuptureKind
{
public:
    int Code() const override { return VesselRuptureCode; }
    QString Caption() const override;
    QString ScaleTemplate() const override { return QStringLiteral("heldra_calc454132.jdbr"); }
    double DefaultAmbientPressure() const override { return 0.101325; }
    QStringList Columns() const override;
    QStringList Check(const TMethodRow& row) const override;
    TRuptureEnergy EnergyOf(const TMethodRow& row) const override;
    double ScaledDistance(const TRuptureEnergy& energy, double ambientPressure, double distance) const override;
};

// The overpressure, MPa, at the scaled distance; 0 within r̄ 0.25.
double SphericalWaveOverpressure(double scaled);
// The dimensionless overpressure at r̄ for the overpressure p1 = 1000·ΔP/P_атм and the initial radius
// r1; 0 where the scheme has no value (a zero input, a logarithm of a non-positive number, a zero
// divisor, r̄ beyond 200).
double DimensionlessOverpressure(double p1, double r1, double scaled);

// One distance of the table.
struct TRupturePoint
{
    double Scaled = 0;
    double Overpressure = 0;   // MPa
    double Impulse = 0;        // kPa·s
    double Duration = 0;       // s
};
TRupturePoint RupturePointAt(const TRuptureKind& kind, const TRuptureEnergy& energy, double ambientPressure, double distance);

// An isoline: the overpressure, MPa, its radius and colour.
struct TIsoline
{
    double Overpressure = 0;
    double Radius = 0;
    int Colour = 0;
};

// The table and the isolines of one calculation.
struct TRuptureTable
{
    QList<TWaveRow> Rows;        // VAR8 ΔP, VAR9 I, VAR3 τ, VAR4 dimensionless, the five probabilities
    QList<TIsoline> Isolines;    // one per distance, the colour from 255 by trunc(32513/(T/step))
};
TRuptureTable RuptureTable(const TRuptureKind& kind, const TMethodRow& row);

// The radius of an overpressure from the table (distance and ΔP of each row): the bisection between
// the farthest row at or above it and the nearest row at or below it, to within 1 m.
double RadiusForOverpressure(const TRuptureKind& kind, const TRuptureEnergy& energy, double ambientPressure,
                             const QList<TWaveRow>& rows, double overpressure);

// The method of the map frame for a rupture kind.
class TRuptureMethod final : public TMapMethod
{
public:
    explicit TRuptureMethod(std::unique_ptr<TRuptureKind> kind) : kind_(std::move(kind)) {}

    const TRuptureKind& Kind() const { return *kind_; }
    int ProjectCode() const override { return 1000 + kind_->Code(); }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override { return kind_->Check(row); }
    // E, M and r1 into QE1, QE2 and K1.
    void RecomputeForRisk(TMethodRow& row) const override;
    // Q the wall-damage share (the frequency is not applied), PR its probit, VAL01 ΔP; nothing at or
    // within distance 0.
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    // The energy (QE1) and the TNT equivalent (QE2).
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

private:
    std::unique_ptr<TRuptureKind> kind_;
};

// The headless risk run of the calculation saved under MethodCode; nodes at the source are written.
int RunRuptureRiskField(std::unique_ptr<TRuptureKind> kind, int methodCode, const QString& accidentId,
                        const QString& objectId, double frequency, QString* checkMessage = nullptr);

}   // namespace heldra
