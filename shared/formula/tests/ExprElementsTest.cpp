/*
 * Checks the measures and the painting of formula elements against their layout rules. A test
 * builds an element directly or through ParseFormulaText and passes it to TTestCanvas::Setup,
 * after which its sizes can be compared with values worked out from font metrics and the units Ws
 * and Hs. Painting is checked by calling Draw and then asking InkBox or Ink which pixels of the
 * canvas image were marked. Setup has to come before measuring or drawing, since an element
 * without a canvas has no size. Two helper elements take part: one of a chosen height, the other
 * recording which painting method ran.
 */
#include "ExprTestSupport.h"

#include "platform/text/FormatSettings.h"
#include "shared/formula/ExprCompound.h"
#include "shared/formula/ExprGroupOps.h"
#include "shared/formula/ExprMake.h"
#include "shared/formula/ExprOutlines.h"
#include "shared/formula/ExprStructures.h"
#include "shared/formula/ExprSymbols.h"

#include <gtest/gtest.h>

namespace {

TExprPtr Var(const char* name)
{
    return std::make_unique<TExprVar>(QString::fromUtf8(name));
}

// An element of a given height whose midline is its middle row.
class TTallBox : public TExprClass
{
public:
    explicit TTallBox(int height) : height_(height) {}

protected:
    int CalcWidth() const override { return 4; }
    int CalcHeight() const override { return height_; }

private:
    int height_;
};

// A sum that notes which form of the sign it paints.
class TRecordingSum : public TExprSumma
{
public:
    using TExprSumma::TExprSumma;
    // The painting methods are const, so the note must be mutable. It stays empty until Draw has
    // run, and both overrides hand on to TExprSumma so that the real sign still leaves ink to
    // measure.
    mutable QString painted;

protected:
    void PaintLargeSign(int cx, int cy) const override
    {
        painted = QStringLiteral("large");
        TExprSumma::PaintLargeSign(cx, cy);
    }
    void PaintSmallSign(int cx, int cy) const override
    {
        painted = QStringLiteral("small");
        TExprSumma::PaintSmallSign(cx, cy);
    }
};

}   // namespace

// --- text, numbers and symbols ---

TEST(ExprSymbols, NumbersInExponentFormAndJoinFlags)
{
    TFormatSettingsScope settings;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    TExprNumber thousands(1500, true);
    EXPECT_EQ(thousands.Mantissa(), QStringLiteral("1,5"));
    EXPECT_EQ(thousands.Exponent(), QStringLiteral("3"));
    TExprNumber power(1000, true);
    EXPECT_EQ(power.Mantissa(), QStringLiteral("1"));
    EXPECT_EQ(power.Exponent(), QStringLiteral("3"));
    TExprNumber zero(0, false);
    EXPECT_EQ(zero.Mantissa(), QStringLiteral("0"));
    // The -2 below gives 6, which is the 2 of an unsigned number plus the bit 4 that the
    // plus-minus sign also reports in the next test.
    EXPECT_EQ(zero.JoinFlags(), 2);
    EXPECT_EQ(TExprNumber(-2, false).JoinFlags(), 6);

    TTestCanvas canvas;
    canvas.Setup(thousands);
    canvas.Setup(power);
    const int h = QFontMetrics(TestFont()).height();
    EXPECT_EQ(thousands.Height(), ExprRound(1.2 * h));
    const int exponentWidth = QFontMetrics(TestFont(14)).horizontalAdvance(QStringLiteral("3"));
    // A power of ten leaves out its mantissa: 1000 is as wide as 10 with a raised 3, while 1500
    // also carries 1,5 and the dot. The exponent is measured in its own smaller font, hence the
    // separate width.
    EXPECT_EQ(power.Width(), QFontMetrics(TestFont()).horizontalAdvance(QStringLiteral("10")) + exponentWidth);
    EXPECT_EQ(thousands.Width(),
              QFontMetrics(TestFont()).horizontalAdvance(QStringLiteral("1,5·10")) + exponentWidth);
    const int width = thousands.Width();
    thousands.SetNumber(1500);   // the same value changes nothing
    EXPECT_EQ(thousands.Width(), width);
    thousands.SetNumber(2.5);
    EXPECT_EQ(thousands.Exponent(), QStringLiteral("0"));

    // Four significant digits remain: 0.00012349 is 1.2349 times 10 to the -4 and rounds to 1,235.
    // The next value, 3.14159, keeps plain notation as 3,142 and reports an empty exponent.
    TExprExpNumber small(0.00012349, 4, 4, 2);
    EXPECT_EQ(small.Mantissa(), QStringLiteral("1,235"));
    EXPECT_EQ(small.Exponent(), QStringLiteral("-4"));
    TExprExpNumber fixed(3.14159, 4, 4, 2);
    EXPECT_EQ(fixed.Mantissa(), QStringLiteral("3,142"));
    EXPECT_EQ(fixed.Exponent(), QString());
}

