#pragma once
// Formula element tree: every element measures itself on a canvas (a QPainter) and paints itself at a
// given point. This header holds the base protocol (measure cache, fonts, metrics, colours, drawing),
// the containers all other elements build on and the horizontal chain.

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>

class QFontMetrics;
class QPainter;
class QPaintDevice;
class QPolygon;
class QPainterPath;

class TExprClass;
using TExprPtr = std::unique_ptr<TExprClass>;

// Stroke thicknesses and size units of an element's font on its canvas.
struct TExprMetrics
{
    int Ws = 0;        // thickness of vertical strokes, in columns
    int Hs = 0;        // thickness of horizontal strokes, in rows
    double U = 0;      // horizontal unit: text height of "+" / 27.6
    double V = 0;      // vertical unit: U scaled by the device's vertical / horizontal resolution
};

// Nearest integer, halves to even (the rounding of every formula measure).
int ExprRound(double value);

// The default font of new elements, and a copy of a font with its pixel height scaled.
QFont DefaultExprFont();
QFont ScaledExprFont(const QFont& font, double factor);
// A copy of a font sized in pixels: a point size becomes the pixel height on the device.
QFont PixelSizedFont(const QFont& font, const QPaintDevice* device);

class TExprClass
{
public:
    // Invalid bits of the measure cache.
    enum : unsigned {
        mbWidth = 0x1, mbHeight = 0x2, mbSuperscriptX = 0x4, mbSuperscriptBottom = 0x8,
        mbSubscriptX = 0x10, mbSubscriptTop = 0x20, mbSlant = 0x40, mbFreeSpaceAbove = 0x80,
        mbMidLineUp = 0x100, mbMidLineDn = 0x200, mbClass1 = 0x400, mbClass2 = 0x800,
        mbAll = 0xFFF
    };
    static constexpr int Unlimited = 0x7FFFFFFF;

    TExprClass();
    virtual ~TExprClass();
    TExprClass(const TExprClass&) = delete;
    TExprClass& operator=(const TExprClass&) = delete;

    TExprClass* Parent() const { return parent_; }
    TExprClass* Next() const { return next_.get(); }
    void SetNext(TExprPtr element);     // frees the old next element
    void AddNext(TExprPtr element);     // appends at the end of the chain
    TExprPtr CutNext();
    TExprClass* Last() const;           // the last element of the chain from this one
    int ChainLength() const;

    QColor Color() const;               // the effective colour
    void SetColor(const QColor& color); // this element and the rest of its chain
    bool HasOwnColor() const { return color_.isValid(); }

    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    QPainter* Canvas() const { return canvas_; }
    void SetCanvas(QPainter* canvas);
    const TExprMetrics& Metrics() const { return metrics_; }

    // HAlign 0 left, 1 centre, 2 right; VAlign 0 top, 1 midline, 2 bottom.
    void Draw(int x, int y, int hAlign, int vAlign) const;

    int Width() const;
    int Height() const;
    int SuperscriptX() const;
    int SuperscriptBottom() const;
    int SubscriptX() const;
    int SubscriptTop() const;
    int SlantLeft() const;
    int SlantRight() const;
    int FreeSpaceAbove() const;
    int MidLineUp() const;
    int MidLineDn() const;

    virtual bool NeedsArgumentBrackets() const { return false; }
    virtual bool ForcesArgumentBrackets() const { return true; }
    // Bit 1: may follow another factor without a sign; 2: may be followed by one; 4: begins with a
    // sign; 8 and 16: shown in brackets (16 any kind, 8 round on both sides).
    virtual int JoinFlags() const { return 3; }

protected:
    virtual void FontChanged();
    virtual void CanvasChanged();
    virtual void AssignFont() const;
    virtual void Paint(int x, int y) const {}
    virtual int CalcWidth() const { return 0; }
    virtual int CalcHeight() const { return 0; }
    virtual int CalcMidLine(bool origin) const;
    virtual int CalcSuperscriptX() const { return Width(); }
    virtual int CalcSubscriptX() const { return Width(); }
    virtual int CalcSuperscriptBottom() const;
    virtual int CalcSubscriptTop() const;
    virtual int CalcFreeSpaceAbove() const { return 0; }
    virtual void CalcSlant(int& left, int& right) const { left = right = 0; }
    // The font the element writes with (variables add italic to it).
    virtual QFont DrawFont() const { return font_; }

    void MarkInvalid();
    bool IsInvalid(unsigned bit) const { return (invalid_ & bit) != 0; }
    void MarkValid(unsigned bit) const { invalid_ &= ~bit; }

