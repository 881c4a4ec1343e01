/*
 * Measures and paints big operators: a sign with optional limits above and below it and an operand
 * to its right. Measuring starts with the sign's height, taken from the operand; the sign's width,
 * its stroke thicknesses and the element's midline follow from it. Painting reads the same
 * measures, sets the sign's centre on the midline and chooses between filled outline and simple
 * shapes by half that height. Subclasses supply only the sign's width and its two paintings. The
 * operand must be present, as it is used without a check, while either limit may be null.
 */
#include "shared/formula/ExprGroupOps.h"


#include <QPainter>
#include <QPolygon>
#include <algorithm>

// --- TExprGroupOp ---

TExprGroupOp::TExprGroupOp(TExprPtr operand, TExprPtr lower, TExprPtr upper)
    : TExprTwinParent(std::move(operand), std::move(lower), std::move(upper))
{
}

int TExprGroupOp::OperatorHeight() const
{
    if (IsInvalid(mbClass2)) {
        operatorHeight_ = CalcOperatorHeight();
        MarkValid(mbClass2);
    }
    return operatorHeight_;
}

// The cached width is derived from the height, so mbClass1 has to become invalid whenever mbClass2
// does; otherwise a sign of the new height would keep its old width.
int TExprGroupOp::OperatorWidth() const
{
    if (IsInvalid(mbClass1)) {
        operatorWidth_ = CalcOperatorWidth();
        MarkValid(mbClass1);
    }
    return operatorWidth_;
}

// Nested big operators share one sign size: an operand holding one lends its height.
int TExprGroupOp::CalcOperatorHeight() const
{
    const TExprClass* operand = Son();
    // A chain that shows brackets is skipped and measured as a whole. In any other chain the first
    // big operator decides and later ones are not looked at. The call recurses, so the innermost
    // operator found this way sets the size of those around it.
    if (const auto* chain = dynamic_cast<const TExprChain*>(operand); chain && !(chain->JoinFlags() & (8 | 16)))
        for (const TExprClass* e = chain->Son(); e; e = e->Next())
            if (const auto* inner = dynamic_cast<const TExprGroupOp*>(e))
                return inner->OperatorHeight();
    if (const auto* inner = dynamic_cast<const TExprGroupOp*>(operand))
        return inner->OperatorHeight();
    // The factor is above 2, so the sign reaches past the operand on both sides of the midline.
    // With 10 rows above, 9 below and a text height of 18 the largest value is 10, and 22.5 rounds
    // to the even 22. Half the text height keeps the sign from shrinking around a flat operand.
    return ExprRound(2.25 * std::max({operand->MidLineUp(), -operand->MidLineDn(), TextHeight() / 2}));
}

int TExprGroupOp::LimitSpaceBelow() const
{
    int space = Twin(1) ? Twin(1)->Height() : 2 * Hs();
    // Only a direct operand lends its limit's height; an operator inside a chain does not.
    // LimitSpaceAbove mirrors this for the upper limit.
    if (const auto* inner = dynamic_cast<const TExprGroupOp*>(Son()); inner && inner->Twin(1))
        space = std::max(space, inner->Twin(1)->Height());
    return space;
}

int TExprGroupOp::LimitSpaceAbove() const
{
    int space = Twin(2) ? Twin(2)->Height() : 2 * Hs();
    if (const auto* inner = dynamic_cast<const TExprGroupOp*>(Son()); inner && inner->Twin(2))
        space = std::max(space, inner->Twin(2)->Height());
    return space;
}

int TExprGroupOp::CalcWidth() const
{
    const int lower = Twin(1) ? Twin(1)->Width() : 0;
    const int upper = Twin(2) ? Twin(2)->Width() : 0;
    // Paint splits the 5 stroke widths into 2 left of the sign's column and 3 between it and the
    // operand, so both places must change together.
    return std::max({lower, upper, OperatorWidth()}) + Son()->Width() + 5 * Ws();
}

int TExprGroupOp::CalcHeight() const
{
    return LimitSpaceBelow() + OperatorHeight() + LimitSpaceAbove();
}

int TExprGroupOp::CalcMidLine(bool origin) const
{
    const int h = OperatorHeight();
    // The two halves and the midline row add up to the full height. For h = 22 they take 10 rows
    // below and 11 above, plus the midline itself; for h = 23 it is 11 and 11.
    return origin ? -LimitSpaceBelow() - (h - 1) / 2 : LimitSpaceAbove() + h / 2;
}

void TExprGroupOp::Paint(int x, int y) const
{
    const int h = OperatorHeight();
    const int m = std::max({Twin(1) ? Twin(1)->Width() : 0, Twin(2) ? Twin(2)->Width() : 0, OperatorWidth()});
    const int cy = y + MidLineUp();
    const int cx = x + m / 2 + 2 * Ws();
    if (const TExprClass* upper = Twin(2))
        upper->Draw(cx, cy - h / 2, 1, 2);
    if (const TExprClass* lower = Twin(1))
        lower->Draw(cx, cy + h / 2, 1, 0);
    // The division drops the remainder: h = 55 gives 27 and simple shapes, h = 56 gives 28 and the
    // outline.
    if (h / 2 < LargeHalfHeight)
        PaintSmallSign(cx, cy);
    else
        PaintLargeSign(cx, cy);
    Son()->Draw(x + m + 5 * Ws(), cy, 0, 1);
}

