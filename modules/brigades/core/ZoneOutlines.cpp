/*
 * Shapes zone outlines from points and intersects them. OutlineFromFrontier sorts loose points
 * round their centre and smooths out notches. IntersectOutlines copies two outlines into rings of
 * linked vertices, finds a starting vertex of one inside the other, and walks the boundary,
 * inserting crossings and changing rings until it returns to a point it has already passed.
 * OpenOutline removes the closing point that the rings do not want.
 */
#include "modules/brigades/core/ZoneOutlines.h"

#include "modules/brigades/core/PlanObjects.h"

#include "platform/gfx/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace brigadeplan {

QVector<QPoint> OpenOutline(QVector<QPoint> outline)
{
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.removeLast();
    return outline;
}

QVector<QPoint> OutlineFromFrontier(const QVector<QPoint>& frontier)
{
    // Returning early also keeps the centre's division away from a zero count.
    if (frontier.isEmpty())
        return {};
    long long sx = 0;
    long long sy = 0;
    for (const QPoint p : frontier) {
        sx += p.x();
        sy += p.y();
    }
    const long long cx = sx / frontier.size();
    const long long cy = sy / frontier.size();
    struct TAngled
    {
        QPoint P;
        double Angle;
    };
    std::vector<TAngled> points;
    for (const QPoint p : frontier)
        points.push_back({p, std::atan2(double(p.y() - cy), double(p.x() - cx))});
    // Angles from atan2 run from -pi to pi. Points at equal angles keep their frontier order, as
    // the sort is stable.
    std::stable_sort(points.begin(), points.end(), [](const TAngled& a, const TAngled& b) { return a.Angle < b.Angle; });
    QVector<QPoint> outline;
    for (const TAngled& p : points)
        if (!outline.contains(p.P))
            outline.append(p.P);

    // Each pass drops the one vertex whose removal gains the most area. A square of side 10 dented
    // to (5, 2) from its edge at y = 0 encloses 90; without that vertex it is 100, so the vertex
    // goes. The strict comparison and the shrinking list make the loop end. The result is open,
    // its first point not repeated.
    for (;;) {
        const double area = OutlineArea(outline);
        int worst = -1;
        double largest = area;
        for (int i = 0; i < outline.size(); ++i) {
            QVector<QPoint> without = outline;
            without.remove(i);
            const double a = OutlineArea(without);
            if (a > largest) {
                largest = a;
                worst = i;
            }
        }
        if (worst < 0)
            break;
        outline.remove(worst);
    }
    return outline;
}

namespace {

constexpr double FullTurn = 2 * std::numbers::pi;

// A closed outline as a ring of linked vertices into which crossings are inserted.
struct TRing
{
    std::vector<QPoint> Pt;
    std::vector<int> Next;
    std::vector<int> Prev;

    explicit TRing(const QVector<QPoint>& closed)
    {
        const QVector<QPoint> open = OpenOutline(closed);
        const int n = static_cast<int>(open.size());
        for (int i = 0; i < n; ++i) {
            Pt.push_back(open[i]);
            Next.push_back((i + 1) % n);
            Prev.push_back((i + n - 1) % n);
        }
    }
    int Size() const { return static_cast<int>(Pt.size()); }
    // The new vertex is stored at the end and only the links place it in the ring, so indices
    // already held by the walk stay valid. Inserting before 0 in a ring of four gives index 4,
    // between 3 and 0.
    int InsertBefore(int at, QPoint p)
    {
        const int index = Size();
        const int before = Prev[at];
        Pt.push_back(p);
        Next.push_back(at);
        Prev.push_back(before);
        Next[before] = index;
        Prev[at] = index;
        return index;
    }
    // Whether P lies inside: a vertex equal to P counts as inside; otherwise the even-odd rule on a
    // ray along the x axis, each edge taken with its lower end and without its upper one, so that a
    // ray through a vertex crosses the boundary once, not twice.
    bool Contains(QPoint p) const
    {
        bool inside = false;
        for (int w = 0; w < Size(); ++w) {
            const QPoint a = Pt[w];
            const QPoint b = Pt[Next[w]];
            if (a == p)
                return true;
            // Both ends of a horizontal edge are on the same side, so it is skipped and the
            // division below never meets a zero height.
            if ((a.y() > p.y()) != (b.y() > p.y())) {
                const double x = a.x() + double(b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y());
                if (p.x() < x)
                    inside = !inside;
            }
        }
        return inside;
    }
};

// The decrease from one direction to the other, above zero and up to a full turn, for angles taken
// from the same single turn. Equal directions give a full turn, not zero.
double turn(double from, double to)
{
    return from > to ? from - to : from - to + FullTurn;
}

}   // namespace

