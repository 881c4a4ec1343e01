#include "platform/gfx/PlaneGeometry.h"

#include "platform/text/Rounding.h"

#include <cmath>

namespace {

using real = long double;
constexpr real Epsilon = 1e-6L;
constexpr real FullTurn = 6.283185307179586477L;

// The determinant both segment routines start from.
real crossDenominator(QPoint p1, QPoint p2, QPoint p3, QPoint p4)
{
    return real(p1.x() - p2.x()) * (p4.y() - p3.y()) - real(p1.y() - p2.y()) * (p4.x() - p3.x());
}

real alongFirst(QPoint p1, QPoint p3, QPoint p4, real d)
{
    return (real(p4.y() - p3.y()) * (p1.x() - p3.x()) - real(p1.y() - p3.y()) * (p4.x() - p3.x())) / d;
}

real alongSecond(QPoint p1, QPoint p2, QPoint p3, real d)
{
    return (real(p1.x() - p2.x()) * (p1.y() - p3.y()) - real(p1.y() - p2.y()) * (p1.x() - p3.x())) / d;
}

int roundToInt(real value)
{
    return static_cast<int>(Round(static_cast<double>(value)));
}

}   // namespace

QPoint MakePoint(int x, int y)
{
    return {x, y};
}

bool PointsEqual(QPoint a, QPoint b)
{
    return a == b;
}

double PointDistance(double x1, double y1, double x2, double y2)
{
    const real dx = real(x1) - x2;
    const real dy = real(y1) - y2;
    return static_cast<double>(std::sqrt(dy * dy + dx * dx));
}

double IntPointDistance(int x1, int y1, int x2, int y2)
{
    // Squares in 64 bits: far points of large pictures must not wrap around.
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    return static_cast<double>(std::sqrt(static_cast<real>(dx * dx + dy * dy)));
}

double DistanceBetweenPoints(QPoint a, QPoint b)
{
    return IntPointDistance(a.x(), a.y(), b.x(), b.y());
}

double DirectionAngle(QPoint a, QPoint b)
{
    real angle = std::atan2(real(b.y()) - a.y(), real(b.x()) - a.x());
    if (angle < 0)
        angle += FullTurn;
    return static_cast<double>(angle);
}

double Factorial(int n)
{
    real product = 1;
    for (int i = 2; i <= n; ++i)
        product *= i;
    return static_cast<double>(product);
}

bool PointOnSegment(QPoint p, QPoint b, QPoint c)
{
    const real onLine = real(p.x()) * (b.y() - c.y()) + real(p.y()) * (c.x() - b.x()) +
                        (real(c.y()) * b.x() - real(c.x()) * b.y());
    if (std::fabs(onLine) >= Epsilon)
        return false;
    const auto strictlyBetween = [](int v, int e1, int e2) {
        return std::min(e1, e2) < v && v < std::max(e1, e2);
    };
    return strictlyBetween(p.x(), b.x(), c.x()) && strictlyBetween(p.y(), b.y(), c.y());
}

double PointToSegmentDistance(QPoint p, QPoint s, QPoint e, bool footAtEnds)
{
    const real se = DistanceBetweenPoints(s, e);
    // A segment of one point has no direction to measure from.
    if (se == 0)
        return -1;
    // The angles at S and E by the signs of exact integer dot products: a foot exactly at an end
    // must not depend on how square roots round.
    const auto dot = [](QPoint a, QPoint b, QPoint o) {
        return static_cast<long long>(a.x() - o.x()) * (b.x() - o.x()) +
               static_cast<long long>(a.y() - o.y()) * (b.y() - o.y());
    };
    const long long atS = dot(p, e, s);
    const long long atE = dot(p, s, e);
    if (footAtEnds ? (atS < 0 || atE < 0) : (atS <= 0 || atE <= 0))
        return -1;
    return static_cast<double>((real(p.x() - s.x()) * (e.y() - s.y()) - real(p.y() - s.y()) * (e.x() - s.x())) / se);
}

double PointToSegmentDistance(int px, int py, int sx, int sy, int ex, int ey)
{
    return PointToSegmentDistance(QPoint(px, py), QPoint(sx, sy), QPoint(ex, ey));
}

QPoint ProjectPointOnLine(QPoint a, QPoint b, QPoint p)
{
    if (a.x() == b.x())
        return {a.x(), p.y()};
    const real k = real(b.y() - a.y()) / (b.x() - a.x());
    const real h = a.y() - k * a.x();
    const real divisor = k * k + 1;
    return {roundToInt((p.x() - k * h + k * p.y()) / divisor), roundToInt((h + k * p.x() + k * k * p.y()) / divisor)};
}

bool SegmentsIntersect(QPoint p1, QPoint p2, QPoint p3, QPoint p4, bool excludeSharedEnds)
{
    if (excludeSharedEnds && (p1 == p3 || p1 == p4 || p2 == p3 || p2 == p4))
        return false;
    const real d = crossDenominator(p1, p2, p3, p4);
    if (std::fabs(d) < Epsilon)
        return PointOnSegment(p4, p1, p2) || PointOnSegment(p2, p3, p4);
    const real u = alongSecond(p1, p2, p3, d);
    const real t = alongFirst(p1, p3, p4, d);
    if (excludeSharedEnds)
        return 0 <= t && t <= 1 && 0 <= u && u <= 1;
    return 0 < t && t <= 1 && 0 < u && u <= 1;
}

QPoint SegmentIntersection(QPoint p1, QPoint p2, QPoint p3, QPoint p4)
{
    const real d = crossDenominator(p1, p2, p3, p4);
    QPoint result(0, 0);
    if (std::fabs(d) <= Epsilon) {
        if (PointOnSegment(p4, p1, p2))
            result = p4;
        if (PointOnSegment(p2, p3, p4))
            result = p2;
        return result;
    }
    const real t = alongFirst(p1, p3, p4, d);
    const real u = alongSecond(p1, p2, p3, d);
    if (0 <= t && t <= 1 && 0 <= u && u <= 1)
        result = {roundToInt(t * (p2.x() - p1.x()) + p1.x()), roundToInt(t * (p2.y() - p1.y()) + p1.y())};
    return result;
}
