#pragma once
// The colour levels of a site's risk field and the field as a matrix for drawing: the range of P(a)
// over the stored grid nodes split into n levels (white at the bottom, red at the top, greens between),
// kept in FAILURE_CLCPARAMS, and the nodes read back as sorted X and Y vectors with the values.

#include <QString>
#include <vector>

namespace heldra {

struct TRiskLevel
{
    int Kod = 0;         // 1..n
    double From = 0, To = 0;
    int Colour = 0;      // $00BBGGRR
};

// n levels over [min, max]; none when both are 0 or the field is constant.
std::vector<TRiskLevel> BuildRiskLevels(double min, double max, int n);

inline const QString ConstantFieldText = QStringLiteral(
    "Построение изолиний невозможно, т.к.\r\nзначение вероятности во всей расчетной области одинаково,\r\nнеобходимо "
    "увеличить область расчета, либо скорректировать исходные данные");

enum class TLevelsOutcome { Written, ZeroField, ConstantField };

// Rebuilds the site's levels in FAILURE_CLCPARAMS: the count from HELDRA_ADDONS.VAR6 (0 is written
// back as 10), the range from the site's nodes.
TLevelsOutcome SetRiskLevels(const QString& siteId, const QString& kodp);

// The colour of each level 1..count as stored; white where a level has no row.
std::vector<int> StoredLevelColours(const QString& siteId, int count);

// The stored grid of a site: Z[j][i] is P(a) at Xs[j], Ys[i], both vectors ascending (map pixels).
struct TRiskFieldMatrix
{
    std::vector<double> Xs, Ys;
    std::vector<std::vector<double>> Z;
    double Min = 0, Max = 0;
    bool Empty() const { return Xs.empty() || Ys.empty(); }
};
// Reads the site's nodes; the risk window's stop flag ends the reading with an empty matrix.
TRiskFieldMatrix ReadRiskField(const QString& siteId);

}   // namespace heldra
