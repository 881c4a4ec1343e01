#pragma once
// Formula elements that combine others: fractions, roots, brackets, indices, functions applied to an
// argument, "lim" with its limit and the value of an expression at a point.

#include "shared/formula/ExprDraw.h"

// Fraction: son the numerator, second child the denominator.
class TExprRatio : public TExprBigParent
{
public:
    using TExprBigParent::TExprBigParent;

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcMidLine(bool origin) const override;
};

// Root: son the radicand, second child the optional degree (drawn 70 % high).
class TExprRoot : public TExprBigParent
{
public:
    using TExprBigParent::TExprBigParent;

protected:
    void Son2FontChanged() override { GiveSmallFont(Son2()); }
    void Son2CanvasChanged() override { GiveOwnCanvas(Son2()); }
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcMidLine(bool origin) const override;

private:
    int DegreeShiftX() const;
    int DegreeShiftY() const;
    int SignSlope() const;              // (H(R) + Hs) / 2, rounded
};

// A chain between a left and a right bracket (kinds of TBracketKind), brackets growing with it.
class TExprBracketed : public TExprChain
{
public:
    TExprBracketed(TExprPtr content, int leftKind, int rightKind);
    void RemoveBrackets();
    int LeftKind() const { return leftKind_; }
    int RightKind() const { return rightKind_; }
    virtual bool ShowBrackets() const { return true; }
    bool BracketsShown() const;         // shown and at least one side has a kind
    int JoinFlags() const override;

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcMidLine(bool origin) const override;
    int CalcFreeSpaceAbove() const override;
    void CalcSlant(int& left, int& right) const override;

private:
    bool CurlyParity() const;           // one more row so a curly bracket's halves mirror exactly
    int SideWidth(int kind) const;

    int leftKind_, rightKind_;
};

// Round brackets on both sides, always.
class TExprRound : public TExprBracketed
{
public:
    explicit TExprRound(TExprPtr content) : TExprBracketed(std::move(content), 1, 1) {}
    int JoinFlags() const override { return 19; }
};

// A function argument: in round brackets only where they are needed or forced.
class TExprArgument : public TExprBracketed
{
public:
    explicit TExprArgument(TExprPtr content) : TExprBracketed(std::move(content), 1, 1) {}
    void ForceBrackets();
    bool ShowBrackets() const override;

private:
    bool forced_ = false;
};

// The base of a power: in round brackets when it is more than one element.
class TExprBase : public TExprBracketed
{
public:
    explicit TExprBase(TExprPtr content) : TExprBracketed(std::move(content), 1, 1) {}
    bool ShowBrackets() const override;
};

// Base with a lower (1) and an upper (2) index.
class TExprIndex : public TExprTwinParent
{
public:
    using TExprTwinParent::TExprTwinParent;
    int JoinFlags() const override;
    bool ForcesArgumentBrackets() const override;

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcMidLine(bool origin) const override;
    int CalcFreeSpaceAbove() const override;

private:
    int SpaceUp() const;
    int SpaceDown() const;
};

// A function name (son) applied to an argument (second child).
class TExprCommonFunc : public TExprBigParent
{
public:
    using TExprBigParent::TExprBigParent;
    int JoinFlags() const override;

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcMidLine(bool origin) const override;
};

// A function call from a name text: one letter is a variable, a longer name an upright name.
class TExprFunc : public TExprCommonFunc
{
public:
    TExprFunc(const QString& name, TExprPtr argument);
};

// "lim" with its limit (son, drawn 70 % high) below.
class TExprLim : public TExprParent
{
public:
    using TExprParent::TExprParent;
    bool ForcesArgumentBrackets() const override { return false; }

protected:
    void SonFontChanged() override { GiveSmallFont(Son()); }
    void SonCanvasChanged() override { GiveOwnCanvas(Son()); }
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcMidLine(bool origin) const override;
};

// An expression (son) with a bar and its value at a point (second child, drawn 70 % high).
class TExprAtValue : public TExprBigParent
{
public:
    using TExprBigParent::TExprBigParent;
    int JoinFlags() const override;

protected:
    void Son2FontChanged() override { GiveSmallFont(Son2()); }
    void Son2CanvasChanged() override { GiveOwnCanvas(Son2()); }
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcMidLine(bool origin) const override;
};
