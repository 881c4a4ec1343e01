/*
 * Tests both formula labels by painting them off screen. The checks compare the labels' sizes with
 * separately measured formulas, inspect the runs of the caption layout and look for dark pixels in
 * grabbed images. Grabbing matters beyond the picture: it runs the paint handlers, and these are
 * what resize the labels.
 */
#include "shared/formula/ui/MathLabel.h"
#include "shared/formula/ui/MLabel.h"

#include "shared/formula/ExprMake.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QFont FormulaFont(int pixelSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    return font;
}

QRect InkBox(const QImage& image)
{
    // The null box absorbs the first dark pixel by union and stays empty when there is none. The
    // threshold of 160 leaves out white and light grey.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
    return box;
}

QStringList RunTexts(const TMathLabel& label)
{
    QStringList texts;
    for (const auto& run : label.Runs())
        texts << run.Text;
    return texts;
}

QList<int> RunOffsets(const TMathLabel& label)
{
    QList<int> offsets;
    for (const auto& run : label.Runs())
        offsets << run.Offset;
    return offsets;
}

// The pixel size of formulas a label draws: Times New Roman at the label's font size.
QSize FormulaSize(const QString& text, int pixelSize)
{
    // The formula is measured but not drawn, so one pixel is enough; the canvas has to be set
    // before the size is asked for.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    TExprPtr formula = ParseFormulaText(text);
    formula->SetCanvas(&painter);
    formula->SetFont(FormulaFont(pixelSize));
    return QSize(formula->Width(), formula->Height());
}

}   // namespace

TEST(MLabel, SizesItselfToTheFormulaAndSkipsEmptyOrBadCaptions)
{
    TMLabel label;
    label.setFont(FormulaFont(20));
    label.setText(QStringLiteral("Q_h^y=a/b"));
    // Starts with a size that does not fit, so the following grab has to correct it through the
    // paint handler.
    label.resize(10, 10);
    label.grab();
    const QSize formula = FormulaSize(QStringLiteral("Q_h^y=a/b"), 20);
    // The label adds 2 pixels in each direction to the formula's own size.
    EXPECT_EQ(label.size(), formula + QSize(2, 2));
    EXPECT_EQ(label.sizeHint(), formula + QSize(2, 2));
    const QRect ink = InkBox(label.grab().toImage());
    EXPECT_TRUE(QRect(0, 0, formula.width() + 2, formula.height() + 2).contains(ink));
    EXPECT_FALSE(ink.isEmpty());

    // The huge space exceeds the width limit, so the label stops at 2000 + 2 pixels.
    label.setText(QStringLiteral("a&Space(100000)&b"));
    label.grab();
    EXPECT_EQ(label.width(), 2002);

    // A blank caption and two that do not parse must leave the given size alone and paint no ink.
    for (const char* caption : {"  ", "Sqrt(x", "#x"}) {
        label.setText(QString::fromUtf8(caption));
        label.resize(50, 30);
        const QImage image = label.grab().toImage();
        EXPECT_EQ(label.size(), QSize(50, 30)) << caption;
        EXPECT_TRUE(InkBox(image).isEmpty()) << caption;
    }
}

