/*
 * Cuts the largest contributions at each point to a common level and keeps the cuts as
 * coefficients per KODP and NIZ. Run takes the points in the given order, and RationPoint sees
 * contributions already reduced by the coefficients of earlier points, so the order affects the
 * result. The free functions at the end derive permitted emissions and reductions from QI and QP
 * and merge the result rows.
 */
#include "modules/air/core/DynamicRationing.h"

#include "shared/data/ObFunc.h"

#include <algorithm>

double ParseRationCondition(const QString& text)
{
    bool ok = false;
    const double value = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? value : 0;
}

double TDynamicRationing::Effective(const TRationContribution& contribution) const
{
    const auto coefficient = Coefficient(contribution.kodp, contribution.niz);
    return coefficient ? RoundDigits(contribution.qi * *coefficient, 3) : contribution.qi;
}

std::optional<double> TDynamicRationing::Coefficient(const QString& kodp, int niz) const
{
    const auto found = coefficients_.find({kodp, niz});
    if (found == coefficients_.end())
        return std::nullopt;
    return found->second;
}

TDynamicRationing::TSplit TDynamicRationing::Split(const std::vector<TRationContribution>& contributions,
                                                   double threshold) const
{
    TSplit split;
    for (const TRationContribution& contribution : contributions) {
        const double effective = Effective(contribution);
        split.total += effective;
        if (effective > threshold)
            ++split.count;
        else
            split.small += effective;
    }
    // With condition 1 and contributions 0.9, 0.5 and 0.1 the first threshold is 1/3, so count is
    // 2, small 0.1, total 1.5 and the level (1 - 0.1) / 2 = 0.45.
    if (split.total > condition_ && split.count > 0)
        split.level = RoundDigits((condition_ - split.small) / split.count, 3);
    return split;
}

double TDynamicRationing::RationPoint(TRationPoint& point)
{
    int positive = 0;
    for (const TRationContribution& contribution : point.contributions)
        if (contribution.qi > 0)
            ++positive;
    if (positive == 0)
        return 0;
    TSplit split = Split(point.contributions, condition_ / positive);
    if (split.level > 0) {
        int above = 0;
        for (const TRationContribution& contribution : point.contributions)
            if (contribution.qi > split.level)
                ++above;
        // A contribution counted as large but lying below the level would stay uncut and leave the
        // total under the condition. With condition 1 and 0.8, 0.36, 0.14 the first level is 0.43;
        // the second split counts only 0.8 and gives 0.5.
        if (above < split.count)
            split = Split(point.contributions, split.level);
    }
    if (split.level <= 0)
        return 0;
    for (TRationContribution& contribution : point.contributions) {
        const double effective = Effective(contribution);
        if (effective > split.level) {
            contribution.qp = split.level;
            const auto key = std::make_pair(contribution.kodp, contribution.niz);
            const auto old = coefficients_.find(key);
            // The effective value already contains the old coefficient, so a further cut
            // multiplies it: 0.5 with an effective 0.4 and a level of 0.3 becomes 0.375.
            if (old != coefficients_.end())
                old->second = RoundDigits(old->second * (split.level / effective), 3);
            else
                coefficients_[key] = RoundDigits(split.level / effective, 3);
        } else {
            contribution.qp.reset();
        }
    }
    return split.level;
}

void TDynamicRationing::ApplyCoefficients(TRationPoint& point) const
{
    for (TRationContribution& contribution : point.contributions)
        if (const auto coefficient = Coefficient(contribution.kodp, contribution.niz))
            contribution.qp = contribution.qi * *coefficient;
}

void TDynamicRationing::Run(std::vector<TRationPoint>& points)
{
    coefficients_.clear();
    for (TRationPoint& point : points)
        RationPoint(point);
    // A later point may lower a coefficient after an earlier point took its QP, so every point is
    // recomputed with the final ones. A single point keeps its exact level.
    if (points.size() > 1)
        for (TRationPoint& point : points)
            ApplyCoefficients(point);
}

std::optional<double> PermittedEmission(double qi, std::optional<double> qp, double mos)
{
    // The negated comparison also rejects a NaN, and a contribution without QP gets no figure.
    if (!(qi > 0) || !qp || !(*qp > 0))
        return std::nullopt;
    return RoundDigits(*qp / qi * mos, 9);
}

std::optional<double> ReductionPercent(double qi, std::optional<double> qp)
{
    if (!(qi > 0) || !qp || !(*qp > 0))
        return std::nullopt;
    return RoundDigits((qi - *qp) * 100 / qi, 1);
}

void KeepSmallestPermitted(std::vector<TRationResultRow>& rows, const TRationResultRow& candidate)
{
    auto row = std::find_if(rows.begin(), rows.end(), [&candidate](const TRationResultRow& r) {
        return r.kodp == candidate.kodp && r.niz == candidate.niz && r.kdzv == candidate.kdzv;
    });
    if (row == rows.end()) {
        rows.push_back(candidate);
        // A new row starts without MOSP so that the comparison below cannot return early and the
        // candidate's figures are taken over.
        rows.back().mosp.reset();
        row = rows.end() - 1;
    }
    if (row->mosp && candidate.mosp && *row->mosp <= *candidate.mosp)
        return;
    row->mosp = candidate.mosp;
    row->mosd = candidate.mosd;
    row->mogd = candidate.mogd;
    row->mogp = candidate.mosd != 0 && candidate.mosp ? candidate.mogd / candidate.mosd * *candidate.mosp : 0;
}
