#include "platform/gfx/CanvasTools.h"

#include <gtest/gtest.h>

TEST(CanvasTools, AnXorLineDrawnTwiceLeavesNoTrace)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    const QImage before = image;
    QPainter painter(&image);
    DrawXorLine(painter, QLine(0, 10, 39, 10), QPen(Qt::white, 2));
    painter.end();
    EXPECT_TRUE(PixelIs(image, 20, 10, QColor(245, 55, 225)));   // each channel inverted
    painter.begin(&image);
    DrawXorLine(painter, QLine(0, 10, 39, 10), QPen(Qt::white, 2));
    painter.end();
    EXPECT_EQ(image, before);
}

TEST(CanvasTools, HatchBrushesByStyleNumber)
{
    const Qt::BrushStyle expected[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
                                       Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    for (int style = 0; style < 8; ++style)
        EXPECT_EQ(HatchBrush(style, Qt::red).style(), expected[style]) << style;
    EXPECT_EQ(HatchBrush(-1, Qt::red).style(), Qt::NoBrush);
    EXPECT_EQ(HatchBrush(8, Qt::red).style(), Qt::NoBrush);
}

TEST(CanvasTools, ExactPixelsIgnoreAlphaAndTheOutside)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(qRgba(1, 2, 3, 128));
    EXPECT_EQ(ExactPixel(image, 1, 1), QColor(qRed(image.pixel(1, 1)), qGreen(image.pixel(1, 1)), qBlue(image.pixel(1, 1))));
    EXPECT_FALSE(ExactPixel(image, 2, 0).isValid());
    EXPECT_FALSE(PixelIs(image, -1, 0, Qt::black));
}
