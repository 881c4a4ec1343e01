#pragma once
// The outline geometry of the depot zones: the outline of a building's zone from the frontier
// points of its reachable street network, and the common part of two closed outlines.

#include <QPoint>
#include <QVector>

namespace brigadeplan {

// The frontier points ordered by their angle round their integer centre, each point once, with
// every vertex removed whose removal enlarges the area (notches), until none does.
QVector<QPoint> OutlineFromFrontier(const QVector<QPoint>& frontier);

// The common part of two outlines stored closed (the last point repeats the first), walked along
// the boundary from a vertex of one inside the other, switching outline at each crossing. R gets
// the common part, closed. False, with R as it was, when neither outline has a vertex inside the
// other, or when the walk does not close within a bound of its outlines' sizes.
bool IntersectOutlines(const QVector<QPoint>& a, const QVector<QPoint>& b, QVector<QPoint>& r);

// An outline without its closing point.
QVector<QPoint> OpenOutline(QVector<QPoint> outline);

}   // namespace brigadeplan
