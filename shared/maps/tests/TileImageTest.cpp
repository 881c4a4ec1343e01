/*
 * Checks a tile from its raw bytes to its place on disk: the format is detected from the first
 * bytes, the image is decoded, and the format then selects the file extension. Also covers the
 * placeholder picture and the age at which a stored tile stops being fresh.
 */
#include "shared/maps/TileFiles.h"
#include "shared/maps/TileImage.h"

#include "MapTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(TileImageTest, FormatIsDecidedByTheFirstBytes)
{
    struct Case { QByteArray data; TTileFormat format; };
    // The bitmap mark includes the low bytes of the file size: 256 * 256 * 3 + 54 = 196662, or
    // 0x30036, stored low byte first as 0x36 ("6") and 0. The explicit length 4 keeps that zero,
    // which a plain C string would drop. "xPNG" shows that the first byte does not matter for a
    // PNG.
    const Case cases[] = {
        {PngBytes(), tfPng},
        {BitmapBytes(), tfBitmap},
        {JpegBytes(), tfJpeg},
        {QByteArray("xPNG"), tfPng},
        {QByteArray("BM6\0", 4), tfBitmap},
        {QByteArray("BM8\0", 4), tfNone},   // a bitmap of another size
        {QByteArray("\xFF\xD8\xFF\xE0"), tfJpeg},
        {QByteArray("\xFF\xD8"), tfNone},   // fewer than four bytes
        {QByteArray("<html>"), tfNone},
        {QByteArray(), tfNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectImageFormat(c.data), c.format) << c.data.left(8).toHex().toStdString();
}

TEST(TileImageTest, LoadingKeepsTheFormatAndRefusesBytesThatDoNotDecode)
{
    struct Case { QByteArray data; TTileFormat format; QColor color; };
    const Case cases[] = {{PngBytes(Qt::red), tfPng, Qt::red},
                          {BitmapBytes(Qt::green), tfBitmap, Qt::green},
                          {JpegBytes(Qt::blue), tfJpeg, Qt::blue}};
    for (const Case& c : cases) {
        const TTileImage tile = LoadTileImage(c.data);
        EXPECT_EQ(tile.Format, c.format);
        // Must stop the test on a wrong size, since the pixel read below needs a valid position.
        ASSERT_EQ(tile.Image.size(), QSize(256, 256));
        const QColor centre = tile.Image.pixelColor(128, 128);
        // The tolerance of 8 is there for JPEG, which is lossy and may shift a colour slightly.
        EXPECT_NEAR(centre.red(), c.color.red(), 8);
        EXPECT_NEAR(centre.green(), c.color.green(), 8);
        EXPECT_NEAR(centre.blue(), c.color.blue(), 8);
    }
    // The first two carry the PNG letters and fail only in decoding; 40 bytes end shortly after
    // the PNG header, before any complete pixel data. The third has no known format at all.
    for (const QByteArray& bad : {PngBytes().left(40), QByteArray("\x89PNG broken"), QByteArray("not an image")}) {
        const TTileImage tile = LoadTileImage(bad);
        EXPECT_TRUE(tile.IsNull());
        EXPECT_TRUE(tile.Image.isNull());
    }
}

TEST(TileImageTest, PlaceholderIsAFramedPngWithItsTwoWords)
{
    const TTileImage tile = MakePlaceholderTile();
    EXPECT_EQ(tile.Format, tfPng);
    ASSERT_EQ(tile.Image.size(), QSize(256, 256));
    for (const QPoint corner : {QPoint(0, 0), QPoint(0, 255), QPoint(255, 255), QPoint(255, 0), QPoint(128, 0)})
        EXPECT_EQ(tile.Image.pixelColor(corner), QColor(Qt::black)) << corner.x() << ',' << corner.y();
    EXPECT_EQ(tile.Image.pixel(128, 20), TileBackgroundColor().rgb());
    // Dark text pixels above the middle line ("Нет") and below it ("данных").
    const auto hasText = [&](int top, int bottom) {
        // Scans rows from top up to but not including bottom, and only columns 40 to 215, so the
        // black frame is never mistaken for text.
        for (int y = top; y < bottom; ++y)
            for (int x = 40; x < 216; ++x)
                if (tile.Image.pixelColor(x, y).lightness() < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasText(95, 125));
    EXPECT_TRUE(hasText(131, 165));
    // The control case: without it a tile that is dark all over would pass both text checks.
    EXPECT_FALSE(hasText(20, 80));
}

TEST(TileFilesTest, FileNamesJoinThePathAsWrittenAndUseOnlyNumbers)
{
    EXPECT_EQ(TileFileName(QStringLiteral("C:\\tiles\\"), 12, 2613, 1220, tfPng),
              QStringLiteral("C:\\tiles\\12/2613/1220.png"));
    // No separator is added, so a path without a trailing one runs into the level: "tiles" and 12
    // become "tiles12".
    EXPECT_EQ(TileFileName(QStringLiteral("C:\\tiles"), 12, 2613, 1220, tfPng),
              QStringLiteral("C:\\tiles12/2613/1220.png"));
    EXPECT_EQ(TileFileName(QStringLiteral("/c/"), 3, -1, 7, tfBitmap), QStringLiteral("/c/3/-1/7.bmp"));
    EXPECT_EQ(TileFileName(QStringLiteral("/c/"), 3, 1, 7, tfJpeg), QStringLiteral("/c/3/1/7.jpg"));
    EXPECT_EQ(TileColumnFolder(QStringLiteral("/c/"), 3, 1), QStringLiteral("/c/3/1"));
    EXPECT_EQ(TileLevelFolder(QStringLiteral("/c/"), 3), QStringLiteral("/c/3"));
}

TEST(TileFilesTest, TilesAreFreshForFewerThanThirtyWholeDays)
{
    const TDateTime now = EncodeDate(2024, 3, 31) + EncodeTime(15, 0, 0, 0);
    struct Case { TDateTime date; bool fresh; };
    const Case cases[] = {
        {now, true},
        {now - 29.99, true},
        {EncodeDate(2024, 3, 2), true},    // 29 days and 15 hours
        {EncodeDate(2024, 3, 1), false},   // 30 days and 15 hours
        {now - 30, false},
        {now + 1, true},
    };
    // Dates count in days, so an age of exactly 30 is already stale, and a date one day ahead
    // gives -1 and stays fresh.
    for (const Case& c : cases)
        EXPECT_EQ(IsFreshTile(c.date, now), c.fresh) << now - c.date;
}

}   // namespace
