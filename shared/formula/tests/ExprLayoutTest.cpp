/*
 * Checks the layout rules that elements share: when they measure themselves, where their units
 * come from, how colours spread, and how alignment and chains place them. TBox fills exactly its
 * own rectangle, so an InkBox result equals the place where the element was drawn. TTestCanvas
 * supplies font, resolution and image; Setup connects an element to them, and a chain passes that
 * on to the elements in it.
 */
#include "ExprTestSupport.h"

#include "shared/formula/ExprCompound.h"
#include "shared/formula/ExprMake.h"
#include "shared/formula/ExprSymbols.h"

#include <QPaintDevice>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

// An element that inks its whole box.
class TBox : public TExprClass
{
public:
    TBox(int width, int height) : width_(width), height_(height) {}

protected:
    int CalcWidth() const override { return width_; }
    int CalcHeight() const override { return height_; }
    void Paint(int x, int y) const override { FillBox(x, y, x + width_, y + height_); }

private:
    int width_, height_;
};

struct TMeasures
{
    int width, height, midLineUp, midLineDn;
    bool operator==(const TMeasures&) const = default;
};

TMeasures MeasureSample(int dpi)
{
    // Canvas and formula are new on each call, so equal results cannot come from measures kept
    // from an earlier one.
    TTestCanvas canvas(800, 200, dpi, dpi);
    TExprPtr formula = ParseFormulaText(QStringLiteral("Q_h^y=[Q_h-(Q_int+Q_s)*nu*xi]*beta_h"));
    canvas.Setup(*formula, 20);
    return {formula->Width(), formula->Height(), formula->MidLineUp(), formula->MidLineDn()};
}

}   // namespace

TEST(ExprLayout, ElementWithoutCanvasMeasuresNothing)
{
    TExprVar variable(QStringLiteral("x"));
    EXPECT_EQ(variable.Width(), 0);
    EXPECT_EQ(variable.Height(), 0);
    TTestCanvas canvas;
    canvas.Setup(variable);
    EXPECT_GT(variable.Width(), 0);
    variable.SetCanvas(nullptr);   // without canvas the stored measures stay
    EXPECT_GT(variable.Width(), 0);
}

TEST(ExprLayout, SampleFormulaHasStableMetricsForAFixedFont)
{
    const TMeasures measured = MeasureSample(96);
    EXPECT_EQ(measured, MeasureSample(96));
    EXPECT_EQ(measured, MeasureSample(150));   // pixel-sized fonts measure alike on any resolution
    // These numbers belong to this test font at height 20 and change with the font or the spacing
    // rules. The 30 rows are 15 above the midline, the midline itself and 14 below.
    EXPECT_EQ(measured, (TMeasures{196, 30, 15, -14}));
    EXPECT_EQ(measured.height, measured.midLineUp - measured.midLineDn + 1);
}

TEST(ExprLayout, MetricsComeFromTheFontAndTheDeviceResolution)
{
    for (const auto& [dpiX, dpiY] : {std::pair{96, 96}, std::pair{192, 96}, std::pair{96, 144}}) {
        TTestCanvas canvas(100, 100, dpiX, dpiY);
        TExprSimple text(QStringLiteral("x"));
        canvas.Setup(text, 40);
        const TExprMetrics& m = text.Metrics();
        const QFontMetrics fm(TestFont(40), canvas.Painter()->device());
        EXPECT_DOUBLE_EQ(m.U, fm.height() / 27.6);
        // On a 192 by 96 device V is half of U. Ws goes the other way: Hs 2 becomes Ws 4 there,
        // and at 96 by 144 it becomes 1.33, rounded to 1.
        EXPECT_DOUBLE_EQ(m.V, m.U * dpiY / dpiX);
        QPainterPath underscore;
        underscore.addText(0, 0, TestFont(40), QStringLiteral("_"));
        EXPECT_EQ(m.Hs, ExprRound(underscore.boundingRect().height()));
        EXPECT_EQ(m.Ws, ExprRound(double(m.Hs) * dpiX / dpiY)) << dpiX << "x" << dpiY;
    }
}

