#pragma once
// The boundary points of a plot's map sheet: a segment (LANDUSERIV) runs from point P1, placed at
// XLIST, YLIST of the sheet's picture, to point P2 at XLIST1, YLIST1. A point is one place on the
// picture, so placing it or typing its number into a segment carries its position to every end
// with that number.

#include <QPoint>
#include <optional>

class TDataSet;

namespace landuse {

enum class TSegmentEnd { Start, End };   // P1 or P2

// Puts point Number at Position on every segment of the list that starts or ends at it, each
// posted; the list's current segment is kept and its controls hear nothing meanwhile.
void PlaceBoundaryPoint(TDataSet& segments, int number, QPoint position);
// The position stored for point Number by the first segment in list order, other than the one
// numbered SkipNpoz, that starts (XLIST, YLIST) or ends (XLIST1, YLIST1) at it; none when no
// segment has that point or that segment stores no position for it.
std::optional<QPoint> StoredPointPosition(TDataSet& segments, int number, int skipNpoz);
// The number typed into an end of the current segment (a text that is no whole number is 0),
// posted; when it changed, that end takes the position another segment stores for the number, or
// none.
void EnterPointNumber(TDataSet& segments, TSegmentEnd end, const QString& text);

}   // namespace landuse