TEST(MathLabel, TokensBecomeRuns)
{
    TMathLabel label;
    label.setFont(FormulaFont(20));
    const int sub = 8, sup = -4;   // 0.4 and 0.2 of the 20-pixel height
    // Each case lists a caption with the texts and offsets of its expected runs. In "x^{2n}" the
    // brace cuts the superscript short, so an empty raised run precedes 2n, which stays on the
    // normal line; "\foo" is unknown and gives no runs.
    const struct
    {
        const char* caption;
        QStringList texts;
        QList<int> offsets;
    } cases[] = {
        {"\\theta _сл", {"θ", "сл"}, {0, sub}},
        {"T_1 =\\tau_об", {"T", "1", "=", "τ", "об"}, {0, sub, 0, 0, sub}},
        {"x^{2n}", {"x", "", "2n"}, {0, sup, 0}},
        {"a\\ b", {"a", " ", "b"}, {0, sub, 0}},
        {"\\foo", {}, {}},
        {"\\RightArrow\\Psi\\le", {"⇒", "Ψ", "≤"}, {0, 0, 0}},
        {"\\it x\\rm |y", {"x", "|", "y"}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // One label serves all the cases, so this also checks that a new caption replaces the
        // cached runs.
        label.setText(QString::fromUtf8(c.caption));
        EXPECT_EQ(RunTexts(label), c.texts) << c.caption;
        EXPECT_EQ(RunOffsets(label), c.offsets) << c.caption;
    }
    label.setText(QStringLiteral("T_1 =\\tau_об"));
    int total = 0;
    for (const auto& run : label.Runs())
        total += run.Width;
    EXPECT_EQ(label.TotalWidth(), total);
    // The subscript font is 0.6 of 20 pixels, which is 12.
    EXPECT_EQ(label.Runs()[1].Font.pixelSize(), 12);
    // This caption lowers runs but raises none, so the smallest offset stays at its starting value
    // of 0.
    EXPECT_EQ(label.SmallestOffset(), 0);

    label.setText(QStringLiteral("\\it a\\bl b\\rm c"));
    EXPECT_TRUE(label.Runs()[0].Font.italic());
    // The second word keeps the italic of the first and adds bold; the third has lost both.
    EXPECT_TRUE(label.Runs()[1].Font.bold() && label.Runs()[1].Font.italic());
    EXPECT_FALSE(label.Runs()[2].Font.bold() || label.Runs()[2].Font.italic());

    label.setText(QStringLiteral("a\\ b"));
    // A run for a backslash and a blank is as wide as one space in its font.
    EXPECT_EQ(label.Runs()[1].Width, QFontMetrics(label.Runs()[1].Font).horizontalAdvance(QLatin1Char(' ')));
}

TEST(MathLabel, AlignsAndSizesItsText)
{
    TMathLabel label;
    label.setFont(FormulaFont(20));
    label.setText(QStringLiteral("M"));
    label.resize(200, 60);
    label.SetAlignH(TMathLabel::taCenterH);
    label.SetAlignV(TMathLabel::taCenterV);
    QRect ink = InkBox(label.grab().toImage());
    // The middle of a 200-pixel label is 100; the tolerance allows for the space beside the glyph.
    EXPECT_NEAR(ink.center().x(), 100, 2);
    // A capital letter starts somewhat below the top of its line, so its ink may begin 0 to 8
    // pixels under the row's top edge.
    EXPECT_NEAR(ink.top(), (60 - label.RunHeight()) / 2 + 4, 4);

    label.SetAlignH(TMathLabel::taRightJustifyH);
    ink = InkBox(label.grab().toImage());
    // The last column of a 200-pixel label is 199.
    EXPECT_NEAR(ink.right(), 199, 2);

    label.setText(QStringLiteral("x_1^2"));
    label.SetAlignH(TMathLabel::taAutoH);
    label.SetAlignV(TMathLabel::taAutoV);
    // Automatic sizing happens in the paint handler, so the size is compared after a grab.
    label.grab();
    EXPECT_EQ(label.size(), QSize(label.TotalWidth(), label.RunHeight()));
}

// A window of formula labels; with VESTRA_FORMULA_SCREENSHOT set to a file name it is saved there.
TEST(FormulaLabels, SampleWindowShowsEveryFormula)
{
    // The formulas go to TMLabel and the captions below to TMathLabel, because the two classes
    // read different notations.
    const char* formulas[] = {
        "Q_h^y=[Q_h-(Q_int+Q_s)*nu*xi]*beta_h",
        "K_r1=40*b_кр1*h_1*Root(3,!((b_кр1*h_1)/(b_кр1+2*h_1))^2)",
        "x_String(1,2)=(-b+-Sqrt(b^2-4*a*c))/(2*a)",
        "M=Summa(m_i*.C_i,i=1,n)+Int(q(t)*Diff(t),0,T)+Prod(k_j,j=1,N)",
        "A=[Matrix(2,2,a_11,a_12,a_21,a_22)]&SPACE(6)&f(x)=Case(x^2,x>=0,-x,x<0)",
    };
    const char* captions[] = {"T_1 =\\tau_об + \\tau_с + \\tau_сб + \\tau_бр", "\\rho_m0 \\cdot g \\cdot h \\ge P^кр"};
    QWidget window;
    window.setWindowTitle(QStringLiteral("Формулы"));
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    // The layout and the labels are children of the window on the stack and are destroyed with it,
    // so the plain pointers in the list own nothing.
    auto* layout = new QGridLayout(&window);
    layout->setVerticalSpacing(18);
    layout->setContentsMargins(24, 20, 24, 20);
    std::vector<QWidget*> labels;
    int row = 0;
    for (const char* text : formulas) {
        auto* label = new TMLabel(&window);
        label->setFont(FormulaFont(28));
        label->setText(QString::fromUtf8(text));
        layout->addWidget(label, row++, 0, Qt::AlignLeft);
        labels.push_back(label);
    }
    for (const char* text : captions) {
        auto* label = new TMathLabel(&window);
        label->setFont(FormulaFont(28));
        label->setText(QString::fromUtf8(text));
        layout->addWidget(label, row++, 0, Qt::AlignLeft);
        labels.push_back(label);
    }
    window.adjustSize();
    window.grab();   // the formula labels size themselves on their first paint
    // The first grab may have changed label sizes, so the window is fitted again before the
    // picture that is checked.
    window.adjustSize();
    const QImage shot = window.grab().toImage();
    for (QWidget* label : labels) {
        // The search is confined to one label's area, so ink from a neighbour cannot hide an empty
        // label.
        const QRect area = label->geometry();
        EXPECT_FALSE(InkBox(shot.copy(area)).isEmpty()) << label->metaObject()->className();
    }
    const QString path = qEnvironmentVariable("VESTRA_FORMULA_SCREENSHOT");
    // Without the variable nothing is written; with it, a failed save fails the test.
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path));
    }
}