    // Hands font and metrics, or canvas and metrics, to another element (a child or the next one).
    void GiveFont(TExprClass* to) const;
    void GiveCanvas(TExprClass* to) const;
    // A child drawn smaller gets its own font (height x 0.7) and the canvas, and computes its own
    // metrics; both do nothing without a child.
    void GiveSmallFont(TExprClass* to) const;
    void GiveOwnCanvas(TExprClass* to) const;
    static void SetChainParent(TExprClass* first, TExprClass* parent);

    // Measuring and writing on the canvas.
    QFontMetrics FontMetrics() const;
    QFontMetrics FontMetrics(const QFont& font) const;
    int TextWidth(const QString& text) const;
    int TextHeight() const;
    void TextOut(int x, int y, const QString& text) const;
    void TextOut(int x, int y, const QString& text, const QFont& font) const;
    void SetPenAndBrush() const;
    // Shapes in the canvas's conventions: rectangles and ellipses exclude their right and bottom edge.
    void FillBox(int x1, int y1, int x2, int y2) const;
    void FillEllipse(int x1, int y1, int x2, int y2) const;
    void FillPolygon(const QPolygon& polygon) const;
    void FillPath(const QPainterPath& path) const;
    double DpiRatio() const;            // horizontal / vertical pixels per inch

    int Ws() const { return metrics_.Ws; }
    int Hs() const { return metrics_.Hs; }
    double U() const { return metrics_.U; }
    double V() const { return metrics_.V; }

private:
    void ComputeMetrics();
    // A measure from the cache, computed first when its bit marks it invalid.
    template <class Calc>
    int Cached(unsigned bit, int& field, Calc calc) const
    {
        if (invalid_ & bit) {
            field = calc();
            invalid_ &= ~bit;
        }
        return field;
    }

    TExprClass* parent_ = nullptr;
    TExprPtr next_;
    QColor color_;                      // invalid: the parent's colour applies
    QFont font_;
    QPainter* canvas_ = nullptr;
    TExprMetrics metrics_;
    mutable unsigned invalid_ = 0;
    mutable int width_ = 0, height_ = 0, superscriptX_ = 0, superscriptBottom_ = 0;
    mutable int subscriptX_ = 0, subscriptTop_ = 0, slantLeft_ = 0, slantRight_ = 0;
    mutable int freeSpaceAbove_ = 0, midLineUp_ = 0, midLineDn_ = 0;
};

// An element with one owned child chain (the son).
class TExprParent : public TExprClass
{
public:
    explicit TExprParent(TExprPtr son = nullptr);
    ~TExprParent() override;
    TExprClass* Son() const { return son_.get(); }
    void SetSon(TExprPtr son);
    TExprPtr CutSon();

protected:
    void FontChanged() override;
    void CanvasChanged() override;
    virtual void SonFontChanged();
    virtual void SonCanvasChanged();

private:
    TExprPtr son_;
};

// An element with a son and a second child.
class TExprBigParent : public TExprParent
{
public:
    TExprBigParent(TExprPtr son, TExprPtr son2);
    ~TExprBigParent() override;
    TExprClass* Son2() const { return son2_.get(); }
    void SetSon2(TExprPtr son2);

protected:
    void FontChanged() override;
    void CanvasChanged() override;
    virtual void Son2FontChanged();
    virtual void Son2CanvasChanged();

private:
    TExprPtr son2_;
};

// An element with a son and two attached children drawn 70 % high: 1 the lower, 2 the upper one.
class TExprTwinParent : public TExprParent
{
public:
    TExprTwinParent(TExprPtr son, TExprPtr twin1, TExprPtr twin2);
    ~TExprTwinParent() override;
    TExprClass* Twin(int index) const { return index == 1 ? twin1_.get() : twin2_.get(); }
    void SetTwin(int index, TExprPtr element);

protected:
    void FontChanged() override;
    void CanvasChanged() override;

private:
    TExprPtr twin1_, twin2_;
};

// A horizontal sequence of elements lined up on their midlines.
class TExprChain : public TExprParent
{
public:
    explicit TExprChain(TExprPtr elements);
    int JoinFlags() const override;

protected:
    void Paint(int x, int y) const override;
    int CalcWidth() const override;
    int CalcHeight() const override;
    int CalcMidLine(bool origin) const override;
    int CalcFreeSpaceAbove() const override;
    void CalcSlant(int& left, int& right) const override;

    int ChainAscent() const;
    int ChainDescent() const;
};
