#pragma once
// Filled outlines of formula signs, as point lists of Bezier paths: the first point, then three points
// (two control points and the end) per segment; straight edges repeat their points.

#include <QPainterPath>
#include <QPoint>
#include <QVector>

// Bracket kinds of bracketed elements.
enum TBracketKind { bkNone = 0, bkRound = 1, bkSquare = 2, bkCurly = 3, bkBar = 4 };

// The width a bracket of the kind adds on its side of content h pixels high.
int BracketWidth(int kind, int h, int ws);
// The outline of a left (or right) bracket of the kind whose box starts at column x, for the element
// rows y .. y + h - 1.
QVector<QPoint> BracketOutline(int kind, bool right, int x, int y, int h, int ws, int hs);
// A closed path through the points of a Bezier point list.
QPainterPath BezierOutline(const QVector<QPoint>& points);

// Point tables of the large operator signs, in ten-thousandths of the operator height with y upwards.
struct TSignPoint
{
    short x, y;
};
extern const QVector<TSignPoint> SumOutline;        // 49 points around the sign's centre
extern const QVector<TSignPoint> ProductOutline;    // 76 points around the sign's centre
extern const QVector<TSignPoint> IntegralOutline;   // 52 points, x from the sign's left edge, y from -5000 to 5000
extern const QVector<TSignPoint> RingOuterOutline;  // 13 points each, circles around (1343, 0)
extern const QVector<TSignPoint> RingInnerOutline;
