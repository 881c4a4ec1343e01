#include "modules/landuse/nav/MapGeometry.h"

#include <gtest/gtest.h>

TEST(MapGeometry, PointsInOutlines)
{
    const TOutline square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const TOutline closed{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};   // last vertex repeats the first
    const struct
    {
        QPoint point;
        bool inside;
    } cases[] = {{{5, 5}, true}, {{0, 5}, false}, {{10, 5}, false}, {{5, 10}, false}, {{11, 5}, false},
                 {{5, 0}, true}, {{-1, -1}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        EXPECT_EQ(OutlineContains(square, c.point), c.inside);
        EXPECT_EQ(OutlineContains(closed, c.point), c.inside);
    }
    EXPECT_FALSE(OutlineContains(TOutline{}, {0, 0}));
}

TEST(MapGeometry, TheSmallestOutlineAroundAPointWins)
{
    const TOutline outer{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const TOutline inner{{40, 40}, {60, 40}, {60, 60}, {40, 60}};
    const TOutline innerAgain = inner;
    EXPECT_EQ(OutlineArea(outer), 10000.0L);
    EXPECT_EQ(OutlineArea(TOutline{{0, 0}, {4, 0}, {0, 3}}), 6.0L);
    EXPECT_EQ(SmallestOutlineAt({outer, inner}, {50, 50}), 1);
    EXPECT_EQ(SmallestOutlineAt({outer, inner, innerAgain}, {50, 50}), 1);   // equal areas: the earlier
    EXPECT_EQ(SmallestOutlineAt({outer, inner}, {10, 10}), 0);
    EXPECT_EQ(SmallestOutlineAt({TOutline{}, inner}, {200, 200}), -1);
}

TEST(MapGeometry, PinsAnswerWithinFourPixels)
{
    QVector<TMapPin> pins(2);
    pins[0].Position = {100, 100};
    pins[1].Position = {103, 103};
    EXPECT_EQ(PinAt(pins, {104, 104}), 0);   // the first in list order
    EXPECT_EQ(PinAt(pins, {96, 104}), 0);
    EXPECT_EQ(PinAt(pins, {95, 100}), -1);
    EXPECT_EQ(PinAt(pins, {108, 107}), -1);
    EXPECT_EQ(PinAt(pins, {107, 107}), 1);
}

TEST(MapGeometry, AGlyphDrawnAfterEncodingIsMirroredAboutTheDiagonal)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(3, 0, 0);    // top row, fourth column
    picture.setPixel(10, 12, 0);
    const QByteArray glyph = EncodeGlyph(picture);
    ASSERT_EQ(glyph.size(), 32);
    EXPECT_EQ(quint8(glyph[0]), 1u << 3);

    QImage drawn(20, 20, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    DrawGlyph(drawn, glyph, {2, 1}, Qt::red);
    EXPECT_EQ(drawn.pixelColor(2 + 0, 1 + 3), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(2 + 12, 1 + 10), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(2 + 3, 1 + 0), QColor(Qt::white));
    int painted = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            painted += drawn.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_EQ(painted, 2);
}