bool IntersectOutlines(const QVector<QPoint>& a, const QVector<QPoint>& b, QVector<QPoint>& r)
{
    TRing ringA(a);
    TRing ringB(b);
    if (ringA.Size() < 2 || ringB.Size() < 2)
        return false;
    TRing* cur = &ringA;
    TRing* other = &ringB;
    int current = -1;
    // The walk has to start on the common boundary: first a vertex of A inside B is sought, then,
    // with the roles swapped, one of B inside A.
    for (int v = 0; v < ringA.Size() && current < 0; ++v)
        if (ringB.Contains(ringA.Pt[v]))
            current = v;
    if (current < 0) {
        std::swap(cur, other);
        for (int v = 0; v < ringB.Size() && current < 0; ++v)
            if (ringA.Contains(ringB.Pt[v]))
                current = v;
    }
    if (current < 0)
        return false;

    QVector<QPoint> out;
    bool closed = false;
    const auto append = [&](QPoint p) {
        out.append(p);
        closed = out.size() > 1 && p == out.front();
    };
    // Position on the other ring: searches start there and go round once. After a match it is the
    // shared vertex or the start of the crossed edge.
    int cursor = 0;
    // Every crossing adds a vertex; a walk longer than all vertices may give is not closing.
    const long long bound = 4LL * (ringA.Size() + 1) * (ringB.Size() + 1) + 16;
    for (long long step = 0; !closed; ++step) {
        if (step > bound)
            return false;
        bool onOther = false;
        for (int k = 0, c = cursor; k < other->Size(); ++k, c = other->Next[c])
            if (other->Pt[c] == cur->Pt[current]) {
                cursor = c;
                onOther = true;
                break;
            }
        // Not a shared vertex, so the stretch just walked is tested for a crossing; at the first
        // point there is no stretch yet.
        if (!onOther && !out.isEmpty()) {
            for (int k = 0, c = cursor; k < other->Size(); ++k, c = other->Next[c])
                if (SegmentsIntersect(out.back(), cur->Pt[current], other->Pt[c], other->Pt[other->Next[c]], false)) {
                    cursor = c;
                    const QPoint x = SegmentIntersection(out.back(), cur->Pt[current], other->Pt[c], other->Pt[other->Next[c]]);
                    // The crossing goes in ahead of the vertex being approached and becomes the
                    // current one, so that vertex is still next on this ring.
                    if (x != cur->Pt[current])
                        current = cur->InsertBefore(current, x);
                    onOther = true;
                    break;
                }
        }
        if (!onOther) {
            append(cur->Pt[current]);
        } else {
            // Meeting an earlier point other than the first means the walk is circling. The tail
            // after that point is cut off and the outline closed to its start; a return to the
            // first point is handled by append.
            const int at = out.indexOf(cur->Pt[current]);
            if (at > 0) {
                out.resize(at + 1);
                append(out.front());
                closed = true;
                break;
            }
            append(cur->Pt[current]);
            if (closed)
                break;
            const QPoint successor = cur->Pt[cur->Next[current]];
            bool successorOnOther = false;
            for (int k = 0, c = cursor; k < other->Size(); ++k, c = other->Next[c])
                if (other->Pt[c] == successor) {
                    successorOnOther = true;
                    break;
                }
            // If the successor is a vertex of the other ring too, the walk stays on its ring
            // without comparing directions.
            if (!successorOnOther) {
                // The direction the walk came from; at the first point, the edge of its own outline
                // that leads into it.
                const double l = out.size() > 1 ? DirectionAngle(out[out.size() - 2], out.back())
                                                : DirectionAngle(cur->Pt[cur->Prev[current]], cur->Pt[current]);
                const double m = DirectionAngle(cur->Pt[current], successor);
                const double h = DirectionAngle(other->Pt[cursor], other->Pt[other->Next[cursor]]);
                // The edge with the smaller turn wins. Going straight on counts as a full turn:
                // with l and m both 1 and h 0.25, 6.28 exceeds 0.75 and the walk changes rings.
                if (turn(l, m) > turn(l, h)) {
                    // Each index is valid only in its own ring, so indices and rings are exchanged
                    // together. The step below then leads to the end of the crossed edge.
                    const int old = current;
                    current = cursor;
                    cursor = old;
                    std::swap(cur, other);
                }
            }
        }
        current = cur->Next[current];
    }
    r = out;
    return true;
}

}   // namespace brigadeplan
