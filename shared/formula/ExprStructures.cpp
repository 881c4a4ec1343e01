/*
 * Lays out and paints the formula elements that arrange children: marks above an expression, line
 * stacks, matrices and brace systems. Sizes are computed from the measures the children report,
 * and Paint repeats the same arithmetic to place them, so a changed size formula needs the
 * matching change in Paint. Draw takes an anchor point and two alignment codes: 0, 1 or 2 for
 * left, centre or right, then 0 for the top edge or 1 for the middle line.
 */
#include "shared/formula/ExprStructures.h"

#include "shared/formula/ExprOutlines.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

// --- TExprCap ---

TExprCap::TExprCap(TExprPtr content, int kind, int count)
    : TExprParent(std::move(content)), kind_(kind), count_(count)
{
}

int TExprCap::MarkWidth() const
{
    // Dots are 2Ws wide with 2Ws between them, so three take (4 * 3 - 2) = 10Ws. Stretched marks
    // return 0, as their span follows the content.
    switch (kind_) {
    case ckDots:
        return (4 * count_ - 2) * Ws();
    case ckHat:
        return TextWidth(QStringLiteral("^"));
    case ckTilde:
        return TextWidth(QStringLiteral("~"));
    default:
        return 0;
    }
}

int TExprCap::MarkHeight() const
{
    switch (kind_) {
    case ckDots:
        return 5 * Hs();
    case ckArrow:
    case ckTilde:
        return 6 * Hs();
    case ckHat:
        return 11 * Hs();
    default:
        return 4 * Hs();
    }
}

// Signs and commas report unlimited room above; a mark still sits within the content's own rows.
int TExprCap::ContentSpaceAbove() const
{
    return std::min(Son()->FreeSpaceAbove(), Son()->Height());
}

int TExprCap::Extra() const
{
    // Only the rows the mark lacks are added: with Hs = 1 a bar needs 4, so content with 3 free
    // rows grows by 1 and content with 9 stays as it is.
    return std::max(0, MarkHeight() - ContentSpaceAbove());
}

int TExprCap::MarkCentre() const
{
    // The slanted top runs from SlantLeft to Width + SlantRight: width 10 with slants 2 and 4 has
    // its centre at column 8, not 5.
    return (Son()->SlantLeft() + Son()->Width() + Son()->SlantRight()) / 2;
}

int TExprCap::ContentShift() const
{
    if (Stretched())
        return std::max(0, -Son()->SlantLeft());
    return std::max(0, MarkWidth() / 2 - MarkCentre());
}

int TExprCap::CalcWidth() const
{
    const TExprClass* e = Son();
    if (Stretched())
        return e->Width() + std::max(0, -e->SlantLeft()) + (e->SlantRight() >= 1 ? e->SlantRight() : 0);
    // Each side of the centre takes the larger of content and half mark. Content 6 wide with
    // centre 3 under a mark 10 wide gives 5 + 5 = 10, and ContentShift returns the matching 2.
    const int mid = MarkCentre();
    const int half = MarkWidth() / 2;
    return std::max(mid, half) + std::max(e->Width() - mid, half);
}

int TExprCap::CalcHeight() const
{
    return Son()->Height() + Extra();
}

int TExprCap::CalcMidLine(bool origin) const
{
    return origin ? Son()->MidLineDn() : Son()->MidLineUp() + Extra();
}

int TExprCap::CalcSuperscriptX() const
{
    return Width() == Son()->Width() ? Son()->SuperscriptX() : Width();
}

int TExprCap::CalcSuperscriptBottom() const
{
    return Son()->SuperscriptBottom() + Extra();
}

int TExprCap::CalcSubscriptX() const
{
    return ContentShift() + Son()->SubscriptX();
}

int TExprCap::CalcFreeSpaceAbove() const
{
    return std::max(0, Son()->FreeSpaceAbove() - MarkHeight());
}

void TExprCap::Paint(int x, int y) const
{
    const int ws = Ws(), hs = Hs();
    const int shift = ContentShift();
    const int extra = Extra();
    Son()->Draw(x + shift, y + extra, 0, 0);
    SetPenAndBrush();
    Canvas()->setBackgroundMode(Qt::TransparentMode);
    // Reference row for the marks, one Hs above the row where the content's free space ends.
    const int b = y + extra + ContentSpaceAbove() - hs;
    const int t = x + std::max(0, Son()->SlantLeft());
    const int u = x + Width() + std::min(0, Son()->SlantRight());
    const int a = x + shift + MarkCentre() - MarkWidth() / 2;
    switch (kind_) {
    case ckDots:
        for (int k = 0; k < count_; ++k)
            FillEllipse(a + 4 * ws * k, b - 3 * hs, a + 4 * ws * k + 2 * ws, b - hs);
        break;
    case ckArrow: {
        const int b2 = b - 3 * hs;
        const int w = u - 2 * hs;
        QPolygon arrow({QPoint(t, b2), QPoint(w, b2), QPoint(w, b2 - hs)});
        // The tip takes one point for an odd Hs and two for an even one, to stay symmetric about
        // the shaft: row b2 for Hs = 1, rows b2 and b2 + 1 for Hs = 2.
        if (hs & 1) {
            arrow << QPoint(u - 1, b2 + hs / 2);
        } else {
            arrow << QPoint(u - 1, b2 + hs / 2 - 1) << QPoint(u - 1, b2 + hs / 2);
        }
        arrow << QPoint(w, b2 + 2 * hs - 1) << QPoint(w, b2 + hs - 1) << QPoint(t, b2 + hs - 1);
        FillPolygon(arrow);
        break;
    }
    case ckHat:
        TextOut(a, b - ExprRound(15 * V()), QStringLiteral("^"));
        break;
    case ckTilde:
        TextOut(a, b - ExprRound(18.5 * V()), QStringLiteral("~"));
        break;
    default:
        FillBox(t, b - 2 * hs, u, b - hs);
        break;
    }
}