TEST(ExprSymbols, SlantsSpacesAndSignWidths)
{
    TTestCanvas canvas;
    TExprVar f(QStringLiteral("f"));
    TExprExtSymbol capitalGamma(915), ellipsis(8230);
    TExprSign plusMinus(5), plus(43), parallel(10);
    TExprSpace space(3);
    for (TExprClass* e : std::initializer_list<TExprClass*>{&f, &capitalGamma, &ellipsis, &plusMinus, &plus,
                                                            &parallel, &space})
        canvas.Setup(*e, 40);
    const TExprMetrics& m = f.Metrics();
    EXPECT_EQ(f.SlantLeft(), ExprRound(5 * m.U));
    EXPECT_EQ(f.SlantRight(), ExprRound(5.5 * m.U));
    EXPECT_EQ(f.SuperscriptX(), f.Width() + ExprRound(2 * m.U));
    EXPECT_EQ(f.SubscriptX(), f.Width() - ExprRound(3 * m.U));
    EXPECT_EQ(capitalGamma.SlantRight(), ExprRound(-m.U));
    EXPECT_EQ(ellipsis.FreeSpaceAbove(), TExprClass::Unlimited);
    EXPECT_EQ(plusMinus.Width(), QFontMetrics(TestFont(40)).horizontalAdvance(QLatin1Char('+')) + 4 * m.Ws);
    EXPECT_EQ(plus.Width(), plusMinus.Width());
    EXPECT_EQ(parallel.Width(), 8 * m.Ws);
    EXPECT_EQ(space.Width(), 3 * m.Ws);
    EXPECT_EQ(space.Height(), 0);
    EXPECT_EQ(plusMinus.JoinFlags(), 4);
    EXPECT_TRUE(plusMinus.NeedsArgumentBrackets());
}

TEST(ExprSymbols, EverySymbolKindInksItsBox)
{
    const int codes[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 8800};
    for (int code : codes) {
        TTestCanvas canvas(200, 100);
        TExprSign sign(code);
        canvas.Setup(sign, 40);
        sign.Draw(20, 20, 0, 0);
        const QRect ink = InkBox(canvas.Image());
        const QRect box(20, 20, sign.Width(), sign.Height());
        EXPECT_FALSE(ink.isEmpty()) << code;
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << code;
    }
    std::vector<TExprPtr> leaves;
    leaves.push_back(std::make_unique<TExprNabla>());
    leaves.push_back(std::make_unique<TExprLambda>());
    leaves.push_back(std::make_unique<TExprPlank>());
    leaves.push_back(std::make_unique<TExprStrokes>(2));
    leaves.push_back(std::make_unique<TExprAsterix>());
    for (const TExprPtr& e : leaves) {
        TTestCanvas canvas(200, 100);
        canvas.Setup(*e, 40);
        e->Draw(20, 20, 0, 0);
        const QRect ink = InkBox(canvas.Image());
        EXPECT_FALSE(ink.isEmpty());
        EXPECT_TRUE(QRect(20, 20, e->Width(), e->Height()).adjusted(-2, -2, 2, 2).contains(ink)) << Describe(e.get()).toStdString();
    }
}

