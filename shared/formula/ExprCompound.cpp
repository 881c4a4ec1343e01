/*
 * Measures and paints the formula elements that are built from other elements. Each class works
 * out its width, height and middle line from the sizes of its children plus gaps counted in Ws()
 * across and Hs() down, and its Paint places the children by matching sums. A gap changed in Paint
 * therefore has to change in the Calc methods too, or neighbours overlap. CalcMidLine(false) gives
 * the distance from the top to the middle line, CalcMidLine(true) the distance to the bottom as a
 * negative number.
 */
#include "shared/formula/ExprCompound.h"

#include "shared/formula/ExprOutlines.h"
#include "shared/formula/ExprSymbols.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>

// --- TExprRatio ---

int TExprRatio::CalcWidth() const
{
    // The bar keeps 3 Ws clear at either end and reaches about one Ws past the wider child on both
    // sides, which makes 8 Ws.
    return std::max(Son()->Width(), Son2()->Width()) + 8 * Ws();
}

int TExprRatio::CalcHeight() const
{
    return Son()->Height() + 3 * Hs() + Son2()->Height();
}

int TExprRatio::CalcMidLine(bool origin) const
{
    return origin ? -Son2()->Height() - Hs() - Hs() / 2 : Son()->Height() + Hs() + Hs() / 2;
}

void TExprRatio::Paint(int x, int y) const
{
    const int middle = y + MidLineUp();
    const int centre = x + Width() / 2;
    Son()->Draw(centre, middle - Hs() - Hs() / 2, 1, 2);
    Son2()->Draw(centre, middle + Hs() + Hs() / 2, 1, 0);
    // FillBox leaves out its end row, so the odd row is added back to make the bar exactly Hs
    // thick: with Hs = 3 it runs from middle - 1 up to middle + 2.
    FillBox(x + 3 * Ws(), middle - Hs() / 2, x + Width() - 3 * Ws() + 1, middle + Hs() / 2 + (Hs() & 1));
}

// --- TExprRoot ---

int TExprRoot::DegreeShiftX() const
{
    // The degree has 5 Ws of room over the hook of the sign, and only the excess pushes the sign
    // right. With Ws = 1 a degree 8 wide shifts it by 3, one 4 wide not at all.
    return Son2() ? std::max(0, Son2()->Width() - 5 * Ws()) : 0;
}

int TExprRoot::DegreeShiftY() const
{
    return Son2() ? std::max(0, Son2()->Height() - 4 * Hs()) : 0;
}

int TExprRoot::SignSlope() const
{
    // Horizontal room for the slanting stroke; it grows with the radicand, so the stroke keeps
    // roughly the same angle.
    return ExprRound((Son()->Height() + Hs()) / 2.0);
}

int TExprRoot::CalcWidth() const
{
    return Son()->Width() + 8 * Ws() + SignSlope() + DegreeShiftX();
}

int TExprRoot::CalcHeight() const
{
    return Son()->Height() + 3 * Hs() + DegreeShiftY();
}

int TExprRoot::CalcMidLine(bool origin) const
{
    // The middle line is the radicand's own, so a root lines up with its neighbours by its content
    // and not by the sign.
    if (origin)
        return Son()->MidLineDn();
    // Equals the 3 Hs of the plain case plus DegreeShiftY(). With Hs = 2 and a degree 10 high, the
    // shift is 2 and 2 + 6 = 10 - 2.
    if (Son2() && Son2()->Height() > 4 * Hs())
        return Son()->MidLineUp() + Son2()->Height() - Hs();
    return Son()->MidLineUp() + 3 * Hs();
}

