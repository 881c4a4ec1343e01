#pragma once
// Reading a value off a chart drawn as a polyline: the chart's picture is a raster whose rows grow
// downwards, the curve is drawn 2 pixels wide through its points, and a value is read by searching
// one column upwards for the first row the curve covers. The rows are found from the polyline's
// geometry, the same rows the drawn picture shows.

#include <QPointF>
#include <QVector>
#include <optional>

namespace methodbook {

struct TCurveChart
{
    int Width = 0;
    int Height = 0;
    QVector<QPointF> Points;   // in pixels of the raster

    // The first row of Column covered by the curve, scanning from FromRow up to ToRow (FromRow is
    // the larger); none when the column is outside the raster or misses the curve there.
    std::optional<int> FirstRowFrom(int column, int fromRow, int toRow) const;
};

}   // namespace methodbook
