/*
 * Supplies the shapes of stretched brackets and large operator signs as closed cubic Bezier
 * outlines. Brackets are computed from a kind, a height and the stroke units ws and hs, while the
 * signs are constant tables. Both use one layout: a start point, then groups of two control points
 * and an end point. BracketOutline produces such a list for a bracket and BezierOutline turns a
 * list of that layout into a painter path; BracketWidth must agree with the bracket geometry,
 * since right brackets are mirrored within that width.
 */
#include "shared/formula/ExprOutlines.h"

#include "shared/formula/ExprDraw.h"

#include <algorithm>

// Returns the full advance, blank columns included. Only the round bracket widens with height,
// because its bow is proportional to h; the others are fixed multiples of ws. An unknown kind
// takes no room, matching its empty outline.
int BracketWidth(int kind, int h, int ws)
{
    switch (kind) {
    case bkRound:
        // The first term must stay the same as s in LeftBracketOutline. The extra 2 * ws is the
        // gap between the bracket's tips and the content.
        return ExprRound(h * 0.191192) + 2 * ws;
    case bkSquare:
        return 5 * ws;
    case bkCurly:
        return 7 * ws;
    case bkBar:
        return 3 * ws;
    default:
        return 0;
    }
}

namespace {

// Appends the points in reverse order, each mirrored top to bottom within rows y .. y + h - 1.
void AppendMirroredReverse(QVector<QPoint>& points, int y, int h)
{
    // The start index is taken once, before anything is appended, so the loop visits just the
    // original points. With y = 10 and h = 20, row 10 maps to row 29 and back.
    for (qsizetype i = points.size() - 1; i >= 0; --i)
        points.append(QPoint(points[i].x(), 2 * y + h - 1 - points[i].y()));
}

// Point lists hold 3n + 1 entries, as BezierOutline needs. The shapes keep hs rows free at top and
// bottom, running from y + hs to y + h - hs - 1. An unknown kind gives an empty list.
QVector<QPoint> LeftBracketOutline(int kind, int x, int y, int h, int ws, int hs)
{
    QVector<QPoint> p;
    switch (kind) {
    case bkRound: {
        const int s = ExprRound(h * 0.191192);
        const int inner = ExprRound(h * 0.156491);
        const int innerRise = ExprRound(h * 0.294316);
        const int outerRise = ExprRound(h * 0.273051);
        // Two curves between the same tips: down the inner side, then back up the outer side. A
        // cubic whose two controls share an x goes three quarters of the way to it, so the stroke
        // is thickest in the middle, at about 0.75 * (s - inner), or 2.6 units for h = 100 before
        // rounding.
        p = {{x + s, y + hs},
             {x + s - inner, y + hs + innerRise},
             {x + s - inner, y + h - hs - innerRise - 1},
             {x + s, y + h - hs - 1},
             {x, y + h - hs - outerRise - 1},
             {x, y + hs + outerRise},
             {x + s, y + hs}};
        break;
    }
    case bkSquare:
        // Repeated points put the controls on the ends of a segment, which makes it straight. Only
        // the last group bends, rounding the inner corner between arm and stem.
        p = {{x + ws, y + hs},          {x + ws, y + hs},          {x + 5 * ws - 1, y + hs},
             {x + 5 * ws - 1, y + hs},  {x + 5 * ws - 1, y + hs},  {x + 5 * ws - 1, y + 2 * hs - 1},
             {x + 5 * ws - 1, y + 2 * hs - 1}, {x + 3 * ws + 2, y + 2 * hs - 1},
             {x + 3 * ws - 1, y + 2 * hs - 2}, {x + 3 * ws - 1, y + 3 * hs - 1},
             {x + 3 * ws - 1, y + 3 * hs - 1}};
        // The half list has 3k + 2 points: its last entry is the first control of the segment that
        // crosses the middle, and its mirror image is the second. Here 11 points become 22, a
        // start and seven curves. Adding or removing a single point would shift the grouping of
        // what follows.
        AppendMirroredReverse(p, y, h);
        break;
    case bkCurly: {
        // Places the waist so that the pointed tip is hs rows thick and centred. With y = 0, h =
        // 62 and hs = 2, b is 21, the tip's upper edge is row b + 5 * hs - 1 = 30 and its mirror
        // is row 31.
        const int b = (h - 11 * hs) / 2 + y + 1;
        p = {{x + ws, b + 5 * hs - 1},          {x + 2 * ws - 1, b + 5 * hs - 1},
             {x + 3 * ws, b + 4 * hs - 2},      {x + 3 * ws, b + 3 * hs - 1},
             {x + 3 * ws, b + 3 * hs - 1},      {x + 3 * ws, y + 3 * hs - 1},
             {x + 3 * ws, y + 3 * hs - 1},      {x + 3 * ws, y + hs},
             {x + 4 * ws, y + hs},              {x + 7 * ws - 1, y + hs},
             {x + 7 * ws - 1, y + hs},          {x + 7 * ws - 1, y + 2 * hs - 1},
             {x + 7 * ws - 1, y + 2 * hs - 1},  {x + 5 * ws - 1, y + 2 * hs - 1},
             {x + 5 * ws - 1, y + 2 * hs - 1},  {x + 5 * ws - 1, y + 3 * hs - 1},
             {x + 5 * ws - 1, y + 3 * hs - 1},  {x + 5 * ws - 1, b + 3 * hs - 1},
             {x + 5 * ws - 1, b + 3 * hs - 1},  {x + 5 * ws - 1, b + 3 * hs - 2},
             {x + 5 * ws - 2, b + 5 * hs - 1},  {x + 3 * ws - 1, b + 5 * hs - 1},
             {x + 3 * ws - 1, b + 5 * hs - 1}};
        AppendMirroredReverse(p, y, h);
        break;
    }
    case bkBar:
        // The bar fills columns ws to 2 * ws - 1 of its 3 * ws, leaving ws blank on both sides, so
        // its left and right forms coincide.
        p = {{x + ws, y + hs}, {x + ws, y + hs}, {x + 2 * ws - 1, y + hs}, {x + 2 * ws - 1, y + hs},
             {x + 2 * ws - 1, y + hs}};
        AppendMirroredReverse(p, y, h);
        break;
    default:
        break;
    }
    return p;
}

}   // namespace

