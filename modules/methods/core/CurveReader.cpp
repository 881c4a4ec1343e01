/*
 * Finds where a thick polyline crosses a pixel column without drawing it. Each segment is turned
 * into the range of rows it covers in that column, and the search keeps the range met first when
 * going up from the start row.
 */
#include "modules/methods/core/CurveReader.h"

#include <algorithm>
#include <cmath>

namespace methodbook {

namespace {

// The 2-pixel pen covers, in one column, the rows the segment passes within the column's width
// and the row above them.
struct TCoveredRows
{
    // Bottom above Top makes the default an empty range, which the search skips.
    int Top = 0;
    int Bottom = -1;
};

TCoveredRows coveredRows(const QPointF& a, const QPointF& b, int column)
{
    const double left = std::min(a.x(), b.x());
    const double right = std::max(a.x(), b.x());
    // Only the part of the segment within half a pixel of the column's centre counts.
    const double from = std::max(left, column - 0.5);
    const double to = std::min(right, column + 0.5);
    if (from > to)
        return {};
    const auto yAt = [&](double x) {
        // A vertical segment has no slope; this avoids dividing by zero.
        if (b.x() == a.x())
            return a.y();
        return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    };
    double low = std::min(yAt(from), yAt(to));
    double high = std::max(yAt(from), yAt(to));
    // For a vertical segment yAt knows only one end, so the whole height is taken here.
    if (b.x() == a.x()) {
        low = std::min(a.y(), b.y());
        high = std::max(a.y(), b.y());
    }
    // Heights from 10.2 to 11.6 cover rows 9 to 12, the extra upper row coming from the pen.
    return {static_cast<int>(std::lround(low)) - 1, static_cast<int>(std::lround(high))};
}

}   // namespace

std::optional<int> TCurveChart::FirstRowFrom(int column, int fromRow, int toRow) const
{
    if (column < 0 || column >= Width)
        return std::nullopt;
    std::optional<int> found;
    for (int i = 1; i < Points.size(); ++i) {
        const TCoveredRows rows = coveredRows(Points[i - 1], Points[i], column);
        // If the scan starts inside the curve, the start row itself is the hit: rows 18 to 25
        // scanned from 20 give 20.
        const int bottom = std::min(rows.Bottom, fromRow);
        if (bottom < rows.Top || bottom < toRow)
            continue;
        // Rows grow downwards, so the largest row is the first one met, whatever the order of the
        // segments.
        if (!found || bottom > *found)
            found = bottom;
    }
    return found;
}

}   // namespace methodbook
