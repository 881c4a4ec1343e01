#include "platform/chart/ColorPlot.h"

#include "platform/gfx/testing/InkBox.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kNodes = 101;       // -50 .. 50 metres, one a metre
constexpr double kSigma = 15;     // metres
constexpr int kPixels = 400;      // four pixels a metre

double Hill(double x, double y)
{
    return std::exp(-(x * x + y * y) / (2 * kSigma * kSigma));
}

// The hill on the grid in the plot's order: z[j][i] at x_j on the i-th row from the top.
void LoadHill(TPColor& plot)
{
    std::vector<double> axis;
    for (int n = 0; n < kNodes; ++n)
        axis.push_back(n - 50.0);
    std::vector<std::vector<double>> z(kNodes, std::vector<double>(kNodes));
    for (int j = 0; j < kNodes; ++j)
        for (int i = 0; i < kNodes; ++i)
            z[j][i] = Hill(axis[j], axis[kNodes - 1 - i]);
    plot.SetData(z, axis, axis);
}

TPColor HillPlot(TPColorImageType type, int levels)
{
    TPColor plot;
    plot.Coordinates.Automatic = false;
    plot.Coordinates.ImageWidth = plot.Coordinates.ImageHeight = kPixels;
    plot.SetGeometry(kPixels, kPixels, -50, 50, 50, -50);
    plot.NumbCol = levels;
    plot.TypeImage = type;
    plot.ColorContour = Qt::black;
    for (int level = 0; level < levels; ++level)
        plot.SetUserColor(level, QColor(0, 255 - 255 * level / levels, 255 * level / levels));
    LoadHill(plot);
    return plot;
}

// Distance in metres from the hill's top of a picture pixel's centre.
double RadiusOf(int px, int py)
{
    const double x = (px + 0.5) / 4 - 50;
    const double y = 50 - (py + 0.5) / 4;
    return std::hypot(x, y);
}

} // namespace

TEST(ColorPlot, ContourLinesOfAHillLieAtTheirRadii)
{
    const TPColor plot = HillPlot(dtContour, 5);
    const std::vector<double> levels = plot.ContourLevels();
    ASSERT_EQ(levels.size(), 4u);
    std::vector<double> radii;
    for (double level : levels)
        radii.push_back(kSigma * std::sqrt(-2 * std::log(level)));   // where the hill falls to the level

    // every contour pixel lies on one of the circles, and every circle is drawn all round
    const QImage& picture = plot.Picture();
    std::vector<int> drawn(radii.size());
    for (int py = 0; py < kPixels; ++py)
        for (int px = 0; px < kPixels; ++px) {
            if (picture.pixel(px, py) != qRgb(0, 0, 0))
                continue;
            const double r = RadiusOf(px, py);
            double nearest = 1e9;
            size_t circle = 0;
            for (size_t k = 0; k < radii.size(); ++k)
                if (std::fabs(r - radii[k]) < nearest) {
                    nearest = std::fabs(r - radii[k]);
                    circle = k;
                }
            ASSERT_LT(nearest, 0.5) << "pixel " << px << "," << py << " at " << r << " m";
            ++drawn[circle];
        }
    for (size_t k = 0; k < radii.size(); ++k)
        EXPECT_GT(drawn[k], 2 * M_PI * radii[k] * 4 * 0.9) << "circle of " << radii[k] << " m";
}

TEST(ColorPlot, FlatAndInterpolatedCellsFollowTheLevels)
{
    const TPColor flat = HillPlot(dtFlat, 5);
    const TPColor smooth = HillPlot(dtInterp, 5);
    const TPColor both = HillPlot(dtInterpContour, 5);
    const QPoint top(200, 200);
    const QPoint corner(2, 2);
    // flat: the top is in the last level, the corner in the first, with nothing in between
    EXPECT_EQ(flat.Picture().pixelColor(top), flat.UserColor(4));
    EXPECT_EQ(flat.Picture().pixelColor(corner), flat.UserColor(0));
    int colours = 0;
    for (int level = 0; level < 5; ++level)
        colours += CountColor(flat.Picture(), flat.Picture().rect(), flat.UserColor(level)) > 0;
    EXPECT_EQ(colours, 5);
    EXPECT_EQ(CountColor(flat.Picture(), flat.Picture().rect(), Qt::black), 0);

    // interpolated: colours between those of the levels, blending smoothly along a radius
    const QColor middle = smooth.Picture().pixelColor(200 + 4 * 17, 200);   // between two level middles
    EXPECT_GT(middle.blue(), smooth.UserColor(1).blue());
    EXPECT_LT(middle.blue(), smooth.UserColor(3).blue());
    EXPECT_GT(CountColor(both.Picture(), both.Picture().rect(), Qt::black), 400);

    double x = 0;
    double y = 0;
    ASSERT_TRUE(smooth.PointToData(QPoint(200, 200), x, y));
    EXPECT_NEAR(x, 0.125, 1e-9);
    EXPECT_NEAR(y, -0.125, 1e-9);
    EXPECT_NEAR(smooth.ValueAt(0.5, 0.5), (Hill(0, 0) + Hill(1, 0) + Hill(0, 1) + Hill(1, 1)) / 4, 1e-12);
    EXPECT_TRUE(std::isnan(smooth.ValueAt(60, 0)));
    EXPECT_FALSE(smooth.PointToData(QPoint(400, 10), x, y));
}

TEST(ColorPlot, ConstantFieldAndColourScale)
{
    TPColor plot;
    plot.SetGeometry(300, 200, 0, 10, 10, 0);
    plot.TypeImage = dtInterpContour;
    plot.NumbCol = 3;
    plot.SetUserColor(0, Qt::white);
    plot.SetUserColor(1, Qt::green);
    plot.SetUserColor(2, Qt::red);
    plot.SetData({{1, 1}, {1, 1}}, {0, 10}, {0, 10});
    EXPECT_TRUE(plot.ContourLevels().empty());
    EXPECT_EQ(CountColor(plot.Picture(), plot.ImageRect(), Qt::black), 0);
    // the automatic layout keeps a colour scale beside the image with every level's colour
    const QRect scale(plot.ImageRect().right() + 1, 0, 300 - plot.ImageRect().width(), 200);
    EXPECT_GT(CountColor(plot.Picture(), scale, Qt::green), 50);
    EXPECT_GT(CountColor(plot.Picture(), scale, Qt::red), 50);
    EXPECT_EQ(plot.ImagePicture().size(), plot.ImageRect().size());
}