// --- TExprStand ---

int TExprStand::CalcWidth() const
{
    int width = 0;
    for (const TExprClass* line = Son(); line; line = line->Next())
        width = std::max(width, line->Width());
    return width;
}

int TExprStand::CalcHeight() const
{
    int height = 0;
    for (const TExprClass* line = Son(); line; line = line->Next())
        height += line->Height();
    return height;
}

void TExprStand::Paint(int x, int y) const
{
    for (const TExprClass* line = Son(); line; line = line->Next()) {
        if (alignment_ == 1)
            line->Draw(x + Width() / 2, y, 1, 0);
        else if (alignment_ == 2)
            line->Draw(x + Width(), y, 2, 0);
        else
            line->Draw(x, y, 0, 0);
        y += line->Height();
    }
}

// --- TExprMatrix ---

void TExprMatrix::CellSize() const
{
    if (!IsInvalid(mbClass1))
        return;
    int width = 0, ascent = 0, descent = 0;
    // The part down to and including the middle line and the part below it are maximised
    // separately, so a cell can be higher than its tallest child: heights 11 and 12 with MidLineUp
    // 5 and 2 give 6 + 9 = 15.
    for (const TExprClass* cell = Son(); cell; cell = cell->Next()) {
        width = std::max(width, cell->Width());
        ascent = std::max(ascent, cell->MidLineUp() + 1);
        descent = std::max(descent, cell->Height() - cell->MidLineUp() - 1);
    }
    cellWidth_ = width;
    cellHeight_ = ascent + descent;
    MarkValid(mbClass1);
}

int TExprMatrix::CalcWidth() const
{
    CellSize();
    // Leaves 2Ws at both outer edges and 6Ws between columns: two columns need 2 + 6 + 2 = 10Ws.
    return cellWidth_ * columns_ + (6 * columns_ - 2) * Ws();
}

int TExprMatrix::CalcHeight() const
{
    CellSize();
    return cellHeight_ * rows_;
}

void TExprMatrix::Paint(int x, int y) const
{
    CellSize();
    const TExprClass* cell = Son();
    for (int row = 0; row < rows_ && cell; ++row) {
        const int middle = y + cellHeight_ / 2 + row * cellHeight_;
        int cx = x + 2 * Ws() + cellWidth_ / 2;
        for (int column = 0; column < columns_ && cell; ++column, cell = cell->Next()) {
            cell->Draw(cx, middle, 1, 1);
            cx += cellWidth_ + 6 * Ws();
        }
    }
}

// --- TExprCase ---

int TExprCase::CalcWidth() const
{
    int values = 0, conditions = 0;
    bool isValue = true;
    for (const TExprClass* item = Son(); item; item = item->Next(), isValue = !isValue) {
        int& widest = isValue ? values : conditions;
        widest = std::max(widest, item->Width());
    }
    // Of the 18Ws, 7 hold the brace and its gap; the other 11 keep the widest value apart from the
    // widest condition, which Paint aligns to the right edge.
    return values + 18 * Ws() + conditions;
}

int TExprCase::CalcHeight() const
{
    int height = 0;
    for (const TExprClass* value = Son(); value && value->Next(); value = value->Next()->Next()) {
        const TExprClass* condition = value->Next();
        height += std::max(value->MidLineUp(), condition->MidLineUp())
            + std::max(-value->MidLineDn(), -condition->MidLineDn());
        if (condition->Next())
            height += 2 * Hs();
    }
    return (height & 1) ? height : height + 1;
}

void TExprCase::Paint(int x, int y) const
{
    FillPath(BezierOutline(BracketOutline(bkCurly, false, x, y, Height(), Ws(), Hs())));
    for (const TExprClass* value = Son(); value && value->Next(); value = value->Next()->Next()) {
        const TExprClass* condition = value->Next();
        // Moves y to the middle line shared by the pair; after drawing, y passes the deeper lower
        // part and the 2Hs gap, in step with CalcHeight.
        y += std::max(value->MidLineUp(), condition->MidLineUp());
        value->Draw(x + 7 * Ws(), y, 0, 1);
        condition->Draw(x + Width(), y, 2, 1);
        y += std::max(-value->MidLineDn(), -condition->MidLineDn()) + 2 * Hs();
    }
}
