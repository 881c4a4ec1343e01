/*
 * Provides the formula tests with an image to paint on, pixel searches for ink in the result, and
 * a compact text form of an expression tree. A test passes an element to Setup, draws it, and then
 * reads the image, which ends painting. The tree text comes from mutual recursion: Describe
 * follows a sibling chain through Next and joins the pieces with spaces, while DescribeOne renders
 * one element and calls back into Describe for its children.
 */
#include "ExprTestSupport.h"

#include "shared/formula/ExprCompound.h"
#include "shared/formula/ExprGroupOps.h"
#include "shared/formula/ExprStructures.h"
#include "shared/formula/ExprSymbols.h"

#include <QStringList>

TTestCanvas::TTestCanvas(int width, int height, int dpiX, int dpiY)
    : image_(width, height, QImage::Format_RGB32)
{
    // Dots per metre are dpi / 0.0254, so 96 dpi becomes 3780 after rounding. The resolution is
    // set before the painter opens on the image, so text is measured at that resolution from the
    // start.
    image_.setDotsPerMeterX(qRound(dpiX / 0.0254));
    image_.setDotsPerMeterY(qRound(dpiY / 0.0254));
    image_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&image_);
}

TTestCanvas::~TTestCanvas() = default;

const QImage& TTestCanvas::Image()
{
    // The painter has to finish before the pixels are read. Later calls skip this step, and
    // nothing more can be drawn through the painter after the first one.
    if (painter_->isActive())
        painter_->end();
    return image_;
}

void TTestCanvas::Setup(TExprClass& element, int pixelSize)
{
    element.SetCanvas(painter_.get());
    element.SetFont(TestFont(pixelSize));
}

QFont TestFont(int pixelSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    return font;
}

bool Ink(const QImage& image, int x, int y)
{
    // The bounds test comes first, so a point outside the image counts as blank and is never read.
    // Grey 159 is ink and 160 is not, which leaves out the faint edges of antialiased glyphs.
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 160;
}

