#pragma once
// Formula elements that arrange others: marks above an expression, vertical stacks, matrices and
// systems of cases with a left brace.

#include "shared/formula/ExprDraw.h"

// Mark above the content (son): dots, vector arrow, hat, tilde or bar.
class TExprCap : public TExprParent
{
public:
    enum TCapKind { ckDots = 0, ckArrow = 1, ckHat = 2, ckTilde = 3, ckBar = 4 };
    TExprCap(TExprPtr content, int kind, int count);
    int Kind() const { return kind_; }
    int JoinFlags() const override { return Son()->JoinFlags(); }

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcMidLine(bool origin) const override;
    int CalcSuperscriptX() const override;
    int CalcSuperscriptBottom() const override;
    int CalcSubscriptX() const override;
    int CalcFreeSpaceAbove() const override;

private:
    bool Stretched() const { return kind_ == ckArrow || kind_ == ckBar; }
    int MarkWidth() const;
    int MarkHeight() const;
    int ContentSpaceAbove() const;
    int Extra() const;                  // rows added above the content for the mark
    int MarkCentre() const;             // middle of the content's slanted top
    int ContentShift() const;           // columns left of the content

    int kind_, count_;
};

// Lines stacked from the top down, aligned left (0), centred (1) or right (2).
class TExprStand : public TExprParent
{
public:
    TExprStand(TExprPtr lines, int alignment) : TExprParent(std::move(lines)), alignment_(alignment) {}

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;

private:
    int alignment_;
};

// Cells row by row in equal cells as wide as the widest and as high as the tallest.
class TExprMatrix : public TExprParent
{
public:
    TExprMatrix(TExprPtr cells, int columns, int rows)
        : TExprParent(std::move(cells)), columns_(columns), rows_(rows)
    {
    }

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;

private:
    void CellSize() const;              // computes the cached cell width and height

    int columns_, rows_;
    mutable int cellWidth_ = 0, cellHeight_ = 0;
};

// Values and conditions alternately, behind a left curly brace.
class TExprCase : public TExprParent
{
public:
    using TExprParent::TExprParent;

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
};