QPoint TExprGroupOp::SignPoint(int px, int py, int cx, int cy) const
{
    const double h = OperatorHeight();
    // Table units are 1/10000 of the sign's height with y pointing up, hence the minus. For h = 60
    // a y of 5000 lands 30 rows above the centre. Only x needs the resolution ratio.
    return QPoint(cx + ExprRound(px / 10000.0 * h * DpiRatio()), cy - ExprRound(py / 10000.0 * h));
}

QPainterPath TExprGroupOp::SignOutline(const QVector<TSignPoint>& table, int cx, int cy, int shiftX) const
{
    QVector<QPoint> points;
    points.reserve(table.size());
    for (const TSignPoint& p : table)
        points.append(SignPoint(p.x + shiftX, p.y, cx, cy));
    return BezierOutline(points);
}

int TExprGroupOp::IntegralWidth() const
{
    return ExprRound(0.2687 * OperatorHeight() * DpiRatio());
}

int TExprGroupOp::Thickness1() const
{
    // For h = 4 the product 0.4 rounds to 0; the lower bound keeps such a stroke visible.
    return std::max(1, ExprRound(0.1 * OperatorHeight()));
}

int TExprGroupOp::Thickness2() const
{
    return std::max(1, ExprRound(0.05 * OperatorHeight() * DpiRatio()));
}

int TExprGroupOp::Thickness3() const
{
    return std::max(1, ExprRound(0.1 * OperatorHeight() * DpiRatio()));
}

void TExprGroupOp::PaintLargeIntegral(int left, int top, int shiftX) const
{
    // The table's y runs from 5000 at the top row to -5000 at the bottom.
    const int h = OperatorHeight();
    QVector<QPoint> points;
    points.reserve(IntegralOutline.size());
    for (const TSignPoint& p : IntegralOutline)
        points.append(QPoint(left + ExprRound((p.x + shiftX) / 10000.0 * h * DpiRatio()),
                             top - ExprRound((p.y - 5000) / 10000.0 * h)));
    FillPath(BezierOutline(points));
}

void TExprGroupOp::PaintSmallIntegral(int left, int top) const
{
    const int h = OperatorHeight();
    // Setting the lowest bit makes the width odd, which leaves one middle column between two
    // halves of g columns: 16 becomes 17 with g = 8.
    const int i = IntegralWidth() | 1;
    const int g = i / 2;
    const int q = ExprRound(g * DpiRatio());
    const int t1 = Thickness1(), t2 = Thickness2();
    FillEllipse(left + g + 1, top, left + i, top + q);
    FillEllipse(left, top + h - q, left + g, top + h);
    // The stroke along the sign's axis, widening towards the upper hook on the right and the lower
    // hook on the left.
    const int xl = left + g - t2 / 2;
    const int xr = xl + t2 - 1;
    FillPolygon(QPolygon({QPoint(xl, top + q / 2), QPoint(xr + t1, top + q / 2), QPoint(xr, top + q + t1),
                          QPoint(xr, top + h - q / 2), QPoint(xl - t1, top + h - q / 2),
                          QPoint(xl, top + h - q - t1)}));
}

// --- TExprSumma ---

int TExprSumma::CalcOperatorWidth() const
{
    return ExprRound(0.739 * OperatorHeight() * DpiRatio());
}

void TExprSumma::PaintLargeSign(int cx, int cy) const
{
    FillPath(SignOutline(SumOutline, cx, cy));
}

void TExprSumma::PaintSmallSign(int cx, int cy) const
{
    const int h = OperatorHeight();
    const int w = OperatorWidth();
    // The corners are inclusive, hence the - 1: for h = 40 and cy = 100 the rows run from 80 to
    // 119.
    const int l = cx - w / 2, r = l + w - 1, t = cy - h / 2, b = t + h - 1;
    const int t1 = Thickness1(), t2 = Thickness2(), t3 = Thickness3();
    // Top bar and bottom bar with turned right ends, joined by two diagonals meeting at the middle.
    FillPolygon(QPolygon({QPoint(l, t), QPoint(r, t), QPoint(r, t + 2 * t1 - 1), QPoint(r - t2 + 1, t + 2 * t1 - 1),
                          QPoint(r - t2 + 1, t + t1), QPoint(l + t3, t + t1), QPoint(cx + 1, cy),
                          QPoint(l + t3, b - t1), QPoint(r - t2 + 1, b - t1), QPoint(r - t2 + 1, b - 2 * t1 + 1),
                          QPoint(r, b - 2 * t1 + 1), QPoint(r, b), QPoint(l, b), QPoint(l, b - t1),
                          QPoint(cx + 1 - t3, cy), QPoint(l, t + t1)}));
}

// --- TExprProd ---

int TExprProd::CalcOperatorWidth() const
{
    return ExprRound(0.8561 * OperatorHeight() * DpiRatio());
}