void TExprRoot::Paint(int x, int y) const
{
    const int ws = Ws(), hs = Hs();
    const int radicandWidth = Son()->Width();
    const int c = Son()->Height() + 3 * hs;
    const int e = x + radicandWidth + 8 * ws + SignSlope();
    // The outline is laid out as if there were no degree. Points 1 and 8 are read again below to
    // place the degree and the radicand, so adding or reordering points moves those too.
    QPolygon sign({QPoint(x + ws, y + 6 * hs),
                   QPoint(x + 6 * ws - 1, y + 6 * hs),
                   QPoint(x + 6 * ws - 1, y + ExprRound(c - 3 * std::sqrt(3.0) * hs)),
                   QPoint(e - 3 * ws - radicandWidth - ws / 2 - 1, y + hs),
                   QPoint(e - ws - 1, y + hs),
                   QPoint(e - ws - 1, y + 4 * hs - 1),
                   QPoint(e - 2 * ws, y + 4 * hs - 1),
                   QPoint(e - 2 * ws, y + 2 * hs - 1),
                   QPoint(e - 3 * ws - radicandWidth - 1, y + 2 * hs - 1),
                   QPoint(x + 4 * ws, y + c),
                   QPoint(x + 4 * ws, y + 7 * hs - 1),
                   QPoint(x + ws, y + 7 * hs - 1)});
    // Has to come before the points are read, since the degree and the radicand must move together
    // with the sign.
    sign.translate(DegreeShiftX(), DegreeShiftY());
    if (Son2())
        Son2()->Draw(sign[1].x(), sign[1].y() - hs, 2, 2);
    Son()->Draw(sign[8].x(), sign[8].y() + hs, 0, 0);
    FillPolygon(sign);
}

// --- TExprBracketed ---

TExprBracketed::TExprBracketed(TExprPtr content, int leftKind, int rightKind)
    : TExprChain(std::move(content)), leftKind_(leftKind), rightKind_(rightKind)
{
}

void TExprBracketed::RemoveBrackets()
{
    leftKind_ = rightKind_ = bkNone;
    MarkInvalid();
}

bool TExprBracketed::BracketsShown() const
{
    return ShowBrackets() && (leftKind_ != bkNone || rightKind_ != bkNone);
}

bool TExprBracketed::CurlyParity() const
{
    // Asks the chain for its height directly: Height() would come back here through CalcHeight.
    // With Hs = 1, chain heights 20 and 21 both end up as 23.
    return ShowBrackets() && (leftKind_ == bkCurly || rightKind_ == bkCurly)
        && ((TExprChain::CalcHeight() + Hs()) & 1) != 0;
}

int TExprBracketed::SideWidth(int kind) const
{
    // The width of a bracket depends on the full height, so widths may ask for Height() but
    // heights must not ask for Width().
    return ShowBrackets() ? BracketWidth(kind, Height(), Ws()) : 0;
}

int TExprBracketed::CalcWidth() const
{
    return TExprChain::CalcWidth() + SideWidth(leftKind_) + SideWidth(rightKind_);
}

int TExprBracketed::CalcHeight() const
{
    // One Hs above and one below are kept even while the brackets are hidden.
    return TExprChain::CalcHeight() + 2 * Hs() + (CurlyParity() ? 1 : 0);
}

int TExprBracketed::CalcMidLine(bool origin) const
{
    // The extra row for curly brackets goes below, so the middle line keeps its distance from the
    // top.
    if (origin)
        return TExprChain::CalcMidLine(true) - Hs() - (CurlyParity() ? 1 : 0);
    return TExprChain::CalcMidLine(false) + Hs();
}

int TExprBracketed::CalcFreeSpaceAbove() const
{
    return BracketsShown() ? 0 : TExprChain::CalcFreeSpaceAbove();
}

void TExprBracketed::CalcSlant(int& left, int& right) const
{
    // Upright brackets form the outer edges, so the slant of the content no longer matters to the
    // neighbours.
    if (BracketsShown())
        left = right = 0;
    else
        TExprChain::CalcSlant(left, right);
}

int TExprBracketed::JoinFlags() const
{
    // 27 is 19 plus bit 8, so a round pair differs from other pairs in that bit alone. With only
    // one side present, the flags come from the content.
    if (ShowBrackets() && leftKind_ != bkNone && rightKind_ != bkNone)
        return (leftKind_ == bkRound && rightKind_ == bkRound) ? 27 : 19;
    return TExprChain::JoinFlags();
}