TEST(ExprLayout, ColoursPassAlongTheChainAndDownToChildren)
{
    auto index = std::make_unique<TExprIndex>(std::make_unique<TExprVar>(QStringLiteral("x")),
                                              std::make_unique<TExprVar>(QStringLiteral("i")), nullptr);
    // The raw pointer is taken before the move; root then owns the index and has to outlive the
    // pointer's use.
    TExprIndex* indexed = index.get();
    TExprVar root(QStringLiteral("a"));
    root.SetNext(std::move(index));
    EXPECT_EQ(indexed->Twin(1)->Color(), QColor(Qt::black));
    root.SetColor(Qt::red);
    EXPECT_EQ(indexed->Color(), QColor(Qt::red));
    EXPECT_EQ(indexed->Twin(1)->Color(), QColor(Qt::red));   // no colour of its own: its parent's
    TExprChain chain(std::make_unique<TExprVar>(QStringLiteral("y")));
    chain.SetColor(Qt::blue);
    EXPECT_EQ(chain.Son()->Color(), QColor(Qt::blue));
    // A colour set on the child itself wins over the one it got from the chain.
    chain.Son()->SetColor(Qt::green);
    EXPECT_EQ(chain.Son()->Color(), QColor(Qt::green));
}

TEST(ExprLayout, DrawAlignsOnCornersCentreAndMidline)
{
    // Odd sizes give the box a true middle column and row. For the far alignment 100 - 21 + 1 = 80
    // and 50 - 11 + 1 = 40.
    const struct
    {
        int hAlign, vAlign;
        QRect box;
    } cases[] = {
        {0, 0, QRect(100, 50, 21, 11)},
        {2, 2, QRect(80, 40, 21, 11)},    // the bottom-right pixel lands on (100, 50)
        {1, 1, QRect(90, 45, 21, 11)},    // centre column 100 - 21 div 2, midline row 11 div 2
    };
    for (const auto& c : cases) {
        TTestCanvas canvas(200, 100);
        TBox box(21, 11);
        canvas.Setup(box);
        box.Draw(100, 50, c.hAlign, c.vAlign);
        EXPECT_EQ(InkBox(canvas.Image()), c.box) << c.hAlign << c.vAlign;
    }
}

TEST(ExprLayout, ChainLinesElementsUpOnTheirMidlines)
{
    TTestCanvas canvas(300, 200);
    auto ratio = std::make_unique<TExprRatio>(std::make_unique<TExprVar>(QStringLiteral("a")),
                                              std::make_unique<TExprVar>(QStringLiteral("b")));
    TExprRatio* fraction = ratio.get();
    // The box is linked behind the fraction before the chain takes ownership. Being shorter than
    // the fraction both above and below the midline, it leaves the chain's height alone.
    ratio->SetNext(std::make_unique<TBox>(8, 9));
    TExprChain chain(std::move(ratio));
    canvas.Setup(chain, 24);
    const TExprClass* letter = fraction->Next();
    EXPECT_EQ(chain.MidLineUp(), fraction->MidLineUp());
    EXPECT_EQ(chain.Width(), fraction->Width() + 8);
    EXPECT_EQ(chain.Height(), fraction->Height());
    chain.Draw(10, 10, 0, 0);
    // The box sits centred on the fraction's bar row.
    const int barRow = 10 + chain.MidLineUp();
    EXPECT_EQ(InkBox(canvas.Image(), QRect(10 + fraction->Width(), 0, 20, 200)),
              QRect(10 + fraction->Width(), barRow - letter->MidLineUp(), 8, 9));
    EXPECT_TRUE(Ink(canvas.Image(), 10 + fraction->Width() / 2, barRow));
}