void TExprProd::PaintLargeSign(int cx, int cy) const
{
    FillPath(SignOutline(ProductOutline, cx, cy));
}

void TExprProd::PaintSmallSign(int cx, int cy) const
{
    const int h = OperatorHeight();
    const int w = OperatorWidth();
    const int l = cx - w / 2, r = l + w - 1, t = cy - h / 2, b = t + h - 1;
    // For h = 40 and a ratio of 1, t3 is 4: the left foot covers the columns l to l + 11 and its
    // leg l + 4 to l + 7.
    const int t2 = Thickness2(), t3 = Thickness3();
    // Top bar and two legs, each standing on a foot three legs wide.
    FillPolygon(QPolygon({QPoint(l, t), QPoint(r, t), QPoint(r, t + t2 - 1), QPoint(r - t3, t + t2 - 1),
                          QPoint(r - t3, b - t2 + 1), QPoint(r, b - t2 + 1), QPoint(r, b),
                          QPoint(r - 3 * t3 + 1, b), QPoint(r - 3 * t3 + 1, b - t2 + 1),
                          QPoint(r - 2 * t3 + 1, b - t2 + 1), QPoint(r - 2 * t3 + 1, t + t2),
                          QPoint(l + 2 * t3 - 1, t + t2), QPoint(l + 2 * t3 - 1, b - t2 + 1),
                          QPoint(l + 3 * t3 - 1, b - t2 + 1), QPoint(l + 3 * t3 - 1, b), QPoint(l, b),
                          QPoint(l, b - t2 + 1), QPoint(l + t3, b - t2 + 1), QPoint(l + t3, t + t2 - 1),
                          QPoint(l, t + t2 - 1)}));
}

// --- TExprCirc ---

int TExprCirc::CalcOperatorWidth() const
{
    return IntegralWidth();
}

void TExprCirc::PaintLargeSign(int cx, int cy) const
{
    const int h = OperatorHeight();
    // The integral's table counts x from the sign's left edge. Its width is 0.2687 h, so a shift
    // of -1343 units, half of that, centres it on cx. The ring's tables take the same shift.
    PaintLargeIntegral(cx, cy - h / 2, -1343);
    // The two circles in one path: filled, they leave the ring between them.
    QPainterPath ring = SignOutline(RingOuterOutline, cx, cy, -1343);
    ring.addPath(SignOutline(RingInnerOutline, cx, cy, -1343));
    FillPath(ring);
}

void TExprCirc::PaintSmallSign(int cx, int cy) const
{
    const int i = IntegralWidth() | 1;
    const int g = i / 2;
    const int q = ExprRound(g * DpiRatio());
    PaintSmallIntegral(cx - g, cy - OperatorHeight() / 2);
    Canvas()->setPen(QPen(Color(), 1, Qt::SolidLine));
    // Without a brush the ellipse is only an outline and the integral inside it stays visible.
    Canvas()->setBrush(Qt::NoBrush);
    Canvas()->drawEllipse(QRect(cx - g, cy - q, 2 * g, 2 * q));
}

// --- TExprIntegral ---

TExprIntegral::TExprIntegral(TExprPtr operand, TExprPtr lower, TExprPtr upper, int multiplicity)
    : TExprGroupOp(std::move(operand), std::move(lower), std::move(upper)), multiplicity_(multiplicity)
{
}

int TExprIntegral::CalcOperatorWidth() const
{
    const int i = IntegralWidth();
    if (multiplicity_ >= 1)
        return multiplicity_ * i + (multiplicity_ - 1) * Ws();
    // Three signs, the ellipsis and four gaps: one between the first two signs, two before the
    // ellipsis and one after it. PaintSigns places them by the same count.
    return 3 * i + 4 * Ws() + TextWidth(QString(QChar(0x2026)));
}

void TExprIntegral::PaintLargeSign(int cx, int cy) const
{
    PaintSigns(cx, cy, true);
}

void TExprIntegral::PaintSmallSign(int cx, int cy) const
{
    PaintSigns(cx, cy, false);
}

void TExprIntegral::PaintSigns(int cx, int cy, bool large) const
{
    const int h = OperatorHeight();
    const int i = IntegralWidth();
    const int left = cx - OperatorWidth() / 2;
    const int top = cy - h / 2;
    auto sign = [&](int signLeft) {
        if (large)
            PaintLargeIntegral(signLeft, top);
        else
            PaintSmallIntegral(signLeft, top);
    };
    if (multiplicity_ >= 1) {
        // For i = 16, Ws = 1 and three signs the left edges are 0, 17 and 34, and the last sign
        // ends at the operator width of 50.
        for (int k = 0; k < multiplicity_; ++k)
            sign(left + k * (i + Ws()));
        return;
    }
    sign(left);
    sign(left + i + Ws());
    Canvas()->setBackgroundMode(Qt::TransparentMode);
    TextOut(left + 2 * i + 3 * Ws(), top + h - TextHeight(), QString(QChar(0x2026)));
    sign(left + OperatorWidth() - i);
}