// --- fractions, roots, brackets, indices and functions ---

TEST(ExprCompound, FractionBarIsHsThickOnTheMidline)
{
    TTestCanvas canvas;
    TExprRatio ratio(Var("a"), Var("W"));
    canvas.Setup(ratio, 40);
    const int ws = ratio.Metrics().Ws, hs = ratio.Metrics().Hs;
    EXPECT_EQ(ratio.Width(), std::max(ratio.Son()->Width(), ratio.Son2()->Width()) + 8 * ws);
    ratio.Draw(10, 10, 0, 0);
    const int column = 10 + 3 * ws + 1;   // left of both letters, inside the bar
    // The probe is one pixel wide, so the ink found there is the bar's cross-section and neither
    // letter adds to its height.
    const QRect bar = InkBox(canvas.Image(), QRect(column, 0, 1, 400));
    EXPECT_EQ(bar.height(), hs);
    EXPECT_EQ(bar.top(), 10 + ratio.MidLineUp() - hs / 2);
}

TEST(ExprCompound, RootWidthAndDegreeShift)
{
    TTestCanvas canvas;
    TExprRoot square(Var("x"), nullptr);
    canvas.Setup(square, 40);
    const int ws = square.Metrics().Ws, hs = square.Metrics().Hs;
    const TExprClass* x = square.Son();
    // Beside the operand there are 8 Ws and half of its height plus Hs, so a taller operand also
    // makes the root wider. With a height of 47 and Hs 3 that half is 25.
    EXPECT_EQ(square.Width(), x->Width() + 8 * ws + ExprRound((x->Height() + hs) / 2.0));
    EXPECT_EQ(square.Height(), x->Height() + 3 * hs);

    TExprRoot withDegree(Var("x"), Var("nnn"));
    canvas.Setup(withDegree, 40);
    // The sign leaves 5 Ws for the degree, and only what exceeds this widens the root. The
    // assertion makes sure nnn is wide enough for the shift to be exercised.
    const int excess = withDegree.Son2()->Width() - 5 * ws;
    ASSERT_GT(excess, 0);
    EXPECT_EQ(withDegree.Width(), square.Width() + excess);
    withDegree.Draw(10, 10, 0, 0);
    // The sign's lowest point moves right by the degree's excess width.
    const QRect bottom = InkBox(canvas.Image(), QRect(0, 10 + withDegree.Height() - 3, 400, 4));
    EXPECT_NEAR(bottom.center().x(), 10 + 4 * ws + excess, 2);
}

TEST(ExprCompound, BracketsGrowAndCanBeRemoved)
{
    TTestCanvas canvas;
    TExprBracketed round(Var("x"), bkRound, bkRound);
    canvas.Setup(round, 40);
    const int ws = round.Metrics().Ws, hs = round.Metrics().Hs;
    const int content = round.Son()->Width();
    // Each side takes a bracket whose width grows with the element's height, plus 2 Ws: a height
    // of 60 gives 11.47, rounded to 11.
    const int side = ExprRound(round.Height() * 0.191192) + 2 * ws;
    EXPECT_EQ(round.Width(), content + 2 * side);
    EXPECT_EQ(round.JoinFlags(), 27);
    round.Draw(10, 10, 0, 0);
    const QRect ink = InkBox(canvas.Image());
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.right(), 10 + round.Width() - 1);
    // The width is asked for again without another Setup, so RemoveBrackets itself has to cause
    // the stored measures to be worked out anew.
    round.RemoveBrackets();
    EXPECT_EQ(round.Width(), content);

    // A curly bracket gets one more row when the content's height plus Hs is odd.
    for (int height : {20, 21}) {
        TExprBracketed curly(std::make_unique<TTallBox>(height), bkCurly, bkNone);
        canvas.Setup(curly, 40);
        // One of the two heights makes the sum with Hs odd whatever Hs is, so both cases run. If
        // Hs were 2, height 20 would give 24 and height 21 would give 25 + 1 = 26.
        EXPECT_EQ(curly.Height(), height + 2 * hs + ((height + hs) % 2)) << height;
        EXPECT_EQ(curly.Width(), 4 + 7 * ws);
        EXPECT_EQ(curly.JoinFlags(), 3);   // one side without bracket: the content's flags
    }
    EXPECT_EQ(BracketOutline(bkCurly, false, 0, 0, 60, 2, 2).size(), 46);
    EXPECT_EQ(BracketOutline(bkSquare, true, 0, 0, 60, 2, 2).size(), 22);
}

