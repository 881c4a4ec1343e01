/*
 * Tabulates the pond area against depth at even steps and closes with the row at HMAX.
 */
#include "modules/damrisk/core/AreaPartition.h"

namespace damrisk {

std::vector<TAreaRow> PartitionAreaRows(double hmax, double step, double minf, double maxf)
{
    std::vector<TAreaRow> rows;
    if (!(step > 0) || !(hmax > 0))
        return rows;
    constexpr double Tolerance = 1e-6;
    for (int k = 0;; ++k) {
        // Multiplying by k keeps rounding errors from piling up as they would in a running sum.
        const double h = k * step;
        if (!(h < hmax - Tolerance))
            break;
        rows.push_back({h, minf + (hmax - h) * (maxf - minf) / hmax});
    }
    rows.push_back({hmax, minf});
    return rows;
}

}   // namespace damrisk
