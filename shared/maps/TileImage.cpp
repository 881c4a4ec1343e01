/*
 * Turns tile bytes into images and draws the tiles that no server delivers. The first bytes choose
 * the decoder and the cache file's extension, so neither depends on a file name or a server's
 * header. The placeholder and the street overlay are painted here pixel by pixel at the fixed tile
 * size.
 */
#include "shared/maps/TileImage.h"

#include "shared/maps/GeoMath.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

TTileFormat DetectImageFormat(const QByteArray& data)
{
    if (data.size() < 4)
        return tfNone;
    if (data.mid(1, 3) == "PNG")
        return tfPng;
    if (data.left(3) == "BM6")
        return tfBitmap;
    // Plain char may be signed, and 255 would then compare as -1 and never match.
    if (static_cast<unsigned char>(data[0]) == 255 && static_cast<unsigned char>(data[1]) == 216)
        return tfJpeg;
    return tfNone;
}

TTileImage LoadTileImage(const QByteArray& data)
{
    // Indexed by TTileFormat, so the order must follow the enum; the null entry is not reached
    // because tfNone returns first.
    static const char* const decoders[] = {nullptr, "PNG", "BMP", "JPEG"};
    const TTileFormat format = DetectImageFormat(data);
    if (format == tfNone)
        return {};
    QImage image;
    if (!image.loadFromData(data, decoders[format]))
        return {};
    return {format, image};
}

QString TileFileExtension(TTileFormat format)
{
    switch (format) {
    case tfPng: return QStringLiteral(".png");
    case tfBitmap: return QStringLiteral(".bmp");
    case tfJpeg: return QStringLiteral(".jpg");
    case tfNone: break;
    }
    return QString();
}

QColor TileBackgroundColor()
{
    return QGuiApplication::palette().color(QPalette::Midlight);
}

TTileImage MakePlaceholderTile()
{
    QImage image(TileSize, TileSize, QImage::Format_RGB32);
    image.fill(TileBackgroundColor());
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // A polyline does not close itself, so the first corner is repeated; 255 is the last pixel of
    // a 256-pixel side.
    const QPoint corners[] = {{0, 0}, {0, 255}, {255, 255}, {255, 0}, {0, 0}};
    painter.drawPolyline(corners, 5);
    QFont font = painter.font();
    font.setPointSize(16);
    painter.setFont(font);
    const QFontMetrics metrics(font, &image);
    const auto drawCentred = [&](const QString& text, int top) {
        const int left = (255 - metrics.horizontalAdvance(text)) / 2;
        painter.drawText(left, top + metrics.ascent(), text);
    };
    // The first line ends at 125 and the second starts at 131, which leaves a gap of six pixels
    // around the middle. drawText wants the baseline, hence the added ascent.
    drawCentred(QStringLiteral("Нет"), 125 - metrics.height());
    drawCentred(QStringLiteral("данных"), 131);
    painter.end();
    // The format marks the tile as present, since IsNull looks at nothing else.
    return {tfPng, image};
}

QImage StreetOverlay(const QImage& street)
{
    QImage overlay(TileSize, TileSize, QImage::Format_ARGB32);
    // Whatever the street image leaves uncovered stays white and so becomes see-through below.
    overlay.fill(Qt::white);
    {
        QPainter painter(&overlay);
        painter.drawImage(0, 0, street);
    }
    // qRgb sets full alpha, so only opaque pixels of exactly these colours match; blended shades
    // at edges stay drawn.
    const QRgb water = qRgb(181, 208, 208);
    const QRgb land = qRgb(241, 238, 232);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < overlay.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(overlay.scanLine(y));
        for (int x = 0; x < overlay.width(); ++x)
            if (line[x] == water || line[x] == land || line[x] == white)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return overlay;
}