QVector<QPoint> BracketOutline(int kind, bool right, int x, int y, int h, int ws, int hs)
{
    if (!right)
        return LeftBracketOutline(kind, x, y, h, ws, hs);
    // A right bracket is the left one mirrored within its own width.
    const int width = BracketWidth(kind, h, ws);
    // Built at x = 0 so that the mirroring below works on offsets within the bracket. For a square
    // bracket with ws = 2 the width is 10, and columns 2 to 9 become 7 to 0, turning the arms
    // towards the content on the left.
    QVector<QPoint> p = LeftBracketOutline(kind, 0, y, h, ws, hs);
    for (QPoint& point : p)
        point.setX(x + width - 1 - point.x());
    return p;
}

// Expects a start point followed by triples; one or two points left over at the end are ignored.
// An empty list gives an empty path.
QPainterPath BezierOutline(const QVector<QPoint>& points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points[0]);
    for (qsizetype i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    // Draws the last edge when the list does not return to its start, as with the outer edge of a
    // square bracket.
    path.closeSubpath();
    return path;
}

// Sum: lower right serif, bottom bar, thin lower diagonal, thick upper diagonal, top bar with its
// right serif, back along the outer edges.
const QVector<TSignPoint> SumOutline = {
    {3695, -2777},
    {3695, -2777}, {3480, -2734}, {3480, -2734},
    {3297, -3475}, {3050, -3776}, {2560, -4180},
    {2200, -4480}, {1800, -4560}, {1200, -4560},
    {1200, -4560}, {-2900, -4560}, {-2900, -4560},
    {-2900, -4560}, {700, 0}, {700, 0},
    {700, 0}, {-2200, 4620}, {-2200, 4620},
    {-2200, 4620}, {2300, 4620}, {2300, 4620},
    {2850, 4500}, {3150, 3900}, {3260, 3180},
    {3260, 3180}, {3450, 3150}, {3450, 3150},
    {3420, 3900}, {3380, 4500}, {3350, 5000},
    {3350, 5000}, {-3500, 5000}, {-3500, 5000},
    {-3500, 5000}, {-175, -541}, {-175, -541},
    {-175, -541}, {-3695, -4930}, {-3695, -4930},
    {-3695, -4930}, {-3695, -5000}, {-3695, -5000},
    {-3695, -5000}, {3450, -5000}, {3450, -5000},
    {3550, -4300}, {3650, -3500}, {3695, -2777},
};

