/*
 * Checks how a formula text is split into runs and how these are turned into HTML, RTF and pixels.
 * The fixture paints on an image in memory with a font of fixed pixel height, which makes heights
 * and offsets exact numbers. Laying out a text replaces the runs of the one before it.
 */
#include "report/grid/MathFunc.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

struct MathFixture : ::testing::Test
{
    // The order of these members matters: the painter needs the image and the formula object needs
    // the painter, and they are destroyed in reverse, so painting ends before the image goes.
    QImage image{300, 60, QImage::Format_RGB32};
    QPainter canvas{&image};
    TMathFunc math{canvas};

    MathFixture()
    {
        image.fill(Qt::white);
        QFont font(QStringLiteral("DejaVu Serif"));
        // Set in pixels, not points, so the run heights don't depend on the resolution of the
        // image.
        font.setPixelSize(20);
        canvas.setFont(font);
    }

    // Returns a reference to the list held by the formula object. Finish with one result before
    // calling this again.
    const std::vector<TRecFont>& Runs(const QString& text)
    {
        math.Source = text;
        math.Layout();
        return math.Runs();
    }
};

TEST_F(MathFixture, ScriptsSymbolsAndSwitches)
{
    const auto& power = Runs("x^2");
    ASSERT_EQ(power.size(), 2u);
    EXPECT_EQ(power[0].Text, "x");
    EXPECT_EQ(power[0].LogFont.Height, -20);
    EXPECT_EQ(power[1].Text, "2");
    // A script has three fifths of the height: 20 becomes 12. Negative offsets raise it and
    // positive ones lower it.
    EXPECT_EQ(power[1].LogFont.Height, -12);
    EXPECT_EQ(power[1].Offset, -4);
    EXPECT_EQ(math.LowestOffset(), -4);

    const auto& water = Runs("H_2O");
    ASSERT_EQ(water.size(), 3u);
    EXPECT_EQ(water[1].Offset, 8);
    EXPECT_EQ(water[2].Text, "O");
    EXPECT_EQ(water[2].Offset, 0);

    const auto& alpha = Runs("\\alpha");
    ASSERT_EQ(alpha.size(), 1u);
    EXPECT_EQ(alpha[0].LogFont.FaceName, "Symbol");
    // The Symbol font has alpha at the place of the letter a, code 97.
    EXPECT_EQ(alpha[0].SymbolCode, 97);
    EXPECT_EQ(alpha[0].Text, "a");
    EXPECT_TRUE(Runs("\\Alpha").empty());

    const auto& switched = Runs("\\bl x\\rm y");
    ASSERT_EQ(switched.size(), 2u);
    EXPECT_EQ(switched[0].LogFont.Weight, 700);
    EXPECT_EQ(switched[1].LogFont.Weight, 400);

    const auto& braces = Runs("x^{2}");
    ASSERT_EQ(braces.size(), 3u);
    EXPECT_EQ(braces[1].Text, "");
    EXPECT_EQ(braces[2].Offset, 0);

    EXPECT_EQ(Runs("a b").size(), 2u);                  // blanks between words are dropped
    EXPECT_EQ(Runs("a\\ b")[1].Text, " ");               // an escaped blank shows
    EXPECT_EQ(Runs(QStringLiteral("|x|ё")).size(), 4u);  // signs that begin no word stand alone
    EXPECT_TRUE(Runs("").empty());
    EXPECT_EQ(math.LineWidth(), 0);
}

TEST_F(MathFixture, HtmlAndRtf)
{
    EXPECT_EQ(math.FormulaToHtml(""), "");
    EXPECT_EQ(math.FormulaToRtf("", {}), "");
    EXPECT_EQ(math.FormulaToHtml("\\bl\\it x"),
              "<font face=\"DejaVu Serif\" style=\"font-size:15pt\"><b><i>x</i></b></font>");
    // Points follow from pixels at 96 per inch: 20 * 72 / 96 = 15, and 12 pixels give 9. The
    // escaped blank stands between the font tags without one of its own.
    EXPECT_EQ(math.FormulaToHtml("a^2\\ <"),
              "<font face=\"DejaVu Serif\" style=\"font-size:15pt\">a</font>"
              "<font face=\"DejaVu Serif\" style=\"font-size:9pt; vertical-align: super\">2</font> "
              "<font face=\"DejaVu Serif\" style=\"font-size:15pt\">&lt;</font>");
    // RTF counts sizes in half points, so 15 points are written as fs30. The font number comes
    // from the table entry that names the run's face.
    EXPECT_EQ(math.FormulaToRtf("\\ul x_1", {"{\\f0 Arial;}"}),
              "{{\\f0\\fs30\\ul x}}\\f0{{\\f0\\fs18\\dn10\\ul 1}}\\f0");
    EXPECT_EQ(GridFormulaToRtf(canvas, "\\alpha", {"{\\f0 Arial;}", "{\\f1 Symbol;}"}),
              "{{\\f1\\fs30 a}}\\f0");
}

TEST_F(MathFixture, DrawsTheRunsInTheRectangle)
{
    math.DrawFormula(QRect(0, 0, 300, 60), "x^2 \\alpha", 1 | 4);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    // A loose lower limit, so the check doesn't depend on the exact glyph shapes.
    EXPECT_GT(dark, 20);
    EXPECT_EQ(qGray(image.pixel(2, 30)), 255);   // centred: the left edge stays empty
}
