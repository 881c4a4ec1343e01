#pragma once
// Plane geometry on integer points of a scheme picture (pixels, y growing downward), computed in
// extended precision. Angles are in radians.

#include <QPoint>

QPoint MakePoint(int x, int y);
bool PointsEqual(QPoint a, QPoint b);
double PointDistance(double x1, double y1, double x2, double y2);
double IntPointDistance(int x1, int y1, int x2, int y2);
double DistanceBetweenPoints(QPoint a, QPoint b);
// The angle of the vector from A to B in [0, 2π); 0 for coincident points.
double DirectionAngle(QPoint a, QPoint b);
// 1 × 2 × … × N; 1 for N below 1.
double Factorial(int n);

// P on the line through B and C and strictly inside the box of B and C on both axes (so never on
// a segment parallel to an axis, nor at an end).
bool PointOnSegment(QPoint p, QPoint b, QPoint c);
// The signed perpendicular distance of P from the segment S-E when its foot falls inside the
// segment (the triangle's angles at S and E are both acute; with FootAtEnds a right angle at an end
// also counts); -1 otherwise, and for S = E.
double PointToSegmentDistance(QPoint p, QPoint s, QPoint e, bool footAtEnds = false);
double PointToSegmentDistance(int px, int py, int sx, int sy, int ex, int ey);
// The foot of the perpendicular from P on the line through A and B, rounded half to even.
QPoint ProjectPointOnLine(QPoint a, QPoint b, QPoint p);
// Whether the segments P1-P2 and P3-P4 meet. Without ExcludeSharedEnds the meeting point must lie
// after the start of each segment (up to and with its end); with it segments sharing an end point
// never count, and other meetings count with both ends included.
bool SegmentsIntersect(QPoint p1, QPoint p2, QPoint p3, QPoint p4, bool excludeSharedEnds);
// Where the two segments meet; (0, 0) when they do not.
QPoint SegmentIntersection(QPoint p1, QPoint p2, QPoint p3, QPoint p4);
