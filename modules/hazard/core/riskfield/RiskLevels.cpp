#include "modules/hazard/core/riskfield/RiskLevels.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace heldra {

namespace {

constexpr int White = 0xFFFFFF;
constexpr int Red = 255;
constexpr int Green = 65280;
constexpr int DefaultLevels = 10;

}   // namespace

std::vector<TRiskLevel> BuildRiskLevels(double min, double max, int n)
{
    std::vector<TRiskLevel> levels;
    if ((min == 0 && max == 0) || max == min || n <= 0)
        return levels;
    const double step = (max - min) / n;
    const int fall = int(std::nearbyint(65025.0 / n));
    int colour = Green;
    double lower = min;
    for (int i = 0; i < n; ++i) {
        if (i == 0)
            levels.push_back({1, min, min + step, White});
        else if (i == n - 1)
            levels.push_back({n, max - step, max, Red});
        else
            levels.push_back({i + 1, lower, lower + step, colour});
        colour -= fall;
        lower += step;
    }
    return levels;
}

TLevelsOutcome SetRiskLevels(const QString& siteId, const QString& kodp)
{
    DM->ExecSql(QStringLiteral("delete from FAILURE_CLCPARAMS where IDM=?"), {siteId});
    int n = DM->GetSqlValue(QStringLiteral("select VAR6 from HELDRA_ADDONS where ID=?"), {siteId}).toInt();
    if (n == 0) {
        n = DefaultLevels;
        DM->ExecSql(QStringLiteral("update HELDRA_ADDONS set VAR6=? where ID=?"), {n, siteId});
    }
    const auto range = DM->GetRows(QStringLiteral("select min(PA), max(PA) from FAILURE_FIELDS where IDM=?"), {siteId});
    const double min = range.empty() ? 0 : range.front().value(0).toDouble();
    const double max = range.empty() ? 0 : range.front().value(1).toDouble();
    if (min == 0 && max == 0)
        return TLevelsOutcome::ZeroField;
    const std::vector<TRiskLevel> levels = BuildRiskLevels(min, max, n);
    if (levels.empty())
        return TLevelsOutcome::ConstantField;
    for (const TRiskLevel& level : levels)
        DM->ExecSql(QStringLiteral("insert into FAILURE_CLCPARAMS (ID, IDM, KODP, KOD, VAL06, VAL07, COLOR) "
                                   "values (next value for GEN_GENID, ?, ?, ?, ?, ?, ?)"),
                    {siteId, kodp, QString::number(level.Kod), level.From, level.To, level.Colour});
    return TLevelsOutcome::Written;
}

std::vector<int> StoredLevelColours(const QString& siteId, int count)
{
    std::vector<int> colours(std::max(count, 0), White);
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select KOD, COLOR from FAILURE_CLCPARAMS where IDM=?"), {siteId})) {
        const int kod = row.value(0).toInt();
        if (kod >= 1 && kod <= count && !row.value(1).isNull())
            colours[kod - 1] = row.value(1).toInt();
    }
    return colours;
}

TRiskFieldMatrix ReadRiskField(const QString& siteId)
{
    TRiskFieldMatrix field;
    const auto rows = DM->GetRows(QStringLiteral("select X, Y, PA from FAILURE_FIELDS where IDM=? order by X, Y"), {siteId});
    QHash<int, int> columnOf, rowOf;
    for (const QVariantList& row : rows) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        if (Heldra.Risk.RiskCalcStopped)
            return {};
        field.Xs.push_back(row.value(0).toInt());
        field.Ys.push_back(row.value(1).toInt());
    }
    for (std::vector<double>* axis : {&field.Xs, &field.Ys}) {
        std::sort(axis->begin(), axis->end());
        axis->erase(std::unique(axis->begin(), axis->end()), axis->end());
    }
    for (int j = 0; j < int(field.Xs.size()); ++j)
        columnOf.insert(int(field.Xs[j]), j);
    for (int i = 0; i < int(field.Ys.size()); ++i)
        rowOf.insert(int(field.Ys[i]), i);
    field.Z.assign(field.Xs.size(), std::vector<double>(field.Ys.size(), 0.0));
    bool first = true;
    for (const QVariantList& row : rows) {
        const double pa = row.value(2).toDouble();
        field.Z[columnOf.value(row.value(0).toInt())][rowOf.value(row.value(1).toInt())] = pa;
        field.Min = first ? pa : std::min(field.Min, pa);
        field.Max = first ? pa : std::max(field.Max, pa);
        first = false;
    }
    return field;
}

}   // namespace heldra