void TExprBracketed::Paint(int x, int y) const
{
    if (!BracketsShown()) {
        TExprChain::Paint(x, y);
        return;
    }
    const int h = Height();
    const int leftWidth = SideWidth(leftKind_);
    // The chain places itself by MidLineUp(), which already includes the Hs added above, so y
    // needs no correction here.
    TExprChain::Paint(x + leftWidth, y);
    if (leftKind_ != bkNone)
        FillPath(BezierOutline(BracketOutline(leftKind_, false, x, y, h, Ws(), Hs())));
    if (rightKind_ != bkNone) {
        // Uses the width of the chain alone, since Width() would count both brackets as well.
        const int right = x + leftWidth + TExprChain::CalcWidth();
        FillPath(BezierOutline(BracketOutline(rightKind_, true, right, y, h, Ws(), Hs())));
    }
}

// --- TExprArgument, TExprBase ---

void TExprArgument::ForceBrackets()
{
    forced_ = true;
    MarkInvalid();
}

bool TExprArgument::ShowBrackets() const
{
    // Brackets appear if they were forced, if the function name asks for them, or if at least one
    // element of the content does. The cast also gives null when there is no parent or it is not a
    // function.
    if (forced_)
        return true;
    if (const auto* func = dynamic_cast<const TExprCommonFunc*>(Parent()))
        if (func->Son() && func->Son()->ForcesArgumentBrackets())
            return true;
    for (const TExprClass* e = Son(); e; e = e->Next())
        if (e->NeedsArgumentBrackets())
            return true;
    return false;
}

bool TExprBase::ShowBrackets() const
{
    // One element needs no brackets; a second one in the chain brings them.
    return Son() && Son()->Next();
}

// --- TExprIndex ---

int TExprIndex::SpaceUp() const
{
    const TExprClass* upper = Twin(2);
    // Rows the upper index needs above the base. Its bottom stands at SuperscriptBottom(), so an
    // index 12 high with that bottom at 8 adds 4 rows.
    return upper ? std::max(0, upper->Height() - Son()->SuperscriptBottom()) : 0;
}

int TExprIndex::SpaceDown() const
{
    const TExprClass* lower = Twin(1);
    // Rows the lower index needs below the base: 12 high, starting at 20 on a base 26 high, it
    // adds 6.
    return lower ? std::max(0, lower->Height() + Son()->SubscriptTop() - Son()->Height()) : 0;
}

int TExprIndex::CalcWidth() const
{
    const TExprClass* base = Son();
    int width = base->Width();
    // The two indices stand one above the other, so the wider reach counts and not their sum.
    if (const TExprClass* lower = Twin(1))
        width = std::max(width, base->SubscriptX() + lower->Width());
    if (const TExprClass* upper = Twin(2))
        width = std::max(width, base->SuperscriptX() + upper->Width());
    return width;
}

int TExprIndex::CalcHeight() const
{
    return Son()->Height() + SpaceUp() + SpaceDown();
}

int TExprIndex::CalcMidLine(bool origin) const
{
    return origin ? Son()->MidLineDn() - SpaceDown() : Son()->MidLineUp() + SpaceUp();
}

void TExprIndex::Paint(int x, int y) const
{
    const TExprClass* base = Son();
    const int up = SpaceUp();
    if (const TExprClass* upper = Twin(2))
        upper->Draw(x + base->SuperscriptX(), y + up + base->SuperscriptBottom(), 0, 2);
    base->Draw(x, y + up, 0, 0);
    if (const TExprClass* lower = Twin(1))
        lower->Draw(x + base->SubscriptX(), y + up + base->SubscriptTop(), 0, 0);
}

int TExprIndex::CalcFreeSpaceAbove() const
{
    return Twin(2) ? Twin(2)->FreeSpaceAbove() : Son()->FreeSpaceAbove();
}

int TExprIndex::JoinFlags() const
{
    return Son()->JoinFlags() | 2;
}