TEST(ExprCompound, ArgumentAndBaseBracketsShowWhereNeeded)
{
    // Describe writes angle brackets around an argument whose brackets are not shown. A known
    // function name drops them for a single simple argument, but a sum, or a name such as g, keeps
    // them.
    EXPECT_EQ(Describe(ParseFormulaText(QStringLiteral("sin(x)")).get()), QStringLiteral("func(fn:sin;<x>)"));
    EXPECT_EQ(Describe(ParseFormulaText(QStringLiteral("g(x)")).get()), QStringLiteral("func(g;(x))"));
    EXPECT_EQ(Describe(ParseFormulaText(QStringLiteral("sin(x+y)")).get()), QStringLiteral("func(fn:sin;(x + y))"));
    TExprBase single(Var("a"));
    TExprBase pair(Var("a"));
    pair.Son()->SetNext(Var("b"));
    EXPECT_FALSE(single.BracketsShown());
    EXPECT_TRUE(pair.BracketsShown());
}

TEST(ExprCompound, IndexLimitAndValueAtAPoint)
{
    TTestCanvas canvas;
    TExprIndex lowerOnly(Var("x"), Var("i"), nullptr);
    canvas.Setup(lowerOnly, 40);
    const TExprClass* base = lowerOnly.Son();
    const TExprClass* lower = lowerOnly.Twin(1);
    // Only the part of the index that hangs below the base adds height. With a base 40 high, a
    // subscript top at 20 and an index 28 high, 8 rows are added.
    EXPECT_EQ(lowerOnly.Height(), base->Height() + std::max(0, lower->Height() + base->SubscriptTop() - base->Height()));
    EXPECT_EQ(lower->Font().pixelSize(), 28);   // indices are 70 % high
    EXPECT_EQ(lowerOnly.MidLineUp(), base->MidLineUp());

    TExprLim lim(Var("xxxxxxxx"));
    canvas.Setup(lim, 40);
    const int word = QFontMetrics(TestFont(40)).horizontalAdvance(QStringLiteral("lim"));
    ASSERT_GT(lim.Son()->Width(), word);
    EXPECT_EQ(lim.Width(), lim.Son()->Width());
    lim.Draw(10, 10, 0, 0);
    const int wordHeight = QFontMetrics(TestFont(40)).height();
    const QRect wordInk = InkBox(canvas.Image(), QRect(0, 10, 400, wordHeight - 4));
    const int centre = 10 + lim.Width() / 2;
    EXPECT_NEAR((wordInk.left() + wordInk.right()) / 2.0, centre, 3);

    TExprAtValue at(Var("f"), Var("a"));
    canvas.Setup(at, 40);
    EXPECT_EQ(at.Width(), at.Son()->Width() + 3 * at.Metrics().Ws + at.Son2()->Width());
    EXPECT_EQ(at.Height(), at.Son()->Height());
}

// --- marks, stacks, matrices, cases and big operators ---

