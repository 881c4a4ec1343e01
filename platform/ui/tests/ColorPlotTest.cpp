// The colour plot's levels, drawing kinds and data coordinates.

#include "platform/ui/ColorPlot.h"

#include <gtest/gtest.h>

namespace {

// A 3 x 3 field rising from 0 at the left to 1 at the right, drawn 21 x 11 pixels.
void DrawField(TColorPlot& plot, TPlotDrawType kind)
{
    plot.NumbCol = 2;
    plot.SetUserColor(0, Qt::white);
    plot.SetUserColor(1, Qt::red);
    plot.ColorContour = Qt::blue;
    plot.TypeImage = kind;
    plot.SetGeometry(21, 11, 0, 20, 0, 10);
    plot.SetData({{0, 0, 0}, {0.5, 0.5, 0.5}, {1, 1, 1}}, {0, 10, 20}, {0, 5, 10});
    plot.Rebuild();
}

TEST(ColorPlot, AreasTakeTheLevelColourAndIsolinesTheBorders)
{
    TColorPlot areas;
    DrawField(areas, dtInterp);
    EXPECT_EQ(areas.Image().size(), QSize(21, 11));
    EXPECT_EQ(areas.Image().pixelColor(2, 5), QColor(Qt::white));
    EXPECT_EQ(areas.Image().pixelColor(18, 5), QColor(Qt::red));

    TColorPlot lines;
    DrawField(lines, dtContour);
    EXPECT_EQ(lines.Image().pixelColor(2, 5), QColor(Qt::white));     // the background
    EXPECT_EQ(lines.Image().pixelColor(18, 5), QColor(Qt::white));
    int borders = 0;
    for (int x = 0; x < 21; ++x)
        borders += lines.Image().pixelColor(x, 5) == QColor(Qt::blue);
    EXPECT_EQ(borders, 1);   // one isoline between the two levels

    TColorPlot flat;
    DrawField(flat, dtFlat);
    EXPECT_EQ(flat.Image().pixelColor(4, 5), QColor(Qt::white));      // the node at x 0
    EXPECT_EQ(flat.Image().pixelColor(10, 5), QColor(Qt::red));       // the node at x 10 holds 0.5
}

TEST(ColorPlot, PointerGivesDataCoordinatesAndTheValueThere)
{
    TColorPlot plot;
    DrawField(plot, dtInterpContour);
    const auto data = plot.PixelToData({5, 10});
    ASSERT_TRUE(data);
    EXPECT_DOUBLE_EQ(data->x(), 5);
    EXPECT_DOUBLE_EQ(data->y(), 10);
    EXPECT_DOUBLE_EQ(plot.ValueAt(5, 10), 0.25);
    EXPECT_FALSE(plot.PixelToData({21, 0}));
}

}   // namespace