bool TExprIndex::ForcesArgumentBrackets() const
{
    // An indexed one-letter name is a TExprVar and forces brackets around its argument, while an
    // indexed TExprFuncName does not.
    return dynamic_cast<const TExprFuncName*>(Son()) == nullptr;
}

// --- TExprCommonFunc ---

int TExprCommonFunc::CalcWidth() const
{
    return Son()->Width() + 3 * Ws() + Son2()->Width();
}

int TExprCommonFunc::CalcMidLine(bool origin) const
{
    // The downward distances are negative, so min picks the deeper child: -8 and -12 give -12.
    return origin ? std::min(Son()->MidLineDn(), Son2()->MidLineDn())
                  : std::max(Son()->MidLineUp(), Son2()->MidLineUp());
}

int TExprCommonFunc::CalcHeight() const
{
    // Name and argument share a middle line, so the height can exceed that of both. The 1 is the
    // middle row itself: 10 up and -12 down make 23.
    return MidLineUp() - MidLineDn() + 1;
}

void TExprCommonFunc::Paint(int x, int y) const
{
    const int middle = MidLineUp();
    Son()->Draw(x, y + middle - Son()->MidLineUp(), 0, 0);
    Son2()->Draw(x + Son()->Width() + 3 * Ws(), y + middle - Son2()->MidLineUp(), 0, 0);
}

int TExprCommonFunc::JoinFlags() const
{
    // Bit 2 is passed on only if the argument has bit 16, as one with visible brackets does.
    return (Son2()->JoinFlags() & 16) ? 3 : 1;
}

TExprFunc::TExprFunc(const QString& name, TExprPtr argument)
    : TExprCommonFunc(name.size() == 1 ? TExprPtr(new TExprVar(name)) : TExprPtr(new TExprFuncName(name)),
                      std::move(argument))
{
}

// --- TExprLim ---

int TExprLim::CalcWidth() const
{
    return std::max(TextWidth(QStringLiteral("lim")), Son()->Width());
}

int TExprLim::CalcHeight() const
{
    return TextHeight() + Son()->Height();
}

int TExprLim::CalcMidLine(bool origin) const
{
    const int h = TextHeight();
    // The middle line is that of the word alone. With text 16 high and a limit 10 high it is 8 up
    // and -17 down, which with the middle row gives the full 26.
    return origin ? -((h - 1) / 2) - Son()->Height() : h / 2;
}

void TExprLim::Paint(int x, int y) const
{
    const int wordWidth = TextWidth(QStringLiteral("lim"));
    const int limitWidth = Son()->Width();
    // The narrower of word and limit is centred over the wider, so at most one of the two shifts
    // is above zero.
    TextOut(x + std::max(0, (limitWidth - wordWidth) / 2), y, QStringLiteral("lim"));
    Son()->Draw(x + std::max(0, (wordWidth - limitWidth) / 2), y + TextHeight(), 0, 0);
}

// --- TExprAtValue ---

int TExprAtValue::CalcWidth() const
{
    return Son()->Width() + 3 * Ws() + Son2()->Width();
}

int TExprAtValue::CalcHeight() const
{
    return std::max(Son()->Height(), Son2()->Height());
}

int TExprAtValue::CalcMidLine(bool origin) const
{
    if (origin)
        return Son()->MidLineDn();
    // Both children stand on a common bottom. A value 26 high beside an expression 20 high pushes
    // the expression and its middle line down by 6.
    return std::max(0, Son2()->Height() - Son()->Height()) + Son()->MidLineUp();
}

void TExprAtValue::Paint(int x, int y) const
{
    const int shift = std::max(0, Son2()->Height() - Son()->Height());
    const int total = std::max(Son()->Height(), Son2()->Height());
    const int bar = x + Son()->Width();
    Son()->Draw(x, y + shift, 0, 0);
    FillBox(bar, y, bar + Ws(), y + total);
    Son2()->Draw(bar + 3 * Ws(), y + total, 0, 2);
}

int TExprAtValue::JoinFlags() const
{
    return (Son()->JoinFlags() & 1) ? 1 : 0;
}