QRect InkBox(const QImage& image, const QRect& area)
{
    // Starts as a null rectangle, which a union ignores, so an area without ink returns a null
    // box. Ink at (3,4) and (5,4) gives a box at (3,4) that is 3 wide and 1 high.
    QRect box;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (Ink(image, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect InkBox(const QImage& image)
{
    return InkBox(image, image.rect());
}

namespace {

QString DescribeOne(const TExprClass* e);

QString Optional(const TExprClass* e)
{
    // An absent child becomes an empty string but keeps its separator in the caller's text: a root
    // of x without a second child reads "root(x;)".
    return e ? Describe(e) : QString();
}

QString DescribeBracketed(const TExprBracketed* b)
{
    // Both tables are indexed by the bracket kind, which must be 0 to 4. Kind 0 adds no character
    // on its side, so the two sides can differ, as in "{a".
    static const char* const open[] = {"", "(", "[", "{", "|"};
    static const char* const close[] = {"", ")", "]", "}", "|"};
    const QString content = Describe(b->Son());
    // Brackets that are not shown still group their content, so the text marks them with angle
    // brackets instead of dropping them.
    if (!b->BracketsShown())
        return QStringLiteral("<") + content + QStringLiteral(">");
    return QLatin1String(open[b->LeftKind()]) + content + QLatin1String(close[b->RightKind()]);
}

QString DescribeOne(const TExprClass* e)
{
    // The first cast that succeeds decides the text. A class derived from another one tested here
    // therefore has to come before its base, or it would be described as the base.
    if (auto* v = dynamic_cast<const TExprVar*>(e))
        return v->Text();
    if (auto* f = dynamic_cast<const TExprFuncName*>(e))
        return QStringLiteral("fn:") + f->Text();
    if (auto* s = dynamic_cast<const TExprSimple*>(e))
        return QStringLiteral("'") + s->Text() + QStringLiteral("'");
    // The exponent is added only when there is one: mantissa 1.5 with exponent 3 reads "1.5e3",
    // without it "1.5".
    if (auto* n = dynamic_cast<const TExprNumber*>(e))
        return n->Mantissa() + (n->Exponent().isEmpty() ? QString() : QStringLiteral("e") + n->Exponent());
    // Codes up to 12 are written as numbers, such as "#3"; larger ones are taken as UTF-16 units,
    // so code 43 reads "+".
    if (auto* sign = dynamic_cast<const TExprSign*>(e))
        return sign->Code() <= 12 ? QStringLiteral("#%1").arg(sign->Code()) : QString(QChar(char16_t(sign->Code())));
    if (auto* symbol = dynamic_cast<const TExprExtSymbol*>(e))
        return QStringLiteral("{") + QChar(char16_t(symbol->Code())) + QStringLiteral("}");
    if (dynamic_cast<const TExprSpace*>(e))
        return QStringLiteral("_");
    if (dynamic_cast<const TExprStrokes*>(e))
        return QStringLiteral("strokes");
    if (auto* b = dynamic_cast<const TExprBracketed*>(e))
        return DescribeBracketed(b);
    if (auto* c = dynamic_cast<const TExprChain*>(e))
        return QStringLiteral("[") + Describe(c->Son()) + QStringLiteral("]");
    if (auto* i = dynamic_cast<const TExprIndex*>(e)) {
        // The base is described as one element, without following its siblings, and the two marks
        // are added only where present.
        QString text = DescribeOne(i->Son());
        if (i->Twin(1))
            text += QStringLiteral("_{") + Describe(i->Twin(1)) + QStringLiteral("}");
        if (i->Twin(2))
            text += QStringLiteral("^{") + Describe(i->Twin(2)) + QStringLiteral("}");
        return text;
    }
    if (auto* r = dynamic_cast<const TExprRatio*>(e))
        return QStringLiteral("frac(%1;%2)").arg(Describe(r->Son()), Describe(r->Son2()));
    if (auto* r = dynamic_cast<const TExprRoot*>(e))
        return QStringLiteral("root(%1;%2)").arg(Describe(r->Son()), Optional(r->Son2()));
    if (auto* f = dynamic_cast<const TExprCommonFunc*>(e))
        return QStringLiteral("func(%1;%2)").arg(Describe(f->Son()), Describe(f->Son2()));
    if (auto* l = dynamic_cast<const TExprLim*>(e))
        return QStringLiteral("lim(%1)").arg(Describe(l->Son()));
    if (auto* a = dynamic_cast<const TExprAtValue*>(e))
        return QStringLiteral("at(%1;%2)").arg(Describe(a->Son()), Describe(a->Son2()));
    if (auto* c = dynamic_cast<const TExprCap*>(e))
        return QStringLiteral("cap%1(%2)").arg(c->Kind()).arg(Describe(c->Son()));
    if (auto* g = dynamic_cast<const TExprGroupOp*>(e)) {
        // A group operation that is none of the three named classes is reported as "int". Missing
        // limits leave their places empty, as in "sum(a;;)".
        const char* name = dynamic_cast<const TExprSumma*>(e) ? "sum"
            : dynamic_cast<const TExprProd*>(e)               ? "prod"
            : dynamic_cast<const TExprCirc*>(e)               ? "circ"
                                                              : "int";
        return QStringLiteral("%1(%2;%3;%4)").arg(QLatin1String(name), Describe(g->Son()), Optional(g->Twin(1)),
                                                   Optional(g->Twin(2)));
    }
    if (dynamic_cast<const TExprStand*>(e))
        return QStringLiteral("stand(") + Describe(static_cast<const TExprParent*>(e)->Son()) + QStringLiteral(")");
    if (dynamic_cast<const TExprMatrix*>(e))
        return QStringLiteral("matrix(") + Describe(static_cast<const TExprParent*>(e)->Son()) + QStringLiteral(")");
    if (dynamic_cast<const TExprCase*>(e))
        return QStringLiteral("case(") + Describe(static_cast<const TExprParent*>(e)->Son()) + QStringLiteral(")");
    // A class without a branch above shows up as "?" in the compared text rather than vanishing
    // from it.
    return QStringLiteral("?");
}

}   // namespace

QString Describe(const TExprClass* first)
{
    // A null chain gives an empty string; the siblings a, + and b give "a + b".
    QStringList parts;
    for (const TExprClass* e = first; e; e = e->Next())
        parts << DescribeOne(e);
    return parts.join(QLatin1Char(' '));
}