TEST(ExprStructures, MarksSitOnTheSlantedTop)
{
    TTestCanvas canvas;
    TExprCap dot(Var("f"), TExprCap::ckDots, 1);
    canvas.Setup(dot, 40);
    const TExprClass* letter = dot.Son();
    const int mid = (letter->SlantLeft() + letter->Width() + letter->SlantRight()) / 2;
    dot.Draw(10, 10, 0, 0);
    const int ws = dot.Metrics().Ws;
    // The letter's box starts where the mark's added height ends, and its ink FreeSpaceAbove
    // further down. The search stops there, so only the dot is found.
    const QRect dotInk = InkBox(canvas.Image(), QRect(0, 0, 400, 10 + dot.Height() - letter->Height() + letter->FreeSpaceAbove()));
    EXPECT_NEAR((dotInk.left() + dotInk.right()) / 2.0, 10 + mid, ws);

    TExprCap bar(Var("u"), TExprCap::ckBar, 0);
    canvas.Setup(bar, 40);
    ASSERT_LT(bar.Son()->SlantLeft(), 0);
    // A left slant below zero widens the bar's box, and a right slant counts only when positive:
    // width 20 with slants -2 and 1 gives 23.
    EXPECT_EQ(bar.Width(), bar.Son()->Width() - bar.Son()->SlantLeft() + std::max(0, bar.Son()->SlantRight()));

    TExprCap hatOverCapital(Var("A"), TExprCap::ckHat, 0);
    TExprCap dotsOverSmall(Var("a"), TExprCap::ckDots, 2);
    canvas.Setup(hatOverCapital, 40);
    canvas.Setup(dotsOverSmall, 40);
    // A mark first uses the free space over its letter: two dots fit above a small a, while a hat
    // over a capital needs extra rows.
    EXPECT_GT(hatOverCapital.Height(), hatOverCapital.Son()->Height());
    EXPECT_EQ(dotsOverSmall.Height(), dotsOverSmall.Son()->Height());
}

TEST(ExprStructures, MatrixCellsAndCases)
{
    TTestCanvas canvas;
    TExprPtr cells = Var("a");
    cells->AddNext(std::make_unique<TExprRatio>(Var("b"), Var("c")));
    cells->AddNext(Var("www"));
    cells->AddNext(Var("d"));
    TExprMatrix matrix(std::move(cells), 2, 2);
    canvas.Setup(matrix, 20);
    const TExprClass* fraction = matrix.Son()->Next();
    const TExprClass* wide = fraction->Next();
    const int ws = matrix.Metrics().Ws, hs = matrix.Metrics().Hs;
    // Both columns take the width of the widest cell and both rows the height of the tallest. The
    // fraction and www come second and third of four, so they share neither a row nor a column,
    // and columns or rows sized one by one would fail here.
    EXPECT_EQ(matrix.Width(), 2 * wide->Width() + 10 * ws);
    EXPECT_EQ(matrix.Height(), 2 * fraction->Height());

    TExprPtr items = Var("x");
    items->AddNext(ParseFormulaText(QStringLiteral("x>0")));
    items->AddNext(Var("y"));
    items->AddNext(ParseFormulaText(QStringLiteral("x<=0")));
    TExprCase cases(std::move(items));
    canvas.Setup(cases, 20);
    const TExprClass* row = cases.Son();
    const int rowHeight = row->MidLineUp() - row->MidLineDn();
    int expected = 2 * rowHeight + 2 * hs;
    // Twice a row plus twice Hs is even, so one more row is added here to make the height odd: a
    // row of 23 and Hs 1 give 48, then 49.
    expected += expected % 2 ? 0 : 1;
    EXPECT_EQ(cases.Height(), expected);
    cases.Draw(10, 10, 0, 0);
    EXPECT_TRUE(Ink(canvas.Image(), 10 + 4 * ws, 10 + cases.Height() / 4));   // the brace's stem
}

TEST(ExprStructures, NestedSumsShareTheSignHeight)
{
    TTestCanvas canvas(400, 400);
    TExprPtr formula = ParseFormulaText(QStringLiteral("Summa(Summa(a,j=1,m_k^2),i=1,n)"));
    canvas.Setup(*formula, 20);
    const auto* outer = dynamic_cast<const TExprGroupOp*>(formula.get());
    const auto* inner = dynamic_cast<const TExprGroupOp*>(outer->Son());
    ASSERT_TRUE(outer && inner);
    // The operand of the outer sum is itself a sum, and both signs must come out equally high
    // although only the inner one has a tall upper limit.
    EXPECT_EQ(outer->OperatorHeight(), inner->OperatorHeight());
    EXPECT_EQ(outer->Height(), inner->Height());   // the limits stack on the taller upper limit
    EXPECT_EQ(outer->OperatorWidth(), ExprRound(0.739 * outer->OperatorHeight()));
}

