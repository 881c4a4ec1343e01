#pragma once
// The three outflow methods over their method rows: the single gas pipeline destroyed between two
// compressor stations (112, 1112 for a project), one strand of a multi-strand pipeline with the
// quasi-stationary regime of the "thick" equivalent pipe (114, 1114) and the process line of a site
// facility fed by a trunk pipeline (115, 1115). Each checks its inputs, computes its results into the
// row, gives the series of its time table and the accident's description lines. None draws zones or
// feeds a risk field.

#include "modules/hazard/core/mapwindow/MapMethod.h"
#include "modules/hazard/core/pipeline/GasOutflow.h"

namespace heldra {

inline constexpr int SinglePipeOutflowCode = 112;
inline constexpr int MultistrandOutflowCode = 114;
inline constexpr int TechLineOutflowCode = 115;

class TPipeOutflowMethod : public TMapMethod
{
public:
    TNodeHarm HarmAt(const TMethodRow&, double, double) const override { return {}; }
    void RecomputeForRisk(TMethodRow& row) const override { Calculate(row); }

    // Computes the results into the row; the text of a step that stopped the calculation, else empty.
    virtual QString Calculate(TMethodRow& row) const = 0;
    // The series of the time table from the row's results.
    virtual QList<TOutflowSeries> Series(const TMethodRow& row) const = 0;
    // The detail columns of each series: the stage-1 rate, then the rate after the valve closed.
    virtual QList<std::pair<QString, QString>> SeriesColumns() const = 0;
    // Rewrites the time table of the row (T the end, WIND_DEGREE the step); the number of rows.
    int WriteTable(const TMethodRow& row) const;
};

class TSinglePipeOutflowMethod final : public TPipeOutflowMethod
{
public:
    int ProjectCode() const override { return 1000 + SinglePipeOutflowCode; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;
    QString Calculate(TMethodRow& row) const override;
    QList<TOutflowSeries> Series(const TMethodRow& row) const override;
    QList<std::pair<QString, QString>> SeriesColumns() const override;
};

class TMultistrandOutflowMethod final : public TPipeOutflowMethod
{
public:
    int ProjectCode() const override { return 1000 + MultistrandOutflowCode; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;
    // Steps 1 to 10 stop at a result that is not a number: the column gets 0 and the step's message
    // is answered.
    QString Calculate(TMethodRow& row) const override;
    QList<TOutflowSeries> Series(const TMethodRow& row) const override;
    QList<std::pair<QString, QString>> SeriesColumns() const override;
};

class TTechLineOutflowMethod final : public TPipeOutflowMethod
{
public:
    int ProjectCode() const override { return 1000 + TechLineOutflowCode; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;
    // A result that is not a number is stored as 0 and the calculation goes on.
    QString Calculate(TMethodRow& row) const override;
    QList<TOutflowSeries> Series(const TMethodRow& row) const override;
    QList<std::pair<QString, QString>> SeriesColumns() const override;
};

}   // namespace heldra
