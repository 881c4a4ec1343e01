#pragma once
// Big operators with lower and upper limits: sum, product, contour integral and integral. Signs whose
// half-height reaches 28 pixels are filled outlines; smaller ones are built from simple shapes.

#include "shared/formula/ExprDraw.h"
#include "shared/formula/ExprOutlines.h"

class TExprGroupOp : public TExprTwinParent
{
public:
    // Son: the operand; attached child 1 the lower limit, 2 the upper limit.
    TExprGroupOp(TExprPtr operand, TExprPtr lower, TExprPtr upper);
    int OperatorHeight() const;         // the sign's height h
    int OperatorWidth() const;
    static constexpr int LargeHalfHeight = 28;

protected:
    virtual int CalcOperatorWidth() const = 0;
    virtual void PaintLargeSign(int cx, int cy) const = 0;
    virtual void PaintSmallSign(int cx, int cy) const = 0;

    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcMidLine(bool origin) const override;

    // A point of a sign table around the sign's centre, and a table's filled outline.
    QPoint SignPoint(int px, int py, int cx, int cy) const;
    QPainterPath SignOutline(const QVector<TSignPoint>& table, int cx, int cy, int shiftX = 0) const;
    // The integral's outline and small shape with the sign's left column and top row.
    void PaintLargeIntegral(int left, int top, int shiftX = 0) const;
    void PaintSmallIntegral(int left, int top) const;
    int IntegralWidth() const;          // the width i of one integral sign
    int Thickness1() const;             // 0.1 h, at least 1
    int Thickness2() const;             // 0.05 h r, at least 1
    int Thickness3() const;             // 0.1 h r, at least 1

private:
    int CalcOperatorHeight() const;
    int LimitSpaceBelow() const;
    int LimitSpaceAbove() const;

    mutable int operatorWidth_ = 0, operatorHeight_ = 0;
};

class TExprSumma : public TExprGroupOp
{
public:
    using TExprGroupOp::TExprGroupOp;

protected:
    int CalcOperatorWidth() const override;
    void PaintLargeSign(int cx, int cy) const override;
    void PaintSmallSign(int cx, int cy) const override;
};

class TExprProd : public TExprGroupOp
{
public:
    using TExprGroupOp::TExprGroupOp;

protected:
    int CalcOperatorWidth() const override;
    void PaintLargeSign(int cx, int cy) const override;
    void PaintSmallSign(int cx, int cy) const override;
};

// Contour integral: an integral sign with a ring around its middle.
class TExprCirc : public TExprGroupOp
{
public:
    using TExprGroupOp::TExprGroupOp;

protected:
    int CalcOperatorWidth() const override;
    void PaintLargeSign(int cx, int cy) const override;
    void PaintSmallSign(int cx, int cy) const override;
};

// Integral of a multiplicity: 1, 2, ... signs; 0 or below two signs, an ellipsis and a third sign.
class TExprIntegral : public TExprGroupOp
{
public:
    TExprIntegral(TExprPtr operand, TExprPtr lower, TExprPtr upper, int multiplicity);

protected:
    int CalcOperatorWidth() const override;
    void PaintLargeSign(int cx, int cy) const override;
    void PaintSmallSign(int cx, int cy) const override;

private:
    void PaintSigns(int cx, int cy, bool large) const;

    int multiplicity_;
};