TEST(ExprStructures, SignFormChangesAtHalfHeight28)
{
    // The two operand heights lie just either side of the point where the sign changes form. With
    // no limits and an operand that leaves no ink, the ink box can be compared with the sign
    // alone.
    for (const auto& [operandHeight, form] : {std::pair{48, "small"}, std::pair{50, "large"}}) {
        TTestCanvas canvas(400, 400);
        TRecordingSum sum(std::make_unique<TTallBox>(operandHeight), nullptr, nullptr);
        canvas.Setup(sum, 20);
        sum.Draw(10, 10, 0, 0);
        EXPECT_EQ(sum.painted, QLatin1String(form)) << sum.OperatorHeight();
        const QRect ink = InkBox(canvas.Image());
        EXPECT_NEAR(ink.height(), sum.OperatorHeight(), 2);
        EXPECT_NEAR(ink.width(), sum.OperatorWidth(), 2);
    }
    EXPECT_EQ(SumOutline.size(), 49);
    EXPECT_EQ(ProductOutline.size(), 76);
    EXPECT_EQ(IntegralOutline.size(), 52);
}

TEST(ExprStructures, IntegralWidthsByMultiplicity)
{
    TTestCanvas canvas(600, 400);
    for (int multiplicity : {1, 2, 0}) {
        TExprIntegral integral(Var("f"), nullptr, nullptr, multiplicity);
        canvas.Setup(integral, 40);
        const int i = ExprRound(0.2687 * integral.OperatorHeight());
        const int ws = integral.Metrics().Ws;
        // Multiplicity 0 takes the room of three signs and an ellipsis. With a sign 20 wide and Ws
        // 2 the widths are 20, 42 and 68 plus the ellipsis.
        const int expected = multiplicity == 1 ? i
            : multiplicity == 2                ? 2 * i + ws
                                               : 3 * i + 4 * ws + QFontMetrics(TestFont(40)).horizontalAdvance(QChar(0x2026));
        EXPECT_EQ(integral.OperatorWidth(), expected) << multiplicity;
    }
}

TEST(ExprStructures, EveryElementKindRendersInsideItsBox)
{
    const char* formulas[] = {
        "Q_h^y=[Q_h-(Q_int+Q_s)*nu*xi]*beta_h", "Root(3,a/b)", "{a}+|b|+[c]", "Lim(n->inf,x_n)",
        "At(f(x),x=0)",  "Line(AB)+Vect(F)+Cap(a)+Tilde(y)+Points(x,3)", "StandR(a,bb)", "Matrix(2,2,a,b,c,d)",
        "Case(1,x>0,0,x<=0)", "Summa(x,i)+Prod(x,k)+Circ(E)+IntM(3,f)", "Summa(Summa(Summa(x^2,i),j),k)",
        "Int(Int(Int(Int(f))))", "Circ(Circ(Circ(f/g)))", "Prod(Prod(a/b/c/d))",
    };
    for (const char* text : formulas) {
        // The canvas must be larger than the widest formula, since ink beyond its edge would be
        // cut off and a box overrun there would go unseen.
        TTestCanvas canvas(1000, 400);
        TExprPtr formula = ParseFormulaText(QString::fromUtf8(text));
        canvas.Setup(*formula, 30);
        formula->Draw(20, 20, 0, 0);
        const QRect ink = InkBox(canvas.Image());
        EXPECT_FALSE(ink.isEmpty()) << text;
        EXPECT_TRUE(QRect(20, 20, formula->Width(), formula->Height()).adjusted(-2, -2, 2, 2).contains(ink))
            << text << " ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << " box "
            << formula->Width() << "x" << formula->Height();
    }
}
