#pragma once
// Tile images: the three formats tile servers and the cache deliver, told apart by their first
// bytes, and the placeholder drawn where no tile can be had.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Numbered as the tile kinds of the map's memory: 0 no image, 1 PNG, 2 bitmap, 3 JPEG.
enum TTileFormat { tfNone, tfPng, tfBitmap, tfJpeg };

// From the first four bytes: "PNG" at bytes 2 to 4, "BM6" at bytes 1 to 3, or 255, 216 at the
// start (JPEG); anything else, and less than four bytes, is no known format.
TTileFormat DetectImageFormat(const QByteArray& data);

struct TTileImage
{
    TTileFormat Format = tfNone;
    QImage Image;

    bool IsNull() const { return Format == tfNone; }
};

// The image of the bytes in their detected format; a null tile when the format is unknown or the
// bytes do not decode as that format.
TTileImage LoadTileImage(const QByteArray& data);

// ".png", ".bmp", ".jpg"; empty for no format.
QString TileFileExtension(TTileFormat format);

// The fill of tiles that are missing or outside the world: the light colour of raised surfaces.
QColor TileBackgroundColor();

// A 256 by 256 PNG image in the background colour with a black frame and "Нет" / "данных"
// centred in 16-point type.
TTileImage MakePlaceholderTile();

// The street-map tile as laid over an aerial one: its water colour RGB(181, 208, 208), its land
// colour RGB(241, 238, 232) and its white are see-through, everything else is drawn.
QImage StreetOverlay(const QImage& street);
