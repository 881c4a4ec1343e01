#pragma once
// Dynamic rationing of a city's emissions: at every design point whose concentration exceeds the
// condition the largest contributions of the sources are cut to one level so that the point's total
// meets the condition; a source cut at one point enters the later points with its cut. From the
// cut contributions follow the permitted emissions of the sources.

#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <utility>
#include <vector>

struct TRationContribution
{
    QString kodp;
    int niz = 0;
    double qi = 0;
    std::optional<double> qp;   // empty: not cut at this point
};

struct TRationPoint
{
    QVariant id;
    double ci = 0;
    std::vector<TRationContribution> contributions;   // in the order of the grid
};

// The condition typed by the user: a point serves as the decimal separator in any locale; an empty
// or unreadable text gives 0.
double ParseRationCondition(const QString& text);

inline const QString NoRationConditionText = QStringLiteral("Не задано условие нормирования");

class TDynamicRationing
{
public:
    struct TSplit
    {
        int count = 0;       // contributions above the threshold
        double small = 0;    // the sum of the others
        double total = 0;
        double level = 0;    // the level the large ones are cut to; 0: nothing to cut
    };

    explicit TDynamicRationing(double condition) : condition_(condition) {}

    double Condition() const { return condition_; }
    // The contribution with the source's cut so far.
    double Effective(const TRationContribution& contribution) const;
    TSplit Split(const std::vector<TRationContribution>& contributions, double threshold) const;
    // Cuts the contributions of one point above its level (QP set, the others' QP emptied) and
    // keeps the sources' coefficients; answers the level, 0 when the point is left alone (its QP
    // values are then untouched).
    double RationPoint(TRationPoint& point);
    // The second pass: every contribution of a cut source gets QI x its coefficient.
    void ApplyCoefficients(TRationPoint& point) const;
    // The whole rationing of the points (CI above the condition, largest first); the coefficients
    // start empty.
    void Run(std::vector<TRationPoint>& points);
    std::optional<double> Coefficient(const QString& kodp, int niz) const;

private:
    double condition_;
    std::map<std::pair<QString, int>, double> coefficients_;
};

// The emission after rationing of a contribution: QP / QI x MOS to 9 decimals, and the reduction
// (QI - QP) x 100 / QI to 1 decimal; empty unless QI and QP are above 0.
std::optional<double> PermittedEmission(double qi, std::optional<double> qp, double mos);
std::optional<double> ReductionPercent(double qi, std::optional<double> qp);

// One source's permitted emission of a pollutant in the results print.
struct TRationResultRow
{
    QString kodp, snaz;
    int niz = 0;
    QString nkiz, kdzv;
    double mosd = 0, mogd = 0;
    std::optional<double> mosp;
    double mogp = 0;
};

// Finds or appends the row of (KODP, NIZ, KDZV) and keeps the smallest permitted emission over all
// points, with MOGP = MOGD / MOSD x MOSP.
void KeepSmallestPermitted(std::vector<TRationResultRow>& rows, const TRationResultRow& candidate);