// Product: right leg with its foot, top bar, left leg with its foot, inner edges.
const QVector<TSignPoint> ProductOutline = {
    {2132, -3958},
    {2132, -4560}, {1896, -4796}, {1262, -4796},
    {1262, -4796}, {1262, -5000}, {1262, -5000},
    {1262, -5000}, {4002, -5000}, {4002, -5000},
    {4002, -5000}, {4002, -4796}, {4002, -4796},
    {3368, -4796}, {3132, -4560}, {3132, -3958},
    {3132, -3958}, {3132, 4000}, {3132, 4000},
    {3132, 4250}, {3300, 4400}, {3600, 4400},
    {3600, 4400}, {4280, 4400}, {4280, 4400},
    {4280, 4400}, {4280, 5000}, {4280, 5000},
    {4280, 5000}, {0, 5000}, {0, 5000},
    {0, 5000}, {-4280, 5000}, {-4280, 5000},
    {-4280, 5000}, {-4280, 4400}, {-4280, 4400},
    {-4280, 4400}, {-3600, 4400}, {-3600, 4400},
    {-3300, 4400}, {-3132, 4250}, {-3132, 4000},
    {-3132, 4000}, {-3132, -3958}, {-3132, -3958},
    {-3132, -4560}, {-3368, -4796}, {-4002, -4796},
    {-4002, -4796}, {-4002, -5000}, {-4002, -5000},
    {-4002, -5000}, {-1262, -5000}, {-1262, -5000},
    {-1262, -5000}, {-1262, -4796}, {-1262, -4796},
    {-1896, -4796}, {-2132, -4560}, {-2132, -3958},
    {-2132, -3958}, {-2132, 4000}, {-2132, 4000},
    {-2132, 4250}, {-2000, 4400}, {-1800, 4400},
    {-1800, 4400}, {1800, 4400}, {1800, 4400},
    {2000, 4400}, {2132, 4250}, {2132, 4000},
    {2132, 4000}, {2132, -3958}, {2132, -3958},
};

// Integral: down the stem's left edge, round the lower hook, up the right edge; then the same turned
// by half a revolution about (1343, 0) for the upper hook.
const QVector<TSignPoint> IntegralOutline = {
    {960, 355},
    {960, -259}, {979, -969}, {1017, -1756},
    {1065, -2630}, {1090, -3500}, {1000, -4150},
    {930, -4650}, {700, -4960}, {380, -4960},
    {150, -4960}, {0, -4820}, {0, -4640},
    {0, -4450}, {140, -4330}, {320, -4330},
    {480, -4330}, {560, -4440}, {600, -4560},
    {640, -4680}, {690, -4720}, {760, -4720},
    {1050, -4720}, {1400, -4100}, {1560, -3000},
    {1680, -2200}, {1726, -1200}, {1726, -355},
    {1726, 259}, {1707, 969}, {1669, 1756},
    {1621, 2630}, {1596, 3500}, {1686, 4150},
    {1756, 4650}, {1986, 4960}, {2306, 4960},
    {2536, 4960}, {2686, 4820}, {2686, 4640},
    {2686, 4450}, {2546, 4330}, {2366, 4330},
    {2206, 4330}, {2126, 4440}, {2086, 4560},
    {2046, 4680}, {1996, 4720}, {1926, 4720},
    {1486, 4720}, {960, 2500}, {960, 355},
};

// A circle of radius 1343 about (1343, 0) in four quarter curves. It shares its centre and its
// horizontal extent, 0 to 2686, with the integral sign, so the two line up without an offset.
const QVector<TSignPoint> RingOuterOutline = {
    {1343, 1343}, {604, 1343}, {0, 739}, {0, 0}, {0, -739}, {604, -1343}, {1343, -1343},
    {2082, -1343}, {2686, -739}, {2686, 0}, {2686, 739}, {2082, 1343}, {1343, 1343},
};

// Radius 1037 about the same centre, leaving a band 306 wide. It runs in the same direction as the
// outer circle, so in a shared path the hole appears with odd-even filling but not with winding
// filling.
const QVector<TSignPoint> RingInnerOutline = {
    {1343, 1037}, {757, 1037}, {306, 568}, {306, 0}, {306, -568}, {757, -1037}, {1343, -1037},
    {1928, -1037}, {2380, -568}, {2380, 0}, {2380, 568}, {1928, 1037}, {1343, 1037},
};
