#pragma once
// The leaves of a formula tree: texts, variable and function names, numbers, single characters,
// composed operator signs, spaces, prime strokes and the empty placeholder.

#include "shared/formula/ExprDraw.h"

// Upright text.
class TExprSimple : public TExprClass
{
public:
    explicit TExprSimple(QString text);
    const QString& Text() const { return text_; }

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcFreeSpaceAbove() const override;
    int LeftOverhang(QChar c) const;    // -A of the character when its glyph overhangs left, else 0
    int RightOverhang(QChar c) const;   // -C likewise on the right

private:
    QString text_;
};

// Variable name, italic.
class TExprVar : public TExprSimple
{
public:
    using TExprSimple::TExprSimple;

protected:
    QFont DrawFont() const override;
    void CalcSlant(int& left, int& right) const override;
    int CalcSubscriptX() const override;
    int CalcSuperscriptX() const override;
};

// Function name, upright; its argument may go without brackets.
class TExprFuncName : public TExprSimple
{
public:
    using TExprSimple::TExprSimple;
    bool ForcesArgumentBrackets() const override { return false; }
};

// Asterisk, written lower than the text line.
class TExprAsterix : public TExprSimple
{
public:
    TExprAsterix();

protected:
    void Paint(int x, int y) const override;
};

// Number, plain or as a mantissa with a power of ten.
class TExprNumber : public TExprClass
{
public:
    TExprNumber(double value, bool exponentForm);
    void SetNumber(double value);
    double Value() const { return value_; }
    const QString& Mantissa() const { return mantissa_; }
    const QString& Exponent() const { return exponent_; }
    int JoinFlags() const override { return value_ >= 0 ? 2 : 6; }

protected:
    explicit TExprNumber(bool exponentForm);
    void InitNumber(double value);
    virtual QString NumberText() const;
    QString BaseText() const;

    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcMidLine(bool origin) const override;
    int CalcFreeSpaceAbove() const override;

    bool exponentForm_;

private:
    double value_ = 0;
    QString mantissa_;
    QString exponent_;
};

// Number with fixed digits, in exponent form only below a threshold.
class TExprExpNumber : public TExprNumber
{
public:
    TExprExpNumber(double value, int precision, int decimals, int threshold);

protected:
    QString NumberText() const override;

private:
    int precision_, decimals_, threshold_;
};

// One character by its Unicode code.
class TExprExtSymbol : public TExprClass
{
public:
    explicit TExprExtSymbol(int code);
    int Code() const { return code_; }

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcFreeSpaceAbove() const override;
    void CalcSlant(int& left, int& right) const override;
    int CalcSuperscriptX() const override;
    QString Symbol() const { return QString(QChar(char16_t(code_))); }
    int LeftOverhang() const;
    int RightOverhang() const;

    int code_;
};

class TExprPlank : public TExprExtSymbol
{
public:
    TExprPlank() : TExprExtSymbol(295) {}

protected:
    QFont DrawFont() const override;
    int CalcFreeSpaceAbove() const override;
    void CalcSlant(int& left, int& right) const override;
};

class TExprLambda : public TExprExtSymbol
{
public:
    TExprLambda() : TExprExtSymbol(955) {}

protected:
    void Paint(int x, int y) const override;
};

// Nabla: a capital delta turned upside down.
class TExprNabla : public TExprExtSymbol
{
public:
    TExprNabla() : TExprExtSymbol(916) {}

protected:
    void Paint(int x, int y) const override;
};

class TExprComma : public TExprExtSymbol
{
public:
    TExprComma() : TExprExtSymbol(44) {}
    bool NeedsArgumentBrackets() const override { return true; }

protected:
    int CalcFreeSpaceAbove() const override { return Unlimited; }
};

// Operator sign: 1 to 12 are composed signs (much less, much greater, less or approximately,
// greater or approximately, plus-minus, minus-plus, asymptotically equal, parallel, perpendicular,
// angle); any other code is that character, with 2Ws of space on either side.
class TExprSign : public TExprExtSymbol
{
public:
    using TExprExtSymbol::TExprExtSymbol;
    bool NeedsArgumentBrackets() const override;
    int JoinFlags() const override;

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcFreeSpaceAbove() const override { return Unlimited; }

private:
    int BarWidth() const;               // base width of the perpendicular and the angle
};

class TExprSpace : public TExprClass
{
public:
    explicit TExprSpace(int count) : count_(count) {}

protected:
    int CalcWidth() const override { return count_ * Ws(); }

private:
    int count_;
};

// Prime strokes: filled slanted wedges.
class TExprStrokes : public TExprClass
{
public:
    explicit TExprStrokes(int count) : count_(count) {}

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override { return (4 * count_ + 2) * Ws(); }
    int CalcHeight() const override;

private:
    int count_;
};

// Empty placeholder as high as a text line.
class TExprEmpty : public TExprClass
{
protected:
    int CalcHeight() const override { return TextHeight(); }
};
